// Reading <LU>: the unit kind, nation, owner, expeditionary nation, points spent, destroyed mark and leader fields.
#include "units/LandUnitGroupXMLParser.h"

#include <algorithm>
#include <string>

#include "infra/LogUtil.h"
#include "units/Leader.h"

using xml_attribute::Flag;
using xml_attribute::LoggedEnumeration;

bool LandUnitGroupXMLParser::Parse(const pugi::xml_node& element, const LandUnitGroup* alreadyRead) {
  if (!Begin(element, "LU")) return false;
  LandUnitType type = LoggedEnumeration(element, "LU", "t", LandUnitType::None);
  if (type == LandUnitType::None) return false;

  NationType nationType = LoggedEnumeration(element, "LU", "n", NationType::FR);
  NationType owner = LoggedEnumeration(element, "LU", "on", NationType::Undefined);
  NationType expeditionary = LoggedEnumeration(element, "LU", "ef", NationType::Undefined);
  int quantity = Quantity(element, "LU", 1);

  LeaderName leaderName = LoggedEnumeration(element, "LU", "ln", LeaderName::None);
  // Without a known name the element takes the last branch below, where BuildLandUnits makes the
  // leaders from nation and kind.
  if (type == LandUnitType::Leader && leaderName == LeaderName::None && quantity > 0)
    LogUtil::LogMessage("LU element: leaders without a known name are read as generic leaders of " +
                        EnumName(nationType) + " (" + std::to_string(quantity) + ")");
  // A known leader name decides for leaders, whatever kind was read.
  if (leaderName != LeaderName::None) {
    // Unique means a name without Lambda in it, so Random, ForeignWar and Simu names are also held
    // to one leader each.
    bool unique = !Leader::IsUnNamed(leaderName);
    if (unique && alreadyRead) {
      bool present = std::any_of(alreadyRead->begin(), alreadyRead->end(), [leaderName](const LandUnitPtr& unit) {
        auto leader = std::dynamic_pointer_cast<Leader>(unit);
        return leader && leader->leaderName == leaderName;
      });
      // With quantity 0 nothing is built, yet the element still counts as read: the answer is true
      // with no leader added.
      if (present) quantity = 0;
    }
    if (unique && quantity > 1) quantity = 1;
    if (quantity < 1 && unique) LogUtil::LogMessage("LU element: a second " + EnumName(leaderName) + " is dropped");
    LeaderStatus status = LoggedEnumeration(element, "LU", "s", LeaderStatus::None);
    int monthsInjury = xml_attribute::LoggedNumber(element, "LU", "mi", 0, 0, 99);
    int lastLoyaltyCheck = xml_attribute::LoggedNumber(element, "LU", "ll", -1);
    for (int i = 0; i < quantity; ++i) {
      auto leader = std::make_shared<Leader>(leaderName);
      // The plain generic name tells no nation: the element's nation and owner are the leader's.
      if (leaderName == LeaderName::Lambda) {
        // By its name alone such a leader would be EN. For other names the nation comes from the
        // name, and the element's nation and owner are not applied.
        leader->SetNationType(nationType);
        leader->owningNationType = owner;
      }
      // These fields follow the construction because the constructor resets them through
      // ResetLeaderValues.
      leader->monthsInjury = monthsInjury;
      leader->hasFoughtThisCombatPhase = Flag(element, "hf");
      leader->lastloyaltyCheck = lastLoyaltyCheck;
      leader->status = status;
      leader->expeditionaryForce = expeditionary;
      units->Add(leader);
    }
  } else if (quantity > 0) {
    // Hanoverian line infantry serves as landwehr.
    LandUnitType built = type == LandUnitType::I && nationType == NationType::Ha ? LandUnitType::L : type;
    // The built group replaces the one in units; with quantity 0 that one stays as it was.
    units = LandUnit::BuildLandUnits(nationType, built, quantity);
    for (const auto& unit : *units) {
      unit->owningNationType = owner;
      unit->expeditionaryForce = expeditionary;
    }
  }

  // One mark covers the whole element, so it has to wait until the units exist.
  if (Flag(element, "x")) units->MarkAllUnitsAsDestroyed(true);
  ReadMovementAllowanceUsed(element);
  return true;
}
