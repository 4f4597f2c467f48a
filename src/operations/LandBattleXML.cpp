// The saved element of land battles: <LandBattles> with one <LB> per battle, written and read back.
#include <algorithm>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "infra/Constants.h"
#include "infra/LogUtil.h"
#include "infra/SeparatedText.h"
#include "infra/StringExtensions.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "operations/LandBattleXMLParser.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/LandUnitGroupXMLParser.h"
#include "units/Leader.h"

namespace {

// A segment number never goes beyond the end of the turn's table.
constexpr int MAXSEGMENTNUMBER = 9999;
// No battle round can ask more steps than a whole army holds.
constexpr int MAXSTEPLOSS = 999;
// Morale, with the city bonus, and a round's morale loss.
constexpr int kMaxMorale = 9;
// Equals the largest value LandBattleTables::MoraleLoss returns, that of D3; a dearer letter would
// need this bound raised, or the reader would refuse the saved loss.
constexpr int MAXMORALELOSS = 3;

// The trailing blank lets the callers chain attributes without separators of their own. The value
// is escaped here, so callers pass it raw.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
}

std::string Attribute(const char* name, int value) { return Attribute(name, std::to_string(value)); }

// Per side, in the map's key order: the name, " ; ", then the hexes with " ; " between them; the
// sides joined by " -- ". With onlyOnMap a hex of 0 or less leaves its position empty.
std::string HexMapText(const std::map<SideType, std::vector<int>>& lists, bool onlyOnMap) {
  std::string text;
  bool firstSide = true;
  for (const auto& [side, hexes] : lists) {
    if (!firstSide) text += Constants::Separator;
    firstSide = false;
    text += EnumName(side);
    text += Constants::Separator2;
    for (std::size_t i = 0; i < hexes.size(); ++i) {
      // The separator is written even when the number is left out. With onlyOnMap the hexes 0 and
      // 512 give an empty position, then 512, and ReadHexMap skips the empty one quietly.
      if (!onlyOnMap || hexes[i] > 0) text += std::to_string(hexes[i]);
      if (i + 1 < hexes.size()) text += Constants::Separator2;
    }
  }
  return text;
}

void Drop(const std::string& what) { LogUtil::LogMessage("LB element: " + what + "; dropped"); }

// A hex of the game's map, or the off-map hex.
bool IsBattleHex(int hex) {
  // The off-map hex passes even without a map; any other hex needs the grid to confirm it.
  if (hex == LandBattle::kOutOfMapHex) return true;
  auto grid = GD::map();
  return grid && grid->IsHexOnMap(hex);
}

// An absent attribute gives the off-map hex quietly, a bad one gives the same with a log line.
int HexAttribute(const pugi::xml_node& element, const char* name) {
  std::string text = xml_attribute::Text(element, name);
  if (text.empty()) return LandBattle::kOutOfMapHex;
  int hex = StringExtensions::ToInt(text, 0);
  // The text is read twice with different fallbacks: a real number gives the same value both
  // times, while unreadable text gives 0 and then 1 and is refused.
  if (IsBattleHex(hex) && StringExtensions::ToInt(text, 1) == hex) return hex;
  Drop(std::string(name) + " \"" + text + "\" is no hex of the map");
  return LandBattle::kOutOfMapHex;
}

