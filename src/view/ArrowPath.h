// One arrow of the arrow layer along hex numbers: it keeps the path and model it was given and
// rebuilds its ribbon through the centres of the hexes whenever it is shown.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Vector.h"
#include "view/Arrow.h"

class SetSortingLayer;

class ArrowPath : public engine::Component {
 public:
  std::vector<int> hexes;
  Arrow* _Arrow = nullptr;
  std::shared_ptr<ArrowModel> _ArrowModel = std::make_shared<ArrowModel>();
  SetSortingLayer* _SetSortingLayer = nullptr;

  void Awake() override;
  // Shown when the path holds a hex and a model is given; hidden otherwise.
  void Set(const std::vector<int>& path, std::shared_ptr<ArrowModel> model);
  void Show(bool state = true);
  void Hide() { Show(false); }
  void UpdateArrow();
  void BuildArrow();
  // The centres of the hexes of the path; a hex that is not on the map ends the path before it.
  std::vector<Vector3> Waypoints() const;
};
