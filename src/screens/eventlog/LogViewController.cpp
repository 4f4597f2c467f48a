// The event-log window, its list and its rows.
#include "screens/eventlog/LogViewController.h"

#include <imgui.h>

#include <algorithm>
#include <exception>

#include "eventlog/LogEventManager.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "infra/LogUtil.h"
#include "infra/PrefabManager.h"
#include "screens/eventlog/EventLogComponents.h"
#include "screens/eventlog/MessageSubwindowViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/InputManager.h"
#include "widgets/LinkHandlers.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"

namespace {

using engine::SceneObject;

// Sizes of the row's widgets at a zoom of 1.
constexpr float kCounterSide = 80;
constexpr float kIconSide = 64;
constexpr float kDieSide = 36;
constexpr float kFlagWidth = 48, kFlagHeight = 32;

// False while there is no runtime event or the game has neither begun nor ended, so a finished
// game still counts as loaded and its log can be read.
bool GameLoaded() {
  auto runtime = GE::Get<RuntimeGameEvent>();
  return runtime && (runtime->gameBegan() || runtime->gameEnded());
}

// A width of 0 leaves the box as wide as its content; a positive one makes it a fixed column,
// since the cell's EndPaint then reserves at least that much.
EventLogCell* Cell(SceneObject* object, bool horizontal, float width = 0) {
  auto* cell = object->AddComponent<EventLogCell>();
  cell->horizontal = horizontal;
  cell->width = width;
  return cell;
}

// The layout cell sits on the same object as the part, so whatever Build later hangs under the
// part is arranged by that cell, in a column or side by side.
template <class Part>
Part* AddPart(SceneObject* parent, const char* name, bool horizontal, float width = 0) {
  auto object = SceneObject::Create(name, parent);
  Cell(object.get(), horizontal, width);
  return object->AddComponent<Part>();
}

// The size is the font size at a zoom of 1, which ApplyScale later takes as its base. Height stays
// 0, and so does the width unless one is given; only labels made with `links` get the hex link
// handler.
UITextLabel* Label(SceneObject* parent, const char* name, int size, float width = 0, bool links = false) {
  auto object = SceneObject::Create(name, parent);
  auto* label = object->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->preferredSize = {width, 0};
  if (links) object->AddComponent<GoToHexLinkHandler>();
  return label;
}

UIImage* Image(SceneObject* parent, const char* name, float width, float height) {
  auto* image = SceneObject::Create(name, parent)->AddComponent<UIImage>();
  image->preferredSize = {width, height};
  return image;
}

// Asks PM for a view first and builds the counter from its parts only when that gives none. The
// view is returned inactive, so a newly built row shows no counter until something activates it.
template <class View>
View* CounterView(SceneObject* parent, const std::vector<CounterPartRow>& parts, float side) {
  View* view = PM::Get<View>(parent);
  if (!view) {
    auto object = SceneObject::Create("Counter", parent);
    CounterTemplates::BuildParts(*object, parts);
    view = object->AddComponent<View>();
  }
  // ApplyScale resizes a counter through its UICounterFace, so each view needs one. A view that
  // already brings a face keeps that face's preferred size; SetSize is called in both cases.
  if (!view->Object()->template GetComponent<UICounterFace>())
    view->Object()->template AddComponent<UICounterFace>()->preferredSize = {side, side};
  view->SetSize(side);
  view->Object()->SetActive(false);
  return view;
}

void BuildBadge(EventLogBattleAttDefComponent* badge) {
  SceneObject* object = badge->Object();
  auto* icon = Image(object, "Badge", 40, 40);
  icon->picture = "Event/TF_Orders_Battle";
  icon->bundle = "miscellaneoussprites";
  badge->battleNumber = Label(object, "Number", 18, 60);
  badge->battleNumber->bold = true;
  badge->round = Label(object, "Round", 14, 60);
}

// The widgets come back through the reference parameters, straight into the fields of the calling
// part. `die2` is a pointer because it is optional: the land battle passes an address, the naval
// battle passes null and no second die is created. The row's order is the order of creation: flag,
// losses, dice, flag, losses.
void BuildBattleTexts(SceneObject* object, UITextLabel*& conditions, UIImage*& flag1, UIImage*& flag2,
                      UITextLabel*& losses1, UITextLabel*& losses2, UIImage*& die1, UIImage** die2) {
  conditions = Label(object, "Conditions", 18, 0, true);
  auto row = SceneObject::Create("Sides", object);
  Cell(row.get(), true);
  flag1 = Image(row.get(), "Flag1", kFlagWidth, kFlagHeight);
  losses1 = Label(row.get(), "Losses1", 16, 150);
  die1 = Image(row.get(), "Die1", kDieSide, kDieSide);
  if (die2) *die2 = Image(row.get(), "Die2", kDieSide, kDieSide);
  flag2 = Image(row.get(), "Flag2", kFlagWidth, kFlagHeight);
  losses2 = Label(row.get(), "Losses2", 16, 150);
}

}  // namespace

