// The map's input and arrows over a game of Europe with 200 land counters: one frame of map input
// with the pointer moving between hexes (goal: under 0.1 ms), and the arrows of five forced-march
// paths of six hexes built (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "support/EuropeGame.h"
#include "view/ArrowPath.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/counters/CounterTemplates.h"

namespace {

struct MapInputGame {
  MapInputGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    CounterTemplates::Register();
    root = engine::SceneObject::Create("Map");
    view = engine::SceneObject::Create("HexGridView", root.get())->AddComponent<HexGridView>();
    view->SetMap(GD::map());
    game.view.reset();
    view->Register();
    view->Create();
    for (int i = 0; i < 60 && !view->hexCellsCreated(); ++i) engine::Headless::Step();
    engine::Camera& camera = engine::MainCamera();
    camera.width = 1920;
    camera.height = 1080;
    camera.pitch = 90;
    Vector3 paris = view->CellView(game.mover->hexNumber())->position();
    camera.position = {paris.x, 300, paris.z};
  }
  ~MapInputGame() {
    root->Destroy();
    engine::Engine::ResetForTests();
  }

  benchmark_support::EuropeGame game;
  std::shared_ptr<engine::SceneObject> root;
  HexGridView* view = nullptr;
};

void BM_MapInputFrame(benchmark::State& state) {
  MapInputGame game;
  // The pointer sweeps across the screen, so that most frames enter a new hex.
  float x = 100;
  for (auto _ : state) {
    engine::Input::BeginFrame();
    engine::Input::Apply(engine::InputEvent::PointerMove({x, 540}));
    game.view->HandleInput();
    x = x > 1800 ? 100 : x + 23;
  }
}
BENCHMARK(BM_MapInputFrame)->Unit(benchmark::kMicrosecond);

void BM_FiveForcedMarchArrows(benchmark::State& state) {
  MapInputGame game;
  int start = game.game.mover->hexNumber();
  std::vector<std::vector<int>> paths;
  for (int p = 0; p < 5; ++p) {
    std::vector<int> path;
    for (int k = 0; k < 6; ++k) path.push_back(start + 100 * (p - 2) + k);
    paths.push_back(path);
  }
  std::vector<ArrowPath*> arrows;
  for (int p = 0; p < 5; ++p)
    arrows.push_back(engine::SceneObject::Create("ArrowPath", game.root.get())->AddComponent<ArrowPath>());
  auto model = ArrowModel::ForMap({0.9f, 0.4f, 0.1f, 1});
  for (auto _ : state) {
    for (int p = 0; p < 5; ++p) arrows[std::size_t(p)]->Set(paths[std::size_t(p)], model);
    benchmark::DoNotOptimize(arrows[0]->_Arrow->mesh());
  }
}
BENCHMARK(BM_FiveForcedMarchArrows)->Unit(benchmark::kMicrosecond);

}  // namespace
