// Where the grand campaign's produced and returning units arrive, and its naval, supply,
// attrition, morale and special-rule answers, among them the landing in England.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "map/TerrainType.h"
#include "scenarios/campaigns/grand/GrandCampaignSupport.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using S = SideType;

// At most this many pro-French combat steps cross to England by sea in one turn.
constexpr int kChannelCrossing = 20;

// No land force of another side with combat steps stands on the hex.
bool IsFreeFor(int hex, SideType side) {
  // Any side but the asker's blocks the hex, not just the enemy's, but only with combat steps: a
  // leader standing alone does not keep reinforcements out.
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force && force->side() != side && force->CombatSteps(false) > 0) return false;
  return true;
}

}  // namespace

namespace grand_campaign {
std::vector<int> ChannelLandingZone() {
  std::vector<int> zone;
  // A port the map does not know gives a negative hex and is left out, so the zone may hold fewer
  // than four hexes.
  for (const char* port : {"Dover", "Plymouth", "Portsmouth", "Yarmouth"})
    if (int hex = Hex(port); hex >= 0) zone.push_back(hex);
  return zone;
}
}  // namespace grand_campaign

std::vector<int> TheGrandCampaign::ReinforcementArrival(const LandUnit& unit, ReinforcementType) const {
  std::vector<int> arrival;
  const N n = unit.EffectiveNationType();
  auto nation = GD::GetNation(n);
  auto grid = GD::map();
  if (!nation || !grid) return arrival;
  const S side = nation->side;
  // Nations under the special production rules may use any city of their territory that is free of
  // other sides' troops, in addition to the candidates collected below.
  if (FollowSpecialProductionRules(n))
    for (int hex : nation->Territory())
      if (grid->HasCity(hex) && IsFreeFor(hex, side)) arrival.push_back(hex);
  std::vector<int> candidates;
  if (unit.type() == LandUnitType::Leader) {
    candidates = nation->CityHexes();
  } else if (n == N::FR) {
    candidates = nation->MajorCities();
  } else {
    // The search keeps a city that the nation lists more than once from being offered twice.
    for (int hex : nation->ProductionCityHexes())
      if (std::find(candidates.begin(), candidates.end(), hex) == candidates.end()) candidates.push_back(hex);
  }
  // Here the effective nation and the unit's own nation differ: a Spanish or Portuguese unit that
  // counts as French may also arrive in Madrid or Lisbon, unless its own nation is neutral. An
  // unknown name gives a negative hex, which the last loop drops.
  if (n == N::FR) {
    auto own = GD::GetNation(unit.nationType());
    if (unit.nationType() == N::SP && own && !own->IsNeutral()) candidates.push_back(grid->GetHexFromName("Madrid"));
    if (unit.nationType() == N::Pt && own && !own->IsNeutral()) candidates.push_back(grid->GetHexFromName("Lisbon"));
  }
  for (int hex : candidates)
    if (hex >= 0 && IsFreeFor(hex, side)) arrival.push_back(hex);
  return arrival;
}

std::optional<std::string> TheGrandCampaign::ReinforcementArrivalText(NationType, ReinforcementType,
                                                                      LandUnitType) const {
  return L::Str("Step_Production_Arrival_ProdCity");
}

std::vector<int> TheGrandCampaign::NavalReinforcementArrival(NationType nationType) const {
  std::vector<int> ports;
  auto nation = GD::GetNation(nationType);
  auto grid = GD::map();
  if (!nation || !grid) return ports;
  // Ports in the nation's territory that another side controls are passed over, so the list is
  // empty when it has lost them all.
  for (int hex : nation->PortHexes())
    if (grid->ControllingSide(hex) == nation->side) ports.push_back(hex);
  return ports;
}

std::string TheGrandCampaign::NavalReinforcementArrivalText() { return L::Str("Step_Production_Arrival_Port"); }

std::optional<std::string> TheGrandCampaign::SpecialRulesSummary() const {
  return L::Str("Scenario_GrandCampaign_SpecialRules");
}

int TheGrandCampaign::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  // The fixed morale of 3 needs the unit to be in a force that stands both in map area 4 and on
  // Russian territory. A unit without a force, or one of type CC, gets the general value.
  if (unit.nationType() == N::RU && unit.type() != LandUnitType::CC) {
    auto force = unit.FindForce();
    auto grid = GD::map();
    auto russia = GD::GetNation(N::RU);
    if (force && grid && russia && grid->GetMapArea(force->hexNumber()) == 4 &&
        russia->TerritoryContains(force->hexNumber()))
      return 3;
  }
  return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
}

void TheGrandCampaign::OnNavalUnitDestroyed(const std::shared_ptr<NavalUnit>& ship) {
  // The ship's own nation counts, not the one it serves, and each qualifying loss lowers Spain's
  // entry level by one. Nothing happens while the entry rule is not in use for Spain.
  if (!ship || ship->type() != NavalUnitType::S || ship->nationType() != N::SP || !UseEntry(N::SP)) return;
  if (auto spain = GD::GetNation(N::SP)) spain->IncreaseEntryLevel(-1);
}

