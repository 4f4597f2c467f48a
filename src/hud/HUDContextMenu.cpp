// The map context menu: opening on a hex or box, the force pages, the picker and the docking of panels.
#include "hud/HUDContextMenu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>

#include "channels/HUDGameEvent.h"
#include "channels/SelectedMapPieceGameEvent.h"
#include "engine/Screen.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "hud/HUDManager.h"
#include "hud/HUDMapSelector.h"
#include "hud/commands/ContextMenuActionComponent.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/commands/ContextMenuLandWarnings.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "infra/PrefabManager.h"
#include "map/HexCell.h"
#include "map/HexTerrain.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapSelector.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceStack.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "view/counters/NavalAreaCellView.h"
#include "widgets/ScreenUtil.h"
#include "widgets/TooltipManager.h"
#include "widgets/UIPainter.h"

namespace {

void SendUpdated() { GE::GetOrCreate<HUDGameEvent>()->SentContextMenuUpdated(); }

// Gives a selector only while it is running, so callers can read null as no picking in progress.
MapSelector* RunningSelector() {
  MapSelector* selector = HUDMapSelector::Selector();
  return selector && selector->running() ? selector : nullptr;
}

}  // namespace

// --- Panel base -------------------------------------------------------------------------------------

void HUDContextMenu::Show(bool state) {
  // The notice goes out before the state changes, and also when the panel is already in the wanted
  // state.
  SendUpdated();
  if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
}

// Keeps the reference apart from the position, because docking overwrites the position and
// EndPaint needs a point to start again from. Clearing the flag makes the next Paint dock the
// panel.
void HUDContextMenu::SetReferencePosition(engine::Vec3 pos, bool displayAbove) {
  _ReferencePosition = pos;
  _DisplayAbove = displayAbove;
  position = pos;
  _HasBeenRendered = false;
}

// A wide desktop screen allows 15 items, a narrow one 11, others 13; a mobile device gets one
// fewer, so a narrow one allows 10. HUDContextMenuMapDetails::Set compares its items with this to
// choose one row or two.
int HUDContextMenu::MaxItemsOneSingleRow() {
  float ratio = ScreenUtil::AspectRatio();
  int items = ScreenUtil::IsWideScreen(ratio) ? 15 : (ScreenUtil::IsNarrowScreen(ratio) ? 11 : 13);
  return ScreenUtil::IsMobile() ? items - 1 : items;
}

bool HUDContextMenu::IsMousePositionInContextMenu(bool) const {
  if (!Object() || !Object()->ActiveInHierarchy()) return false;
  engine::Vec2 at = engine::Input::MousePosition();
  // Screen y grows upward here, and pivotY tells which edge the position marks: 0 the bottom, 1
  // the top. With position (960, 1080), size 400 by 100 and pivotY 1, the panel covers x from 760
  // to 1160 and y from 980 to 1080, the far edges excluded.
  float x0 = position.x - size.x / 2, y0 = position.y - pivotY * size.y;
  return at.x >= x0 && at.x < x0 + size.x && at.y >= y0 && at.y < y0 + size.y;
}

// Centers the panel across the screen and docks it to the top or bottom of the safe area. The
// pivot is set along with the edge, so that the panel extends inward from it.
void HUDContextMenu::Place() {
  const engine::ScreenInfo& screen = engine::Screen::Current();
  engine::Vec3 at{float(screen.width / 2), position.y, position.z};
  if (_DisplayAbove) {
    pivotY = 1;
    at.y += size.y;
  } else {
    pivotY = 0;
    at.y -= size.y;
  }
  position = at;
  const engine::PixelRect& safe = screen.safeArea;
  position.y = _DisplayAbove ? safe.y + safe.height : safe.y;
  // The picker is moved 10 pixels past the inner edge of this panel. Docked at a top of 1080 with
  // a height of 200, the panel puts it at 870; docked at a bottom of 0, at 210.
  if (HUDManager* hud = HUDManager::Instance())
    if (auto* menu = hud->ContextMenu())
      menu->SetIntermdiateMenuPosY(_DisplayAbove ? position.y - size.y - 10 : position.y + size.y + 10);
  _HasBeenRendered = true;
}

