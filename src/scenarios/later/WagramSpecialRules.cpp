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

using early_scenario::IsPlace;
using early_scenario::NationColor;

// The provinces of the two options, as runs of hex numbers along the map's rows.
constexpr NSRange TIROL[] = {{2528, 1}, {2425, 4}, {2325, 4}, {2226, 2}};
constexpr NSRange WESTERN_GALICIA[] = {{2936, 4}, {3037, 3}, {3138, 3}, {3237, 3}, {3338, 1}};

template <std::size_t N>
bool InRuns(int hex, const NSRange (&runs)[N]) {
  for (const NSRange& run : runs)
    if (hex >= run.location && hex < run.location + run.length) return true;
  return false;
}

bool IsNeutral(NationType type) {
  auto nation = GD::GetNation(type);
  return nation && nation->IsNeutral();
}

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
  if (IsColorOf(color, EN)) {
    if (IsPlace(hex, "Walcherin")) return true;
    if ((IsPlace(hex, "Antwerp") || IsPlace(hex, "Amsterdam")) && EnglishBeachhead(hex)) return true;
  }
  if (grid->ControllingSide(hex) != force.side()) return false;
  bool french = IsColorOf(color, NationType::FR);
  bool austrian = IsColorOf(color, NationType::AU);
  if (grid->HasMajorOrCapitalCity(hex) && !early_scenario::UnbesiegedCombatStepsAt(Side::Opposite(force.side()), hex)) {
    bool home = austrian || IsColorOf(color, NationType::PR) || IsColorOf(color, NationType::RU);
    if (home && early_scenario::InHomeTerritoryOfColor(hex, color)) return true;
    if (french && grid->HasHexBeenInitallyControlled(hex, PFR)) return true;
  }
  if (french && IsOptionPlayed(OptionType::Wagram_Poland) && IsPlace(hex, "Thorn")) return true;
  return austrian && IsOptionPlayed(OptionType::Wagram_Tyrol) && IsPlace(hex, "Innsbruck");
}

bool Wagram::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  if (IsPlace(hex, "Berlin") && IsNeutral(NationType::PR)) return false;
  if (force.side() == PFR && IsPlace(hex, "Walcherin")) return false;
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
  int here = force.hexNumber();
  std::vector<int> hexes;
  if (IsPlace(here, "London"))
    hexes.push_back(early_scenario::PlaceHex("Walcherin"));
  else if (IsPlace(here, "Walcherin"))
    hexes.push_back(early_scenario::PlaceHex("London"));
  else
    return {};
  for (const char* city : {"Antwerp", "Amsterdam"}) {
    int hex = early_scenario::PlaceHex(city);
    if (hex > 0 && OpenToTheEnglish(hex, force.side())) hexes.push_back(hex);
  }
  // A sea route to a port the map lacks is no route.
  std::erase_if(hexes, [](int hex) { return hex < 1; });
  return hexes;
}

std::vector<int> Wagram::AmphibiousLandingHexes(const LandForce& force) const {
  if (!IsPlace(force.hexNumber(), "Walcherin")) return {};
  std::vector<int> hexes;
  for (const char* city : {"Antwerp", "Amsterdam"})
    if (int hex = early_scenario::PlaceHex(city); hex > 0) hexes.push_back(hex);
  return hexes;
}

bool Wagram::ForceMayAttack(const LandForce& force, int hex) const {
  if (force.side() == PFR && IsPlace(hex, "Walcherin")) return false;
  return HistoricalScenario::ForceMayAttack(force, hex);
}

bool Wagram::MayforceRetreatInSameHex(const LandForce& force) const {
  if (force.side() != AFR || !IsPlace(force.hexNumber(), "Walcherin")) return false;
  auto battle = force.CommittedBattle();
  return battle && battle->attackerSide == AFR;
}
