// One run of a segment: nothing to do, the computer's and the person's phases, a device that only
// watches, the hand-over of an online game, the final segment and the moves of every force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eventlog/EnemyTurnLogEvent.h"
#include "eventlog/LogEventManager.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/LocalizeManager.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "support/InterfaceFakes.h"
#include "support/TurnFixture.h"
#include "units/LandUnit.h"
#include "units/NavalUnit.h"

namespace {

using test_support::TurnTest;

// A phase whose preparation the test decides; its own calls go to a shared record.
class RecordingSegment : public AttritionRollSegment {
 public:
  // The record is borrowed, so the vector must outlive the segment. Several segments can write to
  // the same one, which shows the order of calls across them.
  RecordingSegment(SideType side, std::vector<std::string>* record) : AttritionRollSegment(side), record_(record) {}
  // The call is recorded before the answer is given, so a refused preparation still leaves its
  // trace.
  bool PrepareRun() override {
    record_->push_back("PrepareRun");
    return prepared;
  }
  void AIRun() override { record_->push_back("AIRun"); }
  void PlayerRun() override { record_->push_back("PlayerRun"); }
  bool prepared = true;

 private:
  std::vector<std::string>* record_;
};

// The cloud of an online game: it counts the games posted and the turn notices.
class Cloud : public ICloudServices {
 public:
  // The callback is dropped, so a caller that waits for an answer gets none.
  void GetCloudGame(const std::string&, GetCloudGameCallback) override {}
  // The callback is called with OK before the method returns, so a test can check the results of a
  // post right after Run.
  void SaveCloudGame(std::shared_ptr<OnlineGame>, CloudGameCallback callback) override {
    ++posted;
    callback(GameManagerReturnType::OK);
  }
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void SendTurnNotice(const std::string& email, const std::string&) override { notices.push_back(email); }
  // Only the name of the game left out is kept; the list itself is never answered.
  void GetMyCloudGames(const std::string&, const std::string& excluded, CloudGameCallback) override {
    refreshedWithout.push_back(excluded);
  }
  int posted = 0;
  std::vector<std::string> notices;
  std::vector<std::string> refreshedWithout;
};

class SegmentProtocolTest : public TurnTest {
 protected:
  // The new segment takes the place of any segment with that number. The caller shares it with the
  // sequence and can still change prepared afterwards.
  std::shared_ptr<RecordingSegment> Record(int number, SideType side) {
    auto segment = std::make_shared<RecordingSegment>(side, &record);
    sequence->segments[number] = segment;
    return segment;
  }

  // An online game of this device, signed in as the pro-French player, against "them".
  std::shared_ptr<GameHeader> PlayOnline(SideType activeSide) {
    cloud = std::make_shared<Cloud>();
    GM::Install(cloud);
    UD::shared()->TokenId = "token";
    // This id matches the first player below, and that is what makes the pro-French side the one
    // of this device.
    UD::shared()->user->cloudID = "me";
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    header->gameName = "duel";
    header->activeSide = activeSide;
    // Both pairs deduce to the same type, with a const char* first, although the two literals
    // differ in length; otherwise the list would not compile.
    for (auto [id, side] : {std::pair{"me", SideType::ProFrench}, std::pair{"them", SideType::AntiFrench}}) {
      auto player = std::make_shared<Player>();
      player->user->cloudID = id;
      player->user->email = std::string(id) + "@example.org";
      player->side = side;
      header->players.push_back(player);
    }
    // The game and the caller share the header, so a test can change activeSide after the game is
    // set up.
    GD::SetGameHeader(header);
    return header;
  }

  int EnemyTurnEntries() const {
    int count = 0;
    for (const auto& entry : GD::GetLogEvents()) count += dynamic_cast<EnemyTurnLogEvent*>(entry.get()) ? 1 : 0;
    return count;
  }