void HUDContextMenu::Paint(UIPaintContext& context) {
  if (!_HasBeenRendered) Place();
  ImGuiIO& io = ImGui::GetIO();
  const engine::ScreenInfo& screen = engine::Screen::Current();
  // Turns screen pixels into the units ImGui draws in. The lower bound of 1 avoids a division by
  // zero when the screen reports no height.
  float scale = io.DisplaySize.y / float(std::max(1, screen.height));
  float x0 = (position.x - size.x / 2) * scale;
  // ImGui counts y downward from the top, so the panel's upper edge is turned round here. On a
  // height of 1080 with scale 1 and a panel 200 high, docking at 1080 with pivot 1 gives 0, and
  // docking at 0 with pivot 0 gives 880.
  float y0 = (float(screen.height) - position.y - (1 - pivotY) * size.y) * scale;
  ImGui::SetNextWindowPos(ImVec2(x0, y0));
  ImGui::SetNextWindowSize(ImVec2(size.x * scale, size.y * scale));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.16f, 0.11f, 0.07f, 0.95f));
  ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.86f, 0.66f, 0.25f, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(12, 10));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 2);
  // ImGui makes the window's identity from the whole string, so the address keeps two panels of
  // the same name from sharing one window.
  std::string id = Object()->Name() + "##" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
  ImGui::Begin(id.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoResize);
  // Done on every paint, so the panel stays above windows that were opened or clicked since.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  // Tells EndPaint that a window was begun and that styles were pushed, both of which it has to
  // undo.
  began_ = true;
  context.panelX = x0;
  context.panelY = y0;
  context.panelWidth = size.x * scale;
  context.panelHeight = size.y * scale;
  ++context.windowDepth;
}

void HUDContextMenu::EndPaint(UIPaintContext& context) {
  // Without a window begun by Paint there is nothing to end or pop, and ImGui requires these calls
  // to be paired.
  if (!began_) return;
  began_ = false;
  // The panel's height follows what it holds, so that the docking of the next opening is exact.
  ImVec2 end = ImGui::GetCursorPos();
  float scale = ImGui::GetIO().DisplaySize.y / float(std::max(1, engine::Screen::Current().height));
  // The cursor stands below the last item once the contents are drawn: at 150 with scale 1 the
  // panel becomes 156 high. The lower bounds of 60 and 200 keep an empty panel from collapsing.
  float wanted = std::max(60.0f, (end.y + 6) / scale);
  float wantedWidth = std::max(200.0f, ImGui::GetCurrentWindow()->ContentSize.x / scale + 30);
  // A difference of up to one pixel is ignored, so rounding does not make the panel dock again on
  // every frame. A larger one takes effect on the next Paint, which docks again from the reference
  // position.
  if (std::abs(wanted - size.y) > 1 || std::abs(wantedWidth - size.x) > 1) {
    size = {wantedWidth, wanted};
    _HasBeenRendered = false;
    position = _ReferencePosition;
  }
  ImGui::End();
  // The counts must match the two style variables and two colors pushed in Paint.
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
  --context.windowDepth;
}

// --- Stacks grid ------------------------------------------------------------------------------------

namespace {

template <class View>
View* NewStackView(engine::SceneObject* parent, float side) {
  // A view from the prefab manager is preferred; a bare object with just the view component is
  // made when it gives none.
  View* view = PM::Get<View>(parent);
  if (!view) {
    auto object = engine::SceneObject::Create("Stack", parent);
    view = object->AddComponent<View>();
  }
  view->_MaxVisiblePieces = CounterTemplates::PileLevels;
  // The face is added only when the object has none, so that a counter which brings its own is not
  // drawn twice.
  if (!view->Object()->template GetComponent<UICounterFace>())
    view->Object()->template AddComponent<UICounterFace>()->preferredSize = {side, side};
  return view;
}

template <class Force>
auto UnitsOf(const Force& force) {
  // The branch not chosen is discarded at compile time, so a force type needs only the getter of
  // its own kind; a plain if would need both.
  if constexpr (std::is_same_v<Force, LandForce>)
    return force.GetLandUnits();
  else
    return force.GetNavalUnits();
}

}  // namespace

template <class Force, class StackView>
std::vector<StackView*> HUDContextMenuMapDetailsUnits<Force, StackView>::Views() const {
  // The views are gathered from the direct children on each call and not stored, so the list
  // follows children that have been added or destroyed.
  std::vector<StackView*> views;
  if (!Object()) return views;
  for (const auto& child : Object()->Children())
    if (auto* view = child->GetComponent<StackView>()) views.push_back(view);
  return views;
}

