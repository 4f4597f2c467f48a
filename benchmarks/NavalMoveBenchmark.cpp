// The naval move window for a fleet in port on the map of Europe with 60 fleets in play: Set and the
// first redraw, which list the sea areas and the coastal hexes the fleet can reach (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/GameEvent.h"
#include "map/Port.h"
#include "screens/naval/NavalMoveViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/EuropeGame.h"
#include "units/NavalUnit.h"
#include "view/counters/CounterTemplates.h"

namespace {

struct HarbourGame {
  HarbourGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    auto segment = std::make_shared<NavalMovementSegment>();
    segment->side = SideType::ProFrench;
    GD::GameSequence()->segments[1350] = segment;
    GD::GameSequence()->segmentNumber = 1350;
    NavalMoveManagerSingleton::InstallIntoFacade();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    CounterTemplates::Register();
    benchmark_support::EuropeGame::Major(NationType::EN, SideType::AntiFrench, {0.8f, 0.1f, 0.1f, 1});
    auto map = GD::map();
    port = map->GetHexFromName("Brest");
    // 59 more fleets spread over the ports of the map, French and English by turns.
    const auto& ports = map->ports;
    for (int i = 0; i < 59 && !ports.empty(); ++i) {
      auto other = std::make_shared<NavalForce>();
      NationType nation = i % 2 == 0 ? NationType::FR : NationType::EN;
      other->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::S, 2));
      GD::SetNewNavalForceInPlayInHex(other, ports[std::size_t(i) % ports.size()]->hexNumber());
    }
    fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 3));
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::T, 2));
    GD::SetNewNavalForceInPlayInHex(fleet, port);
    root = engine::SceneObject::Create("Windows");
    window = NavalMoveViewController::Build(root.get());
  }

  benchmark_support::EuropeGame game;
  int port = -1;
  std::shared_ptr<NavalForce> fleet;
  std::shared_ptr<engine::SceneObject> root;
  NavalMoveViewController* window = nullptr;
};

HarbourGame& Game() {
  static HarbourGame game;
  return game;
}

void BM_SetAndFirstRedrawInPort(benchmark::State& state) {
  auto& game = Game();
  for (auto _ : state) {
    game.window->InitData();
    game.window->Set(game.fleet);
    benchmark::DoNotOptimize(game.window->Rows().size());
  }
  state.counters["sea rows"] = double(game.window->Rows().size());
  state.counters["coastal hexes"] = double(game.window->coastalHexes.size());
}
BENCHMARK(BM_SetAndFirstRedrawInPort)->Unit(benchmark::kMillisecond);

}  // namespace
