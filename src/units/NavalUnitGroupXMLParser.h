// The reader of the <NU> element: one stack of naval units, with its cargo, from a saved game or a log entry.
#pragma once

#include <pugixml.hpp>

#include "units/NavalUnitGroup.h"

// A saved game comes from outside: quantities are bounded, unknown names fall back to their
// defaults, and a ship takes only the cargo it has room for.
class NavalUnitGroupXMLParser {
 public:
  // The most units one element may build; a larger quantity is cut to it.
  static constexpr int MAXQUANTITY = 100;

  // Reads one element into a new `units` group; false when the element is not a recognised <NU>.
  bool Parse(const pugi::xml_node& element);

  NavalUnitGroupPtr units = std::make_shared<NavalUnitGroup>();
};
