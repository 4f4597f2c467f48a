// The computer's movement phase in a headless game of the Italian campaign against the computer:
// one step or one attack round per frame, nothing saved or journalled until it ends, the interface
// given back at its end, played on from its next step when loaded in the middle, and the same turn
// twice from one saved position with one seed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/LogUtil.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/AI.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScenarioHarness;

const std::vector<SegmentStepType> kSteps = {SegmentStepType::AIMove_SupplyCoverage,
                                             SegmentStepType::AIMove_InitAttack,
                                             SegmentStepType::AIMove_SplitForces,
                                             SegmentStepType::AIMove_LandAttacks,
                                             SegmentStepType::AIMove_MoveReserves,
                                             SegmentStepType::AIMove_MoveLeaders,
                                             SegmentStepType::End};

class ComputerMovementGameTest : public ScenarioHarness {
 protected:
  // The Italian campaign against the computer playing France, saved and read back at France's
  // first movement phase; the document read.
  std::string StartAtComputerMovement() {
    auto scenario = Start(ScenarioTitle::TheItalianCampaign);
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::ProFrench;
    auto sequence = GD::GameSequence();
    for (const auto& [number, segment] : sequence->segments)
      if (std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == SideType::ProFrench) {
        movement = number;
        break;
      }
    sequence->segmentNumber = movement;
    return SaveAndReload();
  }
  std::shared_ptr<Segment> Movement() const { return GD::GameSequence()->segments.at(movement); }
  // Steps and rounds the phase has played.
  int Progress() const {
    int done = AIMoveManager::round;
    for (SegmentStepType step : kSteps)
      if (Movement()->HasStepBeenPerformed(step)) ++done;
    return done;
  }
  bool InPhase() const { return GD::GameSequence()->segmentNumber == movement; }
  static std::vector<std::string> LinesSince(std::size_t mark) {
    std::vector<std::string> lines;
    const auto& entries = LogUtil::Entries();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].condition);
    return lines;
  }
  static int Count(const std::vector<std::string>& lines, const std::string& start) {
    int count = 0;
    for (const auto& line : lines) count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
  }
  // Plays frames until the phase has ended; the frames it took.
  int PlayPhase(int limit = 60) {
    int frames = 0;
    while (InPhase() && frames < limit) {
      engine::Headless::Step(1);
      ++frames;
    }
    return frames;
  }

  int movement = -1;
};

TEST_F(ComputerMovementGameTest, ThePhasePlaysOneStepOrRoundAFrameAndLeavesNoTraceButTheLog) {
  test_support::SeedRandom(3);
  StartAtComputerMovement();
  ASSERT_GT(movement, 0);
  const std::size_t mark = LogUtil::Entries().size();
  const std::size_t journal = GD::GetLogEvents().size();
  std::vector<int> positions;
  for (const auto& force : LandForce::Forces(SideType::ProFrench)) positions.push_back(force->hexNumber());

  engine::Headless::Step(1);
  const int savesAtStart = saves;
  ASSERT_EQ(Progress(), 1) << "the first frame starts the phase";
  int frames = 1;
  while (InPhase() && frames < 60) {
    const int before = Progress();
    engine::Headless::Step(1);
    ++frames;
    if (InPhase()) {
      EXPECT_EQ(Progress(), before + 1) << "frame " << frames;
    }
  }
  ASSERT_FALSE(InPhase()) << "the phase ends";
  EXPECT_EQ(saves, savesAtStart) << "nothing is saved while the computer moves";
  EXPECT_EQ(GD::GetLogEvents().size(), journal) << "nothing is journalled";

  const auto lines = LinesSince(mark);
  EXPECT_EQ(Count(lines, "Debut AI Move"), 1);
  EXPECT_EQ(Count(lines, "Fin AI Move"), 1);
  EXPECT_GE(Count(lines, "BestLandAttack Start "), 1);
  // An attack without essential attackers is passed over, neither confirmed nor cancelled.
  EXPECT_LE(Count(lines, "Land attack confirmed ") + Count(lines, "Attack cancelled "),
            Count(lines, "force in attack: "));
  EXPECT_EQ(Count(lines, "AI Move Reserves"), 1);
  EXPECT_EQ(Count(lines, "Minor best combo selection"), 1) << "the leaders are placed";

  std::vector<int> after;
  for (const auto& force : LandForce::Forces(SideType::ProFrench)) after.push_back(force->hexNumber());
  EXPECT_NE(after, positions) << "the computer's forces moved";

  bool blocked = false;
  std::string last;
  for (const auto& call : hud->calls)
    if (call.rfind("EnableUIInteractions", 0) == 0) {
      blocked = blocked || call == "EnableUIInteractions false";
      last = call;
    }
  EXPECT_TRUE(blocked) << "the map is blocked during the phase";
  EXPECT_EQ(last, "EnableUIInteractions true") << "and given back at its end";
  EXPECT_NE(GD::shared()->ToXML(false).find("<AI lum=\"" + std::to_string(AI::leader_uncoveredMoves) + "\""),
            std::string::npos)
      << "the leaders' worth is saved";
}

// A game saved in the middle of the phase goes on from its next step with the tables the phase has
// built so far, and ends the phase as the game never saved.
TEST_F(ComputerMovementGameTest, AGameLoadedInThePhasePlaysOnFromItsNextStepAsTheOneNeverSaved) {
  std::string straight;
  for (bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "read back in the phase" : "straight");
    if (reload) Restart();
    test_support::SeedRandom(4);
    StartAtComputerMovement();
    for (int frame = 0; frame < 3; ++frame) engine::Headless::Step(1);
    ASSERT_TRUE(InPhase());
    const int progress = Progress();
    ASSERT_GE(progress, 3);
    if (reload) {
      const std::string before = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
      EXPECT_EQ(WithForcesNumberedInOrder(SaveAndReload()), before);
      EXPECT_EQ(Progress(), progress) << "the steps done are saved";
    }
    const std::size_t mark = LogUtil::Entries().size();
    PlayPhase();
    EXPECT_FALSE(InPhase());
    EXPECT_EQ(Count(LinesSince(mark), "Debut AI Move"), 0) << "the phase is not started again";
    const std::string end = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
    if (reload)
      EXPECT_EQ(end, straight);
    else
      straight = end;
  }
}

TEST_F(ComputerMovementGameTest, OneTurnFromOneSavedPositionWithOneSeedIsPlayedAlike) {
  test_support::SeedRandom(8);
  const std::string saved = StartAtComputerMovement();
  std::vector<std::vector<std::string>> logs;
  std::vector<std::string> documents;
  for (int game = 0; game < 2; ++game) {
    Restart();
    ASSERT_TRUE(GD::shared()->LoadXMLText(saved));
    test_support::SeedRandom(21);
    GD::GameSequence()->Resume();
    const std::size_t mark = LogUtil::Entries().size();
    PlayPhase();
    ASSERT_FALSE(InPhase());
    // Each game has a documents folder of its own; the lines naming it are the only ones that differ.
    std::vector<std::string> lines;
    for (const auto& line : LinesSince(mark))
      if (line.rfind("CreateDir: ", 0) != 0) lines.push_back(line);
    logs.push_back(lines);
    documents.push_back(GD::shared()->ToXML(false));
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(documents[0], documents[1]);
}

}  // namespace
