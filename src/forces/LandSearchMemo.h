// The answers that cannot change while one land search runs, kept once asked.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "state/NationType.h"
#include "state/SideType.h"

class HexGrid;
class LandForce;
class Nation;

// The map, the owner of each hex asked and the side and main nation of each force asked. A search
// owns one and hands it to every rule it asks, so that a search run inside another shares the
// outer one's; a rule asked on its own makes one for itself. Nothing a search does changes these
// answers; a memo kept past the search that made it could be wrong.
class LandSearchMemo {
 public:
  LandSearchMemo();
  LandSearchMemo(const LandSearchMemo&) = delete;
  LandSearchMemo& operator=(const LandSearchMemo&) = delete;

  // The game's map when the memo was made; null without one.
  const std::shared_ptr<HexGrid>& Map() const { return grid_; }
  const std::shared_ptr<Nation>& OwningNation(int hex);
  SideType SideOf(const LandForce& force);
  NationType NationTypeOf(const LandForce& force);

 private:
  const std::pair<SideType, NationType>& ForceAnswers(const LandForce& force);

  std::shared_ptr<HexGrid> grid_;
  std::unordered_map<int, std::shared_ptr<Nation>> owners_;
  std::unordered_map<const LandForce*, std::pair<SideType, NationType>> forces_;
};
