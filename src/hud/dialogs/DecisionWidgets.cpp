// The decision screens' shared widgets.
#include "hud/dialogs/DecisionWidgets.h"

#include <imgui.h>

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CounterStatusParts.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/IHudOperations.h"
#include "widgets/RichText.h"
#include "widgets/SoundManager.h"
#include "widgets/Tooltips.h"
#include "widgets/UIFonts.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"

// Builds the widgets the dialogs share, paints stacks of units as tappable piles, and runs looks
// at the map from a window. A StackPiece shares its scene object with a land or naval pile: it
// hands the stack to the pile, pushes its own selected and dashed flags onto the pile's top piece,
// and turns a click or the keyboard into a call of onTap. DecisionWidgets makes such pieces and
// reuses them when a window is refilled. MapLook works in order: Start sets up the map's selector,
// MarkHex marks a hex, and End undoes the marks and brings the window back. Missing sounds,
// selectors, map views and HUDs are tolerated, so the calls then do less instead of failing.
void DecisionSounds::Play(const std::string& name) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip(name, -1);
}

namespace {
// Looks for a land pile first and a naval pile second. The answer is null for a missing object,
// for an object with neither pile, and for a pile that has no top piece yet, so callers have to
// check it.
MapPieceUIBase* TopOf(engine::SceneObject* object) {
  if (!object) return nullptr;
  if (auto* pile = object->GetComponent<MapPieceUILandUnitGroup>()) return pile->_TopPiece;
  if (auto* pile = object->GetComponent<MapPieceUINavalUnitGroup>()) return pile->_TopPiece;
  return nullptr;
}
}  // namespace

// Only one of land and naval is held at a time, which is what isNaval relies on. Mark runs after
// the pile has taken the stack, so that the flags reach the piece now on top. The flags and onTap
// are not reset here: a piece reused for another stack keeps them until its owner changes them.
void StackPiece::Set(const std::shared_ptr<LandUnitGroup>& stack) {
  land = stack;
  naval.reset();
  if (auto* pile = Object()->GetComponent<MapPieceUILandUnitGroup>(); pile && stack) pile->Set(stack);
  Mark();
}

// The mirror of the land overload: the land stack is dropped, so that isNaval answers for the
// stack set last.
void StackPiece::Set(const std::shared_ptr<NavalUnitGroup>& stack) {
  naval = stack;
  land.reset();
  if (auto* pile = Object()->GetComponent<MapPieceUINavalUnitGroup>(); pile && stack) pile->Set(stack);
  Mark();
}

void StackPiece::SetSelected(bool state) {
  selected = state;
  Mark();
}

void StackPiece::SetDashed(bool state) {
  dashed = state;
  Mark();
}

// The flags are kept in this object and only copied to the top piece, so they survive a change of
// top piece as long as Mark is called afterwards.
void StackPiece::Mark() {
  if (auto* top = TopOf(Object())) {
    top->SetSelected(selected);
    top->SetDashed(dashed);
  }
}

void StackPiece::Tap() {
  if (onTap) onTap(this);
}

namespace {
// The face of a pile's top unit in front of its lower levels, land or ships alike.
template <class Pile>
bool PaintPile(const Pile* pile, float x, float y, float side) {
  // The count is checked before First() is asked for a unit, and it also keeps the number of
  // levels below from being computed for an empty group.
  if (!pile || !pile->_TopPiece || !pile->group() || pile->group()->Count() == 0) return false;
  // The levels under the top one. With at most 4 visible pieces and 3 units this gives 2; at a
  // side of 50 the step is 3, so the lower tiles lie at offsets 0 and 3 and the top counter at 6.
  int levels = std::min(pile->_MaxVisiblePieces, pile->group()->Count()) - 1;
  auto lower = pile->group()->First();
  float step = side * 0.06f;
  for (int level = 0; level < levels; ++level) {
    ImGuiCounterCanvas tile(ImGui::GetWindowDrawList(), x + step * float(level), y + step * float(level), side);
    // Each lower tile is drawn from the group's first unit, whichever units lie there, since
    // little more than its edge shows under the next level.
    CounterFace::PaintTile(*lower, tile);
  }
  // The top counter is drawn last, because later drawing covers earlier drawing in the same draw
  // list.
  ImGuiCounterCanvas canvas(ImGui::GetWindowDrawList(), x + step * float(levels), y + step * float(levels), side);
  CounterFace::Paint(*pile->_TopPiece->Object(), canvas);
  return true;
}
}  // namespace

