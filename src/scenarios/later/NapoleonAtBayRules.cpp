// The rules of 1814: the schedule with its every-month rows and the troops each event releases a
// month later, the partisans, the events recorded between segments, the limits a computer side
// plays under, English sea moves, the supply cities of each colour, victory and the rules summary.
#include <algorithm>
#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LateFrenchDefence.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"

namespace {

using later_war::StackEntry;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;
constexpr NationType PR = NationType::PR;
constexpr NationType RU = NationType::RU;
constexpr NationType EN = NationType::EN;
constexpr NationType SP = NationType::SP;

using late_french_defence::Turn;

bool SameColour(const ::Color& color, NationType nation) {
  return Nation::SameColor(color, early_scenario::NationColor(nation));
}

using late_french_defence::InTerritory;

}  // namespace

std::vector<std::shared_ptr<Reinforcement>> NapoleonAtBay::TurnReinforcement(const YearMonth& ym) const {
  auto list = HistoricalScenario::TurnReinforcement(ym);
  // Each call adds one scheduled reinforcement for the month asked about, with all its entries in
  // a single group arriving at one city. Two calls for the same city therefore give two separate
  // arrivals.
  auto add = [&](std::vector<StackEntry> entries, const char* city) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {later_war::BuildEntries(entries)},
                                           std::make_shared<MapLocationHexes>(std::string(city)),
                                           ReinforcementType::Scheduled));
  };
  if (ym.year == 1814 && ym.month == 1) {
    add({{1, FR, U::GI}, {1, FR, U::C}}, "Paris");
    add({{3, NationType::Sw, U::I},
         LeaderName::BernadotteSW,
         {1, NationType::Sw, U::C},
         {1, PR, U::L},
         LeaderName::Lambda_PR_C,
         {3, NationType::Sa, U::I},
         {1, NationType::Br, U::I}},
        "Munster");
  }
  if (ym.year == 1814 && ym.month == 2) {
    add({{3, FR, U::GI}, {1, FR, U::C}}, "Paris");
    add({{2, AU, U::I}, LeaderName::Bellegarde, {1, AU, U::L}, {1, AU, U::C}}, "Trieste");
    add({{1, PR, U::I}}, "Munster");
    add({{2, EN, U::I}}, "London");
  }
  add({{3, FR, U::I}}, "Paris");
  add({{1, FR, U::I}}, "Lyon");
  add({{1, SP, U::I}}, "Barcelona");
  add({{1, EN, U::I}}, "London");
  add({{1, NationType::Pt, U::I}}, "San Sebastian");
  add({{1, AU, U::I}, {1, AU, U::L}, {1, RU, U::I}}, "Munich");
  add({{1, PR, U::I}, {1, PR, U::L}, {1, RU, U::I}}, "Munster");
  // Partisans depend on the turn recorded when the coalition entered France; BeforeNextSegment
  // writes that flag.
  if (HasEvent(FRANCE)) late_french_defence::AppendPartisans(list, ym, FlagTurn(FRANCE));
  auto sequence = GD::GameSequence();
  const int offset = sequence ? sequence->MonthOffset(ym) : -1;
  // Without a sequence, or with a month that has no valid offset, the list ends here. The return
  // also protects the next line, which uses the sequence without a check of its own.
  if (offset < 0) return list;
  const int turn = sequence->AbsoluteTurn(offset);
  // Each city's troops come once, the month after it fell; a flag that reads 0 releases nothing.
  auto releasedNow = [&](const char* key) {
    // A city recorded on turn 3 releases its troops on turn 4 and on no other turn. The lower
    // bound is needed on turn 1, where a flag reading 0 would give 1 - 0 = 1 and pass for a fresh
    // capture.
    const int since = FlagTurn(key);
    return since >= 1 && turn - since == 1;
  };
  if (releasedNow(ANTWERP)) add({{1, EN, U::L}}, "Antwerp");
  if (releasedNow(BRUSSELS)) add({{1, NationType::Ho, U::I}}, "Brussels");
  if (releasedNow(AMSTERDAM)) add({{1, EN, U::L}, LeaderName::Lambda_EN}, "Amsterdam");
  return list;
}

int NapoleonAtBay::DefaultReinforcementLocation(const Reinforcement& reinforcement) const {
  // A result below 1 means that no partisan hex applies, and the general rule then picks the
  // place.
  int hex = late_french_defence::PartisanArrivalHex(reinforcement, late_french_defence::NAPOLEONATBAY);
  return hex >= 1 ? hex : HistoricalScenario::DefaultReinforcementLocation(reinforcement);
}

void NapoleonAtBay::DefineVictoryConditions() {
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type :
       {VictoryConditionType::DenyAntiFrenchVictory, VictoryConditionType::NapoleonAtBay_AFR})
    AddVictoryCondition(type);
}

std::string NapoleonAtBay::VictoryConditionsText(SideType side) const {
  return late_french_defence::VictoryText(side, VictoryConditionType::NapoleonAtBay_AFR);
}

std::optional<std::string> NapoleonAtBay::SpecialRulesSummary() const {
  using early_scenario::RulesSection;
  // Sections are parted by a blank line. The last text follows after a single line break because
  // it belongs under the same reinforcement heading as the section before it.
  return RulesSection("Scenario_SpecialRules_Supply", "Scenario_NapoleonAtBay_SpecialRules_Supply") + "\n\n" +
         RulesSection("Scenario_NapoleonAtBay_SpecialRules_NavalMove",
                      "Scenario_NapoleonAtBay_SpecialRules_NavalMove_Description") +
         "\n\n" +
         RulesSection("Scenario_NapoleonAtBay_SpecialRules_Dutch",
                      "Scenario_NapoleonAtBay_SpecialRules_Dutch_Description") +
         "\n\n" + RulesSection("Scenario_SpecialRules_Partisans", "Scenario_NapoleonAtBay_SpecialRules_Partisans") +
         "\n\n" + RulesSection("Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement_PFR") + "\n" +
         L::Str("Scenario_SpecialRules_ReallocatedReinforcement_AFR");
}

