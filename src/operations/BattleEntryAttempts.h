// A land force's attempts to enter a battle in progress with one die: joining it, or attacking its
// rear (the pincer attack). The dialogs show the odds and the die; these functions roll, record and
// apply, so that the computer and the player spend an attempt the same way.
#pragma once

#include <memory>
#include <vector>

class LandBattle;
class LandForce;
class MoveOption;

// What applying a join leaves to the caller.
struct JoinBattleOutcome {
  bool success = false;
  // The force joined but must still move next to the battle: the hexes to pick among (two or more).
  std::vector<std::shared_ptr<MoveOption>> optionsToPick;
  // The hex the force moved to at once; -1 when it did not move.
  int movedTo = -1;
  // A failure in voluntary withdrawal put the forces back as the last snapshot had them: the
  // force of the same number after the restore, or none when it was missing from the snapshot.
  bool restored = false;
  std::shared_ptr<LandForce> restoredForce;
};

class BattleEntryAttempts {
 public:
  // Rolls the join die (the scenario's modifier added, kept to a face), spends the force's join
  // attempt and saves the game, before anything is applied. Answers the face shown.
  static int RollJoinBattle(LandForce& force);
  // Applies a rolled join and saves; see JoinBattleOutcome. Afterwards no undo brings the attempt back.
  static JoinBattleOutcome ApplyJoinBattle(const std::shared_ptr<LandForce>& force,
                                           const std::shared_ptr<LandBattle>& battle, int dieRoll);
  // The joining force steps next to the battle: its supply rechecked around it, the move made
  // final for undo, the game saved.
  static void MoveJoiningForceTo(const std::shared_ptr<LandForce>& force, int hex);

  // Rolls the pincer die, spends the force's pincer attempt and saves. Answers the face.
  static int RollPincerAttack(LandForce& force);
  // Applies a rolled pincer attack with that modifier and saves; answers whether it succeeded.
  static bool ApplyPincerAttack(const std::shared_ptr<LandForce>& force, const std::shared_ptr<LandBattle>& battle,
                                int dieRoll, int modifier);

 private:
  // A rolled attempt is final: the land undo history restarts from the present state.
  static void MakeFinalForUndo();
};
