// Tests of the naval move controller: moves along sea paths with interception, the attempts and their log entries,
// retreats with the bounded walk at sea and surrender, and the blockade table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "eventlog/LogEventManager.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalFixture.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/RandomSource.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "sequence/GameSequence.h"

namespace naval_test {
namespace {

// Drives the naval move controller, mostly through the static NavalMoveManager calls, and checks
// what it leaves behind: the fleet's place and points, the battles, the log entries and the
// sequence. Tests that hang on interception or blockade dice script their draws before the call,
// because the draws are taken in a fixed order: a score for each candidate, then the interception
// roll. The user settings, the game header, the log and the random source are shared state, so the
// fixture resets what a test may have changed. The static helpers build ready interceptors and
// pick entries of one type out of the log.
class NavalMoveControllerTest : public NavalTest {
 protected:
  // The base fixture builds the map and the game first. InstallIntoFacade then binds the static
  // NavalMoveManager calls to this controller. One attempt is the starting limit, so a script of
  // one scoring round and one roll is enough unless a test raises it.
  void SetUp() override {
    NavalTest::SetUp();
    controller = NavalMoveManagerSingleton::Instance();
    NavalMoveManagerSingleton::InstallIntoFacade();
    UD::shared()->navalInterception_MaxAttempts = 1;
  }
  // Clears state that would outlive the test. A header of an online game left behind, for example,
  // would make later tests take their attempt limit from it and not from the user settings.
  void TearDown() override {
    RandomSource::ForTests::Reset();
    UD::shared()->navalInterception_MaxAttempts = 1;
    GD::SetGameHeader(nullptr);
    NavalTest::TearDown();
  }

  // Mode Always takes the strength odds out of the decision, so a test controls the candidates by
  // sea, priority and squadrons alone. The fleet is English and therefore a candidate only against
  // the French movers.
  static std::shared_ptr<NavalForce> Interceptor(S sea, NavalInterceptionPriorityType priority, int squadrons,
                                                 int transports = 0) {
    auto fleet = FleetAtSea(N::EN, sea, squadrons, transports);
    fleet->navalInterceptionMode = NavalInterceptionMode::Always;
    fleet->navalInterceptionPriority = priority;
    return fleet;
  }

  // The log mixes entry types. The cast gives null for the others, so only interceptions remain,
  // in the order they were logged.
  static std::vector<std::shared_ptr<InterceptionLogEvent>> Interceptions() {
    std::vector<std::shared_ptr<InterceptionLogEvent>> found;
    for (const auto& entry : GD::logEventManager()->Get())
      if (auto interception = std::dynamic_pointer_cast<InterceptionLogEvent>(entry)) found.push_back(interception);
    return found;
  }

  // One entry type serves both ends of a retreat; its surrender flag tells a reached port from a
  // lost fleet.
  static std::vector<std::shared_ptr<NavalWithdrawLogEvent>> Withdrawals() {
    std::vector<std::shared_ptr<NavalWithdrawLogEvent>> found;
    for (const auto& entry : GD::logEventManager()->Get())
      if (auto withdrawal = std::dynamic_pointer_cast<NavalWithdrawLogEvent>(entry)) found.push_back(withdrawal);
    return found;
  }

