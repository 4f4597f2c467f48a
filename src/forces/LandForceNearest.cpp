// Distance from a land force to its nearest supply source, its nearest friendly or enemy forces,
// and the redeployment of lone leaders.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Only combat steps block the way; an enemy stack of lone leaders does not.
bool EnemyCombatUnitsOn(int hex, SideType side) {
  for (const auto& enemy : LandForce::ForcesInHex(Side::Opposite(side), hex, false))
    if (enemy->CombatSteps(false) > 0) return true;
  return false;
}

}  // namespace

tsl::ordered_map<int, int> LandForce::DistanceToNearestsupplySource(int ignoringHex,
                                                                    bool ignoreWithdrawingforcesFromsameBattle,
                                                                    bool mayGoThroughenemyLines) {
  return DistanceToNearestsupplySourceFrom(hexNumber(), ignoringHex, ignoreWithdrawingforcesFromsameBattle,
                                           mayGoThroughenemyLines);
}

tsl::ordered_map<int, int> LandForce::DistanceToNearestsupplySource(const ::Color& color, int ignoringHex, bool,
                                                                    bool mayGoThroughenemyLines) {
  return NearestSupplySourceSearch(hexNumber(), color, ignoringHex, mayGoThroughenemyLines);
}

// Measures as if the force stood in standingHex, for the first of its main colours only. The
// overload above takes a given colour instead.
tsl::ordered_map<int, int> LandForce::DistanceToNearestsupplySourceFrom(int standingHex, int ignoringHex, bool,
                                                                        bool mayGoThroughenemyLines) {
  std::vector<::Color> colors = MainColors();
  ::Color color = colors.empty() ? ::Color{} : colors.front();
  return NearestSupplySourceSearch(standingHex, color, ignoringHex, mayGoThroughenemyLines);
}

