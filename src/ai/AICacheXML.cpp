// Writing and reading the hedgehogs and city values the computer keeps between two of its clearings.
#include "ai/AICacheXML.h"

#include <charconv>
#include <string_view>

#include "infra/Constants.h"
#include "infra/SeparatedText.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "persistence/XMLParser.h"
#include "scenario/Hedgehog.h"
#include "state/GD.h"

using xml_attribute::Log;
using xml_attribute::Shown;

namespace ai_cache_xml {

namespace {

// Far more entries than a map has cities for each side and kind of question.
constexpr std::size_t MAXENTRIES = 100000;
// Far beyond the worth of any city.
constexpr int MAXVALUE = 1000000;

// The whole text must be one number: "12a", " 12", "+12" and an empty text give nothing, and so
// does a value too large for an int. A leading minus is accepted, so callers must check the range
// themselves.
std::optional<int> Int(std::string_view text) {
  int value = 0;
  auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsCell(int hex) {
  auto grid = GD::map();
  // Without a map no number is a cell, so the hexes and city values read then are all dropped. The
  // map has to be in place before these tables are loaded.
  return grid && grid->IndexOfHex(hex) >= 0;
}

}  // namespace

std::string HedgehogsXML(const char* tag, const Hedgehogs& zones) {
  std::string text;
  for (const auto& zone : zones) {
    // A null zone or one without a hex table is not written, so fewer zones may be read back than
    // were held.
    if (!zone || !zone->hexes) continue;
    std::vector<std::pair<std::string, std::string>> sizes;
    // A size whose list is null is written with an empty text, which keeps the size itself in the
    // saved form.
    for (const auto& [size, hexes] : *zone->hexes)
      sizes.emplace_back(EnumName(size),
                         hexes ? separated_text::JoinNumbers(*hexes, Constants::Separator3) : std::string());
    text += std::string("<") + tag + " z=\"" + XmlEscape(separated_text::JoinPairs(sizes)) + "\" />\n";
  }
  return text;
}

std::shared_ptr<Hedgehog> ReadHedgehog(const pugi::xml_node& element) {
  auto zone = std::make_shared<Hedgehog>();
  // Counts the pieces over all sizes of the zone, so MAXENTRIES limits the whole element and not
  // each list.
  std::size_t read = 0;
  for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, "z"))) {
    auto pair = separated_text::SplitPair(entry);
    SizeType size = pair ? xml_attribute::KnownValue(pair->first, SizeType::Any) : SizeType::Any;
    // KnownValue answers Any for an unknown name, which alone could not be told from a saved Any.
    // Turning the value back into its name and comparing it with the text separates the two.
    if (!pair || EnumName(size) != pair->first) {
      Log(element.name(), "z entry " + Shown(entry) + " is dropped");
      continue;
    }
    std::vector<int> hexes;
    int dropped = 0;
    for (const auto& piece : separated_text::Split(pair->second, Constants::Separator3)) {
      // An empty piece, such as an empty list yields, is skipped without being counted as dropped.
      // Pieces beyond the limit are also passed over without a log count.
      if (piece.empty() || ++read > MAXENTRIES) continue;
      auto hex = Int(piece);
      if (hex && IsCell(*hex))
        hexes.push_back(*hex);
      else
        ++dropped;
    }
    if (dropped > 0) Log(element.name(), "z: " + std::to_string(dropped) + " pieces that are no hex are dropped");
    // Called even when no hex was kept, so a size saved with an empty list is still handed to the
    // zone.
    zone->AddHexes(hexes, size);
  }
  return zone;
}

std::string ComputerAnswersXML(const CityValues& values, const std::optional<Hedgehogs>& zones) {
  std::string text;
  if (!values.empty()) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // The map is walked in key order, by hex, then side, then siege, so equal tables give equal
    // text.
    for (const auto& [key, value] : values) {
      const auto& [hex, side, siege] = key;
      // A besieged city in hex 512 gets the key parts 512, the side's name and 1.
      // ReadComputerAnswer expects exactly these three, in this order.
      pairs.emplace_back(separated_text::JoinCompositeKey({std::to_string(hex), EnumName(side), siege ? "1" : "0"}),
                         std::to_string(value));
    }
    text += "<CityValues v=\"" + XmlEscape(separated_text::JoinPairs(pairs)) + "\" />\n";
  }
  // Hedgehogs built, even none, are an answer the computer asks no more.
  if (zones) text += "<Hedgehogs>\n" + HedgehogsXML("Zone", *zones) + "</Hedgehogs>\n";
  return text;
}

// City values are added to what the table already holds, while hedgehogs replace the earlier ones.
// The true result means the element was recognised, even if every entry in it was dropped.
bool ReadComputerAnswer(const pugi::xml_node& element, CityValues& values, std::optional<Hedgehogs>& zones) {
  const std::string_view name = element.name();
  if (name == "CityValues") {
    int dropped = 0;
    for (const auto& entry : xml_attribute::ListEntries(xml_attribute::Text(element, "v"))) {
      auto pair = separated_text::SplitPair(entry);
      auto key = pair ? separated_text::SplitCompositeKey(pair->first) : std::vector<std::string>{};
      // An empty text reads as no number, as an entry without its parts must.
      auto hex = Int(key.size() == 3 ? std::string_view(key[0]) : std::string_view());
      SideType side = key.size() == 3 ? xml_attribute::KnownValue(key[1], SideType::None) : SideType::None;
      auto value = Int(pair ? std::string_view(pair->second) : std::string_view());
      // The order of the tests matters: a key without exactly three parts leaves hex empty, so the
      // test stops before key[2] is reached. A full table refuses further entries, even for a key
      // it already has.
      if (!hex || !IsCell(*hex) || side == SideType::None || (key[2] != "0" && key[2] != "1") || !value ||
          *value < -MAXVALUE || *value > MAXVALUE || values.size() >= MAXENTRIES) {
        ++dropped;
        continue;
      }
      // If a key comes twice, the later entry wins.
      values[{*hex, side, key[2] == "1"}] = *value;
    }
    if (dropped > 0) Log("CityValues", std::to_string(dropped) + " entries that name no city value are dropped");
    return true;
  }
  if (name == "Hedgehogs") {
    Hedgehogs read;
    for (const auto& child : element.children("Zone"))
      if (read.size() < MAXENTRIES) read.push_back(ReadHedgehog(child));
    // Assigned even when no zone was read, so an empty saved element restores an empty answer and
    // not an unanswered question.
    zones = std::move(read);
    return true;
  }
  return false;
}

}  // namespace ai_cache_xml
