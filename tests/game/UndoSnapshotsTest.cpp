// Undo within a phase: the snapshot lists of the land forces, the fleets, the log and the land
// pool, what a restore puts back and lets go of, and simulation mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/LandMoveGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "eventlog/LogEventManager.h"
#include "forces/ForcesFixture.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "state/GD.h"
#include "support/RecordingViews.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

using U = LandUnitType;

// Checks undo by putting pieces into the shared game state, recording snapshots, changing
// something and restoring. A snapshot is recorded at the start and again after a change, so the
// newest entry describes the present and an undo goes to the one before it. With two entries left,
// the undo lands on the first, which remains as the sole entry. Restored forces, fleets, battles
// and log entries are new objects, so the tests look them up again after a restore. Recording
// displays and a recording HUD show how often the screen was told to redraw.
class ForgettingController : public IMoveController {
 public:
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>&, int) override {}
  void RetreatAllForcesFromHex(int, const std::shared_ptr<LandForce>&, bool) override {}
  // Counts the calls, so that a test can tell that a restore made the installed controller drop
  // its forces exactly once.
  void ForgetForces() override { ++forgotten; }
  int forgotten = 0;
};

// Common ground for the undo tests. The displays and the HUD are replaced by recorders, so a test
// can check both that a successful restore redraws and that a rejected one leaves the screen
// alone.
class UndoSnapshotsTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    game = GD::shared();
    landDisplay = std::make_shared<test_support::RecordingLandForceDisplay>();
    navalDisplay = std::make_shared<test_support::RecordingNavalForceDisplay>();
    hud = std::make_shared<test_support::RecordingHud>();
    SceneViews::SetLandForceDisplay(landDisplay);
    SceneViews::SetNavalForceDisplay(navalDisplay);
    SceneViews::SetHud(hud);
    game->SetHUD(hud);
  }
  // MoveManager holds its controller statically. Putting null there keeps a controller installed
  // by one test from being called in the next.
  void TearDown() override {
    MoveManager::Install(nullptr);
    ForcesTest::TearDown();
  }

  // The hexes of the land forces in play, in registry order.
  static std::vector<int> Hexes() {
    std::vector<int> hexes;
    for (const auto& force : GD::GetForces(false)) hexes.push_back(force->hexNumber());
    return hexes;
  }

  // Sets the hex directly, without the path that LandForce::Move takes, because these tests need a
  // visible difference between snapshots and not a legal move.
  static void MoveTo(const std::shared_ptr<LandForce>& force, int hex) { force->SetHexNumber(hex); }

  // Adds a plain entry through the same call the game uses, so simulation mode suppresses it too;
  // the returned object is then not in the log.
  static std::shared_ptr<LogEvent> Entry(const std::string& message) {
    auto entry = std::make_shared<LogEvent>();
    entry->SetMessage(message);
    GD::AddLogEvent(entry);
    return entry;
  }

  // The result holds the recorded entries followed by the temporary messages, so a message added
  // early still comes last.
  static std::vector<std::shared_ptr<LogEvent>> Log() { return GD::GetLogEvents(); }
  static std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const auto& entry : Log()) messages.push_back(entry->RawMessage());
    return messages;
  }

  std::shared_ptr<GameData> game;
  std::shared_ptr<test_support::RecordingLandForceDisplay> landDisplay;
  std::shared_ptr<test_support::RecordingNavalForceDisplay> navalDisplay;
  std::shared_ptr<test_support::RecordingHud> hud;
};

TEST_F(UndoSnapshotsTest, UndoingOneStepGoesBackToTheStateBeforeTheLastActionAndTwoEntriesGoBackToTheFirst) {
  auto force = Place(606, Units(U::I, 2));
  GD::RecordForceSnapshot();
  // Copied as a string because the restores below change the list itself.
  const std::string s0 = game->_ForcesSnapshots.back();
  MoveTo(force, 607);
  GD::RecordForceSnapshot();
  const std::string s1 = game->_ForcesSnapshots.back();
  MoveTo(force, 608);
  GD::RecordForceSnapshot();

  // The entries stand for hexes 606, 607 and 608. The one for 608 is the present state, so it is
  // dropped and the one for 607 is read back, leaving two entries.
  GD::RestoreForcesFromLastSnapshot();

  EXPECT_EQ(Hexes(), std::vector<int>{607});
  EXPECT_EQ(game->_ForcesSnapshots, (std::vector<std::string>{s0, s1}));
  EXPECT_TRUE(force->isDummy) << "the force moved leaves play; a new one takes its place";
  EXPECT_EQ(landDisplay->rebuildAll, 1);

  // Now two entries are left, for 606 and 607. The undo goes to 606 and the list ends with one
  // entry, equal to s0, from which the next move can be recorded.
  GD::RestoreForcesFromLastSnapshot();

  EXPECT_EQ(Hexes(), std::vector<int>{606});
  ASSERT_EQ(game->forceSnapshotsCount(), 1);
  EXPECT_EQ(game->_ForcesSnapshots[0], game->GetLandForcesXML()) << "the restored state is recorded again";
  EXPECT_EQ(game->_ForcesSnapshots[0], s0);
  EXPECT_EQ(landDisplay->rebuildAll, 2);
}

