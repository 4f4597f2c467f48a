// Reading <HexGrid> and <TKU>: control entries, limited supply sources and token units.
#include "units/HexGridXMLParser.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "infra/Constants.h"
#include "infra/NumberText.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/NationType.h"
#include "state/SideType.h"
#include "units/LandUnitGroupXMLParser.h"

using xml_attribute::Log;
using xml_attribute::Shown;

namespace {

// The null check comes first, so without a map no number counts as a hex.
bool IsMapHex(const HexGrid* grid, int hex) { return grid && grid->HexWithNumber(hex) != nullptr; }

// The member whose exact name the text is.
template <class E>
std::optional<E> Named(std::string_view text) {
  // A text that names no member may come back as the fallback E{}, so the name is compared with
  // the text again. The fallback's own name still passes.
  E value = xml_attribute::KnownValue<E>(text, E{});
  if (EnumName(value) == text) return value;
  return std::nullopt;
}

// The map's control texts: "*" (retaken by its owner), a side, or a side held since the start.
bool IsControlText(std::string_view text) {
  if (text == HexGrid::HEXGRID_RECAPTURED) return true;
  std::string_view side = text;
  // The suffix is cut before the look-up, so a side with and without it are accepted alike.
  if (side.ends_with(HexGrid::HEXGRID_INITALCONTROL)) side.remove_suffix(HexGrid::HEXGRID_INITALCONTROL.size());
  return Named<SideType>(side).has_value();
}

// A limited-supply key is a nation's name followed by a hex number, such as FR2516.
bool IsSupplySourceKey(const HexGrid* grid, std::string_view key) {
  // The key is split at its first digit: FR2516 gives FR and 2516.
  std::size_t digits = 0;
  while (digits < key.size() && !std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
  if (!Named<NationType>(key.substr(0, digits))) return false;
  std::optional<int> hex = number_text::ParseInt(key.substr(digits));
  // Writing the number back and comparing it refuses other spellings of the same hex, such as
  // FR02516, so that one source cannot appear under two keys.
  return hex && IsMapHex(grid, *hex) && std::to_string(*hex) == key.substr(digits);
}

}  // namespace

// Until a valid hex is read, `hex` is the map's off-map hex, or -1 when there is no map.
TokenUnitXMLParser::TokenUnitXMLParser() {
  auto grid = GD::map();
  hex = grid ? grid->outOfMapMinimalHex : -1;
}

bool TokenUnitXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseTokenUnit(element)) return false;
  auto grid = GD::map();
  // The answer is still true, because the element was a TKU; the caller sees from the empty
  // `units` that there is nothing to place.
  if (!IsMapHex(grid.get(), hex)) return true;
  for (const auto& child : element.children()) {
    // Checked before each child, so the remaining children are not parsed at all and the line is
    // logged once.
    if (units->Count() >= mostUnits) {
      Log("TKU", "token units beyond " + std::to_string(mostUnits) + " are ignored");
      break;
    }
    ParseLandUnits(child);
  }
  return true;
}

bool TokenUnitXMLParser::ParseTokenUnit(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "TKU") return false;
  int read = xml_attribute::LoggedNumber(element, "TKU", "h", 0);
  auto grid = GD::map();
  // `hex` changes only for a hex of the map; otherwise it keeps the constructor's value, which
  // makes Parse skip the children.
  if (IsMapHex(grid.get(), read))
    hex = read;
  else
    Log("TKU", "h " + Shown(xml_attribute::Text(element, "h")) + " is not a hex of the map; its units are ignored");
  return true;
}

bool TokenUnitXMLParser::ParseLandUnits(const pugi::xml_node& child) {
  LandUnitGroupXMLParser reader;
  if (!reader.Parse(child)) return false;
  // One child can bring a whole stack and overshoot the limit. With 5000 allowed and 4990 held,
  // room is 10, and a stack of 25 is cut from index 10 on.
  int room = std::max(0, mostUnits - units->Count());
  if (reader.units->Count() > room) reader.units->RemoveLastItemsFromIndex(room);
  units->Add(reader.units);
  return true;
}

