// The victory conditions several scenarios share: denying the other side its victory, the draw,
// and the capitals of the 1792 scenario.
#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "scenario/Scenario.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/VictoryTerms.h"

using namespace victory_terms;

namespace {
// The winner the other conditions leave at the end. The winner's look-up tests only conditions
// that are not fallbacks, so a fallback asking it never comes back to itself.
bool EndedWithWinner(SideType side) {
  const Scenario* scenario = CurrentScenario();
  return scenario && GameEnded() && scenario->immediateVictoryConditionType == VictoryConditionType::None &&
         scenario->VictoriusSide() == side;
}
}  // namespace

std::string VictoryCondition_DenyAntiFrenchVictory::Wording() const {
  return L::Str("Scenario_Victory_DenyAntiFrenchVictory");
}
bool VictoryCondition_DenyAntiFrenchVictory::CanBeFulfilled() const { return EndedWithWinner(side); }

std::string VictoryCondition_DenyProFrenchVictory::Wording() const {
  return L::Str("Scenario_Victory_DenyProFrenchVictory");
}
bool VictoryCondition_DenyProFrenchVictory::CanBeFulfilled() const { return EndedWithWinner(side); }

std::string VictoryCondition_Draw::Wording() const { return L::Str("Scenario_Victory_Draw"); }
bool VictoryCondition_Draw::CanBeFulfilled() const {
  const Scenario* scenario = CurrentScenario();
  return scenario && GameEnded() && scenario->VictoriusSide() == SideType::None;
}

std::string VictoryCondition_Paris::Wording() const { return L::Str("Victory_Paris"); }
bool VictoryCondition_Paris::CanBeFulfilled() const { return Controls(SideType::AntiFrench, Constants::City_Paris); }

std::string VictoryCondition_Vienna::Wording() const { return L::Str("Victory_Vienna"); }
bool VictoryCondition_Vienna::CanBeFulfilled() const { return Controls(SideType::ProFrench, Constants::City_Vienna); }
