// The rules of 1809 that run in the turn: the alliance count and its results (Russia joining the
// side of the first result, the Austrian risings, Prussia with the desertions of France's German
// allies), the monthly schedule, where the computer puts its Poles and Russians, victory and the
// rules summary.
#include <algorithm>
#include <string>
#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using later_war::StackEntry;
using L_ = LeaderName;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;
constexpr NationType EN = NationType::EN;
constexpr NationType RU = NationType::RU;
constexpr NationType PR = NationType::PR;
constexpr NationType Po = NationType::Po;

bool IsNeutral(NationType type) { return GD::GetSide(type) == SideType::Neutral; }

void LogWarEntry(NationType nation, SideType side) {
  auto entry = std::make_shared<WarLogEvent>();
  // The entry is addressed to both sides; the side that the nation joins goes into the separate
  // field below.
  entry->side = SideType::Both;
  entry->nationType = nation;
  entry->onside = side;
  GD::AddLogEvent(entry);
}

// The hexes of the named places; a place the map lacks is left out with a log line, so no
// reinforcement is ever offered a hex off the map.
std::vector<int> HexesOf(std::initializer_list<std::string_view> places) {
  std::vector<int> hexes;
  for (std::string_view place : places) {
    int hex = early_scenario::PlaceHex(place);
    if (hex > 0)
      hexes.push_back(hex);
    else
      LogUtil::LogMessage("Wagram: no hex for the arrival place \"" + std::string(place) + "\"",
                          engine::LogType::Error);
  }
  return hexes;
}

bool StackHolds(const Reinforcement& reinforcement, NationType nation) {
  // Only the first stack is looked at, so a nation present in a later stack is not noticed.
  if (reinforcement.stacks.empty() || !reinforcement.stacks.front()) return false;
  for (const auto& unit : reinforcement.stacks.front()->ToList())
    if (unit && unit->nationType() == nation) return true;
  return false;
}

bool LeaderOfSideOn(int hex, SideType side) {
  LandForceGroup forces = LandForce::ForcesInHex(hex);
  for (const auto& force : forces.ToList())
    if (force->side() == side && force->HasLeader()) return true;
  return false;
}

}  // namespace

// Counts the major and capital cities a side controls that bear on the alliance. The two sides are
// measured differently: the French by cities in Austrian territory, the coalition by cities of
// France's minor allies. Without a map, or for any other side, the count is 0.
int Wagram::AllianceCity(SideType side) const {
  auto grid = GD::map();
  if (!grid || (side != AFR && side != PFR)) return 0;
  auto austria = GD::GetNation(AU);
  int count = 0;
  for (int hex : grid->CityHexes()) {
    if (grid->ControllingSide(hex) != side || !grid->HasMajorOrCapitalCity(hex)) continue;
    if (side == PFR) {
      if (austria && austria->TerritoryContains(hex)) ++count;
      continue;
    }
    // The coalition counts the capitals of France's allies that it has taken in Germany.
    auto owner = grid->OwningNation(hex);
    int area = grid->GetMapArea(hex);
    // The owner must be a minor nation that is aligned with France by default, so a change of side
    // during the game does not alter which cities qualify.
    if (owner && !owner->isMajor && owner->DefaultAlignedWith() == FR && (area == 2 || area == 3)) ++count;
  }
  return count;
}

std::string Wagram::AllianceCityDescription() const { return L::Str("Scenario_Wagram_SpecialRules_Alliance"); }

std::string Wagram::AllianceOnZeroDescription() const {
  return L::Str("Scenario_Wagram_Alliance_0") + "\n\n" + L::Str("Scenario_Wagram_Alliance_Russia");
}

std::string Wagram::AllianceOnSevenDescription() const {
  return L::Str("Scenario_Wagram_Alliance_7") + "\n\n" + L::Str("Scenario_Wagram_Alliance_Russia") + "\n\n" +
         L::Str("Scenario_Wagram_Alliance_7b");
}

void Wagram::RussiaEntersWar(SideType side) {
  if (auto russia = GD::GetNation(RU)) russia->EnterWarOnSide(side, false);
  LogWarEntry(RU, side);
  auto sequence = GD::GameSequence();
  // The event has two uses: its presence keeps Russia from entering a second time, and its value,
  // the turn of entry, tells TurnReinforcement when the Russian army is due.
  events[WAGRAM_RUSSIA] = std::to_string(sequence ? sequence->AbsoluteTurn(0) : 0);
}

void Wagram::AllianceOnZero() {
  // The first zero or seven decides for good which side Russia joins. After that the event is set,
  // and later results leave Russia alone.
  if (IsNeutral(RU) && !HasEvent(WAGRAM_RUSSIA)) RussiaEntersWar(PFR);
}

void Wagram::AllianceOnSeven() {
  if (IsNeutral(RU) && !HasEvent(WAGRAM_RUSSIA)) RussiaEntersWar(AFR);
  // The sevens act in steps: the first brings the risings and the second Prussia. A third would do
  // neither, and Russia's entry above is tested each time.
  if (allianceSeven == 1) AustrianRisings();
  if (allianceSeven == 2) PrussiaEntersWar();
}