// The force's position is `own` throughout, never its hex: a withdrawal measures from hexes the
// force has not moved to.
tsl::ordered_map<int, int> LandForce::NearestSupplySourceSearch(int standingHex, const ::Color& color, int ignoringHex,
                                                                bool mayGoThroughenemyLines) {
  const int limit = kMaxDistanceCheckNearestSupply;
  const int own = standingHex;
  LandSearchMemo memo;
  // The standing hex comes first, followed by its land neighbours. Each gets its own distance in
  // the result, so a caller can compare staying put with stepping to any neighbour.
  std::vector<int> starts{own};
  for (int hex : AdjacentLandHexesAsInt(own, own, true, false, memo)) starts.push_back(hex);
  // Holds the cheapest known cost from a start hex (first) to a searched hex (second).
  std::map<std::pair<int, int>, int> pair;
  tsl::ordered_map<int, int> best;
  // The limit doubles as the first upper bound: a route dearer than the best known for its start
  // is dropped.
  for (int s : starts) best[s] = limit;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    pair[{starts[i], starts[i]}] = 0;
    pair[{starts[i], own}] = 0;
  }
  auto scenario = GD::scenario();
  auto grid = GD::map();
  // Without a scenario, a map or any combat steps there is nothing to measure, and on a supply
  // city the distance is nil. These zeros return before the cache is written.
  if (!scenario || !grid || CombatSteps(false) == 0 ||
      (hooks::Supply(scenario)->IsCitySupplySource(own, *this, color, own) && own != ignoringHex)) {
    for (auto it = best.begin(); it != best.end(); ++it) it.value() = 0;
    return best;
  }
  pair[{own, own}] = 0;
  LogUtil::LogMessage("check nearest supply");
  const SideType side = GetSide();
  std::vector<int> frontier{own};
  bool found = false;
  // The search spreads one ring of hexes at a time. The ring in which a source turns up is still
  // finished, because a later hex in it may offer a cheaper one.
  while (!found && !frontier.empty()) {
    std::vector<int> next;
    for (int h : frontier) {
      // Routes do not pass through the ignored hex, except that a force standing on it may still
      // set out from there.
      if (h == ignoringHex && own != ignoringHex) continue;
      // The test is on the hex being left: a route may reach an enemy-held hex but not continue
      // beyond it.
      if (!mayGoThroughenemyLines && EnemyCombatUnitsOn(h, side)) continue;
      for (int a : AdjacentLandHexesAsInt(own, h, true, false, memo)) {
        if (a == ignoringHex) continue;
        bool isStart = std::find(starts.begin(), starts.end(), a) != starts.end();
        std::vector<int> cost;
        bool beyond = false;
        for (int s : starts) {
          // A start hex is costed as a direct step from each start; any other hex adds one step to
          // the known route. With 3 to reach h and 2 for the step, the cost is 5. The entry for h
          // exists for each start, since a hex is recorded for all of them before it is first
          // queued.
          int c = isStart ? memo.LandMoveCost(a, s) : pair[{s, h}] + memo.LandMoveCost(a, h);
          if (c > limit || c > best[s]) beyond = true;
          cost.push_back(c);
        }
        // One start over its bound is enough to drop the hex for all starts, so the costs kept
        // always form a complete set.
        if (beyond) continue;
        // Improves each start on its own and sets found, which stops further hexes from being
        // queued.
        auto lower = [&] {
          for (std::size_t i = 0; i < starts.size(); ++i) best[starts[i]] = std::min(best[starts[i]], cost[i]);
          found = true;
        };
        if (hooks::Supply(scenario)->IsCitySupplySource(a, *this, color, own)) {
          lower();
        } else if (found) {
          continue;
        } else {
          // A supplied friendly stack with combat steps of the colour serves as a source just like
          // a city. Stacks in the same battle as this force do not count, whereas a battle number
          // below 1 excludes nobody.
          bool friendSupplied = false;
          for (const auto& other : ForcesInHex(side, a, false))
            if (other.get() != this && !(battleNumber >= 1 && other->battleNumber == battleNumber) &&
                other->CombatSteps(color, false) >= 1 && other->IsSupplied(color))
              friendSupplied = true;
          if (friendSupplied) {
            lower();
          } else if (std::find(cost.begin(), cost.end(), limit) != cost.end()) {
            continue;
          }
        }
        // The hex may be cheaper for several starts at once but needs only one place in the next
        // ring.
        bool queued = false;
        for (std::size_t i = 0; i < starts.size(); ++i) {
          auto known = pair.find({starts[i], a});
          if (known == pair.end() || cost[i] < known->second) {
            pair[{starts[i], a}] = cost[i];
            if (!found && !queued) {
              next.push_back(a);
              queued = true;
            }
          }
        }
        // An earlier hex of this ring may have queued h again after finding a cheaper way to it.
        // That lower cost is already in use here, so h need not be visited twice.
        next.erase(std::remove(next.begin(), next.end(), h), next.end());
      }
    }
    frontier = std::move(next);
  }
  // No source lies within reach by land, so air distance over the whole map takes its place. It is
  // measured from the standing hex and given to every start alike; 99999 remains if there is no
  // source at all.
  if (!found) {
    for (auto it = best.begin(); it != best.end(); ++it) it.value() = 99999;
    LogUtil::LogMessage("check nearest supply by air on all hexes Cities");
    int nearest = 99999;
    for (int x : grid->AllOnMapHexes())
      if (hooks::Supply(scenario)->IsCitySupplySource(x, *this, color, own))
        nearest = std::min(nearest, grid->AirDistance(own, x));
    LogUtil::LogMessage("check nearest supply by air on all hexes - supplied forces");
    for (const auto& other : Forces(side))
      if (other.get() != this && !(battleNumber >= 1 && other->battleNumber == battleNumber) &&
          other->CombatSteps(color, false) >= 1 && other->IsSupplied(color))
        nearest = std::min(nearest, grid->AirDistance(own, other->hexNumber()));
    for (auto it = best.begin(); it != best.end(); ++it) it.value() = std::min(it->second, nearest);
    LogUtil::LogMessage("check nearest supply end");
  }
  for (const auto& [s, value] : best) distanceToNearestSupplysourceCache[{s, mayGoThroughenemyLines}] = value;
  return best;
}

