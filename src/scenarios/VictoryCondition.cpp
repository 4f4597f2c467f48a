// The condition factory and the evaluation rules every victory condition shares: they read the
// end of the game and the online game's header, which sit above the scenario base.
#include "scenario/VictoryCondition.h"

#include <array>

#include "infra/Constants.h"
#include "persistence/GameHeader.h"
#include "scenario/Scenario.h"
#include "scenarios/VictoryConditions.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

namespace {
using Factory = std::shared_ptr<VictoryCondition> (*)();

// Gives each condition class a function of one signature, so that plain pointers to them can sit
// side by side in a constexpr table.
template <class Condition>
std::shared_ptr<VictoryCondition> Make() {
  return std::make_shared<Condition>();
}

// By the type's value; each class's constructor sets that same type.
constexpr std::array<Factory, 43> kFactories = {
    nullptr,
    &Make<VictoryCondition_DenyAntiFrenchVictory>,
    &Make<VictoryCondition_DenyProFrenchVictory>,
    &Make<VictoryCondition_Egypt_PFRDecisive>,
    &Make<VictoryCondition_Egypt_PFRMarginal>,
    &Make<VictoryCondition_EgyptNaval_PFRDecisive>,
    &Make<VictoryCondition_EgyptNaval_PFRMarginal>,
    &Make<VictoryCondition_Egypt_Draw>,
    &Make<VictoryCondition_Egypt_AFRDecisive>,
    &Make<VictoryCondition_Egypt_AFRMarginal>,
    &Make<VictoryCondition_FinalGlory_Russia>,
    &Make<VictoryCondition_FinalGlory_Paris>,
    &Make<VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_EN>,
    &Make<VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_RU>,
    &Make<VictoryCondition_GrandCampaign_Victory_FR_MarginalPossibleAutomatic>,
    &Make<VictoryCondition_GrandCampaign_Victory_FR_Marginal>,
    &Make<VictoryCondition_GrandCampaign_Draw>,
    &Make<VictoryCondition_GrandCampaign_Victory_AFR_Marginal>,
    &Make<VictoryCondition_GrandCampaign_AFRDecisive>,
    &Make<VictoryCondition_GrandCampaign_AFRDecisiveAutomatic>,
    &Make<VictoryCondition_Kosciuszko_AFR_Partition>,
    &Make<VictoryCondition_Kosciuszko_AFR_Warsaw>,
    &Make<VictoryCondition_Kosciuszko_PFR>,
    &Make<VictoryCondition_Marengo_AustriaNeutral>,
    &Make<VictoryCondition_Marengo_ViennaBudapest>,
    &Make<VictoryCondition_Marengo_NorthernItaly>,
    &Make<VictoryCondition_Marengo_France>,
    &Make<VictoryCondition_TheItalianCampaign_France>,
    &Make<VictoryCondition_Austerlitz_Vienna>,
    &Make<VictoryCondition_NapoleonApogee_AFR>,
    &Make<VictoryCondition_Wagram_PFR>,
    &Make<VictoryCondition_Russia_AFR>,
    &Make<VictoryCondition_Russia_PFR>,
    &Make<VictoryCondition_StruggleOfNations_PFR>,
    &Make<VictoryCondition_NapoleonAtBay_AFR>,
    &Make<VictoryCondition_Waterloo_AFR>,
    &Make<VictoryCondition_PeninsulaWar_AutoPFR>,
    &Make<VictoryCondition_PeninsulaWar_AutoAFR>,
    &Make<VictoryCondition_PeninsulaWar_PFR>,
    &Make<VictoryCondition_Draw>,
    &Make<VictoryCondition_Paris>,
    &Make<VictoryCondition_Vienna>,
    &Make<VictoryCondition_LaMarseillaise>,
};
}  // namespace

// Builds a new condition on each call, or returns null for a value without a class. Slot 0 of the
// table holds a null pointer, so the lower bound has to stay: calling through that slot would
// crash. With 43 entries, values 1 to 42 build something and 43 is refused.
std::shared_ptr<VictoryCondition> VictoryCondition::BuildCondition(VictoryConditionType type) {
  auto value = static_cast<std::size_t>(type);
  if (value < 1 || value >= kFactories.size()) return nullptr;
  return kFactories[value]();
}

// The gate in front of CanBeFulfilled: it judges the state of the game, not the condition's own
// goal. True means only that the goal is worth testing.
bool VictoryCondition::MayBeFulfilled() const {
  auto sequence = GD::GameSequence();
  bool ended = sequence && sequence->GameEnds();
  // Before the end only automatic conditions go on. A missing sequence counts as a game still
  // running.
  if (!ended && !GivesAutomaticVictory()) return false;
  auto scenario = GD::scenario();
  // Once the scenario names an immediate condition, every other type is closed, even at the end of
  // the game.
  if (scenario && scenario->immediateVictoryConditionType != VictoryConditionType::None &&
      scenario->immediateVictoryConditionType != type)
    return false;
  if (GD::IsMultiPlayerGame()) {
    // A surrender recorded in the online header closes all conditions, since the game was decided
    // another way. Without a header there is no such record, and the gate stays open.
    auto header = GD::GameHeader();
    return !header || header->victoryLevel != Constants::Victory_Surrender;
  }
  return true;
}

std::string VictoryCondition::DisplayText() const {
  // The order matters: the gate runs first, so the test of the goal is skipped while the condition
  // is closed.
  if (MayBeFulfilled() && CanBeFulfilled()) return "<color=\"blue\"><b>" + Wording() + "</b></color>";
  return Wording();
}
