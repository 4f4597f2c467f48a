// The common round data of land and naval battles and their common saved attributes.
#include "operations/Battle.h"

#include <pugixml.hpp>

#include "infra/XmlText.h"
#include "operations/LandBattle.h"
#include "operations/LandBattleXMLParser.h"
#include "operations/NavalBattle.h"
#include "state/Side.h"

namespace {

// Rounds of one month's battle never come near this; a larger count is a damaged file.
constexpr int MAXROUND = 1000;

std::string Attribute(const char* name, const std::string& value) {
  return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
}

std::string Attribute(const char* name, int value) { return Attribute(name, std::to_string(value)); }

}  // namespace

std::shared_ptr<Battle> Battle::Clone() const {
  std::shared_ptr<Battle> copy;
  if (IsLandBattle())
    copy = std::make_shared<LandBattle>();
  else if (IsNavalBattle())
    copy = std::make_shared<NavalBattle>();
  else
    copy = std::make_shared<Battle>();
  copy->isOver = isOver;
  copy->number = number;
  return copy;
}

SideType Battle::defenderSide() const { return Side::Opposite(attackerSide); }

std::string Battle::ToXMLWithOutHeader() const {
  std::string text = " " + Attribute("n", number);
  if (isOver) text += Attribute("io", "YES");
  text += Attribute("as", EnumName(attackerSide));
  text += Attribute("r", round);
  text += Attribute("lr", logRound);
  if (combatOccuredThisRound) text += Attribute("co", "YES");
  text += Attribute("dr1", dieRoll1);
  text += Attribute("dr2", dieRoll2);
  text += Attribute("ratio", EnumName(ratio));
  text += Attribute("drm", modifier);
  return text;
}

std::string Battle::ToXML() const { return "<Battle" + ToXMLWithOutHeader() + " />\n"; }

void Battle::ParseBattle(const pugi::xml_node& element) {
  // The table readers judge the number, and skip the whole battle when it is out of range.
  number = xml_attribute::WholeNumber(element, "n", 0);
  isOver = xml_attribute::Flag(element, "io");
  attackerSide = battle_xml::KnownName(element, "as", SideType::None);
  round = battle_xml::BoundedNumber(element, "r", 0, MAXROUND, 0);
  logRound = battle_xml::BoundedNumber(element, "lr", 0, MAXROUND, 0);
  combatOccuredThisRound = xml_attribute::Flag(element, "co");
  dieRoll1 = battle_xml::BoundedNumber(element, "dr1", 0, 6, 0);
  dieRoll2 = battle_xml::BoundedNumber(element, "dr2", 0, 6, 0);
  // An absent ratio keeps the default class; a damaged one reads as even odds.
  if (!xml_attribute::Text(element, "ratio").empty())
    ratio = battle_xml::KnownName(element, "ratio", BattleRatioType::R1vs1);
  modifier = battle_xml::BoundedNumber(element, "drm", -LandBattle::kMaxDrm, LandBattle::kMaxDrm, 0);
}
