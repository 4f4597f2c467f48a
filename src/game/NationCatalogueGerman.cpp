// The countries of central Europe: Austria, Prussia and the German states, with the forming and
// dissolving of the states the wars create.
#include "game/NationCatalogueSupport.h"
#include "game/Nations.h"
#include "infra/Colors.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TerritoryHooks.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"

using namespace nation_catalogue;
using N = NationType;
using S = SideType;

namespace {
// A German state is formed for a side during that side's own turn, while the side holds the cities.
bool SideMayForm(const Nation& nation, S forSide, S required, std::initializer_list<std::string_view> cities) {
  // The state must still be unformed, the asking side must be the required one, and it must be
  // that side's turn. Hesse, for example, needs AntiFrench to ask in the AntiFrench turn.
  if (!nation.IsUnformed() || forSide != required || ActiveSide() != required) return false;
  // One city in other hands is enough to refuse. Without a map ControllerOf gives None, which
  // refuses as well.
  for (std::string_view city : cities)
    if (ControllerOf(city) != required) return false;
  return true;
}
}  // namespace

// Austria.

Nation_Austria::Nation_Austria() : Nation(N::AU) {
  isMajor = true;
  displayOrder = 3;
  counterBackgroundColor = Colors::White;
  counterForegroundColor = ::Color(0, 0, 0, 1);
}

SideType Nation_Austria::SideControllingProduction() {
  // Production passes to the French side when Austria is both ProFrench and invaded. In other
  // cases, neutrality included, it is AntiFrench, so the base question about neutral nations is
  // not asked here.
  return side == S::ProFrench && HasBeenInvaded() ? S::ProFrench : S::AntiFrench;
}

std::shared_ptr<LandUnitGroup> Nation_Austria::UnnamedLeadersPool() const {
  using L = LeaderName;
  return Leaders({L::Lambda_AU_A, L::Lambda_AU_B, L::Lambda_AU_C, L::Lambda_AU_D, L::Lambda_AU_E, L::Lambda_AU_F,
                  L::Lambda_AU_G, L::Lambda_AU_H, L::Lambda_AU_I, L::Lambda_AU_J, L::Lambda_AU_K});
}

void Nation_Austria::ResetTerritory() {
  Nation::ResetTerritory();
  // The table includes Galicia, and also Dalmatia where the rules leave it Austrian. Tirol,
  // Venetia and Silesia are not in it and are added by rule.
  AddRuns(*this, {{1731, 2},
                  {1830, 4},
                  {1930, 6},
                  {2030, 7},
                  {2131, 8},
                  {2228, 12},
                  {2329, 12},
                  {2429, 14},
                  {2529, 15},
                  {2628, 16},
                  {2728, 16},
                  {2827, 17},
                  {2927, 17},
                  {3028, 7},
                  {3037, 5},
                  {3138, 3},
                  {3237, 3},
                  {3338, 1}});
  auto rules = Rules();
  if (!hooks::Territory(rules)->DalmatiaPartOfAustria()) RemoveTerritory(TerritoryOf(N::Da));
  if (hooks::Territory(rules)->IsTirolPartOfAustria()) AddTerritory(Tirol().Hexes());
  if (hooks::Territory(rules)->IsVenetiaPartOfAustria()) AddTerritory(Venetia().Hexes());
  if (hooks::Territory(rules)->SilesiaController() == N::AU) AddTerritory(Nation_Prussia::Silesia().Hexes());
  // The duchy contains Western Galicia just when the rules deny it to Austria, so this removal
  // respects that rule without testing it again.
  if (hooks::Territory(rules)->GrandDuchyOfPoland()) RemoveTerritory(Nation_Poland::GrandDuchyOfWarsaw().Hexes());
  // Removing the kingdom is enough for greater Poland too, since Ruthenia and Livonia lie outside
  // Austria's land: run {2529, 15} ends at 2543, and Ruthenia begins at 2544.
  if (hooks::Territory(rules)->KingdomOfPoland() || hooks::Territory(rules)->GreaterPoland())
    RemoveTerritory(Nation_Poland::KingdomOfPoland().Hexes());
  if (hooks::Territory(rules)->IsItalyPartOfAustria()) AddTerritory(TerritoryOf(N::It));
  if (hooks::Territory(rules)->IsHolyRomanEmpirePartOfAustria())
    for (N member : {N::Rc, N::Ba, N::Ho}) AddTerritory(TerritoryOf(member));
  // Bavaria's territory includes Tirol when the rules do not give Tirol to Austria, so Tirol
  // arrives here in that case.
  if (hooks::Territory(rules)->IsBavariaPartOfAustria()) AddTerritory(TerritoryOf(N::Ba));
  // The Rhineland goes to Austria in scenarios starting up to 1804 and to Prussia in later ones.
  // Prussia tests the same year with the opposite comparison, so the two must be changed together.
  if (!hooks::Territory(rules)->IsRhinelandPartOfFrance() && hooks::Core(rules)->StartYear() <= 1804)
    AddTerritory(Nation_Prussia::Rhineland().Hexes());
}

