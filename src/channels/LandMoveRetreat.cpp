// The land move controller's retreats and advances after combat, and its place as the move
// controller the force rules reach through MoveManager.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "channels/BattleGameEvent.h"
#include "channels/LossChoice.h"
#include "eventlog/LandCombatLogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "forces/MoveManagerSingleton.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/MapSelector.h"
#include "state/SceneViews.h"
#include "state/Side.h"

namespace {

// Serves the force rules' requests with the one land move controller of the process.
class SingletonMoveController : public IMoveController {
 public:
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) override {
    MoveManagerSingleton::Instance().AdvanceAfterCombat(force, hex);
  }
  void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea) override {
    MoveManagerSingleton::Instance().RetreatAllForcesFromHex(hex, firstForce, bySea);
  }
  // Drops only the retreat under way; the controller's forced march is not touched by
  // ClearRetreatData.
  void ForgetForces() override { MoveManagerSingleton::Instance().ClearRetreatData(); }
  void AutoRetreat(const std::shared_ptr<LandForce>& force) override {
    MoveManagerSingleton::Instance().AutoRetreat(force);
  }
};

// Null when there is no map view, so each caller tests the result before using it.
std::shared_ptr<IMapSelector> Selector() {
  auto view = GD::mapView();
  return view ? view->MapSelector_() : nullptr;
}

// Builds the log entry common to withdrawals and advances. The force is cloned, so later moves and
// losses do not alter the entry, and the clone's battle number is set to -1 so that it no longer
// points to the battle; the entry carries that number itself.
template <class Entry>
std::shared_ptr<Entry> CombatEntry(const LandForce& force, const LandBattle& battle) {
  auto entry = std::make_shared<Entry>();
  entry->battleNumber = battle.number;
  entry->battleRound = battle.DisplayedRound();
  entry->side = SideType::Both;
  entry->isAttacking = force.side() == battle.attackerSide;
  entry->readBySide = force.side();
  entry->force = force.Clone();
  entry->force->battleNumber = -1;
  return entry;
}

void PushRetreatSnapshots() {
  GD::RecordForceSnapshot();
  GD::RecordLandBattlesSnapshot();
  GD::RecordLogsSnapshot();
}

// In this segment a force retreats alone rather than with its hex, and the loss to superior enemy
// cavalry in a committed battle is waived.
bool InCityShelterSegment() { return segment_rules::CurrentSegmentIs<CityShelterSegment>(); }

}  // namespace

// Installs the adapter only when no controller is present, so a second call changes nothing and a
// controller installed earlier stays.
void MoveManagerSingleton::InstallAsMoveController() {
  if (!MoveManager::Controller()) MoveManager::Install(std::make_shared<SingletonMoveController>());
}

// The group is held by weak references. This returns the forces still alive, in order, and the
// returned pointers keep them alive while the caller works.
std::vector<std::shared_ptr<LandForce>> MoveManagerSingleton::RetreatingForces() const {
  std::vector<std::shared_ptr<LandForce>> forces;
  for (const auto& held : retreatingForces)
    if (auto force = held.lock()) forces.push_back(force);
  return forces;
}

void MoveManagerSingleton::ClearRetreatData() {
  options.clear();
  retreatingForces.clear();
  retreatingForce.reset();
  retreratingForceSide = SideType::None;
  retreatFromHex = LandBattle::kOutOfMapHex;
}

// Collects the group and starts its first retreat; the rest follow through NextRetreatOrEnd. Only
// forces of the same side that share the first force's place, inside or outside the city, go
// along. Any retreat still pending is forgotten first.
void MoveManagerSingleton::RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea) {
  ClearRetreatData();
  retreatFromHex = hex;
  if (!firstForce) return;
  if (InCityShelterSegment()) {
    retreatingForces.push_back(firstForce);
  } else {
    for (const auto& force : LandForce::ForcesInHex(firstForce->side(), hex, false))
      if (force->inCity == firstForce->inCity) retreatingForces.push_back(force);
    // The force that was asked to retreat goes first.
    auto first = std::find_if(retreatingForces.begin(), retreatingForces.end(),
                              [&](const auto& held) { return held.lock() == firstForce; });
    // Moves the first force to the front and keeps the order of the others: A, B, C with C asked
    // first becomes C, A, B.
    if (first != retreatingForces.end()) std::rotate(retreatingForces.begin(), first, first + 1);
  }
  auto forces = RetreatingForces();
  if (forces.empty()) return;
  RetreatForce(forces.front(), bySea);
}

