// Where the grand campaign's armies and fleets may go: closed neutrals, allies kept at home, the
// French ceiling in allied Spain, exile France and the expeditionary range; and Gibraltar's walls.
#include <algorithm>
#include <cstdint>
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

// Walk the force's own group: the questions below are asked for every hex a search looks at.
bool AnyUnitOf(const LandForce& force, const std::function<bool(const LandUnit&)>& test) {
  const auto& units = force.landUnits();
  return units && units->Has([&](const LandUnitPtr& unit) { return unit && test(*unit); });
}

bool AllUnitsOf(const LandForce& force, const std::function<bool(const LandUnit&)>& test) {
  return !AnyUnitOf(force, [&](const LandUnit& unit) { return !test(unit); });
}

// Whether the hex is Spain's land. Asked for every hex a search looks at and for every force in
// play, so it reads the map's owner table rather than scanning the territory; Spain's territory
// overlaps no other.
bool InSpain(const HexGrid& grid, const Nation& spain, int hex) { return grid.OwningNation(hex).get() == &spain; }

// The rows and columns Spain's territory spans: a force outside them is not asked about the owner
// table. Hex numbers are the column plus a hundred times the row, so the test is plain arithmetic.
struct Span {
  int minRow = 0, maxRow = -1, minColumn = 0, maxColumn = -1;
  bool Holds(int hex) const {
    int row = hex / 100, column = hex % 100;
    return row >= minRow && row <= maxRow && column >= minColumn && column <= maxColumn;
  }
};

// Kept while the territories stay as they are.
const Span& SpanOf(Nation& spain) {
  static thread_local struct {
    const Nation* nation = nullptr;
    std::uint64_t version = 0;
    Span span;
  } memo;
  if (memo.nation == &spain && memo.version == Nation::OwnershipVersion()) return memo.span;
  Span span;
  bool first = true;
  for (int hex : spain.Territory()) {
    int row = hex / 100, column = hex % 100;
    span.minRow = first ? row : std::min(span.minRow, row);
    span.maxRow = first ? row : std::max(span.maxRow, row);
    span.minColumn = first ? column : std::min(span.minColumn, column);
    span.maxColumn = first ? column : std::max(span.maxColumn, column);
    first = false;
  }
  memo = {&spain, Nation::OwnershipVersion(), span};
  return memo.span;
}

// Whether the French-coloured combat steps of the land forces standing in Spain, the one asking
// left out, and `arriving` more exceed the ceiling: a corps already inside counts once, with its
// own steps. The walk stops as soon as the answer is known.
bool FrenchCeilingExceeded(const HexGrid& grid, Nation& spain, int arriving, const LandForce* except) {
  if (arriving > kFrenchStepsInAlliedSpain) return true;
  ::Color french = FrenchColor();
  const Span& span = SpanOf(spain);
  int steps = arriving;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force.get() == except) continue;
    int hex = force->hexNumber();
    if (hex <= 0 || !span.Holds(hex) || !InSpain(grid, spain, hex)) continue;
    steps += force->CombatSteps(french, true);
    if (steps > kFrenchStepsInAlliedSpain) return true;
  }
  return false;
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
std::shared_ptr<Nation> AlliedSpainHolding(const TheGrandCampaign& campaign, const HexGrid& grid, int hex) {
  auto spain = GD::GetNation(N::SP);
  if (spain->side != S::ProFrench || campaign.NbTimesMPConqered(N::SP) != 0 || !InSpain(grid, *spain, hex))
    return nullptr;
  return spain;
}

// Whether French-coloured troops of `frenchSteps` combat steps may come to the hex of allied
// Spain, besides the French already standing there.
bool FrenchMayComeToAlliedSpain(const HexGrid& grid, Nation& spain, int hex, int frenchSteps, const LandForce* mover) {
  if (FrenchCeilingExceeded(grid, spain, frenchSteps, mover)) return false;
  return frenchSteps == 0 || !MadridRowOrSouth(hex) || NextToGibraltar(hex);
}

