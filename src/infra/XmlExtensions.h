// Attribute look-up on XML elements that answers empty text instead of failing.
#pragma once

#include <pugixml.hpp>
#include <string>

class XmlExtensions {
 public:
  // The text of the attribute named exactly `itemName` (case significant); empty text when the
  // element has no such attribute or the attribute has no value, so that the reader's default applies.
  static std::string GetAttributeByItemName(const pugi::xml_node& node, const char* itemName);
};
