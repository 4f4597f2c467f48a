// The rules of 1812: the alliance cities and results, the contingents' leash, the schedule with its
// French-allied replacements, the force pool, supply, Russian morale at home, Davout's command,
// victory and the rules summary.
#include <string>
#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType RU = NationType::RU;
constexpr NationType PR = NationType::PR;
constexpr NationType AU = NationType::AU;
constexpr NationType Po = NationType::Po;

// The entry is addressed to both sides. Callers pass Undefined when the result does not concern a
// single nation.
void LogAllianceResult(NationType nation, const char* key) {
  auto entry = std::make_shared<ScenarioLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = nation;
  entry->SetMessage(key);
  GD::AddLogEvent(entry);
}

// The unit leaves the game without counting as a loss: the force's clean-up records a loss for every
// destroyed unit it still holds, so the unit is taken out of the force first.
void SendHome(LandForce& force, const LandUnitPtr& unit) {
  // The caller must run the force's CleanUp afterwards, as this leaves a possibly empty stack in
  // play. It is left to the caller so that several units can go before one clean-up.
  unit->Destroy(false);
  force.RemoveLandUnit(unit);
}

// The Austrian and Prussian land units in play.
int ContingentUnits() {
  // Goes by nationality alone, whichever side the units serve.
  int count = 0;
  for (const auto& force : later_war::ForcesInPlay(false))
    count += force->landForceGroup().LandUnitCountByNation(AU) + force->landForceGroup().LandUnitCountByNation(PR);
  return count;
}

// Leaders and depots do not count, so a stack is bound by the contingents' leash only while it
// holds their fighting troops.
int CombatUnitsOf(const LandForce& force, NationType nation) {
  int count = 0;
  for (const auto& unit : force.UnitsInPlace())
    if (unit->IsCombat() && unit->nationType() == nation) ++count;
  return count;
}

bool HeldByProFrench(std::string_view city) { return early_scenario::ControllerOf(city) == PFR; }

// The infantry of the nation waiting in the force pool.
int InfantryInPool(NationType nation) {
  // Without a pool the answer is 0, which leads FrenchAlliedReplacement to its fallback.
  int count = 0;
  if (auto pool = GD::LandForcePool())
    for (const auto& unit : *pool)
      if (unit && unit->nationType() == nation && unit->type() == U::I) ++count;
  return count;
}

// Lets the schedule below write its stacks as plain braced lists.
std::shared_ptr<LandUnitGroup> Stack(std::vector<later_war::StackEntry> entries) {
  return later_war::BuildEntries(entries);
}

// This month's one French-allied infantry: Polish at Warsaw while France holds it, else a
// satellite's at Dresden while France holds that; with none, a Polish one is shown as possible.
std::shared_ptr<Reinforcement> FrenchAlliedReplacement(const YearMonth& ym) {
  // One entry is added per waiting unit, but only the first is used, so the order decides. With
  // two Polish infantry in the pool and Warsaw held, the choice is Polish at Warsaw even if
  // Dresden could supply a satellite's.
  std::vector<NationType> candidates;
  bool warsaw = HeldByProFrench("Warsaw");
  for (int i = InfantryInPool(Po); i > 0; --i)
    if (warsaw) candidates.push_back(Po);
  bool dresden = HeldByProFrench("Dresden");
  for (const auto& satellite : Nation::Satellites(FR)) {
    NationType type = satellite->nationType();
    // Already handled above; without this skip, Polish infantry could appear at Dresden when
    // Warsaw is lost.
    if (type == Po) continue;
    for (int i = InfantryInPool(type); i > 0; --i)
      if (dresden) candidates.push_back(type);
  }
  // Reached when both cities are lost or the pool has no fitting infantry for those still held.
  // The potential type marks the entry as a possibility, unlike the real replacement below.
  if (candidates.empty())
    return Reinforcement::Schedule(ym.year, ym.month, {Stack({{1, Po, U::I}})},
                                   std::make_shared<MapLocationHexes>(std::string("Warsaw")),
                                   ReinforcementType::PotentialReplacement);
  // The city follows from the nation: Polish entries were added only with Warsaw held, the others
  // only with Dresden held, so the location is in French hands at this point.
  NationType nation = candidates.front();
  auto location = std::make_shared<MapLocationHexes>(std::string(nation == Po ? "Warsaw" : "Dresden"));
  location->alternativeText = L::Str("Scenario_Russia_SpecialRules_FRReplacement");
  return Reinforcement::Schedule(ym.year, ym.month, {Stack({{1, nation, U::I}})}, location,
                                 ReinforcementType::Replacement);
}

}  // namespace

