// The stationary interception x200, the naval movement x350 and the unload x380 segments.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManager.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "operations/NavalBattle.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"

namespace {

void PlayerPhase(Segment& segment) {
  segment.MapPiecesRefresh();
  if (auto runtime = GE::Get<RuntimeGameEvent>()) runtime->SendPlayerPhase();
}

// The old snapshots go before the new ones are recorded, so undo cannot reach back past the start
// of this phase. Fleets, land forces and logs are recorded together because a naval move can
// change all three.
void StartSnapshots() {
  GD::EmptyForceSnapshots();
  GD::EmptyNavalForceSnapshots();
  GD::EmptyLogsSnapshots();
  GD::RecordNavalForceSnapshot();
  GD::RecordForceSnapshot();
  GD::RecordLogsSnapshot();
}

// Returns the fleet of the first fleet counter on the piece, which may itself be null; callers
// must test the result.
std::shared_ptr<NavalForce> FleetOfCounter(const engine::SceneObject* mapPiece) {
  if (!mapPiece) return nullptr;
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const INavalForceCounter*>(component.get())) return counter->navalForce();
  return nullptr;
}

// Serves both the window opened at the start of naval movement and the warning that blocks its
// end, so the two agree on which cargo matters.
std::shared_ptr<NavalForce> FirstCargoAtSea(SideType side) {
  for (const auto& fleet : NavalForce::NavalForces(side))
    if (fleet->HasCargo() && fleet->AtSea()) return fleet;
  return nullptr;
}

}  // namespace

std::string StationaryInterceptionSegment::Title() const { return L::Str("Step_StationaryInterception"); }
std::string StationaryInterceptionSegment::Details() const { return L::Str("Step_StationaryInterception_Details"); }

// Besides answering, this moves the sea view to the first fleet that may intercept.
// ShouldAskConfirmationBeforeNextSegment makes the same test without moving the view.
bool StationaryInterceptionSegment::SomethingToDoThisSegment() {
  for (const auto& fleet : NavalForce::NavalForces(side)) {
    if (!fleet->MayIntercept(true)) continue;
    if (auto seas = SceneViews::SeaAreasView()) seas->CenterMapOn(fleet->seaAreaName);
    return true;
  }
  return false;
}

void StationaryInterceptionSegment::PlayerRun() {
  // The blockading forces are regrouped before the snapshots, so undo returns to the regrouped
  // fleets and not to the state before.
  NavalForce::RegroupAllBlocakingForces();
  StartSnapshots();
  PlayerPhase(*this);
}

bool StationaryInterceptionSegment::ShouldAskConfirmationBeforeNextSegment() const {
  for (const auto& fleet : NavalForce::NavalForces(side))
    if (fleet->MayIntercept(true)) return true;
  return false;
}

std::string StationaryInterceptionSegment::ConfirmationMessageBeforeNextSegment() const {
  return L::Str("Step_StationaryInterception_Warning");
}

// With no battle started, the sequence jumps ahead to naval movement and passes over the segments
// between. If there is a battle, -1 lets them be played.
int StationaryInterceptionSegment::CustomNextSegment() {
  if (!GD::navalBattles().empty()) return -1;
  auto sequence = GD::GameSequence();
  return sequence ? sequence->GetNextSegmentNumber<NavalMovementSegment>(SideType::None) : -1;
}

bool StationaryInterceptionSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  auto fleet = FleetOfCounter(mapPiece);
  return fleet && fleet->side() == side && fleet->MayIntercept(true);
}

std::string NavalMovementSegment::Title() const { return L::Str("Step_NavalMove"); }
std::string NavalMovementSegment::Details() const { return L::Str("Step_Move_Details"); }

void NavalMovementSegment::PlayerRun() {
  GD::Save();
  StartSnapshots();
  PlayerPhase(*this);
  CenterMap();
  // A fleet with cargo at sea gets its move window at once, since the phase cannot be left while
  // its cargo is still out there.
  if (auto fleet = FirstCargoAtSea(side))
    if (auto hud = GD::hud()) hud->ShowNavalMoveWindow(fleet);
}

// The first fleet at sea is preferred to the first in the list. The view moves only for a fleet at
// sea, so a side with none there keeps the view it has.
void NavalMovementSegment::CenterMap() {
  auto fleets = NavalForce::NavalForces(side);
  std::shared_ptr<NavalForce> chosen;
  for (const auto& fleet : fleets)
    if (fleet->AtSea()) {
      chosen = fleet;
      break;
    }
  if (!chosen && fleets.Count() > 0) chosen = fleets[0];
  if (!chosen) return;
  if (chosen->AtSea()) {
    if (auto seas = SceneViews::SeaAreasView()) seas->CenterMapOn(chosen->seaAreaName);
  }
}

// One fleet that has moved is enough to silence the question; a side without fleets is still
// asked.
bool NavalMovementSegment::ShouldAskConfirmationBeforeNextSegment() const {
  for (const auto& fleet : NavalForce::NavalForces(side))
    if (fleet->hasMoved) return false;
  return true;
}

std::string NavalMovementSegment::ConfirmationMessageBeforeNextSegment() const { return L::Str("Step_Move_Warning"); }

bool NavalMovementSegment::BlockingWarningBeforeNextSegment() const { return FirstCargoAtSea(side) != nullptr; }

