// A source of victory points: the scenario classes derive one class per source they score.
#pragma once

#include <string>

#include "state/SideType.h"

// The victory screen lists the scenario's items with their title, description and each side's
// score; the sum of a side's applicable scores, rounded, is its total.
class VictoryItem {
 public:
  virtual ~VictoryItem() = default;
  // Whether the item scores for the side at all.
  virtual bool IsApplicable(SideType) const { return true; }
  virtual double Score(SideType) const { return 0; }
  // Localisation keys.
  virtual std::string Description() const { return ""; }
  virtual std::string Title() const { return ""; }
};