// Counts controlled major cities, with a wider field for the anti-French side: area 3 or 4 against
// area 4 alone for France. A major city France holds in area 3 therefore adds nothing to its
// count. Without a map the result is 0.
int TheCampaignInRussia::AllianceCityScenario(SideType side) {
  auto grid = GD::map();
  if (!grid) return 0;
  int count = 0;
  for (int hex : grid->MajorCityHexes()) {
    int area = grid->GetMapArea(hex);
    if (side == PFR ? grid->ControllingSide(hex) == PFR && area == 4
                    : grid->ControllingSide(hex) == AFR && (area == 3 || area == 4))
      ++count;
  }
  return count;
}

void TheCampaignInRussia::AllianceOnZeroScenario() {
  LogAllianceResult(AU, "Scenario_Russia_Alliance_Zero");
  // One Austrian infantry enters at Lemberg, the town from which the Austrian leash in
  // ForceMayMoveIntoHexCode is measured, and it serves with France.
  later_war::PlaceRow({"Lemberg", -1, {later_war::StackEntry(1, AU, U::I).ServingWith(FR)}, std::nullopt});
}

// The first seven has two effects, Napoleon's departure and the recall of the contingents; later
// ones have only the recall. Each part writes its own log message.
void TheCampaignInRussia::AllianceOnSevenScenario(int sevens) {
  if (sevens == 1) {
    LogAllianceResult(NationType::Undefined, "Scenario_Russia_Alliance_Seven_2");
    // Napoleon goes back to Paris: his counter leaves the army, not as a loss.
    if (auto napoleon = GD::FindLeader(LeaderName::Napoleon)) {
      // A leader inside a stack must be taken out of it before the clean-up; one without a force
      // only needs to be destroyed.
      if (auto force = napoleon->FindForce()) {
        SendHome(*force, napoleon);
        force->CleanUp(true);
      } else {
        napoleon->Destroy(false);
      }
    }
  }
  // With no Austrian or Prussian unit in play, the recall and its message are both left out.
  // Napoleon's departure above has already happened by then.
  if (ContingentUnits() < 1) return;
  LogAllianceResult(NationType::Undefined, "Scenario_Russia_Alliance_Seven_1");
  // A nation that has joined the anti-French side is no longer a French contingent, so its units
  // stay.
  bool recallPrussians = GD::GetSide(PR) != AFR;
  bool recallAustrians = GD::GetSide(AU) != AFR;
  for (const auto& force : later_war::ForcesInPlay(false)) {
    for (const auto& unit : force->GetLandUnits()) {
      // Only units serving as an expeditionary force are called back; the nation's other troops
      // remain where they are.
      if (unit->expeditionaryForce == NationType::Undefined) continue;
      if ((recallPrussians && unit->nationType() == PR) || (recallAustrians && unit->nationType() == AU))
        SendHome(*force, unit);
    }
    // Comes after the loop over the units, once those recalled are out of the stack, so that they
    // are not recorded as losses.
    force->CleanUp(true);
  }
}

// Each contingent may go up to 7 hexes from its town, Memel for Prussians and Lemberg for
// Austrians. Beyond that, a move is allowed only if it does not lead farther away: from 7 to 8 is
// refused, from 10 to 9 or to another hex at 10 is allowed. A stack with both nations must pass
// both tests. Without a map nothing is refused.
bool TheCampaignInRussia::ForceMayMoveIntoHexCode(const LandForce& force, int hex) {
  auto grid = GD::map();
  if (!grid) return true;
  int here = force.hexNumber();
  if (CombatUnitsOf(force, PR) > 0 && GD::GetSide(PR) != AFR) {
    int memel = grid->GetHexFromName("Memel");
    int distance = grid->AirDistance(hex, memel);
    if (distance >= 8 && grid->AirDistance(here, memel) < distance) return false;
  }
  // The Prussian test has been passed or did not apply, so the Austrian one alone decides from
  // here on.
  if (CombatUnitsOf(force, AU) < 1 || GD::GetSide(AU) == AFR) return true;
  int lemberg = grid->GetHexFromName("Lemberg");
  int distance = grid->AirDistance(hex, lemberg);
  if (distance <= 7) return true;
  return grid->AirDistance(here, lemberg) >= distance;
}

