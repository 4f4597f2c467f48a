// The reader of the <LU> element: one stack of land units from a saved game or an undo snapshot.
#pragma once

#include <pugixml.hpp>

#include "units/LandUnitGroup.h"
#include "units/UnitGroupXMLParser.h"

// A saved game comes from outside (a file, or the other player's device): quantities are bounded,
// unknown names fall back to their defaults and a unique leader is built at most once.
class LandUnitGroupXMLParser : public UnitGroupXMLParser<LandUnitGroup> {
 public:
  // Reads one element into a new `units` group; false when the element is not a recognised <LU>.
  bool Parse(const pugi::xml_node& element) override { return Parse(element, nullptr); }
  // The same, dropping named leaders already present in `alreadyRead` (the units read so far for
  // the same holder).
  bool Parse(const pugi::xml_node& element, const LandUnitGroup* alreadyRead);
};
