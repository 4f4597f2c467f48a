// The Egypt computer opponent's posture: strategies by dates, control and concentrations, the
// garrison tables, the attack threshold, the weights and permissions, and the placement of
// reinforcements that reads the garrisons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/SimulatedLandBattle.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/EgyptComputerFixture.h"
#include "support/TestSupport.h"

namespace {

using egypt_test::EgyptComputerTest;
using S = AIStrategy;

// Each test sets the date with Turn, the computer's side and strategies with Computer or
// AssignAISide, and the pieces and city control with the fixture's helpers, then asks the scenario
// object for its decision and compares it with literal values. Board, threat scores and strategies
// are state that stays in place between steps of a test, so loops clear the forces before each
// case and later checks build on the last Turn and Computer call. Most tables pair cases that
// differ by one step or one month, so that a moved cutoff fails exactly one of them.
class EgyptComputerPostureTest : public EgyptComputerTest {};

// One row of the strategy table. A strategy named in neither present nor absent is left unchecked:
// the row without Alexandria and Damietta, for instance, says nothing about Attack.
struct StrategyCase {
  std::string name;
  SideType computer;
  int year, month;
  // The board beyond the cities (all French unless the case says otherwise).
  std::function<void()> board;
  // The strategies in force when the update starts. Non-empty lists show that stale entries are
  // dropped: the first row begins with North and Attack and must end with Defense alone.
  std::vector<S> before;
  std::vector<S> present;
  // Needed beside present, because an update that only added strategies would satisfy present
  // while leaving contradictory ones behind.
  std::vector<S> absent;
};

TEST_F(EgyptComputerPostureTest, StrategiesFollowTheCalendarControlAndConcentrations) {
  using F = EgyptComputerTest;
  // Returns a closure rather than placing anything now, since the forces are wiped at the start of
  // every case. Boards that combine it with other pieces therefore call the result at once, as in
  // mamelukes(aswan, 10)().
  auto mamelukes = [](int hex, int steps) { return [=] { F::Put(hex, Mn, steps, {}, C); }; };
  const int cairo = Hex("Cairo"), asyut = Hex("Asyut"), aswan = Hex("Aswan");
  const std::vector<StrategyCase> cases = {
      {"French June 1799 without El Arish",
       PFR,
       1799,
       6,
       [] { Control("El Arish", AFR); },
       {S::North, S::Attack},
       {S::Defense},
       {S::North, S::South, S::Attack}},
      {"French April 1799 without El Arish",
       PFR,
       1799,
       4,
       [] { Control("El Arish", AFR); },
       {S::Defense},
       {S::North, S::Attack},
       {S::South, S::Defense}},
      {"French April 1799 without Aswan",
       PFR,
       1799,
       4,
       [] { Control("Aswan", AFR); },
       {S::North},
       {S::South, S::Attack},
       {S::North, S::Defense}},
      {"French June 1799 without Kosseir",
       PFR,
       1799,
       6,
       [] { Control("Kosseir", AFR); },
       {S::South},
       {S::Defense},
       {S::North, S::South, S::Attack}},
      {"French June 1799 without Alexandria and Damietta",
       PFR,
       1799,
       6,
       [] {
         // Losing both cities brings Defense, while the next row loses Alexandria alone and stays
         // on North and Attack.
         Hold(AFR, {"Alexandria", "Damietta"});
       },
       {},
       {S::Defense},
       {S::North, S::South}},
      {"French June 1799 without Alexandria only",
       PFR,
       1799,
       6,
       [] { Control("Alexandria", AFR); },
       {},
       {S::North, S::Attack},
       {S::Defense}},
      {"French June 1799, 5 steps unsupplied in Syria",
       PFR,
       1799,
       6,
       [] { F::Put(Hex("Jaffa"), FR, 5); },
       {},
       {S::Defense},
       {S::North, S::South}},
      {"French June 1799, 4 steps unsupplied in Syria",
       PFR,
       1799,
       6,
       [] { F::Put(Hex("Jaffa"), FR, 4); },
       {},
       {S::North, S::Attack},
       {S::Defense}},
      {"French June 1799 outnumbered at Cairo",
       PFR,
       1799,
       6,
       [=] {
         // One French step against 4 Mameluke steps in hex 846 gives Defense; the next row has 2
         // against the same 4 and does not, so the cutoff lies between those ratios.
         F::Put(cairo, FR, 1);
         F::Put(846, Mn, 4, {}, C);
       },
       {},
       {S::Defense},
       {S::North}},
      {"French June 1799 holding Cairo",
       PFR,
       1799,
       6,
       [=] {
         F::Put(cairo, FR, 2);
         F::Put(846, Mn, 4, {}, C);
       },
       {},
       {S::North, S::Attack},
       {S::Defense}},
      {"coalition with 10 Mameluke steps",
       AFR,
       1798,
       7,
       [=] {
         // Six French steps put twice the garrison at 12, so 10 Mameluke steps do not reach it and
         // the result comes from their total. The following row, with 9, falls on the other side
         // of the cutoff and gets South.
         F::Put(cairo, FR, 6);
         mamelukes(aswan, 10)();
       },
       {S::Attack},
       {S::North, S::Defense},
       {S::South, S::Attack}},
      {"coalition with 9 Mameluke steps",
       AFR,
       1798,
       7,
       [=] {
         F::Put(cairo, FR, 6);
         mamelukes(aswan, 9)();
       },
       {S::North},
       {S::South, S::Defense},
       {S::North}},
      {"December 1798, Mamelukes massed at Asyut",
       AFR,
       1798,
       12,
       [=] {
         // This row and the next share one board and differ only in the month: December gives
         // North, November still South.
         F::Put(cairo, FR, 1);
         mamelukes(asyut, 4)();
       },
       {},
       {S::North},
       {S::South}},
      {"November 1798, Mamelukes massed at Asyut",
       AFR,
       1798,
       11,
       [=] {
         F::Put(cairo, FR, 1);
         mamelukes(asyut, 4)();
       },
       {},
       {S::South},
       {S::North}},
      {"Mamelukes twice the French at Cairo",
       AFR,
       1798,
       7,
       [=] {
         F::Put(cairo, FR, 1);
         mamelukes(846, 4)();
       },
       {},
       {S::North},
       {S::South}},
      {"Mamelukes short of twice the French at Cairo",
       AFR,
       1798,
       7,
       [=] {
         // Twice 3 is 6, which 4 Mameluke steps do not reach, so South stays. In the row above,
         // twice 1 is 2 and the same 4 steps bring North.
         F::Put(cairo, FR, 3);
         mamelukes(846, 4)();
       },
       {},
       {S::South},
       {S::North}},
      {"October 1798, the French in Syria",
       AFR,
       1798,
       10,
       [=] {
         // This row needs both its conditions: the same board in September, or 4 steps instead of
         // 5 at Acre in October, gives South in the two rows that follow.
         F::Put(cairo, FR, 1);
         F::Put(Hex("Acre"), FR, 5);
         mamelukes(asyut, 4)();
       },
       {},
       {S::North},
       {S::South}},
      {"September 1798, the French in Syria",
       AFR,
       1798,
       9,
       [=] {
         F::Put(cairo, FR, 1);
         F::Put(Hex("Acre"), FR, 5);
         mamelukes(asyut, 4)();
       },
       {},
       {S::South},
       {S::North}},
      {"October 1798, 4 French steps in Syria",
       AFR,
       1798,
       10,
       [=] {
         F::Put(cairo, FR, 1);
         F::Put(Hex("Acre"), FR, 4);
         mamelukes(asyut, 4)();
       },
       {},
       {S::South},
       {S::North}},
      {"August 1798, Cairo retaken",
       AFR,
       1798,
       8,
       [=] {
         // The French step stands in Cairo while control belongs to the coalition. The pair with
         // July shows that control counts only from August.
         F::Put(cairo, FR, 1);
         Control("Cairo", AFR);
       },
       {},
       {S::North},
       {S::South}},
      {"July 1798, Cairo retaken",
       AFR,
       1798,
       7,
       [=] {
         F::Put(cairo, FR, 1);
         Control("Cairo", AFR);
       },
       {},
       {S::South},
       {S::North}},
      {"coalition July 1799 attacks", AFR, 1799, 7, [=] { F::Put(Hex("Gaza"), FR, 3); }, {}, {S::Attack}, {S::Defense}},
      {"coalition May 1799 facing the French near Jerusalem",
       AFR,
       1799,
       5,
       [=] { F::Put(Hex("Gaza"), FR, 3); },
       {},
       {S::Defense},
       {S::Attack}},
      {"coalition May 1799 with Turks at Jerusalem",
       AFR,
       1799,
       5,
       [=] {
         // May is too early for the coalition to attack by date alone, as the row above shows with
         // 3 French steps. Here 6 Turkish steps at Jerusalem against 1 French step at Gaza bring
         // Attack.
         F::Put(Hex("Gaza"), FR, 1);
         F::Put(Hex("Jerusalem"), TU, 6);
       },
       {},
       {S::Attack},
       {S::Defense}},
      {"no computer",
       SideType::None,
       1799,
       6,
       [] { Control("El Arish", AFR); },
       {S::North, S::Attack},
       {S::North, S::Attack},
       {S::Defense}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the pieces of earlier rows would add up and shift the step counts that the
    // cutoffs depend on.
    GD::RemoveAllForcesAndTheirUnits();
    OnSide(AFR, {Mn, NationType::EN, TU});
    // Must come before c.board(), whose Control and Hold calls hand single cities to the
    // coalition; run afterwards it would undo them.
    AllFrench();
    Turn(c.year, c.month);
    c.board();
    // With SideType::None the update leaves the list as it was: the last row has the month and
    // board of the first, yet keeps North and Attack where the French computer turns to Defense.
    scenario->AssignAISide(c.computer);
    // Set just before the update, so that the previous row's result cannot leak into this one.
    scenario->AIStrategies() = c.before;
    scenario->UpdateAIStrategy();
    for (S s : c.present) EXPECT_TRUE(Has(s)) << EnumName(s);
    for (S s : c.absent) EXPECT_FALSE(Has(s)) << EnumName(s);
  }
}

// The expected values keep 0 and -1 apart: 0 is a listed place that needs nobody, such as Damietta
// here, and -1 a place that the current strategies do not list.
TEST_F(EgyptComputerPostureTest, FrenchGarrisonsOfTheFirstTurnByStrategy) {
  Turn(1798, 7);
  Computer(PFR);
  EXPECT_EQ(Need("Cairo"), 1);
  EXPECT_EQ(Need("Damietta"), 0);
  EXPECT_EQ(Need("Acre"), 3);
  for (const char* place : {"Jaffa", "Jerusalem", "Gaza"}) EXPECT_EQ(Need(place), 1) << place;
  for (const char* place : {"Beni Suef", "Asyut", "Girga", "El Arish", "Alexandria"})
    EXPECT_EQ(Need(place), -1) << place;

  Computer(PFR, {S::South});
  for (const char* place : {"Beni Suef", "Asyut", "Girga"}) EXPECT_EQ(Need(place), 1) << place;
  EXPECT_EQ(Need("Dendara"), -1) << "the coalition's list only";

  // North lists El Arish, which was at -1, and lifts Damietta from 0 to 1. Adding Defense below
  // raises both to 2 and Cairo from 1 to 3.
  Computer(PFR, {S::North});
  EXPECT_EQ(Need("El Arish"), 1);
  EXPECT_EQ(Need("Damietta"), 1);

  Computer(PFR, {S::North, S::Defense});
  EXPECT_EQ(Need("Cairo"), 3);
  EXPECT_EQ(Need("El Arish"), 2);
  EXPECT_EQ(Need("Damietta"), 2);
}

TEST_F(EgyptComputerPostureTest, TheCoalitionInSinaiRaisesCairo) {
  Turn(1798, 7);
  Computer(PFR);
  // The pairs sit on both sides of each cutoff: 1 and 2 steps for the rise to a need of 2, 5 and 6
  // for the rise to 3.
  const std::vector<std::pair<int, int>> stepsToNeed = {{0, 1}, {1, 1}, {2, 2}, {5, 2}, {6, 3}};
  for (const auto& [steps, need] : stepsToNeed) {
    GD::RemoveAllForcesAndTheirUnits();
    // Split over two Sinai hexes: the count is of the whole of Sinai.
    if (steps > 0) Put(749, Mn, (steps + 1) / 2, {}, C);
    // The two halves add up to steps: 5 splits into 3 and 2, 6 into 3 and 3. A single step goes
    // wholly to the first hex, and the guard avoids placing a force of 0 steps here.
    if (steps > 1) Put(1149, Mn, steps / 2, {}, C);
    EXPECT_EQ(Need("Cairo"), need) << steps << " steps in Sinai";
  }
  GD::RemoveAllForcesAndTheirUnits();
  // Six steps would raise the need to 3 if they were counted, so a result of 1 proves that the
  // place matters.
  Put(Hex("Beni Suef"), Mn, 6, {}, C);
  EXPECT_EQ(Need("Cairo"), 1) << "Beni Suef lies outside Sinai";
}

TEST_F(EgyptComputerPostureTest, AScatteredGarrisonOnTheDefensiveAsksForThree) {
  Turn(1798, 7);
  Computer(PFR, {S::Defense});
  struct Case {
    int forces;
    bool oneEntrenched;
    int need;
  };
  // Forces outside entrenchments are what counts. Three of them raise the need from 2 to 3; with
  // one of the three entrenched only two are left and it stays at 2. A fourth force adds nothing
  // more.
  for (const Case& c : std::vector<Case>{{2, false, 2}, {3, false, 3}, {3, true, 2}, {4, false, 3}}) {
    GD::RemoveAllForcesAndTheirUnits();
    for (int i = 0; i < c.forces; ++i) {
      auto force = Put(Hex("El Arish"), FR, 1);
      // A force counts as entrenched when its entrenchment hex is the hex it stands in; only the
      // first force gets this.
      if (i == 0 && c.oneEntrenched) force->entrenchmentHex = force->hexNumber();
    }
    EXPECT_EQ(Need("El Arish"), c.need) << c.forces << " forces, entrenched " << c.oneEntrenched;
    EXPECT_EQ(Need("Damietta"), 2) << "nobody at Damietta";
  }
  // The same three forces moved to Damietta swap the two results, so the rise belongs to the place
  // where the forces are scattered.
  GD::RemoveAllForcesAndTheirUnits();
  for (int i = 0; i < 3; ++i) Put(Hex("Damietta"), FR, 1);
  EXPECT_EQ(Need("Damietta"), 3);
  EXPECT_EQ(Need("El Arish"), 2);
}

TEST_F(EgyptComputerPostureTest, AlexandriaByMonthAndTheAdjustmentAfterTheFirstTurn) {
  Computer(PFR);
  // A real threat at Alexandria keeps its need whole.
  Threaten("Alexandria", AFR);
  // Year, month and expected need. The samples bracket the changes: none in November 1798, 1 from
  // December, 2 from February, 3 in June and July, and 2 again in August.
  const std::vector<std::tuple<int, int, int>> months = {{1798, 11, -1}, {1798, 12, 1}, {1799, 1, 1}, {1799, 2, 2},
                                                         {1799, 5, 2},   {1799, 6, 3},  {1799, 7, 3}, {1799, 8, 2}};
  for (const auto& [year, month, need] : months) {
    Turn(year, month);
    EXPECT_EQ(Need("Alexandria"), need) << year << "-" << month;
  }
  // The loop ended in August, where the need is 2. June restores the full need of 3, from which
  // the halving below starts.
  Turn(1799, 6);
  EXPECT_EQ(Need("Acre"), 0) << "no coalition raider within reach of Acre";
  // Removes the threat set by Threaten, which is kept in the battle manager and not on the board.
  // The need of 3 is then halved and rounded down to 1.
  AIBattleManagerSingleton::Instance().threatScorePerHex.clear();
  EXPECT_EQ(Need("Alexandria"), 1) << "a raider without a real threat halves the need";
}

TEST_F(EgyptComputerPostureTest, CoalitionGarrisons) {
  Turn(1798, 7);
  Computer(AFR);
  EXPECT_EQ(Need("Cairo"), 1) << "the first turn";
  EXPECT_EQ(Need("Alexandria"), 2);
  for (const char* place : {"Damietta", "El Arish", "Jaffa", "Jerusalem", "Gaza", "Acre"}) EXPECT_EQ(Need(place), 2);
  EXPECT_EQ(Need("Beni Suef"), -1);

  // With these two strategies the Syrian cities drop from 2 to 1, Damietta and El Arish keep their
  // 2, and the Nile towns, Dendara included, enter the list with 1.
  Computer(AFR, {S::Attack, S::South});
  for (const char* place : {"Jaffa", "Jerusalem", "Gaza", "Acre"}) EXPECT_EQ(Need(place), 1) << "Turkish home";
  for (const char* place : {"Damietta", "El Arish"}) EXPECT_EQ(Need(place), 2) << place;
  for (const char* place : {"Beni Suef", "Asyut", "Dendara", "Girga"}) EXPECT_EQ(Need(place), 1) << place;

  Computer(AFR, {S::Defense});
  EXPECT_EQ(Need("Acre"), 5);
  EXPECT_EQ(Need("Gaza"), 2);

  // Later turns: Cairo 5, kept whole under a French threat.
  Turn(1798, 9);
  // The side given is the one that threatens, here the enemy of the coalition computer. After the
  // first turn a need can be reduced where no real threat exists, so the full 5 shows only with
  // this call.
  Threaten("Cairo", PFR);
  EXPECT_EQ(Need("Cairo"), 5);

  Computer(SideType::None);
  EXPECT_TRUE(scenario->AIGarrisonNeeds().empty());
}

TEST_F(EgyptComputerPostureTest, TheAttackThresholdOfTheCoalition) {
  OnSide(AFR, {Mn, NationType::EN, TU});
  auto mamelukes = Put(846, Mn, 2, {}, C);
  auto turks = Put(846, TU, 2);
  Put(Hex("Cairo"), FR, 2);
  // Builds a battle at Cairo with a single attacking force. Both forces stand in the same hex, so
  // the two battles differ in the nation attacking, which is what the threshold has to tell apart.
  auto battleOf = [&](std::shared_ptr<LandForce> force) {
    return SimulatedLandBattle::Create(LandForceGroup(std::vector<LandForcePtr>{force}), Hex("Cairo"), AFR);
  };
  auto withMamelukes = battleOf(mamelukes);
  auto withTurks = battleOf(turks);
  struct Case {
    SideType computer;
    std::vector<S> strategies;
    std::shared_ptr<SimulatedLandBattle> battle;
    double threshold;
  };
  // Defense raises the threshold from 0.15 to 1.0, except that Mamelukes keep 0.15 when North is
  // also set. The battles are built once and shared, so between rows that use the same one only
  // the computer's side and strategies change.
  const std::vector<Case> cases = {
      {AFR, {}, withTurks, 0.15},
      {AFR, {S::Attack}, withTurks, 0.15},
      {AFR, {S::Defense, S::North}, withMamelukes, 0.15},
      {AFR, {S::Defense, S::North}, withTurks, 1.0},
      {AFR, {S::Defense, S::South}, withMamelukes, 1.0},
      {PFR, {}, withTurks, 0.15},
      {PFR, {S::Defense}, withTurks, 1.0},
  };
  for (const auto& c : cases) {
    scenario->AssignAISide(c.computer);
    scenario->AIStrategies() = c.strategies;
    EXPECT_DOUBLE_EQ(scenario->AIAttackThreshold(*c.battle), c.threshold)
        << EnumName(c.computer) << " with " << c.strategies.size() << " strategies";
  }
}

TEST_F(EgyptComputerPostureTest, WeightsAndPermissions) {
  Computer(PFR);
  EXPECT_TRUE(scenario->AIEveryManCounts());
  EXPECT_FALSE(scenario->AICavalryCityGrabbing());
  Computer(AFR);
  EXPECT_FALSE(scenario->AIEveryManCounts());
  EXPECT_TRUE(scenario->AICavalryCityGrabbing());
  // Both sides are asked while the coalition is the computer, so French attrition weighs twice as
  // much as its own.
  EXPECT_DOUBLE_EQ(scenario->AIAttritionWeight(PFR), 2.0);
  EXPECT_DOUBLE_EQ(scenario->AIAttritionWeight(AFR), 1.0);

  // Nation and arm both matter: French cavalry is valued at 3 and Mameluke cavalry at 1, while
  // French infantry gives -1.
  EXPECT_DOUBLE_EQ(scenario->AILossValue(*LandUnit::BuildLandUnit(FR, C), false), 3.0);
  EXPECT_DOUBLE_EQ(scenario->AILossValue(*LandUnit::BuildLandUnit(Mn, C), false), 1.0);
  EXPECT_DOUBLE_EQ(scenario->AILossValue(*LandUnit::BuildLandUnit(FR, LandUnitType::I), false), -1.0);

  EXPECT_DOUBLE_EQ(scenario->MaxSupplyDepotScore(847), 0.5) << "Cairo on the Nile";
  EXPECT_DOUBLE_EQ(scenario->MaxSupplyDepotScore(1352), 1.0) << "Gaza";

  // The four forces separate the two conditions for keeping cavalry together: beys has a Mameluke
  // leader and Mameluke horse, horse lacks the leader, and beyOnFoot has the leader but Turkish
  // troops. Only the first is refused.
  auto beys = Put(846, Mn, 2, {LeaderName::Murad}, C);
  auto horse = Put(947, Mn, 1, {}, C);
  auto french = Put(1046, FR, 2, {LeaderName::Lannes});
  auto beyOnFoot = Put(948, TU, 2, {LeaderName::Ibrahim});
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMove_TooFarRatio(*beys), 0.0);
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMove_TooFarRatio(*french), 0.5);
  EXPECT_FALSE(scenario->AIForceMayDetachCavalry(*beys));
  EXPECT_FALSE(scenario->AIForceMayDetachSupplyDepot(*beys));
  EXPECT_TRUE(scenario->AIForceMayDetachCavalry(*horse)) << "no Mameluke leader";
  EXPECT_TRUE(scenario->AIForceMayDetachCavalry(*beyOnFoot)) << "a Mameluke leader without Mameluke horse";
  EXPECT_TRUE(scenario->AIForceMayDetachSupplyDepot(*french));
}

