// The scripts of the twelve tutorials. Texts are resolved when a list is built, so a tutorial
// keeps the language it started in.
#include <initializer_list>
#include <memory>
#include <string>

#include "infra/LocalizeManager.h"
#include "scenario/TutorialScenario.h"

namespace {

using T = TutorialStepType;

// Builds the step list of each tutorial from a table of rows. A row pairs a step id with its text
// and a flag; Key fills one from a single text key, while rows joining several texts are written
// out in place. Build turns the rows into shared TutorialStep objects in the same order, so the
// order of rows is the order of the lesson. A tutorial's LoadTutorialSteps calls one of these
// functions and stores the result.
struct Row {
  T id;
  // Holds the finished text, not its key: by the time a row exists the lookup is done.
  std::string text;
  // Marks a step that calls for an action, such as showing a supply path, as opposed to one that
  // is only read.
  bool requiredAction;
};

// A row whose text is one key.
Row Key(T id, const char* key, bool requiredAction) { return {id, L::Str(key), requiredAction}; }

// Makes one step per row and keeps duplicates, which the overrun script needs because it uses one
// id twice. An initializer_list gives only const access, so the texts are copied, not moved. An
// empty list of rows gives an empty list of steps.
TutorialStepList Build(std::initializer_list<Row> rows) {
  TutorialStepList steps;
  steps.reserve(rows.size());
  for (const Row& row : rows) steps.push_back(std::make_shared<TutorialStep>(row.id, row.text, row.requiredAction));
  return steps;
}

// Shared last row of every script except land combat, so a change to its text or flag reaches the
// other eleven.
Row EndRow() { return Key(T::End, "Tutorial_End", false); }

}  // namespace

// Ten steps: after the opening action come four to read, then three actions in a row, from the
// segment to leaving the table. Ids and keys differ in places, as in ModifierNegative and
// Modifiers_Negative, so neither can be derived from the other.
TutorialStepList TutorialStep::GetStepsForAttritionTutorial() {
  return Build({
      Key(T::Attrition_Intro, "Tutorial_Attrition_Intro", true),
      Key(T::Attrition_Threshold, "Tutorial_Attrition_Threshold", false),
      Key(T::Attrition_DieRoll, "Tutorial_Attrition_DieRoll", false),
      Key(T::Attrition_ModifierNegative, "Tutorial_Attrition_Modifiers_Negative", false),
      Key(T::Attrition_ModifierPositive, "Tutorial_Attrition_Modifiers_Positive", false),
      Key(T::Attrition_Segment, "Tutorial_Attrition_Segment", true),
      Key(T::Attrition_Table, "Tutorial_Attrition_Table", true),
      Key(T::Attrition_LeaveTable, "Tutorial_Attrition_LeaveTable", true),
      Key(T::Attrition_Choice, "Tutorial_Attrition_Choice", false),
      EndRow(),
  });
}

// Fifteen steps, of which the first ten only explain. Actions are asked for at Move_Do and
// Move_Detach, with Move_Drop between them as a step to read.
TutorialStepList TutorialStep::GetStepsForMovementTutorial() {
  return Build({
      Key(T::Move_Blue, "Tutorial_Movement_Blue", false),
      Key(T::Move_I, "Tutorial_Movement_I", false),
      Key(T::Move_C, "Tutorial_Movement_C", false),
      Key(T::Move_IL, "Tutorial_Movement_IL", false),
      Key(T::Move_L, "Tutorial_Movement_L", false),
      Key(T::Move_Size, "Tutorial_Movement_Size", false),
      Key(T::Move_Allowance, "Tutorial_Movement_Allowance", false),
      Key(T::Move_Terrain, "Tutorial_Movement_Terrain", false),
      Key(T::Move_Color, "Tutorial_Movement_Color", false),
      Key(T::Move_Enemy, "Tutorial_Movement_Enemy", false),
      Key(T::Move_Do, "Tutorial_Movement_Do", true),
      Key(T::Move_Drop, "Tutorial_Movement_Drop", false),
      Key(T::Move_Detach, "Tutorial_Movement_Detach", true),
      Key(T::Move_Cancel, "Tutorial_Movement_Cancel", false),
      EndRow(),
  });
}