// Reads "Side ; hex ; hex -- Side ; ..." and hands each hex kept to add. With positiveOnly the
// hexes below 1 are skipped quietly, as the writer leaves them out.
template <class Add>
void ReadHexMap(const pugi::xml_node& element, const char* name, bool positiveOnly, Add add) {
  std::string text = xml_attribute::Text(element, name);
  if (text.empty()) return;
  // Counted per side over the whole attribute, so a side that appears in two entries still shares
  // one limit.
  std::map<SideType, int> counts;
  for (const auto& entry : separated_text::Split(text, Constants::Separator)) {
    if (entry.empty()) continue;
    auto parts = separated_text::Split(entry, Constants::Separator2);
    SideType side = xml_attribute::KnownValue<SideType>(parts[0], SideType::None);
    // The written name of None is accepted silently. An unknown side is logged, but its hexes are
    // still read and go to None.
    if (side == SideType::None && parts[0] != EnumName(SideType::None))
      LogUtil::LogMessage("LB element: " + std::string(name) + " side \"" + parts[0] + "\" unknown, read as None");
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::string& part = parts[i];
      if (positiveOnly && part.empty()) continue;
      int hex = StringExtensions::ToInt(part, 0);
      // Compares a second reading with fallback 1, as HexAttribute does, so that unreadable text
      // is not taken for hex 0.
      if (StringExtensions::ToInt(part, 1) != hex) {
        Drop(std::string(name) + " hex \"" + part + "\" is no number");
        continue;
      }
      if (positiveOnly && hex < 1) continue;
      if (!IsBattleHex(hex)) {
        Drop(std::string(name) + " hex " + part + " is not on the map");
        continue;
      }
      // Only hexes that passed the checks above count. Of 103 such hexes the first 100 are handed
      // on, the 101st writes the one log line, and the last two are dropped silently.
      if (++counts[side] > LandBattleXMLParser::kMaxListLength) {
        if (counts[side] == LandBattleXMLParser::kMaxListLength + 1)
          Drop(std::string(name) + ": the hexes of " + EnumName(side) + " beyond " +
               std::to_string(LandBattleXMLParser::kMaxListLength));
        continue;
      }
      add(side, hex);
    }
  }
}

std::shared_ptr<Leader> LeaderAttribute(const pugi::xml_node& element, const char* name) {
  return battle_xml::CommanderAttribute<Leader, LeaderName>(element, name, GD::FindLeader);
}

}  // namespace

namespace battle_xml {

int BoundedNumber(const pugi::xml_node& element, const char* name, int low, int high, int fallback) {
  std::string text = xml_attribute::Text(element, name);
  if (text.empty()) return fallback;
  int value = StringExtensions::ToInt(text, fallback);
  // A second reading with another fallback tells a real number from an unreadable text.
  bool readable = StringExtensions::ToInt(text, fallback + 1) == value;
  // An "am" of 12 is readable but above 9, so it is not cut down to 9: the line is logged and the
  // fallback 0 is returned.
  if (readable && value >= low && value <= high) return value;
  LogUtil::LogMessage(std::string(element.name()) + " element: " + name + " \"" + text + "\" outside " +
                      std::to_string(low) + " to " + std::to_string(high) + "; " + std::to_string(fallback) + " kept");
  return fallback;
}

}  // namespace battle_xml

// The attribute names are the contract with LandBattleXMLParser::ParseLandBattle, so a change here
// needs the same change there. Empty lists, missing leaders and unset flags are left out, and the
// reader treats their absence as the default.
std::string LandBattle::ToXMLWithOutHeader() const {
  std::string text = Battle::ToXMLWithOutHeader();
  text += Attribute("dh", defenseHexNumber);
  text += Attribute("ah", attackHexNumber);
  text += Attribute("s", lastSegmentNumberDone);
  if (!reinforcementHexes.empty()) {
    std::string hexes;
    for (int hex : reinforcementHexes) {
      if (!hexes.empty()) hexes += Constants::Separator;
      hexes += std::to_string(hex);
    }
    // This flat list puts Separator between hexes. The per-side lists use Separator between sides
    // and Separator2 within one, so the two forms need different readers.
    text += Attribute("rh", hexes);
  }
  // Vacated hexes alone are written with onlyOnMap, matching the positiveOnly reading of "vah";
  // the other two lists keep every number.
  if (!vacatedHexesPerSide.empty()) text += Attribute("vah", HexMapText(vacatedHexesPerSide, true));
  if (!victoryHexesPerSide.empty()) text += Attribute("vih", HexMapText(victoryHexesPerSide, false));
  if (!largeStacksPerSide.empty()) text += Attribute("ls", HexMapText(largeStacksPerSide, false));
  if (napoleonHex > 0) text += Attribute("napo", napoleonHex);
  // Leaders are saved by name only. On reading, LeaderAttribute finds the one on the map or makes
  // a new one of that name.
  if (attackingLeader) text += Attribute("aln", EnumName(attackingLeader->leaderName));
  if (defendingLeader) text += Attribute("dln", EnumName(defendingLeader->leaderName));
  if (frenchImperialGuard) text += Attribute("fig", "YES");
  if (!cavalryCharge.empty()) {
    std::string sides;
    for (SideType side : cavalryCharge) {
      if (!sides.empty()) sides += Constants::Separator;
      sides += EnumName(side);
    }
    text += Attribute("cc", sides);
  }
  text += Attribute("am", attackerMorale);
  text += Attribute("dm", defenderMorale);
  text += Attribute("al", attackerLoss);
  text += Attribute("dl", defenderLoss);
  text += Attribute("aml", attackerMoraleLoss);
  text += Attribute("dml", defenderMoraleLoss);
  if (counterAttack) text += Attribute("ca", "YES");
  return text;
}