::Territory Nation_Austria::Tirol() { return FromRuns({{2528, 1}, {2425, 4}, {2325, 4}, {2226, 2}}); }

::Territory Nation_Austria::Venetia() { return FromRuns({{2225, 1}, {2125, 6}, {2026, 4}, {1927, 2}, {1826, 3}}); }

// Prussia.

Nation_Prussia::Nation_Prussia() : Nation(N::PR) {
  isMajor = true;
  displayOrder = 5;
  counterBackgroundColor = ::Color(0.804f, 0.804f, 0.791f, 1);
  counterForegroundColor = ::Color(0, 0, 0, 1);
}

SideType Nation_Prussia::SideControllingProduction() {
  // The same rule as Austria's: both conditions are needed before the French side controls
  // production.
  return side == S::ProFrench && HasBeenInvaded() ? S::ProFrench : S::AntiFrench;
}

std::shared_ptr<LandUnitGroup> Nation_Prussia::UnnamedLeadersPool() const {
  using L = LeaderName;
  return Leaders({L::Lambda_PR_A, L::Lambda_PR_B, L::Lambda_PR_C, L::Lambda_PR_D});
}

void Nation_Prussia::ResetTerritory() {
  Nation::ResetTerritory();
  // The table shows Prussia at its widest in the east, and the rules below cut it down. Run {3231,
  // 6} covers 3231 to 3236, of which Silesia is 3231 to 3233 and the duchy 3234 to 3236; with both
  // gone, nothing of that run is left.
  AddRuns(*this, {{3035, 2},
                  {3133, 5},
                  {3231, 6},
                  {3331, 7},
                  {3339, 2},
                  {3427, 14},
                  {3528, 13},
                  {3626, 15},
                  {3728, 14},
                  {3829, 12},
                  {3933, 8},
                  {4034, 2},
                  {4037, 3},
                  {4139, 1}});
  auto rules = Rules();
  // Bavaria tests the same rule reversed, so the two towns go to one country or the other.
  // Magdeburg is shared out in the same way between Prussia and Westphalia.
  if (hooks::Territory(rules)->IsAnsbachPartOfPrussia()) {
    AddNamedHex(*this, "Ansbach");
    AddNamedHex(*this, "Bayreuth");
  }
  if (hooks::Territory(rules)->GrandDuchyOfPoland()) RemoveTerritory(Nation_Poland::GrandDuchyOfWarsaw().Hexes());
  if (hooks::Territory(rules)->KingdomOfPoland() || hooks::Territory(rules)->GreaterPoland())
    RemoveTerritory(Nation_Poland::KingdomOfPoland().Hexes());
  // A kingdom of Poland has already taken Byalstok above, whatever this controller answers. The
  // test matters when no kingdom exists.
  if (hooks::Territory(rules)->ByalstokController() != N::PR) RemoveTerritory(Byalstok().Hexes());
  if (hooks::Territory(rules)->SilesiaController() != N::PR) RemoveTerritory(Silesia().Hexes());
  if (!hooks::Territory(rules)->IsWestPrussiaPartOfPrussia()) RemoveTerritory(WestPrussia().Hexes());
  if (hooks::Territory(rules)->IsMagdeburgPartOfPrussia()) AddNamedHex(*this, "Magdeburg");
  if (!hooks::Territory(rules)->IsRhinelandPartOfFrance() && hooks::Core(rules)->StartYear() > 1804)
    AddTerritory(Rhineland().Hexes());
  // This reads Westphalia's side at the moment of the rebuild, not a scenario rule. Unformed is
  // the one state that gives the hexes to Prussia; NotInPlay does not.
  if (SideOf(N::We) == S::Unformed) AddTerritory(Westphalia().Hexes());
}

int Nation_Prussia::LandwehrLimit() {
  // Either of the two events raises the limit from 30 to 36, and both together still give 36.
  // Without a scenario it is 30.
  return EventHeld("GCG_PO_KINGDOM") || EventHeld("GCG_PO_GREATERPOLAND") ? 36 : 30;
}

