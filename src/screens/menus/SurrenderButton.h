// The surrender button of an online game, confirmed through the HUD's message box.
#pragma once

#include "engine/SceneObject.h"

class SurrenderButton : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override { UpdateView(); }

  // Shown only in an online game.
  void UpdateView();
  void OnSurrender();
  void Surrender();
  void CancelSurrender() {}
};