// The snapshots are written one after another through one buffer: each holds the section as the
// game would save it at that moment, a shorter one after a longer one included.
TEST_F(UndoSnapshotsTest, EachLandSnapshotIsTheSectionAsItStoodWhenTaken) {
  auto force = Place(606, Units(U::I, 3));
  Place(608, Units(U::C, 1));
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Davout));
  std::vector<std::string> sections;
  // Takes the expected text immediately before the snapshot, with no change in between, so the two
  // must agree character for character.
  auto record = [&] {
    sections.push_back(game->GetLandForcesXML());
    GD::RecordForceSnapshot();
  };
  // Starts from an empty list so that entry i of the snapshots matches entry i of the expected
  // sections.
  GD::EmptyForceSnapshots();
  record();
  MoveTo(force, 607);
  force->hasMoved = true;
  record();
  // Taking the force with the leader out of play makes the third text shorter than the second.
  // Leftover characters from the longer text would show up in the comparison below.
  GD::RemoveForceFromPlay(force);
  record();
  ASSERT_EQ(game->_ForcesSnapshots, sections);
  EXPECT_NE(sections[0], sections[1]);
  EXPECT_LT(sections[2].size(), sections[1].size());
  EXPECT_NE(sections[1].find("Davout"), std::string::npos);
  EXPECT_EQ(sections[2].find("Davout"), std::string::npos);
}

TEST_F(UndoSnapshotsTest, UndoingAllMovesFromFourEntriesGoesBackToTheFirstAndKeepsOneEntry) {
  auto force = Place(606, Units(U::I, 1));
  GD::RecordForceSnapshot();
  // Together with the entry for 606 this gives four entries, the last for 609. Going back to the
  // first skips 607 and 608 and discards all three later entries.
  for (int hex : {607, 608, 609}) {
    MoveTo(force, hex);
    GD::RecordForceSnapshot();
  }
  ASSERT_EQ(game->forceSnapshotsCount(), 4);

  GD::RestoreForcesFromFirstSnapshot();

  EXPECT_EQ(Hexes(), std::vector<int>{606});
  EXPECT_EQ(game->forceSnapshotsCount(), 1);
}

TEST_F(UndoSnapshotsTest, RestoredForcesTakeTheLowestFreeNumbersInRegistryOrder) {
  auto first = Place(606, Units(U::I, 1));
  auto second = Place(607, Units(U::C, 1));
  auto third = Place(608, Units(U::I, 1, NationType::AU));
  // Frees number 1, so the remaining forces are 2 and 3 when the snapshot is taken.
  GD::RemoveForceFromPlay(first);
  ASSERT_EQ(GD::GetForceNumbers(), (std::vector<int>{2, 3}));
  GD::RecordForceSnapshot();

  GD::RestoreForcesFromFirstSnapshot();

  // Numbers are handed out anew in the order of the text: the cavalry at 607 goes from 2 to 1 and
  // the force at 608 from 3 to 2. A force number remembered from before a restore may therefore
  // name a different force afterwards.
  EXPECT_EQ(GD::GetForceNumbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Hexes(), (std::vector<int>{607, 608}));
  EXPECT_EQ(GD::GetForce(1)->landUnits()->First()->type(), U::C);
  EXPECT_NE(GD::GetForce(1), second);
  EXPECT_NE(GD::GetForce(2), third);
}

TEST_F(UndoSnapshotsTest, EmptyListsRestoreNothingAndClearingTheLastEntryToleratesAnEmptyList) {
  auto force = Place(606, Units(U::I, 1));
  // With no entry to read, neither the land nor the naval restore may clear the map first. The
  // force stays the same object and no display is called.
  GD::RestoreForcesFromLastSnapshot();
  GD::RestoreForcesFromFirstSnapshot();
  GD::RestoreNavalForcesFromLastSnapshot();
  GD::RestoreLandForcePoolFromLastSnapshot();
  GD::ClearLastForceSnapshot();
  GD::ClearLastLandForcePoolSnapshot();
  EXPECT_EQ(GD::GetForce(force->number), force);
  EXPECT_EQ(landDisplay->rebuildAll, 0);
  EXPECT_TRUE(navalDisplay->calls.empty());

  // Two recordings of an unchanged state make two entries; equal texts are not merged. Clearing
  // the last one leaves one.
  GD::RecordForceSnapshot();
  GD::RecordForceSnapshot();
  GD::ClearLastForceSnapshot();
  EXPECT_EQ(game->forceSnapshotsCount(), 1);
  GD::EmptyForceSnapshots();
  EXPECT_EQ(game->forceSnapshotsCount(), 0);
}

// One unreadable snapshot: the name becomes part of the test's name, the text is what the undo has
// to read, and logged is the fragment expected in the log.
struct DamagedCase {
  const char* name;
  std::string text;
  std::string logged;
};

