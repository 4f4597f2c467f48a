// The pooled move-path arrows.
#include "view/MapPieceArrowPaths.h"

#include <algorithm>

#include "forces/MoveOption.h"
#include "infra/PrefabManager.h"
#include "view/Arrow.h"
#include "view/ArrowPath.h"
#include "view/SetSortingLayer.h"

// Draws a list of hex paths by laying them over the ArrowPath components on the direct children of
// its object, which serve as the pool. Both Set overloads end in Show or Hide, and showing
// activates the object before UpdateArrows matches arrows to the stored paths by index. Every
// arrow is given the one model set up in Awake, so Awake has to run before paths are set.
void MapPieceArrowPaths::Awake() {
  // Flat on the map in the arrow picture, in a red that reads over every terrain and over snow;
  // the bare model's ribbon stands across the map plane and shows as a white band.
  if (!_ArrowModel) _ArrowModel = ArrowModel::ForMap(Color{0.78f, 0.12f, 0.08f, 0.9f});
}

void MapPieceArrowPaths::OnDestroy() {
  _Paths.clear();
  _ArrowModel = nullptr;
}

std::vector<ArrowPath*> MapPieceArrowPaths::Arrows() const {
  std::vector<ArrowPath*> arrows;
  if (!Object()) return arrows;
  for (const auto& child : Object()->Children())
    if (auto* arrow = child->GetComponent<ArrowPath>()) arrows.push_back(arrow);
  return arrows;
}

void MapPieceArrowPaths::Set(const std::vector<std::vector<int>>& paths) {
  _Paths = paths;
  if (_Paths.empty()) {
    Hide();
    return;
  }
  Show();
}

void MapPieceArrowPaths::Set(const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>& options) {
  std::vector<std::vector<int>> paths;
  paths.reserve(options.size());
  // Null options are left out, so {A, null, B} gives two paths and arrow 1 draws B.
  for (const auto& option : options)
    if (option) paths.push_back(option->hexes);
  Set(paths);
}

void MapPieceArrowPaths::Show(bool state) {
  if (!Object()) return;
  Object()->SetActive(state);
  // Hiding leaves _Paths as it is, so a later Show() draws the same paths again.
  if (state) UpdateArrows(&_Paths);
}

void MapPieceArrowPaths::Reset() {
  _Paths.clear();
  UpdateArrows(&_Paths);
}

ArrowPath* MapPieceArrowPaths::NewArrow() {
  if (auto* arrow = PM::Get<ArrowPath>(Object())) return arrow;
  auto object = engine::SceneObject::Create("ArrowPath", Object());
  object->AddComponent<SetSortingLayer>()->MySortingLayer = "Arrows";
  return object->AddComponent<ArrowPath>();
}

void MapPieceArrowPaths::UpdateArrows(const std::vector<std::vector<int>>* paths) {
  if (!paths || !Object()) return;
  std::vector<ArrowPath*> arrows = Arrows();
  // With 3 arrows and 1 path, arrow 0 is set and arrows 1 and 2 are hidden; with 1 arrow and 3
  // paths, arrow 0 is reused and NewArrow is called twice.
  std::size_t c = arrows.size(), p = paths->size();
  for (std::size_t i = 0; i < std::max(c, p); ++i) {
    if (i < c) {
      if (i < p)
        arrows[i]->Set((*paths)[i], _ArrowModel);
      else
        arrows[i]->Hide();
    } else if (ArrowPath* arrow = NewArrow()) {
      arrow->Set((*paths)[i], _ArrowModel);
    }
  }
}