// Land piles are painted by the base class, ships by PaintPile. Both branches must leave the drawn
// position and size in the members, because the focus area at the end is computed from them.
void StackPiece::Paint(UIPaintContext& context) {
  auto* ships = Object()->GetComponent<MapPieceUINavalUnitGroup>();
  bool clicked = false;
  if (!ships) {
    // Without lossUnder both top and unit stay null, and the counter's own status band is left
    // alone.
    MapPieceUIBase* top = lossUnder ? TopOf(Object()) : nullptr;
    auto unit = top ? std::dynamic_pointer_cast<LandUnit>(top->GetEntity()) : nullptr;
    // The counter's own band would cover its symbol and numbers: the word stands under it.
    if (top)
      for (auto* status :
           engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceComponentStatus>(top->Object()))
        status->Show(false);
    // The counter and its line below are one item of the owner's layout.
    if (lossUnder) ImGui::BeginGroup();
    UICounterFace::Paint(context);
    // Asked straight after the counter, since ImGui answers for the last item: after the Dummy
    // below, the click would be tested against the empty line instead.
    clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
    if (lossUnder) {
      float side = drawnHeight;
      // The line is reserved whether or not the unit is lost, so that counters in one grid keep
      // the same height.
      ImGui::Dummy(ImVec2(side * 1.1f, kLossLineHeight));
      ImGui::EndGroup();
      if (unit && unit->destroyed) {
        static ImGuiRichTextMetrics metrics;
        // Within the counter's width, so that the words of two lost neighbours never meet.
        const std::string markup = "<b>" + RichText::Escape(L::Str("LandUnit_Destroyed")) + "</b>";
        // The word is laid out at size 16 first to learn its width. On a counter 80 wide, a word
        // of 100 is laid out again at 16 * 80 / 100 = 12.8, while a word of 60 keeps its size and
        // starts 10 from the counter's left edge.
        RichLayout word = RichText::Layout(markup, 16, 0, metrics);
        if (word.width > side && word.width > 0) word = RichText::Layout(markup, 16 * side / word.width, 0, metrics);
        DrawRichText(ImGui::GetWindowDrawList(), word, drawnX + (side - word.width) / 2, drawnY + side * 1.1f,
                     {1, 0.45f, 0.4f, 1}, 1);
      }
    }
  } else {
    float side = preferredSize.y > 0 ? preferredSize.y : UnitInfoWindows::kSampleSide;
    // PaintPile writes to the draw list and makes no ImGui item, so this Dummy both takes the
    // place in the layout and serves as the click target. The extra tenth leaves room for the
    // offset of the upper levels.
    ImGui::Dummy(ImVec2(side * 1.1f, side * 1.1f));
    ImVec2 at = ImGui::GetItemRectMin();
    // The base paint is not called for ships, so these members are filled here for the focus area
    // below.
    drawnX = at.x, drawnY = at.y, drawnWidth = side, drawnHeight = side;
    PaintPile(ships, at.x, at.y, side);
    clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
  }
  // A counter that answers a tap is a control the keys reach too: Tab to it, Return taps it.
  if (onTap) {
    // The navigation holds the callback beyond this call, and the piece may be destroyed
    // meanwhile. The handle is therefore tested before this is used.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    ImVec2 a(drawnX, drawnY), b(drawnX + drawnWidth, drawnY + drawnHeight);
    bool focused = UINavigation::Instance().Register(
        this, 0, a.x, a.y, b.x, b.y,
        [this, alive] {
          if (alive) Tap();
        },
        context.modal);
    if (focused) DrawFocusRing(a, b, 4);
  }
  // The tap comes last, because the owner's handler may refill or hide pieces, and nothing here
  // reads the piece after it.
  if (clicked) Tap();
}

// Dropping the callback also releases whatever its owner captured in it.
void StackPiece::OnDestroy() {
  land.reset();
  naval.reset();
  onTap = nullptr;
}

UITextLabel* DecisionWidgets::Label(engine::SceneObject* parent, const std::string& name, int size, bool bold) {
  auto* label = engine::SceneObject::Create(name, parent)->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  return label;
}

// The key is stored in the localizing component, and the text is set here as well, so that the
// title has its words at once.
UITextLabel* DecisionWidgets::Title(engine::SceneObject* parent, const std::string& key) {
  auto* label = Label(parent, "Title", 26, true);
  label->alignment = UITextAlignment::Centre;
  label->Object()->AddComponent<UILocalizedText>()->key = key;
  label->text = L::Str(key);
  return label;
}

