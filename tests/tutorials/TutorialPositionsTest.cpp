// The shipped start positions: the generator writes them again byte for byte, each loads as its
// tutorial and starts its steps at the first segment taken, and a damaged one fails cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "persistence/FileManager.h"
#include "scenario/Reinforcement.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"
#include "sequence/GameSequence.h"
#include "sequence/SegmentScheduler.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using S = ScenarioTitle;
using test_support::ReadText;
using test_support::WriteText;
// Holds the stored tutorial positions against one table of expectations, loading them through
// GD::LoadTutorial. The generator, loading and saving tests walk that table, while the others pick
// single lessons and look closer at their forces, battles and wording. Each load replaces the
// current game, so forces and battles are looked up again after it, mostly by nickname.
// DamagedPositionTest redirects the assets folder that ShippedPosition reads too, so the intact
// text has to be fetched before the redirection.
constexpr SideType FR = SideType::ProFrench;
constexpr SideType AU = SideType::AntiFrench;

// One row for each stored position: what the loaded scenario must hold, and what its first segment
// must set off.
struct Expected {
  S title;
  const char* file;
  // The sequence's segment number at the moment the tutorial announces its start, not after the
  // frame has ended.
  int startSegment;
  TutorialStepType firstStep;
  // Forces that must be in play under these nicknames, with the side each belongs to. An empty map
  // means that no nickname is checked, not that the position has none.
  std::map<std::string, SideType> nickNames;
  // The retreat lesson's Austrians withdraw in a phase the player only watches.
  SideType computer = SideType::None;
};

// The number of rows is also the number of files the generator must write, so a new position needs
// a row here.
const std::vector<Expected>& Positions() {
  static const std::vector<Expected> positions = {
      {S::Tutorial_Movement,
       "MovementTutorial",
       1570,
       TutorialStepType::Move_Blue,
       {{"INFANTRY", FR}, {"CAVALRY", FR}, {"LEADER", FR}, {"LEADERINFANTRY", FR}}},
      {S::Tutorial_Overrun,
       "OverrunTutorial",
       1570,
       TutorialStepType::Overrun_Intro,
       {{"BONAPARTE", FR}, {"OUTOFSUPPLY", FR}, {"OVERUNNABLE", AU}, {"CITY", AU}, {"CAVALRY", AU}}},
      {S::Tutorial_ForcedMarching, "ForcedMarchTutorial", 1570, TutorialStepType::ForcedMarching_3MP, {{"LEADER", AU}}},
      {S::Tutorial_LandAttack, "LandAttackTutorial", 1590, TutorialStepType::LandAttack_Init, {}},
      {S::Tutorial_LandCombat, "LandCombatTutorial", 1590, TutorialStepType::LandCombat_Intro, {}},
      {S::Tutorial_Retreat,
       "RetreatTutorial",
       1670,
       TutorialStepType::Retreat_Mandatory,
       {{"MANDATORY", FR}, {"VOLUNTARY", FR}, {"ADVANCE", FR}},
       SideType::AntiFrench},
      {S::Tutorial_JoinBattle,
       "JoinBattleTutorial",
       1670,
       TutorialStepType::JoinBattle_Case1,
       {{"INVOLVED", FR}, {"FREE", FR}, {"MORALE", FR}}},
      {S::Tutorial_Assault, "AssaultTutorial", 1610, TutorialStepType::Assault_Intro, {{"CITY1", AU}, {"CITY2", AU}}},
      {S::Tutorial_LeaderCasualties, "LeaderCasualtiesTutorial", 1570, TutorialStepType::LeaderLoss_Chance, {}},
      {S::Tutorial_Entrenchment,
       "EntrenchmentTutorial",
       1570,
       TutorialStepType::Entrenchment_SPNoMove,
       {{"CITY", FR}, {"ENTRENCHED", FR}}},
  };
  return positions;
}

// Follows the current assets folder, so after UsePosition it would read the damaged copy. An
// unreadable file gives an empty text, which callers rule out first.
std::string ShippedPosition(const std::string& file) {
  return ReadText(engine::AssetsFolder() + "/resources/Tuto/Data/" + file);
}

// Gives the first match, or null when no force in play bears the nickname.
std::shared_ptr<LandForce> Nicknamed(const std::string& nickName) {
  // Kept in a variable so that the collection lives through the whole loop, even if ToList only
  // refers into it.
  auto inPlay = GD::GetForces(false);
  for (const auto& force : inPlay.ToList())
    if (force->nickName && *force->nickName == nickName) return force;
  return nullptr;
}

class TutorialPositionsTest : public test_support::GameStateTest {};

