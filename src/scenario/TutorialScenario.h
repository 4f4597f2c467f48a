// Tutorials: scenarios that walk the player through the rules in guided steps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infra/Enum.h"
#include "scenario/Scenario.h"

// Xml: the tutorial starts from a prepared position read from a data file.
enum class TutorialLoadingType { New = 0, Xml = 1 };
PELLMOOR_ENUM_NAMES(TutorialLoadingType, New, Xml);

// Which step a step is; each step panel serves exactly one kind. The numbers are fixed.
enum class TutorialStepType : std::int32_t {
  None,
  Overrun_Intro,
  Overrun_Stack,
  Overrun_Ratio,
  Overrun_Cost,
  Overrun_Do,
  Overrun_Map,
  Overrun_Eliminated,
  Overrun_Supply,
  Overrun_City,
  Overrun_Cavalry,
  Overrun_After,
  End,
  Supply_Path,
  Supply_Source,
  Supply_MP3,
  Supply_Depot,
  Supply_OutOfSupply,
  Supply_EnemySP,
  Supply_Color,
  Supply_Neutral,
  Supply_Effects,
  Move_Blue,
  Move_I,
  Move_C,
  Move_IL,
  Move_L,
  Move_Enemy,
  Move_Terrain,
  Move_Cancel,
  Move_Drop,
  Move_Color,
  Move_Detach,
  Move_Detach2,
  Move_Do,
  Move_Size,
  Move_Allowance,
  Attrition_Choice,
  Attrition_DieRoll,
  Attrition_ModifierNegative,
  Attrition_ModifierPositive,
  Attrition_Segment,
  Attrition_Table,
  Attrition_Threshold,
  Attrition_Intro,
  Attrition_LeaveTable,
  Attrition_End,
  ForcedMarching_3MP,
  ForcedMarching_Cancel,
  ForcedMarching_Color,
  ForcedMarching_Destination,
  ForcedMarching_Die,
  ForcedMarching_Once,
  ForcedMarching_Path,
  ForcedMarching_Result,
  ForcedMarching_SelectForce,
  ForcedMarching_DRMAgainst,
  ForcedMarching_DRMPro,
  LandAttack_Init,
  LandAttack_Limit,
  LandAttack_NoLeader,
  LandAttack_Do,
  LandAttack_Blue,
  LandAttack_Hexes,
  LandAttack_End,
  LandCombat_Die,
  LandCombat_GoToLoss,
  LandCombat_Intro,
  LandCombat_LargerForce,
  LandCombat_LossScreen,
  LandCombat_Modifiers_Leadership,
  LandCombat_Modifiers_Morale,
  LandCombat_Modifiers_Terrain,
  LandCombat_RatioDRM,
  LandCombat_Result_Loss,
  LandCombat_Result_Morale,
  Retreat_Advance,
  Retreat_Cavalry,
  Retreat_Color,
  Retreat_DoAdvance,
  Retreat_DoRetreat,
  Retreat_EnemyLines,
  Retreat_Mandatory,
  Retreat_Original,
  Retreat_OtherSide,
  Retreat_Split,
  Retreat_SupplySource,
  Retreat_Voluntary,
  JoinBattle_Attempt,
  JoinBattle_Case1,
  JoinBattle_Case2,
  JoinBattle_Chance,
  JoinBattle_Do1,
  JoinBattle_Do2,
  JoinBattle_Failure,
  JoinBattle_Morale,
  JoinBattle_Regrouping,
  JoinBattle_Retreat,
  JoinBattle_Success,
  Assault_AllInCity,
  Assault_Choice,
  Assault_Die,
  Assault_DoSiege,
  Assault_InCity2,
  Assault_InCity,
  Assault_Intro,
  Assault_MaxInCity,
  Assault_Next,
  Assault_Ratio,
  Assault_Siege,
  Assault_SiegeDie,
  Assault_SiegeEffects,
  Assault_SiegeMove,
  Assault_SiegeValue,
  Assault_Surrender,
  Assault_Sustain,
  Assault_NextBattle,
  LeaderLoss_Chance,
  LeaderLoss_Chance2,
  LeaderLoss_GoToReinforcement,
  LeaderLoss_Reinforcement,
  LeaderLoss_Siege,
  Entrenchment_EndMove,
  Entrenchment_Mark,
  Entrenchment_SPNoMove,
  Entrenchment_City,
  Entrenchment_Bonus,
  Entrenchment_Duration,
};
PELLMOOR_ENUM_NAMES(
    TutorialStepType, None, Overrun_Intro, Overrun_Stack, Overrun_Ratio, Overrun_Cost, Overrun_Do, Overrun_Map,
    Overrun_Eliminated, Overrun_Supply, Overrun_City, Overrun_Cavalry, Overrun_After, End, Supply_Path, Supply_Source,
    Supply_MP3, Supply_Depot, Supply_OutOfSupply, Supply_EnemySP, Supply_Color, Supply_Neutral, Supply_Effects,
    Move_Blue, Move_I, Move_C, Move_IL, Move_L, Move_Enemy, Move_Terrain, Move_Cancel, Move_Drop, Move_Color,
    Move_Detach, Move_Detach2, Move_Do, Move_Size, Move_Allowance, Attrition_Choice, Attrition_DieRoll,
    Attrition_ModifierNegative, Attrition_ModifierPositive, Attrition_Segment, Attrition_Table, Attrition_Threshold,
    Attrition_Intro, Attrition_LeaveTable, Attrition_End, ForcedMarching_3MP, ForcedMarching_Cancel,
    ForcedMarching_Color, ForcedMarching_Destination, ForcedMarching_Die, ForcedMarching_Once, ForcedMarching_Path,
    ForcedMarching_Result, ForcedMarching_SelectForce, ForcedMarching_DRMAgainst, ForcedMarching_DRMPro,
    LandAttack_Init, LandAttack_Limit, LandAttack_NoLeader, LandAttack_Do, LandAttack_Blue, LandAttack_Hexes,
    LandAttack_End, LandCombat_Die, LandCombat_GoToLoss, LandCombat_Intro, LandCombat_LargerForce,
    LandCombat_LossScreen, LandCombat_Modifiers_Leadership, LandCombat_Modifiers_Morale, LandCombat_Modifiers_Terrain,
    LandCombat_RatioDRM, LandCombat_Result_Loss, LandCombat_Result_Morale, Retreat_Advance, Retreat_Cavalry,
    Retreat_Color, Retreat_DoAdvance, Retreat_DoRetreat, Retreat_EnemyLines, Retreat_Mandatory, Retreat_Original,
    Retreat_OtherSide, Retreat_Split, Retreat_SupplySource, Retreat_Voluntary, JoinBattle_Attempt, JoinBattle_Case1,
    JoinBattle_Case2, JoinBattle_Chance, JoinBattle_Do1, JoinBattle_Do2, JoinBattle_Failure, JoinBattle_Morale,
    JoinBattle_Regrouping, JoinBattle_Retreat, JoinBattle_Success, Assault_AllInCity, Assault_Choice, Assault_Die,
    Assault_DoSiege, Assault_InCity2, Assault_InCity, Assault_Intro, Assault_MaxInCity, Assault_Next, Assault_Ratio,
    Assault_Siege, Assault_SiegeDie, Assault_SiegeEffects, Assault_SiegeMove, Assault_SiegeValue, Assault_Surrender,
    Assault_Sustain, Assault_NextBattle, LeaderLoss_Chance, LeaderLoss_Chance2, LeaderLoss_GoToReinforcement,
    LeaderLoss_Reinforcement, LeaderLoss_Siege, Entrenchment_EndMove, Entrenchment_Mark, Entrenchment_SPNoMove,
    Entrenchment_City, Entrenchment_Bonus, Entrenchment_Duration);

