// The saved element of naval battles: <NavalBattles> with one <NB> per battle, written and read back.
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "infra/LogUtil.h"
#include "infra/StringExtensions.h"
#include "infra/XmlText.h"
#include "map/HexGrid.h"
#include "operations/LandBattleXMLParser.h"
#include "operations/NavalBattle.h"
#include "operations/NavalBattleXMLParser.h"
#include "state/GD.h"
#include "units/Admiral.h"

namespace {

// A segment number never goes beyond the end of the turn's table.
constexpr int MAXSEGMENTNUMBER = 9999;
// Both sides' morale, read from am and dm, is held between 0 and this value.
constexpr int kMaxMorale = 9;
// No round damages more ships than a side can hold.
constexpr int MAXDAMAGE = 999;

// Each attribute ends with a blank, so calls can be strung together without separators; the number
// 12 under "s" comes out as s="12" plus a blank. Escaping the value here keeps a quote or an
// ampersand from breaking the element.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
}

std::string Attribute(const char* name, int value) { return Attribute(name, std::to_string(value)); }

void Drop(const std::string& what) { LogUtil::LogMessage("NB element: " + what + "; dropped"); }

// A battle at sea has hex 0; one at a port has a hex of the map.
int HexAttribute(const pugi::xml_node& element) {
  std::string text = xml_attribute::Text(element, "h");
  // A missing h reads as a battle at sea without a log line; only a text that is present but
  // unusable is reported.
  if (text.empty()) return 0;
  // The text is read twice with different fallbacks: a real number gives the same result both
  // times, while an unreadable text gives -1 and then -2 and so fails the comparison.
  int hex = StringExtensions::ToInt(text, -1);
  bool readable = StringExtensions::ToInt(text, -2) == hex;
  auto grid = GD::map();
  // Zero is accepted even with no map loaded. Any other hex needs a map to confirm it, so without
  // one it is dropped and the battle reads as being at sea.
  if (readable && (hex == 0 || (grid && grid->IsHexOnMap(hex)))) return hex;
  Drop("h \"" + text + "\" is no hex of the map");
  return 0;
}

std::shared_ptr<Admiral> AdmiralAttribute(const pugi::xml_node& element, const char* name) {
  return battle_xml::CommanderAttribute<Admiral, AdmiralName>(element, name, GD::FindAdmiral);
}

}  // namespace

// Gives the attributes alone, the base battle's first, so that the caller supplies the tag. The
// optional ones are left out when they hold the value the reader assumes for a missing attribute,
// such as SideType::None or a flag that is off. A new field needs its line both here and in
// ParseNavalBattle.
std::string NavalBattle::ToXMLWithOutHeader() const {
  std::string text = Battle::ToXMLWithOutHeader() + " ";
  text += Attribute("h", hexNumber);
  text += Attribute("sea", EnumName(seaAreaName));
  text += Attribute("s", lastSegmentNumberDone);
  text += Attribute("ws", EnumName(winnerSide));
  text += Attribute("am", attackerMorale);
  text += Attribute("dm", defenderMorale);
  text += Attribute("ar", EnumName(attackerResult));
  text += Attribute("dr", EnumName(defenderResult));
  text += Attribute("ad", attackerDamage);
  text += Attribute("dd", defenderDamage);
  if (attackingLeader) text += Attribute("aln", EnumName(attackingLeader->admiralName));
  if (defendingLeader) text += Attribute("dln", EnumName(defendingLeader->admiralName));
  if (isStationaryInterception) text += Attribute("si", "YES");
  if (pursuitFailed) text += Attribute("pf", "YES");
  if (pursuitAttempted) text += Attribute("pa", "YES");
  if (pursuingSide != SideType::None) text += Attribute("ps", EnumName(pursuingSide));
  // The direction is written only together with a blockaded side; without one it reads back as
  // Exit, whatever it was.
  if (blockadedSide != SideType::None) {
    text += Attribute("bks", EnumName(blockadedSide));
    text += Attribute("bkd", EnumName(blockadeRunDirection));
  }
  return text;
}