template <class Force, class StackView>
void HUDContextMenuMapDetailsUnits<Force, StackView>::Set(const std::shared_ptr<Force>& force) {
  _Force = force;
  if (!Object()) return;
  Object()->SetActive(true);
  if (!force) return;
  auto stacks = force->AllStacks();
  auto views = Views();
  // Walks the longer of the two lists, so views are reused before new ones are made. With three
  // views and two stacks the third view is switched off; with one view and three stacks two views
  // are added.
  std::size_t n = std::max(views.size(), stacks.size());
  for (std::size_t i = 0; i < n; ++i) {
    StackView* view = nullptr;
    if (i < views.size()) {
      view = views[i];
      // An empty entry among the stacks hides its view in the same way as a view left over.
      view->Object()->SetActive(i < stacks.size() && stacks[i]);
      if (i < stacks.size()) view->Set(stacks[i]);
    } else {
      view = NewStackView<StackView>(Object(), cellSize.x);
      view->Set(stacks[i]);
      // Views made here get an empty handler, so a pointer release over a stack on the page does
      // nothing through this callback.
      view->onPointerUp = [](const engine::InputEvent&) {};
    }
    view->SetSize(cellSize.x);
    if (auto* face = view->Object()->template GetComponent<UICounterFace>()) face->preferredSize = cellSize;
  }
}

template <class Force, class StackView>
int HUDContextMenuMapDetailsUnits<Force, StackView>::Items() const {
  // The force is held weakly: once it is gone the page counts no items and does not keep it alive.
  auto force = _Force.lock();
  return force ? int(force->AllStacks().size()) : 0;
}

template <class Force, class StackView>
float HUDContextMenuMapDetailsUnits<Force, StackView>::ItemsWidth() const {
  auto force = _Force.lock();
  // With cells 84 wide and a spacing of 6, five units need 450.
  return force ? (cellSize.x + spacing.x) * float(UnitsOf(*force).size()) : 0;
}

template <class Force, class StackView>
void HUDContextMenuMapDetailsUnits<Force, StackView>::Reset() {
  _Force.reset();
  // Views returns its own list of pointers, so destroying the objects does not disturb the loop
  // over it.
  for (auto* view : Views()) view->Object()->Destroy();
}

// --- Commands grid ----------------------------------------------------------------------------------

template <class Force>
void HUDContextMenuMapDetailsActions<Force>::CollectRows() {
  _Components.clear();
  if (!Object()) return;
  for (const auto& child : Object()->Children())
    if (auto* row = child->GetComponent<ContextMenuActionComponent>()) _Components.push_back(row);
}

template <class Force>
void HUDContextMenuMapDetailsActions<Force>::Set(const std::shared_ptr<Force>& force) {
  // The rows are looked up on the first use and then kept as plain pointers. Rows added after that
  // are not noticed while the list holds anything.
  if (_Components.empty()) CollectRows();
  _Force = force;
  if (!force) return;
  for (auto* row : _Components) row->Set(force);
}

template <class Force>
void HUDContextMenuMapDetailsActions<Force>::Hide() {
  for (auto* row : _Components) row->Show(false);
}

template <class Force>
int HUDContextMenuMapDetailsActions<Force>::Items() const {
  // The count is one more than the rows on offer: four offered rows give 5, and none gives 1.
  // Without a live force or without rows the answer is 0.
  if (_Force.expired() || _Components.empty()) return 0;
  int visible = int(std::count_if(_Components.begin(), _Components.end(),
                                  [](const ContextMenuActionComponent* row) { return row->offered(); }));
  return 1 + visible;
}

// --- Force pages ------------------------------------------------------------------------------------

template <class Force, class StackView>
void HUDContextMenuMapDetails<Force, StackView>::Show(bool state) {
  // Opening a page clears the arrow paths from the map, while closing it lets go of the force. A
  // page shown again therefore needs a new call of Set, which ShowDetails makes.
  HUDContextMenu::Show(state);
  if (state) {
    if (auto* view = dynamic_cast<HexGridView*>(GD::mapView().get())) view->HideArrowPaths();
  } else {
    _Force.reset();
  }
}

template <class Force, class StackView>
float HUDContextMenuMapDetails<Force, StackView>::ItemsWidth() const {
  return (_Units ? _Units->ItemsWidth() : 0) + (_Actions ? _Actions->ItemsWidth() : 0);
}

template <class Force, class StackView>
int HUDContextMenuMapDetails<Force, StackView>::Items() const {
  return (_Units ? _Units->Items() : 0) + (_Actions ? _Actions->Items() : 0);
}

