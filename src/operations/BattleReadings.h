// What the battle screens and the event log read off a battle: the odds-and-modifier text, the
// naval loss codes in words, the rows that break the table modifier down, and the die faces that
// let a force join a battle or attack its rear.
#pragma once

#include <array>
#include <string>
#include <vector>

class Battle;
class LandBattle;
class LandForce;
enum class BattleRatioType;
enum class NavalCombatLossType;

// "2:1 +1": the odds class and the table modifier seen from the larger force. Once the dice are
// rolled (or for the log, or after combat this round) the recorded figures are read, so a finished
// round keeps the text it was fought at. A naval round with unescorted transports reads their table.
std::string RatioAndModifierText(const Battle& battle, bool forLog);
// The odds class as the tables print it: "4:1", "2:1", "3:2", "1:1".
std::string RatioText(BattleRatioType ratio);
// A naval side's result and damage count in words, e.g. "Retreat, 2x Sunk, 1x Damaged".
std::string NavalLossText(NavalCombatLossType result, int damage);

// One row of the modifier breakdown: its shown title and each side's term.
struct LandBattleModifierInfoData {
  std::string text;
  int valueAttackingForce = 0;
  int valueDefendingForce = 0;
};
// The terms of the battle's table modifier, one row each, in the order the screen lists them;
// morale and leadership always, the others only where they count.
std::vector<LandBattleModifierInfoData> LandBattleModifierRows(const LandBattle& battle);

// The modifier a force's pincer attack rolls with against that battle: its best leader's
// leadership, 3 less while Wellington stands among the forces it would take in the rear.
int PincerAttackModifier(const LandForce& force, const LandBattle& battle);
// The face a join attempt counts for a natural die: the scenario's join modifier added, kept to a die.
int JoinBattleShownDie(const LandForce& force, int naturalDie);
// Which of the faces 1 to 6 succeed; a face outside a die is never asked for, so a force that
// cannot succeed shows six failures.
std::array<bool, 6> JoinBattleSuccessfulFaces(const LandForce& force);
std::array<bool, 6> PincerAttackSuccessfulFaces(const LandForce& force, int modifier);
