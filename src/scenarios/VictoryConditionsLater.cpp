// The victory conditions of the later-war scenarios: Germany in 1806 and 1813, Wagram, Russia,
// the defence of France, Waterloo and the Peninsular War.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/VictoryTerms.h"
#include "state/GD.h"
#include "state/Nation.h"

using namespace victory_terms;

namespace {
// Judges the victory conditions of the later scenarios and supplies their texts. The tests read
// the present map and forces on each call and keep no state. Most of them walk the cities of a map
// area or a nation's territory and stop at the first hex that decides the matter, using the shared
// terms for control, steps and sieges. Two conditions share the test on Paris, and two of the
// Peninsular War share the one on the frontier cities.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Without a map the list is empty, and a loop over it finds neither a city that fulfils a
// condition nor one that spoils it.
std::vector<int> MapAreaHexes(int area) {
  auto grid = GD::map();
  return grid ? grid->GetMapAreaHexes(area) : std::vector<int>();
}

bool HasTerrain(int hex, TerrainType terrain) {
  auto grid = GD::map();
  return grid && grid->HexHasTerrain(hex, terrain);
}

// No pro-French force on Paris has a live combat step, and a supplied anti-French one has.
bool ParisTakenByTheAllies() {
  int paris = HexOf(Constants::City_Paris);
  if (paris < 0) return false;
  bool defended = false;
  bool taken = false;
  // Walks the forces itself instead of calling Steps, which counts destroyed steps too: a force
  // with no live step neither defends nor takes the city. The loop runs to the end because a
  // defender may come after the force that takes it.
  for (const auto& force : LandForce::ForcesInHex(paris)) {
    if (!force || force->NonDestroyedCombatSteps() < 1) continue;
    // Supply and siege do not matter for the defender: one live French step outweighs ten supplied
    // allied ones.
    if (force->side() == PFR) defended = true;
    if (force->side() == AFR && Supplied(*force)) taken = true;
  }
  return !defended && taken;
}

// Bayonne and Toulouse, each where it is a city: held by the side, and the further test holds.
template <class Test>
bool EachFrontierCity(SideType side, Test test) {
  for (std::string_view place : {Constants::City_Bayonne, Constants::City_Toulouse}) {
    int hex = HexOf(place);
    // A place that is no city here, or that the map does not know, is passed over, so the result
    // is true when neither of them is one.
    if (!IsCity(hex)) continue;
    if (!Controls(side, hex) || !test(hex)) return false;
  }
  return true;
}

bool IsGibraltar(int hex) { return hex == HexOf(Constants::City_Gibraltar); }
}  // namespace

std::string VictoryCondition_NapoleonApogee_AFR::Wording() const {
  return L::Str("Scenario_NapoleonApogee_Victory_AFR");
}
// One major city or capital in the territory of PR, Sa or Ha is enough, if anti-French steps that
// are not shut in stand on it. Control is not asked, and a nation that is not in the game is
// skipped.
bool VictoryCondition_NapoleonApogee_AFR::CanBeFulfilled() const {
  for (NationType type : {NationType::PR, NationType::Sa, NationType::Ha}) {
    auto nation = GD::GetNation(type);
    if (!nation) continue;
    for (int hex : nation->Territory())
      if ((HasTerrain(hex, TerrainType::MajorCity) || HasTerrain(hex, TerrainType::Capital)) &&
          Steps(AFR, hex, NotShutIn) > 0)
        return true;
  }
  return false;
}

std::string VictoryCondition_Wagram_PFR::Wording() const { return L::Str("Scenario_Wagram_Victory_PFR"); }
// The anti-French side must control none of the three cities; a city controlled by neither side
// does no harm. In addition no pro-French combat steps may be besieged, wherever on the map they
// are.
bool VictoryCondition_Wagram_PFR::CanBeFulfilled() const {
  for (std::string_view place : {Constants::City_Vienna, Constants::City_Prague, Constants::City_Cassel})
    if (Controls(AFR, place)) return false;
  int besiegedSteps = 0;
  for (const auto& force : GD::GetForces(false))
    if (force && force->side() == PFR && force->IsBesieged()) besiegedSteps += force->CombatSteps(false);
  return besiegedSteps == 0;
}

