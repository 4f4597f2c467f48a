// The scenario base's supply answers that build forces to ask with, on the map of Europe split
// between France (west of column 29) and Austria.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "forces/ForcesFixture.h"
#include "infra/Watched.h"
#include "map/HexGrid.h"
#include "units/LandUnit.h"

namespace {

// The city that the supply questions below are asked about. Other positions are given relative to
// it, so that forces stand beside it or at a distance.
constexpr int kParis = 2516;

class ScenarioMovementHooksTest : public forces_test::ForcesTest {
 protected:
  // The base fixture has to run first, since the map is installed into the game it prepares. The
  // map is kept in a field because tests change who controls a hex on it.
  void SetUp() override {
    ForcesTest::SetUp();
    europe = InstallEurope(true);
  }
  std::shared_ptr<HexGrid> europe;
};

TEST_F(ScenarioMovementHooksTest, AnEnemyHeldCapitalSuppliesOnlyTheQuestionAboutTheCity) {
  // The question comes in three forms: for a nation, for a colour and for a real force. The first
  // two have no force to ask with, and the checks below show where their answers part from the
  // third.
  EXPECT_TRUE(scenario->IsCitySupplySource(kParis, NationType::FR));
  EXPECT_TRUE(scenario->IsCitySupplySource(kParis, france->color()));
  europe->GetControl(kParis, SideType::AntiFrench);
  // Makes sure the city really changed hands. If it had not, the nation's answer further down
  // would be true for the wrong reason.
  ASSERT_EQ(europe->ControllingSide(kParis), SideType::AntiFrench);
  auto real = Place(kParis - 1, Units(LandUnitType::I, 1));
  EXPECT_FALSE(scenario->IsCitySupplySource(kParis, *real, france->color()));
  EXPECT_TRUE(scenario->IsCitySupplySource(kParis, NationType::FR)) << "the dummy force skips the control test";
  // Austria's side holds the city at this point, yet control by itself does not make it a source
  // for Austria's colour.
  EXPECT_FALSE(scenario->IsCitySupplySource(kParis, austria->color())) << "not a home city of Austria's colour";
}

TEST_F(ScenarioMovementHooksTest, AnUnbesiegedEnemyInTheCityStopsItSupplyingOthers) {
  Place(kParis, Units(LandUnitType::I, 2, NationType::AU));
  EXPECT_FALSE(scenario->IsCitySupplySource(kParis, NationType::FR));
  EXPECT_TRUE(scenario->IsCitySupplySource(kParis, france->color())) << "the colour's question stands on the city";
}

// Of the forces standing in the city, only an enemy with combat steps that is not besieged there
// keeps it from supplying forces elsewhere.
TEST_F(ScenarioMovementHooksTest, OnlyAnUnbesiegedEnemyWithCombatStepsInTheCityStopsItSupplyingOthers) {
  // One kind of occupant for the city, with the answer expected for the French nation. The
  // colour's answer is not listed because it is true in every case.
  struct Case {
    const char* standing;
    std::function<void()> place;
    bool supplies;
  };
  const std::vector<Case> cases{
      {"French infantry", [&] { Place(kParis, Units(LandUnitType::I, 2)); }, true},
      {"an Austrian leader alone",
       [&] {
         // A leader brings no combat steps, so he does not block the city. The ASSERT inside this
         // lambda returns from the lambda alone, and the loop would go on to its own checks.
         auto leader = Place(kParis, {std::make_shared<Leader>(LeaderName::Charles)});
         ASSERT_EQ(leader->side(), SideType::AntiFrench);
       },
       true},
      {"Austrian infantry besieged by French infantry",
       [&] {
         // Three things make the siege here: the garrison is inside the city, its siege value is 1
         // and French infantry shares the hex. The last case has the same two nations without the
         // first two, and there the city supplies nobody elsewhere.
         auto garrison = Place(kParis, Units(LandUnitType::I, 2, NationType::AU));
         garrison->inCity = true;
         garrison->siegeValue = 1;
         Place(kParis, Units(LandUnitType::I, 1));
         ASSERT_TRUE(garrison->IsBesieged());
       },
       true},
      {"Austrian infantry with French infantry",
       [&] {
         Place(kParis, Units(LandUnitType::I, 1));
         Place(kParis, Units(LandUnitType::I, 2, NationType::AU));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standing);
    // Forces left from the case before would change the answer, so the board is emptied and
    // checked before the next one is placed.
    GD::shared()->RemoveAllForcesAndTheirUnits();
    ASSERT_TRUE(GD::RegisteredForcesAtHex(kParis).empty());
    c.place();
    EXPECT_EQ(scenario->IsCitySupplySource(kParis, NationType::FR), c.supplies);
    EXPECT_TRUE(scenario->IsCitySupplySource(kParis, france->color())) << "the colour's question stands on the city";
  }
}

// The questions of a nation or a colour are asked often by the computer; the facts kept about the
// game's forces must outlast them.
TEST_F(ScenarioMovementHooksTest, ACitysQuestionsLeaveTheKeptFactsOfTheGameCurrent) {
  // The first questions may make what they ask with.
  scenario->IsCitySupplySource(kParis, NationType::FR);
  scenario->IsCitySupplySource(kParis, france->color());
  scenario->IsCitySupplySource(kParis, NationType::AU);
  // The version is read after one round of questions, so that whatever those created on first use
  // is not counted. The same questions must then leave the number as it is; a change would mean
  // that asking alone made the kept facts stale.
  const auto version = ModelFacts::Version();
  EXPECT_TRUE(scenario->IsCitySupplySource(kParis, NationType::FR));
  EXPECT_TRUE(scenario->IsCitySupplySource(kParis, france->color()));
  EXPECT_FALSE(scenario->IsCitySupplySource(kParis, NationType::AU));
  EXPECT_EQ(ModelFacts::Version(), version);
}

TEST_F(ScenarioMovementHooksTest, MainSupplySourcesAreTheCitiesWithinReachOfTheNationsForces) {
  // A reach of 50 still gives nothing, because distance is measured from the nation's forces and
  // there are none yet.
  EXPECT_TRUE(scenario->MainSupplySources(NationType::FR, 50).empty()) << "no French force";
  Place(kParis, Units(LandUnitType::I, 2));
  // With reach 0, the one hex left is that of the force itself.
  EXPECT_EQ(scenario->MainSupplySources(NationType::FR, 0), (std::vector<int>{kParis}));
  Place(kParis, {std::make_shared<Leader>(LeaderName::Ney)});
  auto wide = scenario->MainSupplySources(NationType::FR, 8);
  EXPECT_GT(wide.size(), 1u);
  for (int hex : wide) {
    EXPECT_LE(europe->AirDistance(hex, kParis), 8) << hex;
    EXPECT_TRUE(scenario->IsCitySupplySource(hex, NationType::FR)) << hex;
  }
  // The list follows the position of each hex in AllOnMapHexes, not its number. The comparison
  // finds both positions by searching that list.
  EXPECT_TRUE(std::is_sorted(wide.begin(), wide.end(), [&](int a, int b) {
    auto& all = europe->AllOnMapHexes();
    return std::find(all.begin(), all.end(), a) < std::find(all.begin(), all.end(), b);
  })) << "map order";
}

TEST_F(ScenarioMovementHooksTest, SupplyUnitsBecomeLimitedSourcesOfTheSegmentsSide) {
  // The segment's side decides whose supply units are converted, so it is set before the call.
  SetSegment<MovementSegment>(1570, SideType::ProFrench);
  auto depot = Place(kParis + 300,
                     Join(Units(LandUnitType::I, 2), {LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply)}));
  auto austrian = Place(3540, Join(Units(LandUnitType::I, 1, NationType::AU),
                                   {LandUnit::BuildLandUnit(NationType::AU, LandUnitType::Supply)}));
  ASSERT_EQ(depot->SupplyUnits(), 1);
  scenario->ConvertSupplyUnitdsToLimitedSupplysources();
  EXPECT_EQ(depot->SupplyUnits(), 0);
  // The force loses its supply unit but keeps both infantry steps, so the conversion does not use
  // up the force around it.
  EXPECT_EQ(depot->CombatSteps(false), 2);
  EXPECT_EQ(austrian->SupplyUnits(), 1) << "only the segment's side";
}

}  // namespace
