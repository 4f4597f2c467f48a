// Rows of rule checklists.
#include "state/GameEntityRulesData.h"

#include "infra/LocalizeManager.h"

// Puts the amount in both text and value: 3 gives the localised label plus " (3)" and value 3.
GameEntityRulesData GameEntityRulesData::LossStepsDefaultRule(int lossToTake) {
  return GameEntityRulesData(GameEntityRulesType::LossSteps,
                             L::Str("CombatLoss_Steps") + " (" + std::to_string(lossToTake) + ")", false, lossToTake);
}
