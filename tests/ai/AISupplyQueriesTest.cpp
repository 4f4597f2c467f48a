// The questions the computer asks of its supply model: supplied steps with the supply-unit budget,
// full supply, what a moving group needs, reserves able to feed a hex and depot values.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "forces/ComputerMovement.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveOption.h"
#include "map/SupplyTestMap.h"
#include "scenario/ComputerOpponent.h"
#include "support/FakeComputerMovement.h"
#include "units/LandUnitGroup.h"

namespace ai_test {
namespace {

using map_test::SupplyMapTest;

// Supply questions are answered here from hand-filled state instead of a computed area, so each
// expected value can be read off the setup. The fixture writes a small French main area into the
// supply singleton, and Reserve writes movement options into the move manager's cache; the queries
// then combine the two with the forces on the map. Both singletons outlive a test and are reset
// before and after it. The last tests go the other way and check what changes the model: a stack
// ending its move and the rebuild for the player's side.
class AISupplyQueriesTest : public SupplyMapTest {
 protected:
  // The resets come before the assignments, which they would otherwise wipe out. A test that needs
  // another area replaces the list set here.
  void SetUp() override {
    SupplyMapTest::SetUp();
    Supply().Reset();
    AIMoveManagerSingleton::Instance().Reset();
    Supply().side = SideType::ProFrench;
    // The main area: every hex within 2 of the centre.
    Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(Within(kCentre, 2));
  }
  void TearDown() override {
    Supply().Reset();
    AIMoveManagerSingleton::Instance().Reset();
    // A game started here installed its computer opponent in both places; one left in either would
    // serve the next test's games instead of the one those start.
    ComputerMovement::Install(nullptr);
    ComputerOpponent::Install(nullptr);
    SupplyMapTest::TearDown();
  }

  static AISupplyManagerSingleton& Supply() { return AISupplyManagerSingleton::Instance(); }

  // Builds a group that belongs to no force, so the hex passed to a query is independent of where
  // anything stands.
  static LandUnitGroup Units(std::vector<std::pair<NationType, LandUnitType>> units) {
    LandUnitGroup group;
    for (const auto& [nation, type] : units) group.Add(LandUnit::BuildLandUnit(nation, type));
    return group;
  }

  // A French cavalry reserve on the hex whose cached options are the given hexes.
  std::shared_ptr<LandForce> Reserve(int hex, const std::vector<int>& options) {
    auto force = Place(hex, NationType::FR, {LandUnitType::C});
    auto list = std::make_shared<MoveOptionList>();
    for (int option : options) list->push_back(std::make_shared<MoveOption>(option, 1, CellMoveStatusType::None));
    // The cache is keyed by the force pointer, so the entry serves this very force; another one on
    // the same hex with the same units has no options.
    AIMoveManagerSingleton::Instance().moveHexesPerForce[force] = list;
    return force;
  }

