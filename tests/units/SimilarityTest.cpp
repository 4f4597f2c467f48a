// Likeness of land units, and the searches of the map for units like a given one.
#include <gtest/gtest.h>

#include "forces/LandForceGroup.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = LandUnitType;
using N = NationType;
using L = LeaderName;

// Pins down when one unit counts as like another, first pair by pair, then through the map
// searches that start from a probe unit. The fixture's SetUp gives each test a cleared game state
// with France, England and Austria as majors, and a test registers the minors it needs itself. The
// search test places forces on hexes before it asks, and compares the results by pointer, so an
// equal copy of a placed unit would not pass.
class SimilarityTest : public UnitsTest {};

TEST_F(SimilarityTest, LikenessRules) {
  // Ba gets France as its default patron and He gets Austria, which is why a French-owned N::Minor
  // step matches the first and not the second.
  Minor(N::Ba, N::FR, SideType::ProFrench);
  Minor(N::He, N::AU, SideType::AntiFrench);
  auto leader = [](L name) -> LandUnitPtr { return std::make_shared<Leader>(name); };
  // Sets an owner that may differ from the unit's nation. The type comes first here, while
  // BuildLandUnit takes the nation first.
  auto owned = [](T type, N nation, N owner) {
    auto unit = LandUnit::BuildLandUnit(nation, type);
    unit->owningNationType = owner;
    return unit;
  };
  struct Row {
    const char* name;
    LandUnitPtr a;
    LandUnitPtr b;
    bool similar;
  } rows[] = {
      {"null", Unit(T::I), nullptr, false},
      {"equal", Unit(T::I), Unit(T::I), true},
      {"other nation", Unit(T::I), Unit(T::I, N::AU), false},
      {"other owner", Unit(T::I), owned(T::I, N::FR, N::EN), false},
      {"leader and step", leader(L::Ney), Unit(T::I), false},
      {"random and named", leader(L::Random_AU), leader(L::Charles), true},
      {"named and random", leader(L::Mack), leader(L::Random_AU), true},
      {"random and generic", leader(L::Random_AU), leader(L::Lambda_AU_A), false},
      {"random of another nation", leader(L::Random_AU), leader(L::Blucher), false},
      {"foreign wars of one leadership", leader(L::ForeignWar_EN), leader(L::ForeignWar_EN), true},
      {"foreign war and named of one leadership", leader(L::ForeignWar_EN), leader(L::Hill), true},
      {"foreign war and named of another", leader(L::ForeignWar_EN), leader(L::Wellington), false},
      {"two names", leader(L::Ney), leader(L::Soult), false},
      {"colour wildcard", owned(T::None, N::Undefined, N::FR), Unit(T::GI), true},
      {"colour wildcard of another colour", owned(T::None, N::Undefined, N::FR), Unit(T::GI, N::EN), false},
      {"infantry and cavalry", Unit(T::I), Unit(T::C), false},
      {"kindless and any step", std::make_shared<CombatLandUnit>(), Unit(T::Supply, N::AU), true},
      {"generic cavalry and cossacks", Unit(T::CX), Unit(T::CC, N::RU), true},
      {"cossacks and generic cavalry", Unit(T::CC, N::RU), Unit(T::CX), true},
      {"generic cavalry and infantry", Unit(T::CX), Unit(T::I), false},
      {"two kinds", Unit(T::I), Unit(T::GI), false},
      {"minor for its default patron", owned(T::I, N::Minor, N::FR), Unit(T::I, N::Ba), true},
      {"patron's minor for minor", Unit(T::I, N::Ba), owned(T::I, N::Minor, N::FR), true},
      {"minor of another patron", owned(T::I, N::Minor, N::FR), Unit(T::I, N::He), false},
      {"minor for a major", owned(T::I, N::Minor, N::FR), Unit(T::I), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The question is put to a, so only b may be null. One row tests one direction, and pairs that
    // must match both ways, such as CX with CC, have a row for each.
    EXPECT_EQ(row.a->IsSimilar(row.b), row.similar);
  }
}

TEST_F(SimilarityTest, LikenessForLossesAndBetweenCombatSteps) {
  // The cast is unchecked, so it may only be given combat steps; a Leader passed here would be
  // undefined behaviour.
  auto step = [](LandUnitPtr unit) { return std::static_pointer_cast<CombatLandUnit>(unit); };
  EXPECT_TRUE(step(Unit(T::I))->IsSimilarTo(*step(Unit(T::I))));
  EXPECT_FALSE(step(Unit(T::I))->IsSimilarTo(*step(Unit(T::I, N::EN))));
  EXPECT_TRUE(step(Unit(T::I))->IsSimilarForLosscomputation(*step(Unit(T::I))));
  // A step built with no type or nation acts as a wildcard for losses too, here against Austrian
  // GC.
  EXPECT_TRUE(std::make_shared<CombatLandUnit>()->IsSimilarForLosscomputation(*step(Unit(T::GC, N::AU))));
  EXPECT_FALSE(step(Unit(T::I))->IsSimilarForLosscomputation(*step(Unit(T::I, N::EN))));
  EXPECT_FALSE(step(Unit(T::I))->IsSimilarForLosscomputation(*step(Unit(T::GI))));
  // A satellite wears its patron's colour but is not a major nation.
  Minor(N::Ba, N::FR, SideType::ProFrench);
  auto bavarian = step(Unit(T::I, N::Ba));
  // With the colours shown equal, the mismatch below cannot be put down to colour.
  EXPECT_EQ(bavarian->color(), GD::GetNation(N::FR)->color());
  auto french = step(Unit(T::I));
  EXPECT_FALSE(french->IsSimilarForLosscomputation(*bavarian));
}

TEST_F(SimilarityTest, MapSearchesGiveTheMapsOwnUnits) {
  auto first = Unit(T::I);
  auto destroyed = Unit(T::I);
  // The flag alone marks the unit as destroyed; it still goes into force 1 and stays there.
  destroyed->destroyed = true;
  auto second = Unit(T::I);
  Place(1, 1010, {first, Unit(T::C), destroyed});
  Place(2, 1020, {second});
  // Shares hex 1010 with force 1, so the search limited to that hex must still tell the nations
  // apart.
  Place(3, 1010, {Unit(T::I, N::AU)});
  // Never placed in a force, so it must not turn up in its own results.
  auto probe = Unit(T::I);

  auto forces = probe->FindForcesWithSimilarUnitsOnMap(false);
  ASSERT_EQ(forces->Count(), 2);
  // Force 2 comes before force 1, the reverse of the order of placing, and the unit and hex lists
  // below follow the same order.
  EXPECT_EQ((*forces)[0]->number, 2);
  EXPECT_EQ((*forces)[1]->hexNumber(), 1010);
  EXPECT_EQ(probe->FindSimilarUnitsOnMap(false)->ToList(), (std::vector<LandUnitPtr>{second, first}));
  // Passing true gives the destroyed units instead of the live ones, not both together.
  EXPECT_EQ(probe->FindSimilarUnitsOnMap(true)->ToList(), std::vector<LandUnitPtr>{destroyed});
  EXPECT_EQ(probe->FindSimilarUnitsOnMap(false, 1010)->ToList(), std::vector<LandUnitPtr>{first});
  EXPECT_EQ(probe->FindHexesWithSimilarUnitsOnMap(false), (std::vector<int>{1020, 1010}));
  // The list holds the type found on the map, C, and not the probe's generic CX.
  EXPECT_EQ(Unit(T::CX)->FindTypesOfSimilarUnitsOnMap(false), std::vector<T>{T::C});

  // Removing a found unit from its force changes the map.
  GD::shared()->_Forces.at(1)->RemoveLandUnit(probe->FindSimilarUnitsOnMap(false, 1010)->First());
  // The destroyed step is still in force 1, but a search with false passes over it.
  EXPECT_EQ(probe->FindSimilarUnitsOnMap(false)->ToList(), std::vector<LandUnitPtr>{second});
}

}  // namespace
