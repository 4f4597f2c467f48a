// The windows that explain a counter: one row per item the counter shows, each a sample counter
// of the same entity beside a description, shown exactly while the part it explains is visible.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "infra/Enum.h"
#include "widgets/SubWindowViewController.h"
#include "widgets/UIToolkit.h"

class LandForce;
class NavalForce;
class LandUnitGroup;
class NavalUnitGroup;
class MapPieceUIForce;
class MapPieceUINavalForce;
class MapPieceUILandUnit;
class MapPieceUINavalUnit;

enum class MapPieceComponentInfoType {
  None = 0,
  Morale = 1,
  MovementAllowance = 2,
  Nation = 3,
  UnitType = 4,
  Silhouette = 5,
  BackgroundColor = 6,
  Leader = 7,
  LeaderShip = 8,
  UnitCount = 9,
  Entrenchment = 10,
  InCity = 11,
  Besieging = 12,
  MovementTop = 13,
  MovementMiddle = 14,
  MovementBottom = 15,
  Demoralized = 16,
  Battle = 17,
  BattleHex = 18,
  OutOfSupply = 19,
  Destroyed = 20,
  OutOfSupplyAtTheStartOfTheMovementPhase = 21,
  Damaged = 22,
  DamagedBeforeCasaulty = 23,
  HasIntercepted = 24,
  BlockadedAtPort = 25,
  Admiral = 26,
  Cargo = 27,
  CargoFull = 28,
  CargoValue = 29
};
PELLMOOR_ENUM_NAMES(MapPieceComponentInfoType, None, Morale, MovementAllowance, Nation, UnitType, Silhouette,
                    BackgroundColor, Leader, LeaderShip, UnitCount, Entrenchment, InCity, Besieging, MovementTop,
                    MovementMiddle, MovementBottom, Demoralized, Battle, BattleHex, OutOfSupply, Destroyed,
                    OutOfSupplyAtTheStartOfTheMovementPhase, Damaged, DamagedBeforeCasaulty, HasIntercepted,
                    BlockadedAtPort, Admiral, Cargo, CargoFull, CargoValue);

// Paints the counter view of its object into the interface, at its preferred size.
class UICounterFace : public UIElement {
 public:
  void Paint(UIPaintContext& context) override;
};

// What a row shares: the item it explains and its description.
class InfoEntry : public engine::Component {
 public:
  MapPieceComponentInfoType _ComponentType = MapPieceComponentInfoType::None;
  UITextLabel* _Description = nullptr;

  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  std::string Description() const { return _Description ? _Description->text : std::string(); }
  void OnDestroy() override { _Description = nullptr; }

 protected:
  void Write(const std::string& text);
  void Show(bool state);
  // The sample counter among the row's descendants, inactive ones included.
  template <class View>
  View* FindSample() const;
  // The movement rows a land force and a fleet explain alike, but for the keys of the status
  // marks of their kind; false where the row explains something else.
  template <class View>
  bool WriteMovementRow(View* view, const char* middleKey, const char* bottomKey);
};

class ForceInfoEntry : public InfoEntry {
 public:
  std::weak_ptr<LandForce> _Force;
  MapPieceUIForce* _MPForce = nullptr;

  void Set(const std::shared_ptr<LandForce>& force);
  void UpdateDescription();
  void OnDestroy() override;
};

class LandUnitInfoEntry : public InfoEntry {
 public:
  std::shared_ptr<LandUnitGroup> _LandUnitGroup;
  MapPieceUILandUnit* _MPLandUnit = nullptr;

  void Set(const std::shared_ptr<LandUnitGroup>& group);
  void UpdateDescription();
  void OnDestroy() override;
};

class NavalForceInfoEntry : public InfoEntry {
 public:
  std::weak_ptr<NavalForce> _Force;
  MapPieceUINavalForce* _MPForce = nullptr;

  void Set(const std::shared_ptr<NavalForce>& fleet);
  void UpdateDescription();
  void OnDestroy() override;
};

class NavalUnitInfoEntry : public InfoEntry {
 public:
  std::shared_ptr<NavalUnitGroup> _NavalUnitGroup;
  MapPieceUINavalUnit* _MPNavalUnit = nullptr;

  void Set(const std::shared_ptr<NavalUnitGroup>& group);
  void UpdateDescription();
  void OnDestroy() override;
};

