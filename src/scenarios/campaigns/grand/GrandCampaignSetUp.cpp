// The grand campaign's identity, its moving end, the alignment of 1805 and the set-up of both sides.
#include <memory>
#include <string>
#include <vector>

#include "forces/NavalForce.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "scenarios/early/EarlySetUp.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Admiral.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using U = LandUnitType;
using P = LeaderName;
using early_setup::Units;

// Puts a land force in a city. The nickname is more than a label: ForceSetUpHexes and
// ForceSetUpPrecision recognise a force by this exact string, so a change here has to be made
// there too.
void Place(std::string_view city, const std::vector<LeaderName>& leaders, const std::vector<Units>& units,
           const char* nickName = nullptr) {
  auto force = early_setup::PlaceForce(city, leaders, units);
  // The force may not have been placed, and most calls give no nickname; in both cases there is
  // nothing to name.
  if (force && nickName) force->nickName = nickName;
}

struct Ships {
  NationType nation;
  NavalUnitType type;
  int count;
};

// Builds one group from all the lines, which may mix nations. The result is never null, so callers
// add to it or wrap it without a check; a line that builds nothing is left out.
std::shared_ptr<NavalUnitGroup> Fleet(const std::vector<Ships>& ships) {
  auto fleet = std::make_shared<NavalUnitGroup>();
  for (const Ships& row : ships)
    if (auto built = NavalUnit::BuildNavalUnits(row.nation, row.type, row.count)) fleet->Add(built);
  return fleet;
}

// A fleet in the port of the city; a city the map does not know puts nothing in play.
void Moor(std::string_view city, const std::vector<Ships>& ships, AdmiralName admiral = AdmiralName::None) {
  auto grid = GD::map();
  // A missing map and an unknown city both end up as -1 and take the same way out below.
  int hex = grid ? grid->GetHexFromName(city) : -1;
  if (hex < 0) {
    // Logged and skipped instead of stopping, so that one unknown name costs one fleet and the
    // rest of the set-up goes on.
    LogUtil::LogMessage("Grand campaign set-up: no port named " + std::string(city) + ", its fleet stays out");
    return;
  }
  auto fleet = Fleet(ships);
  // The admiral is a naval unit like the ships and must join the group before the force is made
  // from it.
  if (admiral != AdmiralName::None) fleet->Add(NavalUnitPtr(std::make_shared<Admiral>(admiral)));
  GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(fleet, std::nullopt), hex);
}

// Fills the force pool line by line. SetUp calls ApplyTempLossAndForcePool after the side's set-up
// has run, so these calls must come before that.
void Pool(const std::vector<Units>& units) {
  for (const Units& row : units) GD::AddToForcePool(LandUnit::BuildLandUnits(row.nation, row.type, row.count));
}

}  // namespace

std::string TheGrandCampaign::AIDisclaimer() const { return L::Str("Scenario_IA_GrandCampaign"); }

int TheGrandCampaign::EndAbsoluteTurn() const {
  // EventValue bounds every turn to 0-1,000, so the sums below cannot overflow on a damaged save.
  if (HasEvent(GCG_NAPO_RETURN)) return EventValue(GCG_NAPO_RETURN) + 12;
  // Reached only if there was no return, which takes precedence: a return on turn 110 moves the
  // end to 110 + 12 = 122, whatever the calendar end is.
  if (HasEvent(GCG_NAPO_EXILE)) {
    int exile = EventValue(GCG_NAPO_EXILE);
    // An exile close to the end finishes the game on its own turn. With a calendar end of 120, an
    // exile on turn 118 leaves 2 turns and the game ends at 118; on turn 117 it leaves 3 and the
    // end stays at 120.
    if (AbsoluteTurnEnd() - exile < 3) return exile;
  }
  return AbsoluteTurnEnd();
}

// Month and year are both derived from EndAbsoluteTurn, so they move together when an exile or a
// return shifts the end.
int TheGrandCampaign::EndMonth() const { return AbsoluteMonth(EndAbsoluteTurn()); }

int TheGrandCampaign::EndYear() const { return AbsoluteYear(EndAbsoluteTurn()); }

void TheGrandCampaign::Reload() {
  HistoricalScenario::Reload();
  RefreshDiplomacyPanel();
  // Done on every reload, after the base class has done its own work, so that Turkey does not stay
  // in play.
  if (auto turkey = GD::GetNation(N::TU)) turkey->RemoveFromPlay();
}