// Finds where one force may go, then takes one of four ways: no option, it stays; one option, it
// goes there; several for the computer or in a siege segment, a die picks; several for a person,
// the map selector asks. In the last case the method returns with the retreat still open, and
// OnRetreatSelect resumes it.
void MoveManagerSingleton::RetreatForce(const std::shared_ptr<LandForce>& force, bool bySea) {
  if (!force) return;
  retreatingForce = force;
  retreratingForceSide = force->side();
  options.clear();
  if (bySea) {
    if (auto scenario = GD::scenario()) options = hooks::Movement(scenario)->ForceWithdrawalOptionsBySea(*force);
  } else {
    options = force->WithdrawalOptions();
  }
  // A preferred hex narrows the choice to one only if it is among the options; otherwise the full
  // list stands.
  if (force->preferredRetreatHex > 0) {
    auto preferred = std::find_if(options.begin(), options.end(), [&](const auto& option) {
      return option && option->hex == force->preferredRetreatHex;
    });
    if (preferred != options.end()) options = {*preferred};
  }
  if (options.empty()) {
    // Nowhere to go: the force holds its hex and the others of the group still retreat.
    LogUtil::LogMessage("Retreat: force " + std::to_string(force->number) + " has no destination and stays on hex " +
                        std::to_string(force->hexNumber()));
    NextRetreatOrEnd(force, false);
    return;
  }
  bool siegeSegment = segment_rules::CurrentSegmentIs<SiegeSegment, SiegeRollSegment>();
  if (options.size() > 1 && (siegeSegment || GD::IsSidePlayedByComputer(force->side()))) {
    int pick = DiceUtil::DX(static_cast<int>(options.size()));
    // The roll counts from 1 and the vector from 0: with three options a roll of 3 takes index 2.
    // The clamp keeps the index within the list.
    RetreatTo(force, options[std::clamp(pick, 1, static_cast<int>(options.size())) - 1], true);
    return;
  }
  if (options.size() == 1) {
    // The computer takes its own losses: a person's loss window would hold its retreat open.
    RetreatTo(force, options.front(), GD::IsSidePlayedByComputer(force->side()));
    return;
  }
  auto selector = Selector();
  if (!selector) {
    LogUtil::LogMessage("Retreat: no map selector; force " + std::to_string(force->number) + " waits");
    return;
  }
  // The selector is shared with other uses of the map, so it is cleared before this retreat's
  // callbacks are set, and they must be set before Start.
  selector->Clear();
  selector->InspectMapPiecesOnMouseOverStacks = false;
  selector->onStart = [this] { OnRetreatStartSelector(); };
  selector->onSelect = [this](int hex, bool) { OnRetreatSelect(hex); };
  selector->onStop = [this] { OnRetreatStopSelector(); };
  selector->Start(L::Str("MapSelector_Withdraw"));
}

// Marks each destination on the map. Options that are null or whose hex is not on the grid are
// passed over, and a cell without a view keeps its status without being redrawn.
void MoveManagerSingleton::OnRetreatStartSelector() {
  GD::hud()->ShowCommandPanel(false);
  auto grid = GD::map();
  if (!grid) return;
  for (const auto& option : options) {
    if (!option) continue;
    auto cell = grid->HexWithNumber(option->hex);
    if (!cell) continue;
    cell->AddMoveStatus(CellMoveStatusType::Battle);
    cell->PushSelectStatus(CellSelectStatusType::Action);
    if (auto view = cell->view()) view->UpdateSelectStatus();
  }
}

// A click outside the options does nothing and leaves the selector running, so the player can
// choose again.
void MoveManagerSingleton::OnRetreatSelect(int hex) {
  auto force = retreatingForce.lock();
  auto grid = GD::map();
  if (!force || !grid || !grid->HexWithNumber(hex)) return;
  auto chosen =
      std::find_if(options.begin(), options.end(), [&](const auto& option) { return option && option->hex == hex; });
  if (chosen == options.end()) return;
  // Keeps its own reference, because the retreat can run on to the next force, and RetreatForce
  // then clears the options.
  auto option = *chosen;
  if (auto selector = Selector(); selector && selector->Started()) selector->Stop();
  RetreatTo(force, option, false);
}

void MoveManagerSingleton::OnRetreatStopSelector() {
  SceneViews::PlayAudioClip("SND_Movement_Panic_Cavalry", -1);
  if (auto selector = Selector()) selector->Clear();
  GD::hud()->ShowCommandPanel(true);
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
}