// --- Cells ----------------------------------------------------------------------------------------

void EventLogCell::Paint(UIPaintContext&) {
  // The left edge is kept for EndPaint. The group turns everything inside the cell into a single
  // ImGui item, so a SameLine in the parent places the next box beside the whole cell and not
  // beside its last widget.
  startX_ = ImGui::GetCursorScreenPos().x;
  ImGui::BeginGroup();
}

void EventLogCell::BeforeChild(UIPaintContext&, int index) {
  // ImGui starts a new line after each item, so a column needs nothing here. The first child is
  // left out because SameLine would attach it to whatever was drawn before the cell.
  if (horizontal && index > 0) ImGui::SameLine(0, spacing);
}

void EventLogCell::EndPaint(UIPaintContext&) {
  if (width > 0) {
    // The box keeps its width whatever it holds, so that the columns of the rows line up.
    ImGui::SetCursorScreenPos(ImVec2(startX_, ImGui::GetItemRectMax().y));
    // An empty item of zero height stretches the group: with a width of 64, content 40 wide still
    // gives a group of 64, while content 80 wide keeps its 80. It has to come before EndGroup,
    // which fixes the group's size.
    ImGui::Dummy(ImVec2(width, 0));
  }
  ImGui::EndGroup();
}

// --- Rows -----------------------------------------------------------------------------------------

void EventLogViewEntity::Awake() {
  _Components = engine::SceneObjectExtensions::GetComponentsInChildren<IEventLogComponent>(Object());
}

void EventLogViewEntity::OnEnable() {
  // The flag keeps the row at one subscription however often it is enabled; a second one would
  // fill the row twice at each change of language.
  if (subscribed_) return;
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &EventLogViewEntity::UpdateWording);
  subscribed_ = true;
}

void EventLogViewEntity::OnDisable() {
  if (!subscribed_) return;
  // Get is used here and not GetOrCreate, so a row that goes away does not bring the options event
  // into being just to leave it.
  if (auto options = GE::Get<OptionGameEvent>())
    options->onLanguageChanged.Remove(this, &EventLogViewEntity::UpdateWording);
  subscribed_ = false;
}

void EventLogViewEntity::OnDestroy() {
  // The event was given a bare `this`, so the row must leave it before it is gone. If OnDisable
  // has run already, the flag makes this call do nothing.
  OnDisable();
  _Components.clear();
  _LogEvent.reset();
}

// The entry is stored as well as handed on, because GetCellView compares `_LogEvent` to tell
// whether a row already shows what is asked for. The parts are collected here if there are none
// yet.
void EventLogViewEntity::Set(const std::shared_ptr<LogEvent>& logEvent) {
  _LogEvent = logEvent;
  if (_Components.empty())
    _Components = engine::SceneObjectExtensions::GetComponentsInChildren<IEventLogComponent>(Object());
  for (IEventLogComponent* part : _Components) part->Set(logEvent);
  // Views a part took from the pool since are drawn at the zoom too; at the designed size they
  // already are.
  if (scale_ != 1) {
    // ApplyScale returns at once when asked for the scale it already has, so `scale_` goes to 0
    // first to force the pass. Widgets met before are computed from their stored base again and
    // are not enlarged twice.
    float scale = scale_;
    scale_ = 0;
    ApplyScale(scale);
  }
}

