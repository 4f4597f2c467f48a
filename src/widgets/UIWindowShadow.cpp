// A window's drop shadow.
#include "widgets/UIWindowShadow.h"

#include "engine/SceneObjectExtensions.h"
#include "widgets/UIToolkit.h"

// Builds a window's shadow from its background image and keeps its look in step with the layout
// values. The copy takes over picture, bundle, size and rectangle, goes in as the parent's first
// child and is turned by 180 degrees; ApplyLook then sets colour and pivot. Without a background
// nothing is stored in _ShadowImage, so a later UpdateShadow tries the creation again.
void UIWindowShadow::CreateShadow() {
  UIImage* background = _Background.Get();
  if (!background) return;
  engine::SceneObject* parent = background->Object()->Parent();
  auto shadow = engine::SceneObject::Create("Shadow", parent);
  shadow->SetSiblingIndex(0);
  auto* image = shadow->AddComponent<UIImage>();
  image->picture = background->picture;
  image->bundle = background->bundle;
  image->preferredSize = background->preferredSize;
  auto* rect = shadow->AddComponent<RectTransform>();
  if (auto* original = background->Object()->GetComponent<RectTransform>()) {
    rect->anchorMin = original->anchorMin;
    rect->anchorMax = original->anchorMax;
    rect->offsetMin = original->offsetMin;
    rect->offsetMax = original->offsetMax;
    rect->localScale = original->localScale;
  }
  rect->rotationZ = 180;
  _ShadowImage = image;
  ApplyLook();
}

void UIWindowShadow::ApplyLook() {
  UIImage* shadow = _ShadowImage.Get();
  if (!shadow) return;
  // The value is the alpha of black, so a higher one darkens the shadow: 0 hides it, 1 is solid.
  shadow->color = {0, 0, 0, shadowTransparency};
  auto* rect = engine::SceneObjectExtensions::GetOrAddComponent<RectTransform>(shadow->Object());
  // Turned half round its pivot, the copy lands the pivot's shift away from the original.
  rect->pivot = {0.5f + shadowOffset.x, 0.5f + shadowOffset.y};
}

void UIWindowShadow::UpdateShadow() {
  if (!_ShadowImage)
    CreateShadow();
  else
    ApplyLook();
}

void UIWindowShadow::OnValidate() {
  if (_ShadowImage) ApplyLook();
}
