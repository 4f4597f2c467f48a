// Cost and size of saving and loading a late grand-campaign-sized game on the map of Europe:
// about 200 land forces, 60 fleets, 10 land battles and 300 journal entries.
#include <benchmark/benchmark.h>

#include <string>

#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "forces/NavalForce.h"
#include "operations/LandBattle.h"
#include "support/EuropeGame.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::I);
  static bool filled = false;
  if (!filled) {
    filled = true;
    auto data = GD::shared();
    data->scenario->title = ScenarioTitle::NapoleonApogee;
    auto grid = GD::map();
    const auto& land = grid->AllOnMapHexes();
    for (int i = 0; i < 60; ++i) {
      auto fleet = std::make_shared<NavalForce>();
      fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(i % 2 ? NationType::FR : NationType::AU, NavalUnitType::S, 3));
      GD::SetNewNavalForceInPlayInHex(fleet, land[(i * 7) % land.size()]);
    }
    auto forces = GD::GetForces(false);
    for (int i = 0; i < 10; ++i) {
      auto attacker = forces[i * 10];
      auto next = grid->AdjacentLandHexesAsInt(attacker->hexNumber());
      if (!next.empty()) LandBattle::Init(attacker, next.front());
    }
    auto log = std::make_shared<LogEventManager>();
    data->SetLogEventManager(log);
    for (int i = 0; i < 300; ++i) {
      std::shared_ptr<LogEvent> entry;
      if (i % 2) {
        auto e = std::make_shared<WithdrawLogEvent>();
        e->force = forces[i % forces.Count()]->Clone();
        e->force->battleNumber = -1;
        entry = e;
      } else {
        auto e = std::make_shared<MessageLogEvent>();
        e->SetMessage("Hold the line at \"Ulm\" & wait");
        e->sendingSide = SideType::ProFrench;
        entry = e;
      }
      log->Add(entry, true);
    }
  }
  return game;
}

// One round writes the whole document and reads it back into the emptied game.
void BM_SaveAndLoadGame(benchmark::State& state) {
  Game();
  auto data = GD::shared();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string document = data->ToXML(false);
    bytes = document.size();
    if (!data->LoadXMLText(document)) {
      state.SkipWithError("the saved game did not load");
      break;
    }
  }
  state.counters["bytes"] = double(bytes);
  state.counters["forces"] = double(GD::GetForces(false).Count());
  state.counters["fleets"] = double(GD::GetNavalForces(false).Count());
  state.counters["battles"] = double(data->landBattles.size());
}
BENCHMARK(BM_SaveAndLoadGame)->Unit(benchmark::kMillisecond);

// A crafted document of about 1.5 MB: forces repeating replays of a hundred units each, far past
// the document's budget. Refusing it must cost no more than reading a real game.
void BM_RefuseAmplifiedDocument(benchmark::State& state) {
  std::string document = "<GameData version=\"1\" ><Scenario title=\"Egypt\" /><LandForces>";
  for (int force = 0; force < 200; ++force) {
    document += "<LF h=\"2516\" n=\"FR\"><LU t=\"I\" n=\"FR\" />";
    for (int i = 0; i < 100; ++i) document += "<LFR eh=\"2516\"><LU t=\"I\" n=\"FR\" q=\"100\"/></LFR>";
    document += "</LF>";
  }
  document += "</LandForces></GameData>";
  Game();
  auto data = GD::shared();
  for (auto _ : state) {
    if (data->LoadXMLText(document)) {
      state.SkipWithError("the crafted document was read");
      break;
    }
  }
  state.counters["bytes"] = double(document.size());
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_RefuseAmplifiedDocument)->Unit(benchmark::kMillisecond);

}  // namespace