  std::vector<std::string> record;
  std::shared_ptr<Cloud> cloud;
};

TEST_F(SegmentProtocolTest, NothingToPrepareCostsOneFrameAndNeitherPhaseRuns) {
  AddScheduler();
  // Recording starts before the sequence runs, or the first segment would be missing from the
  // list.
  RecordSegmentStarts();
  auto idle = Record(1500, SideType::ProFrench);
  idle->prepared = false;
  sequence->segmentNumber = 1100;
  sequence->Run();
  engine::Headless::Step(1);
  EXPECT_EQ(record, (std::vector<std::string>{"PrepareRun"}));
  EXPECT_EQ(started, (std::vector<int>{1500}));
  // A refused preparation moves the number on within the same frame, but the next segment starts
  // only with the next one: 1505 is set here and joins the started list after the second step.
  EXPECT_EQ(sequence->segmentNumber, 1505) << "queued for the next frame";
  engine::Headless::Step(1);
  EXPECT_EQ(started, (std::vector<int>{1500, 1505}));
  EXPECT_TRUE(test_support::LogContains("Segment AttritionRollSegment"));
  EXPECT_GE(hud->Count("UpdateFlag"), 2);
}

TEST_F(SegmentProtocolTest, TheComputersSideRunsItsOwnPhaseAndAPersonsSideThePlayersPhase) {
  // Only the anti-French side is played by the computer, so the same Run ends in PlayerRun for
  // 1500 and in AIRun for 2500, each after its own preparation.
  scenario->aiSide = SideType::AntiFrench;
  Record(1500, SideType::ProFrench)->Run();
  Record(2500, SideType::AntiFrench)->Run();
  EXPECT_EQ(record, (std::vector<std::string>{"PrepareRun", "PlayerRun", "PrepareRun", "AIRun"}));
}

TEST_F(SegmentProtocolTest, ASkippedSegmentDoesNothingButRunOn) {
  class Skipped : public RecordingSegment {
   public:
    using RecordingSegment::RecordingSegment;
    bool Skip() override { return true; }
  };
  auto skipped = std::make_shared<Skipped>(SideType::ProFrench, &record);
  sequence->segments[1500] = skipped;
  sequence->segmentNumber = 1500;
  // Run is called directly, without the scheduler, so the check sees just what this one call does.
  skipped->Run();
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(sequence->segmentNumber, 1505);
  // A skipped segment does not even log its name, unlike one that has nothing to prepare.
  EXPECT_FALSE(test_support::LogContains("Segment AttritionRollSegment"));
}

TEST_F(SegmentProtocolTest, ADeviceThatOnlyWatchesRaisesThePlayerPhaseAndNothingElse) {
  PlayOnline(SideType::AntiFrench);
  interface_fakes::Counter playerPhase;
  GE::GetOrCreate<RuntimeGameEvent>()->onPlayerPhase.Add(&playerPhase, &interface_fakes::Counter::Heard);
  auto watched = Record(2500, SideType::AntiFrench);
  sequence->segmentNumber = 2500;
  // The checks below mean something only on a device that watches. The active side is the
  // opponent's, which is what makes this true.
  ASSERT_TRUE(GD::ReadOnlyMode());
  watched->Run();
  EXPECT_EQ(playerPhase.count, 1);
  EXPECT_TRUE(record.empty()) << "no preparation, no phase";
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(cloud->posted, 0);
  // Nothing is queued, so the sequence stands still on this device while the other player is at
  // work.
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
}

TEST_F(SegmentProtocolTest, TheFirstSegmentOfTheOpponentHandsTheGameOverOnce) {
  // The header still names this device's side when a segment of the opponent starts; that
  // difference triggers the hand-over.
  auto header = PlayOnline(SideType::ProFrench);
  auto theirs = Record(2500, SideType::AntiFrench);
  sequence->segmentNumber = 2500;
  theirs->Run();
  // The preparation does run here, before the game is given away.
  EXPECT_EQ(record, (std::vector<std::string>{"PrepareRun"})) << "the opponent's phase is not played here";
  EXPECT_EQ(header->activeSide, SideType::AntiFrench);
  EXPECT_EQ(EnemyTurnEntries(), 1);
  ASSERT_FALSE(GD::GetLogEvents().empty());
  // The last entry carries the side that has just finished, not the side that takes over.
  EXPECT_EQ(GD::GetLogEvents().back()->side, SideType::ProFrench);
  EXPECT_EQ(cloud->posted, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(cloud->notices, (std::vector<std::string>{"them@example.org"}));
  // The refresh of the game list leaves out the game that was just posted.
  EXPECT_EQ(cloud->refreshedWithout, (std::vector<std::string>{"duel"}));
  EXPECT_EQ(hud->Count("ShowStepIndicator"), 1);

  // A second call finds the header already changed and adds neither an entry nor a post, so the
  // hand-over cannot happen twice for one turn.
  EXPECT_FALSE(theirs->SwitchSide()) << "the header already names that side";
  EXPECT_EQ(EnemyTurnEntries(), 1);
  EXPECT_EQ(cloud->posted, 1);
}

TEST_F(SegmentProtocolTest, ASegmentOfThisDevicesSideKeepsTheGameHere) {
  auto header = PlayOnline(SideType::AntiFrench);
  auto mine = Record(1500, SideType::ProFrench);
  header->activeSide = SideType::ProFrench;
  EXPECT_FALSE(mine->SwitchSide());
  // Now the header names the opponent while the segment is ours. The header is brought back to the
  // pro-French side, but the answer stays false and no enemy turn is logged, since nothing is
  // handed over.
  header->activeSide = SideType::AntiFrench;
  EXPECT_FALSE(mine->SwitchSide()) << "the turn comes back to this device";
  EXPECT_EQ(header->activeSide, SideType::ProFrench);
  EXPECT_EQ(EnemyTurnEntries(), 0);
  GD::SetGameHeader(nullptr);
  EXPECT_FALSE(mine->SwitchSide()) << "not an online game";
}

TEST_F(SegmentProtocolTest, TheTitleOfAWatchedOnlineGameSaysTheOpponentIsToPlay) {
  auto segment = sequence->segments.at(1100);
  // Without an online game the two titles are the same, which gives the base for the longer text
  // below.
  EXPECT_EQ(segment->DisplayTitle(), segment->Title());
  PlayOnline(SideType::AntiFrench);
  EXPECT_EQ(segment->DisplayTitle(), segment->Title() + "\n" + L::Str("OnlineGame_OpponentToPlay"));
}

TEST_F(SegmentProtocolTest, TheFinalSegmentClosesTheGameAndNothingIsQueuedAfterIt) {
  scenario->title = ScenarioTitle::Marengo;
  scenario->immediateVictoryConditionType = VictoryConditionType::Marengo_France;
  // The count starts at 4 so that the 0 checked below can only come from the closing of the game.
  sequence->skipActionPhases[SideType::ProFrench] = 4;
  AddScheduler();
  sequence->Run();
  // More frames are run than the start needs, so a segment queued after the final one would have
  // had time to show itself.
  engine::Headless::Step(3);
  EXPECT_TRUE(scenario->lastTurnCleanUpDone);
  EXPECT_TRUE(UD::AchievementDone("Marengo"));
  EXPECT_EQ(sequence->skipActionPhases.at(SideType::ProFrench), 0);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(GE::GetOrCreate<RuntimeGameEvent>()->gameEnded());
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
}

TEST_F(SegmentProtocolTest, EveryForceOfBothSidesMovesAgainAndEveryCounterIsBroughtInLine) {
  auto landDisplay = std::make_shared<test_support::RecordingLandForceDisplay>();
  auto navalDisplay = std::make_shared<test_support::RecordingNavalForceDisplay>();
  // The recording displays are installed before the refresh, so its calls reach them.
  SceneViews::SetLandForceDisplay(landDisplay);
  SceneViews::SetNavalForceDisplay(navalDisplay);
  std::vector<std::shared_ptr<LandForce>> forces;
  for (NationType nation : {NationType::FR, NationType::AU}) {
    auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nation, LandUnitType::C));
    force->hasMoved = force->hasForcedMarch = force->hasMovedBySea = force->hasMobilized = true;
    // The list keeps the pointer that the call returns, because the display check further down
    // compares forces by address and in this order.
    forces.push_back(GD::SetNewForceInPlayInHex(force, 505));
  }
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 1));
  fleet->hasMoved = fleet->hasIntercepted = fleet->hasRunTheBlockade = fleet->hasFailedToRunTheBlockade = true;
  GD::SetNewNavalForceInPlayInHex(fleet, 505);

  // A single segment has to reset the forces of both sides and the fleet, not just those of the
  // side it belongs to.
  auto segment = sequence->segments.at(1100);
  segment->MarkUnitsAsUnmoved();
  for (const auto& force : forces)
    EXPECT_FALSE(force->hasMoved || force->hasForcedMarch || force->hasMovedBySea || force->hasMobilized);
  EXPECT_FALSE(fleet->hasMoved || fleet->hasIntercepted || fleet->hasRunTheBlockade ||
               fleet->hasFailedToRunTheBlockade);

  segment->MapPiecesRefresh();
  // Equal lists mean that each force was synchronized once, the French one before the Austrian
  // one.
  EXPECT_EQ(landDisplay->synchronized, forces);
  EXPECT_EQ(navalDisplay->synchronized, (std::vector<std::shared_ptr<NavalForce>>{fleet}));
  EXPECT_TRUE(test_support::LogContains("Map Piecefresh Forces end"));
}

}  // namespace