void Wagram::AustrianRisings() {
  const std::pair<const char*, LeaderName> risings[] = {
      {"Prague", L_::Lambda_AU_A}, {"Brunswick", L_::Lambda_AU_E}, {"Cassel", L_::Lambda_AU_F}};
  // All three risings are placed before any garrison retreats, so each retreat is worked out with
  // every risen city already occupied.
  for (const auto& [place, leader] : risings) later_war::PlaceRow({place, -1, {{1, AU, U::I}, leader}, {}});
  // The French garrisons of the risen cities fall back; each retreat may move, clean up or merge
  // forces, so the walk goes over owned copies.
  for (const auto& [place, leader] : risings) {
    int hex = early_scenario::PlaceHex(place);
    if (hex < 1) continue;
    // The forces to retreat are gathered before the first one moves.
    std::vector<std::shared_ptr<LandForce>> french;
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->hexNumber() == hex && force->side() == PFR) french.push_back(force);
    for (auto it = french.rbegin(); it != french.rend(); ++it) MoveManager::AutoRetreat(*it);
  }
  // Done once after all the retreats, which may leave leaders without troops.
  LandForce::HandleLoneLeaders();
}

void Wagram::PrussiaEntersWar() {
  // Prussia changes side first, and its army is put down at Berlin afterwards.
  if (auto prussia = GD::GetNation(PR)) prussia->EnterWarOnSide(AFR, false);
  LogWarEntry(PR, AFR);
  auto army = later_war::PlaceRow(
      {"Berlin", -1, {{6, PR, U::I}, L_::Blucher, {2, PR, U::L}, L_::Kleist, {1, PR, U::C}, L_::Yorck}, {}});
  // The placing can return nothing, in which case there is no army to check.
  if (army) army->CheckSupply();
  // France's German allies lose one unit each.
  for (NationType nation : {NationType::Rc, NationType::Sa, NationType::Ba, NationType::Wu}) Desert(nation);
  // The clean-up waits until all four nations have lost their unit, so forces left empty by the
  // losses are dealt with together.
  LandForce::GlobalCleanUp();
}

void Wagram::Desert(NationType nation) {
  std::shared_ptr<LandUnitGroup> found;
  // Infantry is looked for first, and cavalry only when the nation has no infantry on the map. A
  // nation with neither loses nothing.
  for (LandUnitType type : {U::I, U::C}) {
    // The unit built here is only a pattern for the search; the loss falls on one of the units
    // found.
    found = LandUnit::BuildLandUnit(nation, type)->FindSimilarUnitsOnMap(false);
    if (found && found->Count() > 0) break;
  }
  if (!found || found->Count() < 1) return;
  auto units = found->ToList();
  // The die gives 1 to the number of units and the list starts at 0, hence the -1: with four units
  // a roll of 3 removes the one at index 2.
  units[std::size_t(DiceUtil::DX(int(units.size())) - 1)]->Destroy(false);
}

std::vector<std::shared_ptr<Reinforcement>> Wagram::TurnReinforcement(const YearMonth& ym) const {
  // The general schedule comes first, and the entries for this war are added behind it.
  auto list = HistoricalScenario::TurnReinforcement(ym);
  auto stack = [&](std::vector<StackEntry> entries, std::shared_ptr<MapLocation> where) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {later_war::BuildEntries(entries)}, std::move(where),
                                           ReinforcementType::Scheduled));
  };
  auto city = [](std::vector<std::string> names) { return std::make_shared<MapLocationHexes>(names); };
  auto hexes = [](std::vector<int> list) { return std::make_shared<MapLocationHexes>(std::move(list)); };
  bool in1809 = ym.year == 1809;
  // The year is part of the test, so the same month of another year does not bring these troops
  // again.
  auto in = [&](int month) { return in1809 && ym.month == month; };

  // Has no date test and so comes every month. In April 1809 it adds to the stack below, which
  // makes three French infantry units at Strasbourg.
  stack({{1, FR, U::I}}, city({"Strasbourg"}));
  if (in(4)) {
    stack({{2, FR, U::I}, L_::Lannes, L_::Victor, L_::Bessieres}, city({"Strasbourg"}));
    stack({{2, FR, U::I}, L_::Lambda_FR_C, {3, NationType::It, U::I}}, city({"Milan"}));
  }
  if (in(5)) stack({{3, FR, U::I}, {1, FR, U::C}}, city({"Mainz"}));
  if (in(6)) stack({{1, Po, U::I}}, city({"Posen", "Warsaw", "Thorn"}));
  if (in(7)) {
    stack({{8, FR, U::I}}, city({"Paris"}));
    stack({{3, FR, U::I}}, city({"Mainz"}));
  }
  // Austria calls up its landwehr every month, twice as much in the summer.
  int landwehr = in(6) || in(7) || in(8) ? 2 : 1;
  // Each city gets a stack of its own. In July 1809 that is two units in each of four cities,
  // eight in all.
  for (const char* place : {"Vienna", "Prague", "Budapest", "Cracow"})
    stack({{landwehr, AU, U::L}}, hexes(HexesOf({place})));
  // EnglishExpedition starts in the same month and takes its orders from what stands on Walcherin
  // and in London, so dates and places must be changed together.
  if (in(7)) stack({{8, EN, U::I}, L_::Lambda_EN}, city({"Walcherin"}));
  if (in(8) || in(9)) stack({{1, EN, U::I}}, city({"London"}));
  auto sequence = GD::GameSequence();
  if (HasEvent(WAGRAM_RUSSIA) && sequence) {
    // EventValue bounds the flag to 0-1,000, so the sum cannot overflow on a damaged save.
    long long turn = sequence->AbsoluteTurn(0) + sequence->MonthOffset(ym);
    // The month asked about is turned into an absolute turn and compared with the turn of Russia's
    // entry. If Russia entered on turn 3 and it is still turn 3, the current month gives 3 + 0 and
    // matches, while the next gives 4 and does not, so the army is offered for one month only.
    if (turn == EventValue(WAGRAM_RUSSIA)) {
      // The listed hexes are added to Grodno, so the army still has somewhere to arrive if the map
      // has no such place.
      auto where = HexesOf({"Grodno"});
      where.insert(where.end(), {3144, 3043, 2944, 2844, 2745});
      stack({{5, RU, U::I}, {1, RU, U::C}, L_::Lambda_RU_A}, hexes(where));
    }
  }
  return list;
}

