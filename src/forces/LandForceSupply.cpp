// Land supply: the supply read-outs of a force, the writers of its supply tables, the trace of one
// colour and the two supply caches of the current game.
#include <algorithm>
#include <map>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "infra/ListExtensions.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

// The enemy tests that read the cache; each keeps entries of its own.
enum class EnemyTest { OutsideCity, NotInBesiegedPosition };

// The answers of EnemyOnHex for the hexes of the map, by hex number, side and test: -1 unknown.
// A hex number outside the table (negative, or beyond any map) keeps its answer in a map.
class EnemyCache {
 public:
  static constexpr int kSides = 12;
  static constexpr int kTests = 2;
  static constexpr int kMaxHex = 1 << 16;
  signed char* Find(int hex, SideType side, EnemyTest test) {
    int s = int(side);
    if (hex < 0 || hex >= kMaxHex || s < 0 || s >= kSides)
      return &others_.try_emplace(std::make_tuple(hex, side, test), static_cast<signed char>(-1)).first->second;
    std::size_t at = (std::size_t(hex) * kSides + std::size_t(s)) * kTests + std::size_t(test);
    if (at >= answers_.size()) answers_.resize(at + 1, -1);
    return &answers_[at];
  }
  void clear() {
    std::fill(answers_.begin(), answers_.end(), static_cast<signed char>(-1));
    others_.clear();
  }

 private:
  std::vector<signed char> answers_;
  std::map<std::tuple<int, SideType, EnemyTest>, signed char> others_;
};

// The caches follow the game-state object: a new one (tests, a fresh game state) starts them empty.
struct SupplyCaches {
  std::weak_ptr<GameData> game;
  tsl::ordered_map<std::string, int> usedSupplyPoints;
  EnemyCache enemyForcesPerHexSide;
};

SupplyCaches& Caches() {
  static SupplyCaches caches;
  auto game = GD::shared();
  if (caches.game.lock() != game) {
    caches = SupplyCaches();
    caches.game = game;
  }
  return caches;
}

// Whether forces of the side opposite to `side` that pass the test stand on the hex.
bool EnemyOnHex(int hex, SideType side, EnemyTest test) {
  signed char* known = Caches().enemyForcesPerHexSide.Find(hex, side, test);
  if (*known >= 0) return *known != 0;
  bool any = false;
  for (const auto& enemy : LandForce::ForcesInHex(Side::Opposite(side), hex, false)) {
    bool counts = test == EnemyTest::OutsideCity ? !enemy->inCity : !enemy->InBesiegedPosition();
    if (counts) {
      any = true;
      break;
    }
  }
  // The search above may have filled other entries and moved the table.
  *Caches().enemyForcesPerHexSide.Find(hex, side, test) = any ? 1 : 0;
  return any;
}

bool IsCombat(const LandUnitPtr& unit) { return unit->IsCombat(); }

}  // namespace

tsl::ordered_map<std::string, int>& LandForce::usedSupplyPoints() { return Caches().usedSupplyPoints; }

void LandForce::ResetEnemyCache() { Caches().enemyForcesPerHexSide.clear(); }

void LandForce::ResetLimitedSupplySourceCache() { Caches().usedSupplyPoints.clear(); }

int LandForce::SupplyPoints() const { return LandUnits ? LandUnits->Facts().supplyUnits : 0; }

int LandForce::SupplyPoints(const ::Color& color) const {
  if (!LandUnits) return 0;
  int points = 0;
  for (const auto& unit : *LandUnits)
    if (unit->IsSupply() && Nation::SameColor(unit->color(), color)) ++points;
  return points;
}

int LandForce::CombatSteps(const ::Color& color, bool ignoreDestroyed) const {
  if (!LandUnits) return 0;
  int steps = 0;
  for (const auto& unit : *LandUnits)
    if (IsCombat(unit) && Nation::SameColor(unit->color(), color) && !(ignoreDestroyed && unit->isDestroyed())) ++steps;
  return steps;
}

bool LandForce::IsOutOfSupply(NationType type) const {
  if (SupplyPoints() > 0) return false;
  if (auto single = SingleNation(); single && single->IsNeutral()) {
    if (LandUnits->Facts().expeditionaryForce == NationType::Undefined) return false;
  }
  if (auto scenario = GD::scenario()) {
    // Asking the registry for a nation registers it: a colour of no major nation asks for none.
    if (type != NationType::Undefined &&
        hooks::Supply(scenario)->ForceIsAutomaticallySupplied(*this, GD::GetNation(type)->color()))
      return false;
    if (hooks::Supply(scenario)->ForceIsSuppliedAfterNavalMove() && hasMovedBySea) return false;
  }
  auto found = supplyPath.find(type);
  return found == supplyPath.end() || found->second.empty();
}

