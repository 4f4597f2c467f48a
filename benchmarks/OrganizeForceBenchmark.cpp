// The organise-task-force window at a port of the map of Europe: opening it to load a fleet beside six forces,
// which tests the sea supply of every major nation with a transport in the fleet (goal: under 10 ms), and one
// transfer of a stack with the checklist checked again (goal: under 2 ms per transfer).
#include <benchmark/benchmark.h>

#include <memory>

#include "channels/OrganizeForceGameEvent.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "forces/NavalForce.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "map/HexCell.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/EuropeGame.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterTemplates.h"

namespace {

class SeaSupplyScenario : public Scenario {
 public:
  bool UseSeaSpupplyTransport() const override { return true; }
};

struct PortGame {
  PortGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    GD::shared()->scenario = std::make_shared<SeaSupplyScenario>();
    GD::shared()->gameSequence->SetScenario(GD::scenario());
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    CounterTemplates::Register();
    auto map = GD::map();
    port = map->GetHexFromName("Brest");
    // The ProFrench majors besides France, each with a transport in the fleet.
    const NationType others[] = {NationType::SP, NationType::Ho, NationType::It, NationType::Na};
    float shade = 0.2f;
    for (NationType type : others) {
      benchmark_support::EuropeGame::Major(type, SideType::ProFrench, {shade, 0.5f, 0.3f, 1});
      shade += 0.15f;
    }
    for (int i = 0; i < 6; ++i) {
      auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
      force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
      GD::SetNewForceInPlayInHex(force, port);
    }
    fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::T, 2));
    for (NationType type : others) fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(type, NavalUnitType::T));
    GD::SetNewNavalForceInPlayInHex(fleet, port);
    root = engine::SceneObject::Create("Windows");
    window = OrganizeTaskForceViewController::Build(root.get());
    channel = GE::GetOrCreate<OrganizeForceGameEvent>();
  }
  void Open() {
    channel->ClearForces();
    channel->SetMode(OrganizeTFModeType::Load);
    channel->SetDetachingNavalForce(fleet);
    window->Show(true, false);
  }
  void Close() {
    window->Show(false, false);
    channel->ClearPort();
  }

  benchmark_support::EuropeGame game;
  int port = -1;
  std::shared_ptr<NavalForce> fleet;
  std::shared_ptr<engine::SceneObject> root;
  OrganizeTaskForceViewController* window = nullptr;
  std::shared_ptr<OrganizeForceGameEvent> channel;
};

PortGame& Game() {
  static PortGame game;
  return game;
}

void BM_OpenLoadAtPort(benchmark::State& state) {
  auto& game = Game();
  for (auto _ : state) {
    game.Open();
    benchmark::DoNotOptimize(game.channel->port());
    state.PauseTiming();
    game.Close();
    state.ResumeTiming();
  }
  game.Open();
  state.counters["port cargo"] = double(game.channel->port() ? game.channel->port()->Cargo()->Count() : 0);
  game.Close();
}
BENCHMARK(BM_OpenLoadAtPort)->Unit(benchmark::kMillisecond);

// Each iteration moves a stack from the port aboard and back: two transfers.
void BM_TransferAndRevalidate(benchmark::State& state) {
  auto& game = Game();
  game.Open();
  for (auto _ : state) {
    game.window->_ListUnitsLeft->Pieces().front()->Tap();
    game.channel->ConfirmTransfertFromLeft();
    game.window->_ListUnitsRight->Pieces().front()->Tap();
    game.channel->ConfirmTransfertFromRight();
  }
  state.counters["transfers"] =
      benchmark::Counter(2.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  game.Close();
}
BENCHMARK(BM_TransferAndRevalidate)->Unit(benchmark::kMillisecond);

}  // namespace
