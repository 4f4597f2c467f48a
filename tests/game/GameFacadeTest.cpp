// The facade's own logic: the event log's per-side lists and pruning, and the battle tables.
#include <gtest/gtest.h>

#include "eventlog/LogEventManager.h"
#include "game/GameData.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/TestNames.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

using namespace test_support;

namespace {

// Every test here starts inside a game just built from a bare TestScenario, so entries and battles
// go into that game's log and tables.
class GameFacadeTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    scenario = std::make_shared<TestScenario>();
    GD::NewGame(scenario);
  }

  // The side, visibility and text are set before GD::AddLogEvent takes the entry. The same object
  // is returned, so a test can read what the facade stamped on it.
  std::shared_ptr<LogEvent> Entry(SideType side, const std::string& message, bool visible = true) {
    auto entry = std::make_shared<LogEvent>();
    entry->side = side;
    entry->visibleInLog = visible;
    entry->SetMessage(message);
    GD::AddLogEvent(entry);
    return entry;
  }

  // Keeps the order GetLogEventsForSide gives, so comparing one vector checks both which entries
  // are listed and how they are sorted.
  std::vector<std::string> Messages(SideType side) {
    std::vector<std::string> messages;
    for (const auto& entry : GD::GetLogEventsForSide(side)) messages.push_back(entry->Message());
    return messages;
  }

  std::shared_ptr<TestScenario> scenario;
};

// The removed count is the excess of permanent plus temporary over 200, but at most the permanent
// count. 203 + 2 gives 5 removed; 10 + 250 is 60 too many, yet only the 10 permanent entries can
// go.
struct PruinCase {
  int permanent;
  int temporary;
  int removed;
};

class PruinTest : public GameFacadeTest, public ::testing::WithParamInterface<PruinCase> {};

TEST_P(PruinTest, KeepsTwoHundredEntriesCountingTemporaryMessagesAndRemovesOnlyTheOldestPermanentOnes) {
  auto [permanent, temporary, removed] = GetParam();
  // Each text is the entry's original position, so the first text left after pruning tells how
  // many old entries went. With 5 removed the log begins with "5".
  for (int i = 0; i < permanent; ++i) Entry(SideType::Both, std::to_string(i));
  for (int i = 0; i < temporary; ++i) GD::AddTempMessage(std::make_shared<MessageLogEvent>());

  GD::shared()->Pruin();

  auto log = GD::logEventManager();
  EXPECT_EQ(log->count(), permanent - removed);
  // Temporary messages count towards the limit but are not pruned: in the case of 250 they all
  // stay, although they alone exceed 200.
  EXPECT_EQ(log->TempMessagesCount(), temporary);
  // With 10 permanent and 250 temporary messages the log ends up empty, and there is no first
  // entry to read.
  if (log->count() > 0) {
    EXPECT_EQ((*log)[0]->Message(), std::to_string(removed));
  }
}

// The cases 200 + 0 and 120 + 80 sit exactly on the limit and must lose nothing; the others go
// past it.
INSTANTIATE_TEST_SUITE_P(Counts, PruinTest,
                         ::testing::Values(PruinCase{203, 2, 5}, PruinCase{150, 60, 10}, PruinCase{200, 0, 0},
                                           PruinCase{120, 80, 0}, PruinCase{10, 250, 10}),
                         [](const auto& info) {
                           return test_support::PlainNames("Permanent", info.param.permanent, "Temporary",
                                                           info.param.temporary);
                         });

TEST_F(GameFacadeTest, SaveShortensTheLog) {
  for (int i = 0; i < 205; ++i) Entry(SideType::Both, std::to_string(i));
  // No call to Pruin is made here: saving does the pruning itself, and takes 205 entries down to
  // 200.
  GD::Save();
  EXPECT_EQ(GD::logEventManager()->count(), 200);
}

TEST_F(GameFacadeTest, LogEntriesAreStampedWithTheGameDateAndIgnoredDuringSimulation) {
  // The date is put on the sequence before the entry is added, because the entry takes its month
  // and year from there at that moment.
  GD::shared()->gameSequence->month = 4;
  GD::shared()->gameSequence->year = 1806;
  auto entry = Entry(SideType::Both, "stamped");
  EXPECT_EQ(entry->month, 4);
  EXPECT_EQ(entry->year, 1806);

  {
    // Entries added while this scope lives are dropped. The inner braces end the simulation before
    // the count is read, so the 1 stands for "stamped" alone.
    SimulationScope simulation;
    Entry(SideType::Both, "tried");
  }
  EXPECT_EQ(GD::logEventManager()->count(), 1);
}

