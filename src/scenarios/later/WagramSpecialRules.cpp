// The special rules of 1809 that movement, supply, morale and combat ask: the spring flood, the
// Polish and Tyrolean morale of the options, the supply sources, Prussia's armed neutrality, the
// French freeze of the first month and England's expedition to Walcherin.
#include <initializer_list>
#include <string_view>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/NSRange.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType EN = NationType::EN;

using early_scenario::NationColor;

// Whether the hex is the place; never for a place the map lacks.
bool Is(int hex, int place) { return place > 0 && hex == place; }

// The provinces of the two options, as runs of hex numbers along the map's rows: the same as
// Nation_Austria::Tirol and Nation_Poland::WesternGalicia, whose catalogue lies in a layer above.
constexpr NSRange TIROL[] = {{2528, 1}, {2425, 4}, {2325, 4}, {2226, 2}};
constexpr NSRange WESTERN_GALICIA[] = {{2936, 4}, {3037, 3}, {3138, 3}, {3237, 3}, {3338, 1}};

template <std::size_t N>
bool InRuns(int hex, const NSRange (&runs)[N]) {
  for (const NSRange& run : runs)
    if (hex >= run.location && hex < run.location + run.length) return true;
  return false;
}

bool IsNeutral(NationType type) { return GD::GetSide(type) == SideType::Neutral; }

bool IsColorOf(const ::Color& color, NationType nation) { return Nation::SameColor(color, NationColor(nation)); }

// An unbesieged coalition stack with English steps holds the Dutch city as a beachhead.
bool EnglishBeachhead(int hex) {
  auto english = NationColor(EN);
  LandForceGroup forces = LandForce::ForcesInHex(hex);
  for (const auto& force : forces.ToList())
    if (force->side() == AFR && !force->IsBesieged() && force->CombatSteps(english, false) > 0) return true;
  return false;
}

// Open to an English landing: no enemy stack able to fight stands there, or the coalition holds it.
bool OpenToTheEnglish(int hex, SideType side) {
  auto grid = GD::map();
  if (grid && grid->ControllingSide(hex) == AFR) return true;
  SideType enemy = Side::Opposite(side);
  LandForceGroup forces = LandForce::ForcesInHex(hex);
  for (const auto& force : forces.ToList())
    if (force->side() == enemy && force->CombatSteps(false) > 0) return false;
  return true;
}

// The French stacks with combat steps stay where they are in the first movement phase.
bool FrozenOnTheFirstTurn(const LandForce& force) {
  if (force.side() != PFR) return false;
  auto sequence = GD::GameSequence();
  if (!sequence || !sequence->IsFirstTurn()) return false;
  if (!std::dynamic_pointer_cast<MovementSegment>(sequence->CurrentSegment())) return false;
  return force.CombatSteps(false) > 0;
}

}  // namespace

const Wagram::Places& Wagram::PlacesOnMap() const {
  auto grid = GD::map();
  if (grid.get() == places.grid) return places;
  places = Places{};
  if (!grid) return places;
  places.grid = grid.get();
  places.london = grid->GetHexFromName("London");
  places.walcherin = grid->GetHexFromName("Walcherin");
  places.antwerp = grid->GetHexFromName("Antwerp");
  places.amsterdam = grid->GetHexFromName("Amsterdam");
  places.berlin = grid->GetHexFromName("Berlin");
  places.thorn = grid->GetHexFromName("Thorn");
  places.innsbruck = grid->GetHexFromName("Innsbruck");
  return places;
}

bool Wagram::IsFlood() const {
  auto sequence = GD::GameSequence();
  return sequence && sequence->year == 1809 && sequence->month < 7;
}

int Wagram::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  int base = HistoricalScenario::CombatLandUnitDefaultMorale(unit);
  bool poland = unit.nationType() == NationType::Po && IsOptionPlayed(OptionType::Wagram_Poland);
  bool tyrol = unit.nationType() == NationType::AU && IsOptionPlayed(OptionType::Wagram_Tyrol);
  if (!poland && !tyrol) return base;
  auto force = unit.FindForce();
  if (!force) return base;
  int hex = force->hexNumber();
  if (poland) {
    auto nation = GD::GetNation(NationType::Po);
    if (nation && nation->TerritoryContains(hex)) return 3;
    if (InRuns(hex, WESTERN_GALICIA)) return 2;
    return base;
  }
  return InRuns(hex, TIROL) ? base + 1 : base;
}