// Retreats a single force without asking anyone. The group holds just this force, so the others in
// its hex stay, and the automatic flag keeps the loss window closed, which lets the retreat finish
// within this call.
void MoveManagerSingleton::AutoRetreat(const std::shared_ptr<LandForce>& force) {
  LogUtil::LogMessage("AutoRetreat");
  if (!force) return;
  ClearRetreatData();
  retreatingForce = force;
  retreratingForceSide = force->side();
  retreatingForces.push_back(force);
  retreatFromHex = force->hexNumber();
  options = force->WithdrawalOptions();
  LogUtil::LogMessage("AutoRetreat after options");
  if (options.empty()) {
    LogUtil::LogMessage("AutoRetreat: force " + std::to_string(force->number) + " has no destination and stays");
    NextRetreatOrEnd(force, false);
  } else {
    RetreatTo(force, DiceUtil::RandomItemFromCollection(options), true);
  }
  LogUtil::LogMessage("AutoRetreat end");
}

// Works out the cavalry loss, moves the force, then settles the losses of the retreat. The cavalry
// comparisons and the distance need the force's old hex, so they come before SetHexNumber.
// FinalizeRetreatTo follows at once, or when the player validates the losses.
void MoveManagerSingleton::RetreatTo(const std::shared_ptr<LandForce>& force, const std::shared_ptr<MoveOption>& option,
                                     bool automatic) {
  if (!force || !option) return;
  auto grid = GD::map();
  auto scenario = GD::scenario();
  int cavalryLoss = 0;
  auto battle = force->CommittedBattle();
  if (battle) {
    // The flag on the battle lets this loss fall once: when two forces leave the same battle, the
    // first pays the step and the second does not while the flag stands.
    if (!battle->lossDuetoEnemyCav && !InCityShelterSegment() &&
        battle->SideWithCavalryInferiority() == force->side()) {
      cavalryLoss = 1;
      battle->lossDuetoEnemyCav = true;
    }
  } else if (force->InBesiegedPosition()) {
    // Without a committed battle, a besieged force compares cavalry in its own hex. It loses a
    // step if the enemy has cavalry there and the scenario grants him superiority, or if its own
    // cavalry steps are fewer than his.
    SideType enemy = Side::Opposite(force->side());
    LandForceGroup enemies = LandForce::ForcesInHex(enemy, force->hexNumber(), false);
    int enemyCavalry = enemies.CavalrySteps(true);
    if ((enemies.CavalrySteps(false) > 0 && scenario && hooks::Battles(scenario)->SideHasCavalrySuperiority(enemy)) ||
        force->CavalrySteps(true) < enemyCavalry)
      cavalryLoss = 1;
  }
  bool sheltered = false;
  // An option on the force's own hex means withdrawal into the city it holds. The battle ends
  // here, and the flag keeps the force in the city with its siege state, which other retreats
  // clear below.
  if (battle && force->inCity && force->siegeValue >= 1 && option->hex == force->hexNumber()) {
    GD::AddLogEvent(CombatEntry<WithdrawLogEvent>(*force, *battle));
    EndOfBattleRoundSegment::EndBattle(*battle);
    sheltered = true;
  }
  int distance = grid ? grid->AirDistance(force->hexNumber(), option->hex) : 0;
  // The first hex is free and each further one costs a step: three hexes with a cavalry loss cost
  // 1 + 2 = 3 steps, one hex without it costs none. The max keeps a distance of 0 from giving -1.
  int steps = cavalryLoss + std::max(0, distance - 1);
  force->previousHexNumber = force->hexNumber();
  force->SetHexNumber(option->hex);
  force->hasWithdrawn = true;
  if (!sheltered) {
    force->inCity = false;
    force->Resetsiege();
  }
  // A retreat during movement uses up the force's move and its forced march as well.
  if (segment_rules::CurrentSegmentIs<MovementSegment>()) {
    force->hasMoved = true;
    force->hasForcedMarch = true;
  }
  ForceDisplayManager::Synchronize(force, true);
  if (steps <= 0) {
    FinalizeRetreatTo(force, option);
    return;
  }
  auto loss = GE::GetOrCreate<LossGameEvent>();
  loss->Clear();
  auto rules = std::make_shared<GameEntityRulesList>();
  rules->push_back(std::make_shared<GameEntityRulesData>(
      GameEntityRulesType::LossSteps, L::Str("CombatLoss_Steps") + " (" + std::to_string(steps) + ")", false, steps));
  loss->SetRules(rules);
  // The battle is asked for again, since the shelter branch above may have ended the one read
  // earlier.
  loss->SetLandBattle(force->CommittedBattle());
  loss->lossToTake = steps;
  force->PreComputeLosses(steps, false);
  if (!automatic && scenario && hooks::Battles(scenario)->MayChooseLosses()) {
    auto request = std::make_shared<LossChoiceRequest>();
    request->forces = std::make_shared<LandForceGroup>();
    request->forces->Add(force);
    // The rest of the group waits on this callback: the next force retreats only after validation.
    // The force already stands on its new hex, so the request may not be cancelled.
    request->onValidate = [this, force, option] { FinalizeRetreatTo(force, option); };
    request->mayCancel = false;
    request->destroyLosses = true;
    request->globalRules = true;
    GD::hud()->ShowLossChoice(request);
    return;
  }
  FinalizeRetreatTo(force, option);
}

