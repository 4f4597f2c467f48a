// The forwarding of the land move requests to the installed move controller.
#include "forces/MoveManager.h"

#include <string>
#include <utility>

#include "forces/LandForce.h"
#include "forces/MoveManagerSingleton.h"
#include "infra/LogUtil.h"

namespace {

// Returned by reference so that Install can replace the pointer in place. Being a local static, it
// is created on first use and does not depend on the initialization order of other source files.
std::shared_ptr<IMoveController>& Installed() {
  static std::shared_ptr<IMoveController> controller;
  return controller;
}

// Accepts null, so the log messages can be built for whatever a caller passed.
std::string ForceText(const std::shared_ptr<LandForce>& force) {
  return force ? "force " + std::to_string(force->number) : std::string("no force");
}

}  // namespace

// Reached only when a controller is installed but does not override this method; with no
// controller at all, MoveManager::AutoRetreat logs a different message.
void IMoveController::AutoRetreat(const std::shared_ptr<LandForce>& force) {
  LogUtil::LogMessage("MoveManager: the move controller retreats no force on its own; " + ForceText(force) + " stays");
}

// The previous controller is released here and destroyed if nobody else holds it.
void MoveManager::Install(std::shared_ptr<IMoveController> controller) { Installed() = std::move(controller); }

std::shared_ptr<IMoveController> MoveManager::Controller() { return Installed(); }

void MoveManager::AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) {
  // The local copy of the pointer keeps the controller alive until the call returns, even if the
  // move it starts installs another one. The other forwarding methods do the same.
  if (auto controller = Installed()) {
    controller->AdvanceAfterCombat(force, hex);
    return;
  }
  LogUtil::LogMessage("MoveManager: no move controller; advance of " + ForceText(force) + " into hex " +
                      std::to_string(hex) + " ignored");
}

// The log text names only the first force, although the request concerns the hex as a whole.
void MoveManager::RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea) {
  if (auto controller = Installed()) {
    controller->RetreatAllForcesFromHex(hex, firstForce, bySea);
    return;
  }
  LogUtil::LogMessage("MoveManager: no move controller; retreat from hex " + std::to_string(hex) + " of " +
                      ForceText(firstForce) + (bySea ? " by sea" : "") + " ignored");
}

void MoveManager::ForgetForces() {
  // Silent without a controller, unlike its neighbours: no move is lost, so there is nothing to
  // report.
  if (auto controller = Installed()) controller->ForgetForces();
}

void MoveManager::AutoRetreat(const std::shared_ptr<LandForce>& force) {
  if (auto controller = Installed()) {
    controller->AutoRetreat(force);
    return;
  }
  LogUtil::LogMessage("MoveManager: no move controller; automatic retreat of " + ForceText(force) + " ignored");
}

void MoveManager::MoveOnMapByPlayer(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell) {
  // From here on calls go straight to the process-wide singleton and not through Installed().
  // Installing or removing a controller therefore does not redirect them, and they have no logged
  // fallback.
  MoveManagerSingleton::Instance().MoveOnMapByPlayer(mp, cell);
}

void MoveManager::SetUpMove(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell) {
  MoveManagerSingleton::Instance().SetUpMove(mp, cell);
}

void MoveManager::MoveDroppedByPlayer(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell,
                                      bool setUp) {
  // Keeps the set-up flag in the call, so one entry point serves both drops in the set-up turn and
  // drops during play.
  MoveManagerSingleton::Instance().MoveDroppedByPlayer(mp, cell, setUp);
}

void MoveManager::MoveOnMapByAI(const std::shared_ptr<LandForce>& force, int destinationHex, bool useCache) {
  // The final false is the singleton's bySea argument. Sea moves have their own entry below, so
  // callers of this one cannot ask for one.
  MoveManagerSingleton::Instance().MoveOnMapByAI(force, destinationHex, useCache, false);
}

void MoveManager::MoveOnMapByAIBySea(const std::shared_ptr<LandForce>& force, int destinationHex) {
  MoveManagerSingleton::Instance().MoveOnMapByAIBySea(force, destinationHex);
}

bool MoveManager::IsValidMove(CellMoveStatusType status, const LandForce& force) {
  // The three validity checks are static in the singleton as well: they depend only on their
  // arguments and the global game state, not on a march under way.
  return MoveManagerSingleton::IsValidMove(status, force);
}

bool MoveManager::IsValidForcedMarchStart(int hex, CellMoveStatusType status, const LandForce& force) {
  return MoveManagerSingleton::IsValidForcedMarchStart(hex, status, force);
}

bool MoveManager::IsValidForcedMarchIntermediateOrEnd(int hex, CellMoveStatusType status, const LandForce& force) {
  return MoveManagerSingleton::IsValidForcedMarchIntermediateOrEnd(hex, status, force);
}

// Reads state the singleton keeps between calls; it is -1 until a destination has been set.
int MoveManager::DestinationHex() { return MoveManagerSingleton::Instance().DestinationHex(); }

void MoveManager::MovePieceForce(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell) {
  MoveManagerSingleton::Instance().MovePieceForce(mp, cell);
}

void MoveManager::UndoMove(const std::shared_ptr<LandForce>& force) {
  MoveManagerSingleton::Instance().UndoMove(force);
}

void MoveManager::UndoAllMoves() { MoveManagerSingleton::Instance().UndoAllMoves(); }

// Must run when a game is left, since the singleton outlives the game and would otherwise carry
// its march into the next one.
void MoveManager::ResetGameState() { MoveManagerSingleton::Instance().ResetGameState(); }
