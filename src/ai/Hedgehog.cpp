// The computer's defensive zones: their size classes, capacities and fill tests over the forces on
// the map.
#include "scenario/Hedgehog.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "state/GD.h"

// Keeps the hexes of a defensive zone in lists by size class and measures the combat steps
// standing on them against a capacity. The constructors and AddHexes fill a shared map from size
// to list; a list in it may be null, so the readers check for that. The fill tests take their
// limit from Contains, Size and Capacity and their strength from CombatStepsOnHex, which reads the
// registered forces afresh on each call. The functions that take several zones merge or search
// them and skip null ones.
Hedgehog::Hedgehog(int hex) { AddHex(hex, SizeType::M); }

// The list is kept, not copied: a caller that holds on to the pointer shares later changes to the
// M hexes.
Hedgehog::Hedgehog(HexList hexList) {
  (*hexes)[SizeType::M] = hexList ? std::move(hexList) : std::make_shared<std::vector<int>>();
}

Hedgehog::Hedgehog(std::vector<int> hexList) {
  (*hexes)[SizeType::M] = std::make_shared<std::vector<int>>(std::move(hexList));
}

Hedgehog::Hedgehog(std::shared_ptr<HexMap> hexMap) : hexes(hexMap ? std::move(hexMap) : std::make_shared<HexMap>()) {}

void Hedgehog::AddHex(int hex, SizeType size) { AddHexes({hex}, size); }

void Hedgehog::AddHexes(const std::vector<int>& hexList, SizeType size) {
  auto& list = (*hexes)[size];
  if (!list) list = std::make_shared<std::vector<int>>();
  list->insert(list->end(), hexList.begin(), hexList.end());
}

// A stored size hands out the zone's own list, so edits through it change the zone; Any or a
// missing size gives a new list that is not stored.
Hedgehog::HexList Hedgehog::Hexes(SizeType size) const {
  if (size == SizeType::Any) return std::make_shared<std::vector<int>>(AllHexes());
  auto found = hexes->find(size);
  if (found == hexes->end() || !found->second) return std::make_shared<std::vector<int>>();
  return found->second;
}

std::vector<int> Hedgehog::AllHexes() const {
  std::vector<int> all;
  for (const auto& [size, list] : *hexes)
    if (list) all.insert(all.end(), list->begin(), list->end());
  return all;
}

bool Hedgehog::Contains(int hex) const {
  return std::any_of(hexes->begin(), hexes->end(), [hex](const auto& entry) {
    return entry.second && std::find(entry.second->begin(), entry.second->end(), hex) != entry.second->end();
  });
}

// The largest class wins when a hex is listed under several. S is also the answer for a hex
// outside the zone, which is why Capacity(hex) asks Contains first.
SizeType Hedgehog::Size(int hex) const {
  for (SizeType size : {SizeType::XL, SizeType::L, SizeType::M}) {
    auto found = hexes->find(size);
    if (found != hexes->end() && found->second &&
        std::find(found->second->begin(), found->second->end(), hex) != found->second->end())
      return size;
  }
  return SizeType::S;
}

int Hedgehog::Capacity(SizeType size, bool increase) {
  switch (size) {
    case SizeType::S:
      return increase ? 5 : 2;
    case SizeType::M:
      return increase ? 10 : 5;
    case SizeType::L:
      return increase ? 20 : 10;
    case SizeType::XL:
      return 20;
    default:
      return 2;
  }
}

int Hedgehog::Capacity(int hex, bool increase) const { return Contains(hex) ? Capacity(Size(hex), increase) : 0; }

int Hedgehog::CombatStepsOnHex(int hex, SideType side) {
  int steps = 0;
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force && force->hexNumber() == hex && force->GetSide() == side) steps += force->CombatSteps(false);
  return steps;
}

int Hedgehog::RemainingCapacity(int hex, SideType side) const {
  // With 7 steps on an M hex, 5 - 7 = -2 is returned as 0.
  return std::max(0, Capacity(hex, false) - CombatStepsOnHex(hex, side));
}

// A hex outside the zone has capacity 0 and so counts as filled even without forces.
bool Hedgehog::IsHexFilled(int hex, SideType side) const { return CombatStepsOnHex(hex, side) >= Capacity(hex, false); }

// With 7 steps an M hex is filled (limit 5) but not double filled (limit 10); for XL both limits
// are 20.
bool Hedgehog::IsHexDoubleFilled(int hex, SideType side) const {
  return CombatStepsOnHex(hex, side) >= Capacity(hex, true);
}

bool Hedgehog::AreAllHexesFilled(SideType side) const {
  const std::vector<int> all = AllHexes();
  // A zone without hexes gives true.
  return std::all_of(all.begin(), all.end(), [&](int hex) { return IsHexFilled(hex, side); });
}

std::vector<int> Hedgehog::AllHexes(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs) {
  std::vector<int> all;
  for (const auto& zone : hedgehogs) {
    if (!zone) continue;
    const std::vector<int> hexes = zone->AllHexes();
    all.insert(all.end(), hexes.begin(), hexes.end());
  }
  return all;
}

bool Hedgehog::ContainsHex(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs, int hex) {
  return std::any_of(hedgehogs.begin(), hedgehogs.end(),
                     [hex](const std::shared_ptr<Hedgehog>& zone) { return zone && zone->Contains(hex); });
}

bool Hedgehog::AdjacentToHex(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs, int hex) {
  auto grid = GD::map();
  auto cell = grid ? grid->HexWithNumber(hex) : nullptr;
  if (!cell) return false;
  // The hex itself is not tested: one inside a zone passes only if a neighbour is in a zone too.
  for (const auto& neighbour : cell->GetNeighbors())
    if (neighbour && ContainsHex(hedgehogs, neighbour->hexNumber)) return true;
  return false;
}