// No blank is added after the tag name, so the text of Battle::ToXMLWithOutHeader has to begin
// with one.
std::string LandBattle::ToXML() const {
  std::string text = "<LB" + ToXMLWithOutHeader() + " >";
  // A null group and an empty one are both left out, so the two cases look the same in the saved
  // element.
  if (attackerLostUnits && attackerLostUnits->Count() > 0)
    text += "\n<AttLostUnits>" + attackerLostUnits->ToXML() + "</AttLostUnits>";
  if (defenderLostUnits && defenderLostUnits->Count() > 0)
    text += "\n<DefLostUnits>" + defenderLostUnits->ToXML() + "</DefLostUnits>";
  return text + "</LB>\n";
}

// The outer element is written even when there are no battles; null entries of the table are
// passed over.
std::string LandBattle::LandBattlesToXML() {
  std::string text = "<LandBattles>\n";
  for (const auto& [number, battle] : GD::landBattles())
    if (battle) text += battle->ToXML();
  return text + "</LandBattles>\n";
}

// The attributes come first because ParseLandBattle creates the battle that the lost units are
// added to. Each child is offered to both readers, and the one whose element name does not match
// ignores it.
bool LandBattleXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseLandBattle(element)) return false;
  for (const auto& child : element.children()) {
    ParseAttackerLostLandUnits(child);
    ParseDefenderLostLandUnits(child);
  }
  return true;
}

bool LandBattleXMLParser::ParseLandBattle(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "LB") return false;
  // A fresh battle for each element, so nothing from an earlier reading carries over and
  // attributes that are absent keep the defaults of a new battle.
  landBattle = std::make_shared<LandBattle>();
  LandBattle& battle = *landBattle;
  battle.ParseBattle(element);
  battle.defenseHexNumber = HexAttribute(element, "dh");
  battle.attackHexNumber = HexAttribute(element, "ah");
  battle.lastSegmentNumberDone = battle_xml::BoundedNumber(element, "s", 0, MAXSEGMENTNUMBER, 0);
  battle.attackerMorale = battle_xml::BoundedNumber(element, "am", 0, kMaxMorale, 0);
  battle.defenderMorale = battle_xml::BoundedNumber(element, "dm", 0, kMaxMorale, 0);
  battle.attackerLoss = battle_xml::BoundedNumber(element, "al", 0, MAXSTEPLOSS, 0);
  battle.defenderLoss = battle_xml::BoundedNumber(element, "dl", 0, MAXSTEPLOSS, 0);
  battle.attackerMoraleLoss = battle_xml::BoundedNumber(element, "aml", 0, MAXMORALELOSS, 0);
  battle.defenderMoraleLoss = battle_xml::BoundedNumber(element, "dml", 0, MAXMORALELOSS, 0);
  battle.attackingLeader = LeaderAttribute(element, "aln");
  battle.defendingLeader = LeaderAttribute(element, "dln");
  // A side written without a hex of the map keeps its entry, so that the battle writes back the same.
  for (const auto& entry : separated_text::Split(xml_attribute::Text(element, "vah"), Constants::Separator)) {
    const auto parts = separated_text::Split(entry, Constants::Separator2);
    if (parts.empty()) continue;
    const SideType side = xml_attribute::KnownValue<SideType>(parts.front(), SideType::None);
    // Indexing alone creates the empty entry. ReadHexMap reports only hexes, so a side whose
    // positions are all empty would otherwise be lost.
    if (side != SideType::None) battle.vacatedHexesPerSide[side];
  }
  ReadHexMap(element, "vah", true, [&battle](SideType side, int hex) { battle.AddVacatedHex(hex, side); });
  // AddVictoryHex and AddLargeStack store nothing unless the alliance markers are in use, so the
  // scenario has to be in place before its battles are read. Repeated hexes are merged there.
  ReadHexMap(element, "vih", false, [&battle](SideType side, int hex) { battle.AddVictoryHex(hex, side); });
  ReadHexMap(element, "ls", false, [&battle](SideType side, int hex) { battle.AddLargeStack(hex, side); });
  // Tested for text first, because HexAttribute answers the off-map hex for an absent attribute
  // and would overwrite the value the new battle starts with.
  if (!xml_attribute::Text(element, "napo").empty()) battle.napoleonHex = HexAttribute(element, "napo");
  for (const auto& part : separated_text::Split(xml_attribute::Text(element, "rh"), Constants::Separator)) {
    if (part.empty()) continue;
    int hex = StringExtensions::ToInt(part, 0);
    // Same double reading as in HexAttribute; the off-map hex is accepted here too.
    if (StringExtensions::ToInt(part, 1) != hex || !IsBattleHex(hex)) {
      Drop("rh hex \"" + part + "\" is no hex of the map");
      continue;
    }
    // Stops at the limit, so one log line stands for all that follow.
    if (int(battle.reinforcementHexes.size()) >= kMaxListLength) {
      Drop("rh: the hexes beyond " + std::to_string(kMaxListLength));
      break;
    }
    battle.reinforcementHexes.push_back(hex);
  }
  battle.frenchImperialGuard = xml_attribute::Flag(element, "fig");
  for (const auto& part : separated_text::Split(xml_attribute::Text(element, "cc"), Constants::Separator)) {
    if (part.empty()) continue;
    SideType side = xml_attribute::KnownValue<SideType>(part, SideType::None);
    // Unlike ReadHexMap, this list has no use for None: the written name None is dropped just as
    // an unknown one is.
    if (side == SideType::None) {
      Drop("cc side \"" + part + "\" is no side");
      continue;
    }
    // A side charges once a round; a repeat adds nothing.
    if (std::find(battle.cavalryCharge.begin(), battle.cavalryCharge.end(), side) == battle.cavalryCharge.end())
      battle.cavalryCharge.push_back(side);
  }
  battle.counterAttack = xml_attribute::Flag(element, "ca");
  // Bad values have been replaced or dropped by now, so only a wrong element name makes the
  // reading fail.
  return true;
}

