// Redrawing what the counters show: every part of the counters of the 200 forces on the map of
// Europe (goal: under 10 ms), and the 60 unit counters of a list, each finding its unit's force
// (goal: under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Headless.h"
#include "infra/PrefabManager.h"
#include "support/EuropeGame.h"
#include "view/counters/CounterPartSupport.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceUI.h"

namespace {

struct Counters {
  Counters() : game(LandUnitType::I) {
    engine::Headless::Install();
    CounterTemplates::Register();
    for (const auto& [number, force] : GD::RegisteredForces()) {
      if (!force) continue;
      auto* piece = PM::Get<MapPieceForce>(nullptr);
      piece->Set(force);
      pieces.push_back(piece);
    }
    for (const auto& [number, force] : GD::RegisteredForces()) {
      if (!force) continue;
      for (const auto& unit : force->GetLandUnits()) {
        if (units.size() == 60) break;
        auto* view = PM::Get<MapPieceUILandUnit>(nullptr);
        view->Set(unit);
        units.push_back({view, unit});
      }
      if (units.size() == 60) break;
    }
  }
  benchmark_support::EuropeGame game;
  std::vector<MapPieceForce*> pieces;
  std::vector<std::pair<MapPieceUILandUnit*, LandUnitPtr>> units;
};

void BM_RedrawEveryForceCounter(benchmark::State& state) {
  Counters counters;
  for (auto _ : state)
    for (MapPieceForce* piece : counters.pieces) piece->GetUI()->UpdateUI();
  state.counters["counters"] = double(counters.pieces.size());
}
BENCHMARK(BM_RedrawEveryForceCounter)->Unit(benchmark::kMillisecond);

void BM_RedrawSixtyUnitCountersOfAList(benchmark::State& state) {
  Counters counters;
  for (auto _ : state) {
    // A list refreshes its counters under one table of the units' forces.
    CounterForceIndex index;
    for (auto& [view, unit] : counters.units) view->UpdateUI();
  }
  state.counters["counters"] = double(counters.units.size());
}
BENCHMARK(BM_RedrawSixtyUnitCountersOfAList)->Unit(benchmark::kMillisecond);

}  // namespace
