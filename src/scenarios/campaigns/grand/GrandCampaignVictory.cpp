// The grand campaign's victory conditions as the scenario information shows them, four for each side.
#include <string>
#include <vector>

#include "scenario/VictoryCondition.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"

using T = VictoryConditionType;

// The lists fix the order of display, which is not the order in which DefineVictoryConditions adds
// the conditions. A side other than these two leaves the list empty and gets an empty text.
std::string TheGrandCampaign::VictoryConditionsText(SideType side) const {
  std::vector<T> shown;
  if (side == SideType::ProFrench)
    shown = {T::GrandCampaign_PFRDecisiveAutomatic_EN, T::GrandCampaign_PFRDecisiveAutomatic_RU,
             T::GrandCampaign_PFR_MarginalPossibleAutomatic, T::GrandCampaign_PFR_Marginal};
  else if (side == SideType::AntiFrench)
    shown = {T::GrandCampaign_AFR_DecisiveAutomtic, T::GrandCampaign_AFR_Marginal, T::GrandCampaign_AFR_Decisive,
             T::GrandCampaign_Draw};
  std::string text;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The blank line goes before each entry but the first, so four conditions get three separators
    // and the text has none at its end.
    if (i > 0) text += "\n\n";
    if (auto condition = VictoryCondition::BuildCondition(shown[i])) text += condition->DisplayText();
  }
  return text;
}
