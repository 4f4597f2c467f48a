// The scale that fits layouts designed on a 1920 x 1080 screen to the real one, and the opacity of groups of controls.
#pragma once

#include "engine/SceneObject.h"

namespace engine {

class CanvasScaler {
 public:
  static constexpr float referenceWidth = 1920;
  static constexpr float referenceHeight = 1080;
  // Matching width and height in that share (0: width only, 1: height only, 0.5: half and half),
  // on the logarithms, so that a screen twice as wide and half as high keeps the scale of 1.
  static float ScaleFactor(float width, float height, float matchWidthOrHeight = 0.5f);
};

// The opacity of an object and everything under it, and whether they take pointer hits.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // False lets clicks pass through the group to what lies under it.
  bool blocksRaycasts = true;
  bool interactable = true;

  // The product of the alphas of the groups on the object and above it.
  static float EffectiveAlpha(const SceneObject* object);
  // False when a group on the object or above it lets hits through.
  static bool BlocksRaycasts(const SceneObject* object);
  static bool Interactable(const SceneObject* object);
};

}  // namespace engine
