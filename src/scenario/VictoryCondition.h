// A victory condition: the rule object that says whether one side (or nobody, for a draw) has won.
#pragma once

#include <memory>
#include <string>

#include "scenario/VictoryConditionType.h"
#include "state/SideType.h"

// Conditions keep no reference to the game: every test reads the current game. The evaluation
// rules (MayBeFulfilled, IsFulfilled, DisplayText) are the same for every condition; the
// classes differ only in their answers to the virtual operations. The classes, the factory and
// the evaluation rules are defined above the model (scenarios/VictoryConditions.h and
// scenarios/VictoryCondition.cpp).
class VictoryCondition {
 public:
  VictoryCondition(SideType conditionSide, VictoryConditionType conditionType)
      : side(conditionSide), type(conditionType) {}
  virtual ~VictoryCondition() = default;

  // A new condition of the class the type names, with its side and type; none for None and for
  // any value outside the table.
  static std::shared_ptr<VictoryCondition> BuildCondition(VictoryConditionType type);

  // An automatic condition may hold before the game has ended, and then ends it at once.
  virtual bool GivesAutomaticVictory() const { return false; }
  // Whether the player may play on after the automatic victory, the question asked and the event
  // key kept when he does; nothing in the game asks them yet.
  virtual bool PlayerMayChooseToGoBeyongAutomaticVictory() const { return false; }
  virtual std::string ConfirmationMessageToGoBeyongAutomaticVictory() const { return ""; }
  virtual std::string ScenarioEventToGoBeyongAutomaticVictory() const { return ""; }
  // A fallback condition names the winner only when no other condition with a side holds.
  virtual bool CheckLast() const { return false; }
  // The localised description of the condition.
  virtual std::string Wording() const { return ""; }
  // The condition's own test of the present game state.
  virtual bool CanBeFulfilled() const { return false; }

  // Whether the condition may be judged now: only an automatic one before the end of the game,
  // none but the one that ended the game at once, and none after an online surrender.
  bool MayBeFulfilled() const;
  bool IsFulfilled() const { return MayBeFulfilled() && CanBeFulfilled(); }
  // The wording, between the blue bold tags when the condition holds.
  std::string DisplayText() const;

  // The side that wins when the condition holds; None for a draw.
  const SideType side;
  // The value the condition factory builds this class from.
  const VictoryConditionType type;
};