::Territory Nation_Prussia::Silesia() { return FromRuns({{3431, 1}, {3331, 3}, {3231, 3}, {3133, 3}}); }

::Territory Nation_Prussia::Rhineland() { return FromRuns({{3220, 2}, {3121, 2}, {3021, 2}, {2921, 3}, {2822, 2}}); }

::Territory Nation_Prussia::Byalstok() { return FromRuns({{3339, 2}, {3439, 2}, {3540, 1}, {3639, 2}, {3741, 1}}); }

::Territory Nation_Prussia::WestPrussia() { return FromRuns({{3633, 2}, {3734, 3}, {3834, 4}, {3935, 1}, {4035, 1}}); }

::Territory Nation_Prussia::Westphalia() { return FromRuns({{3322, 1}, {3421, 2}, {3523, 1}}); }

// The southern German states.

Nation_Bavaria::Nation_Bavaria() : Nation(N::Ba) {}

void Nation_Bavaria::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{2525, 3}, {2624, 4}, {2726, 2}, {2825, 2}, {2925, 2}, {3026, 1}});
  auto rules = Rules();
  // Austria adds Tirol under the opposite answer, so a single rule moves it between the two
  // countries.
  if (!hooks::Territory(rules)->IsTirolPartOfAustria()) AddTerritory(Nation_Austria::Tirol().Hexes());
  if (!hooks::Territory(rules)->IsAnsbachPartOfPrussia()) {
    AddNamedHex(*this, "Ansbach");
    AddNamedHex(*this, "Bayreuth");
  }
}

Nation_Wurttemberg::Nation_Wurttemberg() : Nation(N::Wu) {}

void Nation_Wurttemberg::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{2724, 1}, {2524, 1}, {2525, 1}, {2423, 1}, {2424, 1}});
}

Nation_Saxony::Nation_Saxony() : Nation(N::Sa) {}

NationType Nation_Saxony::DefaultAlignedWith() const {
  if (side == S::AntiFrench) return N::PR;
  // A neutral Saxony leaves the choice to the scenario, and France is the answer when no game is
  // set up.
  if (side == S::Neutral) return GD::scenario() ? hooks::Territory(GD::scenario())->NeutralSaxonyAlignedWith() : N::FR;
  return N::FR;
}

std::shared_ptr<LandUnitGroup> Nation_Saxony::UnnamedLeadersPool() const { return Leaders({LeaderName::Lambda_Sa}); }

void Nation_Saxony::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{3426, 1}, {3327, 4}, {3226, 5}, {3127, 6}});
}

Nation_RhineConfederation::Nation_RhineConfederation() : Nation(N::Rc) {
  noReplacementInCaseOfconquest = true;
  unformInCaseOfconquest = true;
}

void Nation_RhineConfederation::Form(NationType conqueror) {
  Nation::Form(conqueror);
  // The base Form leaves the side alone, so the state would stay Unformed without this call.
  EnterWarOnSide(S::ProFrench, false);
}

bool Nation_RhineConfederation::MayForm(SideType forSide) const {
  if (!SideMayForm(*this, forSide, S::ProFrench, {"Frankfurt"})) return false;
  // Holding Frankfurt is not enough: the scenario must also have recorded the conquest of Austria
  // or of Prussia. One of the two will do.
  return EventHeld(ScenarioCore::ConqueredKey(N::AU)) || EventHeld(ScenarioCore::ConqueredKey(N::PR));
}

void Nation_RhineConfederation::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(
      *this,
      {{3425, 1}, {3325, 2}, {3222, 4}, {3123, 4}, {3023, 3}, {2924, 1}, {2824, 1}, {2623, 1}, {2523, 1}, {2422, 1}});
}

// The northern German states, and the kingdom of Westphalia made of them.

Nation_Hanover::Nation_Hanover() : Nation(N::Ha) {
  noReplacementInCaseOfconquest = true;
  unformInCaseOfconquest = true;
}

// Prussia counts here just while it is on the AntiFrench side. If it is neutral or ProFrench,
// Hanover turns to England.
NationType Nation_Hanover::DefaultAlignedWith() const { return SideOf(N::PR) == S::AntiFrench ? N::PR : N::EN; }

void Nation_Hanover::Form(NationType conqueror) {
  Nation::Form(conqueror);
  EnterWarOnSide(S::AntiFrench, false);
}

