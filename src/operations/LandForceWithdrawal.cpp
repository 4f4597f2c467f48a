// Withdrawal options of a land force: the hexes it may retreat or withdraw to, searched ring by
// ring around its hex and preferring hexes no farther from supply than its own.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "forces/MoveOption.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

using segment_rules::CurrentSegment;
using segment_rules::CurrentSegmentIs;

using Options = std::vector<std::shared_ptr<MoveOption>>;

std::shared_ptr<MoveOption> OkOption(int hex, int distance) {
  return std::make_shared<MoveOption>(hex, distance, CellMoveStatusType::MoveOK);
}

bool HoldsNonStackingUnit(const LandForce& force) {
  for (const auto& unit : force.GetLandUnits())
    if (!unit->MayStack()) return true;
  return false;
}

// One ring's search: the answers that stay true while it runs, kept once asked.
class RingSearch {
 public:
  RingSearch(LandForce& force, int range)
      : force_(force),
        range_(range),
        start_(force.hexNumber()),
        side_(force.side()),
        combatSteps_(force.CombatSteps(false)),
        grid_(GD::map()),
        scenario_(GD::scenario()) {}

  Options Run();

 private:
  bool EnemyRefuses(int hex);
  // The entry tests of a candidate: it may be entered, the scenario allows it, it holds no neutral
  // units and friendly forces there are not fighting a battle they have not left.
  bool MayEnter(int hex);
  bool PassesFilter(int hex);
  // Whether the force reaches the hex by land in at most range steps, each step allowed for a
  // retreat (no sea crossing) into a hex it may enter and that the enemy does not hold.
  bool Reachable(int hex);
  bool MayStep(int from, int to);
  // The stored supply distance of the hex, computing it for the force taken to stand on
  // `measuredFrom` when the cache has no entry.
  std::optional<int> Distance(int hex, bool throughEnemyLines, int measuredFrom);

  LandForce& force_;
  const int range_;
  const int start_;
  const SideType side_;
  const int combatSteps_;
  const std::shared_ptr<HexGrid> grid_;
  const std::shared_ptr<Scenario> scenario_;
  LandSearchMemo memo_;
  std::map<int, bool> enemyRefuses_;
  std::map<int, bool> mayEnter_;
  std::optional<std::map<int, int>> stepsFromStart_;
};

bool RingSearch::EnemyRefuses(int hex) {
  auto found = enemyRefuses_.find(hex);
  if (found != enemyRefuses_.end()) return found->second;
  LandForceGroup enemies = LandForce::ForcesInHex(Side::Opposite(side_), hex, false);
  bool refuses = enemies.CombatSteps(false) > 0 || (combatSteps_ == 0 && enemies.Count() > 0);
  enemyRefuses_[hex] = refuses;
  return refuses;
}

bool RingSearch::MayEnter(int hex) {
  auto found = mayEnter_.find(hex);
  if (found != mayEnter_.end()) return found->second;
  bool may = force_.MayMoveIntoHex(start_, hex, false, false, memo_) &&
             hooks::Movement(scenario_)->ForceMayMoveIntoHex(force_, hex) && !grid_->HexContainsNeutralUnits(hex);
  if (may) {
    LandForceGroup friends = LandForce::ForcesInHex(side_, hex, false);
    if (friends.Count() > 0 && friends[0]->CommittedBattle() && !friends[0]->hasWithdrawn) may = false;
  }
  mayEnter_[hex] = may;
  return may;
}

bool RingSearch::PassesFilter(int hex) {
  if (hex == start_) return hooks::Movement(scenario_)->MayforceRetreatInSameHex(force_) && !EnemyRefuses(hex);
  if (!MayEnter(hex)) return false;
  LandForceGroup there = LandForce::ForcesInHex(hex);
  if (HoldsNonStackingUnit(force_) && there.Count() > 0) return false;
  for (const auto& other : there)
    if (HoldsNonStackingUnit(*other)) return false;
  for (const auto& unit : force_.GetLandUnits())
    if (!unit->MayLeaveHomeCountry() && !unit->InHomeCountry(hex)) return false;
  for (const auto& [number, battle] : GD::landBattles()) {
    if (!battle) continue;
    std::vector<int> vacated = battle->VacatedHexesBySide(side_);
    if (std::find(vacated.begin(), vacated.end(), hex) != vacated.end()) return false;
  }
  if (EnemyRefuses(hex)) return false;
  return Reachable(hex);
}

bool RingSearch::MayStep(int from, int to) {
  return grid_->MayForceRetreatTo(from, to) && force_.MayMoveIntoHex(from, to, false, false, memo_) &&
         hooks::Movement(scenario_)->ForceMayMoveIntoHex(force_, to) && !grid_->HexContainsNeutralUnits(to);
}

