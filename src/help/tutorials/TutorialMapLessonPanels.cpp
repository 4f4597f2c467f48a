// The panel table of the lessons on the map: attrition, supply, movement, forced march, overrun,
// entrenchment, leader casualties, and the rules panel.
#include "help/tutorials/TutorialHighlightPanels.h"
#include "help/tutorials/TutorialMapLessonActionPanels.h"
#include "help/tutorials/TutorialPanels.h"

// Pairs step kinds with the functions that make their panels. TutorialPanels::Entries puts these
// rows ahead of the battle lessons' rows, and Build makes one hidden panel object per row, calls
// the row's function on it and stores the kind in _stepID. The Move_Do row thus yields a
// TutorialMoveDoComponent whose _stepID is Move_Do. A kind found in neither table gets a plain
// TutorialBaseComponent through PlainKinds, so adding a row replaces that plain panel. Kinds
// aren't checked for duplicates: two rows with one kind would give two panels for the same step.
const std::vector<TutorialPanelEntry>& TutorialMapLessonPanels() {
  using K = TutorialStepType;
  // Filled once, at the first call. The rows hold function pointers, so no panel exists until
  // Build calls them. Their order becomes the order of the panel objects under the holder, and so
  // the order in which they hear a step announced.
  static const std::vector<TutorialPanelEntry> entries = {
      // Attrition.
      {K::Attrition_ModifierPositive, &MakeTutorialPanel<TutorialAttrtionDRMBonusComponent>},
      {K::Attrition_ModifierNegative, &MakeTutorialPanel<TutorialAttrtionDRMMinusComponent>},
      {K::Attrition_Intro, &MakeTutorialPanel<TutorialAttritionIntroComponent>},
      {K::Attrition_Segment, &MakeTutorialPanel<TutorialAttritionSegmentComponent>},
      {K::Attrition_Table, &MakeTutorialPanel<TutorialAttritionTableComponent>},
      {K::Attrition_LeaveTable, &MakeTutorialPanel<TutorialAttritionLeaveTableComponent>},
      // Supply.
      {K::Supply_Path, &MakeTutorialPanel<TutorialSupplyPathComponent>},
      {K::Supply_Source, &MakeTutorialPanel<TutorialSupplySourceComponent>},
      {K::Supply_MP3, &MakeTutorialPanel<TutorialSupply3MPComponent>},
      {K::Supply_Depot, &MakeTutorialPanel<TutorialSupplyDepotComponent>},
      {K::Supply_OutOfSupply, &MakeTutorialPanel<TutorialSupplyOutOfSupplyComponent>},
      {K::Supply_EnemySP, &MakeTutorialPanel<TutorialSupplyEnemySPComponent>},
      // Movement.
      {K::Move_I, &MakeTutorialPanel<TutorialMoveInfantryComponent>},
      {K::Move_C, &MakeTutorialPanel<TutorialMoveCavalryComponent>},
      {K::Move_IL, &MakeTutorialPanel<TutorialMoveLeaderInfantryComponent>},
      {K::Move_L, &MakeTutorialPanel<TutorialMoveLeaderComponent>},
      {K::Move_Do, &MakeTutorialPanel<TutorialMoveDoComponent>},
      {K::Move_Detach, &MakeTutorialPanel<TutorialMoveDetachComponent>},
      // Forced march.
      {K::ForcedMarching_SelectForce, &MakeTutorialPanel<TutorialForcedMarchingSelectForceComponent>},
      {K::ForcedMarching_Destination, &MakeTutorialPanel<TutorialForcedMarchingDestinationComponent>},
      {K::ForcedMarching_Path, &MakeTutorialPanel<TutorialForcedMarchingPathComponent>},
      {K::ForcedMarching_Die, &MakeTutorialPanel<TutorialForcedMarchingDieComponent>},
      {K::ForcedMarching_Result, &MakeTutorialPanel<TutorialForcedMarchingResultComponent>},
      // Overrun.
      {K::Overrun_Supply, &MakeTutorialPanel<TutorialOverrunSupplyComponent>},
      {K::Overrun_City, &MakeTutorialPanel<TutorialOverrunCityComponent>},
      {K::Overrun_Cavalry, &MakeTutorialPanel<TutorialOverrunCavalryComponent>},
      {K::Overrun_Do, &MakeTutorialPanel<TutorialOverrunDoComponent>},
      // Entrenchment.
      {K::Entrenchment_City, &MakeTutorialPanel<TutorialEntrechmentCityComponent>},
      {K::Entrenchment_Mark, &MakeTutorialPanel<TutorialEntrechmentMarkComponent>},
      {K::Entrenchment_EndMove, &MakeTutorialPanel<TutorialNextPhase>},
      // Leader casualties.
      {K::LeaderLoss_GoToReinforcement, &MakeTutorialPanel<TutorialLeaderCasualtiesGoToReinforcementComponent>},
      {K::LeaderLoss_Reinforcement, &MakeTutorialPanel<TutorialLeaderCasualtiesReinforcementComponent>},
      // Serves no step of any list.
      {K::None, &MakeTutorialPanel<TutorialGotoRulespComponent>},
  };
  // The static table outlives the call, so the reference stays valid; Entries copies it before
  // adding rows.
  return entries;
}