// An allied Austrian, Prussian or Spanish army waits in France's turns until its country is
// invaded; `single` is the force's single nation.
bool AllyAtHomeMayMove(const std::shared_ptr<Nation>& single, bool expeditionary) {
  if (!single || single->side != S::ProFrench || !IsAllyKeptAtHome(single->nationType()) || expeditionary) return true;
  auto sequence = GD::GameSequence();
  if (!sequence || sequence->ActiveSide() != S::ProFrench) return true;
  return single->HasBeenInvaded();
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
  auto sequence = GD::GameSequence();
  if (!sequence || sequence->ActiveSide() != S::ProFrench) return true;
  return AllyAtHomeMayMove(force.SingleNation(), force.IsExpedtionaryForce());
}

bool TheGrandCampaign::LandUnitMayMoveBySea(const LandUnit& unit) const {
  return unit.EffectiveNationType() != N::SP || unit.expeditionaryForce != N::Undefined;
}

bool TheGrandCampaign::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  auto grid = GD::map();
  if (!grid) return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
  auto owner = grid->OwningNation(hex);
  NationType ownerType = owner ? owner->nationType() : N::Undefined;

  // Exile: France is closed to the coalition and open to its own.
  if (ownerType == N::FR && HasEvent(GCG_NAPO_EXILE) && !HasEvent(GCG_NAPO_RETURN)) {
    if (force.side() == S::AntiFrench) return false;
    ::Color french = FrenchColor();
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
  bool expeditionary = force.IsExpedtionaryForce();
  SideType side = force.side();
  if (side == S::Neutral && !expeditionary &&
      !AllUnitsOf(force, [&](const LandUnit& unit) { return unit.nationType() == ownerType && owner; }))
    return false;
  if (owner && owner->TimedNeutrality() > 0 && !owner->IsOccupied()) return false;
  if (ownerType == N::PR && owner->IsNeutral() && HasEvent(GCG_TILSIT)) return false;

  auto single = force.SingleNation();
  NationType singleType = single ? single->nationType() : N::Undefined;
  if (single && single->side == S::ProFrench && !expeditionary && ownerType != singleType &&
      IsAllyKeptAtHome(singleType) && !single->HasBeenInvaded())
    return false;
  if (expeditionary && single && ownerType != singleType) {
    // The territory as it stands (built when first asked), the distance before the city look-up:
    // the range is asked for every hex a search looks at.
    if (single->hexes.empty()) single->Territory();
    for (int home : single->hexes)
      if (grid->AirDistance(home, hex) <= 7 && grid->HasCity(home)) return true;
    return false;
  }

  // Only forces already standing in the hex can close it here.
  const auto& standing = GD::RegisteredForcesAtHex(hex);
  if (!standing.empty()) {
    bool holdsNeutral = AnyUnitOf(force, [](const LandUnit& unit) { return unit.IsNeutral(); });
    if (!holdsNeutral && !MayOccupyCity(side, hex) && owner && owner->IsNeutral()) {
      for (const auto& there : standing) {
        auto thereSingle = there ? there->SingleNation() : nullptr;
        if (thereSingle && thereSingle->nationType() == ownerType && there->CombatSteps(true) > 0 &&
            AnyUnitOf(*there, [](const LandUnit& unit) { return unit.expeditionaryForce == N::Undefined; }))
          return false;
      }
    } else if (holdsNeutral) {
      for (const auto& there : standing)
        if (there && there.get() != &force && AnyUnitOf(*there, [](const LandUnit& unit) { return !unit.IsNeutral(); }))
          return false;
    }
  }

  if (auto spain = AlliedSpainHolding(*this, *grid, hex)) {
    if (!FrenchMayComeToAlliedSpain(*grid, *spain, hex, force.CombatSteps(FrenchColor(), true), &force)) return false;
  }
  // The base answer, which is ForceMayMove, from what is known already.
  return AllyAtHomeMayMove(single, expeditionary);
}

bool TheGrandCampaign::NavalForceMayMoveIntoHex(const NavalForce& fleet, int hex) const {
  if (fleet.side() != S::ProFrench) return true;
  auto grid = GD::map();
  auto spain = grid ? AlliedSpainHolding(*this, *grid, hex) : nullptr;
  if (!spain) return true;
  auto cargo = fleet.Cargo();
  if (!cargo || cargo->CombatSteps(true) < 1) return true;
  return FrenchMayComeToAlliedSpain(*grid, *spain, hex, cargo->CombatSteps(FrenchColor()), nullptr);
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
