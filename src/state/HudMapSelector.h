// The HUD's bar for placing reinforcements: what the player has picked of the reinforcement shown.
#pragma once

#include <memory>
#include <vector>

class LandUnitGroup;
class NavalUnitGroup;

// The counters the bar offers are those of the reinforcement being placed; each picked counter
// stands for its unit group. Everything is empty, and the strength 0, unless a placement runs.
class IHudMapSelector {
 public:
  virtual ~IHudMapSelector() = default;
  virtual std::vector<std::shared_ptr<LandUnitGroup>> SelectedMapPieces() const = 0;
  virtual std::vector<std::shared_ptr<NavalUnitGroup>> SelectedNavalMapPieces() const = 0;
  // The strength points of the picked land counters.
  virtual int SelectedSP() const = 0;
};
