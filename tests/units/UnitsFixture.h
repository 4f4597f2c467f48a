// The fixture of the unit tests: a game state with major nations in play, a scenario whose unit hooks the
// tests set, and helpers that build units and forces.
#pragma once

#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "game/GameData.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace units_test {

// A country that sides by default with a major power, and may keep a pool of generic leaders.
class TestNation : public Nation {
 public:
  TestNation(NationType type, NationType patron = NationType::Undefined) : Nation(type), patron_(patron) {}
  NationType DefaultAlignedWith() const override { return patron_; }
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override {
    auto pool = std::make_shared<LandUnitGroup>();
    for (LeaderName name : genericLeaders) pool->Add(std::make_shared<Leader>(name));
    return pool;
  }
  std::vector<LeaderName> genericLeaders;

 private:
  NationType patron_;
};

// The unit hooks of the base scenario, each one switchable, and a record of the destroyed notices.
class UnitsScenario : public Scenario {
 public:
  bool MayUnitsBeCaptured() const override { return captured; }
  bool UseForcePool() const override { return forcePool; }
  bool MayLeaderBeKilledDuringBattle(LeaderName) const override { return mayKill; }
  bool IsUsingSpecialSpanishPortugueseProductionRules() const override { return spanishCosts; }
  bool IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded() const override { return onlyIfInvaded; }
  bool FollowSpecialProductionRules(NationType) const override { return spanishCosts; }
  bool GreaterPoland() const override { return greaterPoland; }
  void OnLandUnitDestroyed(const std::shared_ptr<LandUnit>& unit) override { destroyedNotices.push_back(unit); }

  bool captured = false;
  bool forcePool = false;
  bool mayKill = true;
  bool spanishCosts = false;
  bool onlyIfInvaded = false;
  bool greaterPoland = false;
  std::vector<std::shared_ptr<LandUnit>> destroyedNotices;
};

// A force whose supply and nearest forces the test decides.
class TestForce : public LandForce {
 public:
  bool IsOutOfSupply(const ::Color&) const override { return outOfSupply; }
  std::shared_ptr<LandForceGroup> NearestForces(bool, bool, bool) const override { return nearest; }
  bool outOfSupply = false;
  std::shared_ptr<LandForceGroup> nearest = std::make_shared<LandForceGroup>();
};

class UnitsTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    GD::Clear();
    scenario = std::make_shared<UnitsScenario>();
    GD::shared()->scenario = scenario;
    // Registered last to first, so that the majors in play come France, England, Austria.
    Major(NationType::AU, SideType::AntiFrench, {1, 1, 0, 1}, 3);
    Major(NationType::EN, SideType::AntiFrench, {1, 0, 0, 1}, 2);
    Major(NationType::FR, SideType::ProFrench, {0, 0, 1, 1}, 1);
  }

  std::shared_ptr<Nation> Major(NationType type, SideType side, ::Color color, int order) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    nation->displayOrder = order;
    return nation;
  }

  std::shared_ptr<TestNation> Minor(NationType type, NationType patron, SideType side) {
    auto nation = std::make_shared<TestNation>(type, patron);
    nation->side = side;
    GD::shared()->SetNation(nation);
    return nation;
  }

  static LandUnitPtr Unit(LandUnitType type, NationType nation = NationType::FR) {
    return LandUnit::BuildLandUnit(nation, type);
  }

  // A force in play under that number, on that hex, holding the units.
  template <class F = TestForce>
  std::shared_ptr<F> Place(int number, int hex, const std::vector<LandUnitPtr>& units) {
    auto force = std::make_shared<F>();
    force->number = number;
    force->SetHexNumber(hex);
    for (const auto& unit : units) force->LandUnits->Add(unit);
    GD::shared()->_Forces.insert({number, force});
    return force;
  }

  std::shared_ptr<UnitsScenario> scenario;
};

}  // namespace units_test
