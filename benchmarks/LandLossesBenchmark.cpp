// Cost of the loss proposal of a large mixed land stack on the map of Europe: ten loss stacks and
// losses of 6 to 12, with the steps row alone and with the Guard and cavalry-charge rows of a battle,
// beside two flat references: one walks the same combinations over plain arrays with running counts,
// given the candidates ready-made ("ratio"); the other starts, as the search must, from the force's
// units, reads what the rules ask of each into plain arrays, cuts the loss stacks, orders the
// candidates and walks them ("ratio_from_units"). The search over units read once is timed beside
// the first, and the reading beside the second's reading.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "infra/Combinations.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LandForceLosses.h"
#include "operations/LossGameEvent.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/GameEntityRulesData.h"
#include "state/Nation.h"
#include "support/EuropeGame.h"
#include "support/Ratio.h"

namespace {

using benchmark_support::EuropeGame;
using benchmark_support::TimeRatio;

// The mover's hex gets a French army of ten kinds, six units each; infantry are cheapest and the
// Guard and cavalry dearest, so the battle rows are met only late in the walk.
struct LossGame {
  LossGame() : game(LandUnitType::I) {
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    army = std::make_shared<LandForce>();
    for (LandUnitType type : {LandUnitType::I, LandUnitType::K, LandUnitType::L, LandUnitType::M, LandUnitType::P,
                              LandUnitType::LB, LandUnitType::C, LandUnitType::CX, LandUnitType::GI, LandUnitType::GC})
      for (int i = 0; i < 6; ++i) army->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, type));
    GD::SetNewForceInPlayInHex(army, game.mover->hexNumber());
    battle = std::make_shared<LandBattle>();
    battle->attackerSide = SideType::ProFrench;
    battle->frenchImperialGuard = true;
  }

  EuropeGame game;
  std::shared_ptr<LandForce> army;
  std::shared_ptr<LandBattle> battle;
};

LossGame& Game() {
  static LossGame game;
  return game;
}

// The same question over the candidate pool copied once into arrays: the combinations of `loss`
// positions in the same order, the rows checked by counts kept while positions are taken and
// given back, the same early stops; the first of equal cheapest combinations is kept.
class FlatLosses {
 public:
  FlatLosses(const LandForce& army, int loss, bool battleRows) : loss_(loss), battleRows_(battleRows) {
    auto values = army.LossValues();
    auto pool = army.LossCandidatePool(loss, true);
    for (const auto& unit : *pool) {
      auto step = AsCombat(unit.get());
      value_.push_back(step ? values[unit.get()] : 0);
      combat_.push_back(step != nullptr);
      guard_.push_back(step && step->IsGuard());
      cavalry_.push_back(unit->IsCavalry());
    }
  }

  // The positions chosen; empty when no combination is valid.
  std::vector<int> Choose() const { return Walk(); }

 protected:
  FlatLosses(int loss, bool battleRows) : loss_(loss), battleRows_(battleRows) {}

  std::vector<int> Walk() const {
    const int n = int(value_.size());
    std::vector<int> best;
    if (loss_ > n || loss_ < 0) return best;
    const std::uint64_t count = Combinations<int>::CombinationCount(n, loss_);
    std::vector<int> at(static_cast<std::size_t>(loss_));
    int steps = 0, guards = 0, cavalry = 0, value = 0;
    auto take = [&](int i, int sign) {
      steps += sign * combat_[std::size_t(i)];
      guards += sign * guard_[std::size_t(i)];
      cavalry += sign * cavalry_[std::size_t(i)];
      value += sign * (combat_[std::size_t(i)] ? value_[std::size_t(i)] : 0);
    };
    for (int k = 0; k < loss_; ++k) take(at[std::size_t(k)] = k, 1);
    int bestValue = 99999;
    std::uint64_t tried = 0, equals = 0;
    bool found = false;
    while (true) {
      ++tried;
      bool valid = steps == loss_ && (!battleRows_ || (guards > 0 && cavalry > 0));
      if (valid) {
        found = true;
        if (count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold1)) return at;
        bool enough = (count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold10) && equals >= 10) ||
                      (count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold100) &&
                       count < std::uint64_t(LandForce::kLossCheckCombinationThreshold10) && equals >= 100);
        if (enough) return best;
        if (value < bestValue) {
          bestValue = value;
          best = at;
          equals = 1;
        } else if (value == bestValue) {
          ++equals;
        }
      } else if (!found && tried >= std::uint64_t(LandForce::kLossCheckMaximumTrials)) {
        return {};
      }
      // The next combination in lexicographic order of positions.
      int k = loss_ - 1;
      while (k >= 0 && at[std::size_t(k)] == n - loss_ + k) --k;
      if (k < 0) return best;
      take(at[std::size_t(k)], -1);
      take(++at[std::size_t(k)], 1);
      for (int j = k + 1; j < loss_; ++j) {
        take(at[std::size_t(j)], -1);
        take(at[std::size_t(j)] = at[std::size_t(j - 1)] + 1, 1);
      }
    }
  }

  int loss_;
  bool battleRows_;
  std::vector<int> value_;
  std::vector<int> combat_, guard_, cavalry_;
};

