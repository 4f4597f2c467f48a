// Cost of the 1814 computer opponent where it is asked most: the reach of a French force beside the
// Pyrenees with and without the ban on Spain, the worth of every city hex, the whole movement
// phase of January for each side, and the writing and reading of the computer's saved tables as
// that phase leaves them.
// Goals: the search under the ban under twice the search without it, a city value under 20 µs a
// call, a movement phase under 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "ai/AIStateXML.h"
#include "ai/AISupplyManager.h"
#include "forces/LandForce.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ComputerGame.h"
#include "units/LandUnit.h"

namespace {

// A new game of 1814 against the computer on the given side (none: two people), in the movement
// segment of January of that side, or of the French without a computer.
using BayGame = benchmark_support::ComputerGame<NapoleonAtBay>;

BayGame& Game() {
  static BayGame game(SideType::ProFrench, benchmark_support::ComputerSetUp::Always);
  return game;
}

// Four French infantry at Toulouse, a march from the Spanish border: with a French computer every
// hex the search reaches is tested against Spain's territory, with two people none is.
void BM_NapoleonAtBayReachUnderTheSpainBan(benchmark::State& state) {
  auto& game = Game();
  game.Restart(state.range(0) ? SideType::ProFrench : SideType::None);
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 4));
  GD::SetNewForceInPlayInHex(force, GD::map()->GetHexFromName("Toulouse"));
  std::size_t reached = 0;
  for (auto _ : state) {
    auto options = force->ReachableHexesByLandMovement(true, false, true);
    reached = options.size();
    benchmark::DoNotOptimize(options);
  }
  state.counters["mp"] = force->MovementAllowanceRemaining();
  state.counters["reached"] = double(reached);
}
BENCHMARK(BM_NapoleonAtBayReachUnderTheSpainBan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Each question asked afresh over every city hex of the map.
void BM_NapoleonAtBayCityValue(benchmark::State& state) {
  auto& game = Game();
  game.Restart(static_cast<SideType>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    game.scenario->ResetAICityValueCache();
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::AntiFrench, false));
  }
  state.counters["cities"] = double(game.cities.size());
}
BENCHMARK(BM_NapoleonAtBayCityValue)
    ->Arg(int(SideType::ProFrench))
    ->Arg(int(SideType::AntiFrench))
    ->Unit(benchmark::kMicrosecond);

void BM_NapoleonAtBayMovementPhase(benchmark::State& state) {
  auto& game = Game();
  const auto computer = static_cast<SideType>(state.range(0));
  benchmark_support::MeasureMovementPhase(state, game, computer);
}
BENCHMARK(BM_NapoleonAtBayMovementPhase)
    ->Arg(int(SideType::ProFrench))
    ->Arg(int(SideType::AntiFrench))
    ->Unit(benchmark::kMillisecond);

// The computer's tables as its first French movement phase leaves them, and the land forces in the
// order a saved game writes them.
std::vector<std::shared_ptr<LandForce>> AfterTheMovementPhase() {
  auto& game = Game();
  game.Restart(SideType::ProFrench);
  AIComputerOpponent::StartGame();
  RandomSource::ForTests::Seed(1);
  game.PlayMovementPhase();
  std::vector<std::shared_ptr<LandForce>> saved;
  for (const auto& force : GD::GetForces(false))
    if (force && force->Count() > 0) saved.push_back(force);
  return saved;
}

// Written at every save of a game against the computer.
void BM_NapoleonAtBayComputerStateWrite(benchmark::State& state) {
  const auto saved = AfterTheMovementPhase();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = AIStateXML::ToXML(saved);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_NapoleonAtBayComputerStateWrite)->Unit(benchmark::kMicrosecond);

// Read into the emptied tables, as a load does; the document is parsed once, outside the timing.
void BM_NapoleonAtBayComputerStateRead(benchmark::State& state) {
  const auto saved = AfterTheMovementPhase();
  const std::string text = AIStateXML::ToXML(saved);
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size());
  for (auto _ : state) {
    state.PauseTiming();
    AIBattleManagerSingleton::Instance().Reset();
    AIMoveManagerSingleton::Instance().Reset();
    AISupplyManagerSingleton::Instance().Reset();
    state.ResumeTiming();
    if (!AIStateXML::Parse(document.first_child(), saved)) {
      state.SkipWithError("the element did not read");
      break;
    }
  }
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_NapoleonAtBayComputerStateRead)->Unit(benchmark::kMicrosecond);

}  // namespace
