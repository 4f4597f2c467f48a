// The saved-game document: the root's game-wide records and the fifteen sections, written in
// the one order the reader relies on (the scenario chooses the map that the grid, the nations and
// the forces then fill; the battles and the computer's tables find their forces).
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ai/AIStateXML.h"
#include "forces/LandForce.h"
#include "forces/LandForceXMLParser.h"
#include "forces/NavalForceXMLParser.h"
#include "game/GameData.h"
#include "infra/Constants.h"
#include "infra/LogUtil.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "online/CloudServices.h"
#include "operations/LandBattle.h"
#include "operations/LandBattleXMLParser.h"
#include "operations/NavalBattle.h"
#include "operations/NavalBattleXMLParser.h"
#include "persistence/AIXMLParser.h"
#include "persistence/GameHeader.h"
#include "persistence/XMLParser.h"
#include "scenario/Scenario.h"
#include "scenarios/ScenarioXMLParser.h"
#include "sequence/GameSequenceXMLParser.h"
#include "sequence/Segment.h"
#include "state/AI.h"
#include "state/SceneViews.h"
#include "units/HexGridXMLParser.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "units/UnitGroupXMLParser.h"
#include "units/UnitPoolXMLParser.h"

using xml_attribute::Log;
using xml_attribute::Shown;

namespace {

constexpr char kRoot[] = "GameData";

std::string Attribute(std::string_view name, std::string_view value) {
  return std::string(name) + "=\"" + std::string(value) + "\" ";
}

template <class Map, class KeyText>
std::string Dictionary(const Map& map, KeyText keyText) {
  std::string text;
  for (const auto& [key, value] : map)
    text +=
        keyText(key) + std::string(Constants::Separator2) + std::to_string(value) + std::string(Constants::Separator);
  return text;
}

template <class List>
std::string NameList(const List& list) {
  std::string text;
  for (const auto& name : list) text += EnumName(name) + std::string(Constants::Separator);
  return text;
}

// The entries of a root attribute, at most `most` of them; the rest is logged and dropped.
std::vector<std::string> BoundedEntries(const pugi::xml_node& root, const char* name, std::size_t most) {
  auto entries = xml_attribute::ListEntries(xml_attribute::Text(root, name));
  if (entries.size() > most) {
    Log(kRoot, std::string(name) + ": entries beyond " + std::to_string(most) + " are ignored");
    entries.resize(most);
  }
  return entries;
}

// A dictionary value: 0 when missing or no number.
int EntryValue(const std::string& value) { return number_text::ParseInt(value).value_or(0); }

// Counts what the document would build before anything is built: a document holding far more
// units or forces than any scenario is refused whole, so that a crafted file cannot exhaust the
// memory through many small elements that each stay within their own bounds.
bool WithinBudget(const pugi::xml_node& root) {
  struct Counter : pugi::xml_tree_walker {
    std::int64_t landUnits = 0, ships = 0, forces = 0;
    static int Quantity(const pugi::xml_node& node) {
      std::string text = xml_attribute::Text(node, "q");
      if (text.empty()) return 1;
      return std::clamp(number_text::ParseInt(text).value_or(0), 0, UnitGroupXMLParser<LandUnitGroup>::kMaxQuantity);
    }
    bool for_each(pugi::xml_node& node) override {
      std::string_view name = node.name();
      if (name == "LU")
        landUnits += Quantity(node);
      else if (name == "NU")
        ships += Quantity(node);
      else if (name == "LF" || name == "Force" || name == "NF")
        ++forces;
      return landUnits <= GameData::MAXDOCUMENTLANDUNITS && ships <= GameData::MAXDOCUMENTSHIPS &&
             forces <= GameData::MAXDOCUMENTFORCES;
    }
  } counter;
  pugi::xml_node walked = root;
  if (walked.traverse(counter)) return true;
  Log(kRoot, "the document holds more than " + std::to_string(GameData::MAXDOCUMENTLANDUNITS) + " land units, " +
                 std::to_string(GameData::MAXDOCUMENTSHIPS) + " ships or " +
                 std::to_string(GameData::MAXDOCUMENTFORCES) + " forces; it is refused");
  return false;
}

template <class Months>
std::string MonthsXML(const Months& months, const char* tag) {
  std::string text;
  for (const auto& [ym, units] : months)
    text += std::string("<") + tag + " " + Attribute("y", std::to_string(ym.year)) +
            Attribute("m", std::to_string(ym.month)) + ">" + (units ? units->ToXML() : std::string()) + "</" + tag +
            ">\n";
  return text;
}

}  // namespace