// Parts write their texts while an entry is being set, so setting the same entry again is enough
// to renew them. A row without an entry has nothing to write.
void EventLogViewEntity::UpdateWording() {
  if (_LogEvent) Set(_LogEvent);
}

// Sizes are computed from the designed size and never from the current one, so repeated zooming
// adds up no rounding and a return to 1 restores the design. A widget's base is recorded the first
// time a pass meets it, which must be while it still has its designed size; a row at 1 has
// recorded nothing yet.
void EventLogViewEntity::ApplyScale(float scale) {
  if (scale == scale_) return;
  scale_ = scale;
  auto base = [this](const void* key, Vector2 size, int font, float width) -> const Base& {
    auto found = bases_.find(key);
    if (found == bases_.end()) found = bases_.emplace(key, Base{size, font, width}).first;
    return found->second;
  };
  for (auto* label : engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object())) {
    const Base& b = base(label, label->preferredSize, label->fontSize, 0);
    label->preferredSize = {b.size.x * scale, b.size.y * scale};
    // Adding 0.5 before the cut rounds to the nearest whole size: 18 at 1.15 gives 20.7, then
    // 21.2, so 21. The lower bound of 1 keeps a font size from reaching zero.
    label->fontSize = std::max(1, int(float(b.fontSize) * scale + 0.5f));
  }
  for (auto* image : engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(Object())) {
    const Base& b = base(image, image->preferredSize, 0, 0);
    image->preferredSize = {b.size.x * scale, b.size.y * scale};
  }
  for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(Object())) {
    const Base& b = base(button, button->preferredSize, button->fontSize, 0);
    button->preferredSize = {b.size.x * scale, b.size.y * scale};
    button->fontSize = std::max(1, int(float(b.fontSize) * scale + 0.5f));
  }
  for (auto* face : engine::SceneObjectExtensions::GetComponentsInChildren<UICounterFace>(Object())) {
    const Base& b = base(face, face->preferredSize, 0, 0);
    face->preferredSize = {b.size.x * scale, b.size.y * scale};
  }
  // For cells only the width grows, a column of 132 becoming 171.6 at 1.3; their spacing stays the
  // same. Cells with a width of 0 stay at 0 and go on following their content.
  for (auto* cell : engine::SceneObjectExtensions::GetComponentsInChildren<EventLogCell>(Object())) {
    const Base& b = base(cell, {}, 0, cell->width);
    cell->width = b.width * scale;
  }
}

void EventLogViewEntity::Paint(UIPaintContext&) {
  ImVec2 at = ImGui::GetCursorScreenPos();
  float width = ImGui::GetContentRegionAvail().x;
  // Kept for EndPaint, which places the next row from this height and not from wherever the parts
  // leave the cursor.
  startY_ = at.y;
  ImDrawList* list = ImGui::GetWindowDrawList();
  // The box ends 4 pixels short of the row height, which leaves the gap between rows: a height of
  // 100 draws a box of 96.
  ImVec2 end(at.x + width, at.y + height - 4);
  list->AddRectFilled(at, end, ImGui::ColorConvertFloat4ToU32(ImVec4(0.93f, 0.89f, 0.80f, 0.10f)), 6);
  list->AddRect(at, end, ImGui::ColorConvertFloat4ToU32(ImVec4(0.85f, 0.62f, 0.28f, 0.55f)), 6);
  // Parts taller than the box are cut at its edge and do not run into the next row. EndPaint pops
  // this rectangle, so the two calls must stay paired.
  ImGui::PushClipRect(at, end, true);
  ImGui::SetCursorScreenPos(ImVec2(at.x + 8, at.y + 6));
}

