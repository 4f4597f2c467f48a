// The rules of 1815: the schedule with its partisans and the Dutch of Brussels, the four events
// recorded between segments, French demoralisation, the first month's hold on Brussels, English sea
// moves, the supply cities of each colour, victory and the rules summary.
#include <algorithm>
#include <string>
#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LateFrenchDefence.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Waterloo.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using later_war::StackEntry;
using U = LandUnitType;
// Turns four recorded events and the calendar into the special rules of 1815. BeforeNextSegment
// tests the board and stores each event as a flag with its turn; the schedule and the morale rule
// later read those flags instead of testing the board again. The two Brussels events form a chain:
// the French hold must be on record before the coalition's return can be, and each one sends
// Holland to the other side. The limits on battle and movement in June depend on the month alone,
// and supply depends on colour and on control of the hex.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;
constexpr NationType PR = NationType::PR;
constexpr NationType RU = NationType::RU;
constexpr NationType EN = NationType::EN;
constexpr NationType Ho = NationType::Ho;

bool HeldBy(std::string_view place, SideType side) { return early_scenario::ControllerOf(place) == side; }

// Without a game sequence the turn is 0, which is never later than a recorded turn, so
// CombatLandUnitDefaultMorale then leaves morale alone.
int AbsoluteTurn() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}

// True only when a sequence exists, which is why ForceMayMoveIntoHex can use the sequence without
// a null check of its own. The year is not tested.
bool IsJune() {
  auto sequence = GD::GameSequence();
  return sequence && sequence->month == 6;
}

bool SameColour(const ::Color& color, NationType nation) {
  return Nation::SameColor(color, early_scenario::NationColor(nation));
}

using late_french_defence::InTerritory;

}  // namespace

// The flags and the control of Brussels are read at the time of the call, so the same month can
// give a different list before and after an event. The first five entries are added whatever the
// month.
std::vector<std::shared_ptr<Reinforcement>> Waterloo::TurnReinforcement(const YearMonth& ym) const {
  auto list = HistoricalScenario::TurnReinforcement(ym);
  // Each call makes one arrival with one place, so troops for different cities need separate
  // calls.
  auto add = [&](std::vector<StackEntry> entries, const char* city) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {later_war::BuildEntries(entries)},
                                           std::make_shared<MapLocationHexes>(std::string(city)),
                                           ReinforcementType::Scheduled));
  };
  add({{4, FR, U::I}}, "Paris");
  add({{1, FR, U::I}}, "Lyon");
  add({{1, AU, U::I}, {1, AU, U::L}}, "Munich");
  add({{2, EN, U::I}}, "London");
  add({{1, PR, U::I}, {1, PR, U::L}}, "Munster");
  if (ym.year == 1815 && ym.month == 8) {
    add({{2, PR, U::I}, LeaderName::Lambda_PR_C, {2, PR, U::L}, {1, PR, U::C}}, "Munster");
    add({{10, RU, U::I}, LeaderName::Lambda_RU_A, LeaderName::Barclay, {2, RU, U::C}, {2, RU, U::CC}}, "Frankfurt");
    add({{6, RU, U::I},
         LeaderName::Lambda_RU_B,
         LeaderName::Constantine,
         {4, RU, U::GI},
         {1, RU, U::C},
         {1, RU, U::GC},
         {2, RU, U::CC}},
        "Wurzburg");
  }
  // Holland's side of the moment takes the unit: France's once the Dutch have gone over.
  if (!HasEvent(AFR_BRUSSELS) && HeldBy("Brussels", PFR)) add({{1, Ho, U::I}}, "Brussels");
  // The partisans depend on the turn at which the coalition was first recorded in France, not only
  // on the month asked for.
  if (HasEvent(FRANCE)) late_french_defence::AppendPartisans(list, ym, FlagTurn(FRANCE));
  return list;
}

// A partisan hex of 1 or more wins; a lower result means the arrival has no such place and the
// base class decides.
int Waterloo::DefaultReinforcementLocation(const Reinforcement& reinforcement) const {
  int hex = late_french_defence::PartisanArrivalHex(reinforcement, late_french_defence::WATERLOO);
  return hex >= 1 ? hex : HistoricalScenario::DefaultReinforcementLocation(reinforcement);
}

