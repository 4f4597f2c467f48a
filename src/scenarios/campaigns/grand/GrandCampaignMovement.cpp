// Where the grand campaign's armies and fleets may go: closed neutrals, allies kept at home, the
// French ceiling in allied Spain, exile France and the expeditionary range; and Gibraltar's walls.
#include <algorithm>
#include <functional>
#include <memory>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/Constants.h"
#include "map/HexGrid.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using S = SideType;

// More French-coloured combat steps than this in allied Spain strain the alliance.
constexpr int kFrenchStepsInAlliedSpain = 20;

::Color FrenchColor() { return GD::GetNation(N::FR)->color(); }

bool IsAllyKeptAtHome(NationType nationType) {
  return nationType == N::AU || nationType == N::PR || nationType == N::SP;
}

bool AllUnitsOf(const LandForce& force, const std::function<bool(const LandUnit&)>& test) {
  for (const auto& unit : force.GetLandUnits())
    if (unit && !test(*unit)) return false;
  return true;
}

bool AnyUnitOf(const LandForce& force, const std::function<bool(const LandUnit&)>& test) {
  return !AllUnitsOf(force, [&](const LandUnit& unit) { return !test(unit); });
}

// The French-coloured combat steps of the land forces standing in Spain, the one asking left
// out: a corps already inside counts once, with its own steps.
int FrenchStepsStandingInSpain(Nation& spain, const LandForce* except) {
  ::Color french = FrenchColor();
  int steps = 0;
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force.get() != except && force->hexNumber() > 0 && spain.TerritoryContains(force->hexNumber()))
      steps += force->CombatSteps(french, true);
  return steps;
}

bool MadridRowOrSouth(int hex) {
  auto grid = GD::map();
  int madrid = grid->GetHexFromName(Constants::City_Madrid);
  return madrid > 0 && HexGrid::RowFromHex(hex) <= HexGrid::RowFromHex(madrid);
}

bool NextToGibraltar(int hex) {
  auto grid = GD::map();
  int gibraltar = grid->GetHexFromName(Constants::City_Gibraltar);
  return gibraltar > 0 && grid->AirDistance(hex, gibraltar) <= 1;
}

// Allied Spain while it stands unconquered with France: the ceiling and the southern line apply
// to what France sends in. Null when they do not.
std::shared_ptr<Nation> AlliedSpainHolding(const TheGrandCampaign& campaign, int hex) {
  auto spain = GD::GetNation(N::SP);
  if (spain->side != S::ProFrench || campaign.NbTimesMPConqered(N::SP) != 0 || !spain->TerritoryContains(hex))
    return nullptr;
  return spain;
}

// Whether French-coloured troops of `frenchSteps` combat steps may come to the hex of allied
// Spain, besides the French already standing there.
bool FrenchMayComeToAlliedSpain(Nation& spain, int hex, int frenchSteps, const LandForce* mover) {
  if (frenchSteps + FrenchStepsStandingInSpain(spain, mover) > kFrenchStepsInAlliedSpain) return false;
  return frenchSteps == 0 || !MadridRowOrSouth(hex) || NextToGibraltar(hex);
}

}  // namespace

bool TheGrandCampaign::ForceMayEnterNeutralNation(const LandForce& force, NationType nationType) const {
  auto nation = GD::GetNation(nationType);
  if (!force.IsNeutral()) {
    if (nation->isMajor && nation->IsOccupied()) return true;
    if (nationType == N::PR && HasEvent(GCG_RU_LIBERATED) && nation->IsNeutral()) return true;
  }
  return AllUnitsOf(force, [nationType](const LandUnit& unit) { return unit.nationType() == nationType; });
}

bool TheGrandCampaign::ForceMayMove(const LandForce& force) const {
  auto single = force.SingleNation();
  if (!single || single->side != S::ProFrench || !IsAllyKeptAtHome(single->nationType()) || force.IsExpedtionaryForce())
    return true;
  auto sequence = GD::GameSequence();
  if (!sequence || sequence->ActiveSide() != S::ProFrench) return true;
  return single->HasBeenInvaded();
}

bool TheGrandCampaign::LandUnitMayMoveBySea(const LandUnit& unit) const {
  return unit.EffectiveNationType() != N::SP || unit.expeditionaryForce != N::Undefined;
}

