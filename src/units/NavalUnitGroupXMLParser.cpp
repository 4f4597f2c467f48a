// Reading <NU>: the kind, nation, owner, damage and build states, points spent, an admiral's fields and the cargo.
#include "units/NavalUnitGroupXMLParser.h"

#include <algorithm>
#include <string>

#include "infra/LogUtil.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "units/Admiral.h"
#include "units/LandUnitGroupXMLParser.h"

using xml_attribute::Enumeration;
using xml_attribute::Flag;
using xml_attribute::KnownValue;
using xml_attribute::Number;
using xml_attribute::Text;

namespace {

// The most cargo points the ship may carry in any season: a cargo loaded before winter and read
// back in winter is not lost.
int MostCargo(const NavalUnit& ship) {
  if (ship.type() != NavalUnitType::T) return ship.CargoCapacity();
  auto scenario = GD::scenario();
  return scenario && scenario->DoubleTransportCapacity() ? 20 : 10;
}

}  // namespace

bool NavalUnitGroupXMLParser::Parse(const pugi::xml_node& element) {
  if (!Begin(element, "NU")) return false;
  NavalUnitType type = Enumeration(element, "t", NavalUnitType::None);
  if (type == NavalUnitType::None) return false;

  NationType nationType = Enumeration(element, "n", NationType::FR);
  NationType owner = Enumeration(element, "on", NationType::Undefined);
  int quantity = Quantity(element, "NU", 0);

  AdmiralName admiralName = Enumeration(element, "ln", AdmiralName::None);
  if (admiralName != AdmiralName::None) {
    auto admiral = std::make_shared<Admiral>(admiralName);
    admiral->monthsInjury = Number(element, "mi", 0, 0, 99);
    admiral->hasFoughtThisCombatPhase = Flag(element, "hf");
    admiral->status = Enumeration(element, "s", LeaderStatus::None);
    units->Add(admiral);
  } else if (quantity > 0) {
    units = NavalUnit::BuildNavalUnits(nationType, type, quantity);
    NavalUnitDamageStatus damage = Enumeration(element, "ds", NavalUnitDamageStatus::None);
    std::string build = Text(element, "bs");
    std::string before = Text(element, "dsb");
    for (const auto& unit : *units) {
      if (damage == NavalUnitDamageStatus::Damaged || damage == NavalUnitDamageStatus::Sunk)
        unit->damageStatus = damage;
      if (!build.empty()) unit->buildStatus = KnownValue(build, NavalUnitBuildStatus::None);
      if (!before.empty()) unit->damageStatusBeforeCasualty = KnownValue(before, NavalUnitDamageStatus::None);
      if (!Text(element, "on").empty()) unit->owningNationType = owner;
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
