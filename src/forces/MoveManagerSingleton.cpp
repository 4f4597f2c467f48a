// The land move controller's one instance and its validity rules for a drop and for forced-march paths.
#include "forces/MoveManagerSingleton.h"

#include "forces/LandForce.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Side.h"

// Created on the first call and kept until the process ends. The constructor is private, so this
// is the only way to reach the object and all callers share its march and retreat state.
MoveManagerSingleton& MoveManagerSingleton::Instance() {
  static MoveManagerSingleton instance;
  return instance;
}

namespace {
constexpr CellMoveStatusType kForcedMarchFlags =
    CellMoveStatusType::ForcedMarch1 | CellMoveStatusType::ForcedMarch2 | CellMoveStatusType::ForcedMarch3;

// True when at least one of the flags is set; the status may carry others besides.
bool HasAny(CellMoveStatusType status, CellMoveStatusType flags) {
  return (status & flags) != CellMoveStatusType::None;
}
}  // namespace

bool MoveManagerSingleton::IsValidMove(CellMoveStatusType status, const LandForce& force) {
  // Refuses only the side opposing the local human player; a force of any other side goes on to
  // the status checks.
  if (force.GetSide() == Side::Opposite(GD::SidePlayedByHumanPlayerOnThisDevice())) return false;
  auto scenario = GD::scenario();
  if (scenario && hooks::Movement(scenario)->ForceMustForcedMarch(force)) {
    // Only a single forced-march value qualifies; a forced march combined with an overrun does not.
    if (status != CellMoveStatusType::ForcedMarch1 && status != CellMoveStatusType::ForcedMarch2 &&
        status != CellMoveStatusType::ForcedMarch3)
      return false;
  }
  // Tested before the forced-march flags, so a hex that can also be reached normally is accepted
  // without asking MayForcedMarch. A force obliged to march has already been limited to a lone
  // forced-march value above.
  if (HasAny(status, CellMoveStatusType::MoveOK | CellMoveStatusType::Overrun | CellMoveStatusType::BySea)) return true;
  if (HasAny(status, kForcedMarchFlags)) return force.MayForcedMarch();
  return false;
}

bool MoveManagerSingleton::IsValidForcedMarchStart(int hex, CellMoveStatusType status, const LandForce& force) {
  // MoveOrigin lets the path begin on the hex where the force's move starts.
  if (HasAny(status, CellMoveStatusType::MoveOK | CellMoveStatusType::MoveOrigin)) return true;
  if (HasAny(status, CellMoveStatusType::Overrun)) return force.MayOverrun(hex);
  return false;
}

bool MoveManagerSingleton::IsValidForcedMarchIntermediateOrEnd(int hex, CellMoveStatusType status,
                                                               const LandForce& force) {
  // Forced march is tested first, so for a hex that carries both flags MayForcedMarch alone
  // decides and MayOverrun is not asked.
  if (HasAny(status, kForcedMarchFlags)) return force.MayForcedMarch();
  if (HasAny(status, CellMoveStatusType::Overrun)) return force.MayOverrun(hex);
  return false;
}

bool MoveManagerSingleton::ShouldUpdateSupplyAfterMove(const LandForce& force) {
  // Either combat steps or supply units are enough to go on; a force with neither has nothing to
  // re-trace.
  if (force.CombatSteps(false) <= 0 && force.SupplyUnits() <= 0) return false;
  return !GD::IsSidePlayedByComputer(force.GetSide());
}

std::vector<std::shared_ptr<LandForce>> MoveManagerSingleton::ForcesFM() const {
  std::vector<std::shared_ptr<LandForce>> parts;
  // Parts that no longer exist are dropped and the rest keep their order. The returned pointers
  // keep those forces alive for as long as the caller holds the list.
  for (const auto& part : forcesFM)
    if (auto force = part.lock()) parts.push_back(force);
  return parts;
}