class TutorialStep;
using TutorialStepList = std::vector<std::shared_ptr<TutorialStep>>;

// One guided step of a tutorial: its text is already in the player's language when the list is
// built, so a language change shows only at the next start.
class TutorialStep {
 public:
  TutorialStep(TutorialStepType id, std::string stepText, bool mustAct)
      : stepID(id), text(std::move(stepText)), requiredAction(mustAct) {}
  virtual ~TutorialStep() = default;

  TutorialStepType stepID = TutorialStepType::None;
  std::string text;
  // The step ends on the player's action its panel watches, not on a Next button.
  bool requiredAction = false;

  // The scripts of the twelve tutorials, a new list on every call.
  static TutorialStepList GetStepsForAttritionTutorial();
  static TutorialStepList GetStepsForMovementTutorial();
  static TutorialStepList GetStepsForForcedMarchingTutorial();
  static TutorialStepList GetStepsForOverrunTutorial();
  static TutorialStepList GetStepsForSupplyTutorial();
  static TutorialStepList GetStepsForLandAttackTutorial();
  static TutorialStepList GetStepsForLandCombatTutorial();
  static TutorialStepList GetStepsForRetreatTutorial();
  static TutorialStepList GetStepsForJoinBattleTutorial();
  static TutorialStepList GetStepsForAssaultTutorial();
  static TutorialStepList GetStepsForLeaderCasualtiestTutorial();
  static TutorialStepList GetStepsForEntrenchmentTutorial();
};

class TutorialScenario : public Scenario {
 public:
  // Replaces the step list; the base has none.
  virtual void LoadTutorialSteps() { tutorialSteps = {}; }
  // Whether the game is left for the main menu when the tutorial ends.
  virtual bool QuitAtTheEnd() const { return true; }
  // The name of the tutorial's stored start position.
  virtual std::string XmlFileName() const { return EnumName(title); }
  // A tutorial without a set-up of its own starts on an empty map.
  void SetUp(SideType) override {}

  // The tutorial's own screen template; no tutorial names one.
  std::string prefabName;
  TutorialLoadingType loadingType = TutorialLoadingType::New;
  TutorialStepList tutorialSteps;

 protected:
  // Starts the steps at the first segment of the class Start that the turn sequence hands out,
  // once per run of the steps.
  template <class Start>
  void StartStepsAt(const std::shared_ptr<Segment>& segment, bool logLoading = false);

 private:
  void StartSteps(bool logLoading);
};

template <class Start>
void TutorialScenario::StartStepsAt(const std::shared_ptr<Segment>& segment, bool logLoading) {
  if (!std::dynamic_pointer_cast<Start>(segment)) return;
  StartSteps(logLoading);
}
