// Puts a renderer on a sorting layer at an order, as the layouts ask.
#pragma once

#include <string>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"

class SetSortingLayer : public engine::Component {
 public:
  // The renderer to place; when none is set, the first renderer of this component's object.
  engine::Renderer* MyRenderer = nullptr;
  std::string MySortingLayer = "Default";
  int MySortingOrderInLayer = 0;

  void Start() override;
  void SetLayer();
};