bool HexGridXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseHexGrid(element)) return false;
  if (!grid_) return true;
  // The token units of the map give way to those of the element. This must come before the loop,
  // which adds to whatever stands on each hex.
  grid_->ResetTokenUnits();
  for (const auto& child : element.children()) {
    if (tokenElementsCut_) break;
    ParseTokenUnit(child);
  }
  return true;
}

bool HexGridXMLParser::ParseHexGrid(const pugi::xml_node& element) {
  constexpr const char* tag = "HexGrid";
  if (std::string_view(element.name()) != tag) return false;
  grid_ = GD::map();
  if (!grid_) {
    Log(tag, "there is no map to read into");
    return true;
  }

  xml_attribute::Allowance controls(tag, "control entries", kMaxEntries);
  for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, "control"))) {
    // Each entry uses up allowance before it is examined, so skipped entries count towards the
    // limit too.
    if (controls.Take() == 0) break;
    auto pair = xml_attribute::KeyAndValue(entry);
    // An entry that does not split into key and value ends up without a hex and is skipped by the
    // same test as a bad number.
    std::optional<int> hex = pair ? number_text::ParseInt(pair->first) : std::nullopt;
    if (!hex || !IsMapHex(grid_.get(), *hex)) {
      Log(tag, "control entry " + Shown(entry) + " is not on a hex of the map and is skipped");
      continue;
    }
    if (!IsControlText(pair->second)) {
      Log(tag, "control entry " + Shown(entry) + " names no side and is skipped");
      continue;
    }
    grid_->SetControl(*hex, pair->second);
  }

  xml_attribute::Allowance sources(tag, "lss entries", kMaxEntries);
  for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, "lss"))) {
    if (sources.Take() == 0) break;
    auto pair = xml_attribute::KeyAndValue(entry);
    if (!pair || !IsSupplySourceKey(grid_.get(), pair->first)) {
      Log(tag, "lss entry " + Shown(entry) + " names no nation and hex of the map and is skipped");
      continue;
    }
    std::optional<int> capacity = number_text::ParseInt(pair->second);
    if (!capacity) {
      Log(tag, "lss entry " + Shown(entry) + " has no capacity and is skipped");
      continue;
    }
    // Too large a capacity is lowered, not skipped: 1500 is added as 999.
    if (*capacity > kMaxCapacity) {
      Log(tag, "lss entry " + Shown(entry) + " adds " + std::to_string(kMaxCapacity));
      capacity = kMaxCapacity;
    }
    grid_->AddLimitedSupplySource(pair->first, *capacity);
  }
  return true;
}

bool HexGridXMLParser::ParseTokenUnit(const pugi::xml_node& child) {
  if (std::string_view(child.name()) != "TKU") return false;
  // Testing for equality is enough: elements are counted one at a time, and mostUnits keeps each
  // reader within the units still allowed.
  if (tokenElements_ == kMaxTokenElements || tokenUnits_ == kMaxTokenUnits) {
    Log("HexGrid", "TKU elements beyond " + std::to_string(tokenElements_) + " are ignored");
    // The flag ends the loop in Parse, so the cut is logged once however many elements follow.
    tokenElementsCut_ = true;
    return true;
  }
  // Counted before reading, so elements that bring no units also use up the limit.
  ++tokenElements_;
  TokenUnitXMLParser reader;
  // With 4800 units already read, this element may bring 200.
  reader.mostUnits = kMaxTokenUnits - tokenUnits_;
  reader.Parse(child);
  // This also covers an element with a bad hex, so nothing is ever added at the off-map hex.
  if (reader.units->Count() == 0) return true;
  tokenUnits_ += reader.units->Count();
  grid_->AddTokenUnit(reader.units, reader.hex);
  return true;
}
