// Cost of the battle round: a half-turn on the map of Europe with 200 forces in play and ten
// declared battles fought to their end, each waiting phase ended at once and every save sent to a
// sink that writes nothing; and the combat-loss rule set of a 60-unit side, built and cached.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "infra/GameEvent.h"
#include "infra/RandomSource.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "persistence/FileManager.h"
#include "phases/NextPhaseCommand.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "support/EuropeGame.h"
#include "units/Leader.h"

namespace {

using benchmark_support::EuropeGame;

class ComputerFrance : public Scenario {
 public:
  ComputerFrance() { aiSide = SideType::ProFrench; }
};

// The game with its full segment table and ten battles declared: French infantry attack Austrian
// infantry on the neighbouring hex, spread over the map.
struct RoundGame {
  RoundGame() : game(LandUnitType::I) {
    FileManager::ForTests::SetSaveSink([](const std::string&, const std::string&) { return SaveFileResult::Written; });
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    auto data = GD::shared();
    data->scenario = std::make_shared<ComputerFrance>();
    data->gameSequence = std::make_shared<GameSequence>(data->scenario);
    auto grid = GD::map();
    const std::vector<int>& land = grid->AllOnMapHexes();
    for (std::size_t i = 0; battles.size() < 10 && i < land.size(); i += land.size() / 40) {
      int hex = land[i];
      int next = hex + 1;
      if (!grid->HexWithNumber(next) || grid->AirDistance(hex, next) != 1) continue;
      auto attacker = Force(NationType::FR, hex, 6);
      auto defender = Force(NationType::AU, next, 6);
      auto battle = LandBattle::Init(attacker, next);
      if (battle) battles.push_back(battle);
    }
  }

  static std::shared_ptr<LandForce> Force(NationType nation, int hex, int units) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < units; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    return GD::SetNewForceInPlayInHex(force, hex);
  }

  EuropeGame game;
  std::vector<std::shared_ptr<LandBattle>> battles;
};

void BM_BattleRoundHalfTurn(benchmark::State& state) {
  std::size_t declared = 0;
  int segments = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RandomSource::ForTests::Seed(11);
    RoundGame game;
    declared = game.battles.size();
    auto sequence = GD::GameSequence();
    sequence->segmentNumber = 1600;
    sequence->Resume();
    segments = 0;
    state.ResumeTiming();
    for (int guard = 0; guard < 2000 && sequence->segmentNumber != 1800; ++guard) {
      if (sequence->scheduledSegmentsCount() > 0) {
        sequence->RunNextScheduledSegment();
        ++segments;
      } else {
        NextPhaseCommand::GoToNextPhase();
        NextPhaseCommand::AfterConfirmation();
      }
    }
    benchmark::DoNotOptimize(GD::landBattles().size());
  }
  state.counters["battles"] = double(declared);
  state.counters["segments"] = segments;
  state.counters["tableLeft"] = double(GD::landBattles().size());
}
BENCHMARK(BM_BattleRoundHalfTurn)->Iterations(20)->Unit(benchmark::kMillisecond);

// A French side of 60 units (infantry, cavalry and the Guard, of two nations' colours and several
// morale values) losing 3 steps in a battle with the Guard and a cavalry charge: all five rows
// are candidates, and the morale and colour rows cannot both be met.
struct RuleSetGame {
  RuleSetGame() : game(LandUnitType::I) {
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    army = std::make_shared<LandForce>();
    for (int i = 0; i < 40; ++i) army->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    for (int i = 0; i < 10; ++i) army->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::GI));
    for (int i = 0; i < 8; ++i) army->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
    army->AddLandUnit(std::make_shared<Leader>(LeaderName::Napoleon));
    army->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::L));
    GD::SetNewForceInPlayInHex(army, game.mover->hexNumber());
    auto enemy = RoundGame::Force(NationType::AU, game.mover->hexNumber() + 1, 4);
    battle = LandBattle::Init(army, enemy->hexNumber());
    if (!battle) return;
    battle->frenchImperialGuard = true;
    battle->cavalryCharge = {SideType::ProFrench};
    battle->attackerLoss = 3;
    battle->attackerMoraleLoss = 1;
    battle->AssignLeaders();
  }

  EuropeGame game;
  std::shared_ptr<LandForce> army;
  std::shared_ptr<LandBattle> battle;
};

RuleSetGame& Rules() {
  static RuleSetGame game;
  return game;
}

std::size_t Build(RuleSetGame& game) {
  auto event = GE::GetOrCreate<LossGameEvent>();
  event->Clear();
  event->SetLandBattle(game.battle);
  event->lossToTake = 3;
  auto rows = CombatLossSegment::RuleSet(SideType::ProFrench);
  return rows ? rows->size() : 0;
}

void BM_CombatLossRuleSet_First(benchmark::State& state) {
  auto& game = Rules();
  std::size_t rows = 0;
  for (auto _ : state) {
    CombatLossSegment::ResetCache();
    rows = Build(game);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rowsKept"] = double(rows);
}
BENCHMARK(BM_CombatLossRuleSet_First)->Unit(benchmark::kMillisecond);

void BM_CombatLossRuleSet_Cached(benchmark::State& state) {
  auto& game = Rules();
  CombatLossSegment::ResetCache();
  std::size_t rows = Build(game);
  for (auto _ : state) {
    rows = Build(game);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rowsKept"] = double(rows);
}
BENCHMARK(BM_CombatLossRuleSet_Cached)->Unit(benchmark::kNanosecond);

}  // namespace