class DamagedSnapshotTest : public UndoSnapshotsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSnapshotTest, LeavesTheForcesAndTheListAsTheyWereWithALogLine) {
  auto force = Place(606, Units(U::I, 2));
  // The damaged text stands in front of a good one for the present state. With two entries the
  // undo reads the first, so it meets the damaged text and not the good one.
  game->_ForcesSnapshots = {GetParam().text, game->GetLandForcesXML()};

  GD::RestoreForcesFromLastSnapshot();

  // The text must be accepted before the old forces leave play; otherwise a bad entry would cost
  // the player the whole map. Hence the same object is still registered, with both units, and the
  // list keeps its two entries.
  EXPECT_EQ(GD::GetForces(false).Count(), 1);
  EXPECT_EQ(GD::GetForce(force->number), force);
  EXPECT_EQ(force->Count(), 2);
  EXPECT_FALSE(force->isDummy);
  EXPECT_EQ(game->forceSnapshotsCount(), 2);
  EXPECT_EQ(landDisplay->rebuildAll, 0);
  EXPECT_TRUE(test_support::LogContains(GetParam().logged));
}

// The cut-off text names a force at 607 before it breaks, and that readable beginning must not be
// used. A complete section under the wrong root gets a message of its own, while an empty text
// counts as damaged.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedSnapshotTest,
                         ::testing::Values(DamagedCase{"CutShort", "<LandForces>\n<LF h=\"607\" ><LU",
                                                       "Snapshot of LandForces is damaged"},
                                           DamagedCase{"AnotherSection", "<NavalForces>\n</NavalForces>\n",
                                                       "Snapshot of LandForces holds <NavalForces>"},
                                           DamagedCase{"Empty", "", "Snapshot of LandForces is damaged"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoSnapshotsTest, SectionTextsAreReadOnlyUnderTheirOwnRootAndAddForcesWithFreshNumbers) {
  auto kept = Place(606, Units(U::I, 1));
  const std::string text = game->GetLandForcesXML();
  // substr(12) cuts off the 12 characters of "<LandForces>", so the text now opens as a fleet
  // section and the land reader has to refuse it.
  EXPECT_FALSE(game->LoadLandForcesFromXML("<NavalForces>" + text.substr(12)));
  EXPECT_FALSE(game->LoadNavalForcesFromXML(text));
  EXPECT_EQ(GD::GetForceNumbers(), std::vector<int>{1});

  // Loading adds to what is in play and replaces nothing: the original keeps number 1 and its copy
  // becomes number 2 in the same hex. Clearing the old forces is therefore the restore's job, not
  // the loader's.
  EXPECT_TRUE(game->LoadLandForcesFromXML(text));

  EXPECT_EQ(GD::GetForceNumbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(GD::GetForce(1), kept);
  EXPECT_EQ(Hexes(), (std::vector<int>{606, 606}));
}

TEST_F(UndoSnapshotsTest, ADamagedFleetSnapshotTakesNoCounterOffTheMap) {
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 1));
  GD::SetNewNavalForceInPlayInHex(fleet, 505);
  // A well-formed land section as the sole fleet entry, so that it is rejected for its root
  // element and not for broken XML.
  game->_NavalForcesSnapshots = {"<LandForces></LandForces>"};
  GD::RestoreNavalForcesFromFirstSnapshot();
  EXPECT_EQ(GD::GetNavalForce(fleet->number), fleet);
  // An empty call list also rules out a RemoveAll before the text was checked, which would have
  // left the fleet in play without a counter.
  EXPECT_TRUE(navalDisplay->calls.empty());
}

TEST_F(UndoSnapshotsTest, ARestoreLetsGoOfEverythingThatPointedIntoTheOldForces) {
  auto force = Place(606, Units(U::I, 2));
  auto controller = std::make_shared<ForgettingController>();
  MoveManager::Install(controller);
  // The two events and the controller can each hold on to a force across calls. After a restore
  // the old force is out of play, so a pointer kept there would lead later steps to a piece that
  // is no longer on the map.
  GE::GetOrCreate<LandMoveGameEvent>()->SendForcedMarchingResult(1, 4, force, nullptr, false, false);
  GE::GetOrCreate<OrganizeForceGameEvent>()->SetDetachingForce(force);
  GD::RecordForceSnapshot();

  GD::RestoreForcesFromFirstSnapshot();

  EXPECT_EQ(controller->forgotten, 1);
  EXPECT_EQ(GE::Get<LandMoveGameEvent>()->force, nullptr);
  EXPECT_EQ(GE::Get<OrganizeForceGameEvent>()->detachingForce(), nullptr);
}

