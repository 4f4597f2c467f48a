// Cost of a month of reinforcements on the map of Europe with about 200 land forces in play: thirty
// arrivals, replacements, removals and returning leaders through the computer's reinforcement
// step, and the hexes of a location that offers the whole map.
#include <benchmark/benchmark.h>

#include <set>

#include "forces/LandForceGroup.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "sequence/Segment.h"
#include "support/EuropeGame.h"
#include "units/Leader.h"

namespace {

using benchmark_support::EuropeGame;

constexpr LeaderName kReturning[] = {LeaderName::Ney, LeaderName::Davout, LeaderName::Lannes, LeaderName::Murat};

// Twelve arrivals and eight replacements at French hexes, six removals of French infantry, and the
// four returning leaders of the base schedule.
class MonthScenario : public Scenario {
 public:
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override {
    auto list = Scenario::TurnReinforcement(ym);
    for (std::size_t i = 0; i < 20; ++i) {
      auto type = i < 12 ? ReinforcementType::Scheduled : ReinforcementType::Replacement;
      list.push_back(Reinforcement::Schedule(ym.year, ym.month, NationType::FR, LandUnitType::I, 2,
                                             frenchHexes[i * 7 % frenchHexes.size()], type));
    }
    for (int i = 0; i < 6; ++i)
      list.push_back(Reinforcement::Schedule(ym.year, ym.month,
                                             {LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 1)},
                                             std::make_shared<MapLocationRemoval>(), ReinforcementType::Removal));
    return list;
  }

  std::vector<int> frenchHexes;
};

struct MonthGame {
  MonthGame() : game(LandUnitType::I) {
    auto scenario = std::make_shared<MonthScenario>();
    for (int hex : GD::map()->AllOnMapHexes())
      if (HexGrid::ColumnFromHex(hex) < 29 && GD::RegisteredForcesAtHex(hex).empty())
        scenario->frenchHexes.push_back(hex);
    scenario->aiSide = SideType::ProFrench;
    GD::shared()->scenario = scenario;
    GD::shared()->gameSequence = std::make_shared<GameSequence>(scenario);
    auto sequence = GD::GameSequence();
    sequence->year = 1805;
    sequence->month = 5;
    segment = std::make_shared<ReinforcementSegment>(SideType::ProFrench);
    sequence->segments[1550] = segment;
    sequence->segmentNumber = 1550;
    for (int number : GD::GetForceNumbers()) original.insert(number);
    LandForce::GlobalSupplyCheck();
  }

  // Back to the month's start: the arrivals leave, the removed units return, the leaders are injured.
  void Reset() {
    for (int number : GD::GetForceNumbers())
      if (!original.contains(number)) GD::RemoveForceFromPlay(GD::GetForce(number));
    for (int number : original)
      if (auto force = GD::GetForce(number))
        for (const auto& unit : force->GetLandUnits())
          if (unit->isDestroyed()) unit->Resurrect();
    for (LeaderName name : kReturning) GD::InjureLeader(name, 0);
  }

  EuropeGame game;
  std::shared_ptr<ReinforcementSegment> segment;
  std::set<int> original;
};

MonthGame& Game() {
  static MonthGame month;
  return month;
}

void BM_MonthOfThirtyReinforcements(benchmark::State& state) {
  auto& month = Game();
  for (auto _ : state) {
    state.PauseTiming();
    month.Reset();
    state.ResumeTiming();
    month.segment->PlaceAutomaticReinforcement();
  }
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_MonthOfThirtyReinforcements)->Unit(benchmark::kMillisecond);

void BM_MapLocationAnywhere(benchmark::State& state) {
  Game();
  for (auto _ : state) {
    MapLocationAnywhere anywhere;
    auto hexes = anywhere.Hexes(SideType::ProFrench, YearMonth(1805, 5));
    benchmark::DoNotOptimize(hexes.data());
  }
}
BENCHMARK(BM_MapLocationAnywhere)->Unit(benchmark::kMicrosecond);

}  // namespace