bool Wagram::ForceIsAutomaticallySupplied(const LandForce&, const ::Color& color) const {
  return IsNeutral(NationType::PR) && IsColorOf(color, NationType::PR);
}

bool Wagram::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  auto grid = GD::map();
  if (!grid || hex < 1) return false;
  // A supply trace asks this of every hex it reaches: the island apart, every source is a city, so
  // open country is turned away before any look at colours or forces.
  const Places& at = PlacesOnMap();
  if (!grid->HasCity(hex)) return Is(hex, at.walcherin) && IsColorOf(color, EN);
  if (IsColorOf(color, EN)) {
    if (Is(hex, at.walcherin)) return true;
    if ((Is(hex, at.antwerp) || Is(hex, at.amsterdam)) && EnglishBeachhead(hex)) return true;
  }
  if (grid->ControllingSide(hex) != force.side()) return false;
  bool french = IsColorOf(color, NationType::FR);
  bool austrian = IsColorOf(color, NationType::AU);
  if (grid->HasMajorOrCapitalCity(hex) && !early_scenario::UnbesiegedCombatStepsAt(Side::Opposite(force.side()), hex)) {
    bool home = austrian || IsColorOf(color, NationType::PR) || IsColorOf(color, NationType::RU);
    if (home && early_scenario::InHomeTerritoryOfColor(hex, color)) return true;
    if (french && grid->HasHexBeenInitallyControlled(hex, PFR)) return true;
  }
  if (french && IsOptionPlayed(OptionType::Wagram_Poland) && Is(hex, at.thorn)) return true;
  return austrian && IsOptionPlayed(OptionType::Wagram_Tyrol) && Is(hex, at.innsbruck);
}

bool Wagram::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  const Places& at = PlacesOnMap();
  if (Is(hex, at.berlin) && IsNeutral(NationType::PR)) return false;
  if (Is(hex, at.walcherin) && force.side() == PFR) return false;
  if (FrozenOnTheFirstTurn(force)) return false;
  return ForceMayMove(force);
}

bool Wagram::HasConstraintsOnMovement(const LandForce& force) const { return FrozenOnTheFirstTurn(force); }

std::vector<int> Wagram::ForceReachHexesByNavalMove(const LandForce& force) const {
  if (force.hasMoved) return {};
  auto colors = force.MainColors();
  if (colors.empty()) return {};
  auto english = NationColor(EN);
  for (const auto& color : colors)
    if (!Nation::SameColor(color, english)) return {};
  const Places& at = PlacesOnMap();
  int here = force.hexNumber();
  std::vector<int> hexes;
  if (Is(here, at.london))
    hexes.push_back(at.walcherin);
  else if (Is(here, at.walcherin))
    hexes.push_back(at.london);
  else
    return {};
  for (int city : {at.antwerp, at.amsterdam})
    if (city > 0 && OpenToTheEnglish(city, force.side())) hexes.push_back(city);
  // A sea route to a port the map lacks is no route.
  std::erase_if(hexes, [](int hex) { return hex < 1; });
  return hexes;
}

std::vector<int> Wagram::AmphibiousLandingHexes(const LandForce& force) const {
  const Places& at = PlacesOnMap();
  if (!Is(force.hexNumber(), at.walcherin)) return {};
  std::vector<int> hexes;
  for (int city : {at.antwerp, at.amsterdam})
    if (city > 0) hexes.push_back(city);
  return hexes;
}

bool Wagram::ForceMayAttack(const LandForce& force, int hex) const {
  if (Is(hex, PlacesOnMap().walcherin) && force.side() == PFR) return false;
  return HistoricalScenario::ForceMayAttack(force, hex);
}

bool Wagram::MayforceRetreatInSameHex(const LandForce& force) const {
  if (force.side() != AFR || !Is(force.hexNumber(), PlacesOnMap().walcherin)) return false;
  auto battle = force.CommittedBattle();
  return battle && battle->attackerSide == AFR;
}