// The whole question from the force's units, each asked once per call for its kind, nation,
// colour, morale (through the scenario), display order and loss value: the steps in display order
// grouped into loss stacks of one type, colour, morale and major standing, each stack giving at most
// the loss (fewer in a battle where it is not of the side's morale), the battle rows' cavalry and
// Guard added, the candidates ordered by loss value then display order, and the walk above.
// Positions are places in that order, as the search's pool has them.
class FlatLossesFromUnits : public FlatLosses {
 public:
  FlatLossesFromUnits(const LandForce& army, const LandBattle* battle, int loss, bool battleRows)
      : FlatLosses(loss, battleRows), army_(army), battle_(battle) {}

  std::vector<int> Choose() {
    Prepare();
    return Walk();
  }

  // Everything before the walk: the units read, the stacks cut and the candidates ordered.
  void Prepare() {
    const auto& units = army_.landUnits()->Items();
    const std::size_t n = units.size();
    unit_.assign(n, {});
    colours_.clear();
    steps_.clear();
    for (std::size_t i = 0; i < n; ++i) {
      Unit& unit = unit_[i];
      const LandUnit& item = *units[i];
      unit.cavalry = item.IsCavalry();
      unit.frenchGuardInfantry = item.nationType() == NationType::FR && item.type() == LandUnitType::GI;
      const CombatLandUnit* step = AsCombat(&item);
      if (!step) continue;
      unit.step = true;
      unit.guard = step->IsGuard();
      unit.type = step->type();
      unit.colour = step->color();
      unit.morale = step->Morale();
      const Nation& own = *GD::GetNation(step->nationType());
      unit.major = own.isMajor;
      unit.order = step->DisplayOrder(unit.morale, LandUnit::NationDisplayOrder(step->EffectiveNationType()));
      std::size_t c = 0;
      while (c < colours_.size() && !Nation::SameColor(colours_[c].first, unit.colour)) ++c;
      if (c == colours_.size()) colours_.emplace_back(unit.colour, army_.IsOutOfSupply(unit.colour));
      unit.worth = step->LossValue(unit.morale, own, colours_[c].second);
      steps_.push_back(int(i));
    }
    const int morale = battle_ ? battle_->Morale(army_.side(), true) : 0;
    int ofMorale = 0;
    for (int i : steps_) ofMorale += unit_[std::size_t(i)].morale == morale;
    const int other = loss_ - (std::min(loss_, ofMorale) + 1) / 2;
    std::stable_sort(steps_.begin(), steps_.end(),
                     [this](int a, int b) { return unit_[std::size_t(a)].order < unit_[std::size_t(b)].order; });
    // Stacks in the order of their first steps, each step under its stack's first.
    stackOf_.assign(n, -1);
    firsts_.clear();
    for (int i : steps_) {
      const Unit& unit = unit_[std::size_t(i)];
      std::size_t s = 0;
      while (s < firsts_.size() && !Alike(unit_[std::size_t(firsts_[s])], unit)) ++s;
      if (s == firsts_.size()) firsts_.push_back(i);
      stackOf_[std::size_t(i)] = int(s);
    }
    pool_.clear();
    inPool_.assign(n, false);
    for (std::size_t s = 0; s < firsts_.size(); ++s) {
      int limit = loss_;
      if (battle_)
        for (int i : steps_)
          if (stackOf_[std::size_t(i)] == int(s) && unit_[std::size_t(i)].morale != morale) limit = std::max(0, other);
      int kept = 0;
      for (int i : steps_)
        if (stackOf_[std::size_t(i)] == int(s) && kept < limit) {
          ++kept;
          Join(i);
        }
    }
    if (battleRows_) {
      for (std::size_t i = 0; i < n; ++i)
        if (unit_[i].cavalry) Join(int(i));
      for (std::size_t i = 0; i < n; ++i)
        if (unit_[i].frenchGuardInfantry) Join(int(i));
    }
    std::stable_sort(pool_.begin(), pool_.end(), [this](int a, int b) {
      const Unit& x = unit_[std::size_t(a)];
      const Unit& y = unit_[std::size_t(b)];
      if (x.step != y.step) return x.step;
      if (x.worth != y.worth) return x.worth < y.worth;
      return x.order < y.order;
    });
    value_.clear();
    combat_.clear();
    guard_.clear();
    cavalry_.clear();
    for (int i : pool_) {
      const Unit& unit = unit_[std::size_t(i)];
      value_.push_back(unit.step ? unit.worth : 0);
      combat_.push_back(unit.step);
      guard_.push_back(unit.step && unit.guard);
      cavalry_.push_back(unit.cavalry);
    }
  }

