// The rules of the forced-march window: the modifiers offered, the roll and the sending of the attempt.
#pragma once

#include <map>
#include <memory>

class ForcedMarchingMoveOption;
class LandForce;

// One choice from Set to the send or the abandon; the window shows it and forwards the player's
// presses.
class ForcedMarchChoice {
 public:
  // The French modifier is offered (and on) when the force holds French combat units and the
  // scenario allows it; the Guard modifier is offered besides when they include Guard units.
  void Set(std::shared_ptr<LandForce> force, std::shared_ptr<ForcedMarchingMoveOption> path);
  // The results by face, without the French modifiers.
  std::map<int, double> Table() const;
  // The first confirm: one six-sided die; false when already rolled or nothing is set.
  bool Roll();
  // The second confirm, or a cancel after the roll: the attempt goes to the forced-march
  // channel, whose listener resolves it before this returns. False before the roll.
  bool Send();
  // Before the roll the march is abandoned and nothing happens; after it the roll stands and is sent.
  void Cancel();

  bool frenchModifierOffered = false;
  bool guardModifierOffered = false;
  bool useFrenchModifier = false;
  bool useFrenchGuardModifier = false;
  int dieRoll = 0;
  bool rolled = false;
  // Sent or abandoned: the window closes.
  bool closed = false;

 private:
  std::shared_ptr<LandForce> force_;
  std::shared_ptr<ForcedMarchingMoveOption> path_;
};
