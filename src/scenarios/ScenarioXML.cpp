// The saved <Scenario> element with its <Option> and <ForeignWar> children: written as text and read back.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "infra/Constants.h"
#include "infra/LogUtil.h"
#include "infra/SeparatedText.h"
#include "infra/StringExtensions.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "scenarios/ScenarioXMLParser.h"
#include "state/GD.h"
#include "units/ForeignWar.h"
#include "units/ForeignWarXMLParser.h"

namespace {

// Every attribute ends with one blank; values are escaped, which leaves every name and number the
// game writes as it is.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
}

std::string Attribute(const char* name, int value) { return Attribute(name, std::to_string(value)); }

// The highest a die shows; rolls of 0 mean "not rolled" and are never written.
constexpr int MAXDIE = 6;
// The map areas a local attrition roll is kept for.
constexpr int MAXMAPAREA = 4;

void Drop(const std::string& what) { LogUtil::LogMessage("Scenario element: " + what + "; dropped"); }

// A decimal whole number; nullopt for text that is no number or does not fit.
std::optional<int> Number(const std::string& text) {
  constexpr int kProbe = -1;
  int value = StringExtensions::ToInt(text, kProbe);
  if (value == kProbe && StringExtensions::ToInt(text, kProbe - 1) != value) return std::nullopt;
  return value;
}

// The number of the attribute within low..high; the fallback, with a log line for written text
// that is unreadable or outside the range.
int BoundedNumber(const pugi::xml_node& element, const char* name, int low, int high, int fallback) {
  std::string text = xml_attribute::Text(element, name);
  if (text.empty()) return fallback;
  auto value = Number(text);
  if (!value || *value < low || *value > high) {
    Drop(std::string(name) + " \"" + text + "\"");
    return fallback;
  }
  return *value;
}

template <class E>
E KnownName(const pugi::xml_node& element, const char* name, E fallback) {
  std::string text = xml_attribute::Text(element, name);
  if (text.empty()) return fallback;
  E value = xml_attribute::KnownValue<E>(text, fallback);
  if (value == fallback && text != EnumName(fallback)) Drop(std::string(name) + " \"" + text + "\"");
  return value;
}

// The first `limit` non-empty entries of a list attribute; the rest is dropped with one line.
std::vector<std::string> BoundedEntries(const pugi::xml_node& element, const char* name, int limit) {
  std::vector<std::string> entries = xml_attribute::ListEntries(xml_attribute::Text(element, name));
  if (int(entries.size()) > limit) {
    Drop(std::string(name) + ": " + std::to_string(entries.size() - std::size_t(limit)) + " entries beyond " +
         std::to_string(limit));
    entries.resize(std::size_t(limit));
  }
  return entries;
}

bool IsDie(const std::optional<int>& roll) { return roll && *roll >= 1 && *roll <= MAXDIE; }

}  // namespace

std::string Scenario::ToXML() const {
  std::string text = "<Scenario ";
  text += Attribute("title", EnumName(title));
  // The game's computer side as chosen: with the computer on both sides, GD::AISide answers the side
  // of the segment being played, and the save keeps Both.
  if (SideType computer = GD::AISide() != SideType::None ? aiSide : SideType::None; computer != SideType::None)
    text += Attribute("aiSide", EnumName(computer));
  if (gameType != GameType::Undefined) text += Attribute("gameType", EnumName(gameType));
  if (immediateVictoryConditionType != VictoryConditionType::None)
    text += Attribute("ivc", EnumName(immediateVictoryConditionType));
  if (allianceZero > 0) text += Attribute("a0", allianceZero);
  if (allianceSeven > 0) text += Attribute("a7", allianceSeven);
  if (allianceDRMUnlimitedCache != ALLIANCE_NOCACHE) text += Attribute("aDRMc", allianceDRMUnlimitedCache);
  if (AllianceInUse()) {
    std::vector<std::pair<std::string, std::string>> points;
    for (const auto& [side, value] : allianceVP) points.emplace_back(EnumName(side), std::to_string(value));
    text += Attribute("aVP", separated_text::JoinPairs(points));
  }
  if (!events.empty()) {
    std::vector<std::pair<std::string, std::string>> flags(events.begin(), events.end());
    text += Attribute("events", separated_text::JoinPairs(flags));
  }
  if (!aiStrategies.empty()) {
    std::string strategies;
    for (std::size_t i = 0; i < aiStrategies.size(); ++i)
      strategies += (i ? std::string(Constants::Separator) : "") + EnumName(aiStrategies[i]);
    text += Attribute("aiSt", strategies);
  }
  if (optionsAtRandom) text += Attribute("optionsAtRandom", "YES");
  if (attritionGlobalDieRoll > 0) text += Attribute("attGlobal", attritionGlobalDieRoll);
  if (!attritionLocalDieRolls.empty()) {
    std::string rolls;
    for (const auto& [key, roll] : attritionLocalDieRolls) {
      if (!rolls.empty()) rolls += Constants::Separator;
      rolls +=
          separated_text::JoinCompositeKey({EnumName(key.first), std::to_string(key.second), std::to_string(roll)});
    }
    text += Attribute("attLocal", rolls);
  }
  if (!siegeDieRolls.empty()) {
    std::string rolls;
    for (const auto& [hex, roll] : siegeDieRolls) {
      if (!rolls.empty()) rolls += Constants::Separator;
      rolls += separated_text::JoinCompositeKey({std::to_string(hex), std::to_string(roll)});
    }
    text += Attribute("sieges", rolls);
  }
  text += " >\n";
  for (const auto& [type, option] : options)
    if (option) text += option->ToXML();
  for (const auto& war : foreignWars)
    if (war) text += war->ToXML();
  text += "</Scenario>\n";
  return text;
}