// Twelve steps that follow one march in order: select the force, then destination, path, die and
// result. The last four are consecutive actions, so a row put between them would interrupt the
// march. The rules on repeating, cancelling and modifiers come after it.
TutorialStepList TutorialStep::GetStepsForForcedMarchingTutorial() {
  return Build({
      Key(T::ForcedMarching_3MP, "Tutorial_ForcedMarching_3PM", false),
      Key(T::ForcedMarching_SelectForce, "Tutorial_ForcedMarching_SelectForce", true),
      Key(T::ForcedMarching_Color, "Tutorial_ForcedMarching_Color", false),
      Key(T::ForcedMarching_Destination, "Tutorial_ForcedMarching_Destination", true),
      Key(T::ForcedMarching_Path, "Tutorial_ForcedMarching_Path", true),
      Key(T::ForcedMarching_Die, "Tutorial_ForcedMarching_Die", true),
      Key(T::ForcedMarching_Result, "Tutorial_ForcedMarching_Result", true),
      Key(T::ForcedMarching_Once, "Tutorial_ForcedMarching_Once", false),
      // The forced-march window's own text.
      Key(T::ForcedMarching_Cancel, "ForcedMarching_NoCancel", false),
      Key(T::ForcedMarching_DRMAgainst, "Tutorial_ForcedMarching_DRMAgainst", false),
      Key(T::ForcedMarching_DRMPro, "Tutorial_ForcedMarching_DRMPro", false),
      EndRow(),
  });
}

// Eleven steps with a single action, Overrun_Do, in fifth place. Since Overrun_Intro stands both
// first and fourth, an id alone does not identify a step here; its position does.
TutorialStepList TutorialStep::GetStepsForOverrunTutorial() {
  return Build({
      Key(T::Overrun_Intro, "Tutorial_Overrun_Intro", false),
      Key(T::Overrun_Stack, "Tutorial_Overrun_Stack", false),
      Key(T::Overrun_Ratio, "Tutorial_Overrun_Ratio", false),
      // The first panel comes back with the cost text.
      Key(T::Overrun_Intro, "Tutorial_Overrun_Cost", false),
      Key(T::Overrun_Do, "Tutorial_Overrun_Do", true),
      Key(T::Overrun_Eliminated, "Tutorial_Overrun_Eliminated", false),
      Key(T::Overrun_Supply, "Tutorial_Overrun_Supply", false),
      Key(T::Overrun_City, "Tutorial_Overrun_City", false),
      Key(T::Overrun_Cavalry, "Tutorial_Overrun_Cavalry", false),
      Key(T::Overrun_After, "Tutorial_Overrun_After", false),
      EndRow(),
  });
}

// Eleven steps; apart from the shared opening, only Supply_Path is marked as an action. The
// effects step builds one text from five: a heading, a blank line, three dashed items and a last
// line without a dash.
TutorialStepList TutorialStep::GetStepsForSupplyTutorial() {
  // Opens as the attrition tutorial does: both start at the begin-turn phase.
  return Build({
      Key(T::Attrition_Intro, "Tutorial_Attrition_Intro", true),
      Key(T::Supply_Source, "Tutorial_Supply_Source", false),
      Key(T::Supply_MP3, "Tutorial_Supply_Source3MP", false),
      Key(T::Supply_Depot, "Tutorial_Supply_Depot", false),
      // Its panel offers Next once a supply path has been shown.
      Key(T::Supply_Path, "Tutorial_Supply_Path", true),
      Key(T::Supply_Color, "Tutorial_Supply_Color", false),
      Key(T::Supply_OutOfSupply, "Tutorial_Supply_Symbol", false),
      Key(T::Supply_EnemySP, "Tutorial_Supply_EnemySP", false),
      Key(T::Supply_Neutral, "Tutorial_Supply_Neutral", false),
      {T::Supply_Effects,
       L::Str("Tutorial_Supply_Effects") + "\n\n- " + L::Str("Tutorial_Supply_Effects_Attrition") + "\n- " +
           L::Str("Tutorial_Supply_Effects_Overrun") + "\n- " + L::Str("Tutorial_Supply_Effects_Halved") + "\n" +
           L::Str("Tutorial_Supply_Effects_Advance"),
       false},
      EndRow(),
  });
}

// Eight steps around one action, LandAttack_Do: three prepare it and the rest explain what the
// player then sees.
TutorialStepList TutorialStep::GetStepsForLandAttackTutorial() {
  return Build({
      Key(T::LandAttack_Init, "Tutorial_LandAttacks_Init", false),
      Key(T::LandAttack_NoLeader, "Tutorial_LandAttacks_NoLeader", false),
      Key(T::LandAttack_Limit, "Tutorial_LandAttacks_Limit", false),
      Key(T::LandAttack_Do, "Tutorial_LandAttacks_Do", true),
      Key(T::LandAttack_Blue, "Tutorial_LandAttacks_Blue", false),
      Key(T::LandAttack_Hexes, "Tutorial_LandAttacks_Hexes", false),
      Key(T::LandAttack_End, "Tutorial_LandAttacks_End", false),
      EndRow(),
  });
}

