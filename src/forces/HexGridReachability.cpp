// Distances between hexes, the hexes within a range, land distances, the hexes a land force can
// reach this phase, and the forced-march paths to a hex.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {
using OptionPtr = std::shared_ptr<MoveOption>;

// The options of one search in the order their hexes were first entered; a replacing option
// keeps its place and a removed one leaves a hole.
class OptionTable {
 public:
  // Null when the hex has no option; the reference holds until the next Put.
  const OptionPtr& Get(int hex) const {
    static const OptionPtr none;
    auto found = index_.find(hex);
    return found == index_.end() ? none : order_[found->second];
  }
  void Put(const OptionPtr& option) {
    auto found = index_.find(option->hex);
    if (found != index_.end() && order_[found->second]) {
      order_[found->second] = option;
      return;
    }
    index_[option->hex] = order_.size();
    order_.push_back(option);
  }
  void Remove(int hex) {
    auto found = index_.find(hex);
    if (found == index_.end()) return;
    order_[found->second] = nullptr;
    index_.erase(found);
  }
  std::vector<OptionPtr> List() const {
    std::vector<OptionPtr> list;
    for (const auto& option : order_)
      if (option) list.push_back(option);
    return list;
  }

 private:
  std::vector<OptionPtr> order_;
  std::unordered_map<int, std::size_t> index_;
};

// An answer per hex, computed on the first question of a search. A search asks it for every
// neighbour it meets, so it is kept in bits by hex number, which the map keeps small.
class HexCache {
 public:
  template <class Compute>
  bool Get(int hex, Compute compute) {
    if (hex < 0) return compute();
    std::size_t at = std::size_t(hex);
    if (at >= known_.size()) {
      known_.resize(at + 1);
      values_.resize(at + 1);
    }
    if (!known_[at]) {
      values_[at] = compute();
      known_[at] = true;
    }
    return values_[at];
  }

 private:
  std::vector<bool> known_;
  std::vector<bool> values_;
};

bool HoldsNonStackingUnit(const LandForce& force) {
  for (const auto& unit : *force.LandUnits)
    if (!unit->MayStack()) return true;
  return false;
}
}  // namespace

int HexGrid::AirDistance(int hexNumber1, int hexNumber2) const {
  int r1 = RowFromHex(hexNumber1);
  int dr = RowFromHex(hexNumber2) - r1;
  int dc = ColumnFromHex(hexNumber2) - ColumnFromHex(hexNumber1);
  int rows = std::abs(dr);
  int columns = std::abs(dc);
  if (dc == 0) return rows;
  if (dr == 0) return columns;
  // Changing rows shifts the column by half a hex; toward the target that half comes free.
  bool oddRow = r1 % 2 != 0;
  bool favourable = false;
  if (topology == HexGridTopology::PeakNS_OddRowToTheLeft) favourable = (dc > 0 && !oddRow) || (dc < 0 && oddRow);
  if (topology == HexGridTopology::PeakNS_OddRowToTheRight) favourable = (dc > 0 && oddRow) || (dc < 0 && !oddRow);
  int threshold = favourable ? 2 * columns - 2 : 2 * columns - 1;
  if (rows > threshold) return rows;
  int freeColumns = favourable ? (rows + 1) / 2 : rows / 2;
  return rows + columns - freeColumns;
}

std::vector<int> HexGrid::LandHexesWithinRange(int startRange, int endRange, int hexNumber) const {
  int lo = std::min(startRange, endRange);
  int hi = std::max(startRange, endRange);
  std::vector<int> hexes;
  if (hi < 0) return hexes;
  int row = RowFromHex(hexNumber);
  int column = ColumnFromHex(hexNumber);
  for (int r = row - hi; r <= row + hi; ++r) {
    int first = r * 100 + column - hi;
    for (int hex = first; hex <= first + 2 * hi; ++hex) {
      if (!IsHexOnMap(hex)) continue;
      int distance = AirDistance(hex, hexNumber);
      if (distance >= lo && distance <= hi) hexes.push_back(hex);
    }
  }
  return hexes;
}

const std::vector<int>& HexGrid::AllOnMapHexes() {
  if (allOnMapHexes) return *allOnMapHexes;
  // A range around the middle of the array wide enough to reach every corner.
  int half = (numberOfHexesInHeight + 1) / 2;
  int centre = (FirstRow() + half) * 100 + FirstColumn() + half;
  int range = int(0.85 * std::max(numberOfHexesInWidth, numberOfHexesInHeight));
  allOnMapHexes = LandHexesWithinRange(0, range, centre);
  return *allOnMapHexes;
}