void TheGrandCampaign::InitAlignment() {
  // Clears the old alignment first; everything below then sets the sides from a known start.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({N::FR, N::SP}, SideType::ProFrench);
  Nation::AddNationsToSide({N::EN, N::AU, N::RU}, SideType::AntiFrench);
  Nation::AddNationsToSide({N::PR}, SideType::Neutral);
  // These minors enter the war on a side one by one instead of being added to it like the nations
  // above. Each is looked up first, and one that is not found is skipped.
  for (N type : {N::Ba, N::Wu, N::It, N::Sz, N::Ho, N::Na})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::ProFrench, false);
  if (auto sweden = GD::GetNation(N::Sw)) sweden->EnterWarOnSide(SideType::AntiFrench, false);
  // These nations do not exist yet at the start. Some of them still have units in the force pools
  // filled below, such as Westphalia, Poland and Hanover.
  for (N type : {N::Ha, N::Rc, N::We, N::Po, N::Pm})
    if (auto nation = GD::GetNation(type)) nation->Unform(N::Undefined);
  // Neutral here does not mean without troops: the set-up of each side also places forces for some
  // of these, Denmark with the pro-French and Portugal, Hesse, Brunswick and Saxony with the
  // anti-French.
  for (N type : {N::Pt, N::He, N::De, N::Br, N::Sa})
    if (auto nation = GD::GetNation(type)) nation->RevertToNeutrality(false);
}

// Expects one side per call; any other value places no forces. The order matters: forces and pools
// first, then control of the cities, then the pending losses and pool.
void TheGrandCampaign::SetUp(SideType side) {
  if (side == SideType::ProFrench) ProFrenchSetUp();
  if (side == SideType::AntiFrench) AntiFrenchSetUp();
  if (auto grid = GD::map()) {
    // Both lists are applied whichever side is being set up, so a second call sets the same
    // control again.
    for (const char* city : {"Hamburg", "Bremen", "Hanover", "Baden"}) grid->GetControl(city, SideType::ProFrench);
    for (const char* city : {"Trieste", "Munich", "Lubeck", "Frankfurt"}) grid->GetControl(city, SideType::AntiFrench);
  }
  GD::ApplyTempLossAndForcePool();
  // Set-up runs once per side; the wars off the map are the campaign's, not a side's.
  if (side == SideType::ProFrench)
    for (ForeignWarType type : {ForeignWarType::American, ForeignWarType::TurkoRussian, ForeignWarType::RussoSwedish,
                                ForeignWarType::IrishRebellion})
      foreignWars.push_back(std::make_shared<::ForeignWar>(type));
}

