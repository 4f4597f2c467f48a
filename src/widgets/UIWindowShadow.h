// A window's drop shadow: a dark copy of its background drawn behind it, a little offset.
#pragma once

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "infra/Vector.h"

class UIImage;

class UIWindowShadow : public engine::Component {
 public:
  void Start() override { CreateShadow(); }

  void CreateShadow();
  // Creates the shadow when missing, else applies colour and pivot again.
  void UpdateShadow();
  // A layout value changed.
  void OnValidate();

  InterfaceRef<UIImage> _Background;
  float shadowTransparency = 0.6f;
  Vector2 shadowOffset{0.02f, -0.02f};
  InterfaceRef<UIImage> _ShadowImage;

 private:
  void ApplyLook();
};