// The order matters: the parts are found, then given the force, and only then counted, since Items
// depends on the stacks and the offered rows of that force. The notice goes out last, when the row
// layout is settled.
template <class Force, class StackView>
void HUDContextMenuMapDetails<Force, StackView>::Set(const std::shared_ptr<Force>& force) {
  auto find = [this]<class T>(InterfaceRef<T>& slot) {
    if (slot) return;
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(Object());
    if (!found.empty()) slot = found.front();
  };
  find(_Units);
  find(_Actions);
  _Force = force;
  if (_Units) _Units->Set(force);
  if (_Actions) _Actions->Set(force);
  // The warnings take land forces only; the compile-time test keeps this loop out of the naval
  // page.
  if constexpr (std::is_same_v<Force, LandForce>)
    for (auto* warnings : engine::SceneObjectExtensions::GetComponentsInChildren<ContextMenuLandWarnings>(Object()))
      warnings->Set(force);
  // On a wide desktop screen the limit is 15: six stacks and eight offered rows count as 6 + 9 =
  // 15 and stay in one row, and one more item makes two.
  int rows = Items() <= MaxItemsOneSingleRow() ? 1 : 2;
  if (_Units) _Units->SetRowConstraint(rows);
  if (_Actions) _Actions->SetRowConstraint(rows);
  SendUpdated();
}

// The template bodies are in this file, so other files can link only to the versions named here. A
// page for another kind of force needs lines of its own in this list.
template class HUDContextMenuMapDetails<LandForce, MapPieceUILandUnitGroup>;
template class HUDContextMenuMapDetails<NavalForce, MapPieceUINavalUnitGroup>;
template class HUDContextMenuMapDetailsUnits<LandForce, MapPieceUILandUnitGroup>;
template class HUDContextMenuMapDetailsUnits<NavalForce, MapPieceUINavalUnitGroup>;
template class HUDContextMenuMapDetailsActions<LandForce>;
template class HUDContextMenuMapDetailsActions<NavalForce>;

// --- Picker -----------------------------------------------------------------------------------------

void HUDContextMenuMapIntermediate::Awake() {
  if (!_GridLayout) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<UIGridLayout>(Object());
    if (!found.empty()) {
      _GridLayout = found.front();
    }
  }
  if (_GridLayout && ScreenUtil::IsMobile()) {
    // A phone gets a fixed side of 90; any other mobile device gets 70 times the ratio, so a ratio
    // of 1.2 gives 84.
    float side = ScreenUtil::GetDeviceType() == DeviceScreenType::Phone ? 90 : 70 * ScreenUtil::MapPieceIncreaseRatio();
    _GridLayout->cellSize = {side, side};
  }
}

void HUDContextMenuMapIntermediate::Show(bool state) {
  // Unlike the base version, this one sends no notice when the state stays the same.
  if (!Object() || Object()->ActiveSelf() == state) return;
  Object()->SetActive(state);
  SendUpdated();
}

void HUDContextMenuMapIntermediate::Close() {
  Show(false);
  // This notice goes out even when the picker was already hidden and Show returned without sending
  // one.
  SendUpdated();
}

int HUDContextMenuMapIntermediate::Items() const {
  engine::SceneObject* root = _GridLayout ? _GridLayout->Object() : Object();
  int items = 0;
  // Only children that carry a force view are counted, so anything else under the same parent does
  // not add to the number.
  for (const auto& child : root->Children())
    if (child->GetComponent<MapPieceUIForce>() || child->GetComponent<MapPieceUINavalForce>()) ++items;
  return items;
}

namespace {

// The pointer over a counter the picker lists: its release and its entering go to the counter view's
// callbacks. It reads the item its object's counter face has just drawn.
class PickerCounterInput : public UIElement {
 public:
  void Paint(UIPaintContext&) override {
    auto* view = Object()->GetComponent<MapPieceUIBase>();
    if (!view) return;
    // ImGui answers this for the last item drawn, so nothing may draw between the counter's face
    // and this call.
    bool hovered = ImGui::IsItemHovered();
    if (hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Left) && view->onPointerUp) view->onPointerUp({});
    // Compared with the state of the last frame, so the callback runs once as the pointer comes in
    // and not on every frame it stays.
    if (hovered && !entered_ && view->onPointerEnterCallback) view->onPointerEnterCallback({});
    entered_ = hovered;
  }

 private:
  bool entered_ = false;
};