void EventLogViewEntity::EndPaint(UIPaintContext&) {
  ImGui::PopClipRect();
  // The list steps by the row height alone, whatever the parts took.
  ImGui::SetCursorScreenPos(ImVec2(ImGui::GetWindowPos().x, startY_ + height));
  // Moving the cursor alone does not count as content; the empty item makes ImGui take the new
  // position into the window's extent. With the vertical spacing of 0 that the list sets, the next
  // row starts exactly at `startY_ + height`.
  ImGui::Dummy(ImVec2(0, 0));
}

// Makes a row that can show any kind of entry: every part is created once, and Set later gives
// each of them the same entry. Creation order matters twice, as the order in which the boxes stand
// in the row and as the order of the children searched for parts.
EventLogViewEntity* EventLogViewEntity::Build(SceneObject* parent) {
  auto object = SceneObject::Create("EventLogViewEntity", parent);
  auto* row = object->AddComponent<EventLogViewEntity>();
  object->AddComponent<UIHorizontalLayout>()->spacing = 12;
  SceneObject* root = object.get();

  auto* hour = AddPart<EventLogHourComponent>(root, "Hour", false, 64);
  hour->_Text = Label(hour->Object(), "Text", 16, 60);

  auto icons = SceneObject::Create("Icons", root);
  // Three parts share this one column, stacked. Its 132 leaves room for the focus button, which is
  // 128 wide.
  Cell(icons.get(), false, 132);
  auto* icon = AddPart<EventLogIconComponent>(icons.get(), "Icon", false);
  Image(icon->Object(), "Image", kIconSide, kIconSide);
  auto* custom = AddPart<EventLogCustomIconComponent>(icons.get(), "CustomIcon", true);
  custom->icon = Image(custom->Object(), "Icon", kIconSide, kIconSide);
  custom->die = Image(custom->Object(), "Die", kDieSide * 1.2f, kDieSide * 1.2f);
  auto* focus = AddPart<EventLogFocusComponent>(icons.get(), "Focus", false);
  focus->_Button = SceneObject::Create("Button", focus->Object())->AddComponent<UIButton>();
  focus->_Button->preferredSize = {128, 56};
  focus->_Button->fontSize = 16;

  // Both badges derive from the same base, so one helper fills them; they differ only in the type
  // that receives the entry.
  BuildBadge(AddPart<EventLogBattleAttComponent>(root, "BadgeAttacker", false, 60));
  BuildBadge(AddPart<EventLogBattleDefComponent>(root, "BadgeDefender", false, 60));

  auto* leader = AddPart<EventLogLeaderComponent>(root, "Leader", true);
  leader->_Piece = CounterView<MapPieceUILandUnit>(leader->Object(), CounterTemplates::LandUnitParts(), kCounterSide);
  leader->_Text = Label(leader->Object(), "Text", 18, 200);
  auto* admiral = AddPart<EventLogAdmiralComponent>(root, "Admiral", true);
  admiral->_Piece =
      CounterView<MapPieceUINavalUnit>(admiral->Object(), CounterTemplates::NavalUnitParts(), kCounterSide);
  admiral->_Text = Label(admiral->Object(), "Text", 18, 200);

  auto* force = AddPart<EventLogForceComponent>(root, "Force", false);
  force->_Piece = CounterView<MapPieceUIForce>(force->Object(), CounterTemplates::LandForceParts(), kCounterSide);
  auto* toFrom = AddPart<EventLogForceToFromComponent>(root, "ForceToFrom", true);
  // The first view goes in before the arrow and the second after it, so index 0 of `_Pieces`
  // stands left of the arrow and index 1 right of it. The fleets below are built in the same
  // order.
  toFrom->_Pieces.push_back(
      CounterView<MapPieceUIForce>(toFrom->Object(), CounterTemplates::LandForceParts(), kCounterSide));
  toFrom->_Arrow = Image(toFrom->Object(), "Arrow", 40, kCounterSide);
  toFrom->_Arrow->picture = "Icon_Arrow";
  toFrom->_Pieces.push_back(
      CounterView<MapPieceUIForce>(toFrom->Object(), CounterTemplates::LandForceParts(), kCounterSide));
  auto* fleet = AddPart<EventLogNavalForceComponent>(root, "NavalForce", false);
  fleet->_Piece = CounterView<MapPieceUINavalForce>(fleet->Object(), CounterTemplates::NavalForceParts(), kCounterSide);
  auto* fleets = AddPart<EventLogNavalForceToFromComponent>(root, "NavalForceToFrom", true);
  fleets->_Pieces.push_back(
      CounterView<MapPieceUINavalForce>(fleets->Object(), CounterTemplates::NavalForceParts(), kCounterSide));
  fleets->_Arrow = Image(fleets->Object(), "Arrow", 40, kCounterSide);
  fleets->_Arrow->picture = "Icon_Arrow";
  fleets->_Pieces.push_back(
      CounterView<MapPieceUINavalForce>(fleets->Object(), CounterTemplates::NavalForceParts(), kCounterSide));

  // Two stack views in the template: a row with more stacks takes the rest from the pool.
  auto* units = AddPart<EventLogLandUnitsComponent>(root, "LandUnits", true);
  // These views are not stored in a field here; they are only children of the part's object. They
  // start inactive like the other counters, at the part's own unit size.
  for (int i = 0; i < 2; ++i)
    CounterView<MapPieceUILandUnitGroup>(units->Object(), CounterTemplates::LandUnitParts(), float(units->_UnitSize));
  AddPart<EventLogLandUnitsEndComponent>(root, "LandUnitsEnd", true);
  auto* post = AddPart<EventLogForcePostComponent>(root, "ForcePost", false);
  post->_Piece = CounterView<MapPieceUIForce>(post->Object(), CounterTemplates::LandForceParts(), kCounterSide);

  auto texts = SceneObject::Create("Texts", root);
  Cell(texts.get(), false);
  // The casts to the common base give the braced list a single element type, so one loop can label
  // all three. Such a list is evaluated from left to right, which fixes the order of the parts as
  // MessageFull, Message, MessagePlus.
  for (auto* message :
       {static_cast<EventLogMessageFullComponent*>(
            AddPart<EventLogMessageFullComponent>(texts.get(), "MessageFull", false)),
        static_cast<EventLogMessageFullComponent*>(AddPart<EventLogMessageComponent>(texts.get(), "Message", false)),
        static_cast<EventLogMessageFullComponent*>(
            AddPart<EventLogMessagePlusComponent>(texts.get(), "MessagePlus", false))})
    message->_Text = Label(message->Object(), "Text", 18, 0, true);

  auto* land = AddPart<EventLogLandBattleComponent>(texts.get(), "LandBattle", false);
  BuildBattleTexts(land->Object(), land->conditions, land->_Flag1, land->_Flag2, land->lossesSide1, land->lossesSide2,
                   land->_Die1, &land->_Die2);
  auto* naval = AddPart<EventLogNavalBattleComponent>(texts.get(), "NavalBattle", false);
  BuildBattleTexts(naval->Object(), naval->conditions, naval->_Flag1, naval->_Flag2, naval->lossesSide1,
                   naval->lossesSide2, naval->_Die1, nullptr);

  auto* war = AddPart<EventLogForeignWarComponent>(texts.get(), "ForeignWar", true);
  war->_Flag1 = Image(war->Object(), "Flag1", kFlagWidth, kFlagHeight);
  war->_Die1 = Image(war->Object(), "Die1", kDieSide, kDieSide);
  war->_Die2 = Image(war->Object(), "Die2", kDieSide, kDieSide);
  war->_Flag2 = Image(war->Object(), "Flag2", kFlagWidth, kFlagHeight);
  war->foreignWar = Label(war->Object(), "Text", 18, 0);
  auto* lend = AddPart<EventLogLendLeaseComponent>(texts.get(), "LendLease", true);
  lend->_Flag1 = Image(lend->Object(), "Flag1", kFlagWidth, kFlagHeight);
  lend->_Flag2 = Image(lend->Object(), "Flag2", kFlagWidth, kFlagHeight);
  lend->text = Label(lend->Object(), "Text", 18, 0);
  auto* scenario = AddPart<EventLogScenarioComponent>(texts.get(), "Scenario", true);
  scenario->_Die1 = Image(scenario->Object(), "Die1", kDieSide, kDieSide);
  scenario->_Die2 = Image(scenario->Object(), "Die2", kDieSide, kDieSide);
  scenario->drm = Label(scenario->Object(), "Modifier", 20, 60);
  scenario->drm->bold = true;

  // The row component was added before any part existed, so the parts are collected now that the
  // tree is complete.
  row->_Components = engine::SceneObjectExtensions::GetComponentsInChildren<IEventLogComponent>(root);
  return row;
}