TEST_F(UndoSnapshotsTest, ADeclaredBattleFindsItsForcesHexesAndLeaderAfterAnUndo) {
  auto ney = std::make_shared<Leader>(LeaderName::Ney);
  auto attacker = Place(606, Join({ney}, Units(U::I, 2)));
  auto defender = Place(607, Units(U::I, 2, NationType::AU));
  // The undone action belongs to this force alone. The two forces in battle are still rebuilt,
  // because a land snapshot covers the whole section and not just what changed.
  auto bystander = Place(605, Units(U::C, 1));
  auto battle = std::make_shared<LandBattle>();
  battle->number = 1;
  battle->attackerSide = SideType::ProFrench;
  battle->attackHexNumber = 606;
  battle->defenseHexNumber = 607;
  battle->attackingLeader = ney;
  // The number on the force is what links it to the battle. It is saved with the force, so the
  // link survives when the force object is replaced.
  attacker->battleNumber = 1;
  attacker->firstIntoBattle = true;
  defender->battleNumber = 1;
  defender->firstIntoBattle = true;
  GD::AddLandBattle(battle);
  GD::RecordForceSnapshot();
  MoveTo(bystander, 604);
  GD::RecordForceSnapshot();

  GD::RestoreForcesFromLastSnapshot();

  ASSERT_EQ(GD::GetLandBattle(1), battle);
  // The battle is the same object as before while its forces are new ones, so it has to find them
  // among the forces in play and cannot rely on pointers from before the undo.
  auto committed = battle->AllCommittedForces();
  ASSERT_EQ(committed.Count(), 2);
  EXPECT_EQ(committed[0]->hexNumber(), 606);
  EXPECT_EQ(committed[1]->hexNumber(), 607);
  EXPECT_NE(committed[0], attacker);
  EXPECT_EQ(battle->MainForce(SideType::ProFrench), committed[0]);
  EXPECT_EQ(battle->AttackingForces().Count(), 1);
  EXPECT_EQ(battle->DefendingForces().Count(), 1);
  EXPECT_TRUE(committed[0]->HasLeader(LeaderName::Ney));
  EXPECT_EQ(battle->attackingLeader, committed[0]->Leaders().front()) << "the battle's leader is the restored one";
  EXPECT_EQ(GD::GetLandBattleByHex(607), battle);
  // The order of the registry survives as well, and the bystander is back from 604 to 605.
  EXPECT_EQ(Hexes(), (std::vector<int>{606, 607, 605}));
}

// A battle between two placed forces, committed to it and entered in the table.
std::shared_ptr<LandBattle> Battle(int number, const std::shared_ptr<LandForce>& attacker,
                                   const std::shared_ptr<LandForce>& defender) {
  auto battle = std::make_shared<LandBattle>();
  battle->number = number;
  battle->attackerSide = SideType::ProFrench;
  battle->attackHexNumber = attacker->hexNumber();
  battle->defenseHexNumber = defender->hexNumber();
  for (const auto& force : {attacker, defender}) {
    // Has to equal the battle's own number, or the battle would not count the force as committed.
    force->battleNumber = number;
    force->firstIntoBattle = true;
  }
  GD::AddLandBattle(battle);
  return battle;
}

// Reads the keys of the table, so it tells which battles are present without depending on the
// battle objects, which a restore replaces.
std::vector<int> BattleNumbers() {
  std::vector<int> numbers;
  for (const auto& [number, battle] : GD::landBattles()) numbers.push_back(number);
  return numbers;
}

