// The loss choice window on the map of Europe with twenty land stacks to choose from: one update as
// the player makes it, a stack toggled, every rule checked again and the rows redrawn (goal: under 3 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "channels/LossChoice.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "forces/LandForceGroup.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "support/EuropeGame.h"
#include "view/counters/CounterTemplates.h"

namespace {

// A segment whose rules are whatever the fixture puts in rows, so the window is checked against a
// known list instead of one worked out from the state of a game.
class ListedLossSegment : public CombatLossSegment {
 public:
  GameEntityRulesList RuleSet() override { return rows; }
  GameEntityRulesList rows;
};

struct LossGame {
  static constexpr int kStacks = 20;

  // Builds the state from the bottom up: engine and counter templates, the current segment, the
  // battle, its forces, the loss event and last the window, which is given its request once it is
  // shown.
  LossGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    CounterTemplates::Register();
    auto map = GD::map();
    int hex = map->GetHexFromName("Vienna");
    auto segment = std::make_shared<ListedLossSegment>();
    segment->side = SideType::AntiFrench;
    // The single rule asks for 4 steps, the same number as lossToTake below; change both together.
    segment->rows = {std::make_shared<GameEntityRulesData>(GameEntityRulesType::LossSteps, "Steps", false, 4)};
    GD::shared()->gameSequence->segments.clear();
    GD::shared()->gameSequence->segments[1640] = segment;
    // The number must match the key used above, as the sequence now holds this one segment and
    // nothing else.
    GD::shared()->gameSequence->segmentNumber = 1640;
    battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->defenseHexNumber = hex;
    battle->attackerSide = SideType::ProFrench;
    GD::AddLandBattle(battle);
    GD::SetCurrentLandBattle(battle);
    forces = std::make_shared<LandForceGroup>();
    // One unit per force: twenty rows of one stack each.
    for (int i = 0; i < kStacks; ++i) {
      auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
      // The force returned here, not the one passed in, is given the battle number and joins the
      // group, so later code must use it too.
      auto placed = GD::SetNewForceInPlayInHex(force, hex);
      placed->battleNumber = 1;
      forces->Add(placed);
    }
    // The event comes from the GE registry, not from this fixture, and is filled before the window
    // is built.
    auto loss = GE::GetOrCreate<LossGameEvent>();
    loss->SetForces(forces);
    loss->SetLandBattle(battle);
    loss->lossToTake = 4;
    root = engine::SceneObject::Create("Windows");
    window = LossChoiceViewController::Build(root.get());
    auto request = std::make_shared<LossChoiceRequest>();
    request->forces = forces;
    request->globalRules = true;
    window->InitData();
    window->Show(true, false);
    window->Set(request);
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  benchmark_support::EuropeGame game;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForceGroup> forces;
  std::shared_ptr<engine::SceneObject> root;
  LossChoiceViewController* window = nullptr;
};

LossGame& Game() {
  // The library may call a benchmark function several times while it settles the iteration count;
  // the static keeps that set-up from being repeated. The window's state therefore carries over
  // between calls.
  static LossGame game;
  return game;
}

void BM_ToggleRevalidateRedraw(benchmark::State& state) {
  auto& game = Game();
  std::size_t stacks = 0;
  // Counted from the rows the window really shows, not from kStacks, so the reported figure
  // reveals a window with fewer stacks than intended.
  for (auto* entry : game.window->Entries()) stacks += entry->Pieces().size();
  for (auto _ : state) {
    // The same stack on and off again keeps every iteration alike.
    game.window->Entries().front()->Pieces().front()->Tap();
    benchmark::DoNotOptimize(game.window->ValidateShown());
  }
  state.counters["stacks"] = double(stacks);
}
BENCHMARK(BM_ToggleRevalidateRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
