// The component that translates the fixed texts of a screen, and again at every change of language.
#pragma once

#include "engine/SceneObject.h"

class TranslateScene : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  // Every text element under this component's object, inactive ones included, whose key is not
  // blank shows the text of its key.
  void UpdateWording();
};