std::string TheCampaignInRussia::AllianceCityDescription() const {
  return L::Str("Scenario_Russia_SpecialRules_Alliance");
}

// The first seven is possible even without contingents because it also removes Napoleon. After
// that, a seven needs at least one Austrian or Prussian unit to act on.
bool TheCampaignInRussia::AllianceMaySevenOccur() const { return allianceSeven == 0 || ContingentUnits() > 0; }

std::string TheCampaignInRussia::AllianceOnZeroDescription() const { return L::Str("Scenario_Russia_Alliance_Zero"); }

std::string TheCampaignInRussia::AllianceOnSevenDescription() const {
  return L::Str("Scenario_Russia_Alliance_Seven_1") + "\n\n" + L::Str("Scenario_Russia_Alliance_Seven_2");
}

// Two kinds qualify: infantry of a minor nation in the French colour, which
// FrenchAlliedReplacement later draws on, and Russian units of type CC, which have a monthly
// replacement at Moscow. Infantry of a major nation is refused, and so is infantry whose nation is
// not found.
bool TheCampaignInRussia::MayLandUnitGoToForcePool(const LandUnit& unit) const {
  auto nation = GD::GetNation(unit.nationType());
  bool satelliteInfantry = Nation::SameColor(unit.color(), early_scenario::NationColor(FR)) && nation &&
                           !nation->isMajor && unit.type() == U::I;
  return satelliteInfantry || (unit.nationType() == RU && unit.type() == U::CC);
}

// The method answers two kinds of question: the special each-month value gets the recurring
// entries and returns at once, a real month gets only its dated arrivals. Both start from the base
// class's list.
std::vector<std::shared_ptr<Reinforcement>> TheCampaignInRussia::TurnReinforcement(const YearMonth& ym) const {
  auto list = HistoricalScenario::TurnReinforcement(ym);
  const auto S = ReinforcementType::Scheduled;
  auto at = [](const char* city) { return std::make_shared<MapLocationHexes>(std::string(city)); };
  if (ym == GameSequence::GAMESEQUENCE_EACHMONTH) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, FR, U::I, 1, std::string("Dresden"), S));
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, RU, U::I, 2, std::string("Moscow"), S));
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, RU, U::I, 1, std::string("Kiev"), S));
    list.push_back(ScheduleReplacement(AFR, ym, RU, U::CC, 1, at("Moscow"), -1));
    // The only recurring entry that depends on the state of play: it looks at the pool and the two
    // cities when called, so asking again later can give another answer.
    list.push_back(FrenchAlliedReplacement(ym));
    return list;
  }
  // The switch below looks at the month alone, so other years must leave here or they would
  // receive the 1812 arrivals again.
  if (ym.year != 1812) return list;
  auto add = [&](std::shared_ptr<LandUnitGroup> stack, const char* city) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {std::move(stack)}, at(city), S));
  };
  // Extra arrivals come in August, September and October; other months of 1812 keep the base list
  // unchanged.
  switch (ym.month) {
    case 8:
      add(Stack({LeaderName::Lambda_RU_B, {5, RU, U::I}, {2, RU, U::C}}), "Kiev");
      break;
    case 9:
      add(Stack({LeaderName::Kutuzov}), "Moscow");
      add(Stack({LeaderName::Lambda_RU_C, {5, RU, U::I}}), "St. Petersburg");
      break;
    case 10:
      list.push_back(Reinforcement::Schedule(ym.year, ym.month, FR, U::C, 2, std::string("Danzig"), S));
      add(Stack({{2, RU, U::CC}}), "Moscow");
      add(Stack({{1, RU, U::CC}}), "Kiev");
      break;
    default:
      break;
  }
  return list;
}

void TheCampaignInRussia::DefineVictoryConditions() {
  // The base class registers its conditions first; the three of 1812 are added to them.
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type :
       {VictoryConditionType::Russia_AFR, VictoryConditionType::Russia_PFR, VictoryConditionType::Draw})
    AddVictoryCondition(type);
}

