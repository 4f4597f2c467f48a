// Reading <LU>: the unit kind, nation, owner, expeditionary nation, points spent, destroyed mark and leader fields.
#include "units/LandUnitGroupXMLParser.h"

#include <algorithm>
#include <string>

#include "infra/LogUtil.h"
#include "infra/StringExtensions.h"
#include "units/Leader.h"

namespace {

// A member of the enumeration named or numbered by the text; the fallback for anything else.
template <class E>
E KnownValue(const char* text, E fallback) {
  E value = ParseEnum<E>(text, fallback);
  auto values = EnumValues<E>();
  return std::find(values.begin(), values.end(), value) != values.end() ? value : fallback;
}

std::string Text(const pugi::xml_node& element, const char* name) { return element.attribute(name).as_string(); }

int Number(const pugi::xml_node& element, const char* name, int fallback, int low, int high) {
  return std::clamp(StringExtensions::ToInt(Text(element, name), fallback), low, high);
}

}  // namespace

bool LandUnitGroupXMLParser::Parse(const pugi::xml_node& element, const LandUnitGroup* alreadyRead) {
  units = std::make_shared<LandUnitGroup>();
  if (std::string(element.name()) != "LU") return false;
  LandUnitType type = KnownValue(element.attribute("t").as_string(), LandUnitType::None);
  if (type == LandUnitType::None) return false;

  NationType nationType = KnownValue(element.attribute("n").as_string(), NationType::FR);
  NationType owner = KnownValue(element.attribute("on").as_string(), NationType::Undefined);
  NationType expeditionary = KnownValue(element.attribute("ef").as_string(), NationType::Undefined);
  std::string quantityText = Text(element, "q");
  int quantity = quantityText.empty() ? 1 : StringExtensions::ToInt(quantityText, 0);
  if (quantity > MAXQUANTITY) {
    LogUtil::LogMessage("LU element: quantity " + quantityText + " cut to " + std::to_string(MAXQUANTITY));
    quantity = MAXQUANTITY;
  }

  LeaderName leaderName = KnownValue(element.attribute("ln").as_string(), LeaderName::None);
  if (leaderName != LeaderName::None) {
    bool unique = !Leader::IsUnNamed(leaderName);
    if (unique && alreadyRead) {
      bool present = std::any_of(alreadyRead->begin(), alreadyRead->end(), [leaderName](const LandUnitPtr& unit) {
        auto leader = std::dynamic_pointer_cast<Leader>(unit);
        return leader && leader->leaderName == leaderName;
      });
      if (present) quantity = 0;
    }
    if (unique && quantity > 1) quantity = 1;
    if (quantity < 1 && unique) LogUtil::LogMessage("LU element: a second " + EnumName(leaderName) + " is dropped");
    for (int i = 0; i < quantity; ++i) {
      auto leader = std::make_shared<Leader>(leaderName);
      leader->monthsInjury = Number(element, "mi", 0, 0, 99);
      leader->hasFoughtThisCombatPhase = !Text(element, "hf").empty();
      leader->lastloyaltyCheck = StringExtensions::ToInt(Text(element, "ll"), -1);
      leader->status = KnownValue(element.attribute("s").as_string(), LeaderStatus::None);
      leader->expeditionaryForce = expeditionary;
      units->Add(leader);
    }
  } else if (quantity > 0) {
    // Hanoverian line infantry serves as landwehr.
    LandUnitType built = type == LandUnitType::I && nationType == NationType::Ha ? LandUnitType::L : type;
    units = LandUnit::BuildLandUnits(nationType, built, quantity);
    for (const auto& unit : *units) {
      unit->owningNationType = owner;
      unit->expeditionaryForce = expeditionary;
    }
  }

  if (!Text(element, "x").empty()) units->MarkAllUnitsAsDestroyed(true);
  if (!Text(element, "mau").empty()) {
    int used = Number(element, "mau", 0, 0, 99);
    for (const auto& unit : *units) unit->movementAllowanceUsed = used;
  }
  return true;
}