// --- The list -------------------------------------------------------------------------------------

void LogItemsScroller::Awake() { scale = {initialScale, initialScale, 1}; }

void LogItemsScroller::OnDestroy() {
  rows_.clear();
  items.clear();
}

void LogItemsScroller::Set(const std::vector<std::shared_ptr<LogEvent>>* list) {
  // Only the pointers are copied, so the list shares its entries with the log. Rows are not
  // touched here; UpdateDisplay or the next Paint brings them in line.
  items.clear();
  if (list) items = *list;
}

SceneObject* LogItemsScroller::Container() const {
  for (const auto& child : Object()->Children())
    if (!child->IsDestroyed() && child->Name() == "Container") return child.get();
  return nullptr;
}

void LogItemsScroller::UpdateDisplay() {
  // The scroll position belongs to the ImGui child window and can be set only while that is open,
  // so the wish is noted here and carried out by the next Paint. A scroll still waiting is
  // dropped, as it was meant for the old list.
  scrollToTop_ = true;
  pendingScroll_ = 0;
  if (SceneObject* content = Container())
    if (auto* rect = content->GetComponent<RectTransform>()) {
      // The size is read before the offsets change and then serves as the far corner, so the
      // content returns to its origin with the size it had.
      Vector2 size = rect->sizeDelta();
      rect->offsetMin = {0, 0};
      rect->offsetMax = size;
    }
  // The rows in sight show the start of the new list at once; the others wait to be given.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Row& row = rows_[i];
    if (!row.object) continue;
    // With 8 rows and 3 entries, rows 0 to 2 are filled and the other 5 let go of their entry, so
    // they neither keep an old one alive nor match it in GetCellView.
    if (i < items.size())
      row.view->Set(items[i]);
    else
      row.view->_LogEvent.reset();
  }
}

