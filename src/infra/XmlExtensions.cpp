// Attribute look-up on XML elements.
#include "infra/XmlExtensions.h"

std::string XmlExtensions::GetAttributeByItemName(const pugi::xml_node& node, const char* itemName) {
  if (!itemName) return {};
  // pugixml answers an empty value for a missing attribute and for a null element alike.
  return node.attribute(itemName).value();
}