TEST_F(TutorialPositionsTest, TheGeneratorWritesTheShippedPositionsAgain) {
  std::string out = Documents() + "/positions";
  // HOME is set to the test's folder for this one command, so whatever the tool keeps under the
  // home folder stays out of the user's own. The quotes keep paths with spaces in one piece.
  std::string command = std::string("HOME='") + Documents() + "' '" + PELLMOOR_TUTORIAL_POSITIONS_TOOL + "' '" + out +
                        "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    (void)entry;
    ++files;
  }
  // The count finds surplus files; the loop below finds missing ones, since a file that is not
  // there reads as empty and differs from the shipped text.
  EXPECT_EQ(files, Positions().size());
  for (const Expected& position : Positions()) {
    std::string shipped = ShippedPosition(position.file);
    // Without this, two unreadable files would compare as equal.
    ASSERT_FALSE(shipped.empty()) << position.file;
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and not two whole
    // positions.
    EXPECT_TRUE(ReadText(out + "/" + position.file) == shipped) << position.file << " differs from the shipped file";
  }
}

// The retreat lesson's first steps say which force must and which may leave its battle.
TEST_F(TutorialPositionsTest, TheRetreatLessonsForcesStandAsItsFirstStepsSay) {
  ASSERT_TRUE(GD::LoadTutorial(S::Tutorial_Retreat));
  auto mandatory = Nicknamed("MANDATORY");
  auto voluntary = Nicknamed("VOLUNTARY");
  ASSERT_TRUE(mandatory && voluntary);
  EXPECT_TRUE(mandatory->ShouldWithdrawFromBattle()) << "no morale left";
  EXPECT_FALSE(voluntary->ShouldWithdrawFromBattle());
  EXPECT_TRUE(voluntary->MightVoluntaryWithdrawFromBattle());
}

TEST_F(TutorialPositionsTest, EachPositionLoadsAndStartsItsStepsOnTheFirstSegmentTaken) {
  // One scheduler serves all the positions, so it is added once, outside the loop.
  engine::SceneObject::Create("Game")->AddComponent<SegmentScheduler>();
  for (const Expected& position : Positions()) {
    SCOPED_TRACE(position.file);
    // Events are reset before each load, so that the check below that nothing has started does not
    // depend on the position before.
    GE::Reset();
    ASSERT_TRUE(GD::LoadTutorial(position.title));
    auto tutorial = std::dynamic_pointer_cast<TutorialScenario>(GD::scenario());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->title, position.title);
    EXPECT_EQ(tutorial->aiSide, position.computer);
    EXPECT_EQ(GD::shared()->saveSlot1P, -1);
    for (const auto& [nickName, side] : position.nickNames) {
      auto force = Nicknamed(nickName);
      ASSERT_NE(force, nullptr) << nickName;
      EXPECT_EQ(force->GetSide(), side) << nickName;
    }
    auto channel = GE::GetOrCreate<TutorialGameEvent>();
    // Loading alone must not start the lesson; only the segment taken below may.
    EXPECT_FALSE(channel->didStart());
    struct Recorder {
      // No row expects -1, so a start that is never announced fails the comparison below.
      int startedAt = -1;
      void Started() { startedAt = GD::GameSequence()->segmentNumber; }
    } recorder;
    // Must be in place before the frame runs, because the start is announced during it.
    channel->onStart.Add(&recorder, &Recorder::Started);
    GD::GameSequence()->Resume();
    // A single frame has to be enough: the lesson starts with the first segment, not some segments
    // later.
    engine::Headless::Step(1);
    // The channel holds the recorder's address, and the recorder dies at the end of this pass of
    // the loop.
    channel->onStart.Remove(&recorder, &Recorder::Started);
    EXPECT_EQ(recorder.startedAt, position.startSegment);
    EXPECT_TRUE(channel->isActive());
    ASSERT_NE(channel->GetCurrentStep(), nullptr);
    EXPECT_EQ(channel->GetCurrentStep()->stepID, position.firstStep);
    // Leaves nothing scheduled from this position for the scheduler to run in the next one.
    GD::GameSequence()->ResetScheduling();
  }
}

