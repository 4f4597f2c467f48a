// Finding the naval box under the pointer on the map of Europe: both owners walked for one pointer
// event at the centre of each box in turn (goal: under 5 microseconds per pointer event).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "map/HexGrid.h"
#include "view/counters/PortsView.h"

namespace {

struct Boxes {
  Boxes() {
    engine::Headless::Install();
    map = HexGrid::BuildMap(MapType::MapEurope);
    root = engine::SceneObject::Create("Map");
    ports = engine::SceneObject::Create("PortsView", root.get())->AddComponent<PortsView>();
    seas = engine::SceneObject::Create("SeaAreasView", root.get())->AddComponent<SeaAreasView>();
    ports->Create(*map);
    seas->Create(*map);
    for (const auto& [name, box] : ports->cells()) points.push_back(box->WorldPosition());
    for (const auto& [key, box] : seas->cells()) points.push_back(box->WorldPosition());
    // A point over open map, where the walk finds nothing and so goes through every box.
    points.push_back({-10000, 0, -10000});
  }
  std::shared_ptr<HexGrid> map;
  std::shared_ptr<engine::SceneObject> root;
  PortsView* ports = nullptr;
  SeaAreasView* seas = nullptr;
  std::vector<engine::Vec3> points;
};

void BM_TargetMapPieceContainers(benchmark::State& state) {
  static Boxes boxes;
  std::size_t i = 0;
  for (auto _ : state) {
    const engine::Vec3& at = boxes.points[i++ % boxes.points.size()];
    auto inPort = boxes.ports->TargetMapPieceContainers(at);
    auto atSea = boxes.seas->TargetMapPieceContainers(at);
    benchmark::DoNotOptimize(inPort);
    benchmark::DoNotOptimize(atSea);
  }
  state.counters["boxes"] = double(boxes.ports->cells().size() + boxes.seas->cells().size());
}
BENCHMARK(BM_TargetMapPieceContainers);

}  // namespace
