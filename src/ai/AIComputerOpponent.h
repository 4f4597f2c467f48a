// The computer opponent as the rules below it reach it: the movement and scenario interfaces they
// declare, answered by the three workers.
#pragma once

#include "forces/ComputerMovement.h"
#include "scenario/ComputerOpponent.h"

class AIComputerOpponent : public IComputerMovement, public IComputerOpponent {
 public:
  // Empties every worker's tables, then installs the computer opponent for the rules to reach where
  // none is installed. The workers outlive games; their contents must not. The outcome table is
  // program data and stays.
  static void StartGame();

  // IComputerMovement.
  void InitSupplySources(SideType side) override;
  std::shared_ptr<MoveOption> MoveOptionToReach(LandForce& force, int hex) override;
  std::vector<std::shared_ptr<MoveOption>> MoveHexesPerForce(LandForce& force) override;
  std::shared_ptr<std::vector<std::shared_ptr<MoveOption>>> SharedMoveHexesPerForce(LandForce& force) override;
  void ResetMoveHexes(LandForce& force) override;
  std::shared_ptr<ForcedMarchingMoveOption> ForcedMarchingPath(LandForce& force, int destinationHex, int extraMP,
                                                               bool stopAtOrigin) override;
  std::pair<bool, bool> ForcedMarchingUseFrenchModifiers(LandForce& force) override;
  void MoveLandForces(Segment& segment) override;
  int LandAttackRounds() const override;
  bool IsFullySupplied(const LandForce& force) override;
  void UpdateSupplySources(NationType nationType, const std::vector<int>& newSources) override;

  // IComputerOpponent.
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() override;
  double CachedEnemyThreatScore(int hex) override;
  ReserveMoveScore AIMoveReserveScore(LandForce& force, int hex) override;
  void MoveEnsuringSupply(const std::shared_ptr<LandForce>& force, int hex) override;
  void JoinPlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>& force) override;
  void ReplacePlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>& force, int attackHex) override;
};
