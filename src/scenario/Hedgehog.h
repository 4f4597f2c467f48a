// A defensive zone of the computer opponent: hexes it holds, each with a size class that sets how
// many combat steps should stand there.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

#include "infra/Enum.h"
#include "state/SideType.h"

enum class SizeType { Any = 0, XS = 1, S = 2, M = 3, L = 4, XL = 5 };
PELLMOOR_ENUM_NAMES(SizeType, Any, XS, S, M, L, XL);

// Scenarios build the zones; the lists are shared with whoever gave them, so that a scenario's later
// change to a list shows in its zone. The fill tests and the neighbourhood walk read the forces and
// the map (ai/Hedgehog.cpp).
class Hedgehog {
 public:
  using HexList = std::shared_ptr<std::vector<int>>;
  using HexMap = tsl::ordered_map<SizeType, HexList>;

  Hedgehog() = default;
  // One hex of size M.
  explicit Hedgehog(int hex);
  // The list itself becomes the M list.
  explicit Hedgehog(HexList hexList);
  // A new M list holding the hexes.
  explicit Hedgehog(std::vector<int> hexList);
  // The map itself becomes the zone's.
  explicit Hedgehog(std::shared_ptr<HexMap> hexMap);

  void Clear() { hexes->clear(); }
  // No test for a hex already listed: a hex added twice under one size is listed twice.
  void AddHex(int hex, SizeType size);
  void AddHexes(const std::vector<int>& hexList, SizeType size);
  // Any: every hex, as AllHexes. Another size: its stored list itself, or a new empty one.
  HexList Hexes(SizeType size) const;
  // The lists of all sizes one after the other, in the order the sizes were first added.
  std::vector<int> AllHexes() const;
  bool Contains(int hex) const;
  // The largest of XL, L and M that lists the hex; any other hex counts as S.
  SizeType Size(int hex) const;
  // Combat steps a hex of that class should hold, and its second filling level.
  static int Capacity(SizeType size, bool increase);
  // 0 for a hex outside the zone.
  int Capacity(int hex, bool increase) const;
  int RemainingCapacity(int hex, SideType side) const;
  // A hex outside the zone counts as filled.
  bool IsHexFilled(int hex, SideType side) const;
  bool IsHexDoubleFilled(int hex, SideType side) const;
  bool AreAllHexesFilled(SideType side) const;
  // Combat steps (destroyed units counted) of the side's land forces on the hex.
  static int CombatStepsOnHex(int hex, SideType side);

  // Over a list of zones, in list order.
  static std::vector<int> AllHexes(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs);
  static bool ContainsHex(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs, int hex);
  // A neighbour of the hex on the map, not the hex itself, lies in one of the zones.
  static bool AdjacentToHex(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs, int hex);

  std::shared_ptr<HexMap> hexes = std::make_shared<HexMap>();
};