// Places more than the French side proper: Denmark, neutral at the start, and Sweden, which
// InitAlignment puts on the anti-French side, are set up here as well.
void TheGrandCampaign::ProFrenchSetUp() {
  Place("Strasbourg", {P::Napoleon, P::Lannes, P::Ney}, {{N::FR, U::I, 8}, {N::FR, U::C, 4}, {N::FR, U::GI, 2}},
        "Napo");
  Place("Metz", {P::Davout, P::Soult}, {{N::FR, U::I, 12}, {N::FR, U::C, 1}}, "Davout");
  Place("Milan", {P::Massena}, {{N::FR, U::I, 3}, {N::FR, U::C, 1}, {N::It, U::I, 4}, {N::It, U::C, 1}});
  Place("Coblenz", {P::Marmont}, {{N::FR, U::I, 3}, {N::FR, U::C, 1}});
  Place("Cologne", {P::Bernadotte}, {{N::FR, U::I, 3}});
  Place("Florence", {P::Lambda_FR_A}, {{N::FR, U::I, 4}});
  Place("Brest", {P::Lambda_FR_B}, {{N::FR, U::I, 4}});
  // One force can mix nations: here six infantry, half French and half Dutch, with Dutch cavalry.
  Place("Amsterdam", {P::Lambda_FR_C}, {{N::FR, U::I, 3}, {N::Ho, U::I, 3}, {N::Ho, U::C, 1}});
  Place("Hanover", {}, {{N::FR, U::I, 1}});
  Place("Toulon", {}, {{N::FR, U::I, 6}});
  Place("Rochefort", {}, {{N::FR, U::I, 4}});
  Place("Boulogne", {}, {{N::FR, U::I, 3}});
  Place("Wurzburg", {P::Lambda_FR_D}, {{N::Ba, U::I, 3}, {N::Ba, U::C, 1}});
  Place("Baden", {}, {{N::FR, U::I, 1}});
  Place("Geneva", {}, {{N::Sz, U::I, 1}});
  Place("Stuttgart", {}, {{N::Wu, U::I, 2}});
  Place("Madrid", {P::Castanos}, {{N::SP, U::I, 5}});
  Place("Corunna", {P::Blake}, {{N::SP, U::I, 4}});
  Place("Cadix", {}, {{N::SP, U::I, 4}});
  Place("Cartagena", {P::La_Romana}, {{N::SP, U::I, 4}});
  Place("Barcelona", {}, {{N::SP, U::C, 1}});
  Place("Ciudad Rodrigo", {}, {{N::SP, U::C, 1}});
  Place("Burgos", {}, {{N::SP, U::C, 1}});
  Place("Copenhagen", {}, {{N::De, U::I, 3}});
  // This force stands on a numbered hex and not in a named city, so it cannot go through Place and
  // gets its nickname by hand. The hex, 4024, is also one of those ForceSetUpHexes allows it.
  if (auto denmark = early_setup::PlaceForce(4024, {}, {{N::De, U::I, 2}, {N::De, U::C, 1}}))
    denmark->nickName = "Denmark";
  Place("Stockholm", {P::Lambda_Sw}, {{N::Sw, U::I, 2}, {N::Sw, U::C, 1}});
  Place("Stralsund", {}, {{N::Sw, U::I, 2}});
  Place("Lubeck", {}, {{N::Sw, U::I, 1}});

  using S = NavalUnitType;
  Moor("Amsterdam", {{N::FR, S::S, 1}});
  Moor("Toulon", {{N::FR, S::S, 1}, {N::FR, S::T, 1}});
  Moor("Brest", {{N::FR, S::S, 3}});
  Moor("Rochefort", {{N::FR, S::S, 2}});
  Moor("Boulogne", {{N::FR, S::T, 1}});
  Moor("Corunna", {{N::SP, S::S, 2}, {N::SP, S::T, 1}});
  // Spanish and French ships lie in one force here, five of type S in all.
  Moor("Cadix", {{N::SP, S::S, 3}, {N::FR, S::S, 2}});
  Moor("Cartagena", {{N::SP, S::S, 1}});
  Moor("Copenhagen", {{N::De, S::S, 3}, {N::De, S::T, 1}});
  Moor("Stockholm", {{N::Sw, S::S, 1}, {N::Sw, S::T, 1}});

  // The pool may hold units of nations that InitAlignment has just unformed; N::We, N::Po and
  // N::Rc are such cases.
  Pool({{N::FR, U::I, 29},
        {N::FR, U::C, 4},
        {N::Na, U::I, 4},
        {N::We, U::I, 3},
        {N::We, U::C, 1},
        {N::Po, U::I, 3},
        {N::Po, U::C, 3},
        {N::Rc, U::I, 1},
        {N::Ba, U::I, 1}});
}

