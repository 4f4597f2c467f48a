// The campaign of Valmy's own rules: the levée en masse and the Marseillaise, the Austro-Prussian
// quarrel, loyalty tests, Piedmontese desertion, supply, victory, and the computer's opening.
#include <algorithm>
#include <string>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/Option.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/KosciuszkoComputerHooks.h"
#include "scenarios/early/LaMarseillaise.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using C = Constants;
using Hooks = KosciuszkoComputerHooks;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Gives -1 when there is no map. Callers must rule out negative hexes before they compare or
// measure.
int HexOf(std::string_view name) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(name) : -1;
}

// Only units count, not leaders: an Austrian leader over other troops does not make the force
// Austrian. One matching unit in a mixed force is enough, and a force without a unit list holds
// none.
bool Holds(const LandForce& force, NationType nation) {
  const auto& units = force.landUnits();
  return units && std::any_of(units->begin(), units->end(),
                              [nation](const auto& unit) { return unit && unit->nationType() == nation; });
}

// Whether any land force in play on the hex, of either side, holds a unit of the nation.
bool HexHolds(int hex, NationType nation) {
  // A negative hex is no place on the map, so the registry is not asked.
  if (hex < 0) return false;
  const auto& forces = GD::RegisteredForcesAtHex(hex);
  return std::any_of(forces.begin(), forces.end(),
                     [nation](const auto& force) { return force && Holds(*force, nation); });
}

// A negative hex or an unregistered nation counts as outside the territory.
bool InTerritory(NationType nationType, int hex) {
  auto nation = GD::GetNation(nationType);
  return hex >= 0 && nation && nation->TerritoryContains(hex);
}

// Whether one of the nations' MajorCities holds the hex, asked of the hex alone: a supply trace
// asks it of every hex it reaches. Each nation is still asked of the registry in turn.
bool IsMajorCityOf(int hex, std::initializer_list<NationType> nations) {
  auto grid = GD::map();
  const HexCell* cell = grid ? grid->CellWithNumber(hex) : nullptr;
  NationType holder = NationType::Undefined;
  // The owner is looked up only for MajorCity or Capital terrain. On any other cell the holder
  // stays Undefined, which the loop below never accepts as a match.
  if (cell && (cell->HasTerrain(TerrainType::MajorCity) || cell->HasTerrain(TerrainType::Capital)))
    if (auto owner = grid->OwningNation(hex)) holder = owner->nationType();
  for (NationType type : nations) {
    if (!GD::GetNation(type)) continue;
    if (holder != NationType::Undefined && type == holder) return true;
  }
  return false;
}

bool IsColorOf(const ::Color& color, NationType type) {
  auto nation = GD::GetNation(type);
  return nation && Nation::SameColor(color, nation->color());
}

// Turn 0 stands for no sequence; AllianceCity therefore demands a loyalty check of at least 1.
int AbsoluteTurn() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}

void LogZero(const char* key) {
  auto entry = std::make_shared<ScenarioLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = NationType::Po;
  entry->SetMessage(key);
  GD::AddLogEvent(entry);
}

}  // namespace

std::string LaMarseillaise::AllianceOnZeroDescription() const {
  return L::Str("Scenario_LaMarseillaise_Alliance_Zero");
}

std::string LaMarseillaise::AllianceCityDescription() const { return L::Str("Scenario_LaMarseillaise_Alliance_City"); }

// The test for 2 relies on allianceZero already counting the present result. A second zero also
// overwrites the levée's stored turn with the current one; the rules shown here ask only whether
// the event exists.
void LaMarseillaise::AllianceOnZero() {
  std::string turn = std::to_string(AbsoluteTurn());
  LogZero("Scenario_LaMarseillaise_Alliance_Log_Zero");
  events[std::string(LM_LEVEEENMASSE)] = turn;
  if (allianceZero == 2) {
    LogZero("Scenario_LaMarseillaise_Alliance_Log_Zero2");
    events[std::string(LM_MARSEILLAISE)] = turn;
  }
}

// Adds one for each French major city under coalition control, one for each pro-French leader
// tested last turn, and one for the levée en masse. Two lost cities, three tested leaders and the
// levée give 6.
int LaMarseillaise::AllianceCity(SideType side) const {
  // The modifier is the coalition's count less France's: France's setbacks counted on its own
  // side make its roll, and so its national events, likelier.
  if (side != PFR) return 0;
  auto grid = GD::map();
  auto france = GD::GetNation(NationType::FR);
  int count = 0;
  if (grid && france)
    for (int hex : france->MajorCities())
      if (grid->ControllingSide(hex) == AFR) ++count;
  // Only the turn just past counts: on turn 5, leaders tested on turn 4 are added. On turn 1 this
  // is 0, and the lower bound in the loop keeps a stored 0 from matching.
  int lastTurn = AbsoluteTurn() - 1;
  auto inPlay = GD::GetForces(false);
  for (const auto& force : inPlay.ToList()) {
    if (!force || force->side() != PFR) continue;
    for (const auto& leader : force->Leaders())
      if (leader->lastloyaltyCheck >= 1 && leader->lastloyaltyCheck == lastTurn) ++count;
  }
  if (HasEvent(LM_LEVEEENMASSE)) ++count;
  return count;
}