bool Nation_Hanover::MayForm(SideType forSide) const { return SideMayForm(*this, forSide, S::AntiFrench, {"Hanover"}); }

void Nation_Hanover::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{3925, 1}, {3928, 1}, {3824, 5}, {3723, 5}, {3623, 3}, {3524, 2}});
}

Nation_Hesse::Nation_Hesse() : Nation(N::He) {
  noReplacementInCaseOfconquest = true;
  unformInCaseOfconquest = true;
}

void Nation_Hesse::Form(NationType conqueror) {
  Nation::Form(conqueror);
  EnterWarOnSide(S::AntiFrench, false);
  // The conqueror is stored after the base Form, which clears the field. Undefined leaves it
  // cleared.
  if (conqueror != N::Undefined) conqueringNationType = conqueror;
}

bool Nation_Hesse::MayForm(SideType forSide) const {
  // Hesse and Brunswick ask for the same side and the same two cities, so the same holdings allow
  // both to form.
  return SideMayForm(*this, forSide, S::AntiFrench, {"Cassel", "Brunswick"});
}

void Nation_Hesse::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{3323, 2}, {3423, 2}});
}

Nation_Brunswick::Nation_Brunswick() : Nation(N::Br) {
  noReplacementInCaseOfconquest = true;
  unformInCaseOfconquest = true;
}

void Nation_Brunswick::Form(NationType conqueror) {
  Nation::Form(conqueror);
  EnterWarOnSide(S::AntiFrench, false);
  // As with Hesse, this has to come after the base Form, or the value would be wiped.
  if (conqueror != N::Undefined) conqueringNationType = conqueror;
}

bool Nation_Brunswick::MayForm(SideType forSide) const {
  return SideMayForm(*this, forSide, S::AntiFrench, {"Cassel", "Brunswick"});
}

void Nation_Brunswick::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{3526, 1}});
}

Nation_Westphalia::Nation_Westphalia() : Nation(N::We) {
  noReplacementInCaseOfconquest = true;
  unformInCaseOfconquest = true;
}

void Nation_Westphalia::Form(NationType conqueror) {
  Nation::Form(conqueror);
  // Westphalia joins the war before the states it replaces are dissolved.
  EnterWarOnSide(S::ProFrench, false);
  // Unform gives the two states the Unformed side and clears the owner of their units, but does
  // not take those units off the map.
  GD::GetNation(N::He)->Unform(conqueror);
  GD::GetNation(N::Br)->Unform(conqueror);
}

void Nation_Westphalia::Unform(NationType conqueror) {
  Nation::Unform(conqueror);
  // The kingdom's land units leave the map for the force pool before the old states return. Its
  // naval units are not moved.
  DestroyAllLandUnitsFromMap(true);
  // The conqueror travels on to both states: Unform(N::PR) leaves Hesse and Brunswick AntiFrench
  // with conqueringNationType PR.
  GD::GetNation(N::He)->Form(conqueror);
  GD::GetNation(N::Br)->Form(conqueror);
}

bool Nation_Westphalia::MayForm(SideType forSide) const {
  // The same two cities as for Hesse and Brunswick, but held by the French side.
  return SideMayForm(*this, forSide, S::ProFrench, {"Cassel", "Brunswick"});
}

// The kingdom falls apart once the coalition, in its own turn, holds both of the cities it was
// made from.
bool Nation_Westphalia::MayUnform(SideType forSide) const {
  // A kingdom that is unformed or not in play has nothing to dissolve. This test also stops a
  // second Unform, which would form Hesse and Brunswick again.
  if (IsUnformed() || IsNotInPlay() || forSide != S::AntiFrench || ActiveSide() != S::AntiFrench) return false;
  return ControllerOf("Cassel") == S::AntiFrench && ControllerOf("Brunswick") == S::AntiFrench;
}

void Nation_Westphalia::ResetTerritory() {
  Nation::ResetTerritory();
  // The land of Hesse and Brunswick is read whatever their side, so it is still found after Form
  // has dissolved them. The tables give 4 hexes for Hesse, 1 for Brunswick and 4 for Prussia's
  // Westphalia, 9 in all before Magdeburg.
  AddTerritory(TerritoryOf(N::He));
  AddTerritory(TerritoryOf(N::Br));
  AddTerritory(Nation_Prussia::Westphalia().Hexes());
  if (!hooks::Territory(Rules())->IsMagdeburgPartOfPrussia()) AddNamedHex(*this, "Magdeburg");
}
