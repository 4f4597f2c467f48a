// The set-up segments 40 and 50: random placement among the set-up hexes, the sides' set-up, and
// what the game does once set-up is over.
#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceReplay.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"

namespace {

// Set-up happens in the scenario's first month only, before the first half-turn.
bool InFirstSetUp() {
  auto sequence = GD::GameSequence();
  return sequence->AbsoluteTurn(0) == 1 && sequence->segmentNumber < GameSequence::GAMESEQUENCE_BEGINSIDE;
}

// The force has set-up hexes and is set up by that side: its own, or a neutral one the side handles.
bool SetsUp(const LandForce& force, SideType side, const Scenario& scenario) {
  if (hooks::SetUp(&scenario)->ForceSetUpHexes(force).empty()) return false;
  return force.side() == side || hooks::SetUp(&scenario)->SideHandlingNeutralSetUp(force.nationType()) == side;
}

}  // namespace

bool SetUpSegment::PrepareRun() {
  if (!InFirstSetUp() || GD::ReadOnlyMode()) return false;
  RandomPlacement();
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  LandForce::GlobalSupplyCheck(LandForce::Forces(side));
  if (!SomethingToDoThisSegment()) return false;
  if (auto view = GD::mapView()) view->SelectNextMapPiece();
  return true;
}

// Both sides' forces are placed at once, in the first side's segment; the second side's places none.
void SetUpSegment::RandomPlacement() {
  auto scenario = GD::scenario();
  if (!scenario || side != hooks::Core(scenario)->Side(0)) return;
  for (const auto& force : GD::GetForces(false)) {
    std::vector<int> hexes = hooks::SetUp(scenario)->ForceSetUpHexes(*force);
    if (hexes.empty()) continue;
    force->SetHexNumber(hexes[std::size_t(DiceUtil::DX(int(hexes.size())) - 1)]);
    ForceDisplayManager::Synchronize(force, true);
  }
}

bool SetUpSegment::SomethingToDoThisSegment() const {
  if (GD::ReadOnlyMode()) return false;
  if (auto scenario = GD::scenario())
    for (const auto& force : GD::GetForces(false))
      if (SetsUp(*force, side, *scenario)) return true;
  return GD::IsSidePlayedByComputer(side);
}

bool SetUpSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  auto scenario = GD::scenario();
  if (!mapPiece || !scenario) return false;
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const ILandForceCounter*>(component.get()))
      if (auto force = counter->landForce())
        return SetsUp(*force, GD::SidePlayedByHumanPlayerOnThisDevice(), *scenario);
  return false;
}

void SetUpSegment::AIRun() {
  if (auto scenario = GD::scenario()) hooks::SetUp(scenario)->AISetUp(side);
  GD::GameSequence()->Run();
}

// The player moves forces between their set-up hexes and ends the phase with the next-phase command.
void SetUpSegment::PlayerRun() { GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase(); }

// Leaving 40 and 50 every month refreshes the counters; the first month also finishes the set-up.
void SetUpSegment::BeforeNextSegment() {
  LandForce::GlobalCleanUp();
  if (!InFirstSetUp()) return;
  if (auto scenario = GD::scenario()) hooks::SetUp(scenario)->PostSetUp();
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  LandForce::GlobalSupplyCheck();
  if (side == SideType::AntiFrench) land_force_replay::GlobalClearReplays();
}
