// Cost of the monthly phases on the map of Europe with about 200 land forces in 1809: the attrition
// segment on a roll of 6, where every force checks and pre-computes its losses, and the siege
// segment with five besieged cities, its global supply check included.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "forces/LandForceGroup.h"
#include "scenario/Scenario.h"
#include "sequence/Segment.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

// Every force of the game grows to twelve steps, so that a 6 costs each of them steps.
EuropeGame& Game() {
  static EuropeGame game = [] {
    EuropeGame made(LandUnitType::I);
    GD::GameSequence()->year = 1809;
    for (const auto& force : GD::GetForces(false)) {
      NationType nation = force->MainNation()->nationType();
      while (force->Count() < 12) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    }
    return made;
  }();
  return game;
}

template <class S>
std::shared_ptr<S> UseSegment(int number, SideType side) {
  auto sequence = GD::GameSequence();
  auto segment = std::make_shared<S>(side);
  sequence->segments[number] = segment;
  sequence->segmentNumber = number;
  return segment;
}

void BM_AttritionSegmentOnASix(benchmark::State& state) {
  Game();
  auto segment = UseSegment<AttritionSegment>(1505, SideType::ProFrench);
  GD::scenario()->SetAttritionGlobalDieRoll(6);
  for (auto _ : state) {
    bool wait = segment->PrepareRun();
    benchmark::DoNotOptimize(wait);
  }
  state.counters["forces"] = double(LandForce::Forces(SideType::ProFrench).Count());
}
BENCHMARK(BM_AttritionSegmentOnASix)->Unit(benchmark::kMillisecond);

// Five French garrisons shut in French cities by twelve-step Austrian armies; every siege holds on its 6,
// and each pass starts from the same sieges.
struct Siege {
  std::shared_ptr<LandForce> garrison;
  std::shared_ptr<LandForce> army;
};

// Built once: the library calls a benchmark more than once, and every call must find the same
// five sieges.
const std::vector<Siege>& Sieges() {
  static const std::vector<Siege> sieges = [] {
    Game();
    auto grid = GD::map();
    std::vector<Siege> made;
    for (int hex : grid->AllOnMapHexes()) {
      if (made.size() == 5) break;
      // Cities of French territory, which France controls: a garrison in an enemy city is no siege.
      if (!grid->HasCity(hex) || HexGrid::ColumnFromHex(hex) >= 29 || LandForce::ForcesInHex(hex).Count() > 0) continue;
      auto garrison = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
      GD::SetNewForceInPlayInHex(garrison, hex);
      auto army = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
      while (army->Count() < 12) army->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
      GD::SetNewForceInPlayInHex(army, hex);
      made.push_back({garrison, army});
    }
    return made;
  }();
  return sieges;
}

void BM_SiegeSegmentWithFiveBesiegedCities(benchmark::State& state) {
  const auto& sieges = Sieges();
  auto scenario = GD::scenario();
  auto segment = UseSegment<SiegeSegment>(2805, SideType::AntiFrench);
  int resolved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& siege : sieges) {
      siege.garrison->inCity = true;
      siege.garrison->siegeValue = 1;
      siege.army->SetSupplyPath({siege.army->hexNumber()}, NationType::AU);
      scenario->SetSiegeDieRoll(siege.garrison->hexNumber(), 6);
    }
    state.ResumeTiming();
    segment->PrepareRun();
    resolved = segment->besiegedForces ? segment->besiegedForces->Count() : 0;
    benchmark::DoNotOptimize(resolved);
  }
  state.counters["sieges"] = double(resolved);
}
BENCHMARK(BM_SiegeSegmentWithFiveBesiegedCities)->Unit(benchmark::kMillisecond);

}  // namespace