  // Called directly only for CheckInterception; moves and retreats go through the static calls.
  std::shared_ptr<NavalMoveManagerSingleton> controller;
};

TEST_F(NavalMoveControllerTest, AMoveTwoSeasAwaySpendsAPointPerSeaAndEndsAtSea) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  int before = french->MovementAllowanceRemaining();
  // The path leads through the Baltic, and each sea entered costs one point, hence the 2 below.
  NavalMoveManager::MoveToSeaArea(french, S::AtlanticOcean);
  EXPECT_EQ(french->seaAreaName, S::AtlanticOcean);
  EXPECT_EQ(french->hexNumber(), 0);
  EXPECT_EQ(before - french->MovementAllowanceRemaining(), 2);
  EXPECT_TRUE(french->hasMoved);
  EXPECT_TRUE(french->lastMoving);
  EXPECT_TRUE(Interceptions().empty());
}

TEST_F(NavalMoveControllerTest, ThreeAttemptsAllowedAgainstTwoCandidatesMakeTwoEachLoggedToTheInterceptorOnly) {
  UD::shared()->navalInterception_MaxAttempts = 3;
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto first = Interceptor(S::BalticSea, NavalInterceptionPriorityType::Medium, 2);
  auto second = Interceptor(S::BalticSea, NavalInterceptionPriorityType::Medium, 2);
  // Scores 50 and 60: the second goes first; both roll a one and fail.
  RandomSource::ForTests::ScriptNextDraws({50, 60, 1, 30, 1});
  NavalMoveManager::MoveToSeaArea(french, S::WesternMed);
  // All five draws must be used: 50 and 60 score the pair, 1 fails for the second fleet, 30 scores
  // the fleet that is left and 1 fails again. The third allowed attempt finds no candidate,
  // because even a failed attempt sets hasIntercepted.
  EXPECT_EQ(RandomSource::ForTests::ScriptedDrawsLeft(), 0u);
  auto entries = Interceptions();
  ASSERT_EQ(entries.size(), 2u);
  for (const auto& entry : entries) {
    EXPECT_FALSE(entry->success);
    // A failure is logged for the interceptor's side alone, while a success is logged for both
    // sides.
    EXPECT_EQ(entry->side, SideType::AntiFrench);
    EXPECT_EQ(entry->sea, S::BalticSea);
    EXPECT_EQ(entry->interceptedForce->SquadronSteps(), 2);
  }
  EXPECT_TRUE(first->hasIntercepted);
  EXPECT_TRUE(second->hasIntercepted);
  EXPECT_EQ(french->seaAreaName, S::WesternMed);
  EXPECT_TRUE(GD::navalBattles().empty());
}

TEST_F(NavalMoveControllerTest, ASuccessfulInterceptionStopsTheFleetThereAsDefenderAndAdvancesTheSequence) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  auto english = Interceptor(S::BalticSea, NavalInterceptionPriorityType::Low, 3);
  auto sequence = GD::GameSequence();
  // The combat segment has to be registered before the move, since the successful interception
  // advances the sequence to it.
  sequence->segments[1220] = std::make_shared<NavalCombatSegment>(SideType::ProFrench);
  // A score of 10 for the single candidate, then a 6 that succeeds. The fleet was bound for the
  // Western Mediterranean but stops in the Baltic, the first sea on its path.
  RandomSource::ForTests::ScriptNextDraws({10, 6});
  NavalMoveManager::MoveToSeaArea(french, S::WesternMed);
  EXPECT_EQ(french->seaAreaName, S::BalticSea);
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->attackerSide, SideType::AntiFrench);
  EXPECT_TRUE(battle->IsForceCommitted(*french));
  EXPECT_TRUE(battle->IsForceCommitted(*english));
  EXPECT_FALSE(battle->isStationaryInterception);
  auto entries = Interceptions();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->success);
  EXPECT_EQ(entries[0]->side, SideType::Both);
  EXPECT_EQ(entries[0]->readBySide, SideType::AntiFrench);
  EXPECT_EQ(sequence->segmentNumber, 1220) << "the sequence goes on to the naval combat";
}

TEST_F(NavalMoveControllerTest, TheCandidateIsChosenByPriorityAndAgainstTransportsByFewerSquadrons) {
  struct Case {
    bool transportsOnlyMover;
    NavalInterceptionPriorityType firstPriority;
    int firstSquadrons;
    NavalInterceptionPriorityType secondPriority;
    int secondSquadrons;
    int firstRoll;
    int secondRoll;
    bool firstChosen;
  };
  using P = NavalInterceptionPriorityType;
  // The scores work against the expected choice: the fleet that must lose draws 100 and the other
  // 1. A choice by score alone would therefore fail in every row.
  const std::vector<Case> cases = {
      {false, P::Medium, 2, P::High, 2, 100, 1, false},
      {false, P::High, 2, P::Medium, 2, 1, 100, true},
      {true, P::Low, 3, P::Low, 2, 100, 1, false},
      {true, P::Low, 1, P::Low, 2, 1, 100, true},
  };
  for (const auto& c : cases) {
    // The previous row's battles, log and fleets go first. A leftover interceptor would be a third
    // candidate and shift the meaning of the scripted draws.
    GD::ClearNavalBattles();
    GD::logEventManager()->Clear();
    for (const auto& fleet : GD::GetNavalForces(true)) GD::RemoveNavalForceFromPlay(fleet);
    auto mover = c.transportsOnlyMover ? FleetAtSea(N::FR, S::BalticSea, 0, 1) : FleetAtSea(N::FR, S::BalticSea, 1);
    auto first = Interceptor(S::BalticSea, c.firstPriority, c.firstSquadrons);
    auto second = Interceptor(S::BalticSea, c.secondPriority, c.secondSquadrons);
    // The last draw is a failing roll on purpose. No battle begins, and with a limit of one
    // attempt only the chosen fleet has hasIntercepted set, which reveals the choice.
    RandomSource::ForTests::ScriptNextDraws({c.firstRoll, c.secondRoll, 1});
    EXPECT_EQ(controller->CheckInterception(mover), nullptr);
    EXPECT_EQ(first->hasIntercepted, c.firstChosen);
    EXPECT_EQ(second->hasIntercepted, !c.firstChosen);
  }
}