// Arrivals are placed by the garrisons the computer keeps: with a French raider near the Syrian
// coast only the cities it threatens keep a need, and the Turks of May 1799 go there.
TEST_F(EgyptComputerPostureTest, TurkishArrivalsGoWhereTheGarrisonIsShort) {
  OnSide(AFR, {Mn, NationType::EN, TU});
  Computer(AFR, {S::Defense});
  const std::vector<std::string> places = {"El Arish", "Gaza", "Jaffa", "Jerusalem", "Acre"};
  for (const auto& place : places) Control(place, AFR);
  Turn(1799, 5);
  // The raider makes the needs uneven, which the test depends on: cities in its reach keep a need
  // and the others lose theirs.
  Put(Hex("Acre") + 1, FR, 1, {LeaderName::Kleber});
  std::shared_ptr<Reinforcement> turks;
  // Picks the coalition arrival whose first stack counts 7. The check for empty stacks has to
  // precede the access to element 0.
  for (const auto& entry : scenario->TurnReinforcement({1799, 5}))
    if (entry->side == AFR && !entry->stacks.empty() && entry->stacks[0]->Count() == 7) turks = entry;
  // An ASSERT, since the pointer is dereferenced below and a missing arrival must end the test
  // here.
  ASSERT_NE(turks, nullptr);
  int needy = 0;
  for (const auto& place : places) needy += scenario->AIGarrisonNeedAtHex(Hex(place)) >= 1 ? 1 : 0;
  // Together with the next check this keeps the test meaningful: if no city or every city had a
  // need, the placement could not show that it tells them apart.
  ASSERT_GT(needy, 0);
  ASSERT_LT(needy, int(places.size())) << "some cities lie beyond the raider's reach";
  // Several seeds are tried in case the placement draws at random among suitable cities; a fixed
  // seed makes a failure repeatable.
  for (int seed = 1; seed <= 6; ++seed) {
    test_support::SeedRandom(std::uint64_t(seed));
    const int hex = scenario->DefaultReinforcementLocation(*turks);
    // Uses the same cutoff of 1 as the needy count, so the chosen hex must be one whose garrison
    // is short.
    EXPECT_GE(scenario->AIGarrisonNeedAtHex(hex), 1) << "seed " << seed << " placed at " << hex;
  }
}

}  // namespace
