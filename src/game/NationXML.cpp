// The saved form of the nations: the <Nation> element written by each nation, the <Nations>
// section of the game, and their reader.
#include "game/NationXML.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "game/GameData.h"
#include "infra/LogUtil.h"
#include "infra/XmlText.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {
// Only the value is escaped, so the name must already be plain XML. The blank at the end lets the
// next attribute or the closing mark follow directly.
void AppendAttribute(std::string& text, const char* name, const std::string& value) {
  text += name;
  text += "=\"";
  text += XmlEscape(value);
  text += "\" ";
}

}  // namespace

// Type and side are written for each nation, the rest only under a condition, mostly that they
// differ from a resting value. The reader leaves most absent fields as they are, so a nation
// should hold those resting values before a save is applied to it.
std::string Nation::ToXML() const {
  std::string text = "<Nation ";
  AppendAttribute(text, "t", EnumName(_nationType));
  AppendAttribute(text, "s", EnumName(side));
  if (occupiedBy != SideType::None) AppendAttribute(text, "ob", EnumName(occupiedBy));
  if (alignmentType != AlignmentType::None) AppendAttribute(text, "at", EnumName(alignmentType));
  if (UseEntry()) AppendAttribute(text, "el", std::to_string(entryLevel));
  // Zero is written, since only a negative count means none. A lastConqueredAbsoluteTurn of zero,
  // by contrast, is left out.
  if (timedNeutrality >= 0) AppendAttribute(text, "tn", std::to_string(timedNeutrality));
  if (ppReceived != 0) AppendAttribute(text, "ppr", std::to_string(ppReceived));
  if (lastConqueredAbsoluteTurn > 0) AppendAttribute(text, "lcat", std::to_string(lastConqueredAbsoluteTurn));
  if (conqueringNationType != NationType::Undefined) AppendAttribute(text, "cnt", EnumName(conqueringNationType));
  text += "/>\n";
  return text;
}

std::string GameData::GetNationsXML() const {
  std::string text = "<Nations>\n";
  // Nations not in play get no element, so loading applies nothing to them and they keep the side
  // they already had.
  for (const auto& nation : AllNations())
    if (nation->side != SideType::NotInPlay) text += nation->ToXML();
  text += "</Nations>\n";
  return text;
}

void GameData::ParseNation(const pugi::xml_node& node) {
  if (std::strcmp(node.name(), "Nations") != 0) return;
  NationXMLParser().Parse(node);
}

bool NationXMLParser::Parse(const pugi::xml_node& nations) {
  // The answer of ParseNation is dropped, so a refused child does not stop those after it. If a
  // nation appears twice, the later element is applied over the earlier.
  for (const pugi::xml_node& child : nations.children()) ParseNation(child);
  return true;
}

bool NationXMLParser::ParseNation(const pugi::xml_node& node) {
  if (node.type() != pugi::node_element || std::strcmp(node.name(), "Nation") != 0) return false;
  using xml_attribute::LoggedEnumeration;
  using xml_attribute::LoggedNumber;
  using xml_attribute::Present;
  constexpr int kMost = std::numeric_limits<int>::max();
  std::string typeText = xml_attribute::Text(node, "t");
  NationType type = xml_attribute::KnownValue(typeText, NationType::Undefined);
  // Undefined is also the fallback for text that cannot be read, so the text itself has to tell a
  // real Undefined, by name or as "0", from a failure.
  bool known = type != NationType::Undefined || typeText == EnumName(NationType::Undefined) || typeText == "0";
  // A type without a country would be kept as a typeless nation, written back as Undefined.
  if (!known || !Nation::InCatalogue(type)) {
    xml_attribute::Log("Nation",
                       "t " + xml_attribute::Shown(typeText) + " is not a nation of the game; the element is refused");
    return false;
  }
  // Fetched only after the checks, so a refused element has changed no nation.
  auto nation = GD::GetNation(type);

  nation->side = LoggedEnumeration(node, "Nation", "s", SideType::NotInPlay);
  if (Present(node, "ob")) nation->occupiedBy = LoggedEnumeration(node, "Nation", "ob", SideType::None);
  if (Present(node, "at")) nation->alignmentType = LoggedEnumeration(node, "Nation", "at", AlignmentType::None);
  // The game never holds an entry level outside 0 to 13, nor a count of turns below -1 (none).
  if (Present(node, "el")) nation->entryLevel = LoggedNumber(node, "Nation", "el", 0, 0, 13);
  if (Present(node, "tn")) nation->timedNeutrality = LoggedNumber(node, "Nation", "tn", 0, -1, kMost);
  if (Present(node, "ppr")) nation->ppReceived = LoggedNumber(node, "Nation", "ppr", 0);
  if (Present(node, "lcat")) nation->lastConqueredAbsoluteTurn = LoggedNumber(node, "Nation", "lcat", 0, -1, kMost);
  // Like the side, read without a Present test: the writer omits an Undefined conqueror, so a
  // missing attribute has to clear one left from before.
  nation->conqueringNationType = LoggedEnumeration(node, "Nation", "cnt", NationType::Undefined);
  return true;
}
