// The drawn hex: its highlight, its label and distance marks, the small marks of the map's facts
// (control flags, supply sources, production, victory, stars, token units, at sea), its tooltip
// rows and its pile of counters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "map/HexCellView.h"
#include "map/HexGridTypes.h"
#include "state/LandUnitType.h"
#include "state/SideType.h"
#include "view/HexMesh.h"
#include "view/MapBackdrop.h"
#include "view/counters/MapPieceContainer.h"
#include "widgets/Tooltips.h"

class HexCell;
class HexCellView;
class LandForce;
class MapPieceForce;
class MapPieceMoved;
class MapPieceNavalForce;
class NavalForce;
class GameEntity;

// One small mark of a hex, lying on the map plane at a place inside the hex. The marks are drawn
// by the program, so none can be missing.
class HexCellComponent : public engine::Renderer {
 public:
  HexCellComponent() { sortingLayerName = "MapOverlay"; }
  // The place inside the hex, in map units.
  engine::Vec3 localPosition;
  // The hex's centre in the map plane plus the mark's place.
  engine::Vec3 WorldPosition() const;
  void Show(bool state);

 protected:
  HexCellView* Cell() const;
  // How many pixels one map unit spans at the mark, from its depth along the view.
  float PixelsPerUnit(const engine::Camera& camera) const;
  // The mark's mesh as last projected: a still camera over a mark that stayed takes its points again,
  // and the drawer knows the item by its id.
  mutable engine::KeptProjection kept_;

 private:
  // The cell found last, good while the mark and the objects above it stay as they were.
  mutable HexCellView* cell_ = nullptr;
  mutable engine::ChangeStamp cellFound_;
};

// The hex-shaped fill in the colour of the cell's top highlight.
class HexCellComponentHex : public HexCellComponent {
 public:
  HexCellComponentHex() { sortingOrder = 0; }
  void SetColor(const Color& color);
  Color color() const { return color_; }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 private:
  Color color_;
  std::shared_ptr<engine::Mesh> mesh_;
};

// The flag of the side, or of a nation, that controls a city.
class HexCellComponentControl : public HexCellComponent {
 public:
  HexCellComponentControl() { sortingOrder = 2; }
  void Set(std::string bundle, std::string picture);
  const std::string& picture() const { return _Picture; }
  const std::string& bundle() const { return _Bundle; }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 private:
  std::string _Bundle, _Picture;
  std::shared_ptr<engine::Mesh> mesh_;
};

// A roundel in a supplying nation's colour; its label is the capacity of a limited source.
class HexCellComponentSupplySource : public HexCellComponent {
 public:
  HexCellComponentSupplySource() { sortingOrder = 3; }
  void Set(const Color& tint, std::string label);
  const Color& tint() const { return _Tint; }
  const std::string& label() const { return _Label; }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 private:
  Color _Tint;
  std::string _Label;
  std::shared_ptr<engine::Mesh> mesh_;
};

// The glyph of a production city, in the colour of its kind.
class HexCellComponentProductionCity : public HexCellComponent {
 public:
  HexCellComponentProductionCity() { sortingOrder = 2; }
  void Set(ProductionCityType type);
  ProductionCityType type() const { return _Type; }
  const std::string& picture() const { return _Picture; }
  const Color& tint() const { return _Tint; }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 private:
  ProductionCityType _Type = ProductionCityType::None;
  std::string _Picture;
  Color _Tint;
  std::shared_ptr<engine::Mesh> mesh_;
};

// The objective star: gold for the pro-French side, silver for the anti-French one.
class HexCellComponentVictory : public HexCellComponent {
 public:
  HexCellComponentVictory() { sortingOrder = 4; }
  void Set(SideType side);
  const std::string& picture() const { return _Picture; }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 private:
  std::string _Picture;
  SideType _Side = SideType::ProFrench;
  std::shared_ptr<engine::Mesh> mesh_;
};

// The ring of a hex the scenario emphasises.
class HexCellComponentStarHex : public HexCellComponent {
 public:
  HexCellComponentStarHex() { sortingOrder = 1; }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;
};

// The counter of the hex's token units.
class HexCellComponentTokenUnit : public engine::Component {
 public:
  MapPieceForce* _MP = nullptr;
  std::shared_ptr<LandForce> force;
};

// The mark of the hex a campaign keeps for the fleets at sea.
class HexCellComponentAtSeaHex : public HexCellComponent {
 public:
  HexCellComponentAtSeaHex() { sortingOrder = 1; }
  void SetLabel(std::string label) { _Label = std::move(label); }
  const std::string& label() const { return _Label; }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 private:
  std::string _Label;
};

