// The panel table of the battle lessons: land attack, land combat, retreat, join battle, assault.
#include "help/tutorials/TutorialAssaultPanels.h"
#include "help/tutorials/TutorialBattlePanels.h"
#include "help/tutorials/TutorialPanels.h"

const std::vector<TutorialPanelEntry>& TutorialBattleLessonPanels() {
  using K = TutorialStepType;
  static const std::vector<TutorialPanelEntry> entries = {
      {K::LandAttack_Do, &MakeTutorialPanel<TutorialLandAttackDoComponent>},
      {K::LandCombat_Intro, &MakeTutorialPanel<TutorialLandCombatDoComponent>},
      {K::LandCombat_Die, &MakeTutorialPanel<TutorialLandCombatDiceComponent>},
      {K::LandCombat_GoToLoss, &MakeTutorialPanel<TutorialLandCombatGoToLossComponent>},
      {K::Retreat_Mandatory, &MakeTutorialPanel<TutorialRetreatMandatoryComponent>},
      {K::Retreat_DoRetreat, &MakeTutorialPanel<TutorialRetreatDoRetreatComponent>},
      {K::Retreat_OtherSide, &MakeTutorialPanel<TutorialRetreatSwitchSideComponent>},
      {K::Retreat_DoAdvance, &MakeTutorialPanel<TutorialRetreatDoAdvanceComponent>},
      {K::JoinBattle_Case1, &MakeTutorialPanel<TutorialJoinBattleCase1Component>},
      {K::JoinBattle_Case2, &MakeTutorialPanel<TutorialJoinBattleCase2Component>},
      {K::JoinBattle_Morale, &MakeTutorialPanel<TutorialJoinBattleMoraleComponent>},
      {K::JoinBattle_Do1, &MakeTutorialPanel<TutorialJoinBattleDo1Component>},
      {K::JoinBattle_Do2, &MakeTutorialPanel<TutorialJoinBattleDo2Component>},
      {K::Assault_InCity, &MakeTutorialPanel<TutorialAssaultInCityComponent>},
      {K::Assault_AllInCity, &MakeTutorialPanel<TutorialAssaultAllInCityComponent>},
      {K::Assault_InCity2, &MakeTutorialPanel<TutorialAssaultInCity2Component>},
      {K::Assault_Next, &MakeTutorialPanel<TutorialAssaultGoToBattleComponent>},
      {K::Assault_Die, &MakeTutorialPanel<TutorialAssaultDieRollComponent>},
      {K::Assault_NextBattle, &MakeTutorialPanel<TutorialAssaultNextBattleComponent>},
      {K::Assault_Siege, &MakeTutorialPanel<TutorialAssaultSiegeComponent>},
      {K::Assault_DoSiege, &MakeTutorialPanel<TutorialAssaultDoSiegeComponent>},
  };
  return entries;
}
