// What the scenario's computer-opponent hooks ask of the computer opponent itself.
#pragma once

#include <memory>
#include <vector>

class Hedgehog;
class LandBattle;
class LandForce;

// The score of moving a reserve force to a hex, and the simulated battle the move implies (null
// when it implies none).
struct ReserveMoveScore {
  double score = 0;
  std::shared_ptr<LandBattle> battle;
};

// The computer opponent implements it and installs itself. Its move options and forced-march
// modifiers come through IComputerMovement (forces/ComputerMovement.h).
class IComputerOpponent {
 public:
  virtual ~IComputerOpponent() = default;
  // The computer's hedgehogs, taken from the scenario's Hedgehogs when none are cached.
  virtual std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() = 0;
  // The cached enemy threat score of the hex; 0 when not computed.
  virtual double CachedEnemyThreatScore(int hex) = 0;
  virtual ReserveMoveScore AIMoveReserveScore(LandForce& force, int hex) = 0;
  // Moves the force to the hex, dropping a supply depot on the way when it would otherwise end
  // unsupplied.
  virtual void MoveEnsuringSupply(const std::shared_ptr<LandForce>& force, int hex) = 0;
  // A simulated battle planned by the computer: the force joins its attackers; or the force
  // alone becomes its attackers, attacking from attackHex.
  virtual void JoinPlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>& force) = 0;
  virtual void ReplacePlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>& force, int attackHex) = 0;
};

class ComputerOpponent {
 public:
  // Null removes it.
  static void Install(std::shared_ptr<IComputerOpponent> opponent) { Slot() = std::move(opponent); }
  static std::shared_ptr<IComputerOpponent> Installed() { return Slot(); }

 private:
  static std::shared_ptr<IComputerOpponent>& Slot() {
    static std::shared_ptr<IComputerOpponent> opponent;
    return opponent;
  }
};
