// A picture that depends on the side played on this device.
#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class UIImage;

class UISideImageSwitcher : public engine::Component {
 public:
  void OnEnable() override;

  std::string _FirstSprite;
  std::string _SecondSprite;
  InterfaceRef<UIImage> _ImageToSwitch;
};