// Keeps Austrians and Prussians apart, though not evenly: Austrians are barred from Prussian
// territory as well as from hexes with Prussian units, while Prussians are barred only from hexes
// with Austrian units.
bool LaMarseillaise::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  if (Holds(force, NationType::AU) && (InTerritory(NationType::PR, hex) || HexHolds(hex, NationType::PR))) return false;
  if (!Holds(force, NationType::PR)) return true;
  if (HexHolds(hex, NationType::AU)) return false;
  // The distance limit below applies only once Prussia is no longer on the coalition's side.
  if (GD::GetSide(NationType::PR) == AFR) return true;
  // A Prussia out of the coalition keeps its armies near home.
  auto grid = GD::map();
  int cassel = HexOf(C::City_Cassel);
  // Without a map, a known Cassel or a valid hex no distance can be measured, so the move is
  // allowed.
  if (!grid || cassel < 0 || hex < 0) return true;
  int distance = grid->AirDistance(hex, cassel);
  if (distance <= 7) return true;
  // Beyond 7 hexes a step may not lead farther from Cassel than the force already stands. From
  // distance 9 a move to 8 or 9 passes and one to 10 fails; from 7, a move to 8 fails. A force
  // with no hex of its own is let through.
  return !(force.hexNumber() >= 0 && grid->AirDistance(force.hexNumber(), cassel) < distance);
}

// One Prussian unit bars the whole force, even in a mixed stack.
bool LaMarseillaise::ForceMayForcedMarch(const LandForce& force) const { return !Holds(force, NationType::PR); }

int LaMarseillaise::ForcedMarchDRM(const LandForce& force) const {
  return force.side() == PFR && HasEvent(LM_LEVEEENMASSE) ? 1 : 0;
}

// The French values replace the base class's; all other nations keep theirs.
int LaMarseillaise::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  if (unit.nationType() == NationType::FR) return unit.type() == LandUnitType::LB ? 2 : 1;
  return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
}

// Reached from the retreat and elimination hooks, which fire for either side, so coalition forces
// and leaderless ones are turned away here.
void LaMarseillaise::LoyaltyTest(LandForce& force) {
  if (force.side() != PFR || !force.HasLeader()) return;
  int turn = AbsoluteTurn();
  // A copy: a demoted leader leaves the force while the others still roll.
  auto leaders = force.Leaders();
  for (const auto& leader : leaders) {
    // The turn is stored before the roll and whatever its result, since AllianceCity counts tests,
    // not demotions. A second test in the same turn rolls again but stores the same number, so the
    // leader still counts once.
    leader->lastloyaltyCheck = turn;
    if (DiceUtil::D6() == 6) leader->Demote();
  }
}

// Control is checked first: no city supplies a force whose side does not control it. After that,
// pro-French forces are judged by side, and the other rules go by the colour being traced, not by
// the units in the force.
bool LaMarseillaise::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  auto grid = GD::map();
  if (!grid || hex < 0 || grid->ControllingSide(hex) != force.side()) return false;
  if (force.side() == PFR && IsMajorCityOf(hex, {NationType::FR, NationType::Ho})) return true;
  if (IsColorOf(color, NationType::AU)) {
    if (IsMajorCityOf(hex, {NationType::AU, NationType::It, NationType::Ba})) return true;
    // These cities are matched by name, so they supply Austria whatever their terrain or owner.
    // The hex is known not to be negative here, so a -1 from HexOf cannot match.
    for (std::string_view name :
         {C::City_Namur, C::City_Liege, C::City_Coblenz, C::City_Mainz, C::City_Stuttgart, C::City_Baden})
      if (hex == HexOf(name)) return true;
  }
  if (IsColorOf(color, NationType::Pm) && hex == HexOf(C::City_Turin)) return true;
  if (IsColorOf(color, NationType::PR) && IsMajorCityOf(hex, {NationType::PR, NationType::He, NationType::Ha}))
    return true;
  return false;
}

// The base class runs first, and the four conditions are added to whatever it has defined.
void LaMarseillaise::DefineVictoryConditions() {
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type : {VictoryConditionType::Vienna, VictoryConditionType::Paris,
                                    VictoryConditionType::LaMarseillaise, VictoryConditionType::DenyProFrenchVictory})
    AddVictoryCondition(type);
}

std::string LaMarseillaise::VictoryConditionsText(SideType side) const {
  // A condition that cannot be built gives an empty text, so the other one is still shown.
  auto text = [](VictoryConditionType type) {
    auto condition = VictoryCondition::BuildCondition(type);
    return condition ? condition->DisplayText() : std::string();
  };
  if (side == PFR) return text(VictoryConditionType::Vienna) + "\n\n" + text(VictoryConditionType::LaMarseillaise);
  return text(VictoryConditionType::Paris) + "\n\n" + text(VictoryConditionType::DenyProFrenchVictory);
}