void LogItemsScroller::Zoom(int direction) {
  if (direction != int(InputManager::ZoomDirection::ZoomIn) && direction != int(InputManager::ZoomDirection::ZoomOut))
    return;
  SceneObject* content = Container();
  auto* rect = content ? content->GetComponent<RectTransform>() : nullptr;
  // Without a content rectangle the scale stays as it is, so the row height and the content's
  // localScale cannot drift apart.
  if (!rect) return;
  // The bound is tested before the step, so the last step may pass it: 1 + 6 steps of 0.15 in
  // single precision stops just below 1.9, and one more step ends at 2.05.
  if (direction == int(InputManager::ZoomDirection::ZoomIn)) {
    if (!(scale.x < maximumScale)) return;
    scale = {scale.x + scaleIncrement, scale.y + scaleIncrement, 1};
  } else {
    if (!(scale.x > minimumScale)) return;
    scale = {scale.x - scaleIncrement, scale.y - scaleIncrement, 1};
  }
  // The rows take the new scale when GetCellView next hands them out, and their height follows
  // through GetCellViewSize: 100 becomes 115 after one step in.
  rect->localScale = scale;
}

void LogItemsScroller::Update() { Zoom(int(InputManager::GetTouchZoom())); }

void LogItemsScroller::BeginCells() {
  // A row's object may have been destroyed from elsewhere. Its handle then reads as empty while
  // `view` would still hold the old pointer, so such rows go before anything uses their view.
  std::erase_if(rows_, [](const Row& row) { return !row.object; });
  for (Row& row : rows_) row.used = false;
}

