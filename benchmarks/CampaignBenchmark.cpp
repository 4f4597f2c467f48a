// Cost of land reachability under the grand campaign's movement rules, at 4 and 7 movement points,
// for a 20-step French stack in allied Spain (the ceiling walks every force in Spain for each hex
// asked) and for a Spanish expeditionary force (the range looks for a Spanish city within seven
// hexes); "ratio" is the search's time over that of the same search under the base hooks, which
// should stay at 2 or below.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "game/GameData.h"
#include "infra/PathUtil.h"
#include "map/HexGrid.h"
#include "scenario/Reinforcement.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/EuropeGame.h"
#include "support/FinalGloryPositions.h"
#include "support/Ratio.h"
#include "units/LandUnit.h"

namespace {

using benchmark_support::MapHolder;
using benchmark_support::TimeRatio;
using N = NationType;
using S = SideType;

// The campaign's rules with the benchmark's own forces in place of the set-up.
class CampaignRules : public TheGrandCampaign {
 public:
  void SetUp(SideType) override {}
};

struct CampaignGame {
  CampaignGame() {
    view = benchmark_support::InstallBenchmarkMapView();
    campaign = Scenario::Create<CampaignRules>();
    GD::NewGame(campaign);
    for (N type : {N::FR, N::SP, N::Ba, N::It, N::Ho}) GD::GetNation(type)->side = S::ProFrench;
    for (N type : {N::EN, N::AU, N::RU, N::Sw}) GD::GetNation(type)->side = S::AntiFrench;
    GD::GetNation(N::PR)->side = S::Neutral;
    auto sequence = GD::GameSequence();
    sequence->year = 1808;
    sequence->month = 5;
    sequence->segmentNumber = 1100;
    // A garrison of two steps in every city of the great powers outside Spain: the forces the
    // Spanish ceiling walks past.
    for (N type : {N::FR, N::AU, N::RU, N::PR, N::EN})
      for (int hex : GD::GetNation(type)->CityHexes()) Put(hex, type, LandUnitType::I, 2);
    auto grid = GD::map();
    french = Put(grid->GetHexFromName("Burgos"), N::FR, LandUnitType::C, 20);
    spanish = Put(grid->GetHexFromName("Pamplona"), N::SP, LandUnitType::C, 4);
    for (const auto& unit : spanish->GetLandUnits()) unit->expeditionaryForce = N::FR;
    base = std::make_shared<HistoricalScenario>();
    base->map = campaign->map;
    base->startYear = campaign->startYear;
    base->startMonth = campaign->startMonth;
  }
  static std::shared_ptr<LandForce> Put(int hex, NationType nation, LandUnitType type, int steps) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < steps; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  void Use(const std::shared_ptr<Scenario>& rules) { GD::shared()->scenario = rules; }