void Waterloo::DefineVictoryConditions() {
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type : {VictoryConditionType::DenyAntiFrenchVictory, VictoryConditionType::Waterloo_AFR})
    AddVictoryCondition(type);
}

std::string Waterloo::VictoryConditionsText(SideType side) const {
  return late_french_defence::VictoryText(side, VictoryConditionType::Waterloo_AFR);
}

std::optional<std::string> Waterloo::SpecialRulesSummary() const {
  using early_scenario::RulesSection;
  // The sea move and partisan sections use texts keyed to NapoleonAtBay, so a change to those
  // entries also changes this summary.
  return RulesSection("Scenario_SpecialRules_Supply", "Scenario_Waterloo_SpecialRules_Supply") + "\n\n" +
         RulesSection("Scenario_NapoleonAtBay_SpecialRules_NavalMove",
                      "Scenario_NapoleonAtBay_SpecialRules_NavalMove_Description") +
         "\n\n" +
         RulesSection("Scenario_Waterloo_SpecialRules_Dutch", "Scenario_Waterloo_SpecialRules_Dutch_Description") +
         "\n\n" + RulesSection("Scenario_SpecialRules_Partisans", "Scenario_NapoleonAtBay_SpecialRules_Partisans") +
         "\n\n" +
         RulesSection("Scenario_Waterloo_SpecialRules_FrenchDemoralization",
                      "Scenario_Waterloo_SpecialRules_FrenchDemoralization_Details") +
         "\n\n" + RulesSection("Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement") + "\n\n" +
         RulesSection("Rule_Nation", "Scenario_Waterloo_Nation");
}

// Each event is guarded by its own flag, so its effects and its journal entry come once. Without a
// sequence nothing is tested or recorded.
void Waterloo::BeforeNextSegment() {
  auto sequence = GD::GameSequence();
  if (!sequence) return;
  const auto segment = sequence->CurrentSegment();
  const int turn = sequence->AbsoluteTurn();
  // Only the force that Napoleon is with counts, and only in a land combat segment. If he is not
  // found or has no force, nothing is recorded.
  if (!HasEvent(MORAL) && std::dynamic_pointer_cast<LandCombatSegment>(segment)) {
    auto napoleon = GD::FindLeader(LeaderName::Napoleon);
    auto army = napoleon ? napoleon->FindForce() : nullptr;
    if (army && army->IsDemoralized()) {
      SetFlag(MORAL, turn);
      auto entry = std::make_shared<ScenarioLogEvent>();
      entry->side = SideType::Both;
      entry->nationType = FR;
      entry->SetMessage("Scenario_Waterloo_SpecialRules_FrenchDemoralization");
      GD::AddLogEvent(entry);
    }
  }
  // Tested in every kind of segment, unlike the demoralisation above and the Dutch defection
  // below.
  if (!HasEvent(FRANCE) && late_french_defence::CoalitionInFrance()) SetFlag(FRANCE, turn);
  // The hold counts only in an attrition segment, so taking Brussels and losing it again before
  // then does not bring the Dutch over.
  if (std::dynamic_pointer_cast<AttritionSegment>(segment) && !HasEvent(PFR_BRUSSELS) && HeldBy("Brussels", PFR)) {
    SetFlag(PFR_BRUSSELS, turn);
    DutchChangeSides(PFR);
  }
  // Holland can return only after it has gone over, and here no particular segment is needed. Once
  // this flag is set neither Brussels branch can run again, so the Dutch change sides at most
  // twice.
  if (!HasEvent(AFR_BRUSSELS) && HasEvent(PFR_BRUSSELS) && HeldBy("Brussels", AFR)) {
    SetFlag(AFR_BRUSSELS, turn);
    DutchChangeSides(AFR);
  }
}

