// The event-log window on the map of Europe: the list refilled from a journal of 1,000 entries
// (goal: under 1 ms), and one row filled with an entry of each kind (goal: under 50 µs a row).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/LogEventManager.h"
#include "eventlog/MonthlyLogEvents.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "eventlog/SiegeLogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "screens/eventlog/LogViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/EuropeGame.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "view/counters/CounterTemplates.h"

namespace {

// Measures the window and a single row apart, on one shared fixture. The constructor starts a game
// on the map, places one Austrian force at Vienna, makes one entry of each kind round it, and
// fills a new journal with scenario entries before the window and the row are built. The refill
// benchmark reads that journal through the window, while the row benchmark never touches it and
// takes its entries from kinds. Both go through Game(), so the set-up is paid once, and neither
// adds entries, so their order does not matter.
struct LogGame {
  static constexpr int kEntries = 1000;

  LogGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    CounterTemplates::Register();
    int hex = GD::map()->GetHexFromName("Vienna");
    auto force = GD::SetNewForceInPlayInHex(
        std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I)), hex);
    // These entries are kept apart from the journal, so the journal holds scenario entries only
    // and its refill time does not depend on the mix below.
    kinds = Kinds(hex, force);
    auto log = std::make_shared<LogEventManager>();
    // The new manager replaces the game's own before the loop, so nothing logged earlier adds to
    // the thousand.
    GD::shared()->SetLogEventManager(log);
    for (int i = 0; i < kEntries; ++i) {
      auto entry = std::make_shared<ScenarioLogEvent>();
      entry->side = SideType::Both;
      entry->SetMessage("Log_ScenarioEvent");
      log->Add(entry, false);
    }
    root = engine::SceneObject::Create("Windows");
    window = LogViewController::Build(root.get());
    row = EventLogViewEntity::Build(root.get());
  }

  // Static because the constructor calls it while the object is still being filled: it works from
  // its two arguments alone. It returns sixteen entries, each of a different class; one added here
  // joins the row benchmark's cycle without other changes.
  static std::vector<std::shared_ptr<LogEvent>> Kinds(int hex, const std::shared_ptr<LandForce>& force) {
    std::vector<std::shared_ptr<LogEvent>> entries;
    auto overrun = std::make_shared<OverrunLogEvent>();
    overrun->hex = hex;
    // Both roles point to the same force, not to copies, and the join entry below shares it too,
    // so a change made through one entry shows in the others.
    overrun->overruningForce = overrun->overrunForce = force;
    entries.push_back(overrun);
    auto battle = std::make_shared<LandBattleLogEvent>();
    battle->landBattle = std::make_shared<LandBattle>();
    battle->landBattle->attackerSide = SideType::ProFrench;
    battle->landBattle->defenseHexNumber = hex;
    battle->landBattle->dieRoll1 = 4;
    battle->landBattle->dieRoll2 = 2;
    battle->landBattle->attackingLeader = std::make_shared<Leader>(LeaderName::Ney);
    entries.push_back(battle);
    auto naval = std::make_shared<NavalBattleLogEvent>();
    naval->battle = std::make_shared<NavalBattle>();
    naval->battle->hexNumber = hex;
    entries.push_back(naval);
    auto reinforcement = std::make_shared<ReinforcementLogEvent>();
    for (LandUnitType type : {LandUnitType::I, LandUnitType::C, LandUnitType::GI})
      reinforcement->units->Add(LandUnit::BuildLandUnit(NationType::FR, type));
    entries.push_back(reinforcement);
    auto leader = std::make_shared<LeaderLogEvent>();
    leader->leaderName = LeaderName::Ney;
    leader->leaderStatus = LeaderStatus::Injured;
    leader->months = 2;
    entries.push_back(leader);
    auto admiral = std::make_shared<AdmiralLogEvent>();
    admiral->leaderName = AdmiralName::Nelson;
    entries.push_back(admiral);
    auto counter = std::make_shared<CounterAttackLogEvent>();
    counter->isAttacking = false;
    entries.push_back(counter);
    auto join = std::make_shared<JoinBattleLogEvent>();
    join->force = force;
    entries.push_back(join);
    auto scenario = std::make_shared<ScenarioLogEvent>();
    scenario->nationType = NationType::FR;
    scenario->dieRoll1 = 3;
    scenario->drm = 1;
    entries.push_back(scenario);
    auto message = std::make_shared<MessageLogEvent>();
    message->SetMessage("A <b>typed</b> message");
    entries.push_back(message);
    entries.push_back(std::make_shared<AttritionLogEvent>());
    entries.push_back(std::make_shared<SiegeLogEvent>());
    entries.push_back(std::make_shared<LendLeaseLogEvent>(NationType::Br, NationType::AU, 2));
    entries.push_back(std::make_shared<ForeignWarLogEvent>());
    entries.push_back(std::make_shared<WarLogEvent>());
    entries.push_back(std::make_shared<PrisonerExchangeLogEvent>());
    return entries;
  }

  // Declared first, so the game is built before everything that uses it and destroyed after it.
  // The window and the row are plain observers; root is the owning pointer held here.
  benchmark_support::EuropeGame game;
  std::vector<std::shared_ptr<LogEvent>> kinds;
  std::shared_ptr<engine::SceneObject> root;
  LogViewController* window = nullptr;
  EventLogViewEntity* row = nullptr;
};

LogGame& Game() {
  // Built on the first call, which both benchmarks make ahead of their timed loops, so the set-up
  // stays out of the figures.
  static LogGame game;
  return game;
}

void BM_UpdateLogsOverAThousandEntries(benchmark::State& state) {
  auto& game = Game();
  for (auto _ : state) {
    game.window->UpdateLogs();
    benchmark::DoNotOptimize(game.window->_EventList->items.data());
  }
  // Counted from the list itself and not from kEntries, so a refill that brought fewer or more
  // than 1,000 cells shows up in the report.
  state.counters["entries"] = double(game.window->_EventList->GetNumberOfCells());
}
BENCHMARK(BM_UpdateLogsOverAThousandEntries)->Unit(benchmark::kMicrosecond);

// Every kind in turn into the same row, as the list recycles it while scrolling.
void BM_FillARowOfEachKind(benchmark::State& state) {
  auto& game = Game();
  std::size_t next = 0;
  for (auto _ : state) {
    game.row->Set(game.kinds[next]);
    // Wraps from the last kind, index 15, to 0. The reported time is therefore a mean over all
    // kinds, and one slow kind is diluted by the other fifteen.
    next = (next + 1) % game.kinds.size();
  }
  state.counters["kinds"] = double(game.kinds.size());
}
BENCHMARK(BM_FillARowOfEachKind)->Unit(benchmark::kMicrosecond);

}  // namespace