// The result tells whether the node was this list's element, not whether units were read from it.
bool LandBattleXMLParser::ParseAttackerLostLandUnits(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "AttLostUnits") return false;
  for (const auto& child : node.children()) ParseLandUnitGroup(child, true);
  return true;
}

bool LandBattleXMLParser::ParseDefenderLostLandUnits(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "DefLostUnits") return false;
  for (const auto& child : node.children()) ParseLandUnitGroup(child, false);
  return true;
}

// Does nothing before ParseLandBattle has made the battle. The group is created on demand and
// shared by all child nodes of the list; if a node cannot be read, the group stays as it is.
void LandBattleXMLParser::ParseLandUnitGroup(const pugi::xml_node& node, bool att) {
  if (!landBattle) return;
  auto& lost = att ? landBattle->attackerLostUnits : landBattle->defenderLostUnits;
  if (!lost) lost = std::make_shared<LandUnitGroup>();
  LandUnitGroupXMLParser reader;
  if (!reader.Parse(node, lost.get())) return;
  for (const auto& unit : *reader.units) {
    // Checked before each unit against the whole group, so units added from earlier nodes use up
    // the same limit.
    if (lost->Count() >= kMaxListLength) {
      Drop(std::string(att ? "AttLostUnits" : "DefLostUnits") + ": the units beyond " + std::to_string(kMaxListLength));
      return;
    }
    lost->Add(unit);
  }
}

// The result for each child is ignored, so one unreadable battle does not keep the following ones
// from being loaded.
bool LandBattlesXMLParser::Parse(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "LandBattles") return false;
  for (const auto& child : element.children()) ParseLandBattle(child);
  return true;
}

bool LandBattlesXMLParser::ParseLandBattle(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "LB") return false;
  LandBattleXMLParser reader;
  if (!reader.Parse(node)) return false;
  // A successful Parse guarantees that landBattle is set.
  int number = reader.landBattle->number;
  if (number < 1 || number > LandBattle::kMaxBattleNumber) {
    LogUtil::LogMessage("LB element: battle number " + xml_attribute::Text(node, "n") + " outside 1 to " +
                        std::to_string(LandBattle::kMaxBattleNumber) + "; battle skipped");
    // True although the battle is skipped: the node was an LB element and has been dealt with.
    return true;
  }
  GD::AddLandBattle(reader.landBattle);
  return true;
}
