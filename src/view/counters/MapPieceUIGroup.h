// Counter views of a pile of like units: one top unit drawn in front of background copies and
// shadows, one level per unit up to the pile's limit.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/SceneObject.h"
#include "infra/PrefabManager.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/MapPieceUI.h"

// One level of a pile: a shadow or a background copy, placed in interface units (+x right, +y up).
class PileLevel : public engine::Component {
 public:
  engine::Vec3 localPosition;
  float size = 100;
};

template <class Group, class Unit, class UnitView>
class MapPieceUIUnitGroup : public MapPieceUI<Group> {
 public:
  float _MapPieceSize = 100;
  UnitView* _TopPiece = nullptr;
  engine::SceneObject* _RootShadows = nullptr;
  engine::SceneObject* _RootBackgrounds = nullptr;
  int _MaxVisiblePieces = 1;
  bool unknownCount = false;
  // Where the two layers stand; each level's place is relative to it.
  engine::Vec3 layersPosition;

  using MapPieceUI<Group>::Set;
  // Copies the caller's units into the view's own group, so that later changes to the caller's
  // group do not reach the pile.
  void Set(const std::shared_ptr<Group>& group) {
    if (!group) return;
    Clear();
    if (!own_) own_ = std::make_shared<Group>();
    this->_Entity = own_;
    for (int i = 0; i < group->Count(); ++i) Add((*group)[i], true);
    UpdateStackView();
    UpdateUI();
  }

  void Add(const std::shared_ptr<Unit>& unit, bool freezeUpdate) {
    if (!unit || !own_) return;
    if (own_->Count() == 0) {
      SetTopPiece(unit);
    } else if (!CanBeAdded(*unit)) {
      return;
    } else if (own_->Count() < _MaxVisiblePieces) {
      AddShadows(1);
      AddBackground();
      if (!freezeUpdate) UpdateStackView();
    }
    own_->Add(unit);
  }

  bool CanBeAdded(const Unit& unit) const {
    auto shown = _TopPiece ? _TopPiece->Get() : nullptr;
    return !_TopPiece || !shown || typeid(unit) == typeid(*shown);
  }

  void SetTopPiece(const std::shared_ptr<Unit>& unit) {
    if (!_TopPiece) {
      _TopPiece = PM::Get<UnitView>(this->Object());
      if (!_TopPiece)
        _TopPiece = engine::SceneObject::Create("TopPiece", this->Object())->template AddComponent<UnitView>();
    }
    if (!_TopPiece->onBeginDragCallback) {
      // The owner of the pile hears the drags and clicks of its top unit as its own.
      _TopPiece->onBeginDragCallback = [this](const engine::InputEvent& e) { this->OnBeginDrag(e); };
      _TopPiece->onDragCallback = [this](const engine::InputEvent& e) { this->OnDrag(e); };
      _TopPiece->onEndDragCallback = [this](const engine::InputEvent& e) { this->OnEndDrag(e); };
      _TopPiece->onPointerUp = [this](const engine::InputEvent& e) {
        this->OnLeftClick();
        if (this->onPointerUp) this->onPointerUp(e);
      };
    }
    _TopPiece->Set(unit);
  }

  void AddShadows(int count) {
    if (!_TopPiece) return;
    if (!_RootShadows) _RootShadows = engine::SceneObject::Create("Shadows", this->Object()).get();
    auto* own = _TopPiece->template GetMapPieceComponent<MapPieceComponentShadow>();
    if (own && own_->Count() == 1) {
      // From the second unit on, the top unit's shadow is drawn in the shadow layer too.
      own->Object()->SetName("ShadowFound");
      own->Show(false);
      ++count;
    }
    for (const auto& child : _RootShadows->Children()) {
      if (count == 0) break;
      if (!child->ActiveSelf()) {
        child->SetActive(true);
        --count;
      }
    }
    for (; count > 0; --count) CopyOf<MapPieceComponentShadow>(_RootShadows, "Shadow", own);
  }

  void AddBackground() {
    if (!_TopPiece) return;
    if (!_RootBackgrounds) _RootBackgrounds = engine::SceneObject::Create("Backgrounds", this->Object()).get();
    for (const auto& child : _RootBackgrounds->Children())
      if (!child->ActiveSelf()) {
        child->SetActive(true);
        return;
      }
    CopyOf<void>(_RootBackgrounds, "Background", nullptr);
  }
  void AddBackgrounds(int count) {
    for (int i = 0; i < count; ++i) AddBackground();
  }