bool ScenarioXMLParser::Parse(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "Scenario") return false;
  using namespace xml_attribute;
  scenario = Scenario::BuildScenario(KnownName(element, "title", ScenarioTitle::Help));
  Scenario& s = *scenario;
  s.aiSide = KnownName(element, "aiSide", SideType::None);
  s.gameType = KnownName(element, "gameType", GameType::Solo);
  s.immediateVictoryConditionType = KnownName(element, "ivc", VictoryConditionType::None);
  s.optionsAtRandom = Flag(element, "optionsAtRandom");
  s.allianceZero = BoundedNumber(element, "a0", 0, std::numeric_limits<int>::max(), 0);
  s.allianceSeven = BoundedNumber(element, "a7", 0, std::numeric_limits<int>::max(), 0);
  // An unreadable cache is left uncomputed rather than read as a modifier of 0.
  s.allianceDRMUnlimitedCache = BoundedNumber(element, "aDRMc", std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max(), Scenario::ALLIANCE_NOCACHE);

  // The points written are all the scenario holds: an emptied table (the alliance rules start
  // again) reads back empty, not as the zeros a new scenario starts with.
  if (element.attribute("aVP")) s.allianceVP.clear();
  for (const auto& entry : BoundedEntries(element, "aVP", MAXNAMELIST)) {
    auto pair = KeyAndValue(entry);
    if (!pair || pair->first.empty() || pair->second.empty()) continue;
    SideType side = KnownValue<SideType>(pair->first, SideType::None);
    auto value = Number(pair->second);
    if (side != SideType::ProFrench && side != SideType::AntiFrench) {
      Drop("aVP side \"" + pair->first + "\"");
    } else if (!value) {
      Drop("aVP value \"" + pair->second + "\"");
      s.allianceVP[side] = 0;
    } else {
      s.allianceVP[side] = *value;
    }
  }
  for (const auto& entry : BoundedEntries(element, "events", MAXEVENTS)) {
    auto pair = KeyAndValue(entry);
    if (pair && !pair->first.empty() && !pair->second.empty()) s.events[pair->first] = pair->second;
  }
  for (const auto& entry : BoundedEntries(element, "aiSt", MAXNAMELIST)) {
    AIStrategy strategy = KnownValue<AIStrategy>(entry, AIStrategy::None);
    if (strategy == AIStrategy::None)
      Drop("aiSt \"" + entry + "\"");
    else
      s.AddAIStrategy(strategy);
  }
  s.attritionGlobalDieRoll = BoundedNumber(element, "attGlobal", 0, MAXDIE, 0);
  for (const auto& entry : BoundedEntries(element, "attLocal", MAXLOCALATTRITIONROLLS)) {
    auto items = Items(entry);
    if (items.size() < 3) continue;
    NationType nation = KnownValue<NationType>(items[0], NationType::Undefined);
    auto area = Number(items[1]);
    auto roll = Number(items[2]);
    if (nation == NationType::Undefined || !area || *area < 1 || *area > MAXMAPAREA || !IsDie(roll)) {
      Drop("attLocal \"" + entry + "\"");
      continue;
    }
    s.SetAttritionLocalDieRoll(nation, *area, *roll);
  }
  auto grid = GD::map();
  for (const auto& entry : BoundedEntries(element, "sieges", MAXSIEGES)) {
    auto items = Items(entry);
    if (items.size() < 2) continue;
    auto hex = Number(items[0]);
    auto roll = Number(items[1]);
    if (!hex || !grid || !grid->IsHexOnMap(*hex) || !IsDie(roll)) {
      Drop("sieges \"" + entry + "\"");
      continue;
    }
    s.SetSiegeDieRoll(*hex, *roll);
  }

  for (const auto& child : element.children()) {
    std::string_view name = child.name();
    if (name == "Option") {
      OptionType type = KnownValue<OptionType>(Text(child, "name"), OptionType::None);
      auto option = type == OptionType::None ? nullptr : Option::BuildOptionFromName(type);
      if (!option) {
        Drop("Option \"" + Text(child, "name") + "\"");
        continue;
      }
      option->toBeConfirmed = Flag(child, "toBeConfirmed");
      s.options[type] = option;
    } else if (name == "ForeignWar") {
      if (int(s.foreignWars.size()) >= MAXFOREIGNWARS) {
        Drop("ForeignWar beyond " + std::to_string(MAXFOREIGNWARS));
        continue;
      }
      ForeignWarXMLParser reader;
      reader.Parse(child);
      if (reader.war->type == ForeignWarType::None)
        Drop("ForeignWar of type " + Shown(Text(child, "t")));
      else
        s.foreignWars.push_back(reader.war);
    }
  }
  return true;
}
