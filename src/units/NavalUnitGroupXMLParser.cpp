// Reading <NU>: the kind, nation, owner, damage and build states, points spent, an admiral's fields and the cargo.
#include "units/NavalUnitGroupXMLParser.h"

#include <algorithm>
#include <string>

#include "infra/LogUtil.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "units/Admiral.h"
#include "units/LandUnitGroupXMLParser.h"

using xml_attribute::Flag;
using xml_attribute::LoggedEnumeration;
using xml_attribute::Text;

namespace {

// The most cargo points the ship may carry in any season: a cargo loaded before winter and read
// back in winter is not lost.
int MostCargo(const NavalUnit& ship) {
  if (ship.type() != NavalUnitType::T) return ship.CargoCapacity();
  auto scenario = GD::scenario();
  return scenario && hooks::Battles(scenario)->DoubleTransportCapacity() ? 20 : 10;
}

}  // namespace

bool NavalUnitGroupXMLParser::Parse(const pugi::xml_node& element) {
  if (!Begin(element, "NU")) return false;
  NavalUnitType type = LoggedEnumeration(element, "NU", "t", NavalUnitType::None);
  if (type == NavalUnitType::None) return false;
  // The port placeholder only stands in a port's list while the game runs; read, it would unload
  // its cargo onto the map.
  if (type == NavalUnitType::Port) {
    LogUtil::LogMessage("NU element: the port placeholder is not a unit and is refused");
    return false;
  }

  NationType nationType = LoggedEnumeration(element, "NU", "n", NationType::FR);
  NationType owner = LoggedEnumeration(element, "NU", "on", NationType::Undefined);
  int quantity = Quantity(element, "NU", 0);

  AdmiralName admiralName = LoggedEnumeration(element, "NU", "ln", AdmiralName::None);
  // An admiral is written without a quantity, so one without a name would not be read back.
  if (type == NavalUnitType::Admiral && admiralName == AdmiralName::None) {
    LogUtil::LogMessage("NU element: an admiral without a known name is refused");
    return false;
  }
  if (admiralName != AdmiralName::None) {
    auto admiral = std::make_shared<Admiral>(admiralName);
    admiral->monthsInjury = xml_attribute::LoggedNumber(element, "NU", "mi", 0, 0, 99);
    admiral->hasFoughtThisCombatPhase = Flag(element, "hf");
    admiral->status = LoggedEnumeration(element, "NU", "s", LeaderStatus::None);
    // An admiral put to sea is written as built; reading him back as not started would change the game.
    NavalUnitBuildStatus build = LoggedEnumeration(element, "NU", "bs", NavalUnitBuildStatus::None);
    if (build != NavalUnitBuildStatus::None) admiral->buildStatus = build;
    units->Add(admiral);
  } else if (quantity > 0) {
    units = NavalUnit::BuildNavalUnits(nationType, type, quantity);
    NavalUnitDamageStatus damage = LoggedEnumeration(element, "NU", "ds", NavalUnitDamageStatus::None);
    bool hasBuild = !Text(element, "bs").empty();
    bool hasBefore = !Text(element, "dsb").empty();
    bool hasOwner = !Text(element, "on").empty();
    NavalUnitBuildStatus build = LoggedEnumeration(element, "NU", "bs", NavalUnitBuildStatus::None);
    NavalUnitDamageStatus before = LoggedEnumeration(element, "NU", "dsb", NavalUnitDamageStatus::None);
    for (const auto& unit : *units) {
      if (damage == NavalUnitDamageStatus::Damaged || damage == NavalUnitDamageStatus::Sunk)
        unit->damageStatus = damage;
      // None is never written: a ship keeps the state it is built with, which the writer writes back.
      if (hasBuild && build != NavalUnitBuildStatus::None) unit->buildStatus = build;
      if (hasBefore) unit->damageStatusBeforeCasualty = before;
      if (hasOwner) unit->owningNationType = owner;
    }
  }

  ReadMovementAllowanceUsed(element);

  auto cargoChildren = element.children("LU");
  if (units->Count() != 1) {
    if (cargoChildren.begin() != cargoChildren.end())
      LogUtil::LogMessage("NU element: cargo of an element of " + std::to_string(units->Count()) + " units is ignored");
    return true;
  }
  NavalUnitPtr ship = units->First();
  for (const auto& child : cargoChildren) {
    LandUnitGroupXMLParser reader;
    if (!reader.Parse(child, ship->cargo.get())) continue;
    bool fits = reader.units->CargoValue() + ship->CargoValue() <= MostCargo(*ship) &&
                reader.units->CargoLeaderValue() + ship->CargoLeaderValue() <= ship->CargoLeaderCapacity();
    if (!fits) {
      LogUtil::LogMessage("NU element: cargo beyond the capacity of a " + EnumName(type) + " is refused");
      continue;
    }
    ship->AddCargo(reader.units);
  }
  return true;
}
