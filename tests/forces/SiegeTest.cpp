// Tests of sieges: besieged and besieging positions, the siege value across the segments of a turn,
// broken sieges and the scenario refusing sieges, on a city of the forces' small grid.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "eventlog/SiegeLogEvent.h"
#include "forces/ForcesFixture.h"
#include "forces/MoveManager.h"
#include "operations/LandBattle.h"

namespace {

// Only kCity gets city terrain and a name in SetUp. Placing the same forces on kOpenHex therefore
// shows which answers depend on the city itself.
constexpr int kCity = 506;
constexpr int kOpenHex = 504;

// Sieges are allowed everywhere until a test adds a hex to `refused`. SetUp installs a fresh
// scenario, so a refusal does not carry into the next test.
class SiegeScenario : public forces_test::MovementScenario {
 public:
  bool CityMayBeBesieged(int hex) const override { return !refused.contains(hex); }
  std::set<int> refused;
};

struct Retreat {
  int hex;
  std::shared_ptr<LandForce> force;
  bool bySea;
};

// Notes each ordered retreat and moves nothing, so after a check the forces still stand where the
// test put them and the order can be compared by hex, first force and route.
class RecordingMoves : public IMoveController {
 public:
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>&, int) override {}
  void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea) override {
    retreats.push_back({hex, firstForce, bySea});
  }
  std::vector<Retreat> retreats;
};

class SiegeTest : public forces_test::ForcesTest {
 protected:
  // The base set-up runs first because the scenario and the grid used here belong to it.
  void SetUp() override {
    ForcesTest::SetUp();
    siege = UseScenario<SiegeScenario>();
    grid->AddTerrain(TerrainType::City, kCity);
    grid->AddNameOnMap(kCity, "Testburg");
    moves = std::make_shared<RecordingMoves>();
    MoveManager::Install(moves);
  }
  void TearDown() override {
    // The recorder was installed outside the fixture, so it is replaced here before the next test
    // can reach it.
    MoveManager::Install(nullptr);
    ForcesTest::TearDown();
  }

  // A French garrison shut in the city.
  std::shared_ptr<LandForce> Garrison(int steps, int siegeValue = 0) {
    auto force = Place(kCity, Units(LandUnitType::I, steps));
    force->inCity = true;
    // Writing the value directly lets a test begin in the middle of a siege without playing the
    // siege rolls that lead up to it.
    force->siegeValue = siegeValue;
    return force;
  }
  // An Austrian army on the hex outside the walls, in supply or not.
  std::shared_ptr<LandForce> Army(int steps, bool supplied, int hex = kCity) {
    // Each infantry unit counts as one combat step, so the number of units is also the army's
    // strength.
    auto force = Place(hex, Units(LandUnitType::I, steps, NationType::AU));
    // The path is set by hand instead of being traced. Without it the army's steps do not count
    // towards a siege.
    if (supplied) force->SetSupplyPath({1012}, NationType::AU);
    return force;
  }
  std::shared_ptr<LandForce> AustrianLeaders() {
    return Place(kCity, {Leader::BuildLeaderForSimulation(NationType::AU, 2)});
  }

  // Each case of a table starts on an empty map.
  static void ClearForces() {
    for (const auto& force : GD::GetForces(false)) GD::RemoveForceFromPlay(force);
    // Battles are cleared along with the forces because a table's cases may reuse the same battle
    // number.
    GD::ClearLandBattles();
  }

  // Filters the whole log by entry type, so entries of other kinds do not affect the counts the
  // tests compare.
  std::vector<std::shared_ptr<SiegeLogEvent>> SiegeEntries() const {
    std::vector<std::shared_ptr<SiegeLogEvent>> entries;
    for (const auto& entry : GD::GetLogEvents())
      if (auto siegeEntry = std::dynamic_pointer_cast<SiegeLogEvent>(entry)) entries.push_back(siegeEntry);
    return entries;
  }

  std::shared_ptr<SiegeScenario> siege;
  std::shared_ptr<RecordingMoves> moves;
};

