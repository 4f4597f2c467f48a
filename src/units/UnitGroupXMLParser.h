// The frame shared by the readers of the <LU> and <NU> elements.
#pragma once

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "infra/Enum.h"
#include "infra/LogUtil.h"
#include "persistence/XMLParser.h"

// One element is one stack of units of the group type: a saved game comes from outside, so the
// quantity is bounded and every unit read gets the points spent that the element writes.
template <class Group>
class UnitGroupXMLParser : public XMLParser {
 public:
  // The most units one element may build; a larger quantity is cut to it.
  static constexpr int kMaxQuantity = 100;
  // Far more movement points than any unit spends in a turn.
  static constexpr int kMaxMovementAllowanceUsed = 99999;

  std::shared_ptr<Group> units = std::make_shared<Group>();

 protected:
  // Starts a new, empty group of units; whether the element is one of that tag.
  bool Begin(const pugi::xml_node& element, const char* tag) {
    units = std::make_shared<Group>();
    return std::string_view(element.name()) == tag;
  }

  // The quantity `q`: `absent` when not written, 0 for anything below, cut to kMaxQuantity.
  static int Quantity(const pugi::xml_node& element, const char* tag, int absent) {
    std::string text = xml_attribute::Text(element, "q");
    int quantity = text.empty() ? absent : std::max(0, xml_attribute::LoggedNumber(element, tag, "q", 0));
    if (quantity <= kMaxQuantity) return quantity;
    LogUtil::LogMessage(std::string(tag) + " element: quantity " + text + " cut to " + std::to_string(kMaxQuantity));
    return kMaxQuantity;
  }

  // The movement points spent, `mau`, for every unit read, when the element writes them. A unit
  // whose move has ended stands at 99 and may spend on from there (a forced march, a retreat), so
  // the bound only keeps damage out.
  void ReadMovementAllowanceUsed(const pugi::xml_node& element) const {
    if (xml_attribute::Text(element, "mau").empty()) return;
    int used = xml_attribute::LoggedNumber(element, element.name(), "mau", 0, 0, kMaxMovementAllowanceUsed);
    for (const auto& unit : *units) unit->movementAllowanceUsed = used;
  }
};
