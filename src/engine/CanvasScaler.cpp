// The screen scaler and the groups' opacity.
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Computes the layout scale from the screen size, and resolves group settings by walking from an
// object up through its parents. Disabled groups are skipped, and an object without groups gets
// full opacity and takes input.
float CanvasScaler::ScaleFactor(float width, float height, float matchWidthOrHeight) {
  // The negated comparisons also catch NaN, which would otherwise reach the logarithms.
  if (!(width > 0) || !(height > 0)) return 1;
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logWidth = std::log2(width / referenceWidth);
  float logHeight = std::log2(height / referenceHeight);
  // For 3840 x 1080 at 0.5 the logarithms are 1 and 0, giving 2^0.5, about 1.41.
  return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
  float alpha = 1;
  for (; object; object = object->Parent())
    for (const auto& component : object->Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->Enabled())
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
  return alpha;
}

// One enabled group that lets hits through decides the answer; a group nearer to the object cannot
// override it.
bool CanvasGroup::BlocksRaycasts(const SceneObject* object) {
  for (; object; object = object->Parent())
    for (const auto& component : object->Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
          group && group->Enabled() && !group->blocksRaycasts)
        return false;
  return true;
}

bool CanvasGroup::Interactable(const SceneObject* object) {
  for (; object; object = object->Parent())
    for (const auto& component : object->Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
          group && group->Enabled() && !group->interactable)
        return false;
  return true;
}

}  // namespace engine