TEST_F(TutorialPositionsTest, PositionsHoldWhatTheirLessonsShow) {
  // Asks the shared game anew at every call, so it counts the battles of whichever position was
  // loaded last.
  auto battles = [] { return GD::shared()->landBattles.size(); };
  ASSERT_TRUE(GD::LoadTutorial(S::Tutorial_LandAttack));
  EXPECT_GE(LandForce::Forces(AU).ToList().size(), 3u);
  bool withLeader = false, without = false;
  auto inPlay = LandForce::Forces(FR);
  // The conditional picks which flag to set, so both end up true only if the side has at least one
  // force with a leader and one without.
  for (const auto& force : inPlay.ToList()) (force->HasLeader() ? withLeader : without) = true;
  EXPECT_TRUE(withLeader && without);
  EXPECT_EQ(battles(), 0u);
  ASSERT_TRUE(GD::LoadTutorial(S::Tutorial_Retreat));
  EXPECT_EQ(battles(), 3u);
  ASSERT_TRUE(GD::LoadTutorial(S::Tutorial_JoinBattle));
  EXPECT_EQ(battles(), 2u);
  EXPECT_TRUE(Nicknamed("INVOLVED")->CommittedBattle() != nullptr);
  EXPECT_TRUE(Nicknamed("MORALE")->CommittedBattle() != nullptr);
  EXPECT_FALSE(Nicknamed("FREE")->CommittedBattle() != nullptr);
  // The engaged and the free force both stand beside the battle they may try to join.
  auto battle = Nicknamed("MORALE")->CommittedBattle();
  ASSERT_NE(battle, nullptr);
  // The two engaged forces must be in different battles; otherwise INVOLVED would already be in
  // the one it is to join.
  EXPECT_NE(Nicknamed("INVOLVED")->CommittedBattle(), battle);
  for (const char* nick : {"INVOLVED", "FREE"}) {
    bool beside = false;
    // A neighbour may be null, so each is tested before its number is read.
    for (const auto& cell : GD::map()->HexWithNumber(battle->defenseHexNumber)->GetNeighbors())
      if (cell && cell->hexNumber == Nicknamed(nick)->hexNumber()) beside = true;
    EXPECT_TRUE(beside) << nick;
  }
  ASSERT_TRUE(GD::LoadTutorial(S::Tutorial_Assault));
  EXPECT_EQ(battles(), 2u);
  for (const char* city : {"CITY1", "CITY2"}) {
    // Each nickname stands for the force in the city, and it must be both on a city hex and in a
    // battle.
    EXPECT_TRUE(GD::map()->HasCity(Nicknamed(city)->hexNumber())) << city;
    EXPECT_TRUE(Nicknamed(city)->CommittedBattle() != nullptr) << city;
  }
  ASSERT_TRUE(GD::LoadTutorial(S::Tutorial_LeaderCasualties));
  EXPECT_TRUE(GD::shared()->injuredLeaders.contains(LeaderName::Massena));
  // His injury ends in June: he comes back with that month's reinforcements, not before.
  auto returns = [](int month) {
    for (const auto& reinforcement : GD::scenario()->TurnReinforcement(YearMonth(1796, month)))
      for (const auto& stack : reinforcement->stacks)
        for (const auto& unit : stack->ToList())
          if (auto leader = AsLeader(unit); leader && leader->leaderName == LeaderName::Massena) return true;
    return false;
  };
  // May must not bring him and June must, which pins the return to the exact month.
  EXPECT_FALSE(returns(5));
  EXPECT_TRUE(returns(6));
  // One besieged force with a leader is enough, whichever side it is on.
  bool besiegedWithLeader = false;
  auto everyForce = GD::GetForces(false);
  for (const auto& force : everyForce.ToList())
    if (force->IsBesieged() && force->HasLeader()) besiegedWithLeader = true;
  EXPECT_TRUE(besiegedWithLeader);
  ASSERT_TRUE(GD::LoadTutorial(S::Tutorial_Entrenchment));
  EXPECT_TRUE(GD::map()->HasCity(Nicknamed("CITY")->hexNumber()));
}

// The English text the game ships for a key.
std::string ShippedText(const std::string& key) {
  std::istringstream lines(ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/../../assets/resources/Translations.txt"));
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(key + ";")) return line.substr(key.size() + 1);
  return {};
}

// A step that names places around the force it speaks of names places that force stands by.
TEST_F(TutorialPositionsTest, TheStepsThatNameAForcesPlaceNameWhereItStands) {
  struct Case {
    S title;
    const char* nickName;
    const char* key;
  };
  for (Case c : {Case{S::Tutorial_ForcedMarching, "LEADER", "Tutorial_ForcedMarching_SelectForce"},
                 Case{S::Tutorial_Entrenchment, "ENTRENCHED", "Tutorial_Entrenchment_EndMove"}}) {
    ASSERT_TRUE(GD::LoadTutorial(c.title)) << c.key;
    auto force = Nicknamed(c.nickName);
    ASSERT_TRUE(force) << c.nickName;
    std::string text = ShippedText(c.key);
    ASSERT_FALSE(text.empty()) << c.key;
    // Counts the listed places found in the text. Without it, a text that names none of them would
    // pass with no distance ever measured.
    int named = 0;
    for (const char* place : {"Genoa", "Turin", "Milan", "Mantua", "Venice", "Lyon", "Toulon"}) {
      if (text.find(place) == std::string::npos) continue;
      ++named;
      // Standing by a place means at most two hexes from it in a straight line, so 2 passes and 3
      // fails.
      int distance = GD::map()->AirDistance(force->hexNumber(), place);
      EXPECT_LE(distance, 2) << c.key << " names " << place << ", " << distance << " hexes away";
    }
    EXPECT_GT(named, 0) << c.key;
  }
}