// The size is a default that callers may overwrite, as TippedButton does.
UIButton* DecisionWidgets::Button(engine::SceneObject* parent, const std::string& name, const std::string& key) {
  auto object = engine::SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {220, 50};
  button->caption = L::Str(key);
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

// The counter comes back without a unit; the caller has to give it one through the returned view.
MapPieceUILandUnit* DecisionWidgets::LandUnitCounter(engine::SceneObject* parent, float side) {
  auto object = engine::SceneObject::Create("Counter", parent);
  CounterTemplates::BuildParts(*object, CounterTemplates::LandUnitParts());
  auto* view = object->AddComponent<MapPieceUILandUnit>();
  object->AddComponent<UICounterFace>()->preferredSize = {side, side};
  return view;
}

namespace {
// The counters under the root reused in order, more made as needed, the rest hidden.
template <class Group>
std::vector<StackPiece*> FillPieces(engine::SceneObject* root, const std::vector<std::shared_ptr<Group>>& stacks,
                                    float side, bool naval) {
  // With five pieces and three stacks, the first three are shown again and two stay hidden; with
  // two pieces and three stacks, a third is made. Pieces are reused without a look at their kind,
  // so one root must hold either land or naval pieces, not both.
  std::vector<StackPiece*> shown;
  if (!root) return shown;
  auto pieces = engine::SceneObjectExtensions::GetComponentsInChildren<StackPiece>(root);
  // Everything is hidden first, so that pieces beyond the number of stacks need no second pass.
  for (auto* piece : pieces) piece->Object()->SetActive(false);
  for (std::size_t i = 0; i < stacks.size(); ++i) {
    StackPiece* piece = i < pieces.size() ? pieces[i] : DecisionWidgets::NewStackPiece(root, naval, side);
    piece->Object()->SetActive(true);
    piece->Set(stacks[i]);
    shown.push_back(piece);
  }
  return shown;
}
}  // namespace

std::vector<StackPiece*> DecisionWidgets::FillStackPieces(engine::SceneObject* root,
                                                          const std::vector<std::shared_ptr<LandUnitGroup>>& stacks,
                                                          float side) {
  return FillPieces(root, stacks, side, false);
}

std::vector<StackPiece*> DecisionWidgets::FillStackPieces(engine::SceneObject* root,
                                                          const std::vector<std::shared_ptr<NavalUnitGroup>>& stacks,
                                                          float side) {
  return FillPieces(root, stacks, side, true);
}

// Looks at direct children only and at their own active flag, so a piece counts as shown even
// while a window above it is hidden.
std::vector<StackPiece*> DecisionWidgets::ShownStackPieces(const engine::SceneObject* root) {
  std::vector<StackPiece*> shown;
  if (!root) return shown;
  for (const auto& child : root->Children())
    if (auto* piece = child->GetComponent<StackPiece>(); piece && child->ActiveSelf()) shown.push_back(piece);
  return shown;
}

// Takes the pile from the prefabs, or makes a bare one if there is none. The StackPiece must go on
// the pile's own object, because Set, Mark and Paint look the pile up there.
StackPiece* DecisionWidgets::NewStackPiece(engine::SceneObject* parent, bool naval, float side) {
  engine::SceneObject* object = nullptr;
  if (naval) {
    auto* pile = PM::Get<MapPieceUINavalUnitGroup>(parent);
    if (!pile) pile = engine::SceneObject::Create("Ships", parent)->AddComponent<MapPieceUINavalUnitGroup>();
    pile->_MaxVisiblePieces = CounterTemplates::PileLevels;
    pile->SetSize(side);
    object = pile->Object();
  } else {
    auto* pile = PM::Get<MapPieceUILandUnitGroup>(parent);
    if (!pile) pile = engine::SceneObject::Create("Units", parent)->AddComponent<MapPieceUILandUnitGroup>();
    pile->_MaxVisiblePieces = CounterTemplates::PileLevels;
    pile->SetSize(side);
    object = pile->Object();
  }
  auto* piece = object->AddComponent<StackPiece>();
  // For ships, the height given here is the side Paint draws with.
  piece->preferredSize = {side, side};
  return piece;
}

// --- A look at the map ----------------------------------------------------------------------------

namespace {
std::shared_ptr<IMapSelector> LookSelector() {
  auto view = GD::mapView();
  return view ? view->MapSelector_() : nullptr;
}
}  // namespace

// Without a selector or an owner nothing starts and neither callback runs. Otherwise both
// callbacks must be callable, since they are invoked without a check for an empty function.
void MapLook::Start(engine::SceneObject* owner, const std::string& prompt, std::function<void()> onStart,
                    std::function<void()> onStop) {
  auto selector = LookSelector();
  if (!selector || !owner) return;
  // Clearing comes before the settings below, so that it cannot undo them.
  selector->Clear();
  selector->SetDummy(true);
  selector->InspectMapPiecesOnMouseOverStacks = false;
  engine::Handle<engine::SceneObject> alive = owner->GetHandle();
  selector->onStart = [alive, onStart = std::move(onStart)] {
    if (alive) onStart();
  };
  selector->onStop = [alive, onStop = std::move(onStop)] {
    if (alive) onStop();
  };
  // Looking is all the player does here: a pick on the map changes nothing.
  selector->onSelect = [](int, bool) {};
  // Started last, when the callbacks are in place.
  selector->Start(prompt);
}

// The marks go on the cell before its view is updated, because the view draws from the cell's
// state. A number the grid does not know leaves no marks.
void MapLook::MarkHex(int hex) {
  auto grid = GD::map();
  if (auto cell = grid ? grid->HexWithNumber(hex) : nullptr) {
    cell->AddMoveStatus(CellMoveStatusType::Battle);
    cell->PushSelectStatus(CellSelectStatusType::Info);
  }
  if (auto view = GD::mapView()) {
    // The status rows and the fill: without the fill's recolouring the hex to pick looks like any other.
    if (auto cellView = view->GetOrCreateHexCellView(hex)) {
      cellView->UpdateStatus(false);
      cellView->UpdateSelectStatus();
    }
    view->CenterOnBaryCenterHex({hex});
  }
}

// Dummy mode is switched off again so that later selections count as real picks. With a null
// window only the clean-up is done.
void MapLook::End(BaseViewController* window) {
  PlayClickSound();
  if (auto selector = LookSelector()) {
    selector->Clear();
    selector->SetDummy(false);
  }
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  if (auto hud = IHudOperations::Registered(); hud && window) hud->ShowWindow(window);
}

// Opens a group and a spacing that stay in force while the children are painted; EndPaint must
// follow each call, or ImGui's stacks are left unbalanced.
void UIColumnGroup::Paint(UIPaintContext&) {
  ImGui::BeginGroup();
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8, spacing));
}

