// Reading <LU>: the unit kind, nation, owner, expeditionary nation, points spent, destroyed mark and leader fields.
#include "units/LandUnitGroupXMLParser.h"

#include <algorithm>
#include <string>

#include "infra/LogUtil.h"
#include "infra/StringExtensions.h"
#include "units/Leader.h"

using xml_attribute::Flag;
using xml_attribute::KnownValue;
using xml_attribute::Number;
using xml_attribute::Text;

bool LandUnitGroupXMLParser::Parse(const pugi::xml_node& element, const LandUnitGroup* alreadyRead) {
  if (!Begin(element, "LU")) return false;
  LandUnitType type = KnownValue(element.attribute("t").as_string(), LandUnitType::None);
  if (type == LandUnitType::None) return false;

  NationType nationType = KnownValue(element.attribute("n").as_string(), NationType::FR);
  NationType owner = KnownValue(element.attribute("on").as_string(), NationType::Undefined);
  NationType expeditionary = KnownValue(element.attribute("ef").as_string(), NationType::Undefined);
  int quantity = Quantity(element, "LU", 1);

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
      leader->hasFoughtThisCombatPhase = Flag(element, "hf");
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

  if (Flag(element, "x")) units->MarkAllUnitsAsDestroyed(true);
  ReadMovementAllowanceUsed(element);
  return true;
}