// The hex number and the distance marks, sized to the zoom and left out where they would be too
// small to read.
class HexCellLabel : public HexCellComponent {
 public:
  HexCellLabel() { sortingOrder = 5; }
  std::string text;
  Color color{1, 1, 1, 1};
  // False while the place's name stands on a plate over it.
  bool numberShown = true;
  // The distance marks: a number in a circle, or a dash across the side at dashAngle.
  bool circleShown = false, dashShown = false;
  std::string distanceText;
  float dashAngle = 0;
  // Where the number stands from the hex's centre, how many map units high, and the least pixels it is drawn at.
  static constexpr engine::Vec3 numberOffset{0, 0, -7.4f};
  static constexpr float numberUnits = 2.2f;
  static constexpr float numberSmallestPixels = 11.0f;
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;
  // Where the number is drawn, in the window's pixels from its top-left corner; none while it is not.
  std::optional<MapBackdrop::ScreenBox> NumberBox(const engine::Camera& camera) const;

 private:
  // Where the font lays the number out at that point, before any drop; none where it is not drawn.
  std::optional<MapBackdrop::ScreenBox> LaidOutNumber(const engine::Camera& camera, const engine::Vec3& at,
                                                      float ppu) const;
  // How far down the screen the number goes to stand clear below its place's name, written by the
  // backdrop of the map's grid view.
  float NumberDropBelowName(const engine::Camera& camera, const engine::Vec3& at, float ppu,
                            MapBackdrop* backdrop) const;
  // The drop as last worked out, with all it was worked out from: two layouts of the font for every
  // named hex in every frame cost more than the rest of the hex's drawing, and a still camera over
  // names that stayed as they were gives the same drop again.
  struct Drop {
    bool known = false;
    engine::Camera::Projection projection;
    int height = 0;
    engine::Vec3 at;
    float ppu = 0;
    std::string text;
    const MapBackdrop* backdrop = nullptr;
    const engine::TextRenderer* name = nullptr;
    bool nameShown = false;
    std::string nameText;
    float namePixels = 0;
    bool nameBold = false, nameItalic = false;
    engine::Vec3 namePosition;
    engine::Vec2 nameOffset;
    const engine::FontSource* font = nullptr;
    float pixels = 0;
  };
  mutable Drop drop_;
  // The place's name the drop was last asked of, with the backdrop and the tree it was found in.
  struct NameFound {
    bool known = false;
    const MapBackdrop* backdrop = nullptr;
    std::uint64_t treeVersion = 0;
    const engine::TextRenderer* label = nullptr;
  };
  mutable NameFound nameFound_;
  // The items as last emitted, with all they were made from but the name the drop is worked out from,
  // which the drop's own keeping answers for: a still camera over labels that stayed as they were
  // hands the same items on without laying them out again.
  // What the items are made from: the camera's place, angles and size (all its projection is made
  // from), the label's centre, the font and the label's own fields. Written and compared only as
  // InputsNow gives them, so the order of the types is the only thing kept here.
  using Inputs = std::tuple<engine::Vec3, float, float, int, int, engine::Vec3, const engine::FontSource*, std::string,
                            Color, bool, bool, bool, std::string, float>;
  auto InputsNow(const engine::Camera& camera, const engine::Vec3& centre) const;
  struct Emitted {
    bool known = false;
    Inputs inputs;
    // Where the number is drawn, the pixels of a map unit there and the number's drop.
    bool numberDrawn = false;
    float ppu = 0, drop = 0;
    std::vector<engine::DrawItem> items;
  };
  mutable Emitted emitted_;
  // Whether the items kept in emitted_ are those the label would make now.
  bool EmittedStill(const engine::Camera& camera, const engine::Vec3& centre, MapBackdrop* backdrop) const;
  // Makes the items anew into emitted_: the distance marks and the number through `marks`, or the
  // number alone straight into the kept list when there is no builder.
  void EmitAnew(const engine::Camera& camera, const engine::Vec3& centre, engine::FrameBuilder* marks,
                MapBackdrop* backdrop) const;
};

// The model's view and the counters' container both name their pile `stack`, each in its own
// type; these two steps let one class answer both.
class HexCellModelView : public IHexCellView {
 public:
  std::shared_ptr<IMapPieceStack> stack() const final { return modelStack(); }
  virtual std::shared_ptr<IMapPieceStack> modelStack() const = 0;
};
class HexCellContainer : public IMapPieceContainer {
 public:
  MapPieceStack* stack() const final { return pieceStack(); }
  virtual MapPieceStack* pieceStack() const = 0;
};

class HexCellView : public engine::Component, public HexCellModelView, public HexCellContainer {
 public:
  // The ids of the tooltip rows.
  enum TooltipRow { RowForce = 1, RowSupply = 2, RowVictory = 3, RowToken = 4, RowProduction = 5 };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The view as the map model holds it: it answers none once the view is destroyed.
  std::shared_ptr<HexCellView> Shared() const { return self_; }

