// The rows of the tooltip holders and the data components that add one row each.
#include "widgets/Tooltips.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/Drawing.h"
#include "engine/Screen.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/TooltipManager.h"
#include "widgets/UIToolkit.h"

// Compares instead of subtracting, so identifiers far apart in value cannot overflow.
int CompareTooltipEntry(const TooltipEntry& a, const TooltipEntry& b) {
  return a.identifier < b.identifier ? -1 : (a.identifier > b.identifier ? 1 : 0);
}

bool TooltipHolder::EntryExist(int identifier) const {
  if (!_Entries) return false;
  return std::any_of(_Entries->begin(), _Entries->end(),
                     [identifier](const TooltipEntry& e) { return e.identifier == identifier; });
}

bool TooltipHolder::AddRow(TooltipEntry entry) {
  // The list comes into being with the first row, and from then on entries() is no longer null:
  // removing every row leaves an empty list.
  if (!_Entries) _Entries.emplace();
  // The first row of an identifier wins. A second one is dropped whole, so replacing a row means
  // deleting the old one first.
  if (EntryExist(entry.identifier)) return false;
  _Entries->push_back(std::move(entry));
  return true;
}

void TooltipHolder::DeleteEntry(int identifier) {
  if (!_Entries) return;
  auto found = std::find_if(_Entries->begin(), _Entries->end(),
                            [identifier](const TooltipEntry& e) { return e.identifier == identifier; });
  if (found != _Entries->end()) _Entries->erase(found);
}

// Ascending by identifier, so hidden rows come first: 3, -1, 0 becomes -1, 0, 3.
void TooltipHolder::Sort() {
  if (!_Entries) return;
  std::stable_sort(_Entries->begin(), _Entries->end(),
                   [](const TooltipEntry& a, const TooltipEntry& b) { return CompareTooltipEntry(a, b) < 0; });
}

// --- Map holder -------------------------------------------------------------------------------------

void MapTooltipComponent::Add(const TooltipEntry& entry) {
  // Sorts only when a row went in. The overloads taking separate fields append without sorting, so
  // their rows stay at the end until a call comes through here.
  if (AddRow(TooltipEntry(entry.image, entry.text, entry.color, entry.identifier, entry.soundName, 10))) Sort();
}

void MapTooltipComponent::UpdateEntry(int identifier, const std::string& text) {
  if (!_Entries) return;
  auto found = std::find_if(_Entries->begin(), _Entries->end(),
                            [identifier](const TooltipEntry& e) { return e.identifier == identifier; });
  if (found == _Entries->end()) return;
  // Copied before the erase, which invalidates the iterator. The old row has to go before Add, or
  // its identifier would make AddRow refuse the replacement.
  TooltipEntry replacement = *found;
  replacement.text = text;
  _Entries->erase(found);
  Add(replacement);
}

void MapTooltipComponent::DeleteAllEntries() {
  if (!_Entries) return;
  std::erase_if(*_Entries, [](const TooltipEntry& e) { return e.identifier >= 0; });
}

// Appends through an unsorted overload, and does nothing when the identifier is already present.
void MapTooltipComponent::AddEntry(const std::string& text, int id, const std::string&, const std::string& picture) {
  Add(picture, text, TooltipEntry::kWhite, id, "", 10);
}

void MapTooltipComponent::RequestShow() {
  if (!IsActive()) return;
  if (!TM::MapMayShowTooltips()) return;
  TM::Show(*this);
}

// Unlike RequestShow, this does not ask MapMayShowTooltips, so a tooltip already up can still be
// taken away during a touch gesture.
void MapTooltipComponent::RequestHide() {
  if (!IsActive()) return;
  TM::Hide(*this);
}

engine::Vec2 MapTooltipComponent::ScreenPosition() const {
  auto point = engine::MainCamera().WorldToScreenPoint(worldPosition);
  // A point the camera cannot project gives the bottom-left corner, which a caller cannot tell
  // from an element really standing there.
  return point ? engine::Vec2{point->x, point->y} : engine::Vec2{0, 0};
}

