// The readers of the <LandBattles> and <LB> elements of a saved game, an undo snapshot or a log entry.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "infra/Enum.h"
#include "infra/LogUtil.h"
#include "persistence/XMLParser.h"

class LandBattle;
class LandUnitGroup;

namespace battle_xml {

// A whole number of the element held to low..high. An absent or empty attribute gives the
// fallback quietly; one that is no number, overflows or lies outside the range gives it with a
// log line naming the element and the attribute.
int BoundedNumber(const pugi::xml_node& element, const char* name, int low, int high, int fallback);

// The enumeration value named or numbered; the fallback, with a log line when the attribute was
// written, for anything else.
template <class E>
E KnownName(const pugi::xml_node& element, const char* name, E fallback) {
  std::string text = xml_attribute::Text(element, name);
  if (text.empty()) return fallback;
  E value = xml_attribute::KnownValue<E>(text, fallback);
  if (value == fallback && text != EnumName(fallback))
    LogUtil::LogMessage(std::string(element.name()) + " element: " + name + " \"" + text + "\" is no known name; " +
                        EnumName(fallback) + " kept");
  return value;
}

// The commander the attribute names: the one of that name on the map, else one made by name, as a
// battle keeps its commanders after they have left the map (killed, captured, called home) and
// its record names them still. Null when the attribute is absent, empty or names nobody known.
template <class Commander, class Name, class Find>
std::shared_ptr<Commander> CommanderAttribute(const pugi::xml_node& element, const char* name, Find findOnMap) {
  Name commander = KnownName(element, name, Name::None);
  if (commander == Name::None) return nullptr;
  if (auto onMap = findOnMap(commander)) return onMap;
  return std::make_shared<Commander>(commander);
}

}  // namespace battle_xml

// A saved game comes from outside (a file, or the other player's device): numbers, hexes, dice
// and list lengths are bounded, unknown names read as their defaults and each value dropped
// leaves one line in the technical log; the rest of the element is kept.
class LandBattleXMLParser : public XMLParser {
 public:
  // The most hexes a side's list may hold, and the most entries of the other lists.
  static constexpr int kMaxListLength = 100;

  // False when the element is not an <LB>; otherwise reads it into a new `landBattle`.
  bool Parse(const pugi::xml_node& element) override;
  bool ParseLandBattle(const pugi::xml_node& element);
  bool ParseAttackerLostLandUnits(const pugi::xml_node& node);
  bool ParseDefenderLostLandUnits(const pugi::xml_node& node);
  void ParseLandUnitGroup(const pugi::xml_node& node, bool att);

  std::shared_ptr<LandBattle> landBattle;
};

// Reads each <LB> child into the game's battle table; a battle whose number lies outside 1 to 100
// is skipped with a log line.
class LandBattlesXMLParser : public XMLParser {
 public:
  bool Parse(const pugi::xml_node& element) override;
  bool ParseLandBattle(const pugi::xml_node& node);
};
