// Battles in progress: the base record of land and naval battles, kept in the game's battle tables.
#pragma once

class Battle {
 public:
  virtual ~Battle() = default;
  // The battle's number, its key in the battle table.
  int number = 0;
};
