// The tutorial of attrition.
#include "scenarios/tutorials/AttritionTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Stages a war in Spain and Portugal as the ground for teaching attrition. InitAlignment puts the
// nations on their sides, and SetUp then places one side per call and fills the force pool with
// its spare units. During play, IsCitySupplySource decides by the colour supplied and by who holds
// or stands in a hex whether it can feed a force.
std::string AttritionTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Step_Attrition"); }

// The steps are tied to the beginning of a turn, not to the attrition segment itself.
void AttritionTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<BeginTurnSegment>(segment, true);
}

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

using namespace early_scenario;

void AttritionTutorial::InitAlignment() {
  // Old alignments are cleared before any side is given; a later reset would wipe out the entries
  // below.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({NationType::FR}, SideType::ProFrench);
  Nation::AddNationsToSide({NationType::SP, NationType::EN}, SideType::AntiFrench);
  using N = NationType;
  auto enter = [](N type, SideType side) {
    // A nation that is not found is skipped without stopping the others.
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(side, false);
  };
  for (N type : {N::Ba, N::Wu, N::Rc, N::It, N::Na, N::Sw, N::Sa}) enter(type, SideType::ProFrench);
  // Portugal is the only nation entered on the coalition's side through the helper; Spain and
  // England were added directly above.
  enter(N::Pt, SideType::AntiFrench);
  for (N type : {N::Sz, N::Ho, N::He, N::We, N::Br, N::Po}) enter(type, SideType::ProFrench);
}

void AttritionTutorial::SetUp(SideType side) {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  // Adds units to the force pool rather than to a hex; when no units are built, nothing is added.
  auto pool = [](N nation, U type, int count) {
    if (auto units = LandUnit::BuildLandUnits(nation, type, count)) GD::AddToForcePool(units);
  };
  if (side == SideType::ProFrench) {
    SetUpForce({{8, N::FR, U::I}, P::Marmont, P::Ney, {1, N::FR, U::C}}, PlaceHex("Ciudad Rodrigo"));
    SetUpForce({{5, N::FR, U::I}, P::Bessieres, {1, N::FR, U::C}}, PlaceHex("Burgos"));
    SetUpForce({{4, N::FR, U::I}, P::Soult, {1, N::FR, U::C}}, PlaceHex("Badajoz"));
    // The stack entries here hold only a count, a nation and a type. The Spanish unit is built
    // with FR as a fourth argument, so it is made separately and added once the Madrid force
    // exists.
    if (auto madrid = SetUpForce({{4, N::FR, U::I}, P::Lambda_FR_I, P::Joseph, {1, N::Rc, U::I}}, PlaceHex("Madrid")))
      if (auto spanish = LandUnit::BuildLandUnits(N::SP, U::I, 1, N::FR)) madrid->AddLandUnits(spanish);
    SetUpForce({{2, N::FR, U::I}, P::Victor}, PlaceHex("Seville"));
    SetUpForce({{4, N::FR, U::I}, P::Lambda_FR_H}, PlaceHex("San Sebastian"));
    SetUpForce({{2, N::FR, U::I}, {1, N::It, U::I}, P::Lambda_FR_E}, PlaceHex("Barcelona"), std::string(FRENCH));
    SetUpForce({{2, N::FR, U::I}}, PlaceHex("Toledo"));
    SetUpForce({{2, N::FR, U::I}}, PlaceHex("Cordoba"));
    SetUpForce({{2, N::FR, U::I}}, PlaceHex("Baylen"));
    SetUpForce({{2, N::FR, U::I}, {1, N::Rc, U::I}}, PlaceHex("Granada"), std::string(UNSUPPLIED));
    SetUpForce({{1, N::FR, U::I}, {1, N::Na, U::I}}, PlaceHex("Pamplona"));
    SetUpForce({{1, N::FR, U::I}, {1, N::It, U::I}}, PlaceHex("Saragossa"));
    SetUpForce({{1, N::FR, U::I}, {1, N::Rc, U::I}}, PlaceHex("Talavera"));
    // A second call for Seville keeps the Polish unit apart from Victor's stack in the set-up.
    SetUpForce({{1, N::Po, U::I}}, PlaceHex("Seville"));
    // This force and the next are placed by hex number, without looking up a city.
    SetUpForce({{2, N::FR, U::I}, P::Lambda_FR_F, P::Lambda_FR_G, {1, N::FR, U::C}}, 1510, std::string("FF"));
    SetUpForce({{1, N::It, U::C}}, 1410, std::string("FSF"));
    pool(N::FR, U::I, 12);
    pool(N::FR, U::GI, 1);
    pool(N::Po, U::I, 1);
    pool(N::Sz, U::I, 1);
    pool(N::It, U::I, 1);
    pool(N::It, U::C, 1);
  } else if (side == SideType::AntiFrench) {
    SetUpForce({{2, N::SP, U::I}, P::Blake, P::Beresford, {2, N::EN, U::I}, P::Castanos}, PlaceHex("Badajoz"),
               std::string("Castanos"));
    SetUpForce({{2, N::SP, U::I}, {1, N::SP, U::M}}, PlaceHex("Corunna"));
    SetUpForce({{2, N::SP, U::I}, {1, N::SP, U::M}}, PlaceHex("Valencia"));
    SetUpForce({{1, N::SP, U::I}, {1, N::SP, U::M}, {1, N::EN, U::I}, P::Lambda_EN}, PlaceHex("Cadix"));
    SetUpForce({{1, N::SP, U::I}, {1, N::SP, U::M}}, PlaceHex("Cartagena"), std::string(HOMECOUNTRY));
    // Two leaders with no troops, set up apart from the Castanos stack at the same place.
    SetUpForce({P::Palafox, P::Cuesta}, PlaceHex("Badajoz"), std::string("SPINF"));
    // One call for each hex, so the six numbers give six single P units; adding a hex adds a unit.
    for (int hex : {1108, 1109, 1110, 1111, 1112, 1113}) SetUpForce({{1, N::SP, U::P}}, hex, std::string("Spain"));
    SetUpForce({{5, N::EN, U::I}, P::Wellington, {2, N::Pt, U::I}, {1, N::Pt, U::C}}, PlaceHex("Ciudad Rodrigo"),
               std::string("Wellington"));
    SetUpForce({{1, N::SP, U::I}, P::Hill}, PlaceHex("Lisbon"));
    SetUpForce({{1, N::EN, U::I}}, PlaceHex("Gibraltar"));
    for (int hex : {1302, 1303, 1304}) SetUpForce({{1, N::Pt, U::P}}, hex, std::string("Portugal"));
    SetUpForce({{6, N::Pt, U::M}}, PlaceHex("Lisbon"), std::string("Portugal"));
    pool(N::SP, U::M, 6);
    pool(N::SP, U::I, 14);
    pool(N::SP, U::C, 3);
    pool(N::EN, U::I, 2);
    pool(N::Pt, U::I, 4);
  }
}

