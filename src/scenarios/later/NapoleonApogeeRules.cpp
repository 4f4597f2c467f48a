// The rules of 1806-1807: the alliance with Austria's two fates, Saxony changing sides once Dresden
// falls, the monthly schedule, victory, the rules summary, supply and the small Russian sailings
// between the Baltic ports.
#include <algorithm>
#include <string>
#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonApogee.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

using U = LandUnitType;
using L_ = LeaderName;
using later_war::StackEntry;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType PR = NationType::PR;
constexpr NationType RU = NationType::RU;
constexpr NationType AU = NationType::AU;
constexpr NationType Sa = NationType::Sa;

// Both callers change the nation's alignment first and log afterwards, so the entry reports the
// new state. It is addressed to both sides, while onside carries the side joined, or Neutral when
// the nation leaves the war.
void LogWar(NationType nation, SideType onside) {
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = nation;
  entry->onside = onside;
  GD::AddLogEvent(entry);
}

// Tolerates a null unit, since it is handed to GetAllLandUnits as a filter.
bool IsSaxon(const LandUnitPtr& unit) { return unit && unit->nationType() == Sa; }

}  // namespace

// The French side counts one alliance city while it controls Berlin. Every other case gives 0,
// including the allied side holding Berlin itself.
int NapoleonApogee::AllianceCity(SideType side) const {
  return side == PFR && early_scenario::ControllerOf("Berlin") == PFR ? 1 : 0;
}

std::string NapoleonApogee::AllianceCityDescription() const {
  return L::Str("Scenario_NapoleonApogee_SpecialRules_Alliance");
}

std::string NapoleonApogee::AllianceOnZeroDescription() const {
  return L::Str("Scenario_NapoleonApogee_Alliance_0") + "\n\n" + L::Str("Alliance_Deleted");
}

std::string NapoleonApogee::AllianceOnSevenDescription() const {
  return L::Str("Scenario_NapoleonApogee_Alliance_7") + "\n\n" + L::Str("Alliance_Deleted");
}

// The log entry is written even when the nation lookup finds nothing, so the players still see the
// outcome.
void NapoleonApogee::AllianceOnZero() {
  if (auto austria = GD::GetNation(AU)) austria->RevertToNeutrality(false);
  LogWar(AU, SideType::Neutral);
}

void NapoleonApogee::AllianceOnSeven() {
  if (auto austria = GD::GetNation(AU)) austria->EnterWarOnSide(AFR, false);
  LogWar(AU, AFR);
  later_war::PlaceRows({
      {"Vienna", -1, {L_::Charles, {7, AU, U::I}, {3, AU, U::C}}, {}},
      {"Prague", -1, {L_::Ferdinand, {7, AU, U::I}, {3, AU, U::C}}, {}},
      {"Budapest", -1, {L_::John, {7, AU, U::I}, {3, AU, U::C}}, {}},
  });
}

void NapoleonApogee::AfterAllianceCheck() {
  // The Dresden flag makes this a one-time event: once it is set, later checks return here even if
  // the city changes hands again.
  if (HasEvent(NAPOLEONAPOGEE_DRESDEN) || early_scenario::ControllerOf("Dresden") != PFR) return;
  // The Saxons go home: every stack that held some is redrawn without them, an emptied one leaves
  // play, and the hexes they left are traced for supply again.
  std::vector<int> hexes;
  for (const auto& force : later_war::ForcesInPlay(false)) {
    auto saxons = force->GetAllLandUnits(IsSaxon);
    if (saxons.empty()) continue;
    for (const auto& unit : saxons) force->RemoveLandUnit(unit);
    // The hex is noted before CleanUp, which may take an emptied force out of play. Stacks without
    // Saxons were skipped above, so their hexes are not rechecked on this account.
    hexes.push_back(force->hexNumber());
    force->CleanUp(true);
  }
  auto sequence = GD::GameSequence();
  // The value is the turn of the change, which TurnReinforcement reads back to date the first
  // levy. Without a sequence it is "0", which still blocks a repeat but schedules no levy.
  events[std::string(NAPOLEONAPOGEE_DRESDEN)] = std::to_string(sequence ? sequence->AbsoluteTurn() : 0);
  if (auto saxony = GD::GetNation(Sa)) saxony->EnterWarOnSide(PFR, false);
  LogWar(Sa, PFR);
  // Supply is traced last, after the Saxon units are gone and Saxony has changed sides, so that
  // the check sees the final alignment.
  if (!hexes.empty()) LandForce::GlobalSupplyCheck(hexes);
}