// Makes a counter for one force in the picker, from a prefab or built from the parts for its kind,
// and completes it with a face and pointer input where these are missing. A null force adds
// nothing.
template <class View, class Entity>
void AddPickerCounter(HUDContextMenuMapIntermediate& picker, engine::SceneObject* root,
                      const std::shared_ptr<Entity>& entity) {
  if (!entity) return;
  View* view = PM::Get<View>(root);
  if (!view) {
    auto object = engine::SceneObject::Create("Counter", root);
    CounterTemplates::BuildParts(*object, std::is_same_v<Entity, LandForce> ? CounterTemplates::LandForceParts()
                                                                            : CounterTemplates::NavalForceParts());
    view = object->AddComponent<View>();
  }
  if (!view->Object()->template GetComponent<UICounterFace>())
    view->Object()->template AddComponent<UICounterFace>()->preferredSize = {70, 70};
  // Added after the face, because its Paint asks about the item the face has just drawn.
  if (!view->Object()->template GetComponent<PickerCounterInput>())
    view->Object()->template AddComponent<PickerCounterInput>();
  view->Set(entity);
  engine::SceneObject* object = view->Object();
  // The callback passes on the counter's own object, from which HandleCallback reads the force at
  // the time of the click. It holds the picker by reference, so the counter must not outlive the
  // picker.
  view->onPointerUp = [&picker, object](const engine::InputEvent& e) { picker.InternalOnClickCallback(e, object); };
  view->onPointerEnterCallback = [&picker, object](const engine::InputEvent& e) {
    picker.InternalOnMouseOverCallback(e, object);
  };
}

}  // namespace

// Adds to what is already listed, so a caller that wants a fresh list has to call Clear first, as
// ClearIntermediate does for HUDContextMenuMap::Show.
void HUDContextMenuMapIntermediate::Add(const std::vector<MapPieceForce*>& counters) {
  engine::SceneObject* root = _GridLayout ? _GridLayout->Object() : Object();
  for (auto* counter : counters)
    if (counter) AddPickerCounter<MapPieceUIForce>(*this, root, counter->Get());
  SendUpdated();
}

void HUDContextMenuMapIntermediate::Add(const std::vector<MapPieceNavalForce*>& counters) {
  engine::SceneObject* root = _GridLayout ? _GridLayout->Object() : Object();
  for (auto* counter : counters)
    if (counter) AddPickerCounter<MapPieceUINavalForce>(*this, root, counter->Get());
  SendUpdated();
}

void HUDContextMenuMapIntermediate::Clear() {
  engine::SceneObject* root = _GridLayout ? _GridLayout->Object() : Object();
  const auto& children = root->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    engine::SceneObject* child = it->get();
    // Only counters are destroyed; other children of the same parent stay.
    if (child->GetComponent<MapPieceUIForce>() || child->GetComponent<MapPieceUINavalForce>()) child->Destroy();
  }
}

void HUDContextMenuMapIntermediate::InternalOnClickCallback(const engine::InputEvent& data, engine::SceneObject* view) {
  if (onClickCallback) onClickCallback(data, view);
}

void HUDContextMenuMapIntermediate::InternalOnMouseOverCallback(const engine::InputEvent& data,
                                                                engine::SceneObject* view) {
  if (onMouseOverCallback) onMouseOverCallback(data, view);
}

// --- The menu ---------------------------------------------------------------------------------------

void HUDContextMenuMap::Init() {
  // Runs its work once, on the first Show that finds an object. Until then the flag stays false,
  // so a call made too early can be repeated.
  if (hasBeenInitialized || !Object()) return;
  auto find = [this]<class T>(InterfaceRef<T>& slot) {
    if (slot) return;
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(Object());
    if (!found.empty()) slot = found.front();
  };
  find(_MenuDetailsForce);
  find(_MenuDetailsNavalForce);
  find(_MenuIntermediate);
  if (_MenuDetailsForce) _MenuDetailsForce->Show(false);
  if (_MenuDetailsNavalForce) _MenuDetailsNavalForce->Show(false);
  if (HUDContextMenuMapIntermediate* picker = _MenuIntermediate.Get()) {
    picker->Show(false);
    // Clicks and hovering both end in HandleCallback, which decides by the second argument and the
    // running selector whether a page opens.
    picker->onClickCallback = [this](const engine::InputEvent&, engine::SceneObject* view) {
      HandleCallback(view, false);
    };
    picker->onMouseOverCallback = [this](const engine::InputEvent&, engine::SceneObject* view) {
      HandleCallback(view, true);
    };
  }
  hasBeenInitialized = true;
}

