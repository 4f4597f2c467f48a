// The terrain legend: the winter weather, the terrains and the hex sides of one hex or of the whole map, with
// their movement costs, combat modifiers and notes.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "map/TerrainType.h"
#include "widgets/SubWindowViewController.h"
#include "widgets/UIToolkit.h"

enum class WeatherType { Clear = 0, Winter = 1, Cold = 2, Poor = 3, Wet = 4 };
PELLMOOR_ENUM_NAMES(WeatherType, Clear, Winter, Cold, Poor, Wet);

// A picture of the legend by the name of a terrain, a hex side or a weather: the bundle's file when
// there is one, else drawn (a hex in the terrain's colour, a side across a hex, snow).
class TerrainLegendImage : public UIImage {
 public:
  void Paint(UIPaintContext& context) override;
};

// One row of the legend: its picture and its text.
class TerrainInfoEntity : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Set(TerrainType terrain);
  void Set(HexSideType hexside);
  void Set(WeatherType weather);
  void SetImage(const std::string& name);
  // The text takes what the picture leaves of a column that wide.
  void FitWidth(float width);

  // The text of a row: the name, then the cost and modifier when above 0, then the note.
  static std::string RowText(const std::string& name, int cost, int modifier, const std::string& note);
  // A row laid out as the legend's template lays it out.
  static TerrainInfoEntity* Build(engine::SceneObject* parent);

  InterfaceRef<UIImage> _Image;
  InterfaceRef<UITextLabel> _Text;
};

class TerrainInfoSubView : public SubWindowViewController {
 public:
  static constexpr const char* kBundle = "mapeurope";

  // Fills the legend for the hex (below 1: the whole legend); the caller then shows it.
  void Set(int hex);
  WeatherType GetWeather() const;
  std::vector<TerrainType> GetTerrainTypes() const;
  std::vector<HexSideType> GetHexSideTypes() const;
  // Sizes the dialog for that many rows, as fractions of its parent.
  void AdjustAnchors(int itemsCount);
  static void SetAnchors(RectTransform& rect, int itemsCount);
  // The grid's columns share the dialog's inner width.
  void FitColumns(float innerWidth);
  void AdaptToMobileFormat() {}
  void OnDestroy() override;
  void CloseLegend() { OnClose(); }

  // The rows under the list root, in display order, hidden ones included.
  std::vector<TerrainInfoEntity*> Rows() const;

  // The legend as the HUD lays it out, hidden, under the sub-windows' parent.
  static TerrainInfoSubView* Build(engine::SceneObject* parent);

  engine::Handle<engine::SceneObject> _ListRoot;
  InterfaceRef<UITextLabel> _Title;
  InterfaceRef<UIButton> closeButtonPC;
  InterfaceRef<UIButton> closeButtonMobile;
  int hex = -1;
};
