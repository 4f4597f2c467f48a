// The map's input and arrows over a game of Europe with 200 land counters: one frame of map input
// with the pointer moving between hexes (goal: under 0.1 ms), one frame of the engine over the still
// map, one whole frame in which the pointer moves over the map (input and the engine's step), and
// the arrows of five forced-march paths of six hexes built (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <tuple>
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
#include "view/CameraManager.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"
#include "view/counters/CounterTemplates.h"

namespace {

struct MapInputGame {
  MapInputGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    CounterTemplates::Register();
    // As in the game scene: the camera's manager and the map camera stand beside the map.
    cameras = engine::SceneObject::Create("Cameras");
    cameras->AddComponent<CameraManager>();
    cameras->AddComponent<MapCamera>()->SetUseMouseMove(false);
    root = engine::SceneObject::Create("Map");
    view = engine::SceneObject::Create("HexGridView", root.get())->AddComponent<HexGridView>();
    view->SetMap(GD::map());
    game.view.reset();
    view->Register();
    view->Create();
    // The map is placed a slice of time a frame: under a profiler it takes many more frames.
    for (int i = 0; i < 100000 && !view->hexCellsCreated(); ++i) engine::Headless::Step();
    engine::Camera& camera = engine::MainCamera();
    camera.width = 1920;
    camera.height = 1080;
    camera.pitch = 90;
    Vector3 paris = view->CellView(game.mover->hexNumber())->position();
    camera.position = {paris.x, 300, paris.z};
  }
  // Steps until nothing asks for frames and the camera, placed above, has ended its glide to its zoom:
  // the frames after it are those of a still map, which the game's loop would not make until input
  // came. The glide's last steps are below a float's step at some frames' lengths, so it is over only
  // once the view stood for a second.
  long Settle() {
    auto view = [] {
      const engine::Camera& c = engine::MainCamera();
      return std::tuple(c.position.x, c.position.y, c.position.z, c.pitch, c.fieldOfView);
    };
    long frames = 0;
    for (int stood = 0; stood < 60 && frames < 100000; ++frames) {
      auto last = view();
      engine::Headless::Step();
      stood = engine::Engine::Instance().IdleWait() > 0 && view() == last ? stood + 1 : 0;
    }
    return frames;
  }
  ~MapInputGame() {
    root->Destroy();
    cameras->Destroy();
    engine::Engine::ResetForTests();
  }

  benchmark_support::EuropeGame game;
  std::shared_ptr<engine::SceneObject> cameras;
  std::shared_ptr<engine::SceneObject> root;
  HexGridView* view = nullptr;
};

void BM_MapInputFrame(benchmark::State& state) {
  MapInputGame game;
  // The pointer sweeps across the screen, so that most frames enter a new hex.
  float x = 100;
  long entered = 0;
  int last = -1;
  for (auto _ : state) {
    engine::Input::BeginFrame();
    engine::Input::Apply(engine::InputEvent::PointerMove({x, 540}));
    game.view->HandleInput();
    x = x > 1800 ? 100 : x + 23;
    if (game.view->hoveredHex() != last) ++entered, last = game.view->hoveredHex();
  }
  // The share of frames that entered a new hex: the work the benchmark is about.
  state.counters["entered"] = benchmark::Counter(double(entered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapInputFrame)->Unit(benchmark::kMicrosecond);

// One frame of the engine over the same still map: the updates and late updates of every object of
// the map's tree, each cell and counter among them, most with nothing to do, and the frame's drawing.
void BM_StillMapEngineFrame(benchmark::State& state) {
  MapInputGame game;
  long settling = game.Settle();
  long moved = 0;
  for (auto _ : state) {
    engine::Vec3 before = engine::MainCamera().position;
    engine::Headless::Step();
    if (!(engine::MainCamera().position == before)) ++moved;
  }
  state.counters["settling"] = double(settling);
  // Frames whose camera moved: none, or the map is not still.
  state.counters["cameraMoved"] = benchmark::Counter(double(moved), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StillMapEngineFrame)->Unit(benchmark::kMicrosecond);

// A whole frame in which the pointer moves over the still map: its move handed to the frame, then
// the engine's step, whose updates handle the input and whose drawing collects the frame.
void BM_PointerMoveMapFrame(benchmark::State& state) {
  MapInputGame game;
  game.Settle();
  float x = 100;
  long entered = 0;
  int last = -1;
  for (auto _ : state) {
    engine::ScriptedInput::Send(engine::InputEvent::PointerMove({x, 540}));
    engine::Headless::Step();
    x = x > 1800 ? 100 : x + 23;
    if (game.view->hoveredHex() != last) ++entered, last = game.view->hoveredHex();
  }
  state.counters["entered"] = benchmark::Counter(double(entered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PointerMoveMapFrame)->Unit(benchmark::kMicrosecond);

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