bool RingSearch::Reachable(int hex) {
  if (!stepsFromStart_) {
    stepsFromStart_.emplace();
    auto& steps = *stepsFromStart_;
    steps[start_] = 0;
    std::vector<int> frontier{start_};
    for (int depth = 1; depth <= range_ && !frontier.empty(); ++depth) {
      std::vector<int> next;
      for (int from : frontier)
        for (int to : grid_->AdjacentLandHexesAsInt(from)) {
          if (steps.contains(to) || !MayStep(from, to)) continue;
          // A hex the force could not stay in is not passed through either.
          if (EnemyRefuses(to)) continue;
          steps[to] = depth;
          next.push_back(to);
        }
      frontier = std::move(next);
    }
  }
  return stepsFromStart_->contains(hex);
}

std::optional<int> RingSearch::Distance(int hex, bool throughEnemyLines, int measuredFrom) {
  auto& cache = force_.distanceToNearestSupplysourceCache;
  auto found = cache.find({hex, throughEnemyLines});
  if (found != cache.end()) return found->second;
  bool battleRound = CurrentSegmentIs<BattleRoundSegment>();
  tsl::ordered_map<int, int> answer =
      force_.DistanceToNearestsupplySourceFrom(measuredFrom, measuredFrom, battleRound, throughEnemyLines);
  for (const auto& [x, value] : answer) cache[{x, throughEnemyLines}] = value;
  auto entry = answer.find(hex);
  if (entry == answer.end()) return std::nullopt;
  return entry->second;
}

Options RingSearch::Run() {
  LogUtil::LogMessage("Calcul Withdrawal range " + std::to_string(range_));
  if (force_.IsBesieged()) return {OkOption(start_, 0)};
  if (!grid_ || !scenario_) {
    LogUtil::LogMessage("Withdrawal options without a map or scenario");
    return {};
  }

  std::vector<int> candidates = grid_->LandHexesWithinRange(range_ == 1 ? 0 : range_, range_, start_);
  for (int i = int(candidates.size()) - 1; i >= 0; --i)
    if (!PassesFilter(candidates[std::size_t(i)])) candidates.erase(candidates.begin() + i);
  LogUtil::LogMessage("Calcul Withdrawal 1a " + std::to_string(start_));

  int ownDistance = Distance(start_, false, start_).value_or(0);
  if (ownDistance == 0) ownDistance = Distance(start_, true, start_).value_or(0);

  Options options;
  std::vector<::Color> colors = force_.MainColors();
  auto& cache = force_.distanceToNearestSupplysourceCache;
  for (int hex : candidates) {
    if (combatSteps_ == 0) {
      options.push_back(OkOption(hex, range_));
      continue;
    }
    cache.erase({hex, false});
    cache.erase({hex, true});
    // A force without a colour has no source to look for; only distances then decide.
    if (!colors.empty()) {
      const ::Color& color = colors.front();
      if (hooks::Supply(scenario_)->IsCitySupplySource(hex, force_, color) ||
          (LandForce::ForcesInHex(side_, hex, false).Count() > 0 &&
           grid_->IsConfirmedSupplyDepot(hex, force_, color, false, true))) {
        options.push_back(OkOption(hex, range_));
        continue;
      }
    }
    int distance = Distance(hex, false, hex).value_or(0);
    if (distance <= ownDistance) options.push_back(OkOption(hex, distance));
  }
  LogUtil::LogMessage("Calcul Withdrawal 2 ");

  if (options.empty()) {
    int best = 99999;
    for (int hex : candidates) {
      int distance = Distance(hex, false, hex).value_or(0);
      if (distance > best) continue;
      options.push_back(OkOption(hex, range_));
      best = distance;
    }
  }
  LogUtil::LogMessage("Calcul Withdrawal 3 ");
  return options;
}

}  // namespace

std::vector<std::shared_ptr<MoveOption>> LandForce::WithdrawalOptions() {
  if (InBesiegedPosition()) return {OkOption(hexNumber(), 0)};
  if (withDrawalOptionsCache) return *withDrawalOptionsCache;
  LogUtil::LogMessage("Calcul Withdrawal options from hex " + std::to_string(hexNumber()));
  ResetNearestSupplySourceCache();
  Options options;
  for (int range = 1; range <= kWithdrawalMaximumRange && options.empty(); ++range) options = WithdrawalOptions(range);
  withDrawalOptionsCache = options;
  LogUtil::LogMessage("Calcul Withdrawal end");
  return options;
}

std::vector<std::shared_ptr<MoveOption>> LandForce::WithdrawalOptions(int range) {
  return RingSearch(*this, range).Run();
}
