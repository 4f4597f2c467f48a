// Land unit kinds: the tag each constructor sets answers every class test as a cast would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// What a cast answers about the unit, one entry per tag.
struct CastAnswers {
  // ByCast fills these by position, so the order here must match the order of its casts. Several
  // can be true at once: a Cavalry is also a CombatLandUnit.
  bool combat, cavalry, infantry, token, supply, foreignWar, production, leader;
};

// Casting the address yields null on a mismatch, where casting the reference would throw. The
// parameter is a reference, so callers must rule out null first.
CastAnswers ByCast(const LandUnit& unit) {
  return {dynamic_cast<const CombatLandUnit*>(&unit) != nullptr,
          dynamic_cast<const Cavalry*>(&unit) != nullptr,
          dynamic_cast<const Infantry*>(&unit) != nullptr,
          dynamic_cast<const TokenUnit*>(&unit) != nullptr,
          dynamic_cast<const SupplyUnit*>(&unit) != nullptr,
          dynamic_cast<const ForeignWarSupportUnit*>(&unit) != nullptr,
          dynamic_cast<const ProductionPointUnit*>(&unit) != nullptr,
          dynamic_cast<const Leader*>(&unit) != nullptr};
}

// The casts serve as the reference answer; the tag tests and the free helper functions must all
// agree with them.
void ExpectTagMatchesCast(const LandUnitPtr& unit, const std::string& label) {
  // A failed assert leaves this helper only, not the test that called it, so a loop goes on with
  // its next unit.
  ASSERT_TRUE(unit) << label;
  CastAnswers cast = ByCast(*unit);
  EXPECT_EQ(unit->IsCombat(), cast.combat) << label;
  EXPECT_EQ(unit->IsCavalry(), cast.cavalry) << label;
  EXPECT_EQ(unit->IsInfantry(), cast.infantry) << label;
  EXPECT_EQ(unit->IsToken(), cast.token) << label;
  EXPECT_EQ(unit->IsSupply(), cast.supply) << label;
  EXPECT_EQ(unit->IsKind(LandUnitKind::ForeignWarSupport), cast.foreignWar) << label;
  EXPECT_EQ(unit->IsProductionPoint(), cast.production) << label;
  EXPECT_EQ(unit->IsLeaderUnit(), cast.leader) << label;
  // The free functions take the pointer itself and are checked as well, so they cannot drift from
  // the member tests.
  EXPECT_EQ(AsCombat(unit) != nullptr, cast.combat) << label;
  EXPECT_EQ(AsLeader(unit) != nullptr, cast.leader) << label;
  EXPECT_EQ(IsLeader(unit), cast.leader) << label;
}

// A class derived outside the units folder keeps the tags of its bases.
class DerivedCavalry : public Cavalry {};

TEST(LandUnitKindTest, FactoryUnitsOfEveryTypeCarryTheTagsOfTheirClasses) {
  for (LandUnitType type : EnumValues<LandUnitType>()) {
    LandUnitPtr unit = LandUnit::BuildLandUnit(NationType::FR, type);
    // A type for which the factory returns null is reported inside the helper and control comes
    // back here, hence the null check before cloning.
    ExpectTagMatchesCast(unit, EnumName(type));
    // A clone is built by the factory again and must carry the same tags.
    if (unit) ExpectTagMatchesCast(unit->Clone(), "clone of " + EnumName(type));
  }
}

TEST(LandUnitKindTest, DirectlyBuiltClassesCarryTheTagsOfTheirClasses) {
  // These classes are built without the factory, so the tags must come from the constructors
  // alone. Each lambda delays the build until the loop and converts the result to the base
  // pointer.
  const std::vector<std::pair<std::string, std::function<LandUnitPtr()>>> builds = {
      {"CombatLandUnit", [] { return std::make_shared<CombatLandUnit>(); }},
      {"Cavalry", [] { return std::make_shared<Cavalry>(LandUnitType::CT); }},
      {"Infantry", [] { return std::make_shared<Infantry>(LandUnitType::P); }},
      {"TokenUnit", [] { return std::make_shared<TokenUnit>(LandUnitType::None); }},
      {"SupplyUnit", [] { return std::make_shared<SupplyUnit>(); }},
      {"ForeignWarSupportUnit", [] { return std::make_shared<ForeignWarSupportUnit>(); }},
      {"ProductionPointUnit", [] { return std::make_shared<ProductionPointUnit>(); }},
      {"ProductionPointUnit(kind)",
       [] { return std::make_shared<ProductionPointUnit>(LandUnitType::Production_Naval); }},
      {"Leader(name)", [] { return std::make_shared<Leader>(LeaderName::Lambda); }},
      {"Leader(type)", [] { return std::make_shared<Leader>(LandUnitType::Leader); }},
      {"DerivedCavalry", [] { return std::make_shared<DerivedCavalry>(); }},
  };
  for (const auto& [label, build] : builds) ExpectTagMatchesCast(build(), label);
}

TEST(LandUnitKindTest, ResettingDefaultsKeepsTheTags) {
  auto leader = std::make_shared<Leader>(LeaderName::Lambda);
  // The reset runs on a finished unit, so a tag that it cleared or replaced would show up against
  // the cast, which cannot change.
  leader->SetDefaultValues();
  ExpectTagMatchesCast(leader, "leader after defaults");
  auto supply = std::make_shared<SupplyUnit>();
  supply->SetDefaultValues();
  ExpectTagMatchesCast(supply, "supply after defaults");
}

TEST(LandUnitKindTest, NoneIsNoKindAndNullIsNeitherCombatNorLeader) {
  auto cavalry = std::make_shared<Cavalry>();
  // A bare mask test would answer true for None, since no bit is asked for and none is absent;
  // IsKind must answer false.
  EXPECT_FALSE(cavalry->IsKind(LandUnitKind::None));
  EXPECT_TRUE(cavalry->IsKind(LandUnitKind::Combat | LandUnitKind::Cavalry));
  // Combined kinds need every bit: this unit has Combat but lacks Infantry, so the answer is
  // false.
  EXPECT_FALSE(cavalry->IsKind(LandUnitKind::Combat | LandUnitKind::Infantry));
  // A null pointer gives null or false from these helpers, so callers may pass one without
  // checking first.
  EXPECT_EQ(AsCombat(LandUnitPtr()), nullptr);
  EXPECT_EQ(AsLeader(LandUnitPtr()), nullptr);
  EXPECT_FALSE(IsLeader(nullptr));
}

}  // namespace
