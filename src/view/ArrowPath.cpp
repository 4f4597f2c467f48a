// One arrow along a path of hexes.
#include "view/ArrowPath.h"

#include <string>

#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "view/SetSortingLayer.h"

// Keeps a path of hexes and turns it into one ribbon: Set stores path and model, Show rebuilds the
// ribbon before it makes the object visible, and the Arrow itself is created at the first showing.
void ArrowPath::Awake() { _SetSortingLayer = Object()->GetComponent<SetSortingLayer>(); }

void ArrowPath::Set(const std::vector<int>& path, std::shared_ptr<ArrowModel> model) {
  hexes = path;
  _ArrowModel = std::move(model);
  Show(!hexes.empty() && _ArrowModel != nullptr);
}

void ArrowPath::Show(bool state) {
  if (state) UpdateArrow();
  // Comes last because Arrow::update switches the object on or off itself.
  if (Object()) Object()->SetActive(state);
}

void ArrowPath::UpdateArrow() {
  if (!_Arrow) BuildArrow();
  if (_Arrow) _Arrow->set(Waypoints());
}

void ArrowPath::BuildArrow() {
  _Arrow = ArrowBuilder::Create(Object(), Waypoints(), _ArrowModel);
  if (_Arrow && _SetSortingLayer) _SetSortingLayer->MyRenderer = _Arrow->pMeshRenderer;
}

std::vector<Vector3> ArrowPath::Waypoints() const {
  std::vector<Vector3> points;
  auto map = GD::map();
  if (!map) return points;
  points.reserve(hexes.size());
  for (int hex : hexes) {
    auto cell = map->HexWithNumber(hex);
    auto view = cell ? cell->GetOrCreateView() : nullptr;
    // Skipping the hex would draw the ribbon straight across the gap; for {12, 99, 13} without 99
    // only the centre of 12 is left.
    if (!view) {
      LogUtil::LogMessage("ArrowPath: hex " + std::to_string(hex) + " is not on the map, the arrow ends before it",
                          engine::LogType::Warning);
      break;
    }
    points.push_back(view->position());
  }
  return points;
}