// Searches outwards by land cost, then by air if that finds nothing. Forces tied for nearest are
// all returned, and the group is never null, though it may be empty.
std::shared_ptr<LandForceGroup> LandForce::NearestForces(bool enemy, bool sameColor, bool leaderRedployment) const {
  auto found = std::make_shared<LandForceGroup>();
  const SideType own = GetSide();
  const SideType wanted = enemy ? Side::Opposite(own) : own;
  const int origin = hexNumber();
  auto grid = GD::map();
  if (!grid) return found;
  auto nation = MainNation();
  // A force without a main nation matches no colour, so a same-colour search on its behalf finds
  // nobody.
  auto sameColour = [&](const LandForce& other) {
    auto theirs = other.MainNation();
    return nation && theirs && Nation::SameColor(theirs->color(), nation->color());
  };
  auto isWanted = [&](const LandForcePtr& other) {
    return other.get() != this && other->CombatSteps(false) >= 1 && (!sameColor || sameColour(*other));
  };
  std::map<int, int> cost{{origin, 0}};
  std::vector<int> frontier{origin};
  int limit = kMaxDistanceCheckNearestForce;
  while (!frontier.empty() && found->Count() == 0) {
    std::vector<int> next;
    for (int h : frontier) {
      for (int a : AdjacentLandHexesAsInt(h, false, false)) {
        int d = cost[h] + HexTerrain::LandMoveCost(a, h);
        if (d > kMaxDistanceCheckNearestForce) continue;
        // A leader being redeployed must leave his hex, and cannot pass into or through a city
        // where a friendly force is besieged.
        if (leaderRedployment) {
          if (a == origin) continue;
          if (grid->HasCity(a)) {
            bool shutIn = false;
            for (const auto& friendly : ForcesInHex(own, a, false))
              if (friendly->InBesiegedPosition()) shutIn = true;
            if (shutIn) continue;
          }
        }
        LandForceGroup here = ForcesInHex(wanted, a, false).With(isWanted);
        // The limit shrinks to the cheapest find so far. Finds at cost 4 and 4 are kept together;
        // a later one at 3 in the same ring replaces both.
        if (here.Count() > 0 && d <= limit) {
          if (d < limit)
            *found = here;
          else
            // A hex met again from another neighbour at the same cost must not count its forces twice.
            found->AddUnique(&here);
          limit = d;
        }
        auto known = cost.find(a);
        if (known == cost.end() || d < known->second) {
          cost[a] = d;
          if (found->Count() == 0) next.push_back(a);
        }
        next.erase(std::remove(next.begin(), next.end(), h), next.end());
      }
    }
    frontier = std::move(next);
  }
  if (found->Count() > 0) return found;
  int nearest = 99999;
  for (const auto& other : Forces(wanted)) {
    if (other.get() == this || (sameColor && !sameColour(*other))) continue;
    int distance = grid->AirDistance(origin, other->hexNumber());
    // A shorter distance starts a new group, and the line after this block then adds the force to
    // it. Distances 7, 5, 5 end with the last two.
    if (distance < nearest) {
      found = std::make_shared<LandForceGroup>();
      nearest = distance;
    }
    if (distance == nearest) found->Add(other);
  }
  return found;
}

// Sends leaders away from hexes where they face enemy combat steps alone. Friendly combat steps in
// the hex, even in another stack, protect them, and without enemy combat steps they stay where
// they are.
void LandForce::HandleLoneLeaders() {
  for (const auto& force : GD::GetForces(false)) {
    if (force->Count() == 0 || force->CombatSteps(false) > 0) continue;
    SideType side = force->GetSide();
    if (ForcesInHex(side, force->hexNumber(), false).CombatSteps(false) > 0) continue;
    if (ForcesInHex(Side::Opposite(side), force->hexNumber(), false).CombatSteps(false) == 0) continue;
    for (const auto& leader : force->Leaders()) leader->Redeploy();
  }
}
