// The readers of the saved elements that hold a bare group of units: the land and naval force
// pools, the prisoners and the dynamic reinforcements of one month.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "persistence/XMLParser.h"
#include "sequence/GameSequence.h"
#include "units/LandUnitGroupXMLParser.h"
#include "units/NavalUnitGroupXMLParser.h"

// One element of unit children read into one group. A saved game comes from outside: the group
// holds at most kMaxUnits units, whatever the element says.
template <class Group, class UnitReader>
class UnitPoolXMLParser : public XMLParser {
 public:
  // The most units one element may bring into the game.
  static constexpr int kMaxUnits = 5000;

 protected:
  // Appends the units of every child the unit reader recognises, in document order.
  static void ReadUnits(const pugi::xml_node& element, const char* tag, Group& into) {
    xml_attribute::Allowance allowance(tag, "units", kMaxUnits - into.Count());
    for (const auto& child : element.children()) {
      if (allowance.Exhausted()) {
        allowance.Take();
        break;
      }
      UnitReader reader;
      if (!reader.Parse(child)) continue;
      int taken = allowance.Take(reader.units->Count());
      if (taken < reader.units->Count()) reader.units->RemoveLastItemsFromIndex(taken);
      into.Add(reader.units);
    }
  }
};

// An element named `Tag` whose unit children make `pool`.
template <class Group, class UnitReader, const char* Tag>
class ForcePoolXMLParserOf : public UnitPoolXMLParser<Group, UnitReader> {
 public:
  std::shared_ptr<Group> pool = std::make_shared<Group>();

  bool Parse(const pugi::xml_node& element) override {
    if (!ParseForcePool(element)) return false;
    UnitPoolXMLParser<Group, UnitReader>::ReadUnits(element, Tag, *pool);
    return true;
  }
  // Whether the element is the reader's own.
  bool ParseForcePool(const pugi::xml_node& element) const { return std::string_view(element.name()) == Tag; }
};

// An element named `Tag` with the month `y`, `m` of its unit children. A month that is no month
// of a calendar brings no units.
template <class Group, class UnitReader, const char* Tag>
class DynamicReinforcementXMLParserOf : public UnitPoolXMLParser<Group, UnitReader> {
 public:
  YearMonth ym;
  std::shared_ptr<Group> units = std::make_shared<Group>();

  bool Parse(const pugi::xml_node& element) override {
    if (!ParseYearMonth(element)) return false;
    if (ym.year < 1 || ym.month < 1 || ym.month > 12) {
      xml_attribute::Log(Tag, "month " + std::to_string(ym.year) + "-" + std::to_string(ym.month) +
                                  " is no month; its units are ignored");
      return true;
    }
    UnitPoolXMLParser<Group, UnitReader>::ReadUnits(element, Tag, *units);
    return true;
  }
  // Whether the element is the reader's own; reads its month.
  bool ParseYearMonth(const pugi::xml_node& element) {
    if (std::string_view(element.name()) != Tag) return false;
    ym =
        YearMonth(xml_attribute::LoggedNumber(element, Tag, "y", 0), xml_attribute::LoggedNumber(element, Tag, "m", 0));
    return true;
  }
};

namespace unit_pool_tags {
inline constexpr char LandForcePool[] = "LandForcePool";
inline constexpr char NavalForcePool[] = "NavalForcePool";
inline constexpr char Captured[] = "Captured";
inline constexpr char DynamicLandReinforcement[] = "DynamicLandReinforcement";
inline constexpr char DynamicNavalReinforcement[] = "DynamicNavalReinforcement";
}  // namespace unit_pool_tags

// <LandForcePool>: the land units waiting to come back into play.
class LandForcePoolXMLParser
    : public ForcePoolXMLParserOf<LandUnitGroup, LandUnitGroupXMLParser, unit_pool_tags::LandForcePool> {};
// <NavalForcePool>: the ships waiting to be built again.
class NavalForcePoolXMLParser
    : public ForcePoolXMLParserOf<NavalUnitGroup, NavalUnitGroupXMLParser, unit_pool_tags::NavalForcePool> {};
// <Captured>: the prisoners.
class CapturedXMLParser : public ForcePoolXMLParserOf<LandUnitGroup, LandUnitGroupXMLParser, unit_pool_tags::Captured> {
};
// <DynamicLandReinforcement>: land units the rules scheduled for the month.
class DynamicLandReinforcementXMLParser
    : public DynamicReinforcementXMLParserOf<LandUnitGroup, LandUnitGroupXMLParser,
                                             unit_pool_tags::DynamicLandReinforcement> {};
// <DynamicNavalReinforcement>: ships the rules scheduled for the month.
class DynamicNavalReinforcementXMLParser
    : public DynamicReinforcementXMLParserOf<NavalUnitGroup, NavalUnitGroupXMLParser,
                                             unit_pool_tags::DynamicNavalReinforcement> {};
