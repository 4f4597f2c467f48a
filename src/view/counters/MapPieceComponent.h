// The display parts of a counter: the entity dispatch and friendly-display rule they share, their
// picture and text elements, and the parts that the counter view or its template alone drive.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "infra/Color.h"

class CounterCanvas;
class GameEntity;
class LandForce;
class NavalForce;
class LandUnit;
class NavalUnit;
class LandUnitGroup;
class NavalUnitGroup;

// A picture of a counter's template: a named picture of a bundle, tinted, over a rectangle of the
// counter in fractions of its side (x right, y down).
class CounterImage : public engine::Component {
 public:
  std::string bundle;
  std::string name;
  Color tint{1, 1, 1, 1};
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

enum class CounterTextAlignment { Left, Center, Right };

// A line of text of a counter's template, over a rectangle of the counter like a picture; its
// size is a fraction of the counter's side.
class CounterText : public engine::Component {
 public:
  std::string text;
  Color color{0, 0, 0, 1};
  CounterTextAlignment alignment = CounterTextAlignment::Center;
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  float size = 0.25f;
  bool bold = false;
};

class MapPieceComponent : public engine::Component {
 public:
  std::optional<bool> _FriendlyDisplay;
  bool backSide = false;

  void Awake() override { InitAwake(); }
  void OnDestroy() override { _Entity.reset(); }

  virtual void InitAwake() {}
  virtual void UpdateLayout() {}
  void Set(const std::shared_ptr<GameEntity>& entity) { Set(entity, std::nullopt, false); }
  void Set(const std::shared_ptr<GameEntity>& entity, bool side) { Set(entity, std::nullopt, side); }
  void Set(const std::shared_ptr<GameEntity>& entity, std::optional<bool> friendlyDisplay) {
    Set(entity, friendlyDisplay, false);
  }
  // Stores the flags, then, with an entity, hands it to the first typed operation its kind matches.
  virtual void Set(const std::shared_ptr<GameEntity>& entity, std::optional<bool> friendlyDisplay, bool side);
  virtual void Set(const std::shared_ptr<LandForce>&) {}
  virtual void Set(const std::shared_ptr<NavalForce>&) {}
  virtual void Set(const std::shared_ptr<LandUnit>&) {}
  virtual void Set(const std::shared_ptr<NavalUnit>&) {}
  virtual void Set(const std::shared_ptr<LandUnitGroup>&) {}
  virtual void Set(const std::shared_ptr<NavalUnitGroup>&) {}
  // Activates or deactivates the part's object, touching it only on a change.
  virtual void Show(bool state);

  // Draws the part's element for the entity the counter shows; parts of no element draw nothing.
  virtual void Paint(CounterCanvas&, const GameEntity&) const {}

  // The map's partial redraw leaves these parts (the name-and-count block, the stamps) as they are.
  virtual bool KeptByPartialRedraw() const { return false; }

  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  // The override when set; else the game's rule for forces and units; unset for any other entity.
  std::optional<bool> FriendlyDisplay() const;
  std::shared_ptr<GameEntity> entity() const { return _Entity.lock(); }

 protected:
  // Not owned: an undo rebuilds the forces, and a part must not keep the old ones alive.
  std::weak_ptr<GameEntity> _Entity;
};

class MapPieceComponentImage : public MapPieceComponent {
 public:
  CounterImage* _Value = nullptr;

  void InitAwake() override { Init(); }
  using MapPieceComponent::Set;
  void Set(const std::shared_ptr<GameEntity>& entity, std::optional<bool> friendlyDisplay, bool side) override;
  // Finds the picture element among the part's object and its descendants, inactive ones included.
  void Init();
  void UpdateImageFound() { Init(); }
  // The picture's name; empty without an element.
  std::string GetSprite() const { return _Value ? _Value->name : std::string(); }
  void SetColor(const Color& color);
  // Asks for the picture of the bundle; an unknown name leaves the element empty when drawn.
  void SetSprite(const std::string& bundle, const std::string& name);
  void Paint(CounterCanvas& canvas, const GameEntity& shown) const override;
  void OnDestroy() override {
    _Value = nullptr;
    MapPieceComponent::OnDestroy();
  }
};

class MapPieceComponentText : public MapPieceComponent {
 public:
  CounterText* _Value = nullptr;

  using MapPieceComponent::Set;
  void Set(const std::shared_ptr<GameEntity>& entity, std::optional<bool> friendlyDisplay, bool side) override;
  void SetText(const std::string& text);
  void SetColor(const Color& color);
  void AlignLeft() { Align(CounterTextAlignment::Left); }
  void AlignRight() { Align(CounterTextAlignment::Right); }
  void AlignCenter() { Align(CounterTextAlignment::Center); }
  void Paint(CounterCanvas& canvas, const GameEntity& shown) const override;
  void OnDestroy() override {
    _Value = nullptr;
    MapPieceComponent::OnDestroy();
  }

 private:
  void Lookup();
  void Align(CounterTextAlignment alignment);
};

// Shown exactly on the back side; stores nothing and dispatches nothing.
class MapPieceComponentBack : public MapPieceComponent {
 public:
  using MapPieceComponent::Set;
  void Set(const std::shared_ptr<GameEntity>&, std::optional<bool>, bool side) override { Show(side); }
};

// Shown exactly on the front side; its picture element, when the template names no picture, shows
// the symbol of the entity in the nation's ink.
class MapPieceComponentFront : public MapPieceComponent {
 public:
  using MapPieceComponent::Set;
  void Set(const std::shared_ptr<GameEntity>&, std::optional<bool>, bool side) override { Show(!side); }
  void Paint(CounterCanvas& canvas, const GameEntity& shown) const override;
};

// A frame whose picture the view switches on and off; hidden until asked for. The selection
// and the dashed frame share it.
class MapPieceComponentFramePicture : public MapPieceComponentImage {
 public:
  void InitAwake() override;
  using MapPieceComponentImage::Set;
  void Set(bool state);
  bool isSelected() const;
};

class MapPieceComponentSelection : public MapPieceComponentFramePicture {};
class MapPieceComponentDashed : public MapPieceComponentFramePicture {};

class MapPieceComponentShadow : public MapPieceComponentImage {};
class MapPieceComponentWarning : public MapPieceComponentImage {};
// Its text element, when the template gives no text, shows the entity's short text in the nation's ink.
class MapPieceComponentShortName : public MapPieceComponentText {
 public:
  void Paint(CounterCanvas& canvas, const GameEntity& shown) const override;
};
