// The Polish war's own rules: mobilisation, the alliance cities and results, supply, the first-turn limit,
// morale, victory, options, the rules summary and the computer's opening.
#include <algorithm>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Option.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/KosciuszkoComputerHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using C = Constants;
using Hooks = KosciuszkoComputerHooks;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

int HexOf(std::string_view name) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(name) : -1;
}

bool InKingdomOfPoland(int hex) {
  auto poland = GD::GetNation(NationType::Po);
  return hex >= 0 && poland && poland->TerritoryContains(hex);
}

// The combat steps of the side's forces on the hex, destroyed units counted.
int Steps(SideType side, int hex) { return GD::LocatedForcesFromSideAtHexNumber(side, hex).CombatSteps(false); }

void LogAllianceResult(NationType nation, const char* key) {
  auto entry = std::make_shared<ScenarioLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = nation;
  entry->SetMessage(key);
  GD::AddLogEvent(entry);
}

// Returns the pool's own object, not a copy. Mobilize has to clone it before use and hand the same
// object back to RemoveFromForcePool.
std::shared_ptr<LandUnit> FirstPolishInfantryInPool() {
  auto pool = GD::LandForcePoolUncloned();
  if (!pool) return nullptr;
  for (const auto& unit : *pool)
    if (unit && unit->nationType() == NationType::Po && unit->type() == LandUnitType::I) return unit;
  return nullptr;
}

}  // namespace

std::string Kosciuszko::AllianceOnZeroDescription() const {
  return L::Str("Scenario_Kosciuszko_SpecialRules_Alliance_Zero");
}

std::string Kosciuszko::AllianceOnSevenDescription() const {
  return L::Str("Scenario_Kosciuszko_SpecialRules_Alliance_Seven");
}

std::string Kosciuszko::AllianceCityDescription() const { return L::Str("Scenario_Kosciuszko_SpecialRules_Alliance"); }

// Writes log entries and changes no counter. The text depends on allianceZero as it stands at the
// call, so the counter has to be raised beforehand for the second message to come with the second
// zero.
void Kosciuszko::AllianceOnZero() {
  LogAllianceResult(NationType::Po, "Scenario_Kosciuszko_SpecialRules_Alliance_Log_Zero");
  if (allianceZero == 2) LogAllianceResult(NationType::Po, "Scenario_Kosciuszko_SpecialRules_Alliance_Log_Zero2");
}

void Kosciuszko::AllianceOnSeven() {
  if (allianceSeven == 1) LogAllianceResult(NationType::RU, "Scenario_Kosciuszko_SpecialRules_Alliance_Log_Seven");
  if (allianceSeven == 2) LogAllianceResult(NationType::RU, "Scenario_Kosciuszko_SpecialRules_Alliance_Log_Seven2");
}

// Gives one point for each of the side's alliance cities that it controls with no enemy steps on
// the hex. Poland holding Riga and Warsaw, with Russian steps on Warsaw's hex, and one earlier
// zero gets 1 + 1 + 1 = 3. Without a map the earlier results are left out too and the answer is 0.
int Kosciuszko::AllianceCity(SideType side) const {
  auto grid = GD::map();
  if (!grid) return 0;
  SideType enemy = Side::Opposite(side);
  int count = 0;
  for (int hex : AllianceCityHexes(side))
    if (hex >= 0 && grid->ControllingSide(hex) == side && Steps(enemy, hex) == 0) ++count;
  // An uncontested Warsaw is worth 2 to either side. With enemy steps on it, it still gives
  // ProFrench 1 but AntiFrench nothing.
  int warsaw = HexOf(C::City_Warsaw);
  if (warsaw >= 0 && grid->ControllingSide(warsaw) == side)
    count += Steps(enemy, warsaw) == 0 ? 2 : (side == PFR ? 1 : 0);
  // Every earlier result strengthens the same side's next roll.
  if (side == PFR) count += allianceZero;
  if (side == AFR) count += allianceSeven;
  return count;
}

bool Kosciuszko::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  auto sequence = GD::GameSequence();
  // The limit needs the first turn, ProFrench as the active side and a ProFrench force. In other
  // cases, and for hexes inside Poland on that turn, the base rules still decide.
  if (sequence && sequence->IsFirstTurn() && sequence->ActiveSide() == PFR && force.side() == PFR &&
      !InKingdomOfPoland(hex))
    return false;
  return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
}