std::vector<int> TheGrandCampaign::ForceReachHexesByNavalMove(const LandForce& force) const {
  if (force.hasMoved || force.side() != S::ProFrench) return {};
  int crossed = 0;
  // Steps that have already gone by sea use up the limit. With 14 across, 6 are left: a force of 6
  // steps may still cross and one of 7 may not.
  for (const auto& other : GD::GetForces(false))
    if (other->side() == S::ProFrench && other->hasMovedBySea) crossed += other->CombatSteps(false);
  if (force.CombatSteps(false) > kChannelCrossing - crossed) return {};
  auto northSea = SeaArea::GetSeaArea(SeaAreaName::NorthSea);
  const int boulogne = grand_campaign::Hex("Boulogne");
  bool transport = false;
  // Blockaded fleets count for neither side. One free anti-French fleet with squadron steps in or
  // next to the North Sea closes the crossing outright, however many transports are ready, so the
  // walk can stop there.
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (fleet->IsBlockadedAtPort(true)) continue;
    if (fleet->side() == S::AntiFrench && fleet->SquadronSteps() > 0 && northSea &&
        northSea->IsNavalForceAtSeaOrBorderingIt(*fleet))
      return {};
    // Transports help only from the North Sea itself or from Boulogne, and a fleet without
    // transport steps does not count.
    if (fleet->side() == S::ProFrench &&
        (fleet->seaAreaName == SeaAreaName::NorthSea || fleet->hexNumber() == boulogne) && fleet->TransportSteps() > 0)
      transport = true;
  }
  if (!transport) return {};
  return grand_campaign::ChannelLandingZone();
}

bool TheGrandCampaign::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const {
  // Asked for every city a supply trace meets: the cheap tests come first in each rule.
  auto grid = GD::map();
  auto owner = grid ? grid->OwningNation(hex) : nullptr;
  if (grid && owner) {
    const S side = force.side();
    const bool controlled = grid->ControllingSide(hex) == side;
    auto isCapital = [&] {
      const std::vector<int> capitals = owner->CapitalCities();
      return std::find(capitals.begin(), capitals.end(), hex) != capitals.end();
    };
    // Rules 1 and 3: a capital of a power occupied by the force's side.
    if (owner->occupiedBy == side && side != S::None && isCapital()) return true;
    if (controlled && !owner->isMajor &&
        (grid->HexHasTerrain(hex, TerrainType::MajorCity) || grid->HexHasTerrain(hex, TerrainType::Capital)) &&
        grid->IsHexOnMap(hex) && owner->TerritoryContains(hex)) {
      // RecordConquest counts minor nations too, so the count works here. A minor never conquered,
      // or without a conqueror, supplies the major power it is a satellite of; one with a
      // conqueror supplies forces of that conqueror's colour.
      const int conquests = NbTimesMPConqered(owner->nationType());
      if ((conquests == 0 || owner->conqueringNationType == N::Undefined) &&
          owner->IsSatelliteOf(Nation::MajorNationTypeFromColor(color)))
        return true;
      auto conqueror = GD::GetNation(owner->conqueringNationType);
      if (conquests > 0 && conqueror && Nation::SameColor(color, conqueror->color())) return true;
    }
    // These three cities serve French-coloured forces only, and only under pro-French control
    // while Greater Poland exists. Whatever no rule here grants is still put to the base class.
    if (grid->ControllingSide(hex) == S::ProFrench && Nation::SameColor(color, grand_campaign::FrenchColor()) &&
        GreaterPoland()) {
      for (const char* city : {"Riga", "Smolensk", "Kiev"})
        if (grid->GetHexFromName(city) == hex) return true;
    }
  }
  return HistoricalScenario::IsCitySupplySource(hex, force, color, forceHex);
}

// The bonus exists only while the typhus key is recorded; Conquest erases that key at the first
// fall of France. Then area 3 gives 2, area 4 gives 1 and the rest of the map 0.
int TheGrandCampaign::ForceGetAttritionBonus(const LandForce& force) const {
  if (!HasEvent(GCG_TYPHUS)) return 0;
  auto grid = GD::map();
  if (!grid) return 0;
  int area = grid->GetMapArea(force.hexNumber());
  return area == 3 ? 2 : area == 4 ? 1 : 0;
}

bool TheGrandCampaign::NavalForceMayEnterNeutralNation(const NavalForce& fleet, NationType) const {
  // The cargo opens the port, so an empty fleet is refused. A single unit that is not a production
  // point, or a null entry, is enough to refuse a mixed cargo as well.
  auto cargo = fleet.Cargo();
  if (!cargo || cargo->Count() == 0) return false;
  return !cargo->Has([](const LandUnitPtr& unit) { return !unit || !unit->IsProductionPoint(); });
}
