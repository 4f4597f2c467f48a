// The reader of the <NU> element: one stack of naval units, with its cargo, from a saved game or a log entry.
#pragma once

#include <pugixml.hpp>

#include "units/NavalUnitGroup.h"
#include "units/UnitGroupXMLParser.h"

// A saved game comes from outside: quantities are bounded, unknown names fall back to their
// defaults, and a ship takes only the cargo it has room for.
class NavalUnitGroupXMLParser : public UnitGroupXMLParser<NavalUnitGroup> {
 public:
  // Reads one element into a new `units` group; false when the element is not a recognised <NU>.
  bool Parse(const pugi::xml_node& element) override;
};