// Decides by the click and the number of visible counters. A right click asks for an information
// window; a left click on one counter selects it or opens its page, and on several opens the
// picker. A left click on an empty region changes nothing beyond the remembered cells.
void HUDContextMenuMap::Show(IMapPieceContainer* region, bool allowSelection) {
  Init();
  // Both cells are forgotten first, so that HandleCallback cannot reorder the stack of a region
  // opened earlier.
  _SelectedHexCell = {};
  _SelectPortCell = {};
  if (!region) return;
  // The region may be a hex or a port, and the cast that does not fit gives null. The remembered
  // handle is set just for the kind found.
  auto* cell = dynamic_cast<HexCellView*>(region);
  auto* port = dynamic_cast<PortCellView*>(region);
  if (cell && cell->Object()) _SelectedHexCell = cell->Object()->GetHandle();
  if (port && port->Object()) _SelectPortCell = port->Object()->GetHandle();
  auto selection = GE::Get<SelectedMapPieceGameEvent>();
  bool rightClick = selection && selection->IsRightClick();
  // Counters that are inactive, or lie under an inactive parent, are left out of the count and so
  // of the choice below.
  auto active = [](auto* piece) { return piece->Object() && piece->Object()->ActiveInHierarchy(); };
  std::vector<MapPieceForce*> land = region->GetAll<MapPieceForce>(std::function<bool(MapPieceForce*)>(active))
                                         .value_or(std::vector<MapPieceForce*>{});
  std::vector<MapPieceNavalForce*> naval =
      region->GetAll<MapPieceNavalForce>(std::function<bool(MapPieceNavalForce*)>(active))
          .value_or(std::vector<MapPieceNavalForce*>{});
  std::size_t counters = land.size() + naval.size();
  HUDManager* hud = HUDManager::Instance();
  if (rightClick) {
    // With several counters a right click names no single force, so nothing opens.
    if (counters > 1) return;
    if (land.size() == 1 && cell) {
      if (hud) hud->ShowForceInfo(land.front()->Get());
    } else if (naval.size() == 1) {
      if (hud) hud->ShowNavalForceInfo(naval.front()->Get());
    } else if (counters == 0 && cell) {
      auto hex = cell->GetCell();
      if (hex && !hex->HasTerrain(TerrainType::Hidden))
        LogUtil::LogMessage(
            "HUDContextMenuMap Show: no terrain window to explain hex " + std::to_string(cell->hexNumber()),
            engine::LogType::Warning);
    }
    return;
  }
  if (counters == 1) {
    ShowIntermediate(false);
    MapSelector* selector = RunningSelector();
    // The total is one, so exactly one of the lists holds an element and taking its front is
    // valid.
    MapPiece* piece = land.empty() ? static_cast<MapPiece*>(naval.front()) : static_cast<MapPiece*>(land.front());
    // While a real selection runs, the counter is handed to the selector and no page opens. A
    // dummy selector, or a caller that does not allow selection, leads on to the page.
    if (allowSelection && selector && !selector->isDummy()) {
      selector->SetSelected(piece->Object()->GetHandle(), false);
      return;
    }
    if (!land.empty())
      ShowDetails(land.front()->Get());
    else
      ShowDetails(naval.front()->Get());
    return;
  }
  if (counters >= 2) {
    // The old counters go before the new ones come in, or the picker would still list forces from
    // the region opened before.
    ClearIntermediate();
    ShowIntermediate(true);
    if (_MenuIntermediate) {
      _MenuIntermediate->Add(land);
      _MenuIntermediate->Add(naval);
    }
  }
}

void HUDContextMenuMap::Hide() {
  if (Object()) Object()->SetActive(false);
  SendUpdated();
  // Forgetting the hex keeps a later callback from changing the order of its stack.
  _SelectedHexCell = {};
}

bool HUDContextMenuMap::isVisible() const {
  // An active menu object is not enough: one of the two pages or the picker must be on as well.
  if (!Object() || !Object()->ActiveSelf()) return false;
  auto shown = [](engine::SceneObject* o) { return o && o->ActiveSelf(); };
  return (_MenuDetailsForce && shown(_MenuDetailsForce->Object())) ||
         (_MenuDetailsNavalForce && shown(_MenuDetailsNavalForce->Object())) ||
         (_MenuIntermediate && shown(_MenuIntermediate->Object()));
}

void HUDContextMenuMap::ShowIntermediate(bool state) {
  // Hide switches off the parent object, so it has to come back on before the picker can be seen.
  // Closing the picker leaves the parent as it is.
  if (state && Object()) Object()->SetActive(true);
  if (_MenuIntermediate) _MenuIntermediate->Show(state);
  // Both pages close whether the picker opens or closes, so a page never stays beside a new
  // choice.
  if (_MenuDetailsForce) _MenuDetailsForce->Show(false);
  if (_MenuDetailsNavalForce) _MenuDetailsNavalForce->Show(false);
}