std::vector<EventLogViewEntity*> LogItemsScroller::Rows() const {
  std::vector<EventLogViewEntity*> rows;
  for (const Row& row : rows_)
    if (row.object) rows.push_back(row.view);
  return rows;
}

// Rows are reused, so their number grows only to the most that were needed in one frame.
// BeginCells must run first in each frame, otherwise the rows given last time still count as used
// and new ones are built.
EventLogViewEntity* LogItemsScroller::GetCellView(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) return nullptr;
  const std::shared_ptr<LogEvent>& entry = items[std::size_t(dataIndex)];
  Row* chosen = nullptr;
  for (Row& row : rows_) {
    if (row.used || !row.object) continue;
    // A free row that already shows the entry ends the search, since it needs no refill. Until
    // then the first free row is remembered: with free rows showing A, B and C and entry C wanted,
    // A's row is noted, then replaced by C's.
    if (row.view->_LogEvent == entry) {
      chosen = &row;
      break;
    }
    if (!chosen) chosen = &row;
  }
  if (!chosen) {
    SceneObject* content = Container();
    EventLogViewEntity* view = EventLogViewEntity::Build(content ? content : Object());
    rows_.push_back({view->Object()->GetHandle(), view, false});
    // The pointer is taken after push_back, which may move all the rows in memory.
    chosen = &rows_.back();
  }
  chosen->used = true;
  chosen->view->height = GetCellViewSize(dataIndex);
  // The scale goes first. If Set then runs, it repeats the pass by itself at any scale but 1,
  // which covers the views that the parts have just taken.
  chosen->view->ApplyScale(scale.x);
  if (chosen->view->_LogEvent != entry) chosen->view->Set(entry);
  return chosen->view;
}

void LogItemsScroller::Paint(UIPaintContext& context) {
  ImVec2 avail = ImGui::GetContentRegionAvail();
  // A preferred size of 0 in a direction means all the room left in that direction.
  ImVec2 size(preferredSize.x > 0 ? preferredSize.x : avail.x, preferredSize.y > 0 ? preferredSize.y : avail.y);
  ImVec2 origin = ImGui::GetCursorScreenPos();
  drawnX = origin.x, drawnY = origin.y, drawnWidth = size.x, drawnHeight = size.y;
  bool zooming = ImGui::GetIO().KeyCtrl;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  // While Ctrl turns the wheel into the zoom, the wheel does not scroll as well.
  ImGui::BeginChild("##logItems", size, false, zooming ? ImGuiWindowFlags_NoScrollWithMouse : 0);
  // Zero vertical spacing makes each row take exactly `rowHeight`, the step by which the clipper
  // works out which rows are in sight.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8, 0));
  float rowHeight = GetCellViewSize(0);
  if (scrollToTop_) {
    ImGui::SetScrollY(0);
    scrollToTop_ = false;
  } else if (pendingScroll_ != 0) {
    // A jump to the top goes before a pending scroll; one requested in between waits for the
    // following frame. ImGui holds the value to the real end of the content, so the upper bound
    // here may be generous.
    ImGui::SetScrollY(std::clamp(ImGui::GetScrollY() + pendingScroll_, 0.0f, GetNumberOfCells() * rowHeight));
    pendingScroll_ = 0;
  }
  BeginCells();
  ImGuiListClipper clipper;
  // Because the height is given, the clipper need not measure a row, and only the entries in sight
  // get one. All rows must therefore be equally high.
  clipper.Begin(GetNumberOfCells(), rowHeight);
  while (clipper.Step())
    for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index)
      if (EventLogViewEntity* row = GetCellView(index)) PaintSubtree(row->Object(), context);
  clipper.End();
  // Rows out of sight keep their entry but are not painted.
  scrollY_ = ImGui::GetScrollY();
  ImGui::PopStyleVar();
  ImGui::EndChild();
  ImGui::PopStyleColor();
}

// --- The window -----------------------------------------------------------------------------------

