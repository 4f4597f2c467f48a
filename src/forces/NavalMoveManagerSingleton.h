// The naval move controller: a fleet's moves into coastal hexes and sea areas with the interception check, naval
// retreats with surrender, the undo of naval moves, and the blockade table.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "forces/NavalMoveManager.h"
#include "infra/Enum.h"

class NavalBattle;
class NavalForce;
class NavalWithdrawLogEvent;

enum class BlockadeResult { Fight = 0, Escape = 1 };
PELLMOOR_ENUM_NAMES(BlockadeResult, Fight, Escape);

// The die rolls 1 to 6 of a fleet running a blockade, and whether each escapes or must fight.
class BlocakdeTable {
 public:
  static std::map<int, BlockadeResult> GetTable(const NavalForce& movingForce, const NavalForce& blockadingForce);
};

// One instance for the process, installed into the NavalMoveManager facade. Its one piece of
// state, the fleet whose retreat is under way, is held weakly and forgotten whenever a game
// starts or is loaded. The interception check, which begins battles, lives with the battles
// (operations/NavalBattleMoveRules.cpp).
class NavalMoveManagerSingleton : public INavalMoveController {
 public:
  static std::shared_ptr<NavalMoveManagerSingleton> Instance();
  // Installs the instance into the facade.
  static void InstallIntoFacade();
  // The attempts made against a moving fleet at each sea area it enters, 1 to 10: the online
  // game's own number, so that neither device decides it for the other, else the user setting.
  static int MaxInterceptionAttempts();

  void MoveToHex(const std::shared_ptr<NavalForce>& fleet, int hex) override;
  void MoveToSeaArea(const std::shared_ptr<NavalForce>& fleet, SeaAreaName sea) override;
  int MovementCostToHex(const std::shared_ptr<NavalForce>& fleet, int hex) const override;
  void Retreat(const std::shared_ptr<NavalForce>& fleet) override;
  void AutoRetreat(const std::shared_ptr<NavalForce>& fleet) override;
  void UndoMove(const std::shared_ptr<NavalForce>& fleet) override;
  void UndoAllMoves() override;
  void ForgetForces() override { ClearRetreatData(); }

  // The attempts of the enemy fleets that may intercept the moving fleet where it now is; the
  // battle begun by the first success, else null.
  std::shared_ptr<NavalBattle> CheckInterception(const std::shared_ptr<NavalForce>& movingForce);
  void EndMove(const std::shared_ptr<NavalForce>& fleet);
  // Into the port hex, or (hex 0) into the sea area, from where the retreat goes on.
  void RetreatTo(const std::shared_ptr<NavalForce>& fleet, int hex, SeaAreaName sea);
  void UpdateMoveBadge();
  void OnRetreatStartSelector();
  void OnRetreatSelect(int hex);
  void OnRetreatStopSelector();
  void ClearRetreatData() { retreatingForce.reset(); }
  std::shared_ptr<NavalForce> RetreatingForce() const { return retreatingForce.lock(); }

 private:
  // The walk of a retreat at sea: from sea area to adjacent sea area, each visited once and the
  // neighbours tried in random order, until one offers a withdrawal port; a fleet that reaches
  // none surrenders. The player picks among several ports unless the retreat is automatic.
  void RetreatWalk(const std::shared_ptr<NavalForce>& fleet, bool automatic);
  void PortReached(const std::shared_ptr<NavalForce>& fleet, int hex);
  void Surrender(const std::shared_ptr<NavalForce>& fleet);
  void PlaceAtSeaDuringRetreat(const std::shared_ptr<NavalForce>& fleet, SeaAreaName sea);
  // The entry of a withdrawal or surrender, with the round of the fleet's battle
  // (operations/NavalBattleMoveRules.cpp).
  static std::shared_ptr<NavalWithdrawLogEvent> WithdrawalEntry(const NavalForce& fleet);

  std::weak_ptr<NavalForce> retreatingForce;
  std::vector<int> selectablePorts;
};
