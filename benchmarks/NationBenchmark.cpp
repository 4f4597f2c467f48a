// Cost of finding the owner of a hex, which city control and supply ask for every hex they touch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/GameData.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

// A game of 1805 on the map of Europe with every country in play, the German states formed.
std::shared_ptr<HexGrid> EveryNationInPlay() {
  auto scenario = std::make_shared<Scenario>();
  scenario->startYear = 1805;
  GD::shared()->scenario = scenario;
  using N = NationType;
  Nation::AddNationsToSide({N::FR, N::Ba, N::It, N::Na, N::Ho, N::Sz, N::Wu, N::Rc, N::Da, N::De}, SideType::ProFrench);
  Nation::AddNationsToSide({N::AU, N::EN, N::RU, N::PR, N::Sa, N::Sw, N::Pt, N::Ha, N::He, N::Br, N::Pm},
                           SideType::AntiFrench);
  Nation::AddNationsToSide({N::SP, N::TU, N::Mn, N::Ei, N::Us}, SideType::Neutral);
  Nation::AddNationsToSide({N::We, N::Po}, SideType::Unformed);
  return GD::map();
}

void BM_OwningNationOfEveryHex(benchmark::State& state) {
  auto grid = EveryNationInPlay();
  const std::vector<int> hexes = grid->AllOnMapHexes();
  for (auto _ : state) {
    for (int hex : hexes) benchmark::DoNotOptimize(grid->OwningNation(hex));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(hexes.size()));
}
BENCHMARK(BM_OwningNationOfEveryHex)->Unit(benchmark::kMillisecond);

// The same scan asking each nation whether its territory holds the hex, without copying it.
std::shared_ptr<Nation> OwnerWithoutCopies(int hex) {
  auto nations = GD::AllNations();
  for (const auto& nation : nations)
    if (nation->IsInPlay() && !nation->IsUnformed() && nation->TerritoryContains(hex)) return nation;
  for (const auto& nation : nations)
    if (nation->IsInPlay() && nation->IsUnformed() && nation->TerritoryContains(hex)) return nation;
  return GD::GetNation(GD::scenario()->DefaultOwningNation(hex));
}

void BM_OwnerScanWithoutTerritoryCopies(benchmark::State& state) {
  auto grid = EveryNationInPlay();
  const std::vector<int> hexes = grid->AllOnMapHexes();
  for (auto _ : state) {
    for (int hex : hexes) benchmark::DoNotOptimize(OwnerWithoutCopies(hex));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(hexes.size()));
}
BENCHMARK(BM_OwnerScanWithoutTerritoryCopies)->Unit(benchmark::kMillisecond);

// The same again on a registry list taken once, to show the share of copying the registry per hex.
void BM_OwnerScanOnOneRegistryList(benchmark::State& state) {
  auto grid = EveryNationInPlay();
  const std::vector<int> hexes = grid->AllOnMapHexes();
  auto scenario = GD::scenario();
  for (auto _ : state) {
    const auto nations = GD::AllNations();
    for (int hex : hexes) {
      std::shared_ptr<Nation> owner;
      for (const auto& nation : nations)
        if (nation->IsInPlay() && !nation->IsUnformed() && nation->TerritoryContains(hex)) {
          owner = nation;
          break;
        }
      if (!owner)
        for (const auto& nation : nations)
          if (nation->IsInPlay() && nation->IsUnformed() && nation->TerritoryContains(hex)) {
            owner = nation;
            break;
          }
      if (!owner) owner = GD::GetNation(scenario->DefaultOwningNation(hex));
      benchmark::DoNotOptimize(owner);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(hexes.size()));
}
BENCHMARK(BM_OwnerScanOnOneRegistryList)->Unit(benchmark::kMillisecond);

}  // namespace