bool HexGrid::MayForceRetreatTo(const LandForce& force, int hex) const {
  return MayForceRetreatTo(force.hexNumber(), hex);
}

bool HexGrid::MayForceRetreatTo(int fromHex, int hex) const {
  HexSideType side = GetHexConnection(fromHex, hex);
  return !HasAllFlags(side, HexSideType::SeaCrossing) && !HasAllFlags(side, HexSideType::AllSea);
}

int HexGrid::AirDistance(int hexNumber1, std::string_view name2) const {
  return AirDistance(hexNumber1, GetHexFromName(name2));
}

int HexGrid::AirDistance(std::string_view name1, std::string_view name2) const {
  return AirDistance(GetHexFromName(name1), GetHexFromName(name2));
}

int HexGrid::AirDistance(std::string_view name1, int hexNumber2) const {
  return AirDistance(GetHexFromName(name1), hexNumber2);
}

tsl::ordered_map<int, int> HexGrid::LandDistance(const std::vector<int>& startHexes, int destinationHexNumber,
                                                 int maxDistance, LandForce* force) {
  tsl::ordered_map<int, int> result;
  for (int start : startHexes) result.insert({start, start == destinationHexNumber ? 0 : maxDistance});
  // The search runs from the destination back to the starts; only the costs of its options matter.
  std::unordered_map<int, int> reached{{destinationHexNumber, 0}};
  int forceHex = force ? force->hexNumber() : 0;
  std::vector<int> current{destinationHexNumber};
  while (!current.empty()) {
    std::vector<int> next;
    for (int k : current) {
      int kDistance = reached[k];
      for (int n : AdjacentLandHexesAsInt(k)) {
        int cost = HexTerrain::LandMoveCost(n, k) + kDistance;
        for (auto entry = result.begin(); entry != result.end(); ++entry)
          if (entry->first == n && entry->second != 0 && entry->second >= maxDistance && cost < entry->second)
            entry.value() = cost;
        auto known = reached.find(n);
        if (cost <= maxDistance && (known == reached.end() || cost < known->second)) {
          reached[n] = cost;
          if (force && cost + AirDistance(n, forceHex) <= maxDistance + 1) next.push_back(n);
        }
      }
    }
    bool allFound = std::none_of(result.begin(), result.end(), [maxDistance](const auto& entry) {
      return entry.second != 0 && entry.second == maxDistance;
    });
    if (!result.empty() && allFound) break;
    current = std::move(next);
  }
  return result;
}

int HexGrid::LandDistance(int startHex, int destinationHex, int maxDistance, LandForce* force) {
  return LandDistance(std::vector<int>{startHex}, destinationHex, maxDistance, force)[startHex];
}

