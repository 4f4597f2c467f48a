// The Europe map's construction, its variants, the retreat exception and the Egypt hex lists.
#include "map/EuropeanMap.h"

#include <memory>

#include "scenario/MapHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

namespace {
// The island hex "Walcherin" and the hex it may be reached from by retreat.
constexpr int kWalcherinCoastHex = 3217;
constexpr int kWalcherinHex = 3317;
}  // namespace

EuropeanMap::EuropeanMap(MapType variant) {
  SetGridParameters();
  InitGrid();
  SetViewParameters();

  // The only reading of the scenario: a map built while none is set is the plain configuration.
  std::shared_ptr<Scenario> scenario = GD::scenario();
  HideOffMapHexes(scenario && hooks::Map(scenario)->KeepAtSeaHexOnMap(),
                  scenario && hooks::Map(scenario)->OpensEgyptCorner());

  LayLandTerrain();
  AddPlaceNames();
  AddLandSides();
  if (variant == MapType::MapEuropeWithEgypt) {
    LayEgyptTerrain();
    AddEgyptPlaceNames();
    AddEgyptSides();
  }
  HideEgyptSeaHexes();
  // A scenario that opens the corner keeps its at-sea hex, where its forces wait to land, on the map.
  if (scenario && hooks::Map(scenario)->OpensEgyptCorner() && variant == MapType::MapEuropeWithEgypt)
    if (HexCell* atSea = CellWithNumber(hooks::Map(scenario)->AtSeaHex())) atSea->RemoveTerrain(TerrainType::Hidden);

  AddProductionCities();
  AddMapAreas();
  // Fixes the default area's list from the Hidden flags and the areas as they now stand.
  DefautMapAreaHexes();
  AddPorts();
  AddSeaAreas();
  AddLandOnlySides();
}

void EuropeanMap::SetGridParameters() {
  mapType = MapType::MapEurope;
  assetBundleName = "mapeurope";
  defaultMapArea = 2;
  hexOffset = 101;
  numberOfHexesInWidth = 57;
  numberOfHexesInHeight = 53;
  outOfMapMinimalHex = -200;
  topology = HexGridTopology::PeakNS_OddRowToTheLeft;
  // Column 57 of every even row lies beyond the map.
  rowDifference = HexGridRowDifference::OneMoreHexOnOddRow;
  defaultTerrain = TerrainType::Clear;
}

void EuropeanMap::SetViewParameters() {
  ratioZoomMin_X = {1.0f, 0.5f};
  ratioZoomMax_X = {1.05f, 0.4f};
  ratioZoomMin_Z = {1.0f, 0.7f};
  ratioZoomMax_Z = {1.0f, 0.6f};
  mapOverlayLocalPosition = {-4.9f, 0.0f, -2.1f};
  mapOverlayLocalScale = {8.386f, 8.283f, 1.0f};
  mapOverlayMargin_Width = 1.02f;
  mapOverlayMargin_Height = 1.02f;
  mapOverlaySpriteName_Map = "Map_Scenarios";
}

bool EuropeanMap::MayForceRetreatTo(int fromHex, int hex) const {
  if (fromHex == kWalcherinCoastHex && hex == kWalcherinHex) return true;
  return HexGrid::MayForceRetreatTo(fromHex, hex);
}

std::vector<int> EuropeanMap::NilBorder() {
  return {1149, 1146, 1147, 1046, 1047, 1148, 1048, 948, 947, 847, 846, 747, 748, 647,
          648,  548,  549,  448,  449,  349,  350,  450, 351, 250, 249, 150, 149};
}

std::vector<int> EuropeanMap::Sinai() {
  return {749, 750, 848, 849, 850, 948, 949, 950, 951, 1048, 1049, 1050, 1051, 1149, 1151};
}

EuropeanMapWithEgypt::EuropeanMapWithEgypt() : EuropeanMap(MapType::MapEuropeWithEgypt) {
  displayPortBoxes = true;
  mapOverlaySpriteName_Map = "Map_Campaign_Egypt";
}

EuropeanMapWithWorld::EuropeanMapWithWorld() : EuropeanMap(MapType::MapeuropeWithWorld) {
  displayPortBoxes = true;
  displayProductionCities = true;
}