bool TheGrandCampaign::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  auto grid = GD::map();
  if (!grid) return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
  auto owner = grid->OwningNation(hex);
  NationType ownerType = owner ? owner->nationType() : N::Undefined;
  ::Color french = FrenchColor();

  // Exile: France is closed to the coalition and open to its own.
  if (ownerType == N::FR && HasEvent(GCG_NAPO_EXILE) && !HasEvent(GCG_NAPO_RETURN)) {
    if (force.side() == S::AntiFrench) return false;
    if (AllUnitsOf(force, [&](const LandUnit& unit) { return Nation::SameColor(unit.color(), french); })) return true;
  }
  // A neutral power's capital admits none but its own.
  if (owner && owner->isMajor && owner->IsNeutral() && grid->HasCity(hex)) {
    auto capitals = owner->CapitalCities();
    ::Color own = owner->color();
    if (std::find(capitals.begin(), capitals.end(), hex) != capitals.end() &&
        AnyUnitOf(force, [&](const LandUnit& unit) { return !Nation::SameColor(unit.color(), own); }))
      return false;
  }
  if (force.IsNeutral() && !force.IsExpedtionaryForce() &&
      !AllUnitsOf(force, [&](const LandUnit& unit) { return unit.nationType() == ownerType && owner; }))
    return false;
  if (owner && owner->TimedNeutrality() > 0 && !owner->IsOccupied()) return false;
  if (ownerType == N::PR && owner->IsNeutral() && HasEvent(GCG_TILSIT)) return false;

  auto single = force.SingleNation();
  NationType singleType = single ? single->nationType() : N::Undefined;
  if (single && single->side == S::ProFrench && !force.IsExpedtionaryForce() && ownerType != singleType &&
      IsAllyKeptAtHome(singleType) && !single->HasBeenInvaded())
    return false;
  if (force.IsExpedtionaryForce() && single && ownerType != singleType) {
    for (int city : single->CityHexes())
      if (grid->AirDistance(city, hex) <= 7) return true;
    return false;
  }

  bool holdsNeutral = AnyUnitOf(force, [](const LandUnit& unit) { return unit.IsNeutral(); });
  if (!holdsNeutral && !MayOccupyCity(force.side(), hex) && owner && owner->IsNeutral()) {
    for (const auto& there : GD::RegisteredForcesAtHex(hex)) {
      auto thereSingle = there ? there->SingleNation() : nullptr;
      if (thereSingle && thereSingle->nationType() == ownerType && there->CombatSteps(true) > 0 &&
          AnyUnitOf(*there, [](const LandUnit& unit) { return unit.expeditionaryForce == N::Undefined; }))
        return false;
    }
  } else if (holdsNeutral) {
    for (const auto& there : GD::RegisteredForcesAtHex(hex))
      if (there && there.get() != &force && AnyUnitOf(*there, [](const LandUnit& unit) { return !unit.IsNeutral(); }))
        return false;
  }

  if (auto spain = AlliedSpainHolding(*this, hex)) {
    if (!FrenchMayComeToAlliedSpain(*spain, hex, force.CombatSteps(french, true), &force)) return false;
  }
  return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
}

bool TheGrandCampaign::NavalForceMayMoveIntoHex(const NavalForce& fleet, int hex) const {
  if (fleet.side() != S::ProFrench) return true;
  auto spain = AlliedSpainHolding(*this, hex);
  if (!spain) return true;
  auto cargo = fleet.Cargo();
  if (!cargo || cargo->CombatSteps(true) < 1) return true;
  return FrenchMayComeToAlliedSpain(*spain, hex, cargo->CombatSteps(FrenchColor()), nullptr);
}

bool TheGrandCampaign::CityMayBeAssaulted(int hex) const {
  auto grid = GD::map();
  if (!grid || hex != grid->GetHexFromName(Constants::City_Gibraltar)) return true;
  // Held from the land and supplied from the sea, the Rock cannot be stormed.
  SideType holder = grid->ControllingSide(hex);
  bool garrisoned = false;
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force && force->side() == holder && force->CombatSteps(true) > 0) garrisoned = true;
  if (!garrisoned) return true;
  NavalForceGroup fleets = NavalForce::NavalForcesInHex(hex);
  for (const auto& fleet : fleets.ToList())
    if (fleet && fleet->side() == holder && fleet->SquadronSteps() > 0) return false;
  return true;
}

bool TheGrandCampaign::CityMayBeBesieged(int hex) const { return CityMayBeAssaulted(hex); }