int Wagram::DefaultReinforcementLocation(const Reinforcement& reinforcement) const {
  auto hexes = reinforcement.locations
                   ? reinforcement.locations->Hexes(reinforcement.side, reinforcement.GetYearMonth())
                   : std::vector<int>{};
  // The choices below are for the computer's own troops; a human player's reinforcements get the
  // general default.
  if (reinforcement.side == GD::AISide() && !hexes.empty()) {
    int grodno = early_scenario::PlaceHex("Grodno");
    // Grodno is chosen only if it is among the hexes this reinforcement may use.
    if (StackHolds(reinforcement, RU) && grodno > 0 && std::find(hexes.begin(), hexes.end(), grodno) != hexes.end())
      return grodno;
    if (StackHolds(reinforcement, Po)) {
      // The Poles go where a friendly leader can take them in hand, the capital first.
      int best = -1;
      int chosen = -1;
      for (int hex : hexes) {
        // A leader outweighs either city: Thorn with a leader scores 3 against 2 for Warsaw
        // without one. With leaders in all three, Warsaw has 5, Posen 4 and Thorn 3.
        int score = (LeaderOfSideOn(hex, reinforcement.side) ? 3 : 0) +
                    (early_scenario::IsPlace(hex, "Warsaw") ? 2 : 0) + (early_scenario::IsPlace(hex, "Posen") ? 1 : 0);
        // A hex that ties with the best so far replaces it half the time. As scores are never
        // negative, the first hex always beats the starting -1.
        if (score > best || (score == best && DiceUtil::DX(2) == 1)) {
          best = score;
          chosen = hex;
        }
      }
      if (chosen > 0) return chosen;
    }
  }
  return HistoricalScenario::DefaultReinforcementLocation(reinforcement);
}

void Wagram::DefineVictoryConditions() {
  // The general conditions are defined first; the two of this war are added to them.
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type : {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::Wagram_PFR})
    AddVictoryCondition(type);
}

std::string Wagram::VictoryConditionsText(SideType side) const {
  if (side != AFR && side != PFR) return "";
  // Each side is shown one of the two conditions added in DefineVictoryConditions, so the texts
  // and the conditions in force must be changed together.
  auto condition = VictoryCondition::BuildCondition(side == AFR ? VictoryConditionType::DenyProFrenchVictory
                                                                : VictoryConditionType::Wagram_PFR);
  return condition ? condition->DisplayText() : std::string();
}

std::optional<std::string> Wagram::SpecialRulesSummary() const {
  using early_scenario::RulesSection;
  // The last section is put together by hand because it has two lettered paragraphs under one
  // heading.
  return RulesSection("Alliance", "Scenario_Wagram_SpecialRules_Alliance") + "\n\n" +
         RulesSection("Scenario_SpecialRules_Supply", "Scenario_Wagram_SpecialRules_Supply") + "\n\n" +
         RulesSection("Scenario_SpecialRules_MovementRestriction", "Scenario_Wagram_SpecialRules_MovementRestriction") +
         "\n\n" +
         RulesSection("Scenario_Wagram_SpecialRules_TheEnglishInvasion",
                      "Scenario_Wagram_SpecialRules_TheEnglishInvasion_Details") +
         "\n\n" + RulesSection("Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement") + "\n\n" + "<b>" +
         L::Str("Rule_Nation") + "</b>\n" + "a. " + L::Str("Scenario_SpecialRules_AustriaMap2") + "\n" + "b. " +
         L::Str("Scenario_Wagram_Poland");
}
