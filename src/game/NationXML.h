// The reader of the saved <Nations> element; its writer is Nation::ToXML.
#pragma once

#include <pugixml.hpp>

#include "persistence/XMLParser.h"

// A saved game comes from outside: names that do not parse fall back to the documented defaults
// and numbers are kept within the range the game itself ever holds.
class NationXMLParser : public XMLParser {
 public:
  // Applies every <Nation> child of the element, in document order; answers true.
  bool Parse(const pugi::xml_node& nations) override;
  // Applies one <Nation> element to the nation it names; false for any other node.
  bool ParseNation(const pugi::xml_node& node);
};