TEST_F(GameFacadeTest, SideListHoldsVisibleEntriesOfThatSideAndOfBothNewestFirst) {
  Entry(SideType::ProFrench, "pf1");
  Entry(SideType::AntiFrench, "af");
  Entry(SideType::Both, "both");
  Entry(SideType::ProFrench, "hidden", false);
  Entry(SideType::ProFrench, "pf2");
  // Temporary messages are kept apart from the permanent log but are merged into the side's list.
  // This one is added last and so must come first.
  auto temp = std::make_shared<MessageLogEvent>();
  temp->side = SideType::ProFrench;
  temp->SetMessage("temp");
  GD::AddTempMessage(temp);

  // "hidden" belongs to this side but is left out for its visibility, and "both" shows up in the
  // lists of the two sides.
  EXPECT_EQ(Messages(SideType::ProFrench), (std::vector<std::string>{"temp", "pf2", "both", "pf1"}));
  EXPECT_EQ(Messages(SideType::AntiFrench), (std::vector<std::string>{"both", "af"}));
  EXPECT_EQ(GD::GetLogEventForSideAtIndex(SideType::AntiFrench, 1)->Message(), "af");
  // Index 2 is one past the end of a list of two. The answer is null, so a caller can probe an
  // index without knowing the length.
  EXPECT_EQ(GD::GetLogEventForSideAtIndex(SideType::AntiFrench, 2), nullptr);
}

struct SurrenderCase {
  SideType winner;
  SideType loser;
};

class SurrenderNoticeTest : public GameFacadeTest, public ::testing::WithParamInterface<SurrenderCase> {};

// The notice must head the list of winner and loser alike, ahead of entries made before it.
TEST_P(SurrenderNoticeTest, SurrenderedOnlineGameListsTheNoticeOfTheSideThatGaveUpFirst) {
  auto [winner, loser] = GetParam();
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  for (SideType side : {SideType::ProFrench, SideType::AntiFrench}) {
    auto player = std::make_shared<Player>();
    player->side = side;
    header->players.push_back(player);
  }
  header->victoryLevel = "Victory_Surrender";
  header->victoriusSide = winner;
  // The active side is the same in both cases while the loser changes, so a notice that named the
  // active side would fail when the French side wins.
  header->activeSide = SideType::ProFrench;
  GD::SetGameHeader(header);
  Entry(SideType::Both, "earlier");

  for (SideType reader : {SideType::ProFrench, SideType::AntiFrench}) {
    auto list = GD::GetLogEventsForSide(reader);
    ASSERT_EQ(list.size(), 2u);
    // The header stores only the winner. The side named in the text is the other one, worked out
    // when the list is made.
    EXPECT_EQ(list[0]->Message(), L::Str("The " + EnumName(loser)) + L::Str("Log_Surrender"));
    EXPECT_EQ(list[0]->side, SideType::Both);
    EXPECT_EQ(list[1]->Message(), "earlier");
  }
  // The notice is made for the list only.
  EXPECT_EQ(GD::logEventManager()->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Winners, SurrenderNoticeTest,
                         ::testing::Values(SurrenderCase{SideType::ProFrench, SideType::AntiFrench},
                                           SurrenderCase{SideType::AntiFrench, SideType::ProFrench}),
                         [](const auto& info) { return test_support::PlainNames(info.param.winner, "Wins"); });

// Only builds the battle; the test adds it to the table itself and can keep the pointer for
// comparing.
std::shared_ptr<LandBattle> Battle(int number, int attack, int defense) {
  auto battle = std::make_shared<LandBattle>();
  battle->number = number;
  battle->attackHexNumber = attack;
  battle->defenseHexNumber = defense;
  return battle;
}

TEST_F(GameFacadeTest, LandBattlesAreFoundByNumberAndByEitherHexInTableOrder) {
  // Battle 2 goes in before battle 1, so that table order and number order differ and the hex
  // search below shows which of them it follows.
  GD::AddLandBattle(Battle(2, 2516, 2517));
  GD::AddLandBattle(Battle(1, 2517, 2618));
  EXPECT_EQ(GD::GetLandBattle(1)->defenseHexNumber, 2618);
  EXPECT_EQ(GD::GetLandBattle(3), nullptr);
  EXPECT_EQ(GD::GetLandBattleByHex(2618)->number, 1);
  // 2517 is the defence hex of battle 2 and the attack hex of battle 1: the table's first wins.
  EXPECT_EQ(GD::GetLandBattleByHex(2517)->number, 2);
  EXPECT_EQ(GD::GetLandBattleByHex(101), nullptr);

  // A battle whose number is already in the table replaces the old one: the size stays 2 and the
  // lookup answers the new object.
  auto replacement = Battle(2, 3000, 3001);
  GD::AddLandBattle(replacement);
  EXPECT_EQ(GD::landBattles().size(), 2u);
  EXPECT_EQ(GD::GetLandBattle(2), replacement);

  GD::DeleteLandBattle(2);
  // Number 9 is not in the table. Deleting it does nothing, and battle 1 is the one left.
  GD::DeleteLandBattle(9);
  EXPECT_EQ(GD::landBattles().size(), 1u);
}

TEST_F(GameFacadeTest, ClearingBattlesLeavesNoUndoOfMoves) {
  GD::AddLandBattle(Battle(1, 2516, 2517));
  GD::shared()->currentLandBattle = GD::GetLandBattle(1);
  // The snapshot texts are mere marks; the test asks only whether the lists are emptied.
  GD::shared()->_ForcesSnapshots = {"S0", "S1"};
  GD::shared()->_NavalForcesSnapshots = {"N0"};
  auto naval = std::make_shared<NavalBattle>();
  naval->number = 4;
  GD::AddNavalBattle(naval);
  GD::shared()->currentNavalBattle = naval;

  GD::ClearLandBattles();
  EXPECT_TRUE(GD::landBattles().empty());
  EXPECT_EQ(GD::currentLandBattle(), nullptr);
  EXPECT_TRUE(GD::shared()->_ForcesSnapshots.empty());
  // Clearing the land battles must not touch the naval table. Each kind of battle has its own
  // clearing call, which also drops its current battle and its own snapshots.
  EXPECT_EQ(GD::GetNavalBattle(4), naval);

  GD::ClearNavalBattles();
  EXPECT_TRUE(GD::navalBattles().empty());
  EXPECT_EQ(GD::currentNavalBattle(), nullptr);
  EXPECT_TRUE(GD::shared()->_NavalForcesSnapshots.empty());
}

// Overrides the virtual hook without calling the base, so the test counts calls and nothing is
// done to a map.
class CountingBattle : public LandBattle {
 public:
  void UpdateVacatedHexStatus() override { ++updates; }
  int updates = 0;
};

TEST_F(GameFacadeTest, LeadersHealOneMonthAtATimeAndStayInTheTableAtZero) {
  // Ney goes 2, 1, 0 and stays at 0 on the third call. Lannes starts at 0 and must neither fall
  // below it nor be taken out of the table.
  GD::InjureLeader(LeaderName::Ney, 2);
  GD::InjureLeader(LeaderName::Lannes, 0);
  GD::HeaLLeaders();
  EXPECT_EQ(GD::shared()->injuredLeaders, (std::map<LeaderName, int>{{LeaderName::Ney, 1}, {LeaderName::Lannes, 0}}));
  GD::HeaLLeaders();
  GD::HeaLLeaders();
  EXPECT_EQ(GD::shared()->injuredLeaders, (std::map<LeaderName, int>{{LeaderName::Ney, 0}, {LeaderName::Lannes, 0}}));
}

TEST_F(GameFacadeTest, VictorySymbolsAreUpdatedForEveryLandBattle) {
  auto first = std::make_shared<CountingBattle>();
  first->number = 1;
  auto second = std::make_shared<CountingBattle>();
  second->number = 2;
  GD::AddLandBattle(first);
  GD::AddLandBattle(second);
  GD::UpdateLandBattlesVictorySymbolOnMap();
  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(second->updates, 1);
}

}  // namespace