engine::Vec2 MapTooltipComponent::Size() const {
  if (worldRadius <= 0) return {0, 0};
  const engine::Camera& camera = engine::MainCamera();
  engine::Vec3 at = worldPosition;
  // Projects the ends of two lines through the centre and takes the differences. With west at x
  // 300, east at 380, south at y 200 and north at 260, the size is 80 by 60. If any of the four
  // has no projection, the element counts as a point.
  auto west = camera.WorldToScreenPoint({at.x - worldRadius, at.y, at.z});
  auto east = camera.WorldToScreenPoint({at.x + worldRadius, at.y, at.z});
  auto south = camera.WorldToScreenPoint({at.x, at.y, at.z - worldRadius});
  auto north = camera.WorldToScreenPoint({at.x, at.y, at.z + worldRadius});
  if (!west || !east || !south || !north) return {0, 0};
  return {std::abs(east->x - west->x), std::abs(north->y - south->y)};
}

std::vector<MapTooltipComponent::ScreenBox> MapTooltipComponent::AroundOnScreen() const {
  std::vector<ScreenBox> boxes;
  const engine::Camera& camera = engine::MainCamera();
  for (const PlaneBox& box : around) {
    // Starts inside out, so the first projected corner sets all four edges.
    ScreenBox drawn{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    int seen = 0;
    // Projects each corner at the element's own height and keeps the rectangle that encloses them.
    // Corners at (100, 50), (180, 50), (110, 90) and (170, 90) give left 100, bottom 50, right
    // 180, top 90.
    for (float x : {box.x0, box.x1})
      for (float z : {box.z0, box.z1})
        if (auto at = camera.WorldToScreenPoint({x, worldPosition.y, z})) {
          ++seen;
          drawn = {std::min(drawn.left, at->x), std::min(drawn.bottom, at->y), std::max(drawn.right, at->x),
                   std::max(drawn.top, at->y)};
        }
    // With a corner missing, the rectangle would cover only part of the box, so the box is left
    // out.
    if (seen == 4) boxes.push_back(drawn);
  }
  return boxes;
}

// --- Interface holder -------------------------------------------------------------------------------

void UITooltipComponent::UpdateEntry(int identifier, const std::string& text, const std::string& sprite) {
  if (!_Entries) return;
  auto found = std::find_if(_Entries->begin(), _Entries->end(),
                            [identifier](const TooltipEntry& e) { return e.identifier == identifier; });
  if (found == _Entries->end()) return;
  TooltipEntry replacement = *found;
  replacement.text = text;
  // An empty sprite means keep the present picture, so this call cannot remove one.
  if (!sprite.empty()) replacement.image = sprite;
  _Entries->erase(found);
  Add(replacement);
}

void UITooltipComponent::OnPointerEnter() {
  hovered = true;
  TM::Show(*this);
}

void UITooltipComponent::OnPointerExit() {
  // Cleared first, so an exit reported after OnDisable has already handled it finds nothing to do
  // in TrackHover.
  hovered = false;
  // The tooltip belongs to its element's window: once that is gone, a fade would leave the panel
  // over the next screen.
  if (IsActive())
    TM::Hide(*this);
  else
    TM::HideNow(*this);
}

engine::Vec2 UITooltipComponent::ScreenPosition() const {
  // The centre of the element, turned to the bottom-left origin the tooltip placement works in.
  float height = float(engine::Screen::Current().height);
  // In a window 1080 high, an element drawn at (200, 100) and 60 by 40 in size has its centre at
  // (230, 960).
  return {drawnX + drawnWidth / 2, height - (drawnY + drawnHeight / 2)};
}

engine::Vec2 UITooltipComponent::Size() const { return {drawnWidth, drawnHeight}; }

void UITooltipComponent::TrackHover(bool hoveredNow, float x, float y, float width, float height) {
  // The rectangle is stored before the enter is raised, because ScreenPosition and Size read it to
  // place the panel. A call with the hover state unchanged only refreshes the rectangle.
  drawnX = x, drawnY = y, drawnWidth = width, drawnHeight = height;
  if (hoveredNow && !hovered)
    OnPointerEnter();
  else if (!hoveredNow && hovered)
    OnPointerExit();
}

namespace {

// The placement works in the window's pixels; the control was drawn in units of the interface.
void TrackInPixels(UITooltipComponent& holder, const UIElement& control) {
  // At a scale of 1.5, a control at x 100 and 40 wide is tracked at x 150 and 60 wide.
  float scale = InterfaceLayer::Scale();
  holder.TrackHover(true, control.drawnX * scale, control.drawnY * scale, control.drawnWidth * scale,
                    control.drawnHeight * scale);
}

}  // namespace

UITooltipComponent* UITooltipComponent::AttachTo(UIButton* button, const std::string& key, TooltipPositionType side) {
  if (!button || !button->Object()) return nullptr;
  auto* holder = button->Object()->AddComponent<UITooltipComponent>();
  holder->position = side;
  auto* data = button->Object()->AddComponent<UITooltipComponentData>();
  // Must be set before the component's Start, which adds the row and skips it while the key is
  // empty.
  data->textOrLocalizedKey = key;
  // The callbacks keep plain pointers to the holder and the button, so each tests this handle
  // before touching them.
  engine::Handle<engine::SceneObject> alive = button->Object()->GetHandle();
  button->onPointerEnter.Add([holder, button, alive] {
    if (alive) TrackInPixels(*holder, *button);
  });
  button->onPointerExit.Add([holder, alive] {
    // Hands back the rectangle already stored, so only the hover state changes.
    if (alive) holder->TrackHover(false, holder->drawnX, holder->drawnY, holder->drawnWidth, holder->drawnHeight);
  });
  return holder;
}

UITooltipComponent* UITooltipComponent::AttachTo(UIToggleGraphic* toggle, const std::string& key,
                                                 TooltipPositionType side) {
  if (!toggle || !toggle->Object()) return nullptr;
  auto* holder = toggle->Object()->AddComponent<UITooltipComponent>();
  holder->position = side;
  toggle->Object()->AddComponent<UITooltipComponentData>()->textOrLocalizedKey = key;
  // Guards the holder and toggle pointers in both callbacks, as for a button.
  engine::Handle<engine::SceneObject> alive = toggle->Object()->GetHandle();
  toggle->onPointerEnter.Add([holder, toggle, alive] {
    if (alive) TrackInPixels(*holder, *toggle);
  });
  toggle->onPointerExit.Add([holder, alive] {
    if (alive) holder->TrackHover(false, holder->drawnX, holder->drawnY, holder->drawnWidth, holder->drawnHeight);
  });
  return holder;
}

// --- Data components --------------------------------------------------------------------------------

void MapTooltipComponentData::AddEntry() {
  if (textOrLocalizedKey.empty() || !Object()) return;
  auto* holder = Object()->GetComponent<MapTooltipComponent>();
  // The holder must sit on the same object. A row already there under this identifier stays as it
  // is.
  if (!holder || holder->EntryExist(identifier)) return;
  holder->Add(sprite, L::Str(textOrLocalizedKey), color, identifier, soundName, chanceToPlaySound);
}

void UITooltipComponentData::Start() {
  AddEntry();
  // Subscribed after the first row is in, so a change of language always finds Start's work done.
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &UITooltipComponentData::UpdateWording);
  subscribed_ = true;
}

void UITooltipComponentData::OnDestroy() {
  // Start may never have run, in which case there is nothing to remove.
  if (!subscribed_) return;
  if (auto options = GE::Get<OptionGameEvent>())
    options->onLanguageChanged.Remove(this, &UITooltipComponentData::UpdateWording);
  subscribed_ = false;
}

void UITooltipComponentData::AddEntry() {
  if (textOrLocalizedKey.empty() || !Object()) return;
  auto* holder = Object()->GetComponent<UITooltipComponent>();
  if (!holder || holder->EntryExist(identifier)) return;
  holder->Add(TooltipEntry(sprite, L::Str(textOrLocalizedKey), color, identifier, soundName, chanceToPlaySound));
}

void UITooltipComponentData::DeleteEntry() {
  if (textOrLocalizedKey.empty() || !Object()) return;
  if (auto* holder = Object()->GetComponent<UITooltipComponent>()) holder->DeleteEntry(identifier);
}

void UITooltipComponentData::UpdateWording() {
  // The old row must go first: AddEntry leaves an existing identifier alone, so the former wording
  // would stay. The new row is built from this component's fields, which drops any text or picture
  // set through the holder's UpdateEntry.
  DeleteEntry();
  AddEntry();
}
