// Binding a land force's context-menu page: its stacks, every command row, the warning lines and the
// row count, for a force of 12 units in the declare-combat step of a game of Europe with 200 forces
// in play and 5 battles declared (goal: under 8 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "hud/HUDContextMenu.h"
#include "map/HexCell.h"
#include "operations/LandBattle.h"
#include "support/EuropeGame.h"
#include "units/Leader.h"
#include "view/counters/CounterTemplates.h"

namespace {

// Answers the first neighbour, in direction order 0 to 5, that is clear, not hidden and free of
// registered forces, or -1 if there is none or the hex has no cell. A force placed on one answer
// rules that hex out for the next call.
int FreeNeighbour(int hex) {
  auto cell = GD::map()->HexWithNumber(hex);
  for (int d = 0; d < 6; ++d) {
    auto next = cell ? cell->GetNeighbor(d) : nullptr;
    if (next && !next->HasTerrain(TerrainType::Hidden) && next->HasTerrain(TerrainType::Clear) &&
        GD::RegisteredForcesAtHex(next->hexNumber).empty())
      return next->hexNumber;
  }
  return -1;
}

// `game` is declared first, so the map and its forces exist before the constructor's body uses
// them and are released after the destructor's body has run.
struct ContextMenuGame {
  ContextMenuGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    CounterTemplates::Register();
    auto scenario = GD::scenario();
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::AntiFrench;
    auto segment = std::make_shared<DeclareCombatSegment>();
    segment->side = SideType::ProFrench;
    // With the other segments cleared, the declare-combat segment is the only one and the current
    // one.
    GD::GameSequence()->segments.clear();
    GD::GameSequence()->segments[1590] = segment;
    GD::GameSequence()->segmentNumber = 1590;
    // Five French attacks on Austrian forces.
    int declared = 0;
    for (const auto& enemy : LandForce::Forces(SideType::AntiFrench)) {
      if (declared == 5) break;
      int hex = FreeNeighbour(enemy->hexNumber());
      if (hex < 0) continue;
      auto attacker = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
      attacker = GD::SetNewForceInPlayInHex(attacker, hex);
      // Only a battle that Init accepts is counted; otherwise the loop goes on to the next enemy,
      // so the five may take more than five attackers.
      if (LandBattle::Init(attacker, enemy->hexNumber())) ++declared;
    }
    // The force whose page is bound: twelve units beside an Austrian force.
    for (const auto& enemy : LandForce::Forces(SideType::AntiFrench)) {
      // Skips enemies already in a battle, so the bound force stands beside one that can still be
      // attacked.
      if (enemy->CommittedBattle()) continue;
      int hex = FreeNeighbour(enemy->hexNumber());
      if (hex < 0) continue;
      // One leader, seven units of one type and four of another make the twelve. If no enemy has a
      // free neighbour, `force` stays null and the benchmark is skipped.
      force = std::make_shared<LandForce>(std::make_shared<Leader>(LeaderName::Napoleon));
      for (int i = 0; i < 7; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
      for (int i = 0; i < 4; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
      force = GD::SetNewForceInPlayInHex(force, hex);
      break;
    }
    root = engine::SceneObject::Create("HUD");
    HUDContextMenuMap* menu = HUDContextMenuMap::Build(root.get());
    menu->Init();
    // `page` is a plain pointer to a part of the menu built under `root`, so it must not be used
    // once `root` is destroyed.
    page = menu->_MenuDetailsForce.Get();
    page->Object()->SetActive(true);
  }
  ~ContextMenuGame() {
    // The scene goes first, while the engine it was made in is still set up.
    root->Destroy();
    engine::Engine::ResetForTests();
  }

  benchmark_support::EuropeGame game;
  std::shared_ptr<LandForce> force;
  std::shared_ptr<engine::SceneObject> root;
  HUDContextMenuMapDetailsLand* page = nullptr;
};

void BM_BindLandPage(benchmark::State& state) {
  // A fresh game is set up each time the library calls this function, before the loop starts the
  // clock.
  ContextMenuGame game;
  // With fewer than five battles the page would be bound in a lighter game than the goal is set
  // for, so the run reports an error instead of a time.
  if (!game.force || !game.page || GD::landBattles().size() != 5) {
    state.SkipWithError("the game could not be set up");
    return;
  }
  int items = 0;
  for (auto _ : state) {
    // Every pass binds the same force again, so passes after the first measure a page that is
    // already filled.
    game.page->Set(game.force);
    items = game.page->Items();
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = items;
  state.counters["units"] = game.force->Count();
}
BENCHMARK(BM_BindLandPage)->Unit(benchmark::kMillisecond);

}  // namespace
