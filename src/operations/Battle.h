// Battles in progress: the base record of land and naval battles, kept in the game's battle tables.
#pragma once

#include <memory>
#include <string>

#include "infra/Color.h"
#include "infra/Enum.h"
#include "state/SideType.h"

namespace pugi {
class xml_node;
}

// The odds class of the larger force against the smaller.
enum class BattleRatioType { R4vs1 = 0, R2vs1 = 1, R3vs2 = 2, R1vs1 = 3 };
PELLMOOR_ENUM_NAMES(BattleRatioType, R4vs1, R2vs1, R3vs2, R1vs1);

// The round data shared by land and naval battles: the sides, the dice, the odds class and the
// modifier of the last resolved round, and how far the round's segments have got with it.
class Battle : public std::enable_shared_from_this<Battle> {
 public:
  virtual ~Battle() = default;

  // A new battle of the same class with default values, keeping only isOver and number.
  virtual std::shared_ptr<Battle> Clone() const;
  // The colour of the dice shown for the round.
  virtual ::Color DieColor() const { return {1, 1, 1, 1}; }
  virtual bool AttackersAreLargerOrEqual() const { return true; }
  virtual BattleRatioType LargerForceVSSmallerForceRatio() const { return BattleRatioType::R1vs1; }
  // The die modifier seen from the attacker.
  virtual int AttackerModifier() const { return 0; }
  virtual void RollDice() {}
  virtual void SetDamage() {}

  virtual bool IsLandBattle() const { return false; }
  virtual bool IsNavalBattle() const { return false; }

  SideType defenderSide() const;
  bool diceRolled() const { return dieRoll1 > 0; }
  int Round() const { return round; }
  int DisplayedRound() const { return logRound; }
  // Sets the rule round only; the displayed count goes on.
  int SetRound(int value) { return round = value; }
  // The start of a round: both counts go up.
  void IncreaseRound() {
    ++round;
    ++logRound;
  }
  // The modifier the combat table reads, seen from the larger force.
  int CombatTableModifier() const { return AttackersAreLargerOrEqual() ? AttackerModifier() : -AttackerModifier(); }
  void InitBattle() {}

  // The common attributes of the saved element, each followed by a blank, the whole preceded by one.
  std::string ToXMLWithOutHeader() const;
  // The common attributes alone in an element "Battle".
  std::string ToXML() const;
  // Reads the common attributes; a saved game comes from outside, so out-of-range values are
  // dropped with a log line and leave the default.
  void ParseBattle(const pugi::xml_node& element);

  // Fields, in declaration order.
  bool isOver = false;
  // The battle's number, its key in the battle table.
  int number = 0;
  SideType attackerSide = SideType::None;
  // Odds class and modifier of the last resolved round.
  BattleRatioType ratio = BattleRatioType::R4vs1;
  int modifier = 0;
  // The two dice of the round, 1 to 6; 0 until rolled.
  int dieRoll1 = 0;
  int dieRoll2 = 0;
  // The dice were rolled in this round.
  bool combatOccuredThisRound = false;
  // 1 in the first round; a counter-attack starts the count again.
  int round = 0;
  // Rounds fought, as the players and the log count them.
  int logRound = 0;
  // The last battle segment that finished its work on this battle.
  int lastSegmentNumberDone = 0;

 protected:
  // The round's figures a log entry shows, shared by land and naval battles: number, attacker,
  // rounds, odds class, modifier and dice.
  void CopyRoundFiguresTo(Battle& copy) const {
    copy.number = number;
    copy.attackerSide = attackerSide;
    copy.round = round;
    copy.logRound = logRound;
    copy.ratio = ratio;
    copy.modifier = modifier;
    copy.dieRoll1 = dieRoll1;
    copy.dieRoll2 = dieRoll2;
  }
};