TEST_F(SiegeTest, AnArmyBesiegesOnlyWithAsManySuppliedStepsAsTheGarrisonHolds) {
  struct Case {
    std::vector<std::pair<int, bool>> armies;  // steps, supplied
    bool besieging;
  };
  // Against five garrison steps, 4 is one short and 5 is just enough. Six unsupplied steps count
  // as 0, 3 + 2 from two armies add up to 5, and 4 supplied with 3 unsupplied count only as 4.
  const std::vector<Case> cases = {
      {{{4, true}}, false},
      {{{5, true}}, true},
      {{{6, false}}, false},
      {{{3, true}, {2, true}}, true},
      {{{4, true}, {3, false}}, false},
  };
  for (const auto& c : cases) {
    ClearForces();
    auto garrison = Garrison(5);
    std::vector<std::shared_ptr<LandForce>> armies;
    // All armies are placed before the first question is asked, since whether one of them besieges
    // depends on the sum over the hex.
    for (auto [steps, supplied] : c.armies) armies.push_back(Army(steps, supplied));
    SCOPED_TRACE(std::to_string(c.armies.size()) + " armies, first " + std::to_string(c.armies[0].first));
    for (const auto& army : armies) {
      // The position holds in every case, even for a weak or unsupplied army; only IsBesieging
      // weighs strength and supply.
      EXPECT_TRUE(army->InBeSiegingPosition());
      EXPECT_EQ(army->IsBesieging(), c.besieging);
    }
    EXPECT_TRUE(garrison->InBesiegedPosition());
    // The besiegers are all the armies or none: with 3 + 2 steps both count, though neither would
    // be enough alone.
    EXPECT_EQ(garrison->BesiegedBy().Count(), c.besieging ? int(armies.size()) : 0);
  }
}

TEST_F(SiegeTest, NoBesiegingPositionWithoutACityOrWithEnemyCombatUnitsOutside) {
  auto outsideCity = Place(kOpenHex, Units(LandUnitType::I, 2));
  // The flag is set on a hex without a city to show that it does not create a besieging position
  // by itself.
  outsideCity->inCity = true;
  EXPECT_FALSE(Army(5, true, kOpenHex)->InBeSiegingPosition());

  Garrison(2);
  auto army = Army(5, true);
  EXPECT_TRUE(army->InBeSiegingPosition());
  // A single step outside the walls is enough, and the army's answer changes at once without a
  // state check in between.
  Place(kCity, Units(LandUnitType::I, 1));  // French field force outside the walls
  EXPECT_FALSE(army->InBeSiegingPosition());
  EXPECT_FALSE(army->IsBesieging());
}

TEST_F(SiegeTest, AGarrisonThatLeftTheWallsKeepsItsBesiegedPositionWhileItHoldsASiegeValue) {
  auto garrison = Garrison(2, 3);
  Army(5, true);
  garrison->inCity = false;
  EXPECT_TRUE(garrison->InBesiegedPosition());
  EXPECT_TRUE(garrison->IsBesieged());
  garrison->siegeValue = 0;
  EXPECT_FALSE(garrison->InBesiegedPosition());
}

TEST_F(SiegeTest, TheSiegeValueRisesOnlyInTheOtherSidesSiegeRollSegmentAndStopsAtFive) {
  auto garrison = Garrison(5);
  Army(5, true);
  struct Step {
    std::string segment;
    int expected;
  };
  // The pro-French half-turn runs below segment 2000, the anti-French one from 2000 on.
  const std::vector<Step> turn = {
      {"own siege roll", 0},   {"enemy siege roll", 1}, {"enemy siege", 1},      {"movement", 1},
      {"enemy siege roll", 2}, {"enemy siege roll", 3}, {"enemy siege roll", 4}, {"enemy siege roll", 5},
      {"enemy siege roll", 5}, {"own siege roll", 5},
  };
  for (const auto& step : turn) {
    if (step.segment == "own siege roll") SetSegment<SiegeRollSegment>(1800, SideType::ProFrench);
    if (step.segment == "enemy siege roll") SetSegment<SiegeRollSegment>(2800, SideType::AntiFrench);
    if (step.segment == "enemy siege") SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
    if (step.segment == "movement") SetSegment<MovementSegment>(2570, SideType::AntiFrench);
    // The garrison keeps its value from row to row, so each expected number builds on the rows
    // before it and the order of the table matters.
    garrison->CheckBesiegedState();
    EXPECT_EQ(garrison->siegeValue, step.expected) << step.segment;
  }
  EXPECT_TRUE(garrison->IsBesieged());
  // A direct call at 5 shows that the ceiling also holds in IncreaseSiege itself, not only when
  // the value rises through the state check.
  garrison->IncreaseSiege();
  EXPECT_EQ(garrison->siegeValue, LandForce::kMaximumSiegeValue);
  EXPECT_TRUE(moves->retreats.empty());
}