// The entrenchment lesson grants no move before its step ends the phase: the step asks for none.
TEST_F(TutorialPositionsTest, TheEntrenchmentStepAsksOnlyToEndThePhase) {
  std::string text = ShippedText("Tutorial_Entrenchment_EndMove");
  // Searching backwards from position 0 can match only at the very start. A text beginning with
  // "Move" gives 0 and fails, while the word further on is allowed.
  EXPECT_EQ(text.rfind("Move", 0), std::string::npos) << text;
  EXPECT_NE(text.find("without moving"), std::string::npos) << text;
}

// Points the built-in resources at a folder holding only the given position.
class DamagedPositionTest : public test_support::GameStateTest {
 protected:
  // An empty text writes no file at all but still makes the folder, which is how the missing case
  // is set up.
  void UsePosition(const std::string& file, const std::string& text) {
    std::string assets = Documents() + "/assets";
    std::filesystem::create_directories(assets + "/resources/Tuto/Data");
    if (!text.empty()) WriteText(assets + "/resources/Tuto/Data/" + file, text);
    engine::SetAssetsFolder(assets);
  }
  // The assets folder is pointed away first, since the base class then deletes the documents
  // folder that contains it.
  void TearDown() override {
    engine::SetAssetsFolder("");
    GameStateTest::TearDown();
  }
};

TEST_F(DamagedPositionTest, AMissingTruncatedOrForeignPositionLoadsNoGame) {
  // Read while the assets folder is still the shipped one; the cases below are all built from this
  // copy.
  std::string shipped = ShippedPosition("RetreatTutorial");
  ASSERT_FALSE(shipped.empty());
  std::string foreign = shipped;
  // "Tutorial_Retreat" is 16 characters long. Only its first occurrence is replaced, so the file
  // stays whole but names an ordinary campaign. The name must occur in the file, as replace throws
  // when given a position that was not found.
  foreign.replace(foreign.find("Tutorial_Retreat"), 16, "TheItalianCampaign");
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"missing", ""},
      {"truncated", shipped.substr(0, shipped.size() / 2)},
      {"not XML", "GameData"},
      {"another game", foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's file, so the cases do not depend on their order.
    std::filesystem::remove_all(Documents() + "/assets");
    UsePosition("RetreatTutorial", c.text);
    EXPECT_FALSE(GD::LoadTutorial(S::Tutorial_Retreat));
    // A failed load must leave no half-read scenario behind as the current game.
    EXPECT_EQ(GD::scenario(), nullptr);
    EXPECT_FALSE(GE::GetOrCreate<TutorialGameEvent>()->didStart());
  }
  // A title that is no tutorial is refused by this loader as well.
  EXPECT_FALSE(GD::LoadTutorial(S::TheItalianCampaign));
}

TEST_F(TutorialPositionsTest, NothingIsSavedDuringAnyTutorial) {
  int saves = 0;
  // The sink stands in for the file writing and reports success, so a save that gets through is
  // counted and leaves no file.
  FileManager::ForTests::SetSaveSink([&saves](const std::string&, const std::string&) {
    ++saves;
    return SaveFileResult::Written;
  });
  for (const Expected& position : Positions()) {
    ASSERT_TRUE(GD::LoadTutorial(position.title)) << position.file;
    GD::shared()->Save(false);
  }
  // These two lessons have no row in the table, so they are started as new games from their built
  // scenarios.
  for (S title : {S::Tutorial_Attrition, S::Tutorial_Supply}) {
    GD::NewGame(Scenario::BuildScenario(title));
    GD::shared()->Save(false);
  }
  EXPECT_EQ(saves, 0);
  // The sink itself counts an ordinary game's save.
  GD::NewGame(Scenario::BuildScenario(S::TheItalianCampaign));
  GD::shared()->Save(false);
  EXPECT_EQ(saves, 1);
  // The sink refers to the local counter, so it must be gone before the test returns.
  FileManager::ForTests::SetSaveSink(nullptr);
}

}  // namespace
