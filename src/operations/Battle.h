// Battles in progress: the base record of land and naval battles, kept in the game's battle tables.
#pragma once

class Battle {
 public:
  virtual ~Battle() = default;
  // The battle's number, its key in the battle table.
  int number = 0;
};

class LandBattle : public Battle {
 public:
  // Redraws the status of the hexes that the battle's forces vacated; the base battle has no
  // forces of its own to redraw.
  virtual void UpdateVacatedHexStatus() {}

  int attackHexNumber = 0;
  // The hex of the defender.
  int defenseHexNumber = 0;
};

class NavalBattle : public Battle {};