namespace {
// The search behind ReachableHexesByLandMovement, with the answers of the memo it is given.
std::vector<OptionPtr> ReachableOptions(LandForce& force, bool useForcedMarching, bool onlyOneHex,
                                        bool scenarioEndCleaning, LandSearchMemo& memo) {
  auto scenario = GD::scenario();
  auto segment = GD::GameSequence()->CurrentSegment();
  if (std::dynamic_pointer_cast<SetUpSegment>(segment)) {
    std::vector<OptionPtr> setUp;
    if (scenario)
      for (int hex : scenario->ForceSetUpHexes(force))
        setUp.push_back(std::make_shared<MoveOption>(hex, 0, CellMoveStatusType::MoveOK));
    return setUp;
  }
  if (force.ContainsAUnitWhichCannotMove()) return {};

  int base = force.MovementAllowanceRemaining();
  int allowance = base + (useForcedMarching && force.MayForcedMarch() ? 3 : 0);
  int origin = force.hexNumber();
  SideType side = force.side();
  SideType enemySide = Side::Opposite(side);

  OptionTable table;
  table.Put(std::make_shared<MoveOption>(origin, 0, CellMoveStatusType::MoveOrigin, std::vector<int>{origin}));
  bool nonStacking = false, homeBound = false, oneHex = false;
  for (const auto& unit : *force.LandUnits) {
    nonStacking = nonStacking || !unit->MayStack();
    homeBound = homeBound || !unit->MayLeaveHomeCountry();
    oneHex = oneHex || unit->OneHexMovement();
  }
  std::vector<int> originNeighbors = force.AdjacentLandHexesAsInt(origin, origin, false, false, memo);
  auto isOriginNeighbor = [&originNeighbors](int hex) {
    return std::find(originNeighbors.begin(), originNeighbors.end(), hex) != originNeighbors.end();
  };

  HexCache enemyCache, entryCache;
  std::unordered_map<int, std::vector<int>> adjacencyCache;
  auto enemyAt = [&](int hex) {
    return enemyCache.Get(hex, [&] {
      for (const auto& other : GD::RegisteredForcesAtHex(hex))
        if (other->Count() > 0 && memo.SideOf(*other) == enemySide && !other->InBesiegedPosition()) return true;
      return false;
    });
  };
  auto scenarioAllows = [&](int hex) {
    return entryCache.Get(hex, [&] { return !scenario || scenario->ForceMayMoveIntoHex(force, hex); });
  };
  auto otherForceAt = [&](int hex, bool onlyNonStacking) {
    for (const auto& other : GD::RegisteredForcesAtHex(hex))
      if (other.get() != &force && other->Count() > 0 && (!onlyNonStacking || HoldsNonStackingUnit(*other)))
        return true;
    return false;
  };

  std::vector<int> current{origin};
  while (!current.empty()) {
    std::vector<int> next;
    for (int k : current) {
      if (enemyAt(k)) continue;
      auto cached = adjacencyCache.find(k);
      // Each hex is expanded as if the force stood on it.
      if (cached == adjacencyCache.end())
        cached = adjacencyCache.emplace(k, force.AdjacentLandHexesAsInt(k, k, true, true, memo)).first;
      const std::vector<int>& neighbors = cached->second;
      OptionPtr kOption = table.Get(k);
      for (int n : neighbors) {
        if (n == origin) continue;
        if (k != origin && !isOriginNeighbor(k) && isOriginNeighbor(n)) continue;
        if (!scenarioAllows(n)) continue;
        if (nonStacking && otherForceAt(n, false)) continue;
        if (homeBound && !force.AreUnitsWhichCannotLeaveThierNationInInHomeCountry(n)) continue;
        int cost = kOption->distance + memo.LandMoveCost(k, n);
        bool enemy = enemyAt(n);
        if (enemy) {
          if (!force.MayOverrun(n)) continue;
          cost += force.OverrunCost(n);
        }
        if (cost > allowance) continue;
        int distance = oneHex ? allowance : cost;
        const OptionPtr& known = table.Get(n);
        if (!known || known->distance > distance) {
          std::vector<int> path = kOption->hexPath;
          path.push_back(n);
          auto option = std::make_shared<MoveOption>(n, distance, CellMoveStatusType::None, std::move(path));
          bool occupiable = scenario && scenario->MayOccupyCity(side, n);
          if (distance > base && useForcedMarching) {
            int extra = distance - base;
            option->AddMoveStatus(extra == 1   ? CellMoveStatusType::ForcedMarch1
                                  : extra == 2 ? CellMoveStatusType::ForcedMarch2
                                               : CellMoveStatusType::ForcedMarch3);
            if (enemy || occupiable) option->AddMoveStatus(CellMoveStatusType::Overrun);
          } else {
            option->AddMoveStatus(enemy || occupiable ? CellMoveStatusType::Overrun : CellMoveStatusType::MoveOK);
          }
          table.Put(option);
          if (distance < allowance) next.push_back(n);
        }
        // A hex is not expanded again in the pass after its own.
        auto again = std::find(next.begin(), next.end(), k);
        if (again != next.end()) next.erase(again);
      }
    }
    if (onlyOneHex) break;
    current = std::move(next);
  }
  table.Remove(origin);

  if (scenario) {
    for (int hex : scenario->ForceReachHexesByNavalMove(force)) {
      OptionPtr known = table.Get(hex);
      if (known && known->distance < 5) continue;
      table.Put(std::make_shared<MoveOption>(hex, force.MovementAllowanceRemaining(), CellMoveStatusType::BySea));
    }
  }
  std::vector<OptionPtr> options = table.List();
  options.erase(std::remove_if(options.begin(), options.end(),
                               [&](const OptionPtr& option) { return otherForceAt(option->hex, true); }),
                options.end());
  if (scenarioEndCleaning && scenario) {
    std::vector<int> hexes;
    for (const auto& option : options) hexes.push_back(option->hex);
    std::vector<int> allowed = scenario->ForceMayMoveIntoHexes_LateCheck(force, hexes);
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&allowed](const OptionPtr& option) {
                                   return std::find(allowed.begin(), allowed.end(), option->hex) == allowed.end();
                                 }),
                  options.end());
  }
  return options;
}
}  // namespace