bool LandForce::IsOutOfSupply(const ::Color& color) const {
  return IsOutOfSupply(Nation::MajorNationTypeFromColor(color));
}

int LandForce::SuppliedCombatSteps() const {
  int steps = 0;
  for (const auto& color : CombatStepsColors())
    if (!IsOutOfSupply(color)) steps += CombatSteps(color, false);
  return steps;
}

bool LandForce::IsFullySupplied() const { return SupplyPoints() > 0 || SuppliedCombatSteps() == CombatSteps(false); }

bool LandForce::IsPartyiallySupplied() const {
  int supplied = SuppliedCombatSteps();
  return supplied >= 1 && supplied < CombatSteps(false);
}

int LandForce::SupplyOrder(NationType type) const {
  if (auto path = supplyPath.find(type); path != supplyPath.end()) return int(path->second.size()) - 1;
  if (auto order = supplyOrder.find(type); order != supplyOrder.end()) return order->second;
  return 100;
}

bool LandForce::SupplyPathGoesThroughHex(int hex) const {
  for (const auto& [type, path] : supplyPath)
    if (std::find(path.begin(), path.end(), hex) != path.end()) return true;
  return false;
}

bool LandForce::ActAsSupplyDepot() const {
  for (const auto& force : Forces(GetSide()))
    if (force->SupplyPathGoesThroughHex(hexNumber())) return true;
  return false;
}

void LandForce::AppendSupplyPath(int hex, NationType type) {
  auto& path = supplyPath[type];
  if (std::find(path.begin(), path.end(), hex) == path.end()) path.push_back(hex);
}

void LandForce::AppendSupplyPath(const std::vector<int>& hexes, NationType type) {
  for (int hex : hexes) AppendSupplyPath(hex, type);
}

void LandForce::ResetSupply(NationType type) {
  supplyPath[type] = {};
  supplyOrder.erase(type);
  useLimitedsupplySource[type] = false;
}

void LandForce::RemoveSupplyForLoneLeader() {
  for (const auto& color : Nation::NationsColors()) {
    if (CombatSteps(color, true) == 0) {
      supplyPath.erase(Nation::MajorNationTypeFromColor(color));
      return;
    }
  }
}

void LandForce::SupplyCheckInternal(bool limitedSupply) {
  LandSearchMemo memo;
  for (const auto& color : Nation::NationsColors()) SupplyCheckInternal(color, limitedSupply, memo);
}

void LandForce::SupplyCheckInternal(const ::Color& color, bool limitedSupply) {
  LandSearchMemo memo;
  SupplyCheckInternal(color, limitedSupply, memo);
}

