// The forwarding of the naval move requests to the installed naval move controller.
#include "forces/NavalMoveManager.h"

#include <string>
#include <utility>

#include "forces/NavalForce.h"
#include "infra/LogUtil.h"

namespace {

// Keeps one controller for the whole process and passes the naval move requests on to it. The
// pointer is a function-local static, made empty on first use, so Install does not depend on the
// order in which other files initialise their statics. Each forwarding method copies the shared
// pointer before calling, so a controller replaced in the middle of a call lives until that call
// returns. With none installed the requests do nothing, and only AutoRetreat logs the one it
// drops.
std::shared_ptr<INavalMoveController>& Installed() {
  static std::shared_ptr<INavalMoveController> controller;
  return controller;
}

}  // namespace

void NavalMoveManager::Install(std::shared_ptr<INavalMoveController> controller) {
  Installed() = std::move(controller);
}

std::shared_ptr<INavalMoveController> NavalMoveManager::Controller() { return Installed(); }

void NavalMoveManager::AutoRetreat(const std::shared_ptr<NavalForce>& fleet) {
  if (auto controller = Installed()) {
    controller->AutoRetreat(fleet);
    return;
  }
  LogUtil::LogMessage("NavalMoveManager: no naval move controller; retreat of " +
                      (fleet ? "fleet " + std::to_string(fleet->number) : std::string("no fleet")) + " ignored");
}

void NavalMoveManager::ForgetForces() {
  if (auto controller = Installed()) controller->ForgetForces();
}

void NavalMoveManager::MoveToHex(const std::shared_ptr<NavalForce>& fleet, int hex) {
  if (auto controller = Installed()) controller->MoveToHex(fleet, hex);
}

void NavalMoveManager::MoveToSeaArea(const std::shared_ptr<NavalForce>& fleet, SeaAreaName sea) {
  if (auto controller = Installed()) controller->MoveToSeaArea(fleet, sea);
}

int NavalMoveManager::MovementCostToHex(const std::shared_ptr<NavalForce>& fleet, int hex) {
  auto controller = Installed();
  // Without a controller the cost is 0, the same answer as for a hex out of reach, so callers need
  // only one test.
  return controller ? controller->MovementCostToHex(fleet, hex) : 0;
}

void NavalMoveManager::Retreat(const std::shared_ptr<NavalForce>& fleet) {
  if (auto controller = Installed()) controller->Retreat(fleet);
}

void NavalMoveManager::UndoMove(const std::shared_ptr<NavalForce>& fleet) {
  if (auto controller = Installed()) controller->UndoMove(fleet);
}

void NavalMoveManager::UndoAllMoves() {
  if (auto controller = Installed()) controller->UndoAllMoves();
}