std::vector<OptionPtr> HexGrid::ReachableHexesByLandMovement(LandForce& force, bool useForcedMarching, bool onlyOneHex,
                                                             bool scenarioEndCleaning) {
  LandSearchMemo memo;
  return ReachableOptions(force, useForcedMarching, onlyOneHex, scenarioEndCleaning, memo);
}

std::vector<std::shared_ptr<ForcedMarchingMoveOption>> HexGrid::ForcedMarchingPaths(LandForce& force,
                                                                                    int destinationHex,
                                                                                    bool stopAtOrigin) {
  using PathPtr = std::shared_ptr<ForcedMarchingMoveOption>;
  std::vector<PathPtr> result;
  LandSearchMemo memo;
  int origin = force.hexNumber();
  // The computer's cached options are the same search once it keeps them; until then both sides ask it.
  std::vector<OptionPtr> options = ReachableOptions(force, true, false, false, memo);
  options.push_back(std::make_shared<MoveOption>(origin, 0, CellMoveStatusType::MoveOrigin));
  OptionPtr destination = MoveOption::GetOption(options, destinationHex);
  if (!destination) return result;
  auto scenario = GD::scenario();

  std::vector<PathPtr> partial{std::make_shared<ForcedMarchingMoveOption>(std::vector<int>{destinationHex}, 0)};
  while (!partial.empty()) {
    std::vector<PathPtr> next;
    for (const auto& path : partial) {
      int last = path->hexes.back();
      int lastDistance = MoveOption::GetOption(options, last)->distance;
      // Walked back from the destination, each hex is asked as if the force stood on it.
      std::vector<int> neighbors = force.AdjacentLandHexesAsInt(last, last, false, false, memo);
      for (int n : neighbors) {
        OptionPtr option = MoveOption::GetOption(options, n);
        if (!option || (scenario && !scenario->ForceMayMoveIntoHex(force, n)) || option->distance >= lastDistance)
          continue;
        bool complete = stopAtOrigin ? n == origin : MoveManager::IsValidForcedMarchStart(n, option->status, force);
        if (complete) {
          auto found = path->Clone();
          found->AddHex(n);
          found->isValid = true;
          std::reverse(found->hexes.begin(), found->hexes.end());
          int extra = -std::max(0, force.MovementAllowanceRemaining() - option->distance);
          for (std::size_t i = 1; i < found->hexes.size(); ++i)
            extra += memo.LandMoveCost(found->hexes[i - 1], found->hexes[i]);
          if (destination->HasMoveStatus(CellMoveStatusType::Overrun)) extra += force.OverrunCost(destinationHex);
          found->distance = extra;
          if (extra <= 3) result.push_back(found);
        } else if (stopAtOrigin || MoveManager::IsValidForcedMarchIntermediateOrEnd(n, option->status, force)) {
          auto longer = path->Clone();
          longer->AddHex(n);
          longer->isValid = false;
          longer->distance = option->distance;
          next.push_back(longer);
        }
      }
    }
    partial = std::move(next);
  }
  return result;
}

std::vector<int> HexGrid::HexesByAirBetweenAnde(int hexNumber1, int hexNumber2) const {
  std::vector<int> hexes{hexNumber1};
  Vector2 start = CenterPointFromHex(hexNumber1);
  Vector2 end = CenterPointFromHex(hexNumber2);
  float dx = end.x - start.x, dy = end.y - start.y;
  float length = std::sqrt(dx * dx + dy * dy);
  float width = HexWidth();
  for (float a = width; a < length; a += width) {
    int hex = HexNumberFromPoint(Vector2(start.x - a, start.y));
    if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
  }
  if (std::find(hexes.begin(), hexes.end(), hexNumber2) == hexes.end()) hexes.push_back(hexNumber2);
  return hexes;
}
