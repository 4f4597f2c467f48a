// The answers that cannot change while one land search runs, kept once asked.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "state/NationType.h"
#include "state/SideType.h"

class HexGrid;
class LandForce;
class Nation;

// The map, the owner of each hex asked, the side and main nation of each force asked, and the
// season and weather that set move costs. A search owns one and hands it to every rule it asks,
// so that a search run inside another shares the outer one's; a rule asked on its own makes one
// for itself. Nothing a search does changes these answers; a memo kept past the search that made
// it could be wrong.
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
  // The land move cost between neighbours in the season and weather of the search.
  int LandMoveCost(int fromHex, int toHex);

  // One step a supply line may take out of a hex: a neighbour, in slot order, its move cost toward
  // the hex, and whether the line may never pass there (a hex of no side in play, or of a neutral
  // the force may not trace through).
  struct SupplyStep {
    int hex;
    int cost;
    bool closed;
  };
  // A neighbour of a hex that every force may enter from there as far as the map tells (on the
  // map, not hidden, not across all-sea, owned by a nation in play), in slot order, with its move
  // cost toward the hex; only a neutral owner makes the answer depend on the force.
  struct SharedSupplyStep {
    int hex;
    int cost;
    // The owner when it is neutral, else Undefined.
    NationType neutralOwner;
    bool ownerSideNotInPlay;
  };
  // The neighbours of the hex, kept for every force a check traces; empty for a hex without a cell.
  const std::vector<SharedSupplyStep>& SupplyNeighbours(int hex);

 private:
  std::shared_ptr<HexGrid> grid_;
  std::unordered_map<int, std::shared_ptr<Nation>> owners_;
  // Apart, as a search asks the side of many forces but the nation of the moving one alone.
  std::unordered_map<const LandForce*, SideType> sides_;
  std::unordered_map<const LandForce*, NationType> nations_;
  std::unordered_map<int, std::vector<SharedSupplyStep>> supplyNeighbours_;
  bool weatherKnown_ = false;
  bool frozen_ = false;
  bool flood_ = false;
};
