// The panels of the map lessons whose steps end on Next: they draw the ring on the counters the
// step talks about, centre the camera on them, and take the ring off when the step is left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "help/tutorials/TutorialBaseComponent.h"

// What a highlighting panel does at its step: rings with the camera centred on the last, rings
// without, one kind granted; on leaving, the next-phase button disabled and every ring removed.
struct TutorialHighlightPlan {
  std::vector<std::string> highlight;
  std::vector<std::string> mark;
  std::optional<HUDAuthorizationType> grant;
  bool disableNextPhaseOnLeave = false;
};

class TutorialHighlightComponent : public TutorialBaseComponent {
 public:
  explicit TutorialHighlightComponent(TutorialHighlightPlan plan) : plan_(std::move(plan)) {}
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  const TutorialHighlightPlan& plan() const { return plan_; }

 private:
  TutorialHighlightPlan plan_;
};

#define PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(Name, ...)    \
  class Name : public TutorialHighlightComponent {      \
   public:                                              \
    Name() : TutorialHighlightComponent(__VA_ARGS__) {} \
  }

using TutorialAuth = HUDAuthorizationType;

// Attrition.
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialAttrtionDRMBonusComponent, {{"UNSUPPLIED"}, {}, std::nullopt, false});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialAttrtionDRMMinusComponent,
                                  {{"FRENCH"}, {"HOMECOUNTRY"}, TutorialAuth::TFSelection, false});
// Entrenchment.
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialEntrechmentCityComponent, {{"CITY"}, {}, std::nullopt, false});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialEntrechmentMarkComponent, {{"ENTRENCHED"}, {}, std::nullopt, false});
// Movement.
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialMoveInfantryComponent, {{"INFANTRY"}, {}, TutorialAuth::TFSelection, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialMoveCavalryComponent, {{"CAVALRY"}, {}, std::nullopt, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialMoveLeaderInfantryComponent, {{"LEADERINFANTRY"}, {}, std::nullopt, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialMoveLeaderComponent, {{"LEADER"}, {}, std::nullopt, true});
// Overrun.
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialOverrunSupplyComponent, {{"OUTOFSUPPLY"}, {}, std::nullopt, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialOverrunCityComponent, {{"CITY"}, {}, std::nullopt, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialOverrunCavalryComponent, {{"CAVALRY"}, {}, std::nullopt, true});
// Supply.
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialSupply3MPComponent, {{"SOURCE3MP"}, {}, std::nullopt, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialSupplyDepotComponent, {{"DEPOT"}, {"SOURCE3MP"}, std::nullopt, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialSupplyOutOfSupplyComponent, {{"OUTOFSUPPLY"}, {}, std::nullopt, true});
PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL(TutorialSupplyEnemySPComponent, {{"ENEMYSP"}, {}, std::nullopt, true});

#undef PELLMOOR_TUTORIAL_HIGHLIGHT_PANEL

// Supply: the camera goes to the supply source of Toulon; no counter is ringed.
class TutorialSupplySourceComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
};

// Leader casualties: the reinforcement window opened at the step before closes when this one is left.
class TutorialLeaderCasualtiesReinforcementComponent : public TutorialBaseComponent {
 public:
  void UpDateUIBeforeGoingToNextStep() override;
};
