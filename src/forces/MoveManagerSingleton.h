// The land move controller: the player's drops, the set-up placements, the computer's moves,
// overruns, undo and the forced march.
#pragma once

#include <memory>
#include <vector>

#include "infra/InterfaceRef.h"
#include "map/HexGridTypes.h"
#include "state/SideType.h"

class ForcedMarchingMoveOption;
class IHexCellView;
class ILandForceCounter;
class LandForce;
class LandForceGroup;
class LandMoveGameEvent;
class MoveOption;

// One instance for the process, reached through the MoveManager facade. What it keeps between
// calls belongs to the forced march being chosen or resolved; it holds forces through weak
// handles and is emptied whenever a game starts or is loaded, so nothing of one game reaches
// the next. Its concerns live in forces/MoveManagerSingleton.cpp (validity and the facade),
// channels/LandMoveController.cpp (moves, overruns, undo) and channels/ForcedMarch.cpp.
class MoveManagerSingleton {
 public:
  static MoveManagerSingleton& Instance();

  // Validity (forces/MoveManagerSingleton.cpp).
  // Whether a drop with that status may be carried out for the force.
  static bool IsValidMove(CellMoveStatusType status, const LandForce& force);
  // The first hex of a forced-march path: reached without forced march, or an enemy hex the
  // force may overrun.
  static bool IsValidForcedMarchStart(int hex, CellMoveStatusType status, const LandForce& force);
  static bool IsValidForcedMarchIntermediateOrEnd(int hex, CellMoveStatusType status, const LandForce& force);
  // The forces a person moves, with combat steps or supply, re-trace their supply after a move.
  static bool ShouldUpdateSupplyAfterMove(const LandForce& force);

  // Moves (channels/LandMoveController.cpp). Refusals are silent: the game and the counter stay
  // as they were.
  void MoveOnMapByPlayer(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell);
  void SetUpMove(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell);
  // A counter dropped on the map: the map view asked IsValidMove of the hex's move status when
  // it took the drop, and the move goes on from that answer without asking again. setUp places
  // the force in the set-up turn.
  void MoveDroppedByPlayer(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell, bool setUp);
  void MoveOnMapByAI(const std::shared_ptr<LandForce>& force, int destinationHex, bool useCache, bool bySea);
  void MoveOnMapByAIBySea(const std::shared_ptr<LandForce>& force, int destinationHex);
  // Puts the counter into the cell view when both exist.
  void MovePieceForce(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell);
  // The enemy forces on the hex are eliminated, or the scenario occupies its city.
  void Overrun(const std::shared_ptr<LandForce>& force, int hex);
  // Several parts of one force overrun together; the first stands for all of them in the log.
  void Overrun(const LandForceGroup& byForces, int hex);
  // Back to the state before the last move of the phase; UndoAllMoves to its start.
  void UndoMove(const std::shared_ptr<LandForce>& force);
  void UndoAllMoves();
  // The start of a player's movement phase: the undo stacks hold only the present state.
  static void StartPhaseSnapshots();
  // After an action no undo may take back (a roll, a flight, a disbanding): the land undo stacks
  // hold only the present state.
  static void StartUndoFromHere() { Instance().ReplaceMoveSnapshots(); }
  int DestinationHex() const { return destinationHex; }

  // The forced march (channels/ForcedMarch.cpp).
  // Empties the state of the march and registers the result callback once.
  void ResetForceDMarching();
  // Narrows the candidate paths by the player's picks and offers what is left.
  void ComputeForcedMarchingPaths();
  void OnSelect(int hex, bool doubleClicked);
  void OnStartSelector();
  void OnStopSelector();
  // Resolves the attempt the forced-march channel holds.
  void OnForcedMarchingDone();
  void OnForcedMarchLossChosen();
  // Empties the state of the march and unregisters the result callback.
  void TearDownForcedMarching();
  // Everything a previous game may have left here.
  void ResetGameState();

  // Retreat and advance after combat (channels/LandMoveRetreat.cpp). A retreat moves the forces of
  // the group one after another; a step may wait for the player's pick or loss choice and goes on
  // from their callbacks. A force with no destination stays where it is and the chain goes on.
  void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea);
  // The force alone retreats to one of its withdrawal options drawn at random.
  void AutoRetreat(const std::shared_ptr<LandForce>& force);
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex);
  void RetreatForce(const std::shared_ptr<LandForce>& force, bool bySea);
  void RetreatTo(const std::shared_ptr<LandForce>& force, const std::shared_ptr<MoveOption>& option, bool automatic);
  void FinalizeRetreatTo(const std::shared_ptr<LandForce>& force, const std::shared_ptr<MoveOption>& option);
  void ClearRetreatData();
  void OnRetreatStartSelector();
  // A pick among the options retreats there; any other pick is ignored.
  void OnRetreatSelect(int hex);
  void OnRetreatStopSelector();
  std::shared_ptr<LandForce> RetreatingForce() const { return retreatingForce.lock(); }
  // The forces still to retreat that are still in play.
  std::vector<std::shared_ptr<LandForce>> RetreatingForces() const;
  int RetreatFromHex() const { return retreatFromHex; }
  const std::vector<std::shared_ptr<MoveOption>>& RetreatOptions() const { return options; }
  // Makes this controller the one the force rules' retreats and advances reach.
  static void InstallAsMoveController();

  std::shared_ptr<LandForce> ForceFM() const { return forceFM.lock(); }
  // The parts of the last march that are still in play.
  std::vector<std::shared_ptr<LandForce>> ForcesFM() const;
  const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>& ForcedMarchPaths() const { return forcedMarchPaths; }

 private:
  MoveManagerSingleton() = default;
  // accepted: the drop's validity was asked on its way here.
  void MoveOnMapByPlayer(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell, bool setUp,
                         bool accepted);
  // Entrenchment, supply and the counter after an applied move.
  void AfterMove(const std::shared_ptr<LandForce>& force);
  void StartForcedMarch(const std::shared_ptr<LandForce>& force, int hex);
  void RecordMoveSnapshots();
  void ReplaceMoveSnapshots();
  void AfterUndo();
  // The paths, picks and forces of a march; the destination and the subscription are the callers'.
  void ClearForcedMarch();
  void Subscribe();

  bool subscriptionDone = false;
  std::weak_ptr<LandMoveGameEvent> subscribedChannel;
  std::vector<std::shared_ptr<ForcedMarchingMoveOption>> forcedMarchPaths;
  std::vector<int> forcedMarchingSelectedHexes;
  std::vector<int> forcedMarchingExcludedHexes;
  std::weak_ptr<LandForce> forceFM;
  std::vector<std::weak_ptr<LandForce>> forcesFM;
  int destinationHex = -1;
  // The retreat under way.
  std::vector<std::weak_ptr<LandForce>> retreatingForces;
  std::weak_ptr<LandForce> retreatingForce;
  SideType retreratingForceSide = SideType::None;
  int retreatFromHex = -200;
  std::vector<std::shared_ptr<MoveOption>> options;

  void NextRetreatOrEnd(const std::shared_ptr<LandForce>& force, bool moved);
  void EndOfRetreat();
};