  void Clear() {
    if (_TopPiece) _TopPiece->Unvalidate();
    if (own_) own_->Clear();
    for (engine::SceneObject* layer : {_RootShadows, _RootBackgrounds})
      if (layer)
        for (const auto& child : layer->Children()) child->SetActive(false);
  }

  void UpdateStackView() {
    if (!_TopPiece || !own_) return;
    engine::SceneObject* top = _TopPiece->Object();
    top->SetSiblingIndex(int(this->Object()->ChildCount()) - 1);
    _TopPiece->height = _MapPieceSize;
    if (own_->Count() == 1) {
      _TopPiece->localPosition = {};
      if (auto* shadow = _TopPiece->template GetMapPieceComponent<MapPieceComponentShadow>()) shadow->Show(true);
      return;
    }
    if (!_RootBackgrounds) return;
    int n = 0;
    const auto& backgrounds = _RootBackgrounds->Children();
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
      if (!backgrounds[i]->ActiveSelf()) continue;
      Place(backgrounds[i].get(), float(2 * n));
      Place(ShadowAt(i), float(2 * n));
      ++n;
    }
    _TopPiece->localPosition = {float(n), float(n), 0};
    Place(ShadowAt(std::size_t(n)), float(2 * n));
    layersPosition = {-float(n), -float(n), 0};
  }

  // Nothing while hidden or empty: the first unit is handed to the first parts, as many as the
  // pile shows levels.
  void UpdateUI() override {
    if (!this->Object() || !this->Object()->ActiveSelf() || !own_ || own_->Count() == 0) return;
    auto first = (*own_)[0];
    const auto& parts = this->components();
    std::size_t n = std::min<std::size_t>(std::size_t(std::max(_MaxVisiblePieces, 0)), parts.size());
    for (std::size_t i = 0; i < n; ++i) parts[i]->Set(first);
  }

  void SetSize(float size) override {
    SetUnitSize(size);
    MapPieceUI<Group>::SetSize(size);
  }
  void SetUnitSize(float size) {
    _MapPieceSize = size;
    UpdateStackView();
  }
  void OnLeftClick() override { UpdateUI(); }
  void OnRightClick() override {
    if (!own_ || own_->Count() == 0) return;
    MapPieceUI<Group>::OnRightClick();
  }
  void OnDestroy() override {
    _TopPiece = nullptr;
    _RootShadows = _RootBackgrounds = nullptr;
    own_.reset();
    MapPieceUI<Group>::OnDestroy();
  }

  std::shared_ptr<Group> group() const { return own_; }

 private:
  engine::SceneObject* ShadowAt(std::size_t index) const {
    return _RootShadows && index < _RootShadows->ChildCount() ? _RootShadows->Child(index) : nullptr;
  }
  void Place(engine::SceneObject* level, float at) {
    if (auto* placed = level ? level->GetComponent<PileLevel>() : nullptr) {
      placed->localPosition = {at, at, 0};
      placed->size = _MapPieceSize;
    }
  }
  // A new level in the layer, drawn like the top unit's part when it has one.
  template <class Part>
  void CopyOf(engine::SceneObject* layer, const char* name, MapPieceComponentImage* like) {
    auto level = engine::SceneObject::Create(name, layer);
    level->AddComponent<PileLevel>()->size = _MapPieceSize;
    auto* picture = level->AddComponent<CounterImage>();
    if (like && like->_Value) {
      picture->bundle = like->_Value->bundle;
      picture->name = like->_Value->name;
      picture->tint = like->_Value->tint;
    }
    if constexpr (!std::is_void_v<Part>) level->AddComponent<Part>();
  }

  // The view's own group: the pile outlives changes to the caller's group.
  std::shared_ptr<Group> own_;
};

class MapPieceUILandUnitGroup : public MapPieceUIUnitGroup<LandUnitGroup, LandUnit, MapPieceUILandUnit> {};
class MapPieceUINavalUnitGroup : public MapPieceUIUnitGroup<NavalUnitGroup, NavalUnit, MapPieceUINavalUnit> {};
