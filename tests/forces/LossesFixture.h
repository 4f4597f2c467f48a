// The fixture of the loss and attrition tests: the forces fixture with settable attrition hooks, a
// running game, a battle whose morale and figures the tests set, and helpers for loss rows.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GameEntityRulesData.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace forces_test {

class LossScenario : public MovementScenario {
 public:
  bool MayForceSufferAttrition(const LandForce&) const override { return mayAttrition; }
  bool MayForceSufferDoubleAttrition(const LandForce&, int) const override { return doubleAttrition; }
  int ForceGetAttritionBonus(const LandForce& force) const override {
    return bonus ? *bonus : Scenario::ForceGetAttritionBonus(force);
  }

  bool mayAttrition = true;
  bool doubleAttrition = false;
  // Unset: the base answer.
  std::optional<int> bonus = 0;
};

// A battle attacked by the pro-French side with the Guard committed: its morale for that side is 3
// whoever is committed.
inline std::shared_ptr<LandBattle> GuardBattle() {
  auto battle = std::make_shared<LandBattle>();
  battle->attackerSide = SideType::ProFrench;
  battle->frenchImperialGuard = true;
  return battle;
}

class LossesTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    losses = UseScenario<LossScenario>();
    // A hex in no area of the grid lies in area 2, which adds nothing to attrition.
    grid->defaultMapArea = 2;
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    event = GE::GetOrCreate<LossGameEvent>();
  }

  // Puts the rows on the loss channel, with the loss to take.
  void SetRows(const std::vector<GameEntityRulesData>& rows, int lossToTake) {
    auto list = std::make_shared<GameEntityRulesList>();
    for (const auto& row : rows) list->push_back(std::make_shared<GameEntityRulesData>(row));
    event->SetRules(list);
    event->lossToTake = lossToTake;
  }

  static GameEntityRulesData Row(GameEntityRulesType type, int value) { return {type, EnumName(type), false, value}; }

  static int Marked(const LandForce& force) {
    int marked = 0;
    for (const auto& unit : force.GetLandUnits())
      if (unit->isDestroyed()) ++marked;
    return marked;
  }

  static int Marked(const std::vector<LandUnitPtr>& units) {
    int marked = 0;
    for (const auto& unit : units)
      if (unit->isDestroyed()) ++marked;
    return marked;
  }

  // A French force supplied on a hex of France.
  std::shared_ptr<LandForce> SuppliedAt(int hex, const std::vector<LandUnitPtr>& units) {
    auto force = Place(hex, units);
    force->SetSupplyPath({hex}, NationType::FR);
    return force;
  }

  std::shared_ptr<LossScenario> losses;
  std::shared_ptr<LossGameEvent> event;
};

}  // namespace forces_test