TEST_F(UndoSnapshotsTest, BattlesGoBackStepByStepAsTheyWereWrittenWithTheirLeadersOnTheMap) {
  auto ney = std::make_shared<Leader>(LeaderName::Ney);
  auto first = Battle(1, Place(606, Join({ney}, Units(U::I, 2))), Place(607, Units(U::I, 2, NationType::AU)));
  first->attackingLeader = ney;
  // The leader is set before this first recording, so s0 already contains him and later restores
  // can bring him back.
  GD::RecordLandBattlesSnapshot();
  const std::string s0 = game->GetLandBattlesXML();
  // The second entry differs from the first in two ways, a later round in battle 1 and a new
  // battle 2, so the undo has to bring back both contents and membership.
  first->IncreaseRound();
  Battle(2, Place(505, Units(U::C, 1)), Place(506, Units(U::I, 1, NationType::AU)));
  GD::RecordLandBattlesSnapshot();
  const std::string s1 = game->GetLandBattlesXML();
  // Points at an object the restore is about to replace. The pointer has to move to the new battle
  // with number 1, or fighting would go on in an object the table no longer holds.
  GD::shared()->currentLandBattle = first;
  GD::DeleteLandBattle(2);
  GD::RecordLandBattlesSnapshot();

  GD::RestoreLandBattlesFromLastSnapshot();

  EXPECT_EQ(BattleNumbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(game->GetLandBattlesXML(), s1);
  EXPECT_EQ(game->landBattlesSnapshotsCount(), 2);
  EXPECT_NE(GD::GetLandBattle(1), first) << "the table holds the battles read back";
  EXPECT_EQ(GD::currentLandBattle(), GD::GetLandBattle(1)) << "the battle being fought is the restored one";
  // The land forces were not restored here, so the leader on the map is still the original object,
  // and the battle read back must point to him and not to a second copy.
  EXPECT_EQ(GD::GetLandBattle(1)->attackingLeader, ney) << "the leader is the one on the map";
  EXPECT_EQ(landDisplay->rebuildAll, 1);

  // The entries left are s0 and s1, so this undo goes to the first: battle 2 disappears and battle
  // 1 returns to its earlier round.
  GD::RestoreLandBattlesFromLastSnapshot();

  EXPECT_EQ(BattleNumbers(), std::vector<int>{1});
  EXPECT_EQ(game->GetLandBattlesXML(), s0);
  EXPECT_EQ(game->landBattlesSnapshotsCount(), 1) << "the first entry is recorded again as the new start";
  // The line comes from the restore to the first entry, which shows that undoing with two entries
  // takes that route. The text is matched exactly as the game writes it, spelling included.
  EXPECT_TRUE(test_support::LogContains("RestoreLandBattlesFromFristsnapshot battles.Count=1"));
}

TEST_F(UndoSnapshotsTest, ADamagedBattleSnapshotChangesNothingAndAnEmptyListEmptiesTheTable) {
  auto battle = Battle(1, Place(606, Units(U::I, 2)), Place(607, Units(U::I, 2, NationType::AU)));
  // The cut-off text comes first, so with two entries it is the one the undo reads.
  game->_LandBattlesSnapshots = {"<LandBattles>\n<LB n=\"1\"", game->GetLandBattlesXML()};

  GD::RestoreLandBattlesFromLastSnapshot();

  EXPECT_EQ(GD::GetLandBattle(1), battle);
  EXPECT_EQ(game->landBattlesSnapshotsCount(), 2);
  EXPECT_TRUE(test_support::LogContains("Snapshot of LandBattles is damaged"));

  GD::EmptyLandBattlesSnapshots();
  GD::RestoreLandBattlesFromLastSnapshot();
  EXPECT_EQ(GD::GetLandBattle(1), battle) << "undoing one step with no entry does nothing";
  // This differs from the land forces, where going back to the start with an empty list leaves the
  // map as it is.
  GD::RestoreLandBattlesFromFirstSnapshot();
  EXPECT_TRUE(GD::landBattles().empty()) << "going back to the start empties the table first";
}

TEST_F(UndoSnapshotsTest, BattlesPutBackDuringTheComputersTrialMovesAreKept) {
  Battle(1, Place(606, Units(U::I, 2)), Place(607, Units(U::I, 2, NationType::AU)));
  GD::RecordLandBattlesSnapshot();
  // Simulation mode refuses a battle whose number is not yet in the table. The restore empties the
  // table first, so battle 1 would count as new and be lost if that refusal applied while it is
  // read back.
  GD::StartSimulationMode();

  GD::RestoreLandBattlesFromFirstSnapshot();

  EXPECT_EQ(BattleNumbers(), std::vector<int>{1});
  // The restore may not end the mode as a side effect, since the trial moves are still going on.
  EXPECT_TRUE(GD::IsInSimulationMode());
  GD::EndSimulationMode();
}

// Fleets have a snapshot list and a display of their own, so their undo is checked apart from the
// land forces.
class FleetUndoTest : public UndoSnapshotsTest {
 protected:
  std::shared_ptr<NavalForce> Fleet(int hex, int squadrons) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, squadrons));
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }
  static std::vector<int> FleetHexes() {
    std::vector<int> hexes;
    for (const auto& fleet : GD::GetNavalForces(false)) hexes.push_back(fleet->hexNumber());
    return hexes;
  }
};

TEST_F(FleetUndoTest, FleetsGoBackStepByStepAndTheirCountersAreRedrawnOnce) {
  auto fleet = Fleet(505, 2);
  // Set before the first recording, so the number has to come through the saved text into the new
  // fleet object.
  fleet->battleNumber = 3;
  GD::RecordNavalForceSnapshot();
  fleet->PlaceAtHex(506);
  GD::RecordNavalForceSnapshot();
  fleet->PlaceAtHex(507);
  GD::RecordNavalForceSnapshot();

  GD::RestoreNavalForcesFromLastSnapshot();

  EXPECT_EQ(FleetHexes(), std::vector<int>{506});
  EXPECT_EQ(game->navalForceSnapshotsCount(), 2);
  // The counters are taken off before the new fleets are drawn, and DisplayAll comes once at the
  // end rather than once for a fleet.
  EXPECT_EQ(navalDisplay->calls, (std::vector<std::string>{"RemoveAll", "RemoveAll", "DisplayAll"}));
  EXPECT_EQ(GD::GetNavalForces(false)[0]->battleNumber, 3);
  EXPECT_EQ(GD::GetNavalForces(false)[0]->Count(), 2);

  GD::RestoreNavalForcesFromLastSnapshot();

  EXPECT_EQ(FleetHexes(), std::vector<int>{505});
  ASSERT_EQ(game->navalForceSnapshotsCount(), 1);
  EXPECT_EQ(game->_NavalForcesSnapshots[0], game->GetNavalForcesXML());
  // The original fleet left play at the first undo and is not brought back by the second, even
  // though the map again shows a fleet at 505.
  EXPECT_TRUE(fleet->isDummy);
}

