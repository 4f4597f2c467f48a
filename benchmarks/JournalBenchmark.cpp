// Cost of the journal on the map of Europe with 250 mixed entries: the <Logs> text written and read
// back after every accepted player action (goal: under 3 ms for the pair), and one side's list
// (goal: under 20 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/LogEventManager.h"
#include "eventlog/MonthlyLogEvents.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/SiegeLogEvent.h"
#include "forces/NavalForce.h"
#include "support/EuropeGame.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using benchmark_support::EuropeGame;

// A journal as a long game leaves it: dice entries, combat entries with their force copies,
// messages and war entries, in turn.
EuropeGame& Game() {
  static EuropeGame game(LandUnitType::C);
  static bool filled = false;
  if (!filled) {
    auto log = std::make_shared<LogEventManager>();
    GD::shared()->SetLogEventManager(log);
    auto forces = GD::GetForces(false);
    for (int i = 0; i < 250; ++i) {
      auto force = forces[i % forces.Count()];
      std::shared_ptr<LogEvent> entry;
      switch (i % 6) {
        case 0: {
          auto e = std::make_shared<AllianceLogEvent>();
          e->dieRoll = 1 + i % 6;
          e->modifier = -1;
          entry = e;
          break;
        }
        case 1: {
          auto e = std::make_shared<WithdrawLogEvent>();
          e->force = force->Clone();
          e->force->battleNumber = -1;
          entry = e;
          break;
        }
        case 2: {
          auto e = std::make_shared<OverrunLogEvent>();
          e->hex = force->hexNumber();
          e->overruningForce = force->Clone();
          e->overrunForce = forces[(i + 1) % forces.Count()]->Clone();
          entry = e;
          break;
        }
        case 3: {
          auto e = std::make_shared<MessageLogEvent>();
          e->SetMessage("Hold the line at \"Ulm\" & wait");
          e->sendingSide = SideType::ProFrench;
          entry = e;
          break;
        }
        case 4: {
          auto e = std::make_shared<InterceptionLogEvent>();
          auto fleet = std::make_shared<NavalForce>();
          fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 3));
          e->interceptingForce = fleet;
          e->interceptedForce = fleet->Clone();
          entry = e;
          break;
        }
        default: {
          auto e = std::make_shared<SiegeLogEvent>();
          e->cityName = "Mantova";
          e->side = i % 2 ? SideType::ProFrench : SideType::AntiFrench;
          entry = e;
          break;
        }
      }
      log->Add(entry, true);
    }
    filled = true;
  }
  return game;
}

void BM_WriteAndReadLogs(benchmark::State& state) {
  Game();
  auto game = GD::shared();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = game->GetLogsXML();
    bytes = text.size();
    game->logEventManager()->Clear();
    game->LoadLogsFromXML(text);
  }
  state.counters["entries"] = double(game->logEventManager()->count());
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteAndReadLogs)->Unit(benchmark::kMillisecond);

// The two halves of the pair apart, to see which one to work on.
void BM_GetLogsXML(benchmark::State& state) {
  Game();
  auto game = GD::shared();
  for (auto _ : state) benchmark::DoNotOptimize(game->GetLogsXML());
}
BENCHMARK(BM_GetLogsXML)->Unit(benchmark::kMillisecond);

void BM_LoadLogsFromXML(benchmark::State& state) {
  Game();
  auto game = GD::shared();
  std::string text = game->GetLogsXML();
  for (auto _ : state) {
    game->logEventManager()->Clear();
    game->LoadLogsFromXML(text);
  }
}
BENCHMARK(BM_LoadLogsFromXML)->Unit(benchmark::kMillisecond);

void BM_GetLogEventsForSide(benchmark::State& state) {
  Game();
  for (auto _ : state) benchmark::DoNotOptimize(GD::GetLogEventsForSide(SideType::ProFrench));
}
BENCHMARK(BM_GetLogEventsForSide)->Unit(benchmark::kMicrosecond);

}  // namespace