TEST_F(NavalMoveControllerTest, AnOnlineGameCountsItsOwnAttemptsHeldToOneToTen) {
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  // The user setting differs from every expected online value, so a limit read from the wrong
  // place would show.
  UD::shared()->navalInterception_MaxAttempts = 5;
  const std::vector<std::pair<int, int>> cases = {{3, 3}, {0, 1}, {-4, 1}, {25, 10}};
  for (const auto& [value, used] : cases) {
    header->navalInterception_MaxAttempts = value;
    EXPECT_EQ(NavalMoveManagerSingleton::MaxInterceptionAttempts(), used) << value;
  }
  // Without a header the user setting counts again, and the lower bound holds for it too: 0 gives
  // 1.
  GD::SetGameHeader(nullptr);
  EXPECT_EQ(NavalMoveManagerSingleton::MaxInterceptionAttempts(), 5);
  UD::shared()->navalInterception_MaxAttempts = 0;
  EXPECT_EQ(NavalMoveManagerSingleton::MaxInterceptionAttempts(), 1);
}

TEST_F(NavalMoveControllerTest, ARetreatAtSeaGoesToTheOnlyPortOfItsSide) {
  auto english = FleetAtSea(N::EN, S::NorthSea, 2);
  NavalMoveManager::AutoRetreat(english);
  EXPECT_FALSE(english->AtSea());
  EXPECT_EQ(english->hexNumber(), kPlymouth);
  EXPECT_TRUE(english->hasWithdrawn);
  auto entries = Withdrawals();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_FALSE(entries[0]->surrender);
  EXPECT_EQ(entries[0]->force->battleNumber, -1);
}

TEST_F(NavalMoveControllerTest, ARetreatFromASeaWithoutPortWalksOnUntilAPortIsReached) {
  auto english = FleetAtSea(N::EN, S::BalticSea, 2);
  // No draws are scripted, because only the end of the walk is checked and not the route to it.
  NavalMoveManager::AutoRetreat(english);
  // Plymouth lies on the North Sea only; the walk may pass through the Atlantic first.
  EXPECT_EQ(english->hexNumber(), kPlymouth);
  EXPECT_TRUE(english->IsInPlay());
}

TEST_F(NavalMoveControllerTest, AFleetWithNoPortWithinReachSurrendersWithoutHanging) {
  // Without Plymouth no sea area offers an English port: every sea is tried once, then the fleet surrenders.
  grid->seaAreas[0]->coastalHexes.clear();
  auto english = FleetAtSea(N::EN, S::EasternMed, 2);
  // The ships are kept before the retreat, since the surrender takes the fleet out of play. They
  // pass to the French, which the last expectation reads from them.
  auto ships = english->GetNavalUnits();
  NavalMoveManager::Retreat(english);
  EXPECT_FALSE(english->IsInPlay());
  auto entries = Withdrawals();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->surrender);
  // The entry still lists both ships although the fleet itself is gone.
  EXPECT_EQ(entries[0]->force->Count(), 2);
  for (const auto& ship : ships) EXPECT_EQ(ship->nationType(), N::FR);
}

TEST_F(NavalMoveControllerTest, AFleetInPortWithoutAWithdrawalPortSurrendersAndItsEntryListsItsShips) {
  // Brest then lies on the Atlantic alone, which has no English port.
  grid->seaAreas[0]->coastalHexes.clear();
  auto english = Fleet(N::EN, kBrest, 2);
  NavalMoveManager::AutoRetreat(english);
  EXPECT_FALSE(english->IsInPlay());
  auto entries = Withdrawals();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->surrender);
  EXPECT_EQ(entries[0]->force->Count(), 2);
}