// Closes one force's retreat after its losses, then passes on to the next. The withdrawal is
// logged before the battle rules hear of it, and the units destroyed are revived only in the
// entry's clone, not in the live force.
void MoveManagerSingleton::FinalizeRetreatTo(const std::shared_ptr<LandForce>& force,
                                             const std::shared_ptr<MoveOption>& /*option*/) {
  if (!force) return;
  force->CheckEntrenchment();
  force->ClearPreferredReteatHex();
  if (auto battle = force->CommittedBattle()) {
    auto entry = CombatEntry<WithdrawLogEvent>(*force, *battle);
    entry->force->ResurrectDestroyedUnits();
    GD::AddLogEvent(entry);
  }
  if (auto scenario = GD::scenario()) hooks::Battles(scenario)->OnForceDidRetreat(*force);
  NextRetreatOrEnd(force, true);
}

// Takes the force off the list, along with any that no longer exist, and starts the next one or
// ends the whole retreat. As RetreatForce can come back here at once, the list must shrink first,
// or the same force would retreat again.
void MoveManagerSingleton::NextRetreatOrEnd(const std::shared_ptr<LandForce>& force, bool moved) {
  std::erase_if(retreatingForces, [&](const auto& held) {
    auto other = held.lock();
    return !other || other == force;
  });
  auto remaining = RetreatingForces();
  if (!remaining.empty()) {
    RetreatForce(remaining.front(), false);
    return;
  }
  // Looks only at the last force of the group. If it did not move, it still stands on the hex, so
  // the hex cannot be vacated.
  if (moved) {
    // A force that no longer reports a side falls back on the one noted when its retreat began.
    SideType side = force->side() == SideType::None ? retreratingForceSide : force->side();
    if (auto battle = force->CommittedBattle()) {
      // The hex counts as vacated only when the side's remaining forces there add up to no combat
      // steps, so a force with 0 steps left behind does not hold it.
      int left = 0;
      for (const auto& other : LandForce::ForcesInHex(side, force->previousHexNumber, false))
        left += other->CombatSteps(true);
      if (left == 0) battle->AddVacatedHex(force->previousHexNumber, side);
    }
  }
  EndOfRetreat();
}

// Runs once for the group, not for each force, so a retreat of three forces pushes one set of
// snapshots. The withdrawal is announced last, when the snapshots are taken and the window is
// closed.
void MoveManagerSingleton::EndOfRetreat() {
  GD::hud()->UpdateMoveBadge();
  if (std::dynamic_pointer_cast<BattleRoundSegment>(segment_rules::CurrentSegment())) LandForce::GlobalClearCache();
  PushRetreatSnapshots();
  GD::hud()->HideCurrentWindow();
  GE::GetOrCreate<BattleGameEvent>()->SendWithdrawal();
}

// Moves the force into the hex and credits its side with a victory there if no enemy with combat
// steps remains. The old hex is stored before the new one is set, or it would be lost.
void MoveManagerSingleton::AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) {
  if (!force) return;
  force->previousHexNumber = force->hexNumber();
  force->SetHexNumber(hex);
  force->firstIntoBattle = false;
  force->hasAdvancedAfterCombat = true;
  force->CheckEntrenchment();
  SideType enemy = Side::Opposite(force->side());
  bool enemyStands = false;
  for (const auto& other : LandForce::ForcesInHex(enemy, hex, false))
    if (other->CombatSteps(false) > 0) enemyStands = true;
  if (!enemyStands)
    for (const auto& [number, battle] : GD::landBattles()) {
      // The hex belongs to a battle when it is listed among the enemy's stacks. The first battle
      // that matches gets the victory hex, its vacated hexes are brought up to date, and the
      // search stops.
      if (!battle) continue;
      auto stacks = battle->LargeStacksBySide(enemy);
      if (std::find(stacks.begin(), stacks.end(), hex) == stacks.end()) continue;
      battle->AddVictoryHex(hex, force->side());
      battle->UpdateVacatedHexStatus();
      break;
    }
  if (auto battle = force->CommittedBattle()) GD::AddLogEvent(CombatEntry<AdvanceAfterCombatLogEvent>(*force, *battle));
  ForceDisplayManager::Synchronize(force, true);
  // The snapshots follow the victory hex and the log entry, so that they hold both, and listeners
  // hear of the advance only afterwards.
  PushRetreatSnapshots();
  GE::GetOrCreate<BattleGameEvent>()->SendAdvanceAfterCombat();
}