int Kosciuszko::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  NationType nation = unit.nationType();
  LandUnitType type = unit.type();
  if (nation == NationType::Po && (type == LandUnitType::I || type == LandUnitType::C) && allianceZero > 1) return 2;
  // The 3 applies while the unit's force stands in Russian territory within map area 4. A unit
  // without a force gets hex -1 and falls through to the base morale, as CC units do.
  if (nation == NationType::RU && type != LandUnitType::CC) {
    auto grid = GD::map();
    auto russia = GD::GetNation(NationType::RU);
    auto force = unit.FindForce();
    int hex = force ? force->hexNumber() : -1;
    if (grid && russia && hex >= 0 && grid->GetMapArea(hex) == 4 && russia->TerritoryContains(hex)) return 3;
  }
  return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
}

int Kosciuszko::LeaderMorale(const Leader& leader) const {
  if (leader.leaderName == LeaderName::Kutuzov) {
    auto own = leader.FindForce();
    auto kakhovski = GD::FindLeader(LeaderName::Kakhovski);
    // Both leaders need a force, and equal armies count: with 10 steps each Kutuzov's morale is 1,
    // with 9 against 10 the base value applies.
    auto theirs = kakhovski ? kakhovski->FindForce() : nullptr;
    // Kutuzov does not serve under a smaller army than his own.
    if (own && theirs && own->CombatSteps(false) >= theirs->CombatSteps(false)) return 1;
  }
  return HistoricalScenario::LeaderMorale(leader);
}

// The leader and pool tests keep a leader from ending his move on a roll that could bring no unit.
// Mobilize repeats neither the side test nor the city and territory tests, so it relies on this
// answer for them.
bool Kosciuszko::MayForceMobilize(const LandForce& force) const {
  auto grid = GD::map();
  int hex = force.hexNumber();
  return force.side() != AFR && grid && hex >= 0 && grid->HasCity(hex) && InKingdomOfPoland(hex) &&
         FirstPolishInfantryInPool() && force.HasLeader();
}

int Kosciuszko::MinimumRollToMobilize(const LandForce& force) const {
  auto leader = force.BestLeader();
  // Leadership lowers the roll needed: 0 needs a 4 (three faces in six), 1 needs a 3, and 3 needs
  // a 1, which a six-sided die cannot miss. Without a leader the 4 stands.
  return 4 - (leader ? leader->PrintedLeaderShip() : 0);
}

void Kosciuszko::Mobilize(LandForce& force) {
  auto leader = force.BestLeader();
  if (!leader) return;
  leader->EndMove();
  if (DiceUtil::DX(6) < MinimumRollToMobilize(force)) return;
  SceneViews::PlayAudioClip("SND_Elimination_Leader", -1);
  auto unit = FirstPolishInfantryInPool();
  if (!unit) return;
  // A read pool holds one object for each run of alike units: the one called up is a copy.
  auto called = GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(unit->Clone()), force.hexNumber());
  // The clone has already been put in play; what leaves the pool is the object it was copied from,
  // so one unit is moved rather than doubled.
  GD::RemoveFromForcePool(unit);
  if (called) called->ExpandAllMovementAllowance(false);
}

bool Kosciuszko::IsCitySupplySource(int hex, const LandForce& force, const ::Color&, int) const {
  auto grid = GD::map();
  SideType side = force.side();
  // Control is required of either side before the kind of city matters, so a source city that
  // changes hands stops supplying its former owner.
  if (!grid || hex < 0 || grid->ControllingSide(hex) != side) return false;
  // ProFrench may draw on any major or capital city inside Poland, while AntiFrench depends on its
  // named cities. A captured Polish city outside that list therefore supplies no Russian force.
  if (side == PFR) return InKingdomOfPoland(hex) && grid->HasMajorOrCapitalCity(hex);
  if (side == AFR) {
    auto sources = RussianCitySupplyMainSource();
    return std::find(sources.begin(), sources.end(), hex) != sources.end();
  }
  return false;
}

void Kosciuszko::DefineVictoryConditions() {
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type :
       {VictoryConditionType::Kosciuszko_PFR, VictoryConditionType::Kosciuszko_AFR_Warsaw,
        VictoryConditionType::Kosciuszko_AFR_Partition, VictoryConditionType::DenyProFrenchVictory})
    AddVictoryCondition(type);
}

std::string Kosciuszko::VictoryConditionsText(SideType side) const {
  auto text = [](VictoryConditionType type) {
    auto condition = VictoryCondition::BuildCondition(type);
    return condition ? condition->DisplayText() : std::string();
  };
  if (side == PFR) return text(VictoryConditionType::Kosciuszko_PFR);
  return text(VictoryConditionType::Kosciuszko_AFR_Warsaw) + "\n\n" +
         text(VictoryConditionType::Kosciuszko_AFR_Partition) + "\n\n" + L::Str("Scenario_Kosciuszko_Victory_AFR_Deny");
}