TEST_F(SiegeTest, ATooSmallArmyLetsTheGarrisonsSiegeValueFallBackToZero) {
  auto garrison = Garrison(5, 3);
  Army(4, true);
  // In this segment a siege that held would rise from 3 to 4, so the 0 below comes from the army
  // being one step short. The value drops to zero in one check, not step by step.
  SetSegment<SiegeRollSegment>(2800, SideType::AntiFrench);
  garrison->CheckBesiegedState();
  EXPECT_EQ(garrison->siegeValue, 0);
  // The garrison was released, not the army outside broken: nobody retreats.
  EXPECT_TRUE(moves->retreats.empty());
  EXPECT_TRUE(SiegeEntries().empty());
}

TEST_F(SiegeTest, AGarrisonWithNoEnemyOnItsHexLosesItsSiegeValueAtTheNextCheck) {
  auto garrison = Garrison(2, 4);
  // A siege value of 4 does not keep up the position without an enemy on the hex.
  EXPECT_FALSE(garrison->InBesiegedPosition());
  garrison->CheckBesiegedState();
  EXPECT_EQ(garrison->siegeValue, 0);
  // Losing the siege value does not move the garrison out of the walls.
  EXPECT_TRUE(garrison->inCity);
}

TEST_F(SiegeTest, ALeadersOnlyFirstEnemyForceDoesNotEndASiegeAnotherForceKeepsUp) {
  auto garrison = Garrison(5, 2);
  auto leaders = AustrianLeaders();
  auto army = Army(5, true);
  // Guards the premise: the leaders must come first in the list, or the test would not cover a
  // first force that does not besiege.
  ASSERT_EQ(LandForce::ForcesInHex(SideType::AntiFrench, kCity, false)[0], leaders);
  ASSERT_FALSE(leaders->IsBesieging());
  ASSERT_TRUE(army->IsBesieging());
  SetSegment<SiegeRollSegment>(2800, SideType::AntiFrench);
  garrison->CheckBesiegedState();
  EXPECT_EQ(garrison->siegeValue, 3);
  SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
  garrison->CheckBesiegedState();
  EXPECT_EQ(garrison->siegeValue, 3);
}

TEST_F(SiegeTest, ABrokenSiegeIsLoggedAndTheArmysSideRetreatsWithASupplyCheck) {
  Garrison(5);
  auto army = Army(4, true);
  // The value on the army itself marks a siege under way, and the check is run on the besieger,
  // not on the garrison. With 4 steps against 5 that siege breaks.
  army->siegeValue = 2;
  army->CheckBesiegedState();
  EXPECT_EQ(army->siegeValue, 0);
  auto entries = SiegeEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->broken);
  EXPECT_EQ(entries[0]->dieRoll, 6);
  // The entry carries the value after the reset, not the 2 the army held before.
  EXPECT_EQ(entries[0]->siegeValue, 0);
  EXPECT_EQ(entries[0]->rollingSide, SideType::AntiFrench);
  EXPECT_EQ(entries[0]->cityName, grid->GetNameAtHex(kCity));
  EXPECT_EQ(entries[0]->imageName, "TF_Orders_Besiege");
  ASSERT_EQ(moves->retreats.size(), 1u);
  EXPECT_EQ(moves->retreats[0].hex, kCity);
  EXPECT_EQ(moves->retreats[0].force, army);
  EXPECT_FALSE(moves->retreats[0].bySea);
  EXPECT_TRUE(test_support::LogContains("Global supply check end"));
}

TEST_F(SiegeTest, ABesiegingArmyKeepsItsSiegeWithoutLogOrRetreat) {
  Garrison(5);
  auto army = Army(5, true);
  army->CheckBesiegedState();
  EXPECT_TRUE(SiegeEntries().empty());
  EXPECT_TRUE(moves->retreats.empty());
  EXPECT_FALSE(test_support::LogContains("Global supply check end"));
}

TEST_F(SiegeTest, AnArmyBesideEnemyFieldTroopsInTheirOwnCityRetreatsOnlyWhenThatSideControlsIt) {
  // France owns the city; a control entry gives it to Austria.
  for (bool frenchControl : {true, false}) {
    ClearForces();
    // ClearForces does not touch the recorder, so the retreat of the first pass would otherwise be
    // counted in the second.
    moves->retreats.clear();
    grid->SetControl(kCity, frenchControl ? "ProFrench" : "AntiFrench");
    ASSERT_EQ(grid->ControllingSide(kCity), frenchControl ? SideType::ProFrench : SideType::AntiFrench);
    // These troops are not flagged as inside the city, so they stand in the field and the army has
    // no siege to keep it there.
    Place(kCity, Units(LandUnitType::I, 3));
    auto army = Army(5, true);
    army->CheckBesiegedState();
    EXPECT_EQ(moves->retreats.size(), frenchControl ? 1u : 0u) << frenchControl;
  }
}

