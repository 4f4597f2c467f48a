// The production phase of a person: the entries of the production channel rebuilt from the game on every refresh,
// the screen's budget rule, and what confirming the purchase does.
#pragma once

#include <vector>

#include "state/NationType.h"

class ProductionGameEvent;

class ProductionPhase {
 public:
  // Rebuilds the channel's entries for the nations, then the groups, reusing the entries already
  // there by position so that a refresh keeps the selections; lends to the minor groups and checks
  // the screen's budget rule. A rule tested while its entry is built sees only the entries before it.
  static void Refresh(const std::vector<NationType>& nations, const std::vector<MinorNationGroupType>& groups);
  // Every entry's rules and the screen's rule tested again over all the entries, as the checklists
  // do on each update of the channel.
  static void UpdateAllRules();
  // The screen's rule and every entry's checklist pass (warnings never block).
  static bool AllValid();
  // Some entry's storage warning fails: the player is asked before confirming.
  static bool StorageWarningFails();
  // Stores the unspent points, takes the bought units out of the pools and applies the repairs. The
  // game is not saved here: the segment saved at its start, so a reload replays the purchase with
  // the same die and pools, and the selections stay in the channel for the reinforcement segment.
  static void AfterConfirmation();
};
