// One refresh of the production window the size of a grand campaign's: ten producers (eight nations and two minor
// groups) offered sixty stacks between them, each entry rebuilt from the pools, lent to and checked (goal: under
// 2 ms per refresh).
#include <benchmark/benchmark.h>

#include <memory>

#include "channels/ProductionGameEvent.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "infra/GameEvent.h"
#include "scenario/Scenario.h"
#include "screens/production/ProductionViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/Nation.h"
#include "support/EuropeGame.h"
#include "units/LandUnit.h"
#include "view/counters/CounterTemplates.h"

namespace {

// The same list makes the majors, fills the pools and names the producers for the window, so a
// nation added here enters all three steps.
const NationType kNations[] = {NationType::FR, NationType::SP, NationType::Ho, NationType::It,
                               NationType::Na, NationType::De, NationType::Sw, NationType::Po};

// Gives fixed production points whatever the nation, group, side or month, so the points offered
// do not vary from one refresh to the next.
class CampaignProduction : public Scenario {
 public:
  bool UseForcePool() const override { return true; }
  bool IsUsingCampaignProductionRules() const override { return true; }
  ProductionTriple ProductionPoints(NationType, const YearMonth&) const override { return {12.5, 2, 4}; }
  ProductionTriple ProductionPoints(MinorNationGroupType, SideType, const YearMonth&) const override {
    return {6, 1, 0};
  }
};

struct ProductionGame {
  ProductionGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    GD::shared()->scenario = std::make_shared<CampaignProduction>();
    GD::shared()->scenario->title = ScenarioTitle::TheGrandCampaign;
    // The scenario is read back from GD, so it must have been stored there first.
    GD::shared()->gameSequence->SetScenario(GD::scenario());
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    CounterTemplates::Register();
    // The red share rises by 0.1 a nation, from 0.1 for the first to 0.8 for the eighth, which
    // gives each major a colour of its own and stays below 1.
    float shade = 0.1f;
    for (NationType type : kNations) {
      benchmark_support::EuropeGame::Major(type, SideType::ProFrench, {shade, 0.4f, 0.3f, 1});
      shade += 0.1f;
    }
    // The minors only change sides and are not set up as majors; the window is offered them
    // through the two groups passed to Set, not by name.
    for (NationType minor : {NationType::Ba, NationType::Wu, NationType::Sa, NationType::Sz})
      GD::GetNation(minor)->side = SideType::ProFrench;
    // Six kinds a producer: infantry, cavalry, landwehr, light cavalry, guard and a leader.
    using U = LandUnitType;
    // Infantry stands twice in the list, so each nation puts two infantry units among its six;
    // eight nations add 48 units.
    for (NationType type : kNations)
      for (U kind : {U::I, U::C, U::L, U::CC, U::GI, U::I}) GD::AddToForcePool(LandUnit::BuildLandUnit(type, kind));
    // Four units for each of the four minors add 16, which brings the pool to 64.
    for (NationType type : {NationType::Ba, NationType::Wu, NationType::Sa, NationType::Sz})
      for (U kind : {U::I, U::C, U::L, U::I}) GD::AddToForcePool(LandUnit::BuildLandUnit(type, kind));
    // Called once the last unit has been added and before the window is given its producers.
    GD::ApplyTempLossAndForcePool();
    root = engine::SceneObject::Create("Windows");
    window = ProductionViewController::Build(root.get());
    window->Show(true, false);
    // Eight nations and two groups make the ten producers of the refresh.
    window->Set(std::vector<NationType>(std::begin(kNations), std::end(kNations)),
                {MinorNationGroupType::German, MinorNationGroupType::Italian});
  }

  benchmark_support::EuropeGame game;
  std::shared_ptr<engine::SceneObject> root;
  // A plain pointer to the window built under root, which is why root is held beside it.
  ProductionViewController* window = nullptr;
};

ProductionGame& Game() {
  static ProductionGame game;
  return game;
}

void BM_ProductionRefresh(benchmark::State& state) {
  auto& game = Game();
  for (auto _ : state) {
    // The handler is called directly, without an event sent through the channel, and nothing is
    // bought between calls, so each iteration repeats the refresh on the same pools.
    game.window->OnProductionUpdate();
    benchmark::DoNotOptimize(game.window->ButtonValid);
  }
  // Counted after the loop, outside the timing, from the entries in the production channel; the
  // counters show how large the measured refresh really was.
  int stacks = 0;
  auto entries = GE::GetOrCreate<ProductionGameEvent>()->productionEntities();
  for (const auto& entry : *entries) stacks += int(entry->LandPieces().size() + entry->NavalPieces().size());
  state.counters["entries"] = double(entries->size());
  state.counters["stacks"] = double(stacks);
}
BENCHMARK(BM_ProductionRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