void HUDContextMenuMap::ClearIntermediate() {
  if (_MenuIntermediate) _MenuIntermediate->Clear();
}

void HUDContextMenuMap::ShowDetails(const std::shared_ptr<LandForce>& force) {
  if (!_MenuDetailsForce) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<HUDContextMenuMapDetailsLand>(Object());
    if (!found.empty()) _MenuDetailsForce = found.front();
  }
  if (!_MenuDetailsForce) return;
  TM::Hide();
  // The page is a child of this object and stays unseen while the parent is inactive, as it is
  // after Hide.
  Object()->SetActive(true);
  // The naval page closes first, which also drops its force, so at most one of the two pages is
  // open.
  if (_MenuDetailsNavalForce) _MenuDetailsNavalForce->Show(false);
  _MenuDetailsForce->Show(true);
  // The force is set after the page is shown, so the notice sent at the end of Set finds the page
  // active and filled.
  _MenuDetailsForce->Set(force);
}

// The mirror of the land version: the land page closes, then the naval one is shown and filled. A
// change to the order in one belongs in the other too.
void HUDContextMenuMap::ShowDetails(const std::shared_ptr<NavalForce>& force) {
  if (!_MenuDetailsNavalForce) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<HUDContextMenuMapDetailsSea>(Object());
    if (!found.empty()) _MenuDetailsNavalForce = found.front();
  }
  if (!_MenuDetailsNavalForce) return;
  TM::Hide();
  Object()->SetActive(true);
  if (_MenuDetailsForce) _MenuDetailsForce->Show(false);
  _MenuDetailsNavalForce->Show(true);
  _MenuDetailsNavalForce->Set(force);
}

void HUDContextMenuMap::RefreshDetailsLand() {
  if (_MenuDetailsForce) _MenuDetailsForce->RefreshView();
}

void HUDContextMenuMap::RefreshDetailsSea() {
  if (_MenuDetailsNavalForce) _MenuDetailsNavalForce->RefreshView();
}

bool HUDContextMenuMap::IsMousePositionInContextMenu(bool log) const {
  // Hidden panels answer false through the base test of the active state, so just the open ones
  // count.
  return (_MenuDetailsForce && _MenuDetailsForce->IsMousePositionInContextMenu(log)) ||
         (_MenuDetailsNavalForce && _MenuDetailsNavalForce->IsMousePositionInContextMenu(log)) ||
         (_MenuIntermediate && _MenuIntermediate->IsMousePositionInContextMenu(log));
}

void HUDContextMenuMap::SetIntermdiateMenuPosY(float y) {
  if (_MenuIntermediate) _MenuIntermediate->position.y = y;
}

bool HUDContextMenuMap::ShouldDisplayMenuAbove(HexCellView* hexCellView) {
  if (RunningSelector() || !hexCellView) return false;
  auto at = engine::MainCamera().WorldToScreenPoint(hexCellView->WorldPosition());
  // The panel goes to the half of the screen away from the hex. On a height of 1080 a hex at y 300
  // lies in the lower half and sends it to the top; one at 540 or more keeps it at the bottom. A
  // hex without a screen point counts as the second case.
  displayMenuAbove = at && at->y < float(engine::Screen::Current().height / 2);
  return displayMenuAbove;
}