tsl::ordered_map<OptionType, std::shared_ptr<Option>> Kosciuszko::AvailableOptions() const {
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> options;
  // tsl::ordered_map iterates in insertion order, so the options come out in the order listed
  // here. A type for which no option can be built is left out rather than stored as null.
  for (OptionType type : {OptionType::CavalryCharge, OptionType::Kosciuszko_Turkey, OptionType::Kosciuzsko_Longer})
    if (auto option = Option::BuildOptionFromName(type)) options[type] = option;
  return options;
}

std::optional<std::string> Kosciuszko::SpecialRulesSummary() const {
  // The table holds text keys. The texts are looked up at each call, so keeping the table static
  // does not fix a language.
  static const std::pair<const char*, const char*> sections[] = {
      {"Scenario_SpecialRules_Supply", "Scenario_Kosciuszko_SpecialRules_Supply"},
      {"Scenario_Russia_SpecialRules_Patriotism", "Scenario_Russia_SpecialRules_Patriotism_Description"},
      {"Kutozov", "Scenario_Kosciuszko_SpecialRules_Kutosov_Description"},
      {"Nation_Po", "Scenario_Kosciuszko_SpecialRules_Poland_Description"},
      {"Scenario_Kosciuszko_SpecialRules_Mobilization", "Scenario_Kosciuszko_SpecialRules_Mobilization_Description"},
      {"Scenario_Kosciuszko_SpecialRules_FirstTurn", "Scenario_Kosciuszko_SpecialRules_FirstTurn_Description"}};
  std::string text;
  for (const auto& [title, body] : sections) text += "<b>" + L::Str(title) + "</b>\n" + L::Str(body) + "\n\n";
  return text;
}

int Kosciuszko::AISupplyDepotSize(SideType side) const { return Hooks::AISupplyDepotSize(side); }
int Kosciuszko::AICityValue(int hex, SideType, bool) const { return Hooks::AICityValue(hex); }
// Passing the scenario lets the hooks call back into it, for the adjusted garrison needs and for
// the objective check behind IsCityEndangered.
tsl::ordered_map<int, int> Kosciuszko::AIGarrisonNeeds() const { return Hooks::AIGarrisonNeeds(*this); }
std::vector<std::shared_ptr<Hedgehog>> Kosciuszko::Hedgehogs() const { return Hooks::Hedgehogs(*this); }
void Kosciuszko::AIMobilize() { Hooks::AIMobilize(); }
double Kosciuszko::AILeaderMoveMinorScore(const Leader& leader, int hex) const {
  return Hooks::AILeaderMoveMinorScore(leader, hex);
}
bool Kosciuszko::AILeaderMoveUseReinforcement(int arrivalHex) const {
  return Hooks::AILeaderMoveUseReinforcement(arrivalHex);
}
int Kosciuszko::DefaultReinforcementLocation(const Reinforcement& reinforcement) const {
  return Hooks::DefaultReinforcementLocation(*this, reinforcement);
}
std::vector<int> Kosciuszko::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  return Hooks::AIStrategicMove_DestinationHexes(*this, force);
}
std::vector<std::shared_ptr<Reinforcement>> Kosciuszko::AIGenerateProduction() { return Hooks::AIGenerateProduction(); }
std::map<std::pair<int, NationType>, int> Kosciuszko::AIPotentialSPFromProduction() const {
  return Hooks::AIPotentialSPFromProduction();
}

// Uses the same weights as AllianceCity gives to cities without enemy steps: 2 for Warsaw, 1 for
// an alliance city of the side. A change to one of them has to be made in both.
int Kosciuszko::AIAllianceVPCity(SideType side, int hex) const {
  if (hex < 0) return 0;
  if (hex == HexOf(C::City_Warsaw)) return 2;
  auto cities = AllianceCityHexes(side);
  return std::find(cities.begin(), cities.end(), hex) != cities.end() ? 1 : 0;
}

// The 10 belongs to exactly one earlier seven; with none yet, or with two and more, the answer is
// 2.
double Kosciuszko::AIAllianceVictoryMaxValue(SideType side) const {
  // One more seven gives Russia the partition.
  return side == AFR && allianceSeven == 1 ? 10 : 2;
}

double Kosciuszko::AILossValue(const LandUnit& unit, bool) const { return unit.type() == LandUnitType::P ? 0.1 : -1; }

// Minsk's army marches on Vilna, or mobilises on a percentile roll of 25 or less.
void Kosciuszko::AIScriptedMoves() { Hooks::ScriptedOpening(true); }
