// The scenario's hooks of victory: its conditions, points and result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenario/ScenarioCore.h"
#include "scenario/VictoryConditionType.h"
#include "state/SideType.h"

class VictoryItem;

// The victory conditions and points of the scenario, and the result they give.
class VictoryHooks : public virtual ScenarioCore {
 public:
  virtual ~VictoryHooks() = default;

  // Rebuilds victoryConditions; a scenario adds its own after calling the base.
  virtual void DefineVictoryConditions() { victoryConditions.clear(); }
  virtual int EndGameModifier() const { return 0; }
  // The modifier of Napoleon's return from exile; below 0 it shows as a die on France's row.
  virtual int NapoleonReturnModifier() const { return 0; }
  // A new list of the scenario's sources of victory points each time it is asked.
  virtual std::vector<std::shared_ptr<VictoryItem>> VictoryItems() const { return {}; }
  // The side's victory conditions as the scenario information shows them; None for the draw.
  virtual std::string VictoryConditionsText(SideType) const { return ""; }
  // The localisation key of the victory level: an ended online game's stored level, else
  // "Victory_Overwhelming" when the lowest score is under 1 or at most half the highest, else
  // "Victory_Draw".
  virtual std::string Result() const;
  // The winner: an ended online game's stored winner; the side of the condition that ended the
  // game at once; None while the game goes on; then the first side condition that holds, else
  // the first fallback condition's side.
  virtual SideType VictoriusSide() const;
  // The first of the side's automatic conditions that holds ends the game at once: its type is
  // kept and the game saved. None checks the conditions of no side.
  void CheckAutomaticVictory(SideType side);
  // Appends the condition the factory builds for the type; a scenario's definition of its
  // conditions adds them in the order they are judged.
  void AddVictoryCondition(VictoryConditionType type);
  bool HasVictoryCondition(VictoryConditionType type) const;
  // The sum of the side's applicable item scores, the halves rounded to the even neighbour.
  int TotalVPForSide(SideType side) const;
  // Marks the last turn as cleaned up when the game ends; no rule reads the mark.
  void LastTurnCleanUp() { lastTurnCleanUpDone = true; }
};