// Nine steps, with actions at the intro and the die. The list contains no T::End, so code that
// looks for that id to detect the end would not find it here. The morale step adds two
// Force_Morale texts, whose keys lack the tutorial prefix.
TutorialStepList TutorialStep::GetStepsForLandCombatTutorial() {
  // No closing step of its own: the last step carries the closing text.
  return Build({
      Key(T::LandCombat_Intro, "Tutorial_LandCombat_Intro", true),
      Key(T::LandCombat_LargerForce, "Tutorial_LandCombat_LargerForce", false),
      Key(T::LandCombat_RatioDRM, "Tutorial_LandCombat_RatioDRM", false),
      Key(T::LandCombat_Modifiers_Terrain, "Tutorial_LandCombat_Modifiers_Terrain", false),
      Key(T::LandCombat_Modifiers_Leadership, "Tutorial_LandCombat_Modifiers_Leadership", false),
      {T::LandCombat_Modifiers_Morale,
       L::Str("Tutorial_LandCombat_Modifiers_Morale") + "\n\n" + L::Str("Force_Morale") + "\n" +
           L::Str("Force_Morale_LandBattle"),
       false},
      Key(T::LandCombat_Die, "Tutorial_LandCombat_Die", true),
      Key(T::LandCombat_Result_Morale, "Tutorial_LandCombat_Result_Morale", false),
      {T::LandCombat_Result_Loss, L::Str("Tutorial_LandCombat_Result_Loss") + "\n\n" + L::Str("Tutorial_End"), false},
  });
}

// Thirteen steps, with six to read before the first action. The three actions keep the order of
// play: the player's retreat, the other side's retreat, then the advance.
TutorialStepList TutorialStep::GetStepsForRetreatTutorial() {
  return Build({
      Key(T::Retreat_Mandatory, "Tutorial_Retreat_Mandatory", false),
      Key(T::Retreat_Voluntary, "Tutorial_Retreat_Voluntary", false),
      Key(T::Retreat_SupplySource, "Tutorial_Retreat_SupplySource", false),
      Key(T::Retreat_Split, "Tutorial_Retreat_Split", false),
      Key(T::Retreat_EnemyLines, "Tutorial_Retreat_EnemyLines", false),
      Key(T::Retreat_Cavalry, "Tutorial_Retreat_Cavalry", false),
      Key(T::Retreat_DoRetreat, "Tutorial_Retreat_DoRetreat", true),
      Key(T::Retreat_Color, "Tutorial_Retreat_Color", false),
      Key(T::Retreat_Original, "Tutorial_Retreat_Original", false),
      Key(T::Retreat_OtherSide, "Tutorial_Retreat_OtherSide", true),
      Key(T::Retreat_Advance, "Tutorial_Retreat_Advance", false),
      Key(T::Retreat_DoAdvance, "Tutorial_Retreat_DoAdvance", true),
      EndRow(),
  });
}

// Twelve steps covering two attempts. The list is linear and cannot branch on a die, so Do1 is
// always followed by the failure text and Do2 by the success text. That holds only because
// JoinBattleTutorial::ForceJoinBattleModifier forces those results with -6 and +6.
TutorialStepList TutorialStep::GetStepsForJoinBattleTutorial() {
  return Build({
      {T::JoinBattle_Case1, L::Str("Tutorial_JoinBattle_Case1") + "\n" + L::Str("Tutorial_JoinBattle_Case1a"), false},
      Key(T::JoinBattle_Retreat, "Tutorial_JoinBattle_Retreat", false),
      Key(T::JoinBattle_Chance, "Tutorial_JoinBattle_Chance", false),
      Key(T::JoinBattle_Do1, "Tutorial_JoinBattle_Do1", true),
      // The join-battle window's own warning.
      Key(T::JoinBattle_Failure, "JoinBattle_Warning", false),
      Key(T::JoinBattle_Attempt, "Tutorial_JoinBattle_Attempt", false),
      {T::JoinBattle_Case2, L::Str("Tutorial_JoinBattle_Case2") + "\n" + L::Str("Tutorial_JoinBattle_Case2a"), false},
      Key(T::JoinBattle_Do2, "Tutorial_JoinBattle_Do2", true),
      Key(T::JoinBattle_Success, "Tutorial_JoinBattle_Success", false),
      Key(T::JoinBattle_Regrouping, "Tutorial_JoinBattle_Regrouping", false),
      Key(T::JoinBattle_Morale, "Tutorial_JoinBattle_Morale", false),
      EndRow(),
  });
}

