// The saved sections of the prisoners, the force pools and the dynamic reinforcements, taken into
// the game from their readers.
#include <string>
#include <string_view>

#include "game/GameData.h"
#include "persistence/XMLParser.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "units/UnitPoolXMLParser.h"

namespace {

// Reads the element with a new reader of its kind; the taker gets the reader once it read its own.
template <class Reader, class Taker>
bool ReadWith(const pugi::xml_node& node, Taker take) {
  Reader reader;
  if (!reader.Parse(node)) return false;
  take(reader);
  return true;
}

// A month's element, counted against the elements read so far; its units join the month's.
template <class Reader, class Adder>
bool ReadMonth(const pugi::xml_node& node, const char* tag, int& read, Adder add) {
  if (std::string_view(node.name()) != tag) return false;
  constexpr int most = GameData::MAXDYNAMICREINFORCEMENTELEMENTS;
  if (read >= most) {
    if (read == most) xml_attribute::Log(tag, "elements beyond " + std::to_string(most) + " are ignored");
    read = most + 1;
    return true;
  }
  ++read;
  return ReadWith<Reader>(node, [&add](Reader& reader) {
    if (reader.units->Count() > 0) add(reader.ym, reader.units);
  });
}

}  // namespace

bool GameData::ParseCaptured(const pugi::xml_node& node) {
  return ReadWith<CapturedXMLParser>(node, [this](CapturedXMLParser& reader) { capturedLandUnits = reader.pool; });
}

bool GameData::ParseLandForcePool(const pugi::xml_node& node) {
  return ReadWith<LandForcePoolXMLParser>(node,
                                          [this](LandForcePoolXMLParser& reader) { landForcePool = reader.pool; });
}

bool GameData::ParseNavalForcePool(const pugi::xml_node& node) {
  return ReadWith<NavalForcePoolXMLParser>(node,
                                           [this](NavalForcePoolXMLParser& reader) { navalForcePool = reader.pool; });
}

bool GameData::ParseDynamicLandReinforcement(const pugi::xml_node& node) {
  return ReadMonth<DynamicLandReinforcementXMLParser>(
      node, unit_pool_tags::DynamicLandReinforcement, _DynamicReinforcementElementsRead,
      [this](const YearMonth& ym, const auto& units) { AddDynamicLandReinforcement(ym, units); });
}

bool GameData::ParseDynamicNavalReinforcement(const pugi::xml_node& node) {
  return ReadMonth<DynamicNavalReinforcementXMLParser>(
      node, unit_pool_tags::DynamicNavalReinforcement, _DynamicReinforcementElementsRead,
      [this](const YearMonth& ym, const auto& units) { AddDynamicNavalReinforcement(ym, units); });
}
