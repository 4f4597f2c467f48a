// The checklist row on the screen.
#include "widgets/GameEntityRulesEntity.h"

#include <imgui.h>

#include "engine/SceneObjectExtensions.h"
#include "infra/GameEvent.h"
#include "sequence/RuntimeGameEvent.h"

namespace {
// The first match of the child search, or null when there is none; callers test for null before
// use.
template <class T>
T* FirstInChildren(const engine::SceneObject* object) {
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(object);
  return found.empty() ? nullptr : found.front();
}

// Compares the squared distance over the four channels with 1e-10, so colours less than about
// 0.00001 apart count as equal. One step of an 8-bit channel, 1/255, squares to about 0.000015 and
// is already a different colour.
bool SameColor(const ::Color& a, const ::Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

void GameEntityRulesEntity::Reset() {
  if (!_Spot) _Spot = FirstInChildren<UIImage>(Object());
  if (!_Text) _Text = FirstInChildren<UITextLabel>(Object());
  if (_Spot) _Spot->color = kReset;
}

void GameEntityRulesEntity::Set(std::shared_ptr<GameEntityRulesData> data) {
  // Whitens the spot first, so the result of a check on the earlier data does not stay beside the
  // new text.
  Reset();
  _Data = std::move(data);
  UpdateRuleText();
}

void GameEntityRulesEntity::UpdateRuleText() {
  if (!_Data) return;
  if (!_Text) _Text = FirstInChildren<UITextLabel>(Object());
  if (_Text) _Text->text = _Data->textKey;
}

void GameEntityRulesEntity::Validate() {
  // Outside a game the spot keeps the colour it had, white after Reset.
  if (GameRunning()) ShowValid(true);
}

void GameEntityRulesEntity::ShowValid(bool state) {
  if (!_Spot) return;
  // A passed check is green even for a warning row; isWarning matters only on failure, and a
  // failed row without data turns red.
  if (state)
    _Spot->color = kValid;
  else
    _Spot->color = _Data && _Data->isWarning ? kWarning : kInvalid;
}

// Read back from the painted colour, so a row not yet checked (white) and a failed warning both
// give false, although the handler's AllValid lets a warning pass.
bool GameEntityRulesEntity::isValid() const { return _Spot && SameColor(_Spot->color, kValid); }

::Color GameEntityRulesEntity::spotColor() const { return _Spot ? _Spot->color : kReset; }

void GameEntityRulesEntity::OnDestroy() {
  _Spot = nullptr;
  _Text = nullptr;
  _Data.reset();
}

bool GameEntityRulesEntity::GameRunning() {
  auto runtime = GE::Get<RuntimeGameEvent>();
  return runtime && (runtime->gameBegan() || runtime->gameEnded());
}

void GameEntityRulesEntity::BuildParts() {
  Object()->AddComponent<UIHorizontalLayout>()->spacing = 10;
  _Spot = engine::SceneObject::Create("Spot", Object())->AddComponent<RuleSpot>();
  _Spot->preferredSize = {22, 22};
  _Spot->color = kReset;
  _Text = engine::SceneObject::Create("Text", Object())->AddComponent<UITextLabel>();
  _Text->fontSize = 18;
  _Text->preferredSize = {520, 0};
}

void RuleSpot::Paint(UIPaintContext&) {
  // The disc is sized by the preferred height alone; a height of zero or less falls back to 22.
  float side = preferredSize.y > 0 ? preferredSize.y : 22;
  // Reserves the square in the ImGui layout; GetItemRectMin reports the last item, so it has to
  // follow directly.
  ImGui::Dummy(ImVec2(side, side));
  ImVec2 a = ImGui::GetItemRectMin();
  drawnX = a.x, drawnY = a.y, drawnWidth = side, drawnHeight = side;
  ImVec2 centre(a.x + side / 2, a.y + side / 2);
  auto* list = ImGui::GetWindowDrawList();
  list->AddCircleFilled(centre, side / 2, ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)));
  // Drawn after the fill so that the outline lies on top; 0 segments lets ImGui choose the count
  // from the radius.
  list->AddCircle(centre, side / 2, IM_COL32(30, 30, 30, 255), 0, 1.5f);
}