LogViewController* LogViewController::Find() {
  if (HUDManager* hud = HUDManager::Instance())
    if (auto* window = hud->GetWindow<LogViewController>()) return window;
  auto found = engine::SceneObjectExtensions::FindComponentsInScene<LogViewController>(true);
  return found.empty() ? nullptr : found.front();
}

void LogViewController::OnEnable() {
  if (!_EventList) {
    auto lists = engine::SceneObjectExtensions::GetComponentsInChildren<LogItemsScroller>(Object());
    if (!lists.empty()) _EventList = lists.front();
  }
  // The list was looked up above this test so that later calls to UpdateLogs find it. Without a
  // loaded game and a map, nothing is listed and nothing is marked as read.
  if (!GameLoaded() || !GD::map()) return;
  if (_MessageButton) _MessageButton->Object()->SetActive(GD::IsMultiPlayerGame());
  UpdateLogs();
  if (GD::logEventManager()) GD::logEventManager()->MarkLogAsReadByActivePlayer();
}

void LogViewController::UpdateView() { UpdateLogs(); }

void LogViewController::OnDestroy() {
  _MessageButton = nullptr;
  _EventList = nullptr;
  BaseViewController::OnDestroy();
}

void LogViewController::UpdateLogs() {
  if (!_EventList) return;
  // Copied before the attempt, because Set replaces the items before UpdateDisplay has run; a
  // failure in either step can then be undone.
  std::vector<std::shared_ptr<LogEvent>> previous = _EventList->items;
  try {
    auto list = GD::GetLogEventsForSide(GD::SidePlayedByHumanPlayerOnThisDevice());
    _EventList->Set(&list);
    _EventList->UpdateDisplay();
  } catch (const std::exception& e) {
    LogUtil::LogMessage(std::string("Exception during UpdateLogs ") + e.what(), engine::LogType::Error);
    // Rows that were already given new entries need no care here: GetCellView compares each row
    // with its item and fills it again when they differ.
    _EventList->Set(&previous);
  }
}

void LogViewController::MarkLogAsRead() {
  if (auto log = GD::logEventManager()) log->MarkLogAsReadByActivePlayer();
}

void LogViewController::WriteMessage() {
  PlayClickSound();
  if (auto* window = MessageSubwindowViewController::Find()) {
    // The mode is set before the window is shown because OnEnableView reads it to fill the input.
    // Create also drops an entry left from an earlier edit, so the text starts empty.
    window->SetMode(MessageCommandType::LogToOpponent_Create);
    window->Show(true);
  }
}

LogViewController* LogViewController::Build(SceneObject* windows) {
  auto object = SceneObject::Create("EventLog", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = {0.12f, 0.11f, 0.10f, 0.97f};
  // Room above for the step banner, which stays over the windows.
  panel->padding = 80;
  auto* window = object->AddComponent<LogViewController>();
  auto header = SceneObject::Create("Header", object.get());
  header->AddComponent<UIHorizontalLayout>()->spacing = 24;
  auto* title = Label(header.get(), "Title", 30);
  title->bold = true;
  title->wrap = false;
  title->Object()->AddComponent<UILocalizedText>()->key = "Log_Title_Events";
  auto message = SceneObject::Create("WriteMessage", header.get());
  auto* button = message->AddComponent<UIButton>();
  button->preferredSize = {240, 48};
  button->picture = "Icon_Edit";
  message->AddComponent<UILocalizedText>()->key = "Log_Messaging";
  BindClick(button, window, &LogViewController::WriteMessage);
  window->_MessageButton = button;
  auto list = SceneObject::Create("List", object.get());
  auto* scroller = list->AddComponent<LogItemsScroller>();
  // Rows are built under this child, and zooming does nothing without its RectTransform. Container
  // finds it by name, so the name must stay the same in both places.
  SceneObject::Create("Container", list.get())->AddComponent<RectTransform>();
  window->_EventList = scroller;
  return window;
}

// Asks only the HUD's own windows, without the search of the scene that Find falls back on, and
// does nothing when there is no log window.
void HUDManager::UpdateLogs() {
  if (auto* log = GetWindow<LogViewController>()) log->UpdateLogs();
}