  std::shared_ptr<MapHolder> view;
  std::shared_ptr<CampaignRules> campaign;
  std::shared_ptr<Scenario> base;
  std::shared_ptr<LandForce> french;
  std::shared_ptr<LandForce> spanish;
};

CampaignGame& Game() {
  static CampaignGame game;
  return game;
}

// Cavalry has 4 points; 7 is a forced march on top of them.
void Reach(benchmark::State& state, LandForce& mover) {
  auto& game = Game();
  bool forcedMarch = state.range(0) > 4;
  mover.ResetMovementAllowance();
  game.Use(game.campaign);
  std::size_t options = 0;
  for (auto _ : state) {
    auto found = mover.ReachableHexesByLandMovement(forcedMarch, false);
    options = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["options"] = double(options);
  state.counters["ratio"] = TimeRatio(
      [&] {
        game.Use(game.campaign);
        benchmark::DoNotOptimize(mover.ReachableHexesByLandMovement(forcedMarch, false).data());
      },
      [&] {
        game.Use(game.base);
        benchmark::DoNotOptimize(mover.ReachableHexesByLandMovement(forcedMarch, false).data());
      });
  game.Use(game.campaign);
}

void BM_FrenchStackInAlliedSpain(benchmark::State& state) { Reach(state, *Game().french); }
BENCHMARK(BM_FrenchStackInAlliedSpain)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_SpanishExpeditionaryForce(benchmark::State& state) { Reach(state, *Game().spanish); }
BENCHMARK(BM_SpanishExpeditionaryForce)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

// The campaign's events after a segment at which none of them fires (goal: under 50 us): the
// French begin turn of May 1808, typhus already raging.
void BM_GrandCampaignEventsWhenNothingFires(benchmark::State& state) {
  auto& game = Game();
  game.Use(game.campaign);
  game.campaign->events[std::string(TheGrandCampaign::GCG_TYPHUS)] = "20";
  GD::GameSequence()->segmentNumber = 1100;
  for (auto _ : state) game.campaign->BeforeNextSegment();
}
BENCHMARK(BM_GrandCampaignEventsWhenNothingFires)->Unit(benchmark::kMicrosecond);

// The conquest test of every nation in play (goal: under 1 ms).
void BM_GrandCampaignCheckConquest(benchmark::State& state) {
  auto& game = Game();
  game.Use(game.campaign);
  for (auto _ : state) {
    int conquered = 0;
    for (const auto& nation : Nation::AllNationsInPlay())
      conquered += game.campaign->IsNationConquered(nation->nationType()) ? 1 : 0;
    benchmark::DoNotOptimize(conquered);
  }
}
BENCHMARK(BM_GrandCampaignCheckConquest)->Unit(benchmark::kMicrosecond);

// What the schedule and force-pool screens ask: every remaining month and both sentinels (goal:
// under 10 ms).
void BM_GrandCampaignTurnReinforcementOfEveryMonth(benchmark::State& state) {
  auto& game = Game();
  game.Use(game.campaign);
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = game.campaign->TurnReinforcement(GameSequence::GAMESEQUENCE_EACHMONTH).size();
    entries += game.campaign->TurnReinforcement(GameSequence::GAMESEQUENCE_EVENTSYEARMONTH).size();
    for (int year = 1808; year <= 1815; ++year)
      for (int month = year == 1808 ? 5 : 1; month <= 12; ++month)
        entries += game.campaign->TurnReinforcement({year, month}).size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = double(entries);
}
BENCHMARK(BM_GrandCampaignTurnReinforcementOfEveryMonth)->Unit(benchmark::kMillisecond);

// The global supply check under the campaign's supply rules against the base hooks (goal: a ratio
// of 2 or below).
void BM_GrandCampaignGlobalSupplyCheck(benchmark::State& state) {
  auto& game = Game();
  game.Use(game.campaign);
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  state.counters["ratio"] = TimeRatio(
      [&] {
        game.Use(game.campaign);
        benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
      },
      [&] {
        game.Use(game.base);
        benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
      });
  game.Use(game.campaign);
}
BENCHMARK(BM_GrandCampaignGlobalSupplyCheck)->Unit(benchmark::kMillisecond);
// The final campaign's entry rule, asked for every force of the position and each hex next to it,
// under 1 us a call; the global supply check of both sides under 1 ms; each in the set-up of May
// 1812 and in April 1813 as the computer played them.
const std::string& FinalGloryDocument(bool april1813) {
  const auto& positions = benchmark_support::FinalGloryPositionsPlayed();
  return april1813 ? positions.april1813 : positions.setUp;
}

void BM_FinalGloryForceMayMoveIntoHex(benchmark::State& state) {
  GD::shared()->LoadXMLText(FinalGloryDocument(state.range(0) == 1));
  auto grid = GD::map();
  auto scenario = GD::scenario();
  std::vector<std::pair<std::shared_ptr<LandForce>, int>> asks;
  LandForceGroup forces = GD::GetForces(false);
  for (const auto& force : forces.ToList())
    for (int hex : grid->AdjacentLandHexesAsInt(force->hexNumber())) asks.emplace_back(force, hex);
  std::size_t allowed = 0;
  for (auto _ : state)
    for (const auto& [force, hex] : asks) allowed += scenario->ForceMayMoveIntoHex(*force, hex);
  benchmark::DoNotOptimize(allowed);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(asks.size()));
  state.counters["calls"] = double(asks.size());
  state.counters["s_per_call"] = benchmark::Counter(double(asks.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(std::to_string(GD::GameSequence()->year) + "-" + std::to_string(GD::GameSequence()->month));
}
BENCHMARK(BM_FinalGloryForceMayMoveIntoHex)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FinalGloryGlobalSupplyCheck(benchmark::State& state) {
  GD::shared()->LoadXMLText(FinalGloryDocument(state.range(0) == 1));
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck());
  state.counters["forces"] = double(GD::GetForces(false).Count());
  // Against the same check under the base hooks.
  auto rules = GD::scenario();
  auto base = std::make_shared<HistoricalScenario>();
  base->map = rules->map;
  base->startYear = rules->startYear;
  base->startMonth = rules->startMonth;
  state.counters["ratio"] = TimeRatio([] { benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck()); },
                                      [&] {
                                        GD::shared()->scenario = base;
                                        benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck());
                                        GD::shared()->scenario = rules;
                                      });
  state.SetLabel(std::to_string(GD::GameSequence()->year) + "-" + std::to_string(GD::GameSequence()->month));
}
BENCHMARK(BM_FinalGloryGlobalSupplyCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
