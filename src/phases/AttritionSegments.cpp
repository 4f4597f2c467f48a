// The attrition segments of a side's half: the roll (x500) and the attrition itself (x505), with
// the loss window for a person and the removal of what was lost when the segment is left.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "channels/LossChoice.h"
#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "eventlog/MonthlyLogEvents.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LossGameEvent.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "scenarios/tutorials/AttritionTutorial.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"

namespace {

// Rolls for attrition, applies the result to a side's land forces and fleets, lets a person choose
// the losses and removes them. AttritionRollSegment leaves its dice in the scenario core, so it
// has to run before AttritionSegment reads them. There PrepareRun works out the losses, PlayerRun
// prepares and shows the choice, and BeforeNextSegment clears away destroyed units. The two map
// area constants are inclusive bounds for the local rolls.
constexpr int kFirstMapArea = 1;
constexpr int kLastMapArea = 4;

bool NavalRulesInForce(const Scenario* scenario) {
  return scenario && hooks::Movement(scenario)->IsUsingCampaignNavalRules();
}

bool LocalAttritionPlayed(const Scenario* scenario) {
  return scenario && hooks::Core(scenario)->IsOptionPlayed(OptionType::LocalAttrition);
}

// The roll that applies to the force: its nation's local roll in its map area under local
// attrition, else the global one; 0 means the force is spared.
int RollForForce(const Scenario& scenario, const LandForce& force, int globalRoll) {
  if (!LocalAttritionPlayed(&scenario)) return globalRoll;
  auto nation = force.MainNation();
  auto grid = GD::map();
  // Without a nation or a map no local roll can be looked up, and 0 makes PrepareRun skip the
  // force.
  if (!nation || !grid) return 0;
  return hooks::Core(&scenario)->GetAttritionLocalDieRoll(nation->nationType(), grid->GetMapArea(force.hexNumber()));
}

}  // namespace

std::string AttritionRollSegment::Title() const { return L::Str("Step_Attrition_Roll"); }

// Only prepares dice and answers false on every path. The global die is set even under local
// attrition, because the fleet check in AttritionSegment still depends on it.
bool AttritionRollSegment::PrepareRun() {
  auto scenario = GD::scenario();
  if (!scenario) return false;
  hooks::Core(scenario)->ResetAttritionDieRoll();
  int roll = DiceUtil::DX(6);
  // The tutorial raises a roll of 1 to 4 to 5 and leaves 5 and 6 alone.
  if (std::dynamic_pointer_cast<AttritionTutorial>(scenario)) roll = std::max(roll, 5);
  hooks::Core(scenario)->SetAttritionGlobalDieRoll(roll);
  if (LocalAttritionPlayed(scenario.get())) {
    for (const auto& nation : GD::AllNations()) {
      // Each major nation in play gets its own die for each of the areas 1 to 4, four rolls per
      // nation; RollForForce later picks one by nation and area.
      if (!nation || !nation->isMajor || nation->IsNotInPlay()) continue;
      for (int area = kFirstMapArea; area <= kLastMapArea; ++area)
        hooks::Core(scenario)->SetAttritionLocalDieRoll(nation->nationType(), area, DiceUtil::DX(6));
    }
  }
  return false;
}

std::string AttritionSegment::Title() const { return L::Str("Step_Attrition"); }

std::string AttritionSegment::Details() const { return L::Str("Step_Attrition_Details"); }

void AttritionSegment::RemoveDemoralization() {
  for (const auto& force : GD::GetForces(false)) force->UnDemoralize();
}

bool AttritionSegment::PrepareRun() {
  GD::Save();
  RemoveDemoralization();
  LandForce::RegroupAllLandForcesPerHexAndPerSide(false);
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  auto scenario = GD::scenario();
  if (!scenario) return false;
  const bool naval = NavalRulesInForce(scenario.get());
  if (naval) {
    NavalForce::RegroupAllForces(side);
    NavalForce::ResetCasuatyStatus();
  }
  auto sequence = GD::GameSequence();
  // This exit comes after the save, the regrouping and the control check, so those happen on a
  // skipped first turn too; only the losses and the log entry are left out.
  if (sequence && sequence->IsFirstTurn() && hooks::Supply(scenario)->SkipAttritionOnFirstTurn()) return false;

  const int roll = hooks::Core(scenario)->GetAttritionGlobalDieRoll();
  int loss = 0;
  for (const auto& force : LandForce::Forces(side)) {
    int forceRoll = RollForForce(*scenario, *force, roll);
    if (forceRoll < 1) continue;
    loss += force->CheckAttrition(forceRoll);
  }
  int withLosses = 0;
  // Counted separately from loss, which is a total for the log. The answer depends on forces that
  // still have a loss to choose, so a loss can be logged without any choice following.
  for (const auto& force : LandForce::Forces(side)) withLosses += force->HasLossToChoose(false) ? 1 : 0;

  bool navalChecked = false;
  // Fleets are checked only on a global 6. Each fleet at sea then needs a 5 or 6 on a die of its
  // own, and one such check makes the method answer true even if it adds no loss.
  if (roll == 6 && naval) {
    for (const auto& fleet : NavalForce::NavalForces(side)) {
      if (!fleet->AtSea()) continue;
      if (DiceUtil::DX(6) < 5) continue;
      loss += fleet->CheckAttrition();
      navalChecked = true;
    }
  }

  // The entry has room for a single die, which local attrition, with its many rolls, does not
  // have.
  if (!LocalAttritionPlayed(scenario.get())) {
    auto entry = std::make_shared<AttritionLogEvent>();
    entry->dieRoll = roll;
    entry->loss = loss;
    entry->rollingSide = side;
    GD::AddLogEvent(entry);
  }
  return withLosses > 0 || navalChecked;
}

void AttritionSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  // Old snapshots are emptied before the present state is recorded, so these hold the position as
  // it was before any loss is chosen.
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  GD::EmptyNavalForceSnapshots();
  GD::RecordNavalForceSnapshot();
  GD::EmptyLogsSnapshots();
  GD::RecordLogsSnapshot();

  auto event = GE::GetOrCreate<LossGameEvent>();
  event->Clear();
  auto losing = std::make_shared<LandForceGroup>();
  for (const auto& force : LandForce::Forces(side)) {
    if (!force->HasLossToChoose(false) || force->attritionLoss() <= 0) continue;
    const int loss = force->attritionLoss();
    event->lossToTake = loss;
    // The rules are built before the event is given lossRules. PreComputeLosses runs ahead of the
    // test for a choice below, so it has been done even when no window opens.
    force->BuildAttritionRules();
    event->SetRules(force->lossRules);
    force->PreComputeLosses(loss, false);
    losing->Add(force);
  }
  auto fleets = std::make_shared<NavalForceGroup>();
  for (const auto& fleet : NavalForce::NavalForces(side))
    if (fleet->attrition > 0) fleets->Add(fleet);

  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  // With nothing to lose, or no choice allowed, the sequence is moved on at once. Otherwise it
  // waits until OnLossChosen runs it, so each path calls Run no more than once.
  if ((losing->Count() == 0 && fleets->Count() == 0) || !scenario || !hooks::Battles(scenario)->MayChooseLosses()) {
    if (sequence) sequence->Run();
    return;
  }
  // The loss channel holds one kind of force at a time: the land forces when there are any.
  if (losing->Count() > 0)
    event->SetForces(losing);
  else
    event->SetNavalForces(fleets);
  auto request = std::make_shared<LossChoiceRequest>();
  request->forces = losing;
  request->navalForces = fleets;
  request->mayCancel = false;
  request->destroyLosses = false;
  request->globalRules = false;
  // The callback holds a bare pointer to this segment, which must therefore outlive the request.
  request->onValidate = [this] { OnLossChosen(); };
  GD::hud()->ShowLossChoice(request);
}

void AttritionSegment::OnLossChosen() {
  GD::hud()->HideCurrentWindow();
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

// Answers a copy, so changing it does not touch the event; without rules it is an empty list.
GameEntityRulesList AttritionSegment::RuleSet() {
  auto rules = GE::GetOrCreate<LossGameEvent>()->rules();
  return rules ? *rules : GameEntityRulesList{};
}

bool AttritionSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  if (!mapPiece) return false;
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const ILandForceCounter*>(component.get())) {
      // The first land force counter among the components decides; later ones are not looked at.
      auto force = counter->landForce();
      return force && force->HasLossToChoose(false) && force->side() == GD::SidePlayedByHumanPlayerOnThisDevice();
    }
  return false;
}

void AttritionSegment::BeforeNextSegment() {
  std::vector<int> hexes;
  for (const auto& force : LandForce::Forces(side)) {
    force->lossRules = std::make_shared<GameEntityRulesList>();
    // The hex is noted before the destroyed units are removed, while they can still be counted. It
    // enters the list once, however many forces there lost combat steps.
    auto destroyed = force->DestroyedUnits();
    if (destroyed && destroyed->CombatSteps(false) > 0 &&
        std::find(hexes.begin(), hexes.end(), force->hexNumber()) == hexes.end())
      hexes.push_back(force->hexNumber());
    force->RemoveDestroyedUnits();
    force->willGetDoubleAttrition = false;
  }
  if (NavalRulesInForce(GD::scenario().get())) {
    auto fleets = NavalForce::NavalForces(side);
    for (int i = fleets.Count() - 1; i >= 0; --i) {
      auto fleet = fleets[i];
      fleet->ResetLossRules();
      fleet->RemoveDestroyedUnits();
      for (const auto& unit : fleet->GetNavalUnits()) {
        auto admiral = std::dynamic_pointer_cast<Admiral>(unit);
        // Admirals that did not fight in this combat phase are passed over; the others have their
        // casualty check before their status is reset.
        if (!admiral || !admiral->hasFoughtThisCombatPhase) continue;
        admiral->CheckCasualty(true);
        admiral->ResetStatus();
      }
    }
    NavalForce::ResetCasuatyStatus();
  }
  // Supply is checked after the removals, so it works on the forces that are left, and only for
  // hexes where combat steps were lost.
  if (!hexes.empty()) LandForce::GlobalSupplyCheck(hexes);
  GD::ApplyTempLossAndForcePool();
}