std::string GameData::ToXML(bool updateAppVersion) const {
  std::string text = "<?xml " + Attribute("version", "1.0") + Attribute("encoding", "UTF-8") + "?>\n";
  text +=
      "<GameData " + Attribute("version", XmlEscape(updateAppVersion ? VersionManager::AppVersion() : gameDataVersion));
  if (nickName) text += Attribute("nickName", XmlEscapeWithApostrophe(*nickName));
  if (!scenario || !scenario->UseForcePool())
    text += Attribute("LandUnitsLost", Dictionary(landUnitsLost, [](const std::string& key) { return key; }));
  if (ProductionSegment::DieRoll() > 0) text += Attribute("pdr", std::to_string(ProductionSegment::DieRoll()));
  auto name = [](auto key) { return EnumName(key); };
  if (!injuredLeaders.empty()) text += Attribute("injuredLeaders", Dictionary(injuredLeaders, name));
  if (!killedLeaders.empty()) text += Attribute("killedLeaders", NameList(killedLeaders));
  if (!injuredAdmirals.empty()) text += Attribute("injuredAdmirals", Dictionary(injuredAdmirals, name));
  if (!capturedAdmirals.empty()) text += Attribute("capturedAdmirals", NameList(capturedAdmirals));
  if (!killedAdmirals.empty()) text += Attribute("killedAdmirals", NameList(killedAdmirals));
  // Points spent down to nothing are not written, and an attribute without entries is left out:
  // it reads back as the empty dictionary, so a game read back writes the same document again.
  std::string points;
  for (const auto& [key, value] : savedProductionPoints)
    if (value >= 1)
      points += EnumName(key.first) + std::string(Constants::Separator3) + EnumName(key.second) +
                std::string(Constants::Separator2) + std::to_string(value) + std::string(Constants::Separator);
  if (!points.empty()) text += Attribute("spp", points);
  // The points the limited supply sources have given since the last count began.
  if (!LandForce::usedSupplyPoints().empty())
    text += Attribute("usp",
                      XmlEscape(Dictionary(LandForce::usedSupplyPoints(), [](const std::string& key) { return key; })));
  // The battles being fought, so that a game read back in a battle round goes on with them.
  auto inTable = [](const auto& table, const auto& battle) {
    auto found = battle ? table.find(battle->number) : table.end();
    return found != table.end() && found->second == battle;
  };
  if (inTable(landBattles, currentLandBattle)) text += Attribute("clb", std::to_string(currentLandBattle->number));
  if (inTable(navalBattles, currentNavalBattle)) text += Attribute("cnb", std::to_string(currentNavalBattle->number));
  text += ">\n";

  // A leader is taken in battle even where units are not: his captivity keeps him, or a generic
  // leader of his name, out of play, in a game read back as in one played on.
  if (scenario && (scenario->MayUnitsBeCaptured() || capturedLandUnits->Count() > 0)) text += GetCapturedLandUnitsXML();
  auto header = GameHeader();
  if (header && header->gameType == GameType::Online) text += header->ToXML();
  if (IsAIGame() && !IsMultiPlayerGame()) text += AI::ToXML();
  if (scenario) text += scenario->ToXML();
  if (gameSequence) text += gameSequence->ToXML();
  // The grid is the map view's, or the one kept for the scenario: reading it builds nothing new
  // that a save would not build as well.
  if (auto grid = const_cast<GameData*>(this)->GetMap()) text += grid->ToXML();
  text += GetNationsXML();
  if (scenario && scenario->UseForcePool()) text += GetLandForcePoolXML() + GetNavalForcePoolXML();
  text += GetDynamicLandReinforcementXML();
  text += GetDynamicNavalReinforcementXML();
  text += GetLandForcesXML();
  text += GetNavalForcesXML();
  text += GetLandBattlesXML();
  text += GetNavalBattlesXML();
  if (IsAIGame() && !IsMultiPlayerGame()) {
    std::vector<std::shared_ptr<LandForce>> saved;
    for (const auto& [number, force] : _Forces)
      if (force && force->Count() > 0) saved.push_back(force);
    text += AIStateXML::ToXML(saved);
  }
  text += GetLogsXML();
  return text + "</GameData>\n";
}

