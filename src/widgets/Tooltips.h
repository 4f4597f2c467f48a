// Tooltip rows and the holders that keep them on map elements and interface elements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "infra/Enum.h"

class GameEntity;
class UIButton;
class UIToggleGraphic;

// The rows of a hex's tooltip by identifier. The map tooltip holder below implements it; a hex
// without one neither adds nor removes rows.
class IHexTooltip {
 public:
  virtual ~IHexTooltip() = default;
  virtual bool HasEntry(int id) const = 0;
  // The picture is named by its bundle (empty for the map's own pictures) and name.
  virtual void AddEntry(const std::string& text, int id, const std::string& bundle, const std::string& picture) = 0;
  virtual void UpdateEntry(int id, const std::string& text) = 0;
  virtual void DeleteEntry(int id) = 0;
  virtual void DeleteAllEntries() = 0;
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
};

// Where the panel goes relative to the element it explains.
enum class TooltipPositionType { Up = 0, Down = 1, Left = 2, Right = 3, LastPointerPos = 4, PointerPos = 5 };
PELLMOOR_ENUM_NAMES(TooltipPositionType, Up, Down, Left, Right, LastPointerPos, PointerPos);

// One row of a tooltip. A negative identifier marks a hidden row: kept in its list, never shown,
// never heard, and spared by DeleteAllEntries.
struct TooltipEntry {
  static constexpr Color kWhite{1, 1, 1, 1};

  explicit TooltipEntry(std::string text, Color color = kWhite, int identifier = 0)
      : text(std::move(text)), color(color), identifier(identifier) {}
  TooltipEntry(std::string text, Color color, int identifier, std::string soundName, int chance = 10)
      : text(std::move(text)),
        color(color),
        identifier(identifier),
        soundName(std::move(soundName)),
        chanceToPlaySound(chance) {}
  // The picture is named: the game draws its pictures from their names.
  TooltipEntry(std::string image, std::string text, Color color, int identifier = 0)
      : image(std::move(image)), text(std::move(text)), color(color), identifier(identifier) {}
  TooltipEntry(std::string image, std::string text, Color color, int identifier, std::string soundName, int chance = 10)
      : image(std::move(image)),
        text(std::move(text)),
        color(color),
        identifier(identifier),
        soundName(std::move(soundName)),
        chanceToPlaySound(chance) {}

  std::string image;
  std::string text;
  Color color = kWhite;
  int identifier = 0;
  std::string soundName;
  int chanceToPlaySound = 0;
};

// Orders two rows by identifier.
int CompareTooltipEntry(const TooltipEntry& a, const TooltipEntry& b);

// The rows of one element, at most one per identifier.
class TooltipHolder {
 public:
  virtual ~TooltipHolder() = default;
  // Null until the first row is added.
  const std::vector<TooltipEntry>* entries() const { return _Entries ? &*_Entries : nullptr; }
  bool EntryExist(int identifier) const;
  void DeleteEntry(int identifier);
  void Sort();
  // Where the element stands on the screen, in pixels from the bottom-left corner, and its size.
  virtual engine::Vec2 ScreenPosition() const = 0;
  virtual engine::Vec2 Size() const { return {0, 0}; }
  // The holder's element is shown.
  virtual bool IsActive() const = 0;

 protected:
  // Adds the row unless one with its identifier exists; true when added.
  bool AddRow(TooltipEntry entry);
  std::optional<std::vector<TooltipEntry>> _Entries;
};

// The tooltip of a map element (a hex, a naval box), shown while the pointer rests on it.
class MapTooltipComponent : public engine::Component, public TooltipHolder, public IHexTooltip {
 public:
  void Add(const std::string& text, Color color = TooltipEntry::kWhite, int identifier = 0) {
    AddRow(TooltipEntry(text, color, identifier));
  }
  void Add(const std::string& text, Color color, int identifier, const std::string& soundName, int chance = 10) {
    AddRow(TooltipEntry(text, color, identifier, soundName, chance));
  }
  void Add(const std::string& image, const std::string& text, Color color, int identifier, const std::string& soundName,
           int chance = 10) {
    AddRow(TooltipEntry(image, text, color, identifier, soundName, chance));
  }
  // A copy of the entry with a chance of 10, then the list sorted.
  void Add(const TooltipEntry& entry);
  // The replacement keeps the picture, colour, identifier and sound and takes the new text.
  void UpdateEntry(int identifier, const std::string& text) override;
  // Every row with an identifier of 0 or more.
  void DeleteAllEntries() override;
  // The map view's requests when the pointer comes to rest on the element and when it leaves.
  void RequestShow();
  void RequestHide();