void LaMarseillaise::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  // The cast also fails for a null segment, so nothing happens except before attrition.
  if (!std::dynamic_pointer_cast<AttritionSegment>(segment)) return;
  auto piedmont = GD::GetNation(NationType::Pm);
  if (!piedmont) return;
  ::Color color = piedmont->color();
  auto inPlay = GD::GetForces(false);
  // Supply is asked with Piedmont's colour, for which IsCitySupplySource tests Turin. Only the
  // Piedmontese units are removed; others stacked with them stay.
  for (const auto& force : inPlay.ToList())
    if (force && force->side() == AFR && force->IsOutOfSupply(color))
      force->RemoveLandUnits([](const LandUnitPtr& unit) { return unit && unit->nationType() == NationType::Pm; });
  // Run once after the loop, because the removals can leave forces without units.
  LandForce::GlobalCleanUp();
}

tsl::ordered_map<OptionType, std::shared_ptr<Option>> LaMarseillaise::AvailableOptions() const {
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> options;
  // An option that cannot be built is left out, so the map holds no null entry.
  if (auto option = Option::BuildOptionFromName(OptionType::CavalryCharge)) options[OptionType::CavalryCharge] = option;
  return options;
}

std::optional<std::string> LaMarseillaise::SpecialRulesSummary() const {
  // Each pair is a title key and a body key, shown in this order. Only the keys are static; the
  // texts are looked up at each call.
  static const std::pair<const char*, const char*> sections[] = {
      {"Nation_AU", "Scenario_LaMarseillaise_SpecialRules_Austria"},
      {"Nation_PR", "Scenario_LaMarseillaise_SpecialRules_Prussia"},
      {"Nation_FR", "Scenario_LaMarseillaise_SpecialRules_France"},
      {"Scenario_SpecialRules_Supply", "Scenario_LaMarseillaise_SpecialRules_Supply"},
      {"Scenario_LaMarseillaise_SpecialRules_Loyalty", "Scenario_LaMarseillaise_SpecialRules_Loyalty_Description"}};
  std::string text;
  for (const auto& [title, body] : sections) text += "<b>" + L::Str(title) + "</b>\n" + L::Str(body) + "\n\n";
  return text;
}

// Applies the Austro-Prussian split to battles: a force holding either nation may not join once a
// committed force holds the other. A force with neither, such as one of Hessian units alone,
// passes at once.
bool LaMarseillaise::ForceMayJoinBattle(const LandForce& force, const LandBattle& battle) const {
  bool austrian = Holds(force, NationType::AU), prussian = Holds(force, NationType::PR);
  if (!austrian && !prussian) return true;
  auto committedForces = battle.AllCommittedForces();
  for (const auto& committed : committedForces.ToList()) {
    if (!committed) continue;
    if (austrian && Holds(*committed, NationType::PR)) return false;
    if (prussian && Holds(*committed, NationType::AU)) return false;
  }
  return true;
}

// The bonus needs the Marseillaise, which comes with the second zero; the levée alone gives 0.
int LaMarseillaise::SideBattleDRM(SideType side) const { return side == PFR && HasEvent(LM_MARSEILLAISE) ? 1 : 0; }

int LaMarseillaise::AISupplyDepotSize(SideType side) const { return Hooks::AISupplyDepotSize(side); }
// The value depends on the hex alone; the side and the siege flag are dropped.
int LaMarseillaise::AICityValue(int hex, SideType, bool) const { return Hooks::AICityValue(hex); }
// The hooks are shared static functions, so those that need scenario data are handed this
// scenario.
tsl::ordered_map<int, int> LaMarseillaise::AIGarrisonNeeds() const { return Hooks::AIGarrisonNeeds(*this); }
std::vector<std::shared_ptr<Hedgehog>> LaMarseillaise::Hedgehogs() const { return Hooks::Hedgehogs(*this); }
void LaMarseillaise::AIMobilize() { Hooks::AIMobilize(); }
double LaMarseillaise::AILeaderMoveMinorScore(const Leader& leader, int hex) const {
  return Hooks::AILeaderMoveMinorScore(leader, hex);
}
bool LaMarseillaise::AILeaderMoveUseReinforcement(int arrivalHex) const {
  return Hooks::AILeaderMoveUseReinforcement(arrivalHex);
}
int LaMarseillaise::DefaultReinforcementLocation(const Reinforcement& reinforcement) const {
  return Hooks::DefaultReinforcementLocation(*this, reinforcement);
}
std::vector<int> LaMarseillaise::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  return Hooks::AIStrategicMove_DestinationHexes(*this, force);
}
std::vector<std::shared_ptr<Reinforcement>> LaMarseillaise::AIGenerateProduction() {
  return Hooks::AIGenerateProduction();
}
std::map<std::pair<int, NationType>, int> LaMarseillaise::AIPotentialSPFromProduction() const {
  return Hooks::AIPotentialSPFromProduction();
}

// Kosciuszko's opening without its percentile roll: Minsk itself neither moves nor mobilises,
// and on this map none of these cities holds a force at the start.
void LaMarseillaise::AIScriptedMoves() { Hooks::ScriptedOpening(false); }