// Where an information window goes: horizontal anchors always, vertical ones when the table sets
// them, the columns of its grid.
struct InfoWindowPlacement {
  float xMin = 0, xMax = 1;
  std::optional<float> yMin, yMax;
  int columns = 1;
};

// The placement tables. `anchorOnLeft`: the counter lies on the left half of the screen, so the
// window goes to the right. w and a are the allowances of a narrow or mobile screen and of a
// narrow camera.
class InfoWindowPlacements {
 public:
  static float W();
  static float A();
  static InfoWindowPlacement Force(bool anchorOnLeft, int rows, float w);
  static InfoWindowPlacement NavalForce(bool anchorOnLeft, int rows, float w);
  static InfoWindowPlacement LandUnitFromHex(bool anchorOnLeft, int rows, float w, bool mobile);
  static InfoWindowPlacement LandUnitFromRect(bool anchorOnLeft, int rows, float a, bool mobile);
  static InfoWindowPlacement NavalUnitFromHex(bool anchorOnLeft, float a);
  static InfoWindowPlacement NavalUnitFromRect(bool anchorOnLeft, int rows, bool showCargo, float a);
  // Whether a map position is on the left half of the screen, through the main map camera.
  static bool OnLeftHalf(const engine::Vec3& world);
  static bool OnLeftHalf(float screenX);
};

// The base of the four windows: their rows and how they are placed.
class SubWindowInfoBase : public SubWindowViewController {
 public:
  SubWindowInfoBase() { isModal = true; }
  // The rows whose own active flag is set: shown yet or not, a window placed before it is shown
  // still counts the rows its last refresh showed.
  int ActiveRows() const;

 protected:
  void Place(const InfoWindowPlacement& placement);
  engine::SceneObject* _ScrollViewContentObject() const;
};

class SubWindowForceInfo : public SubWindowInfoBase {
 public:
  engine::SceneObject* _ScrollViewContent = nullptr;
  std::vector<ForceInfoEntry*> _Entries;
  std::weak_ptr<LandForce> _Force;

  void Set(const std::shared_ptr<LandForce>& force);
  void UpdateView();
  void AdjustAnchors(const engine::Vec3& world);
  void AdjustAnchors(bool anchorOnLeft);
  void OnDestroy() override;
};

class SubWindowNavalForceInfo : public SubWindowInfoBase {
 public:
  engine::SceneObject* _ScrollViewContent = nullptr;
  std::vector<NavalForceInfoEntry*> _Entries;
  std::weak_ptr<NavalForce> _Force;

  void Set(const std::shared_ptr<NavalForce>& fleet);
  void UpdateView();
  void AdjustAnchors(const engine::Vec3& world);
  void AdjustAnchors(bool anchorOnLeft);
  void OnDestroy() override;
};

class SubWindowLandUnitInfo : public SubWindowInfoBase {
 public:
  std::vector<LandUnitInfoEntry*> _Entries;
  std::shared_ptr<LandUnitGroup> _LandUnitGroup;

  void Set(const std::shared_ptr<LandUnitGroup>& group);
  void UpdateView();
  void AdjustAnchorsFromHexCellView(const engine::Vec3& hexWorld);
  void AdjustAnchorsFromRectTransform(float screenX);
  void OnDestroy() override;
};

class SubWindowNavalUnitInfo : public SubWindowInfoBase {
 public:
  std::vector<NavalUnitInfoEntry*> _Entries;
  std::shared_ptr<NavalUnitGroup> _NavalUnitGroup;
  engine::SceneObject* Cargo = nullptr;
  bool showCargo = false;

  void Set(const std::shared_ptr<NavalUnitGroup>& group);
  void UpdateView();
  // Nothing without a hex view.
  void AdjustAnchorsFromHexCellView(const std::optional<engine::Vec3>& hexWorld);
  void AdjustAnchorsFromRectTransform(float screenX);
  void OnDestroy() override;

 private:
  void FillCargo();
};

// The window templates, built under the HUD's sub-windows: every row a window may hold, in order.
class UnitInfoWindows {
 public:
  static void Build(engine::SceneObject* subWindows);
  // The sample counter's side in interface units.
  static constexpr float kSampleSide = 64;
};