// The extra limits bind computer sides only; a human player's force goes straight to the general
// rule. They can only forbid: a move that passes them must still satisfy the general rule at the
// end.
bool NapoleonAtBay::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  const SideType side = force.GetSide();
  if (GD::IsSidePlayedByHuman(side)) return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
  if (side == AFR) {
    // The southern Germans and the Swiss wait a month before they cross into Switzerland or Italy.
    if (Turn() == 1) {
      const int here = force.hexNumber();
      // Where the force stands now decides, not the nation of its units. Switzerland is on the
      // list, so on turn 1 a force already there may not move to another Swiss hex either.
      const bool southGerman = InTerritory(NationType::Rc, here) || InTerritory(NationType::Wu, here) ||
                               InTerritory(NationType::Ba, here) || InTerritory(NationType::Sz, here);
      // A force without combat steps is exempt and may cross on turn 1.
      if (southGerman && force.CombatSteps(false) >= 1 &&
          (InTerritory(NationType::Sz, hex) || InTerritory(NationType::It, hex)))
        return false;
    }
  } else if (side == PFR && GD::IsSidePlayedByComputer(side) && InTerritory(SP, hex) &&
             !InTerritory(SP, force.hexNumber())) {
    // Kept out of Spain, not shut in it: the force set up near Barcelona marches home through it.
    return false;
  }
  return HistoricalScenario::ForceMayMoveIntoHex(force, hex);
}

bool NapoleonAtBay::ForceMayAttack(const LandForce& force, int hex) const {
  // On turn 1 a computer force on 3320 may attack Amsterdam and nothing else. AISetUp places the
  // Amsterdam armies on this hex, and AlliedScripts ends the move of the forces there on the same
  // turn.
  if (GD::IsSidePlayedByComputer(force.GetSide()) && Turn() == 1 && force.hexNumber() == 3320 &&
      !early_scenario::IsPlace(hex, "Amsterdam"))
    return false;
  return HistoricalScenario::ForceMayAttack(force, hex);
}

// Each event is recorded once with the turn on which it was first seen. TurnReinforcement counts
// from that turn, so writing a flag again later would put off or repeat the troops it releases.
void NapoleonAtBay::BeforeNextSegment() {
  auto sequence = GD::GameSequence();
  auto grid = GD::map();
  if (!sequence || !grid) return;
  const auto segment = sequence->CurrentSegment();
  // Nothing is recorded during set-up. A null segment passes this test, which is why the side is
  // read below only after a check.
  if (std::dynamic_pointer_cast<SetUpSegment>(segment)) return;
  const int turn = sequence->AbsoluteTurn();
  if (!HasEvent(FRANCE) && late_french_defence::CoalitionInFrance()) SetFlag(FRANCE, turn);
  // The control check comes before the loop over the three cities, since that loop reads who
  // controls them and sets the flags from the answer.
  if (segment && segment->side == AFR) grid->GlobalControlCheck();
  for (const auto& [place, key] :
       {std::pair{"Amsterdam", AMSTERDAM}, std::pair{"Brussels", BRUSSELS}, std::pair{"Antwerp", ANTWERP}})
    if (!HasEvent(key) && early_scenario::ControllerOf(place) == AFR) SetFlag(key, turn);
}

std::vector<int> NapoleonAtBay::ForceReachHexesByNavalMove(const LandForce& force) const {
  return late_french_defence::EnglishSeaMoveHexes(force);
}

// The answer depends on the colour of the units to be supplied, after one condition common to all:
// the force's own side must control the hex. The last parameter is not used.
bool NapoleonAtBay::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  auto grid = GD::map();
  if (!grid || hex < 1 || grid->ControllingSide(hex) != force.GetSide()) return false;
  const bool city = grid->HasCity(hex);
  // A French supply city must be free of enemy combat steps. One that is not falls through to the
  // tests for the other colours instead of returning at once.
  if (SameColour(color, FR) && city &&
      LandForce::ForcesInHex(Side::Opposite(force.GetSide()), hex, false).CombatSteps(false) == 0)
    return InTerritory(FR, hex) || InTerritory(NationType::It, hex);
  // These three colours draw on Munich and Munster alone, however many other cities the coalition
  // controls.
  if (SameColour(color, AU) || SameColour(color, PR) || SameColour(color, RU))
    return early_scenario::IsAnyPlace(hex, {"Munich", "Munster"});
  if (SameColour(color, SP) && city) return InTerritory(SP, hex);
  if (!SameColour(color, EN) || !city) return false;
  // For the English, a city in Dutch or Spanish territory is enough by itself. Elsewhere it must
  // be a port or touch the coast, and English combat steps must stand in it: a coastal French city
  // held by Prussians alone does not supply them.
  if (InTerritory(NationType::Ho, hex) || InTerritory(SP, hex)) return true;
  if (!grid->HexHasTerrain(hex, TerrainType::Port) && !grid->HasCoastalHex(hex)) return false;
  return LandForce::ForcesInHex(force.GetSide(), hex, false).CombatSteps(early_scenario::NationColor(EN), false) > 0;
}