// Adds this scenario's arrivals to whatever the base class schedules. The answer depends on the
// month asked for and also on the present state of the game: who controls Warsaw, and whether and
// when Saxony changed sides.
std::vector<std::shared_ptr<Reinforcement>> NapoleonApogee::TurnReinforcement(const YearMonth& ym) const {
  auto list = HistoricalScenario::TurnReinforcement(ym);
  auto add = [&](std::vector<std::vector<StackEntry>> stacks, const char* city) {
    std::vector<std::shared_ptr<LandUnitGroup>> groups;
    for (const auto& stack : stacks) groups.push_back(later_war::BuildEntries(stack));
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, std::move(groups),
                                           std::make_shared<MapLocationHexes>(std::string(city)),
                                           ReinforcementType::Scheduled));
  };
  auto is = [&ym](int year, int month) { return ym.year == year && ym.month == month; };
  // The year is tested first because the month alone would fail after the turn of the year:
  // January 1807 has month 1, yet it belongs to the period.
  const bool from1806_11 = ym.year > 1806 || (ym.year == 1806 && ym.month >= 11);
  // Not tied to a date: the unit is listed for any month asked about while the French side
  // controls Warsaw, and drops out again if the city is lost.
  if (early_scenario::ControllerOf("Warsaw") == PFR) add({{{1, NationType::Po, U::I}}}, "Warsaw");
  if (is(1806, 10)) {
    add({{{2, FR, U::I}, L_::Lambda_FR_C}}, "Mainz");
    add({{{1, NationType::Ba, U::I}}}, "Munich");
    add({{{1, NationType::Rc, U::I}}}, "Cologne");
  }
  if (is(1806, 11) || is(1806, 12)) add({{{1, NationType::Rc, U::I}}}, "Frankfurt");
  if (from1806_11) add({{{2, FR, U::I}}, {{1, FR, U::C}}}, "Mainz");
  if (is(1807, 1)) add({{{1, NationType::Ho, U::I}}}, "Cologne");
  if (is(1807, 2)) {
    add({{{3, NationType::Na, U::I}}}, "Florence");
    add({{{3, NationType::It, U::I}}}, "Milan");
  }
  // Saxony's first levy for France comes the month after the change of sides; a flag that is
  // missing or unreadable dates no change at all.
  auto sequence = GD::GameSequence();
  const int changed = HasEvent(NAPOLEONAPOGEE_DRESDEN) ? EventValue(NAPOLEONAPOGEE_DRESDEN) : 0;
  // A change on turn 3 gives the unit in the month whose absolute turn is 4 and in no other.
  // Asking for the turn of ym rather than the current one keeps the answer right when a different
  // month is queried.
  if (changed >= 1 && sequence && sequence->AbsoluteTurn(ym.year, ym.month) == changed + 1)
    add({{{1, Sa, U::I}}}, "Dresden");
  add({{{1, PR, U::I}}}, "Berlin");
  if (is(1806, 11)) add({{{10, RU, U::I}, {1, RU, U::C}, {1, RU, U::CC}, L_::Bennigsen}}, "Grodno");
  if (is(1806, 12)) add({{{10, RU, U::I}, {1, RU, U::C}, {1, RU, U::CC}, L_::Buxhowden}}, "Kovno");
  if (is(1807, 1)) add({{{4, RU, U::I}, {1, RU, U::C}, L_::Lambda_RU_A}}, "Brest-Litovsk");
  if (is(1807, 2)) add({{{2, RU, U::I}, {2, RU, U::GI}, {1, RU, U::GC}, L_::Bagration}}, "Kovno");
  if (ym.year >= 1807 && ym.month >= 3) add({{{1, RU, U::I}}}, "Memel");
  return list;
}

// The base class defines its conditions first, and this scenario's two are added to them.
// VictoryConditionsText shows the same pair, one for each side, so a change here needs the
// matching change there.
void NapoleonApogee::DefineVictoryConditions() {
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type :
       {VictoryConditionType::DenyAntiFrenchVictory, VictoryConditionType::NapoleonApogee_AFR})
    AddVictoryCondition(type);
}

// Sides other than the two belligerents get an empty text, as does a condition that cannot be
// built.
std::string NapoleonApogee::VictoryConditionsText(SideType side) const {
  if (side != AFR && side != PFR) return "";
  auto condition = VictoryCondition::BuildCondition(side == PFR ? VictoryConditionType::DenyAntiFrenchVictory
                                                                : VictoryConditionType::NapoleonApogee_AFR);
  return condition ? condition->DisplayText() : std::string();
}

std::optional<std::string> NapoleonApogee::SpecialRulesSummary() const {
  using early_scenario::RulesSection;
  // Sections are joined by blank lines written here, so an added section needs its own separator.
  // The Austrian part is assembled by hand, with a nation name as its heading and a single
  // lettered item below it.
  return RulesSection("Alliance", "Scenario_NapoleonApogee_SpecialRules_Alliance") + "\n\n" +
         RulesSection("Scenario_SpecialRules_Supply", "Scenario_NapoleonApogee_SpecialRules_Supply") + "\n\n" +
         RulesSection("Scenario_NapoleonApogee_SpecialRules_NavalMove",
                      "Scenario_NapoleonApogee_SpecialRules_NavalMove_Description") +
         "\n\n" + RulesSection("Saxony", "Scenario_NapoleonApogee_SpecialRules_Saxony") + "\n\n" +
         RulesSection("Poland", "Scenario_NapoleonApogee_SpecialRules_Poland") + "\n\n" +
         RulesSection("Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement") + "\n\n<b>" +
         L::Str("Nation_AU") + "</b>\na. " + L::Str("Scenario_SpecialRules_AustriaMap2");
}