TEST_F(UndoSnapshotsTest, UndoingAMoveLeavesEachLogEntryOnceAndTheTemporaryMessagesInPlace) {
  Entry("before");
  // The message is added before both moves, yet it is not an entry and no undo may remove it or
  // make a second one of it.
  auto message = std::make_shared<MessageLogEvent>();
  message->SetMessage("temporary");
  GD::AddTempMessage(message);
  GD::RecordLogsSnapshot();
  Entry("first move");
  GD::RecordLogsSnapshot();
  Entry("second move");
  GD::RecordLogsSnapshot();

  // The entries hold one, two and three log lines. The third is dropped and the second read back,
  // so "second move" goes and "first move" stays.
  GD::RestoreLogsFromLastSnapshot();

  EXPECT_EQ(Messages(), (std::vector<std::string>{"before", "first move", "temporary"}));
  EXPECT_EQ(Log().back(), message) << "the temporary message is the very one";
  EXPECT_EQ(game->logsSnapshotsCount(), 2);
  EXPECT_EQ(hud->Count("UpdateLogs"), 1);
  EXPECT_EQ(hud->Count("UpdateView"), 1);

  GD::RestoreLogsFromLastSnapshot();

  EXPECT_EQ(Messages(), (std::vector<std::string>{"before", "temporary"}));
  EXPECT_EQ(game->logsSnapshotsCount(), 1);
  EXPECT_EQ(GD::logEventManager()->TempMessagesCount(), 1);
  EXPECT_TRUE(test_support::LogContains("RestoreLogsFromFristsnapshot battles.Count=0"));
}

TEST_F(UndoSnapshotsTest, AnUndoGivesBackTheEntriesAsRecordedNotTheirLaterReadMarksAndEdits) {
  auto entry = std::make_shared<LeaderLogEvent>();
  entry->SetMessage("as recorded");
  entry->leaderName = LeaderName::Ney;
  GD::AddLogEvent(entry);
  // Set after the entry is added, so that the recorded mark is known to be None whatever adding
  // did to it.
  entry->readBySide = SideType::None;
  GD::RecordLogsSnapshot();
  Entry("a move");
  GD::RecordLogsSnapshot();
  // What happens to the entry after it was recorded: it is read and edited.
  entry->ThisHasJustBeenReadByThisSide(SideType::ProFrench);
  entry->SetMessage("edited later");
  Entry("another move");
  GD::RecordLogsSnapshot();

  // The third snapshot was taken after the edit, so it holds the edited text. The first pass
  // restores the second snapshot and the second pass the first, both taken before the edit.
  for (int undo = 0; undo < 2; ++undo) {
    GD::RestoreLogsFromLastSnapshot();
    ASSERT_FALSE(Log().empty());
    auto restored = std::dynamic_pointer_cast<LeaderLogEvent>(Log().front());
    ASSERT_NE(restored, nullptr) << "the copy keeps the entry's kind";
    EXPECT_NE(restored, entry);
    EXPECT_EQ(restored->RawMessage(), "as recorded");
    EXPECT_EQ(restored->readBySide, SideType::None);
    EXPECT_EQ(restored->leaderName, LeaderName::Ney);
    // Reading the restored entry must not reach the snapshot the next undo restores from.
    restored->ThisHasJustBeenReadByThisSide(SideType::AntiFrench);
    // Marks and edits the entry that was just given back. If the game shared it with the snapshot
    // list, the next restore would return "read after the undo"; copies are therefore needed on
    // the way in and on the way out.
    restored->SetMessage("read after the undo");
  }
  GD::RestoreLogsFromFirstSnapshot();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"as recorded"}));
}

TEST_F(UndoSnapshotsTest, AnEmptyLogListStillEmptiesTheEntriesButNotTheTemporaryMessages) {
  Entry("kept by nobody");
  auto message = std::make_shared<MessageLogEvent>();
  GD::AddTempMessage(message);

  // With no snapshot this still empties the entries, unlike the restore from the last one below,
  // and it does not record a new entry for the emptied log.
  GD::RestoreLogsFromFirstSnapshot();

  EXPECT_EQ(Log(), (std::vector<std::shared_ptr<LogEvent>>{message}));
  EXPECT_EQ(game->logsSnapshotsCount(), 0);

  Entry("again");
  GD::RestoreLogsFromLastSnapshot();
  EXPECT_EQ(Log().size(), 2u) << "the last-snapshot restore of an empty list changes nothing";
}

TEST_F(UndoSnapshotsTest, TheLandPoolComesBackAsClonesThatLaterChangesDoNotReach) {
  GD::RecordLandForcePoolSnapshot();
  // Keeps a pointer to the live group. The restores have to refill this group in place, since
  // holders of the pointer would otherwise go on reading an outdated pool.
  auto pool = GD::LandForcePoolUncloned();
  auto first = Units(U::I, 1)[0];
  GD::AddToForcePool(first);
  // Applied before the recording so that the snapshot contains the unit. The three entries then
  // hold no unit, one infantry unit, and the infantry with a cavalry unit.
  GD::ApplyTempLossAndForcePool();
  GD::RecordLandForcePoolSnapshot();
  GD::AddToForcePool(Units(U::C, 1)[0]);
  GD::ApplyTempLossAndForcePool();
  GD::RecordLandForcePoolSnapshot();
  // Changes the original after it was recorded. A snapshot that kept the pointer would give back
  // 3, a clone still has 0.
  first->movementAllowanceUsed = 3;

  GD::RestoreLandForcePoolFromLastSnapshot();

  ASSERT_EQ(pool->Count(), 1) << "the pool stays the same group";
  EXPECT_EQ(GD::LandForcePoolUncloned(), pool);
  EXPECT_NE((*pool)[0], first);
  EXPECT_EQ((*pool)[0]->type(), U::I);
  EXPECT_EQ((*pool)[0]->movementAllowanceUsed, 0);
  EXPECT_EQ(game->landForcePoolSnapshotsCount(), 2);

  // Two entries are left, the empty pool and the pool with one unit, so this undo goes back to the
  // empty pool and keeps one entry.
  GD::RestoreLandForcePoolFromLastSnapshot();

  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(game->landForcePoolSnapshotsCount(), 1);
}