// Closes in the reverse order of Paint.
void UIColumnGroup::EndPaint(UIPaintContext&) {
  ImGui::PopStyleVar();
  ImGui::EndGroup();
}

bool DecisionWidgets::Authorized(HUDAuthorizationType action) {
  auto hud = GD::hud();
  return !hud || hud->IsActionAuthorized(action);
}

bool DecisionWidgets::InteractionsBlocked() {
  auto hud = IHudOperations::Registered();
  return hud && hud->isUIInteractionsBlocked();
}

// Without a runtime event the answer is no.
bool DecisionWidgets::GameRunning() {
  auto runtime = GE::Get<RuntimeGameEvent>();
  return runtime && runtime->gameBegan() && !runtime->gameEnded();
}

void DecisionWidgets::SetShown(engine::SceneObject* object, bool state) {
  if (object) object->SetActive(state);
}

void DecisionWidgets::SetShown(UIElement* element, bool state) {
  if (element) element->Object()->SetActive(state);
}

// The object is switched off before its components are added, so the dialog stays hidden until its
// owner activates it. The returned pointer does not own the object.
engine::SceneObject* DecisionWidgets::ModalDialog(engine::SceneObject* parent, const std::string& name, float width,
                                                  Vector2 anchorMin, Vector2 anchorMax) {
  auto object = engine::SceneObject::Create(name, parent);
  object->SetActive(false);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {width, 0};
  return object.get();
}

UIButton* DecisionWidgets::TippedButton(engine::SceneObject* parent, const std::string& name, const std::string& key,
                                        const std::string& tooltipKey, Vector2 size) {
  auto* button = Button(parent, name, key);
  button->preferredSize = size;
  UITooltipComponent::AttachTo(button, tooltipKey, TooltipPositionType::Up);
  return button;
}

// Both labels are kept from wrapping so that each stays on one line of the row. Their texts are
// empty until the window fills them.
DecisionWidgets::BattleHeading DecisionWidgets::BuildBattleHeading(engine::SceneObject* window) {
  BattleHeading heading;
  auto row = engine::SceneObject::Create("Header", window);
  row->AddComponent<UIHorizontalLayout>()->spacing = 24;
  heading.row = row.get();
  heading.title = Label(row.get(), "Title", 30, true);
  heading.title->wrap = false;
  heading.place = Label(row.get(), "Location", 24, false);
  heading.place->wrap = false;
  heading.place->color = {0.95f, 0.84f, 0.55f, 1};
  return heading;
}