// The argument is the side Holland joins, not the one it leaves: ProFrench on the defection,
// AntiFrench on the return.
void Waterloo::DutchChangeSides(SideType side) {
  // Every Dutch unit leaves the map before Holland changes sides; forces left empty leave play.
  const auto forces = later_war::ForcesInPlay(false);
  for (const auto& force : forces)
    if (auto dutch = force->GetAllLandUnitsAsGroup([](const auto& unit) { return unit->nationType() == Ho; }))
      dutch->MarkAllUnitsAsDestroyed(true);
  // A second pass over the same list, so no force is cleaned up until the Dutch have been taken
  // out of all of them.
  for (const auto& force : forces) force->CleanUp(true);
  if (auto holland = GD::GetNation(Ho)) holland->EnterWarOnSide(side, false);
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = Ho;
  // The journal announces the side Holland joins, on its return as on its defection.
  entry->onside = side;
  GD::AddLogEvent(entry);
}

// French units lose one point from the turn after the record. If the flag was set on turn 5, a
// base of 3 is still 3 on turn 5 and becomes 2 from turn 6; a base of 0 stays 0.
int Waterloo::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  const int base = HistoricalScenario::CombatLandUnitDefaultMorale(unit);
  if (unit.nationType() != FR || !HasEvent(MORAL)) return base;
  const int since = FlagTurn(MORAL);
  if (since < 1 || AbsoluteTurn() <= since) return base;
  return std::max(0, base - 1);
}

// Keeps coalition forces out of the first round of a June battle in which the French side attacks.
// From round 2, or in any other month, they may join.
bool Waterloo::ForceMayJoinBattle(const LandForce& force, const LandBattle& battle) const {
  return !(IsJune() && battle.round == 1 && battle.attackerSide == PFR && force.GetSide() == AFR);
}

bool Waterloo::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  // The cheap tests first: the path searches ask this of every hex they reach.
  if (IsJune() && force.GetSide() == AFR && early_scenario::IsPlace(force.hexNumber(), "Brussels")) {
    auto sequence = GD::GameSequence();
    // Mandatory withdrawal is exempt, so the garrison rule cannot pin a force that has to leave.
    if (!std::dynamic_pointer_cast<MandatoryWithdrawalSegment>(sequence->CurrentSegment())) {
      int others = 0;
      for (const auto& other : LandForce::ForcesInHex(AFR, force.hexNumber(), false))
        if (other && other.get() != &force) others += other->CombatSteps(false);
      // The moving force is left out of the sum. Others with 4 and 1 steps make 5, so it must
      // stay; with 4 and 2 they make 6, and the base class then decides on the hex.
      if (others < 6) return false;
    }
  }
  return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
}

std::vector<int> Waterloo::ForceReachHexesByNavalMove(const LandForce& force) const {
  return late_french_defence::EnglishSeaMoveHexes(force);
}

// Control of the hex by the force's own side is needed before any colour is looked at, and a
// colour with no rule here finds no source.
bool Waterloo::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  auto grid = GD::map();
  if (!grid || hex < 1 || grid->ControllingSide(hex) != force.GetSide()) return false;
  if (SameColour(color, FR)) {
    if (!grid->HasCity(hex) ||
        LandForce::ForcesInHex(Side::Opposite(force.GetSide()), hex, false).CombatSteps(false) > 0)
      return false;
    // Italian cities serve the French colour as well as those of France, provided no enemy combat
    // steps stand in them.
    return InTerritory(FR, hex) || InTerritory(NationType::It, hex);
  }
  if (SameColour(color, AU)) return early_scenario::IsAnyPlace(hex, {"Munich", "Milan"});
  if (SameColour(color, RU)) return early_scenario::IsAnyPlace(hex, {"Frankfurt", "Wurzburg"});
  if (SameColour(color, PR)) return early_scenario::IsAnyPlace(hex, {"Liege", "Mainz", "Munster"});
  if (!SameColour(color, EN) || !grid->HasCity(hex)) return false;
  // Antwerp supplies the English without a garrison; any other port city needs English combat
  // steps in the hex, as tested below.
  if (early_scenario::IsPlace(hex, "Antwerp")) return true;
  return grid->HexHasTerrain(hex, TerrainType::Port) &&
         LandForce::ForcesInHex(force.GetSide(), hex, false).CombatSteps(early_scenario::NationColor(EN), false) > 0;
}