// Prussia is neutral at the start, but its forces and pool are set up here with the Allies, as are
// those of the small German neutrals.
void TheGrandCampaign::AntiFrenchSetUp() {
  Place("Lisbon", {P::Lambda_Pt}, {{N::Pt, U::I, 4}, {N::Pt, U::C, 1}});
  Place("London", {P::Lambda_EN}, {{N::EN, U::I, 6}, {N::EN, U::C, 2}});
  Place("Gibraltar", {}, {{N::EN, U::I, 1}});
  Place("Brest-Litovsk", {P::Buxhowden, P::Constantine},
        {{N::RU, U::I, 5}, {N::RU, U::C, 1}, {N::RU, U::GI, 2}, {N::RU, U::GC, 1}});
  Place("Lublin", {P::Bagration, P::Kutuzov}, {{N::RU, U::I, 7}, {N::RU, U::C, 1}});
  Place("Grodno", {P::Bennigsen}, {{N::RU, U::I, 3}, {N::RU, U::C, 1}});
  Place("Moscow", {P::Barclay}, {{N::RU, U::I, 5}, {N::RU, U::C, 1}});
  Place("St. Petersburg", {P::Lambda_RU_A}, {{N::RU, U::I, 5}, {N::RU, U::C, 1}});
  Place("Kiev", {P::Tormasov}, {{N::RU, U::I, 5}, {N::RU, U::CC, 1}});
  // The nickname gives this force a fixed list of hexes in ForceSetUpHexes, unlike Charles below,
  // who gets a range around his city.
  Place("Ulm", {P::Ferdinand, P::Mack}, {{N::AU, U::I, 11}, {N::AU, U::C, 3}}, "Ferdinand");
  Place("Venice", {P::Charles, P::Hiller}, {{N::AU, U::I, 14}, {N::AU, U::C, 4}}, "Charles");
  Place("Innsbruck", {P::John}, {{N::AU, U::I, 3}, {N::AU, U::C, 1}});
  Place("Vienna", {P::Lambda_AU_C}, {{N::AU, U::I, 2}});
  Place("Prague", {}, {{N::AU, U::I, 1}});
  Place("Ratisbon", {}, {{N::AU, U::I, 1}});
  Place("Magdeburg", {P::Brunswick, P::Ruchel}, {{N::PR, U::I, 10}, {N::PR, U::C, 1}});
  Place("Weimar", {P::Hohenlohe}, {{N::PR, U::I, 6}, {N::PR, U::C, 1}});
  Place("Berlin", {P::Lambda_PR_A}, {{N::PR, U::I, 1}});
  Place("Thorn", {}, {{N::PR, U::I, 1}});
  Place("Königsberg", {}, {{N::PR, U::I, 1}});
  Place("Posen", {}, {{N::PR, U::I, 1}});
  Place("Dresden", {P::Lambda_Sa}, {{N::PR, U::I, 1}, {N::Sa, U::I, 3}, {N::Sa, U::C, 1}});
  Place("Brunswick", {}, {{N::Br, U::I, 1}});
  Place("Cassel", {}, {{N::He, U::I, 1}});

  using S = NavalUnitType;
  Moor("Lisbon", {{N::Pt, S::S, 2}, {N::Pt, S::T, 1}});
  Moor("London", {{N::EN, S::S, 1}}, AdmiralName::Nelson);
  Moor("Plymouth", {{N::EN, S::T, 2}});
  Moor("Gibraltar", {{N::EN, S::S, 1}});
  // From here to Cartagena the English ships are put in ports where ProFrenchSetUp moors French or
  // Spanish ones, with the same number of type S in each: three at Brest, for example, against
  // three French.
  Moor("Amsterdam", {{N::EN, S::S, 1}});
  Moor("Brest", {{N::EN, S::S, 3}});
  Moor("Rochefort", {{N::EN, S::S, 2}});
  Moor("Corunna", {{N::EN, S::S, 2}});
  Moor("Cartagena", {{N::EN, S::S, 1}});
  // This fleet starts in a sea area and not in a port, so it bypasses Moor and is built with Fleet
  // directly.
  GD::SetNewNavalForceInPlayAtSea(std::make_shared<NavalForce>(Fleet({{N::EN, S::S, 2}}), std::nullopt),
                                  SeaAreaName::AtlanticOcean);
  Moor("St. Petersburg", {{N::RU, S::S, 1}, {N::RU, S::T, 1}});

  Pool({{N::EN, U::L, 1},
        {N::EN, U::M, 5},
        {N::EN, U::K, 1},
        {N::PR, U::I, 12},
        {N::PR, U::C, 7},
        {N::AU, U::I, 20},
        {N::RU, U::I, 21},
        {N::RU, U::C, 2},
        {N::RU, U::CC, 5},
        {N::Ha, U::L, 3}});
}

// Gives the hexes where a force may be set up, chosen by its nickname. An empty result means that
// no special area applies: there is no map, no nickname, or one that is not listed here.
std::vector<int> TheGrandCampaign::ForceSetUpHexes(const LandForce& force) const {
  auto grid = GD::map();
  if (!grid || !force.nickName) return {};
  const std::string& nick = *force.nickName;
  // Takes the land hexes from distance 0 up to the force's precision around the city. An unknown
  // city gives an empty list, so -1 never reaches the range search.
  auto around = [&](std::string_view city) {
    int hex = grid->GetHexFromName(city);
    return hex >= 0 ? grid->LandHexesWithinRange(0, ForceSetUpPrecision(force), hex) : std::vector<int>{};
  };
  if (nick == "Napo") return around("Strasbourg");
  if (nick == "Davout") return around("Metz");
  if (nick == "Charles") return around("Venice");
  // These two areas are written out hex by hex, so precision plays no part in them and
  // ForceSetUpPrecision gives 0 for both.
  if (nick == "Ferdinand") return {2624, 2625, 2525, 2424};
  if (nick == "Denmark") return {3823, 3924, 4024};
  // The area is the nation's territory as it stands at the time of the call; without the nation
  // the code falls through to the empty list.
  if (nick == "Spain")
    if (auto spain = GD::GetNation(N::SP)) return spain->Territory();
  return {};
}

int TheGrandCampaign::ForceSetUpPrecision(const LandForce& force) const {
  if (!force.nickName) return 0;
  const std::string& nick = *force.nickName;
  // Precision 1 adds the hexes next to the city. The three names are those that ForceSetUpHexes
  // resolves through a city; a new one added there but not here would get 0, the city hex alone.
  return nick == "Napo" || nick == "Davout" || nick == "Charles" ? 1 : 0;
}

SideType TheGrandCampaign::SideHandlingNeutralSetUp(NationType nationType) const {
  // France is fixed to its own side here; other nations keep the rule of the base scenario.
  return nationType == N::FR ? SideType::ProFrench : HistoricalScenario::SideHandlingNeutralSetUp(nationType);
}