 private:
  struct Unit {
    bool step = false, guard = false, cavalry = false, frenchGuardInfantry = false, major = false;
    LandUnitType type = LandUnitType::None;
    ::Color colour{};
    int morale = 0, order = 0, worth = 0;
  };
  static bool Alike(const Unit& a, const Unit& b) {
    return a.type == b.type && Nation::SameColor(a.colour, b.colour) && a.morale == b.morale && a.major == b.major;
  }
  void Join(int i) {
    if (inPool_[std::size_t(i)]) return;
    inPool_[std::size_t(i)] = true;
    pool_.push_back(i);
  }

  const LandForce& army_;
  const LandBattle* battle_;
  std::vector<Unit> unit_;
  std::vector<std::pair<::Color, bool>> colours_;
  std::vector<int> steps_, stackOf_, firsts_, pool_;
  std::vector<bool> inPool_;
};

void SetRows(LossGame& game, int loss, bool battleRows) {
  auto event = GE::GetOrCreate<LossGameEvent>();
  event->Clear();
  event->lossToTake = loss;
  auto rows = std::make_shared<GameEntityRulesList>();
  rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesData::LossStepsDefaultRule(loss)));
  if (battleRows) {
    event->SetLandBattle(game.battle);
    rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::CombatLossGuard, "", false, 0));
    rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::CombatLossCavalryCharge, "", false, 0));
  }
  event->SetRules(rows);
}

void Run(benchmark::State& state, bool battleRows) {
  auto& game = Game();
  const int loss = int(state.range(0));
  bool found = false;
  for (auto _ : state) {
    auto event = GE::GetOrCreate<LossGameEvent>();
    event->Clear();
    event->lossToTake = loss;
    auto rows = std::make_shared<GameEntityRulesList>();
    rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesData::LossStepsDefaultRule(loss)));
    if (battleRows) {
      event->SetLandBattle(game.battle);
      rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::CombatLossGuard, "", false, 0));
      rows->push_back(
          std::make_shared<GameEntityRulesData>(GameEntityRulesType::CombatLossCavalryCharge, "", false, 0));
    }
    event->SetRules(rows);
    found = game.army->PreComputeLosses(loss, true);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found ? 1 : 0;
  state.counters["pool"] = double(game.army->LossCandidatePool(loss, true)->Count());

  // The reference must choose the units the search marked.
  SetRows(game, loss, battleRows);
  game.army->PreComputeLosses(loss, true);
  FlatLosses flat(*game.army, loss, battleRows);
  std::vector<int> marked;
  auto pool = game.army->LossCandidatePool(loss, true)->ToList();
  game.army->PreComputeLosses(loss, true);
  for (int i = 0; i < int(pool.size()); ++i)
    if (pool[std::size_t(i)]->isDestroyed()) marked.push_back(i);
  if (marked != flat.Choose()) {
    state.SkipWithError("the flat reference chooses other units");
    return;
  }
  FlatLossesFromUnits fromUnits(*game.army, battleRows ? game.battle.get() : nullptr, loss, battleRows);
  if (marked != fromUnits.Choose()) {
    state.SkipWithError("the flat reference from the units chooses other units");
    return;
  }
  auto search = [&] {
    SetRows(game, loss, battleRows);
    benchmark::DoNotOptimize(game.army->PreComputeLosses(loss, true));
  };
  state.counters["ratio"] = TimeRatio(search, [&] { benchmark::DoNotOptimize(flat.Choose().data()); });
  state.counters["ratio_from_units"] = TimeRatio(search, [&] { benchmark::DoNotOptimize(fromUnits.Choose().data()); });
}