  // Lies beyond the 2-hex area around the centre. Tests that expect no supply here rely on that.
  const int outside = 101;
};

// One supply unit feeds one combat unit of its own colour, and the main area feeds them without
// any. The expected ratios fit the supplied steps plus half of the others, rounded up: 1 fed and 1
// unfed give 1.5, so 2; 0 fed and 2 unfed give 1; 0 fed and 3 unfed give 1.5, so 2.
TEST_F(AISupplyQueriesTest, SupplyUnitsFeedOneCombatUnitEachOfTheirColourOnTheHex) {
  using U = std::pair<NationType, LandUnitType>;
  const U frI{NationType::FR, LandUnitType::I};
  const U frS{NationType::FR, LandUnitType::Supply};
  const U auI{NationType::AU, LandUnitType::I};
  const U auS{NationType::AU, LandUnitType::Supply};
  struct Case {
    const char* label;
    std::vector<U> units;
    int hex;
    int supplied;
    int ratio;
  };
  for (const Case& c : {Case{"two infantry, one supply unit", {frI, frI, frS}, outside, 1, 2},
                        Case{"in the main area", {frI, frI}, kCentre, 2, 2},
                        Case{"supply of another colour", {frI, frI, auS}, outside, 0, 1},
                        Case{"each colour its own supply", {frI, auI, frS, auS}, outside, 2, 2},
                        Case{"no supply", {frI, frI, frI}, outside, 0, 2}}) {
    LandUnitGroup units = Units(c.units);
    EXPECT_EQ(Supply().SuppliedCombatSteps(units, c.hex, false), c.supplied) << c.label;
    // Counts units, not steps. The subtraction below works because each infantry unit here stands
    // for one step.
    int combat = int(std::count_if(units.begin(), units.end(), [](const LandUnitPtr& u) { return u->IsCombat(); }));
    EXPECT_EQ(Supply().UnsuppliedCombatSteps(units, c.hex, false), combat - c.supplied) << c.label;
    EXPECT_EQ(Supply().RatioCombatSteps(units, c.hex, false), c.ratio) << c.label;
  }
}

TEST_F(AISupplyQueriesTest, AForceOnTheHexCountsItsSupplyUnitsAgain) {
  auto force = Place(outside, NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::Supply});
  // The supply unit counts once in the group passed in and once in the force standing on the hex,
  // so both infantry are fed. One hex further on no force stands, and the same group gets 1.
  EXPECT_EQ(Supply().SuppliedCombatSteps(*force->LandUnits, outside, false), 2);
  EXPECT_EQ(Supply().SuppliedCombatSteps(*force->LandUnits, outside + 1, false), 1);
}

TEST_F(AISupplyQueriesTest, NationsSharingAMajorColourShareTheBudget) {
  auto bavaria = GD::GetNation(NationType::Ba);
  bavaria->counterBackgroundColor = france->counterBackgroundColor;
  bavaria->side = SideType::ProFrench;
  // The sharing depends on the colour resolving to France, so this is settled before the budget is
  // tested.
  ASSERT_EQ(Nation::MajorNationTypeFromColor(bavaria->color()), NationType::FR);
  LandUnitGroup units = Units(
      {{NationType::FR, LandUnitType::I}, {NationType::Ba, LandUnitType::I}, {NationType::FR, LandUnitType::Supply}});
  // The single French supply unit gives one step for the two nations together, not one for each.
  EXPECT_EQ(Supply().SuppliedCombatSteps(units, outside, false), 1);
}

TEST_F(AISupplyQueriesTest, VirtualSupplyCountsOnlyWhenAsked) {
  // The key is the nation and the depth; this puts the hex in the depth 1 area while it stays
  // outside the main one.
  Supply().virtualSuppliedHexesPerNationType[{NationType::FR, 1}] =
      std::make_shared<std::vector<int>>(std::vector<int>{outside});
  LandUnitGroup units = Units({{NationType::FR, LandUnitType::I}, {NationType::FR, LandUnitType::I}});
  EXPECT_EQ(Supply().SuppliedCombatSteps(units, outside, false), 0);
  EXPECT_EQ(Supply().SuppliedCombatSteps(units, outside, true), 2);
  // Two infantry without a supply unit, so that nothing but the virtual area could supply them.
  auto force = Place(outside, NationType::FR, {LandUnitType::I, LandUnitType::I});
  EXPECT_FALSE(Supply().IsFullySupplied(*force)) << "virtual supply never makes a force fully supplied";
}

TEST_F(AISupplyQueriesTest, AForceIsFullySuppliedWithASupplyUnitOrWhereTheModelSuppliesItsUnits) {
  struct Case {
    const char* label;
    std::vector<LandUnitType> units;
    int standing;
    // A value of -1 selects the call without a hex, which judges the force where it stands.
    int asked;
    bool fully;
  };
  for (const Case& c :
       {Case{"in the area", {LandUnitType::I, LandUnitType::I}, kCentre, -1, true},
        Case{"outside", {LandUnitType::I, LandUnitType::I}, outside, -1, false},
        Case{"outside with a supply unit", {LandUnitType::I, LandUnitType::I, LandUnitType::Supply}, outside, -1, true},
        Case{"asked for a hex in the area", {LandUnitType::I}, outside, kCentre, true},
        Case{"asked for a hex outside", {LandUnitType::I}, kCentre, outside, false}}) {
    // Forces of the previous case would otherwise remain, and a supply unit left on the same hex
    // could feed the next force.
    GD::RemoveAllForcesAndTheirUnits();
    auto force = Place(c.standing, NationType::FR, c.units);
    bool fully = c.asked < 0 ? Supply().IsFullySupplied(*force) : Supply().IsFullySupplied(*force, c.asked);
    EXPECT_EQ(fully, c.fully) << c.label;
  }
}

TEST_F(AISupplyQueriesTest, TheSupplyNeedOfAMovingGroupPerNation) {
  auto& move = AIMoveManagerSingleton::Instance();
  move.side = SideType::ProFrench;
  // A hex outside the area fed only from the centre's neighbours.
  int target = 101;
  // Replaces the fixture's area by a single hex next to the target. The target itself is
  // unsupplied, and a reserve must be able to reach 102 to feed it.
  Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(std::vector<int>{102});
  int feeding = 102;
  // Without a feeding hex the cases below could not tell a reserve within reach from one out of
  // reach.
  ASSERT_FALSE(Supply().DirectSupplyingHexes(target, NationType::FR)->empty());

  struct Case {
    const char* label;
    bool otherReserveCanFeed;
    bool moverCanFeed;
    bool otherCommitted;
    AIForceSupplyType expected;
  };
  // Another uncommitted reserve that reaches the feeding hex gives Reserve. If just the moving
  // force reaches it the answer is Drop, and if nobody is left it is OutOfSupply; committing the
  // other reserve to battle has the same effect as putting it out of reach.
  for (const Case& c : {Case{"another reserve", true, false, false, AIForceSupplyType::Reserve},
                        Case{"only a mover", false, true, false, AIForceSupplyType::Drop},
                        Case{"nobody", false, false, false, AIForceSupplyType::OutOfSupply},
                        Case{"the other reserve is committed", true, false, true, AIForceSupplyType::OutOfSupply}}) {
    GD::RemoveAllForcesAndTheirUnits();
    // The cache and the committed group hold forces of the previous case, which removing them from
    // the map here does not rely on clearing.
    move.moveHexesPerForce.clear();
    move.committedForcesToBattle = LandForceGroup();
    // Options 503 and 506 are not feeding hexes, so such a reserve has cached moves but none that
    // helps.
    auto mover = Reserve(505, c.moverCanFeed ? std::vector<int>{feeding} : std::vector<int>{503});
    auto other = Reserve(510, c.otherReserveCanFeed ? std::vector<int>{feeding} : std::vector<int>{506});
    if (c.otherCommitted) move.committedForcesToBattle.Add(other);
    LandForceGroup movers(std::vector<std::shared_ptr<LandForce>>{mover});
    auto needs = Supply().ForceSupplyNeeded(movers, target, false);
    ASSERT_EQ(needs.size(), 1u) << c.label;
    EXPECT_EQ(needs.at(NationType::FR), c.expected) << c.label;
    // The automatic flag outweighs the reserves: all four cases give Main, even where nobody can
    // feed the hex.
    EXPECT_EQ(Supply().ForceSupplyNeeded(movers, target, true).at(NationType::FR), AIForceSupplyType::Main)
        << c.label << ", supplied automatically";
  }
}

// The result hangs on the order of the colours, not on France's own supply: it has no supply unit
// and the hex is outside its main area, yet it is reported as Main.
TEST_F(AISupplyQueriesTest, ASelfSufficientColourMakesEveryLaterColourMain) {
  AIMoveManagerSingleton::Instance().side = SideType::ProFrench;
  // Austria's colour comes first and carries its own supply; France's, after it, has none.
  auto both = Place(101, NationType::AU, {LandUnitType::C, LandUnitType::Supply});
  both->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
  auto order = both->LandUnits->CombatStepsColors();
  ASSERT_EQ(order.size(), 2u);
  // Fixes the order the case needs. With France first, the expectation below would no longer test
  // the effect on a later colour.
  ASSERT_TRUE(Nation::SameColor(order[0], austria->color()));
  auto needs = Supply().ForceSupplyNeeded(LandForceGroup(std::vector<std::shared_ptr<LandForce>>{both}), 101, false);
  EXPECT_EQ(needs.at(NationType::FR), AIForceSupplyType::Main);
  EXPECT_EQ(needs.at(NationType::AU), AIForceSupplyType::Main);
}

TEST_F(AISupplyQueriesTest, AReserveWithoutCachedOptionsOrOfAnotherColourCannotFeed) {
  auto& move = AIMoveManagerSingleton::Instance();
  move.side = SideType::ProFrench;
  Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(std::vector<int>{102});
  auto cached = Reserve(505, {102});
  // Same hex, nation and unit type as the cached reserve, so the missing cache entry is the one
  // difference that matters.
  auto uncached = Place(505, NationType::FR, {LandUnitType::C});
  EXPECT_TRUE(Supply().CanAReserveForceSupplyThisHex(*cached, NationType::FR, 101));
  EXPECT_FALSE(Supply().CanAReserveForceSupplyThisHex(*uncached, NationType::FR, 101));
  EXPECT_FALSE(Supply().CanAReserveForceSupplyThisHex(*cached, NationType::AU, 101));
  EXPECT_EQ(Supply().ReserveForcesMobilizedToSupplyHex(NationType::FR, 101),
            (std::vector<std::shared_ptr<LandForce>>{cached}));
}

TEST_F(AISupplyQueriesTest, DepotValuesCountTheStepsOfOtherStacksDrawingThroughTheHex) {
  Supply().side = SideType::ProFrench;
  // Forces fed through each other: the supply trace writes their paths, the cache reads them.
  GD::RemoveAllForcesAndTheirUnits();
  grid->AddTerrain(TerrainType::MajorCity, kCentre);
  // Three French stacks in steps of three hex numbers, the first on the city, leave room for
  // supply to be drawn through one another.
  Place(kCentre, NationType::FR, {LandUnitType::I});
  auto depot = Place(kCentre + 3, NationType::FR, {LandUnitType::I});
  auto front = Place(kCentre + 6, NationType::FR, {LandUnitType::I, LandUnitType::I});
  auto enemy = Place(kCentre + 300, NationType::AU, {LandUnitType::I});

  Supply().UpdateSupplyDepotCache();

  // The value of each French hex against the paths the trace left, pair by pair.
  LandForceGroup forces = GD::GetForces(false);
  // Recomputes each value from the supply paths instead of fixed numbers: a stack counts for a hex
  // when its French path contains that hex. The stack on the hex itself is left out, and a path
  // that is missing adds nothing.
  for (const auto& f : forces) {
    int expected = 0;
    if (f->GetSide() == SideType::ProFrench)
      for (const auto& g : forces) {
        if (g == f) continue;
        auto path = g->supplyPath.find(NationType::FR);
        if (path != g->supplyPath.end() &&
            std::find(path->second.begin(), path->second.end(), f->hexNumber()) != path->second.end())
          expected += g->CombatSteps(france->color(), true);
      }
    if (f->GetSide() == SideType::ProFrench) {
      EXPECT_EQ(Supply().SupplyDepotValue(f->hexNumber(), NationType::FR), expected) << f->hexNumber();
    }
  }
  // A value of 0 is also returned for hexes that were never cached, so the key is looked up
  // directly to show that the enemy stack has an entry.
  EXPECT_TRUE(Supply().supplyDepotValueCache.count({NationType::AU, enemy->hexNumber()}))
      << "the other side's stacks are listed";
  EXPECT_EQ(Supply().SupplyDepotValue(enemy->hexNumber(), NationType::AU), 0);
  EXPECT_EQ(Supply().SupplyDepotValue(depot->hexNumber(), NationType::Ba), 0) << "a minor nation's key finds nothing";
  EXPECT_EQ(Supply().SupplyDepotValue(1111, NationType::FR), 0) << "a hex never cached";
  std::vector<int> french = *Supply().supplyDepotCache.at(NationType::FR);
  // Compared as a vector, so the order in which the stacks were placed is part of the expectation.
  EXPECT_EQ(french, (std::vector<int>{kCentre, depot->hexNumber(), front->hexNumber()}));
}

TEST_F(AISupplyQueriesTest, AStackEndingItsMoveFullySuppliedBecomesASource) {
  struct Case {
    const char* label;
    std::vector<LandUnitType> units;
    bool becomesSource;
  };
  for (const Case& c :
       {Case{"with a supply unit", {LandUnitType::I, LandUnitType::Supply}, true},
        Case{"unsupplied", {LandUnitType::I}, false}, Case{"leaders only", {LandUnitType::Leader}, false}}) {
    GD::RemoveAllForcesAndTheirUnits();
    // Removes the opponent installed by the previous case, so that StartGame begins from the same
    // state each time.
    ComputerMovement::Install(nullptr);
    AIComputerOpponent::StartGame();
    // Set after StartGame, so the side and area used by the case are these, whatever starting a
    // game leaves in the model.
    Supply().side = SideType::ProFrench;
    Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(Within(kCentre, 2));
    auto force = Place(outside + 5, NationType::FR, c.units);
    force->EndMoveAndDetachAllLeaders();
    // Looked up after the move has ended, so the test sees the current list even if the model
    // replaced the shared one.
    auto main = Supply().mainSuppliedHexesPerNationType.at(NationType::FR);
    // The hex is 106, outside the starting area, so finding it in the list means that ending the
    // move added it.
    EXPECT_EQ(std::find(main->begin(), main->end(), outside + 5) != main->end(), c.becomesSource) << c.label;
    // The move counts as finished in all three cases, whether or not the stack became a source.
    EXPECT_TRUE(force->hasMoved) << c.label;
  }
}

TEST_F(AISupplyQueriesTest, ThePlayersSideIsRebuiltOnlyWhereTheScenarioAsks) {
  for (bool asks : {false, true}) {
    // A new fake for each round starts with an empty call list, so calls from the first round
    // cannot appear in the second.
    auto computer = std::make_shared<test_support::FakeComputerMovement>();
    ComputerMovement::Install(computer);
    supplyScenario->playerUsesComputerSupply = asks;
    ComputerMovement::InitSupplySourcesForPlayerSide();
    // Compares the whole call list: no call at all when the scenario does not ask, and exactly
    // one, naming the human player's side, when it does.
    std::vector<std::string> expected;
    if (asks) expected.push_back("InitSupplySources " + EnumName(GD::SidePlayedByHumanPlayerOnThisDevice()));
    EXPECT_EQ(computer->calls, expected) << "asks " << asks;
  }
}

}  // namespace
}  // namespace ai_test