std::string GameData::GetLandForcePoolXML() const {
  return "<LandForcePool>\n" + (landForcePool ? landForcePool->ToXML() : std::string()) + "</LandForcePool>\n";
}

std::string GameData::GetNavalForcePoolXML() const {
  return "<NavalForcePool>\n" + (navalForcePool ? navalForcePool->ToXML() : std::string()) + "</NavalForcePool>\n";
}

std::string GameData::GetDynamicLandReinforcementXML() const {
  return MonthsXML(dynamicLandReinforcements, "DynamicLandReinforcement");
}

std::string GameData::GetDynamicNavalReinforcementXML() const {
  return MonthsXML(dynamicNavalReinforcements, "DynamicNavalReinforcement");
}

std::string GameData::GetNavalBattlesXML() const { return NavalBattle::NavalBattlesToXML(); }

bool GameData::LoadXMLText(const std::string& text) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_string(text.c_str(), pugi::parse_default);
  if (!parsed) {
    LogUtil::LogMessage(std::string("GD LoadXML: the document is no XML: ") + parsed.description() +
                        "; the game in memory is left as it was");
    return false;
  }
  return LoadXML(document.document_element());
}

namespace {

// Whether the battle attribute names a hex the map has, or the off-map hex of a battle (at sea,
// 0). The hexes a scenario hides are the reader's to judge, once that scenario is the game's.
bool IsBattlePlace(const pugi::xml_node& element, const char* name, const HexGrid& grid, bool atSea) {
  std::string text = xml_attribute::Text(element, name);
  if (atSea && text.empty()) return true;
  auto hex = number_text::ParseInt(text);
  if (!hex) return false;
  return *hex == (atSea ? 0 : LandBattle::kOutOfMapHex) || grid.HexWithNumber(*hex) != nullptr;
}

// A force or fleet refused for its place takes itself out of the game alone; one that fights a
// battle would leave that battle without it, so the document is refused instead.
std::optional<std::string> EngagedAndOffTheMap(const pugi::xml_node& element, bool onTheMap, const char* what) {
  if (onTheMap || xml_attribute::WholeNumber(element, "bn", -1) <= 0) return std::nullopt;
  return std::string(what) + " on hex " + Shown(xml_attribute::Text(element, "h")) +
         ", which the map lacks, fights battle " + xml_attribute::Text(element, "bn");
}

// The map the scenario will be played on, built apart: nothing of the game in memory is touched
// before the whole document is known to fit it. Only which hexes the map has is asked, which the
// game being played does not change, so the last map built is kept for the next check: a game
// read back at every segment would otherwise build a map each time.
std::shared_ptr<const HexGrid> MapToCheck(ScenarioTitle title) {
  static std::map<ScenarioTitle, MapType> mapOfTitle;
  static MapType keptType = MapType::Undefined;
  static std::shared_ptr<const HexGrid> kept;
  auto known = mapOfTitle.find(title);
  if (known == mapOfTitle.end()) {
    auto scenario = Scenario::BuildScenario(title);
    if (!scenario) return nullptr;
    known = mapOfTitle.emplace(title, MapType(scenario->map)).first;
  }
  if (!kept || keptType != known->second) {
    kept = HexGrid::BuildMap(known->second);
    keptType = known->second;
  }
  return kept;
}

std::optional<std::string> CheckPlaces(const pugi::xml_node& root, const HexGrid& grid) {
  for (const auto& section : root.children()) {
    std::string_view name = section.name();
    if (name == "LandForces") {
      for (const auto& force : section.children("LF"))
        if (auto fault = EngagedAndOffTheMap(force, ForceXMLParser::StandsOnTheMap(force, grid), "a land force"))
          return fault;
    } else if (name == "NavalForces") {
      for (const auto& fleet : section.children("NF"))
        if (auto fault = EngagedAndOffTheMap(fleet, NavalForceXMLParser::IsOnTheMap(fleet, grid), "a fleet"))
          return fault;
    } else if (name == "LandBattles") {
      for (const auto& battle : section.children("LB"))
        for (const char* side : {"dh", "ah"})
          if (!IsBattlePlace(battle, side, grid, false))
            return "land battle " + Shown(xml_attribute::Text(battle, "n")) + " has " + side + " " +
                   Shown(xml_attribute::Text(battle, side)) + ", which the map lacks";
    } else if (name == "NavalBattles") {
      for (const auto& battle : section.children("NB"))
        if (!IsBattlePlace(battle, "h", grid, true))
          return "naval battle " + Shown(xml_attribute::Text(battle, "n")) + " has h " +
                 Shown(xml_attribute::Text(battle, "h")) + ", which the map lacks";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> GameData::CheckDocument(const pugi::xml_node& root) {
  if (std::string_view(root.name()) != kRoot) return "the root element is " + Shown(root.name());
  if (!WithinBudget(root)) return std::string("the document is too large");
  pugi::xml_node scenarioElement;
  for (const auto& child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string_view name = child.name();
    if (name == "Scenario") {
      scenarioElement = child;
      break;
    }
    // Every section after the scenario is read into the scenario's map and calendar.
    if (name != "GameHeader" && name != "AI" && name != unit_pool_tags::Captured)
      return Shown(child.name()) + " before the scenario";
  }
  if (!scenarioElement) return std::string("the document has no scenario");
  auto grid = MapToCheck(xml_attribute::Enumeration(scenarioElement, "title", ScenarioTitle::Help));
  if (!grid) return std::string("the scenario has no map");
  return CheckPlaces(root, *grid);
}

bool GameData::LoadXML(const pugi::xml_node& root) {
  LogUtil::LogMessage("GD LoadXML");
  if (auto fault = CheckDocument(root)) {
    LogUtil::LogMessage("GD LoadXML refused: " + *fault + "; the game in memory is left as it was");
    return false;
  }
  auto fail = [this](const std::string& reason) {
    LogUtil::LogMessage("GD LoadXML failed: " + reason);
    // Never a half-read game: the caller finds the state as after a reset.
    InitGameData();
    return false;
  };
  InitGameData();
  ParseGameData(root);
  for (const auto& child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    if (ParseAI(child) || ParseCaptured(child)) continue;
    if (std::string_view(child.name()) == "Scenario") {
      if (!ParseScenario(child)) return fail("the scenario could not be read");
      continue;
    }
    // The check above let only the header come before the scenario.
    if (!scenario) continue;
    if (ParseGameSequence(child) || ParseHexgrid(child) || ParseDynamicLandReinforcement(child) ||
        ParseDynamicNavalReinforcement(child) || ParseLandForcePool(child) || ParseNavalForcePool(child) ||
        ParseForce(child) || ParseNavalForce(child) || ParseLandBattle(child) || ParseNavalBattle(child) ||
        ParseAIState(child))
      continue;
    // Each of these two acts on its own element only.
    ParseNation(child);
    ParseEventLog(child);
  }
  _LandForcesRead.clear();
  if (!scenario) return fail("the document has no scenario");
  ReadRecordsOfTheTurn(root);
  LogUtil::LogMessage("GD LoadXML end parsing");
  LogUtil::LogMessage("GD scenario reload");
  scenario->Reload();
  LogUtil::LogMessage("Init map elements");
  InitMapElements();
  LogUtil::LogMessage("End load XML");
  return true;
}

void GameData::ParseGameData(const pugi::xml_node& root) {
  constexpr std::size_t most = MAXROOTENTRIES;
  landUnitsLost.clear();
  saveSlot1P = xml_attribute::LoggedNumber(root, kRoot, "saveSlot1P", 0, -1, Constants::File_MaxNumberOfSavedGames);
  if (auto name = root.attribute("nickName")) nickName = name.as_string();
  if (xml_attribute::Present(root, "pdr"))
    ProductionSegment::SetDieRoll(xml_attribute::LoggedNumber(root, kRoot, "pdr", 0, 0, 99));
  else
    // A save made before the die was rolled must not keep the die of the game before.
    ProductionSegment::ResetDieRoll();
  for (const auto& entry : BoundedEntries(root, "LandUnitsLost", most)) {
    auto pair = xml_attribute::KeyAndValue(entry);
    std::string key = pair ? pair->first : entry;
    auto parts = xml_attribute::Items(key);
    if (parts.size() != 2) {
      Log(kRoot, "LandUnitsLost entry " + Shown(entry) + " is no nation and unit kind; skipped");
      continue;
    }
    auto nation = xml_attribute::LoggedKnownValue(parts[0], kRoot, "LandUnitsLost", NationType::Undefined);
    auto kind = xml_attribute::LoggedKnownValue(parts[1], kRoot, "LandUnitsLost", LandUnitType{});
    landUnitsLost[LandUnitLossKey(nation, kind)] = pair ? EntryValue(pair->second) : 0;
  }
  auto readMonths = [&](const char* attribute, auto& table, auto fallback) {
    for (const auto& entry : BoundedEntries(root, attribute, most)) {
      auto pair = xml_attribute::KeyAndValue(entry);
      auto name = xml_attribute::LoggedKnownValue(pair ? pair->first : entry, kRoot, attribute, fallback);
      table[name] = pair ? EntryValue(pair->second) : 0;
    }
  };
  auto readNames = [&](const char* attribute, auto& list, auto fallback) {
    for (const auto& entry : BoundedEntries(root, attribute, most)) {
      auto name = xml_attribute::LoggedKnownValue(entry, kRoot, attribute, fallback);
      if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    }
  };
  readMonths("injuredLeaders", injuredLeaders, LeaderName::None);
  readNames("killedLeaders", killedLeaders, LeaderName::None);
  for (const auto& entry : BoundedEntries(root, "spp", most)) {
    auto pair = xml_attribute::KeyAndValue(entry);
    auto parts = pair ? xml_attribute::Items(pair->first) : std::vector<std::string>{};
    if (parts.size() < 2) {
      Log(kRoot, "spp entry " + Shown(entry) + " is no nation, city kind and points; skipped");
      continue;
    }
    // A damaged entry reads as no points at all, never as points of another nation or city kind.
    auto nation = xml_attribute::KnownValue(parts[0], NationType::Undefined);
    auto city = xml_attribute::KnownValue(parts[1], ProductionCityType::None);
    auto value = number_text::ParseInt(pair->second);
    if (nation == NationType::Undefined || city == ProductionCityType::None || !value || *value < 1) {
      Log(kRoot, "spp entry " + Shown(entry) + " holds no nation, city kind and points; skipped");
      continue;
    }
    savedProductionPoints[{nation, city}] = *value;
  }
  readMonths("injuredAdmirals", injuredAdmirals, AdmiralName::None);
  readNames("capturedAdmirals", capturedAdmirals, AdmiralName::None);
  readNames("killedAdmirals", killedAdmirals, AdmiralName::None);
  if (auto version = root.attribute("version")) gameDataVersion = version.as_string();
}

void GameData::ReadRecordsOfTheTurn(const pugi::xml_node& root) {
  auto& used = LandForce::usedSupplyPoints();
  used.clear();
  auto grid = GetMap();
  for (const auto& entry : BoundedEntries(root, "usp", MAXROOTENTRIES)) {
    auto pair = xml_attribute::KeyAndValue(entry);
    const std::string key = pair ? pair->first : std::string();
    const std::size_t digits = key.find_first_of("-0123456789");
    const auto nation = digits == std::string::npos
                            ? NationType::Undefined
                            : xml_attribute::KnownValue(key.substr(0, digits), NationType::Undefined);
    // -1 stands for what does not read as a number: no hex is numbered so, and no count is below 0.
    const int hex = digits == std::string::npos ? -1 : number_text::ParseInt(key.substr(digits)).value_or(-1);
    const int points = pair ? number_text::ParseInt(pair->second).value_or(-1) : -1;
    if (nation == NationType::Undefined || hex < 0 || !grid || !grid->IsHexOnMap(hex) || points < 0 ||
        points > MAXUSEDSUPPLYPOINTS || EnumName(nation) + std::to_string(hex) != key) {
      Log(kRoot, "usp entry " + Shown(entry) + " names no limited supply source; skipped");
      continue;
    }
    used[key] = points;
  }

  auto number = [&root](const char* name) {
    return xml_attribute::LoggedNumber(root, kRoot, name, 0, 0, LandBattle::kMaxBattleNumber);
  };
  if (int land = number("clb")) {
    auto found = landBattles.find(land);
    currentLandBattle = found == landBattles.end() ? nullptr : found->second;
    if (!currentLandBattle) Log(kRoot, "clb " + std::to_string(land) + " names no battle of the table; none is fought");
  }
  if (int naval = number("cnb")) {
    auto found = navalBattles.find(naval);
    currentNavalBattle = found == navalBattles.end() ? nullptr : found->second;
    if (!currentNavalBattle)
      Log(kRoot, "cnb " + std::to_string(naval) + " names no battle of the table; none is fought");
  }
}

bool GameData::ParseAI(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "AI") return false;
  AIXMLParser().Parse(node);
  return true;
}

bool GameData::ParseScenario(const pugi::xml_node& node) {
  ScenarioXMLParser reader;
  if (!reader.Parse(node) || !reader.scenario) return false;
  scenario = reader.scenario;
  if (auto view = mapView()) view->SetMap(scenario->Map());
  return true;
}

bool GameData::ParseGameSequence(const pugi::xml_node& node) {
  GameSequenceXMLParser reader;
  if (!reader.Parse(node)) return false;
  if (reader.gameSequence) gameSequence = reader.gameSequence;
  return true;
}

bool GameData::ParseHexgrid(const pugi::xml_node& node) { return HexGridXMLParser().Parse(node); }

bool GameData::ParseForce(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "LandForces") return false;
  auto forces = ForcesXMLParser::Parse(node);
  _LandForcesRead.insert(_LandForcesRead.end(), forces.begin(), forces.end());
  return true;
}

bool GameData::ParseNavalForce(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "NavalForces") return false;
  NavalForcesXMLParser::Parse(node);
  return true;
}

bool GameData::ParseLandBattle(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "LandBattles") return false;
  LandBattlesXMLParser().Parse(node);
  return true;
}

bool GameData::ParseAIState(const pugi::xml_node& node) { return AIStateXML::Parse(node, _LandForcesRead); }

bool GameData::ParseNavalBattle(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "NavalBattles") return false;
  NavalBattlesXMLParser().Parse(node);
  return true;
}