std::string NavalMovementSegment::BlockingMessageBeforeNextSegment() const {
  return L::Str("Step_NavalMove_WarningCargo");
}

// A battle met while moving sends the sequence back to this side's earlier combat segment;
// otherwise -1 is returned.
int NavalMovementSegment::CustomNextSegment() {
  if (!GD::currentNavalBattle()) return -1;
  auto sequence = GD::GameSequence();
  return sequence ? sequence->GetPreviousSegmentNumber<NavalCombatSegment>(side) : -1;
}

void NavalMovementSegment::BeforeNextSegment() {
  // While a battle is current the last-moving state is kept, because the sequence goes back to
  // combat and the movement is not finished.
  if (!GD::currentNavalBattle()) NavalForce::ResetLastMoving();
}

// The whole work of the segment is done here, so the result is always false and there is nothing
// left to run. The blockades are settled before the cargo is unloaded.
bool UnloadSegment::PrepareRun() {
  GD::Save();
  CheckBlockade();
  AutoUnload();
  return false;
}

// A fleet retreats when it passes the blockade test with false but fails it with true. The display
// is refreshed once, after the retreats.
void UnloadSegment::CheckBlockade() {
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet->IsBlockadingAPort(false) && !fleet->IsBlockadingAPort(true))
      NavalMoveManager::AutoRetreat(fleet);
  NavalForceDisplayManager::DisplayAll();
}

void UnloadSegment::AutoUnload() {
  for (const auto& fleet : NavalForce::NavalForces(side)) fleet->Unload();
  auto scenario = GD::scenario();
  for (const auto& force : GD::GetForces(false)) {
    // All fleets have unloaded by now, so a force of this side whose hex differs from the one
    // before the move is taken to have come by sea.
    if (!force || force->side() != side || force->hexNumber() == force->hexBeforePlayerMove) continue;
    force->hasMovedBySea = true;
    // The landed force's move ends here unless the scenario lets it move on by land; without a
    // scenario it always ends.
    if (!scenario || !hooks::Supply(scenario)->MayForceLandMoveAfterNavalMove(*force)) force->EndMove(true);
  }

  // The receiving cap holds for the whole unload: a nation receives at most its number by sea,
  // however many forces bring tokens.
  auto grid = GD::map();
  std::map<NationType, int> capLeft;
  // Remembers the giver and receiver pairs in the order they first appear, which the sorted map of
  // counts would lose; the log entries below follow it.
  std::vector<std::pair<NationType, NationType>> order;
  std::map<std::pair<NationType, NationType>, int> counted;
  for (const auto& force : GD::GetForces(false)) {
    if (!force) continue;
    // The tokens are collected first because RemoveLandUnit changes the force's units, which must
    // not happen while they are being walked.
    std::vector<LandUnitPtr> tokens;
    for (const auto& unit : force->GetLandUnits())
      if (std::dynamic_pointer_cast<ProductionPointUnit>(unit)) tokens.push_back(unit);
    if (tokens.empty()) continue;
    auto owner = grid ? grid->OwningNation(force->hexNumber()) : nullptr;
    NationType receiving = owner ? owner->nationType() : NationType::Undefined;
    // The cap is asked for once per receiving nation and then only counted down. With a cap of 3
    // and two forces bringing 2 foreign tokens each, the first force delivers 2 and the second 1.
    // Without a scenario the cap is 0 and nothing is credited.
    if (!capLeft.contains(receiving))
      capLeft[receiving] =
          scenario ? hooks::Reinforcements(scenario)->NbProductionPointsNationMayReceiveBySea(receiving) : 0;
    for (const auto& token : tokens) {
      NationType giving = token->nationType();
      // A token is credited only in an owned hex, with cap left, and to a nation other than its
      // own. A nation's own token therefore uses up none of its cap.
      if (owner && capLeft[receiving] > 0 && giving != receiving) {
        --capLeft[receiving];
        bool special = scenario && hooks::Reinforcements(scenario)->FollowSpecialProductionRules(receiving);
        // The receiver gets 6 under the special production rules and 1 otherwise, while the
        // giver's saved production always goes down by 1.
        GD::SaveProduction({receiving, ProductionCityType::Production}, special ? 6 : 1, true, false);
        GD::ConsumeSavedProduction({giving, ProductionCityType::Production}, 1);
        auto pair = std::make_pair(giving, receiving);
        if (!counted.contains(pair)) order.push_back(pair);
        ++counted[pair];
      }
      // The token leaves the force whether or not it was credited, so one above the cap is used up
      // without any gain.
      force->RemoveLandUnit(token);
    }
    force->CleanUp(true);
  }
  // Totals are summed per receiver before any is set, because SetProductionPointReceived is called
  // once for each pair. With 2 tokens from one giver and 1 from another, both calls pass 3, while
  // the two log entries show 2 and 1.
  std::map<NationType, int> received;
  for (const auto& pair : order) received[pair.second] += counted[pair];
  for (const auto& pair : order) {
    // A nation with two givers has received from both.
    if (auto nation = GD::GetNation(pair.second)) nation->SetProductionPointReceived(received[pair.second]);
    auto entry = std::make_shared<LendLeaseLogEvent>(pair.first, pair.second, counted[pair]);
    entry->side = SideType::Both;
    GD::AddLogEvent(entry);
  }
}
