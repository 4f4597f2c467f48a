// Withdrawal by sea and the cities that feed each army of the peninsula, shared by both Peninsular
// scenarios and asked without a scenario object.
#include <algorithm>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/IbericaSupport.h"
#include "scenarios/later/PeninsulaWar.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace {

constexpr SideType AFR = SideType::AntiFrench;

// A city of the nation's land feeds while the anti-French side holds it or no French soldier stands in it.
bool FreeCityOf(NationType nationType, int hex) {
  // The city and territory tests come first, so control and troops matter only for a city on the
  // nation's own land. Without a map no city is free.
  auto grid = GD::map();
  if (!grid || !grid->HasCity(hex) || !iberica::InTerritory(nationType, hex)) return false;
  // Either condition is enough. A city the French control but have left empty still feeds, and so
  // does an anti-French city with French troops on its hex; a city under French control with
  // French combat steps in it does not.
  return grid->ControllingSide(hex) == AFR || !iberica::HoldsCombatSteps(SideType::ProFrench, hex);
}

}  // namespace

bool IbericaScenario::MayForceWithdrawBySea(const LandForce& force) const {
  return PeninsulaWar::MayForceWithdrawBySeaCode(force);
}

// The last argument, the hex of the force, plays no part in the rule and is dropped here.
bool IbericaScenario::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  return PeninsulaWar::IsCitySupplySourceCode(hex, force, color);
}

bool PeninsulaWar::MayForceWithdrawBySeaCode(const LandForce& force) {
  auto grid = GD::map();
  // The force must stand on a coastal hex before its units are looked at.
  if (!grid || !grid->HasCoastalHex(force.hexNumber())) return false;
  ::Color england = early_scenario::NationColor(NationType::EN);
  // One unit of another colour keeps the whole force ashore. The test is on colour and not on
  // nation type, and null entries are passed over.
  for (const auto& unit : force.GetLandUnits())
    if (unit && !Nation::SameColor(unit->color(), england)) return false;
  // An English force on the coast may leave when it is committed to a battle or, failing that,
  // when it is besieged; otherwise it has to stay.
  if (force.CommittedBattle()) return true;
  return force.InBesiegedPosition();
}

bool PeninsulaWar::IsCitySupplySourceCode(int hex, const LandForce& force, const ::Color& color) {
  auto grid = GD::map();
  if (!grid) return false;
  auto is = [&color](NationType type) { return Nation::SameColor(color, early_scenario::NationColor(type)); };
  const bool english = is(NationType::EN);
  // The sea is no hex of the map, so it is answered before the grid is asked about the number; it
  // feeds the English alone.
  if (hex == kAtSeaHex && english) return true;
  // A French source must be a city controlled by the force's side, on French land and in the home
  // territory of the colour. When one of these fails, the code falls through to the final false,
  // as the later tests ask for the Spanish or English colour.
  if (is(NationType::FR)) {
    auto cell = grid->HexWithNumber(hex);
    if (grid->ControllingSide(hex) == force.side() && cell && cell->HasCity() &&
        iberica::InTerritory(NationType::FR, hex)) {
      // The list of home hexes is fetched only once the simpler tests have passed.
      std::vector<int> home = Nation::HomeTerritoryByColor(color);
      if (std::find(home.begin(), home.end(), hex) != home.end()) return true;
    }
  }
  if (is(NationType::SP) && FreeCityOf(NationType::SP, hex)) return true;
  // The English draw on Portuguese cities, not on Spanish ones; Gibraltar is the exception below
  // and depends on control alone, whoever else may stand there.
  if (english && FreeCityOf(NationType::Pt, hex)) return true;
  if (english && early_scenario::IsPlace(hex, "Gibraltar")) return grid->ControllingSide(hex) == force.side();
  return false;
}