std::string NavalBattle::ToXML() const { return "<NB " + ToXMLWithOutHeader() + " />\n"; }

std::string NavalBattle::NavalBattlesToXML() {
  std::string text = "<NavalBattles>\n";
  for (const auto& [number, battle] : GD::navalBattles())
    if (battle) text += battle->ToXML();
  return text + "</NavalBattles>\n";
}

bool NavalBattleXMLParser::Parse(const pugi::xml_node& element) { return ParseNavalBattle(element); }

// Another element's name returns false before navalBattle is touched. Each accepted element gets a
// new battle object, so one read earlier with the same reader is not overwritten.
bool NavalBattleXMLParser::ParseNavalBattle(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "NB") return false;
  navalBattle = std::make_shared<NavalBattle>();
  NavalBattle& battle = *navalBattle;
  battle.ParseBattle(element);
  battle.hexNumber = HexAttribute(element);
  battle.seaAreaName = battle_xml::KnownName(element, "sea", SeaAreaName::None);
  battle.lastSegmentNumberDone = battle_xml::BoundedNumber(element, "s", 0, MAXSEGMENTNUMBER, 0);
  battle.winnerSide = battle_xml::KnownName(element, "ws", SideType::None);
  battle.attackerMorale = battle_xml::BoundedNumber(element, "am", 0, kMaxMorale, 0);
  battle.defenderMorale = battle_xml::BoundedNumber(element, "dm", 0, kMaxMorale, 0);
  battle.attackerResult = battle_xml::KnownName(element, "ar", NavalCombatLossType::None);
  battle.defenderResult = battle_xml::KnownName(element, "dr", NavalCombatLossType::None);
  battle.attackerDamage = battle_xml::BoundedNumber(element, "ad", 0, MAXDAMAGE, 0);
  battle.defenderDamage = battle_xml::BoundedNumber(element, "dd", 0, MAXDAMAGE, 0);
  battle.attackingLeader = AdmiralAttribute(element, "aln");
  battle.defendingLeader = AdmiralAttribute(element, "dln");
  battle.isStationaryInterception = xml_attribute::Flag(element, "si");
  battle.pursuitFailed = xml_attribute::Flag(element, "pf");
  battle.pursuitAttempted = xml_attribute::Flag(element, "pa");
  battle.pursuingSide = battle_xml::KnownName(element, "ps", SideType::None);
  battle.blockadedSide = battle_xml::KnownName(element, "bks", SideType::None);
  battle.blockadeRunDirection = battle_xml::KnownName(element, "bkd", RunTheBlockadeDirection::Exit);
  // diceRolled has no attribute of its own: a first die of 4 means rolled, 0 means not yet rolled.
  // It has to come after ParseBattle, as none of the lines in between sets dieRoll1. CanPursue
  // relies on the flag.
  battle.diceRolled = battle.dieRoll1 > 0;
  return true;
}

// The results of the children are ignored, so a foreign child is passed over and the rest are
// still read. The table is not emptied first: battles already held under other numbers stay.
bool NavalBattlesXMLParser::Parse(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "NavalBattles") return false;
  for (const auto& child : element.children()) ParseNavalBattle(child);
  return true;
}

bool NavalBattlesXMLParser::ParseNavalBattle(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "NB") return false;
  NavalBattleXMLParser reader;
  if (!reader.Parse(node)) return false;
  int number = reader.navalBattle->number;
  // The number is known only after the whole element has been read. The log line quotes the raw
  // attribute, which shows what the save really held.
  if (number < 1 || number > NavalBattle::kMaxBattleNumber) {
    LogUtil::LogMessage("NB element: battle number " + xml_attribute::Text(node, "n") + " outside 1 to " +
                        std::to_string(NavalBattle::kMaxBattleNumber) + "; battle skipped");
    // True means that the element was an <NB>, not that a battle was added.
    return true;
  }
  GD::AddNavalBattle(reader.navalBattle);
  return true;
}
