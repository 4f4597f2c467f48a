// The built-in map of Europe and the Mediterranean, with its Egypt and world variants.
#pragma once

#include <vector>

#include "map/HexGrid.h"

// The whole map is laid down by the constructor. Two corners depend on the scenario of the game
// being set up (read from the game state when the map is built) and one on the variant built.
class EuropeanMap : public HexGrid {
 public:
  EuropeanMap() : EuropeanMap(MapType::MapEurope) {}

  // A force on 3217 may also retreat to the island hex 3317 across their sea crossing (one way
  // only); otherwise the grid's rule.
  using HexGrid::MayForceRetreatTo;
  bool MayForceRetreatTo(int fromHex, int hex) const override;

  // Hex lists the Egypt scenarios test forces and cities against; each call gives a new list.
  // The Nile from the delta past Cairo up to Aswan.
  static std::vector<int> NilBorder();
  std::vector<int> BawitiOasis() const { return {545, 644, 645}; }
  static std::vector<int> Sinai();

 protected:
  // The variant decides whether the Egypt corner is laid down: a base constructor cannot ask
  // which derived map it is building. mapType stays MapEurope for every variant.
  explicit EuropeanMap(MapType variant);

 private:
  // Construction steps, in the order the constructor runs them.
  void SetGridParameters();
  void SetViewParameters();
  void HideOffMapHexes(bool keepMarengoAtSeaHex, bool keepEgyptBlock);
  void LayLandTerrain();
  void AddPlaceNames();
  void AddLandSides();
  void LayEgyptTerrain();
  void AddEgyptPlaceNames();
  void AddEgyptSides();
  void HideEgyptSeaHexes();
  void AddProductionCities();
  void AddMapAreas();
  void AddPorts();
  void AddSeaAreas();
  void AddLandOnlySides();
};

// Shows the port boxes and the Egypt map picture; the Egypt corner is laid down on it.
class EuropeanMapWithEgypt : public EuropeanMap {
 public:
  EuropeanMapWithEgypt();
};

// Shows the port boxes and marks the production cities.
class EuropeanMapWithWorld : public EuropeanMap {
 public:
  EuropeanMapWithWorld();
};