  // IHexCellView.
  void SetCell(std::weak_ptr<HexCell> cell) override { _Cell = std::move(cell); }
  std::shared_ptr<HexCell> GetCell() const { return _Cell.lock(); }
  void InitView() override;
  void SetPosition(const Vector3& localPosition) override { _LocalPosition = localPosition; }
  Vector3 localPosition() const override { return _LocalPosition; }
  Vector3 position() const override { return _LocalPosition; }
  void SetLabel(const std::string& text) override;
  Vector3 size() const override;
  void SetUV(const Vector2&) override {}
  void SetDistance(int distance, DirectionType direction) override;
  void ClearDistance() override;
  void ShowForce(bool state) override;
  void ShowNavalForce(bool state) override;
  // Both at once, with one update of the hex's marks.
  void ShowForces(bool land, bool naval);
  std::shared_ptr<IMapPieceStack> modelStack() const override;
  void UpdateSelectStatus() override;
  void UpdateStatus(bool updateWording) override;
  int hexNumber() const override;
  void Add(ILandForceCounter& counter) override;

  // IMapPieceContainer.
  MapPieceStack* pieceStack() const override;
  engine::Vec3 WorldPosition() const override { return {_LocalPosition.x, 0, _LocalPosition.z}; }
  IHexCellView* hexCellView() override { return this; }
  void OnPointerClick(const engine::InputEvent&) override { OnPointerClick(); }
  CellMoveStatusType moveStatus() const override;
  void OnDrop(MapPiece& piece) override;
  void ResetDropStatus() override { ResetDropStatus(nullptr); }
  void Add(MapPiece* piece) override;
  void UpdateMoveHexes() override;

  void UpdateWording() { UpdateStatus(true); }
  void ShowHex(bool state);
  void ShowCountries(bool state, SideType side);
  void UpdateTokenUnits();
  void SetColor(const Color& color);
  void SetInnerColor(const Color& color) { SetColor(color); }
  void SetBorderColor(const Color& color) { SetColor(color); }

  // The pointer over the hex, with the drag object (which holds the dragged counter, if any).
  void OnPointerEnter(HexCellView* cellView, MapPieceMoved* mapPiece);
  void OnPointerExit(MapPieceMoved* mapPiece);
  void UpdateDropStatus(MapPieceMoved* mapPiece);
  void ResetDropStatus(MapPieceMoved* mapPiece);
  void OnDrag(MapPieceMoved*) {}
  void OnPointerClick();
  void ShowTooltip();
  void HideTooltip();
  // The tooltip set by SetTooltip, else the map tooltip holder on the hex's object.
  IHexTooltip* Tooltip() const;
  void SetTooltip(std::shared_ptr<IHexTooltip> tooltip) { tooltip_ = std::move(tooltip); }

  void Remove(MapPiece* piece);
  MapPieceForce* GetFirst(const std::shared_ptr<LandForce>& force) const;
  MapPieceNavalForce* GetFirst(const std::shared_ptr<NavalForce>& force) const;
  MapPiece* GetTop() const;
  void SetOnTop(const std::shared_ptr<GameEntity>& entity);
  void RefreshStack();
  void ClearStack();
  MapPieceStack* GetOrCreateStack();

  // The marks as they stand; null where the hex shows none.
  HexCellComponentHex* coloredHex() const;
  HexCellComponentControl* control() const;
  std::vector<HexCellComponentSupplySource*> supplySources() const;
  HexCellComponentProductionCity* productionCity() const;
  HexCellComponentVictory* victory() const;
  HexCellComponentStarHex* starHex() const;
  HexCellComponentTokenUnit* tokenUnit() const;
  HexCellComponentAtSeaHex* atSeaHex() const;
  HexCellLabel* label() const { return _CellIDLabel; }
  HexMesh* hexMesh() { return &_HexMesh; }
  bool hexShown() const { return hexShown_; }

  // The places of a city's marks inside its hex, by the city's name.
  static engine::Vec3 ControlFlagPosition(const std::string& cityName);
  static engine::Vec3 ProductionCityPosition(const std::string& cityName);
  static engine::Vec3 SupplySourcePosition(int index);

 private:
  template <class T>
  T* FindOverlay() const;
  template <class T>
  T* GetOrCreateOverlay(const std::string& name);
  template <class T>
  void RemoveOverlay();
  void UpdateControl();
  void UpdateSupplySources(bool updateWording);
  void UpdateVictory(bool updateWording);
  void UpdateStarHex();
  void UpdateTokenUnitOverlay(bool updateWording);
  void UpdateProductionCity(bool updateWording);
  void SetRow(int id, bool present, const std::string& text, const std::string& bundle, const std::string& picture,
              bool updateWording);
  std::string CityName() const;

  std::shared_ptr<HexCellView> self_;
  std::weak_ptr<HexCell> _Cell;
  Vector3 _LocalPosition;
  HexMesh _HexMesh;
  HexCellLabel* _CellIDLabel = nullptr;
  float _DistanceRotatedAngle = 0;
  std::shared_ptr<IHexTooltip> tooltip_;
  bool hexShown_ = true;
  bool listening_ = false;
};