TEST_F(NavalMoveControllerTest, TheBlockadeTableEscapesOnFourInWinterOnFiveInSummerAndAlwaysAgainstTransports) {
  auto runner = Fleet(N::FR, kBrest, 1);
  auto squadrons = FleetAtSea(N::EN, S::AtlanticOcean, 2);
  auto transports = FleetAtSea(N::EN, S::AtlanticOcean, 0, 2);
  using B = BlockadeResult;
  struct Case {
    int month;
    const NavalForce* blockader;
    std::vector<B> byRoll;
  };
  const std::vector<Case> cases = {
      {1, squadrons.get(), {B::Fight, B::Fight, B::Fight, B::Escape, B::Escape, B::Escape}},
      {6, squadrons.get(), {B::Fight, B::Fight, B::Fight, B::Fight, B::Escape, B::Escape}},
      {6, transports.get(), {B::Escape, B::Escape, B::Escape, B::Escape, B::Escape, B::Escape}},
  };
  for (const auto& c : cases) {
    GD::GameSequence()->month = c.month;
    auto table = BlocakdeTable::GetTable(*runner, *c.blockader);
    ASSERT_EQ(table.size(), 6u);
    // The table is keyed by the roll from 1 to 6 while byRoll starts at 0. A roll of 4 reads
    // byRoll[3]: Escape in January, Fight in June.
    for (int roll = 1; roll <= 6; ++roll) EXPECT_EQ(table[roll], c.byRoll[roll - 1]) << c.month << " " << roll;
  }
}

TEST_F(NavalMoveControllerTest, AMoveToACoastalHexSpendsItsCostAndAnUnreachableHexIsIgnored) {
  auto french = FleetAtSea(N::FR, S::AtlanticOcean, 1);
  int cost = NavalMoveManager::MovementCostToHex(french, kBrest);
  EXPECT_EQ(cost, NavalMoveManager::kMovementCostSeaToPort);
  int before = french->MovementAllowanceRemaining();
  NavalMoveManager::MoveToHex(french, kBrest);
  EXPECT_EQ(french->hexNumber(), kBrest);
  EXPECT_FALSE(french->AtSea());
  EXPECT_EQ(before - french->MovementAllowanceRemaining(), cost);
  // A cost of 0 here means unreachable, not free; MoveToHex then leaves the fleet in Brest.
  EXPECT_EQ(NavalMoveManager::MovementCostToHex(french, 1111), 0);
  NavalMoveManager::MoveToHex(french, 1111);
  EXPECT_EQ(french->hexNumber(), kBrest);
}

TEST_F(NavalMoveControllerTest, WithEveryBattleNumberTakenASuccessfulInterceptionBeginsNothingAndTheMoveGoesOn) {
  // Takes every number from 1 to the maximum, so that a new battle finds none free.
  for (int n = 1; n <= NavalBattle::kMaxBattleNumber; ++n) {
    auto existing = std::make_shared<NavalBattle>();
    existing->number = n;
    GD::AddNavalBattle(existing);
  }
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  Interceptor(S::BalticSea, NavalInterceptionPriorityType::Low, 3);
  // The same draws succeed in the test where the fleet is stopped, so here only the missing battle
  // number keeps the battle from beginning.
  RandomSource::ForTests::ScriptNextDraws({10, 6});
  NavalMoveManager::MoveToSeaArea(french, S::AtlanticOcean);
  EXPECT_EQ(french->seaAreaName, S::AtlanticOcean);
  EXPECT_EQ(french->battleNumber, -1);
  EXPECT_EQ(GD::navalBattles().size(), std::size_t(NavalBattle::kMaxBattleNumber));
  // The sequence has not moved on to a combat segment.
  EXPECT_EQ(GD::GameSequence()->segmentNumber, 1350);
}

TEST_F(NavalMoveControllerTest, ARunnerThatEscapesFightsNoneAndOneThatFailsMeetsTheBlockadersAtThePort) {
  GD::GameSequence()->month = 6;
  auto runner = FleetAtSea(N::FR, S::AtlanticOcean, 1);
  auto blockaders = FleetAtSea(N::EN, S::AtlanticOcean, 2);
  int roll = 0;
  // In June a runner facing squadrons escapes on 5 or 6. The escape returns null and begins no
  // battle, so the same fleets can be used for the second run.
  RandomSource::ForTests::ScriptNextDraws({5});
  EXPECT_EQ(NavalBattle::RunTheBlockade(runner, blockaders, kBrest, RunTheBlockadeDirection::Entry, &roll), nullptr);
  EXPECT_EQ(roll, 5);
  EXPECT_TRUE(GD::navalBattles().empty());
  // A 4 is the highest roll that still fails in June; in January it would escape.
  RandomSource::ForTests::ScriptNextDraws({4});
  auto battle = NavalBattle::RunTheBlockade(runner, blockaders, kBrest, RunTheBlockadeDirection::Entry, &roll);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->attackerSide, SideType::AntiFrench);
  EXPECT_EQ(battle->hexNumber, kBrest);
  EXPECT_EQ(battle->blockadedSide, SideType::ProFrench);
  EXPECT_EQ(battle->blockadeRunDirection, RunTheBlockadeDirection::Entry);
  EXPECT_TRUE(battle->IsForceCommitted(*runner));
}

}  // namespace
}  // namespace naval_test
