// The saved form of the nations: the <Nation> element written by each nation, the <Nations>
// section of the game, and their reader.
#include "game/NationXML.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/GameData.h"
#include "infra/LogUtil.h"
#include "infra/XmlText.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {
void AppendAttribute(std::string& text, const char* name, const std::string& value) {
  text += name;
  text += "=\"";
  text += XmlEscape(value);
  text += "\" ";
}

}  // namespace

std::string Nation::ToXML() const {
  std::string text = "<Nation ";
  AppendAttribute(text, "t", EnumName(_nationType));
  AppendAttribute(text, "s", EnumName(side));
  if (occupiedBy != SideType::None) AppendAttribute(text, "ob", EnumName(occupiedBy));
  if (alignmentType != AlignmentType::None) AppendAttribute(text, "at", EnumName(alignmentType));
  if (UseEntry()) AppendAttribute(text, "el", std::to_string(entryLevel));
  if (timedNeutrality >= 0) AppendAttribute(text, "tn", std::to_string(timedNeutrality));
  if (ppReceived != 0) AppendAttribute(text, "ppr", std::to_string(ppReceived));
  if (lastConqueredAbsoluteTurn > 0) AppendAttribute(text, "lcat", std::to_string(lastConqueredAbsoluteTurn));
  if (conqueringNationType != NationType::Undefined) AppendAttribute(text, "cnt", EnumName(conqueringNationType));
  text += "/>\n";
  return text;
}

std::string GameData::GetNationsXML() const {
  std::string text = "<Nations>\n";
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
  for (const pugi::xml_node& child : nations.children()) ParseNation(child);
  return true;
}

bool NationXMLParser::ParseNation(const pugi::xml_node& node) {
  if (node.type() != pugi::node_element || std::strcmp(node.name(), "Nation") != 0) return false;
  auto read = [&node](const char* name) { return xml_attribute::Text(node, name); };
  std::string typeText = read("t");
  NationType type = xml_attribute::KnownValue(typeText, NationType::Undefined);
  if (type == NationType::Undefined && typeText != EnumName(NationType::Undefined))
    LogUtil::LogMessage("NationXMLParser: unknown nation \"" + typeText + "\", read into Undefined");
  auto nation = GD::GetNation(type);

  nation->side = xml_attribute::KnownValue(read("s"), SideType::NotInPlay);
  if (std::string text = read("ob"); !text.empty())
    nation->occupiedBy = xml_attribute::KnownValue(text, SideType::None);
  if (std::string text = read("at"); !text.empty())
    nation->alignmentType = xml_attribute::KnownValue(text, AlignmentType::None);
  // The game never holds an entry level outside 0 to 13, nor a count of turns below -1 (none).
  if (std::string text = read("el"); !text.empty())
    nation->entryLevel = std::clamp(StringExtensions::ToInt(text, 0), 0, 13);
  if (std::string text = read("tn"); !text.empty())
    nation->timedNeutrality = std::max(StringExtensions::ToInt(text, 0), -1);
  if (std::string text = read("ppr"); !text.empty()) nation->ppReceived = StringExtensions::ToInt(text, 0);
  if (std::string text = read("lcat"); !text.empty())
    nation->lastConqueredAbsoluteTurn = std::max(StringExtensions::ToInt(text, 0), -1);
  nation->conqueringNationType = xml_attribute::KnownValue(read("cnt"), NationType::Undefined);
  return true;
}