TEST_F(UndoSnapshotsTest, SimulationModeKeepsOneLandSnapshotAndSuppressesLogEntriesSavesAndNewBattles) {
  Place(606, Units(U::I, 1));
  GD::RecordForceSnapshot();
  GD::RecordForceSnapshot();
  GD::RecordLogsSnapshot();
  auto known = std::make_shared<LandBattle>();
  known->number = 1;
  // Entered before the mode starts, so that number 1 is known to the table and number 2 below is
  // not.
  GD::AddLandBattle(known);

  GD::StartSimulationMode();

  // The two earlier entries give way to a single one for the present state, which is the point a
  // trial move can return to.
  EXPECT_EQ(game->forceSnapshotsCount(), 1);
  EXPECT_EQ(game->_ForcesSnapshots[0], game->GetLandForcesXML());
  Entry("a trial move");
  EXPECT_TRUE(Log().empty());
  auto trial = std::make_shared<LandBattle>();
  trial->number = 2;
  GD::AddLandBattle(trial);
  EXPECT_EQ(GD::GetLandBattle(2), nullptr);
  auto replacement = std::make_shared<LandBattle>();
  replacement->number = 1;
  GD::AddLandBattle(replacement);
  EXPECT_EQ(GD::GetLandBattle(1), replacement) << "a battle already in the table may still be updated";
  // The loss waits in landUnitsLostTemp until it is committed. Its size of 1 after Save shows that
  // the suppressed save returned before touching it.
  GD::AddLandLoss(NationType::FR, U::I, 1);
  GD::Save();
  EXPECT_EQ(game->landUnitsLostTemp.size(), 1u) << "a suppressed save commits nothing either";

  GD::EndSimulationMode();

  // Leaving the mode keeps the single land entry and does not bring the earlier two back; the log
  // list kept its one entry throughout.
  EXPECT_EQ(game->forceSnapshotsCount(), 1);
  EXPECT_EQ(game->logsSnapshotsCount(), 1);
  EXPECT_FALSE(GD::IsInSimulationMode());
}

}  // namespace

namespace {

// A land move on the map of Europe and its undo, twice: the forces, their units, hexes and supply
// paths, the declared battle, the log and the land pool end as they began.
class EuropeUndoTest : public UndoSnapshotsTest {
 protected:
  void SetUp() override {
    UndoSnapshotsTest::SetUp();
    InstallEurope(true);
  }

  // Holds texts and hex numbers and no pointers, because an undo replaces the objects and a
  // comparison by pointer would fail on an equal state.
  struct State {
    std::string forces;
    std::string fleets;
    // Each entry as it would be saved: an undo gives copies of the entries back, not the objects.
    std::string log;
    std::string pool;
    std::vector<int> battleHexes;
    bool operator==(const State&) const = default;
  };

  // Compares part by part, so that a failure names the part that differs; a single comparison of
  // the whole state would not.
  static void ExpectSame(const State& now, const State& start) {
    EXPECT_EQ(now.forces, start.forces);
    EXPECT_EQ(now.fleets, start.fleets);
    EXPECT_EQ(now.log, start.log);
    EXPECT_EQ(now.pool, start.pool);
    EXPECT_EQ(now.battleHexes, start.battleHexes);
  }

  // A force as the rules see it: an empty supply path and none at all answer alike, and the
  // saved form keeps only the non-empty ones.
  static std::string Described(const LandForce& force) {
    // The force number is included, so the restored forces must also get their old numbers back.
    // That works here because no force was taken out of play and the numbers run from 1 without a
    // gap.
    std::string text = std::to_string(force.number) + " h" + std::to_string(force.hexNumber()) + " ph" +
                       std::to_string(force.previousHexNumber) + " bn" + std::to_string(force.battleNumber) +
                       (force.hasMoved ? " moved" : "") + " " + force.landUnits()->ToXML();
    for (NationType type : {NationType::FR, NationType::AU}) {
      text += " " + EnumName(type) + (force.IsOutOfSupply(type) ? " out" : " in") + " order" +
              std::to_string(force.SupplyOrder(type)) + " path";
      if (auto path = force.supplyPath.find(type); path != force.supplyPath.end())
        for (int hex : path->second) text += "," + std::to_string(hex);
    }
    return text + "\n";
  }