namespace {

// Does not call GD::NewGame, unlike the fixture above, so its tests meet the state as it is before
// a game has been set up.
class FreshGameStateTest : public test_support::GameStateTest {};

TEST_F(FreshGameStateTest, PoolsAndLogExistBeforeTheFirstGameIsSetUp) {
  auto unit = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I);
  GD::AddToForcePool(unit);
  GD::ApplyTempLossAndForcePool();
  // An ASSERT, since the next line reads element 0 and needs the pool to hold one unit.
  ASSERT_EQ(GD::LandForcePool()->Count(), 1);
  EXPECT_TRUE(LandUnit::Equal((*GD::LandForcePool())[0], unit));  // the pool hands out copies
}

// A sunk ship waits in the pool to be built again; a damaged one enters it repaired. Both leave
// the temporary pool with no casualty of this turn left on them.
TEST_F(FreshGameStateTest, ShipsEnterTheNavalPoolUndamagedAndASunkOneIsToBeBuiltAgain) {
  auto sunk = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S);
  // Set to Completed first, so that the NotStarted expected later is a real change and not a
  // starting value.
  sunk->buildStatus = NavalUnitBuildStatus::Completed;
  sunk->Destroy();
  sunk->ResetCasuatyStatus();
  auto damaged = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::T);
  damaged->buildStatus = NavalUnitBuildStatus::Completed;
  damaged->Damage();
  damaged->ResetCasuatyStatus();
  GD::AddToForcePool(sunk);
  GD::AddToForcePool(damaged);
  // Checked before ApplyTempLossAndForcePool runs: the build status is already settled by then,
  // while the damage marks are checked only after it.
  EXPECT_EQ(sunk->buildStatus, NavalUnitBuildStatus::NotStarted);
  EXPECT_EQ(damaged->buildStatus, NavalUnitBuildStatus::Completed);
  GD::ApplyTempLossAndForcePool();
  auto pool = GD::shared()->navalForcePool;
  ASSERT_TRUE(pool->Contains(sunk) && pool->Contains(damaged));
  for (const auto& ship : {sunk, damaged}) {
    EXPECT_EQ(ship->damageStatus, NavalUnitDamageStatus::None);
    EXPECT_EQ(ship->damageStatusBeforeCasualty, NavalUnitDamageStatus::None);
  }
  EXPECT_EQ(GD::shared()->navalForcePoolTemp->Count(), 0);
}

}  // namespace