std::string VictoryCondition_Russia_AFR::Wording() const { return L::Str("Scenario_Russia_Victory_AFR"); }
// Pro-French steps on a single city of the area spoil it unless they are shut in there.
bool VictoryCondition_Russia_AFR::CanBeFulfilled() const {
  for (int hex : MapAreaHexes(4))
    if (IsCity(hex) && Steps(PFR, hex, NotShutIn) > 0) return false;
  return true;
}

std::string VictoryCondition_Russia_PFR::Wording() const { return L::Str("Scenario_Russia_Victory_PFR"); }
bool VictoryCondition_Russia_PFR::CanBeFulfilled() const { return ProFrenchHoldsTheRoadToMoscow(); }

std::string VictoryCondition_StruggleOfNations_PFR::Wording() const {
  return L::Str("Scenario_StruggleOfNations_Victory_PFR");
}
bool VictoryCondition_StruggleOfNations_PFR::CanBeFulfilled() const {
  // One major city of the area is enough. Only besiegers on its own hex spoil it; others elsewhere
  // do not.
  for (int hex : MapAreaHexes(3))
    if (HasTerrain(hex, TerrainType::MajorCity) && Controls(PFR, hex) && !HasForce(AFR, hex, Besieging)) return true;
  return false;
}

std::string VictoryCondition_NapoleonAtBay_AFR::Wording() const { return L::Str("Scenario_NapoleonAtBay_Victory_AFR"); }
bool VictoryCondition_NapoleonAtBay_AFR::CanBeFulfilled() const { return ParisTakenByTheAllies(); }

std::string VictoryCondition_Waterloo_AFR::Wording() const { return L::Str("Scenario_Waterloo_Victory_AFR"); }
bool VictoryCondition_Waterloo_AFR::CanBeFulfilled() const { return ParisTakenByTheAllies(); }

std::string VictoryCondition_PeninsulaWar_AutoPFR::Wording() const {
  return L::Str("Scenario_PeninsulaWar_Victory_AutoPFR");
}
bool VictoryCondition_PeninsulaWar_AutoPFR::CanBeFulfilled() const {
  // An anti-French force on the hex but outside the city does not prevent the victory. The lambda
  // captures nothing, so that it converts to the plain function pointer of ForceFilter.
  auto insideTheCity = [](const LandForce& force) { return force.inCity; };
  for (int hex : MapAreaHexes(1)) {
    if (!IsCity(hex) || IsGibraltar(hex)) continue;
    if (Steps(PFR, hex) == 0 || HasForce(AFR, hex, insideTheCity)) return false;
  }
  return true;
}

std::string VictoryCondition_PeninsulaWar_AutoAFR::Wording() const {
  return L::Str("Scenario_PeninsulaWar_Victory_AutoAFR");
}
bool VictoryCondition_PeninsulaWar_AutoAFR::CanBeFulfilled() const {
  // The frontier cities need unbesieged steps besides control, so an empty city under anti-French
  // control fails.
  if (!EachFrontierCity(AFR, [](int hex) { return Steps(AFR, hex, NotBesieged) > 0; })) return false;
  // Gibraltar is not exempt here, unlike in the two pro-French conditions: pro-French steps on it
  // block this victory as on any other city of the area.
  for (int hex : MapAreaHexes(1))
    if (IsCity(hex) && Steps(PFR, hex) > 0) return false;
  return true;
}

std::string VictoryCondition_PeninsulaWar_PFR::Wording() const { return L::Str("Scenario_PeninsulaWar_Victory_PFR"); }
bool VictoryCondition_PeninsulaWar_PFR::CanBeFulfilled() const {
  // Control with no garrison passes this test, since only a besieged pro-French force fails it.
  if (!EachFrontierCity(PFR, [](int hex) { return !HasForce(PFR, hex, Besieged); })) return false;
  for (int hex : MapAreaHexes(1))
    if (IsCity(hex) && !IsGibraltar(hex) && Controls(PFR, hex) && !HasForce(AFR, hex, Besieging)) return true;
  return false;
}
