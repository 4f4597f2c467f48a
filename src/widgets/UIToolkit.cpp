// The interface toolkit's controls: what they do when pressed, typed into or clicked; their drawing is UIPainter's.
#include "widgets/UIToolkit.h"

#include "widgets/LinkHandlers.h"
#include "widgets/SoundManager.h"

// Turns pointer, link and typing input into calls to the controls' listeners, and works out
// rectangles from anchors and offsets. Enter and exit events are paired through a flag, so
// listeners hear each change once. Listeners may change or destroy the control that calls them, so
// state is stored before they are invoked.
void PlayClickSound() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip("SND_UI_Click1", -1);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  // The rectangle keeps its pivot where it is.
  Vector2 old = sizeDelta();
  // With a pivot of 0.5, growing from 100 to 140 wide moves offsetMin by -20 and offsetMax by +20.
  // offsetMax is built on the moved offsetMin, so this line comes first.
  offsetMin = offsetMin - Vector2((size.x - old.x) * pivot.x, (size.y - old.y) * pivot.y);
  offsetMax = offsetMin + size;
}

engine::PixelRect RectTransform::RectIn(const engine::PixelRect& parent) const {
  // In a parent 1000 wide at 0, anchors 0.25 and 0.75 with offsets 10 and -10 span 260 to 740.
  float x0 = parent.x + anchorMin.x * parent.width + offsetMin.x;
  float y0 = parent.y + anchorMin.y * parent.height + offsetMin.y;
  float x1 = parent.x + anchorMax.x * parent.width + offsetMax.x;
  float y1 = parent.y + anchorMax.y * parent.height + offsetMax.y;
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 UIElement::Scale() const {
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  return rect ? Vector2(rect->localScale.x, rect->localScale.y) : Vector2(1, 1);
}

void UIButton::Click() {
  if (!interactable_) return;
  onClick.Invoke();
}

void UIButton::LongClick() {
  if (!interactable_) return;
  onLongClick.Invoke();
}

void UIButton::PointerEnter() {
  if (pointerInside_) return;
  pointerInside_ = true;
  onPointerEnter.Invoke();
}

// OnDisable also calls this, so the flag keeps a button that was never entered from announcing an
// exit.
void UIButton::PointerExit() {
  if (!pointerInside_) return;
  pointerInside_ = false;
  onPointerExit.Invoke();
}

void UIToggleGraphic::PointerEnter() {
  if (pointerInside_) return;
  pointerInside_ = true;
  onPointerEnter.Invoke();
}

void UIToggleGraphic::PointerExit() {
  if (!pointerInside_) return;
  pointerInside_ = false;
  onPointerExit.Invoke();
}

void UITextLabel::OnLinkClicked(const std::string& linkId) {
  if (linkId.empty() || !Object()) return;
  // Taken before any listener runs, because a listener may destroy this label; it is tested again
  // before each use of Object().
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  onLinkClicked.Invoke(linkId);
  if (!alive) return;
  if (auto* hexes = Object()->GetComponent<GoToHexLinkHandler>()) hexes->OnLinkClicked(linkId);
  if (!alive) return;
  if (auto* web = Object()->GetComponent<GoToURLHandler>()) web->OnLinkClicked(true);
}

void UIInputField::Edit(std::string value) {
  if (value.size() > maxLength) value.resize(maxLength);
  // Compared after the cut, so typing beyond a full field notifies nobody.
  if (value == text) return;
  text = std::move(value);
  onValueChanged.Invoke(text);
}