// The colour asked about picks the rule, and a colour that fits none gets no source. The base
// class is not consulted.
bool AttritionTutorial::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color,
                                           int /*forceHex*/) const {
  auto grid = GD::map();
  if (!grid) return false;
  auto is = [&color](NationType type) { return Nation::SameColor(color, NationColor(type)); };
  // The English are supplied from the sea whoever holds the coast.
  if (hex == kAtSeaHex && is(NationType::EN)) return true;
  // This must stay below the sea test, or English supply from the sea would depend on who controls
  // that hex.
  if (grid->ControllingSide(hex) != force.GetSide()) return false;
  // The French colour is settled here by two named cities, so the free city rule below never
  // applies to it.
  if (is(NationType::FR)) return IsAnyPlace(hex, {"Bayonne", "Toulouse"});
  // A city of the territory supplies while no French combat step stands in it; leaders alone do not
  // count.
  auto freeCityOf = [&grid, hex](NationType territory) {
    auto nation = GD::GetNation(territory);
    // The hex must be a city inside the territory of a nation that exists; otherwise it is no
    // source.
    if (!grid->HasCity(hex) || !nation || !nation->TerritoryContains(hex)) return false;
    // The ProFrench side is looked up by name, not as the opponent of the force. One force with a
    // single combat step is enough to close the city.
    auto standing = LandForce::ForcesInHex(SideType::ProFrench, hex, false);
    for (const auto& other : standing.ToList())
      if (other->CombatSteps(false) > 0) return false;
    return true;
  };
  if (is(NationType::SP) && freeCityOf(NationType::SP)) return true;
  // The English draw on Portuguese cities, not Spanish ones: a free Lisbon can supply them, while
  // a free Valencia supplies only the Spanish.
  if (is(NationType::EN) && freeCityOf(NationType::Pt)) return true;
  // Gibraltar is the exception outside Portugal, and needs only control by the force's side;
  // French steps are not looked for.
  if (is(NationType::EN) && IsPlace(hex, "Gibraltar")) return true;
  return false;
}
