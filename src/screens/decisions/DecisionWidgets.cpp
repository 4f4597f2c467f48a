// The decision screens' shared widgets.
#include "screens/decisions/DecisionWidgets.h"

#include <imgui.h>

#include "hud/SoundManager.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "screens/menus/UILocalizedText.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"

// Supplies the sounds, labels, buttons and counters that the decision screens share. A StackPiece
// sits on the same scene object as a land or naval pile, passes its stack to that pile, and puts
// its selected and dashed marks on the pile's top counter. NewStackPiece makes the pile first and
// then adds the piece to it, because the piece reaches the pile only through its own object.
void DecisionSounds::Play(const std::string& name) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip(name, -1);
}

namespace {
// Looks for a land pile first, then a naval one; the result is null when the object has neither,
// and Mark then does nothing.
MapPieceUIBase* TopOf(engine::SceneObject* object) {
  if (!object) return nullptr;
  if (auto* pile = object->GetComponent<MapPieceUILandUnitGroup>()) return pile->_TopPiece;
  if (auto* pile = object->GetComponent<MapPieceUINavalUnitGroup>()) return pile->_TopPiece;
  return nullptr;
}
}  // namespace

void StackPiece::Set(const std::shared_ptr<LandUnitGroup>& stack) {
  land = stack;
  // A piece holds a land or a naval stack, not both, so setting one drops the other.
  naval.reset();
  if (auto* pile = Object()->GetComponent<MapPieceUILandUnitGroup>(); pile && stack) pile->Set(stack);
  // The marks belong to the top counter, which the pile's Set may have changed, so they are
  // applied again after it.
  Mark();
}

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

void StackPiece::Mark() {
  if (auto* top = TopOf(Object())) {
    top->SetSelected(selected);
    top->SetDashed(dashed);
  }
}

void StackPiece::Tap() {
  if (onTap) onTap(this);
}

void StackPiece::Paint(UIPaintContext& context) {
  UICounterFace::Paint(context);
  // ImGui tests the click against the last item submitted, so this must come straight after the
  // face is painted.
  if (ImGui::IsItemClicked(ImGuiMouseButton_Left)) Tap();
}

void StackPiece::OnDestroy() {
  land.reset();
  naval.reset();
  // Dropping the callback also releases whatever it captured.
  onTap = nullptr;
}

UITextLabel* DecisionWidgets::Label(engine::SceneObject* parent, const std::string& name, int size, bool bold) {
  auto* label = engine::SceneObject::Create(name, parent)->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  return label;
}

UITextLabel* DecisionWidgets::Title(engine::SceneObject* parent, const std::string& key) {
  auto* label = Label(parent, "Title", 26, true);
  label->alignment = UITextAlignment::Centre;
  // The key stays on the label's object for the localisation component, while the text is filled
  // at once from the same key.
  label->Object()->AddComponent<UILocalizedText>()->key = key;
  label->text = L::Str(key);
  return label;
}

UIButton* DecisionWidgets::Button(engine::SceneObject* parent, const std::string& name, const std::string& key) {
  auto object = engine::SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {220, 50};
  button->caption = L::Str(key);
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

MapPieceUILandUnit* DecisionWidgets::LandUnitCounter(engine::SceneObject* parent, float side) {
  auto object = engine::SceneObject::Create("Counter", parent);
  CounterTemplates::BuildParts(*object, CounterTemplates::LandUnitParts());
  auto* view = object->AddComponent<MapPieceUILandUnit>();
  object->AddComponent<UICounterFace>()->preferredSize = {side, side};
  return view;
}

StackPiece* DecisionWidgets::NewStackPiece(engine::SceneObject* parent, bool naval, float side) {
  engine::SceneObject* object = nullptr;
  if (naval) {
    auto* pile = PM::Get<MapPieceUINavalUnitGroup>(parent);
    // Without a prefab, a bare pile object is created, so the code below has a pile either way.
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
  piece->preferredSize = {side, side};
  return piece;
}
