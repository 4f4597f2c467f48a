// Cost of the loss proposal of a large mixed land stack on the map of Europe: ten loss stacks and
// losses of 6 to 12, with the steps row alone and with the Guard and cavalry-charge rows of a battle,
// beside a flat reference that walks the same combinations over plain arrays with running counts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "infra/Combinations.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GameEntityRulesData.h"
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
  std::vector<int> Choose() const {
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

 private:
  int loss_;
  bool battleRows_;
  std::vector<int> value_;
  std::vector<int> combat_, guard_, cavalry_;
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
  state.counters["ratio"] = TimeRatio(
      [&] {
        SetRows(game, loss, battleRows);
        benchmark::DoNotOptimize(game.army->PreComputeLosses(loss, true));
      },
      [&] { benchmark::DoNotOptimize(flat.Choose().data()); });
}

void BM_PreComputeLosses_StepsOnly(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_PreComputeLosses_StepsOnly)->DenseRange(6, 12, 2)->Unit(benchmark::kMillisecond);

void BM_PreComputeLosses_GuardAndCharge(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_PreComputeLosses_GuardAndCharge)->DenseRange(6, 12, 2)->Unit(benchmark::kMillisecond);

void BM_FlatLossesReference(benchmark::State& state) {
  auto& game = Game();
  const int loss = int(state.range(0));
  SetRows(game, loss, true);
  FlatLosses flat(*game.army, loss, true);
  for (auto _ : state) benchmark::DoNotOptimize(flat.Choose().data());
}
BENCHMARK(BM_FlatLossesReference)->DenseRange(6, 12, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