// Opens the page of the counter that was clicked or hovered in the picker. A hidden picker is
// ignored.
void HUDContextMenuMap::HandleCallback(engine::SceneObject* view, bool hover) {
  HUDContextMenuMapIntermediate* picker = _MenuIntermediate.Get();
  if (!picker || !picker->isVisible()) return;
  MapSelector* selector = RunningSelector();
  if (hover && !selector) return;
  // Without a selector a click opens the page. With one running, a click opens it if the selector
  // allows inspection on click or is a dummy, and hovering opens it if the selector allows
  // inspection on mouse over.
  bool open = selector ? ((!hover && (selector->MayInspectMapPiecesOnClick() || selector->isDummy())) ||
                          (hover && selector->MayInspectMapPiecesOnMouseOver()))
                       : !hover;
  if (!open) return;
  MapPieceUIForce* land = view ? view->GetComponent<MapPieceUIForce>() : nullptr;
  MapPieceUINavalForce* naval = view && !land ? view->GetComponent<MapPieceUINavalForce>() : nullptr;
  // When the object passed in carries no force view, the counter last selected on the interface is
  // tried, as a land force only.
  if (!land && !naval)
    if (auto selection = GE::Get<SelectedMapPieceGameEvent>(); selection && selection->selectedOnUI())
      land = selection->selectedOnUI()->GetComponent<MapPieceUIForce>();
  HUDContextMenu* shown = nullptr;
  std::shared_ptr<GameEntity> chosen;
  if (land && land->Get()) {
    ShowDetails(land->Get());
    shown = _MenuDetailsForce.Get();
    chosen = land->Get();
  } else if (naval && naval->Get()) {
    ShowDetails(naval->Get());
    shown = _MenuDetailsNavalForce.Get();
    chosen = naval->Get();
  } else {
    return;
  }
  if (shown) {
    engine::Vec3 at = picker->position;
    // The reference point lies one picker height away from the picker, on the side the page goes
    // to. A picker at y 100 and 80 high gives 180 above or 20 below; Place then docks the page to
    // the edge of the screen.
    at.y += displayMenuAbove ? picker->size.y : -picker->size.y;
    shown->SetReferencePosition(at, displayMenuAbove);
  }
  // Brings the chosen force to the top of its stack, so that the map shows the counter whose page
  // is open. This needs a remembered hex with a stack; a port has no part in it.
  if (engine::SceneObject* cellObject = _SelectedHexCell.Get())
    if (auto* cell = cellObject->GetComponent<HexCellView>(); cell && cell->pieceStack()) cell->SetOnTop(chosen);
}

// --- Building ---------------------------------------------------------------------------------------

namespace {

// Builds a page as one row with the units first and the actions after them. The two references are
// set here, so Set finds them filled and does not search the children.
template <class Page>
Page* BuildPage(engine::SceneObject* menu, const char* name) {
  auto object = engine::SceneObject::Create(name, menu);
  auto* page = object->AddComponent<Page>();
  auto row = engine::SceneObject::Create("Row", object.get());
  row->AddComponent<UIHorizontalLayout>()->spacing = 16;
  auto* units = engine::SceneObject::Create("Units", row.get())->AddComponent<typename Page::Units>();
  units->cellSize = {84, 84};
  units->spacing = {6, 6};
  auto* actions = engine::SceneObject::Create("Actions", row.get())->AddComponent<typename Page::Actions>();
  actions->cellSize = {64, 64};
  actions->spacing = {6, 6};
  page->_Units = units;
  page->_Actions = actions;
  if constexpr (std::is_same_v<Page, HUDContextMenuMapDetailsLand>) {
    actions->cellSize = {176, 44};
    // The rows go on the actions object itself, because CollectRows looks at its direct children
    // only.
    ContextMenuLandRows::AddTo(actions->Object());
    ContextMenuLandWarnings::Build(object.get());
  }
  // The page starts hidden; ShowDetails switches it on when there is a force to show.
  object->SetActive(false);
  return page;
}

}  // namespace

HUDContextMenuMap* HUDContextMenuMap::Build(engine::SceneObject* hud) {
  auto object = engine::SceneObject::Create("ContextMenu", hud);
  // The pointers to the pages are not kept here: Init finds both pages and the picker among the
  // children on the first Show.
  BuildPage<HUDContextMenuMapDetailsLand>(object.get(), "DetailsLand");
  BuildPage<HUDContextMenuMapDetailsSea>(object.get(), "DetailsSea");
  auto pickerObject = engine::SceneObject::Create("Intermediate", object.get());
  auto* picker = pickerObject->AddComponent<HUDContextMenuMapIntermediate>();
  auto* grid = engine::SceneObject::Create("Grid", pickerObject.get())->AddComponent<UIGridLayout>();
  grid->cellSize = {80, 80};
  grid->constraint = UIGridLayout::Constraint::FixedRowCount;
  // One fixed row lets the picker grow sideways with the number of counters.
  grid->constraintCount = 1;
  // The counters get an object of their own, apart from the Close button, and Add, Clear and Items
  // work on that object once this reference is set.
  picker->_GridLayout = grid;
  auto close = engine::SceneObject::Create("Close", pickerObject.get());
  auto* closeButton = close->AddComponent<UIButton>();
  closeButton->caption = "X";
  closeButton->preferredSize = {36, 36};
  BindClick(closeButton, picker, &HUDContextMenuMapIntermediate::Close);
  picker->_CloseButton = closeButton;
  pickerObject->SetActive(false);
  auto* menu = object->AddComponent<HUDContextMenuMap>();
  // Switched off last, after the parts are in place; ShowIntermediate and ShowDetails switch it on
  // again.
  object->SetActive(false);
  return menu;
}
