// Writing <HexGrid>: what changes on the map during play. It sits with the units because the
// token units are written by their group.
#include <string>
#include <type_traits>

#include "infra/Constants.h"
#include "map/HexGrid.h"
#include "units/LandUnitGroup.h"

namespace {

// Entries joined by the list separator, with none after the last: the reader splits them back.
template <class Table>
std::string Joined(const Table& table) {
  std::string text;
  for (const auto& [key, value] : table) {
    if (!text.empty()) text += Constants::Separator;
    if constexpr (std::is_same_v<std::decay_t<decltype(key)>, int>)
      text += std::to_string(key);
    else
      text += key;
    text += Constants::Separator2;
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
      text += std::to_string(value);
    else
      text += value;
  }
  return text;
}

}  // namespace

std::string HexGrid::ToXML() const {
  std::string text = "<HexGrid name=\"" + EnumName(mapType) + "\" ";
  if (!_ControlledHexes.empty()) text += "control=\"" + Joined(_ControlledHexes) + "\" ";
  if (!_LimitedSupplySources.empty()) text += "lss=\"" + Joined(_LimitedSupplySources) + "\" ";
  text += ">\n";
  if (!_TokenUnits.empty()) {
    for (const auto& [hex, units] : _TokenUnits)
      text += "<TKU h=\"" + std::to_string(hex) + "\" >" + (units ? units->ToXML() : std::string()) + "</TKU>";
    text += "\n";
  }
  return text + "</HexGrid>\n";
}