TEST_F(SiegeTest, ACityThatMayNotBeBesiegedResetsEverySiegeValueThere) {
  // Five supplied steps against five in this segment would otherwise raise the value from 3 to 4,
  // so the reset to 0 is due to the refusal alone.
  siege->refused.insert(kCity);
  auto garrison = Garrison(5, 3);
  Army(5, true);
  SetSegment<SiegeRollSegment>(2800, SideType::AntiFrench);
  garrison->CheckBesiegedState();
  EXPECT_EQ(garrison->siegeValue, 0);
}

TEST_F(SiegeTest, InCityFollowsTheCityAndInTheSiegeSegmentTheBesiegedState) {
  struct Case {
    std::string name;
    int hex;
    bool siegeSegment;
    int siegeValue;
    bool expectedInCity;
  };
  const std::vector<Case> cases = {
      {"no city, movement", kOpenHex, false, 0, false}, {"no city, siege", kOpenHex, true, 0, false},
      {"city, movement", kCity, false, 0, true},        {"city, siege, not yet besieged", kCity, true, 0, false},
      {"city, siege, besieged", kCity, true, 2, true},
  };
  for (const auto& c : cases) {
    ClearForces();
    auto force = Place(c.hex, Units(LandUnitType::I, 2));
    // The flag starts as true in every case, so an expected false is a change made by
    // CheckInCityStatus.
    force->inCity = true;
    force->siegeValue = c.siegeValue;
    // Five supplied steps face two in every case, so the row "not yet besieged" differs from the
    // last one only in its siege value, not in the army's strength.
    Army(5, true, c.hex);
    if (c.siegeSegment)
      SetSegment<SiegeSegment>(2805, SideType::AntiFrench);
    else
      SetSegment<MovementSegment>(1570, SideType::ProFrench);
    force->CheckInCityStatus();
    EXPECT_EQ(force->inCity, c.expectedInCity) << c.name;
  }
}

TEST_F(SiegeTest, AForceMaySiegeOnlyBeforeCombatInAnAssaultItHasNotAdvancedFrom) {
  // The defaults describe the one situation in which a siege is allowed. Each other row changes a
  // single condition, so a refusal can be traced to it.
  struct Case {
    std::string name;
    bool committed = true;
    bool combatOccured = false;
    bool advanced = false;
    bool inCity = false;
    bool cityShelter = false;
    bool fieldDefender = false;
    bool expected = true;
  };
  const std::vector<Case> cases = {
      {.name = "assault before combat"},
      {.name = "not committed", .committed = false, .expected = false},
      {.name = "combat this round", .combatOccured = true, .expected = false},
      {.name = "advanced after combat", .advanced = true, .expected = false},
      {.name = "inside a city", .inCity = true, .expected = false},
      {.name = "city-shelter step", .cityShelter = true, .expected = false},
      {.name = "defender in the field", .fieldDefender = true, .expected = false},
  };
  for (const auto& c : cases) {
    ClearForces();
    auto garrison = Garrison(3);
    garrison->inCity = !c.fieldDefender;
    auto army = Army(5, true, 505);
    auto battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->attackerSide = SideType::AntiFrench;
    battle->attackHexNumber = 505;
    battle->defenseHexNumber = kCity;
    battle->combatOccuredThisRound = c.combatOccured;
    // Forces refer to a battle by its number, so the battle must be registered under 1 for their
    // battleNumber to lead to it.
    GD::AddLandBattle(battle);
    garrison->battleNumber = 1;
    // The battle exists and the garrison belongs to it even in the uncommitted case; only the
    // army's own link is absent.
    if (c.committed) army->battleNumber = 1;
    army->hasAdvancedAfterCombat = c.advanced;
    army->inCity = c.inCity;
    if (c.cityShelter)
      SetSegment<CityShelterSegment>(2610, SideType::AntiFrench);
    else
      SetSegment<LandCombatSegment>(2630, SideType::AntiFrench);
    EXPECT_EQ(army->MaySiege(), c.expected) << c.name;
  }
}

}  // namespace