void BM_PreComputeLosses_StepsOnly(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_PreComputeLosses_StepsOnly)->DenseRange(6, 12, 2)->Unit(benchmark::kMicrosecond);

void BM_PreComputeLosses_GuardAndCharge(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_PreComputeLosses_GuardAndCharge)->DenseRange(6, 12, 2)->Unit(benchmark::kMicrosecond);

// The marks the search leaves, as places in the candidate pool.
std::vector<int> MarkedInPool(const std::vector<LandUnitPtr>& pool) {
  std::vector<int> marked;
  for (int i = 0; i < int(pool.size()); ++i)
    if (pool[std::size_t(i)]->isDestroyed()) marked.push_back(i);
  return marked;
}

// The search asked again over units read once, as the battle's rows are tried one fewer at a
// time: the same work as the flat reference given its candidates ("ratio"), beside it.
void RunPrepared(benchmark::State& state, bool battleRows) {
  auto& game = Game();
  const int loss = int(state.range(0));
  SetRows(game, loss, battleRows);
  FlatLosses flat(*game.army, loss, battleRows);
  const auto pool = game.army->LossCandidatePool(loss, true)->ToList();
  LandForceLossSearch search(*game.army);
  if (!search.Mark(loss, true) || MarkedInPool(pool) != flat.Choose()) {
    state.SkipWithError("the search read once chooses other units than the flat reference");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(search.Mark(loss, true));
  state.counters["ratio"] = TimeRatio([&] { benchmark::DoNotOptimize(search.Mark(loss, true)); },
                                      [&] { benchmark::DoNotOptimize(flat.Choose().data()); });
}

void BM_PreparedLossSearch_StepsOnly(benchmark::State& state) { RunPrepared(state, false); }
BENCHMARK(BM_PreparedLossSearch_StepsOnly)->DenseRange(6, 12, 2)->Unit(benchmark::kMicrosecond);

void BM_PreparedLossSearch_GuardAndCharge(benchmark::State& state) { RunPrepared(state, true); }
BENCHMARK(BM_PreparedLossSearch_GuardAndCharge)->DenseRange(6, 12, 2)->Unit(benchmark::kMicrosecond);

// Reading the force's units for the search, beside the flat reference reading them, cutting the
// stacks and ordering the candidates for one loss ("ratio_from_units"); the search then picks
// its pool on its first call.
void BM_PrepareLossSearch(benchmark::State& state) {
  auto& game = Game();
  const int loss = int(state.range(0));
  SetRows(game, loss, true);
  FlatLossesFromUnits fromUnits(*game.army, game.battle.get(), loss, true);
  for (auto _ : state) {
    LandForceLossSearch search(*game.army);
    benchmark::DoNotOptimize(&search);
  }
  state.counters["ratio_from_units"] = TimeRatio(
      [&] {
        LandForceLossSearch search(*game.army);
        benchmark::DoNotOptimize(&search);
      },
      [&] { fromUnits.Prepare(); });
}
BENCHMARK(BM_PrepareLossSearch)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_FlatLossesReference(benchmark::State& state) {
  auto& game = Game();
  const int loss = int(state.range(0));
  SetRows(game, loss, true);
  FlatLosses flat(*game.army, loss, true);
  for (auto _ : state) benchmark::DoNotOptimize(flat.Choose().data());
}
BENCHMARK(BM_FlatLossesReference)->DenseRange(6, 12, 2)->Unit(benchmark::kMicrosecond);

void BM_FlatLossesFromUnitsReference(benchmark::State& state) {
  auto& game = Game();
  const int loss = int(state.range(0));
  SetRows(game, loss, true);
  FlatLossesFromUnits flat(*game.army, game.battle.get(), loss, true);
  for (auto _ : state) benchmark::DoNotOptimize(flat.Choose().data());
}
BENCHMARK(BM_FlatLossesFromUnitsReference)->DenseRange(6, 12, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
