// The readers of the saved <HexGrid> element (city control, limited supply sources, token units)
// and of its <TKU> children.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "persistence/XMLParser.h"
#include "units/LandUnitGroup.h"

class HexGrid;

// One <TKU>: the token units standing on one hex. A hex that is not a hex of the map leaves `hex`
// at the map's off-map hex and reads no units.
class TokenUnitXMLParser : public XMLParser {
 public:
  // The most token units one element may bring.
  static constexpr int kMaxUnits = 5000;

  TokenUnitXMLParser();
  bool Parse(const pugi::xml_node& element) override;
  // Whether the element is a <TKU>; reads its hex.
  bool ParseTokenUnit(const pugi::xml_node& element);
  // Appends the units of one <LU> child; whether it was one.
  bool ParseLandUnits(const pugi::xml_node& child);

  std::shared_ptr<LandUnitGroup> units = std::make_shared<LandUnitGroup>();
  int hex;
  // What the element may still bring; the grid's reader lowers it to what the grid may still take.
  int mostUnits = kMaxUnits;
};

// <HexGrid>, read into the current map model (the scenario's map: its `name` is not read). A saved
// game comes from outside: only hexes of the map, known sides and nations are taken, every list is
// bounded, and each skipped entry leaves a line in the technical log.
class HexGridXMLParser : public XMLParser {
 public:
  // The most `control` and `lss` entries, <TKU> elements and token units of one element.
  static constexpr int kMaxEntries = 2000;
  static constexpr int kMaxTokenElements = 500;
  static constexpr int kMaxTokenUnits = 5000;
  // The largest capacity one `lss` entry may add.
  static constexpr int kMaxCapacity = 999;

  bool Parse(const pugi::xml_node& element) override;
  // Whether the element is a <HexGrid>; reads its control and limited-supply entries.
  bool ParseHexGrid(const pugi::xml_node& element);
  // Puts the units of one <TKU> child on the map; whether it was one.
  bool ParseTokenUnit(const pugi::xml_node& child);

 private:
  std::shared_ptr<HexGrid> grid_;
  int tokenElements_ = 0;
  int tokenUnits_ = 0;
  bool tokenElementsCut_ = false;
};