std::string TheCampaignInRussia::VictoryConditionsText(SideType side) const {
  // A side that is neither of the two opponents gets the text of the draw. If no condition can be
  // built, the text is empty.
  VictoryConditionType type = side == AFR   ? VictoryConditionType::Russia_AFR
                              : side == PFR ? VictoryConditionType::Russia_PFR
                                            : VictoryConditionType::Draw;
  auto condition = VictoryCondition::BuildCondition(type);
  return condition ? condition->DisplayText() : std::string();
}

// A quick answer to whether the leash may matter at all. It ignores the nation's present side, so
// true does not mean that a move is refused: ForceMayMoveIntoHexCode decides that hex by hex.
bool TheCampaignInRussia::HasConstraintsOnMovement(const LandForce& force) const {
  return CombatUnitsOf(force, AU) > 0 || CombatUnitsOf(force, PR) > 0;
}

// Davout's limit is a fixed 15 combat steps; other leaders keep the base class's figure.
int TheCampaignInRussia::MaximumMovableCombatSteps(LeaderName leader) const {
  return leader == LeaderName::Davout ? 15 : HistoricalScenario::MaximumMovableCombatSteps(leader);
}

// Russian combat units other than type CC have a morale of 3 while their force stands in area 4.
// The value follows the hex, so it changes when the force crosses the border of the area. A unit
// without a force, or whose force is not on the map, gets the base value.
int TheCampaignInRussia::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  if (unit.nationType() == RU && unit.type() != U::CC) {
    auto grid = GD::map();
    auto force = unit.FindForce();
    if (grid && force && force->hexNumber() > 0 && grid->GetMapArea(force->hexNumber()) == 4) return 3;
  }
  return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
}

bool TheCampaignInRussia::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  // The supply search asks this of every hex it reaches: the cheap tests of the hex come first,
  // the look at the forces standing on it last. Every source is a city.
  auto grid = GD::map();
  // The city must be under the force's own control now and must not have been recaptured, so a
  // city that has been lost and won back does not supply.
  if (!grid || hex < 1 || !grid->HasCity(hex) || grid->ControllingSide(hex) != force.side() ||
      grid->HasHexBeenRecaptured(hex))
    return false;
  bool source = false;
  bool homeColour = false;
  for (NationType home : {PR, AU, RU})
    if (Nation::SameColor(color, early_scenario::NationColor(home))) {
      // Remembering the match keeps Prussian, Austrian and Russian colours away from the French
      // rule below, even when their city lies outside the home territory and the answer is no.
      homeColour = true;
      source = early_scenario::InHomeTerritoryOfColor(hex, color);
      break;
    }
  // France lives off the depots it held before the invasion, never off captured Russian cities.
  if (!homeColour)
    source = Nation::SameColor(color, early_scenario::NationColor(FR)) &&
             grid->HasHexBeenInitallyControlled(hex, PFR) && grid->HasMajorOrCapitalCity(hex);
  // Enemy steps in the city that are not besieged cut off the source; besieged ones do not. Moscow
  // taken by France fails earlier for French units, as it was not under French control at the
  // start.
  return source && !early_scenario::UnbesiegedCombatStepsAt(Side::Opposite(force.side()), hex);
}

std::optional<std::string> TheCampaignInRussia::SpecialRulesSummary() const {
  using early_scenario::RulesSection;
  // This section is put together by hand because its heading joins two nation names, while
  // RulesSection is given a single key for the heading.
  std::string contingents = "<b>" + L::Str("Nation_AU") + ", " + L::Str("Nation_PR") + "</b>\n" +
                            L::Str("Scenario_FinalGlory_AustriaPrussia");
  return RulesSection("Scenario_SpecialRules_Supply", "Scenario_Russia_SpecialRules_Supply") + "\n\n" +
         RulesSection("Scenario_Russia_SpecialRules_Patriotism",
                      "Scenario_Russia_SpecialRules_Patriotism_Description") +
         "\n\n" +
         RulesSection("Scenario_Russia_SpecialRules_Davout", "Scenario_Russia_SpecialRules_Davout_Description") +
         "\n\n" + contingents + "<b>" + L::Str("Step_Reinforcement") + "</b>\n" +
         L::Str("Scenario_SpecialRules_ForfeitedReinforcement_PFR") + "\n" +
         L::Str("Scenario_SpecialRules_ReallocatedReinforcement_AFR");
}
