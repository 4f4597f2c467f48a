// The evaluation rules every victory condition shares: they read the end of the game and the
// online game's header, which sit above the scenario base.
#include "scenario/VictoryCondition.h"

#include "infra/Constants.h"
#include "persistence/GameHeader.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

bool VictoryCondition::MayBeFulfilled() const {
  auto sequence = GD::GameSequence();
  bool ended = sequence && sequence->GameEnds();
  if (!ended && !GivesAutomaticVictory()) return false;
  auto scenario = GD::scenario();
  if (scenario && scenario->immediateVictoryConditionType != VictoryConditionType::None &&
      scenario->immediateVictoryConditionType != type)
    return false;
  if (GD::IsMultiPlayerGame()) {
    auto header = GD::GameHeader();
    return !header || header->victoryLevel != Constants::Victory_Surrender;
  }
  return true;
}

std::string VictoryCondition::DisplayText() const {
  if (MayBeFulfilled() && CanBeFulfilled()) return "<color=\"blue\"><b>" + Wording() + "</b></color>";
  return Wording();
}