// Collects the major cities of the three nations in that order. A nation that is not found
// contributes nothing.
std::vector<int> NapoleonApogee::VictoryCities() {
  std::vector<int> cities;
  for (NationType type : {PR, Sa, NationType::Ha})
    if (auto nation = GD::GetNation(type))
      for (int hex : nation->MajorCities()) cities.push_back(hex);
  return cities;
}

// True when the French side controls all three ports; a single one outside its control is enough
// for false. LandingFromMemel uses this to decide whether Königsberg becomes the destination
// before May.
bool NapoleonApogee::NoFreeBalticPortsForLanding() {
  for (std::string_view port : {"Lubeck", "Stralsund", "Stettin"})
    if (early_scenario::ControllerOf(port) != PFR) return false;
  return true;
}

// The tests run from the most general to the most particular and their order matters: control of
// the hex comes first, then the Baltic exception, then enemy troops, and last the question of
// whose territory the city lies in.
bool NapoleonApogee::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  auto grid = GD::map();
  if (!grid || hex < 1) return false;
  const SideType side = force.side();
  if (grid->ControllingSide(hex) != side) return false;
  // The Baltic ports feed the allies from the sea whoever stands before their walls.
  if (side == AFR && grid->HasCoastalHex(hex) && grid->HasCity(hex)) {
    auto seas = SeaArea::SeaNamesContainingHex(hex);
    if (std::find(seas.begin(), seas.end(), SeaAreaName::BalticSea) != seas.end()) return true;
  }
  // Unbesieged enemy combat steps on the hex cut off the supply. The Baltic test has to stand
  // above this line, or an allied port would stop supplying as soon as such troops arrived.
  if (early_scenario::UnbesiegedCombatStepsAt(Side::Opposite(side), hex)) return false;
  // Milan and Munich supply the French colour before the tests for a major city and for home
  // territory, so neither of those can rule them out.
  if (Nation::SameColor(color, early_scenario::NationColor(FR)) &&
      (early_scenario::IsPlace(hex, "Milan") || early_scenario::IsPlace(hex, "Munich")))
    return true;
  if (!grid->HasMajorOrCapitalCity(hex)) return false;
  // The French side draws on major cities in Ho or FR territory whatever the colour traced. The
  // allies get supply from the home territory of the colour itself, so one ally's cities do not
  // feed another's troops.
  if (side == PFR) {
    for (NationType type : {NationType::Ho, FR})
      if (auto nation = GD::GetNation(type); nation && nation->TerritoryContains(hex)) return true;
    return false;
  }
  return early_scenario::InHomeTerritoryOfColor(hex, color);
}

// Returns every allied Baltic port when the force may sail, its own port included, and an empty
// list otherwise. Sailing is refused to the French side, in winter and to a force that has already
// moved.
std::vector<int> NapoleonApogee::ForceReachHexesByNavalMove(const LandForce& force) const {
  auto sequence = GD::GameSequence();
  if (force.hasMoved || !sequence || sequence->IsWinter() || force.side() == PFR) return {};
  int sailed = 0;
  for (const auto& other : LandForce::Forces(AFR))
    if (other && other->hasMovedBySea) sailed += other->NonDestroyedCombatSteps();
  // Two combat steps is the allowance shared by all allied forces marked as moved by sea. If one
  // step has sailed, a force of one step may still go and a force of two may not.
  if (force.NonDestroyedCombatSteps() > 2 - sailed) return {};
  for (const auto& unit : force.GetLandUnits())
    if (unit->nationType() != RU) return {};
  // Besides the units, the main colours must all be Russian, and a force without any main colour
  // is refused.
  auto colors = force.MainColors();
  const ::Color russian = early_scenario::NationColor(RU);
  if (colors.empty() ||
      std::any_of(colors.begin(), colors.end(), [&](const ::Color& c) { return !Nation::SameColor(c, russian); }))
    return {};
  std::vector<int> ports;
  bool onPort = false;
  for (std::string_view port : BalticPorts()) {
    int hex = early_scenario::PlaceHex(port);
    // Ports that cannot be found on the map or are not in allied hands serve neither as
    // destination nor as starting point, so a force standing in one of them gets an empty list.
    if (hex < 1 || early_scenario::ControllerOf(port) != AFR) continue;
    ports.push_back(hex);
    if (hex == force.hexNumber()) onPort = true;
  }
  return onPort ? ports : std::vector<int>{};
}