  // Needs battle 1 in the table, since it asks that battle for its forces without testing for
  // null.
  State Now() const {
    std::string forces;
    for (const auto& force : GD::GetForces(false)) forces += Described(*force);
    std::string log;
    for (const auto& entry : GD::GetLogEvents()) log += entry->ToXML() + "\n";
    State state{forces, game->GetNavalForcesXML(), log, GD::LandForcePoolUncloned()->ToXML(), {}};
    for (const auto& force : GD::GetLandBattle(1)->AllCommittedForces())
      state.battleHexes.push_back(force->hexNumber());
    return state;
  }

  // What the land movement phase records when it starts, and again after each accepted move.
  static void RecordLandMove() {
    GD::RecordForceSnapshot();
    GD::RecordNavalForceSnapshot();
    GD::RecordLogsSnapshot();
    GD::RecordLandForcePoolSnapshot();
  }
  // The fleet list is not undone, because the moves here involve no fleet; the fleets' text has to
  // stay equal without help.
  static void UndoLandMove() {
    GD::RestoreForcesFromLastSnapshot();
    GD::RestoreLogsFromLastSnapshot();
    GD::RestoreLandForcePoolFromLastSnapshot();
  }

  // Searches the registry afresh, since a pointer from before an undo leads to a force out of
  // play. Gives the first match in registry order, or null for a hex without a force.
  static std::shared_ptr<LandForce> ForceAt(int hex) {
    for (const auto& force : GD::GetForces(false))
      if (force->hexNumber() == hex) return force;
    return nullptr;
  }

  // Carries out one accepted move with its consequences for supply, log and pool. A failed ASSERT
  // leaves this helper alone, and the calling test goes on.
  void PlayerMove(int from, int to, U lost) {
    auto force = ForceAt(from);
    ASSERT_NE(force, nullptr);
    force->previousHexNumber = from;
    // The path names both the starting hex and the target, for example 2514 and 2914.
    auto path = std::make_shared<std::vector<int>>(std::vector<int>{from, to});
    ASSERT_TRUE(force->Move(to, path, false));
    force->CheckSupplyAndPropagate();
    Entry("moved");
    // The unit is newly made and not taken from the moving force, so the force keeps its strength
    // while the pool still changes.
    GD::AddToForcePool(Units(lost, 1)[0]);
    GD::ApplyTempLossAndForcePool();
    // Comes last, so that the new entries describe the finished move. Recorded any earlier, the
    // newest entry would not match the present state that the undo throws away.
    RecordLandMove();
  }
};

TEST_F(EuropeUndoTest, MoveUndoMoveUndoEndsWhereItBegan) {
  constexpr int kParis = 2516;
  // Cavalry moves without a leader.
  Place(2514, Units(U::C, 2));
  Place(2511, Units(U::C, 2));
  auto attacker = Place(3213, Join({std::make_shared<Leader>(LeaderName::Ney)}, Units(U::I, 2)));
  auto defender = Place(3313, Units(U::I, 3, NationType::AU));
  auto battle = std::make_shared<LandBattle>();
  battle->number = 1;
  battle->attackerSide = SideType::ProFrench;
  battle->attackHexNumber = 3213;
  battle->defenseHexNumber = 3313;
  attacker->battleNumber = defender->battleNumber = 1;
  GD::AddLandBattle(battle);
  // The supply paths have to exist before the first recording. Without them the comparison would
  // say nothing about paths, which is why the next line insists on one.
  LandForce::GlobalSupplyCheck();
  ASSERT_FALSE(ForceAt(2511)->supplyPath.empty());
  Entry("the phase begins");
  // Puts a unit into the pool at the start, so the undo has to bring back a filled pool and cannot
  // pass by merely emptying it.
  GD::AddToForcePool(Units(U::C, 1)[0]);
  GD::ApplyTempLossAndForcePool();
  // Preparing the position may have left entries behind. After emptying the lists, RecordLandMove
  // writes the first ones, and a single move makes exactly two.
  GD::EmptyForceSnapshots();
  GD::EmptyNavalForceSnapshots();
  GD::EmptyLogsSnapshots();
  GD::EmptyLandForcePoolSnapshots();
  RecordLandMove();
  const State start = Now();
  ASSERT_EQ(start.battleHexes, (std::vector<int>{3213, 3313}));

  PlayerMove(2514, 2914, U::I);
  // Makes sure the move really changed something; otherwise the comparison after the undo would
  // pass without proving anything.
  ASSERT_NE(Now(), start);
  UndoLandMove();
  ExpectSame(Now(), start);
  EXPECT_EQ(ForceAt(kParis), nullptr);

  // The second move starts from forces the first undo created, so it also shows that they can
  // move, be supplied and be recorded like the original ones.
  PlayerMove(2511, 2512, U::L);
  ASSERT_NE(Now(), start);
  UndoLandMove();
  ExpectSame(Now(), start);
  // The list goes from one entry to two and back with both moves, so repeated undoing leaves no
  // surplus entries behind.
  EXPECT_EQ(game->forceSnapshotsCount(), 1);
  EXPECT_EQ(game->logsSnapshotsCount(), 1);
  EXPECT_EQ(game->landForcePoolSnapshotsCount(), 1);
}

}  // namespace