  // What a hex view asks of its tooltip.
  bool HasEntry(int id) const override { return EntryExist(id); }
  void AddEntry(const std::string& text, int id, const std::string& bundle, const std::string& picture) override;
  void DeleteEntry(int id) override { TooltipHolder::DeleteEntry(id); }
  void OnPointerEnter() override { RequestShow(); }
  void OnPointerExit() override { RequestHide(); }

  // The element's place on the map plane; the panel stands where the map camera shows it.
  engine::Vec3 worldPosition;
  // Half the width on the map plane of what the element shows (a hex and its counters), which the
  // panel leaves clear; 0 for a point.
  float worldRadius = 0;
  // A box on the map plane, from its western and southern edges to its eastern and northern ones.
  struct PlaneBox {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  };
  // The counters around the element, which the panel keeps clear of too where a side is free of them.
  std::vector<PlaneBox> around;
  // A box on the screen, in pixels from the bottom-left corner.
  struct ScreenBox {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  // The boxes of `around` on the screen; none that lies behind the camera.
  virtual std::vector<ScreenBox> AroundOnScreen() const;
  TooltipPositionType position = TooltipPositionType::Up;
  engine::Vec2 ScreenPosition() const override;
  // The element's extent on the screen, in pixels.
  engine::Vec2 Size() const override;
  bool IsActive() const override { return Object() && Object()->ActiveInHierarchy(); }
};

// The tooltip of an interface element, shown while the pointer is over it.
class UITooltipComponent : public engine::Component, public TooltipHolder {
 public:
  void Add(const std::string& text, Color color = TooltipEntry::kWhite, int identifier = 0) {
    Add(TooltipEntry(text, color, identifier));
  }
  void Add(const std::string& image, const std::string& text, Color color, int identifier = 0) {
    Add(TooltipEntry(image, text, color, identifier));
  }
  // A copy of all six fields, then the list sorted.
  void Add(const TooltipEntry& entry) {
    if (AddRow(entry)) Sort();
  }
  // The replacement takes the new text and the sprite when one is given, and keeps the rest.
  void UpdateEntry(int identifier, const std::string& text, const std::string& sprite = "");
  // Pointer entering and leaving the element.
  void OnPointerEnter();
  void OnPointerExit();
  // An element hidden while it explains itself (its window closed) takes its tooltip away.
  void OnDisable() override {
    if (hovered) OnPointerExit();
  }

  // The rows of a counter in an interface list: a unit's name and kind, or a force's leader and
  // strength. Rows of identifier 0 are replaced.
  void SetCounterEntries(const GameEntity& entity);
  // Hover of an element painted by the toolkit at that rectangle: enter and exit as it changes.
  void TrackHover(bool hoveredNow, float x, float y, float width, float height);
  // A tooltip for a button of the interface, with the translated row of that key.
  static UITooltipComponent* AttachTo(UIButton* button, const std::string& key, TooltipPositionType side);
  static UITooltipComponent* AttachTo(UIToggleGraphic* toggle, const std::string& key, TooltipPositionType side);

  TooltipPositionType position = TooltipPositionType::Right;
  engine::Vec2 ScreenPosition() const override;
  engine::Vec2 Size() const override;
  bool IsActive() const override { return Object() && Object()->ActiveInHierarchy(); }
  // Where the element was drawn, in pixels from the top-left corner; set by whoever paints it.
  float drawnX = 0, drawnY = 0, drawnWidth = 0, drawnHeight = 0;
  bool hovered = false;
};

// One row of a map tooltip set on the element's object; added once before its first frame.
class MapTooltipComponentData : public engine::Component {
 public:
  void Start() override { AddEntry(); }
  void AddEntry();

  std::string textOrLocalizedKey;
  std::string sprite;
  Color color = TooltipEntry::kWhite;
  int identifier = 0;
  std::string soundName;
  int chanceToPlaySound = 10;
};

// One row of an interface tooltip; translated again after a change of language.
class UITooltipComponentData : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void AddEntry();
  void DeleteEntry();
  void UpdateWording();

  std::string textOrLocalizedKey;
  std::string sprite;
  Color color = TooltipEntry::kWhite;
  int identifier = 0;
  std::string soundName;
  int chanceToPlaySound = 10;

 private:
  bool subscribed_ = false;
};