void LandForce::SupplyCheckInternal(const ::Color& color, bool limitedSupply, LandSearchMemo& memo) {
  auto scenario = GD::scenario();
  auto grid = GD::map();
  if (!scenario || !grid) return;
  NationType type = Nation::MajorNationTypeFromColor(color);
  int range =
      limitedSupply ? (hooks::Supply(scenario)->LimitedSupplyUnitsInland() ? LIMITEDSUPPLYRANGE : 0) : SUPPLYRANGE;
  if (!IsOutOfSupply(type)) return;
  int steps = CombatSteps(color, true);
  if (steps == 0) {
    supplyPath.erase(type);
    return;
  }
  ResetSupply(type);
  if (limitedSupply && !hooks::Supply(scenario)->UseOfLimitedSupplyUnits()) return;
  const int own = hexNumber();
  if (hooks::Supply(scenario)->ForceIsAutomaticallySupplied(*this, color) ||
      hooks::Supply(scenario)->IsCitySupplySource(own, *this, color)) {
    AppendSupplyPath(own, type);
    return;
  }

  const SideType side = GetSide();
  // Costs of the hexes reached so far, in the order first reached; a trace reaches a few dozen.
  std::vector<std::pair<int, int>> best{{own, 0}};
  auto costOf = [&best](int hex) -> int* {
    for (auto& [reached, cost] : best)
      if (reached == hex) return &cost;
    return nullptr;
  };
  std::vector<int> frontier{own};
  std::vector<int> next;
  std::vector<LandSearchMemo::SupplyStep> candidates;
  const bool ownCellExists = grid->CellWithNumber(own) != nullptr;
  // A force class with its own entry rules is asked them neighbour by neighbour.
  const bool ownRules = typeid(*this) == typeid(LandForce);
  const NationType nationality = memo.NationTypeOf(*this);
  // Whether the line may never pass through the hex, whatever its cost.
  auto closed = [&](int a) {
    if (grid->OwningSide(a) == SideType::NotInPlay) return true;
    const auto& owner = memo.OwningNation(a);
    if (owner && owner->IsNeutral() &&
        !hooks::Supply(scenario)->ForceMayTraceSupplyThroughNeutralNation(*this, owner->nationType())) {
      for (const auto& unit : *LandUnits)
        if (unit->EffectiveNationType() != owner->nationType()) return true;
    }
    return false;
  };
  bool found = false;
  while (!found && !frontier.empty()) {
    next.clear();
    for (int h : frontier) {
      if (found) break;
      if (EnemyOnHex(h, side, EnemyTest::OutsideCity)) continue;
      if (grid->HexContainsNeutralUnits(h)) continue;
      candidates.clear();
      if (range >= 1) {
        if (ownRules) {
          // The map's part of "may the force enter" is shared by every force of the check; what
          // is left to ask of this force concerns neutral owners and its own hex.
          if (!grid->IsHexConnection(own, h, HexSideType::AllSea))
            for (const auto& step : memo.SupplyNeighbours(h)) {
              const NationType neutral = step.neutralOwner;
              if (neutral != NationType::Undefined && neutral != nationality &&
                  !hooks::Movement(scenario)->ForceMayEnterNeutralNation(*this, neutral))
                continue;
              candidates.push_back({step.hex, step.hex == own ? 0 : step.cost,
                                    step.ownerSideNotInPlay || (neutral != NationType::Undefined && closed(step.hex))});
            }
        } else {
          for (int a : AdjacentLandHexesAsInt(own, h, true, false, memo))
            candidates.push_back({a, a == own ? 0 : memo.LandMoveCost(a, h), closed(a)});
        }
      }
      if (limitedSupply && h == own && ownCellExists &&
          std::none_of(candidates.begin(), candidates.end(), [own](const auto& step) { return step.hex == own; }))
        candidates.push_back({own, 0, closed(own)});
      // The order of the candidates decides which source or depot is found first.
      ListExtensions::Shuffle(candidates);
      // Unknown costs count as 0, as a search that meets a hex first through here does.
      const int* fromCost = costOf(h);
      const int base = fromCost ? *fromCost : 0;
      if (!fromCost) best.emplace_back(h, 0);
      for (const auto& step : candidates) {
        if (found) break;
        const int a = step.hex;
        int cost = a == own ? 0 : base + step.cost;
        if (cost > range || step.closed) continue;
        if (limitedSupply) {
          std::string key = HexGrid::LimitedSupplySourceKey(color, a);
          auto& used = usedSupplyPoints();
          int consumed = used.contains(key) ? used.at(key) : 0;
          bool serves = grid->LimitedSupplyCapacity(color, a) - consumed >= steps;
          for (const auto& holder : ForcesInHex(a))
            if (!serves && Nation::SameColor(holder->color(), color) && holder->SupplyPoints() - consumed >= steps)
              serves = true;
          if (serves) {
            AppendSupplyPath(a, type);
            supplyOrder[type] = 0;
            useLimitedsupplySource[type] = true;
            used[key] += steps;
            found = true;
          }
        } else if (hooks::Supply(scenario)->IsCitySupplySource(a, *this, color) &&
                   !EnemyOnHex(a, side, EnemyTest::NotInBesiegedPosition)) {
          AppendSupplyPath(a, type);
          cost = 0;
          found = true;
        } else if (grid->IsConfirmedSupplyDepot(a, *this, color, type, false, true)) {
          if (auto depot = grid->ASupplyDepot(a, type)) {
            auto path = depot->supplyPath.find(type);
            if (path != depot->supplyPath.end()) {
              std::vector<int> hexes = path->second;
              AppendSupplyPath(hexes, type);
            }
          }
          AppendSupplyPath(a, type);
          cost = 0;
          found = true;
        }
        int* known = costOf(a);
        if (!known || cost < *known) {
          if (known) {
            *known = cost;
          } else {
            best.emplace_back(a, cost);
          }
          if (!found) next.push_back(a);
        }
        next.erase(std::remove(next.begin(), next.end(), h), next.end());
      }
    }
    std::swap(frontier, next);
  }
  if (!found) supplyPath[type] = {};
}