// Nineteen steps, the longest script, in two parts: the assault up to Assault_Surrender, then the
// siege, reached through Assault_NextBattle. Eight rows are actions. Assault_Die is one of them
// but Assault_SiegeDie is not, so the two die steps behave differently.
TutorialStepList TutorialStep::GetStepsForAssaultTutorial() {
  return Build({
      {T::Assault_Intro, L::Str("Tutorial_Assault_Intro") + "\n\n" + L::Str("Tutorial_Assault_Intro2"), false},
      Key(T::Assault_InCity, "Tutorial_Assault_InCity", true),
      Key(T::Assault_MaxInCity, "Tutorial_Assault_MaxInCity", false),
      Key(T::Assault_AllInCity, "Tutorial_Assault_AllInCity", true),
      Key(T::Assault_InCity2, "Tutorial_Assault_InCity2", true),
      Key(T::Assault_Next, "Tutorial_Assault_Next", true),
      {T::Assault_Ratio,
       L::Str("Tutorial_Assault_Ratio") + "\n" + L::Str("Tutorial_Assault_Morale") + "\n" +
           L::Str("TerrainIgnoredAssault"),
       false},
      Key(T::Assault_Choice, "Tutorial_Assault_Choice", false),
      Key(T::Assault_Die, "Tutorial_Assault_Die", true),
      Key(T::Assault_Surrender, "Tutorial_Assault_Surrender", false),
      Key(T::Assault_NextBattle, "Tutorial_Assault_NextBattle", true),
      Key(T::Assault_Siege, "Tutorial_Assault_Siege", true),
      Key(T::Assault_Sustain, "Tutorial_Assault_Sustain", false),
      Key(T::Assault_DoSiege, "Tutorial_Assault_DoSiege", true),
      Key(T::Assault_SiegeMove, "Tutorial_Assault_SiegeMove", false),
      Key(T::Assault_SiegeValue, "Tutorial_Assault_SiegeValue", false),
      Key(T::Assault_SiegeDie, "Tutorial_Assault_SiegeDie", false),
      Key(T::Assault_SiegeEffects, "Tutorial_Assault_SiegeEffects", false),
      EndRow(),
  });
}

// Six steps with one action, going to the reinforcements. The second step joins three texts with
// blank lines, so Chance3 and Chance4 have keys but no steps of their own. The units arriving in
// June and July come from LeaderCasualtiesTutorial::TurnReinforcement.
TutorialStepList TutorialStep::GetStepsForLeaderCasualtiestTutorial() {
  return Build({
      Key(T::LeaderLoss_Chance, "Tutorial_LeaderLoss_Chance", false),
      {T::LeaderLoss_Chance2,
       L::Str("Tutorial_LeaderLoss_Chance2") + "\n\n" + L::Str("Tutorial_LeaderLoss_Chance3") + "\n\n" +
           L::Str("Tutorial_LeaderLoss_Chance4"),
       false},
      Key(T::LeaderLoss_GoToReinforcement, "Tutorial_LeaderLoss_GoToReinforcement", true),
      Key(T::LeaderLoss_Reinforcement, "Tutorial_LeaderLoss_Reinforcement", false),
      Key(T::LeaderLoss_Siege, "Tutorial_LeaderLoss_Siege", false),
      EndRow(),
  });
}

// Seven steps, with Entrenchment_EndMove as the only action. The borrowed texts appear in the
// order Description, 3, 2, 4, because the mark and the bonus are explained after the move has
// ended. Rewording one of them changes the force information as well.
TutorialStepList TutorialStep::GetStepsForEntrenchmentTutorial() {
  // Four steps show the entrenchment texts of the force information.
  return Build({
      Key(T::Entrenchment_SPNoMove, "Entrenchment_Description", false),
      Key(T::Entrenchment_City, "Entrenchment_Description3", false),
      Key(T::Entrenchment_EndMove, "Tutorial_Entrenchment_EndMove", true),
      Key(T::Entrenchment_Mark, "Tutorial_Entrenchment_Mark", false),
      Key(T::Entrenchment_Bonus, "Entrenchment_Description2", false),
      Key(T::Entrenchment_Duration, "Entrenchment_Description4", false),
      EndRow(),
  });
}
