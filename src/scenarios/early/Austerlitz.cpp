// Austerlitz, 1805: dates and options, the armies and their placement near a city, the computer's
// split of the Austrian armies, Prussia's alliance result, the schedule, supply and victory.
#include "scenarios/early/Austerlitz.h"

#include <algorithm>
#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace early_scenario;

namespace {
// Runs the 1805 campaign outside the computer's own choices: calendar, alignment, starting stacks,
// alliance results, supply sources, victory text and reinforcements. SetUp puts one side's stacks
// into play and gives four of them a nickname; ForceSetUpHexes, ForceSetUpPrecision and AISetUp
// then find those armies by that string alone. AISetUp therefore needs SetUp to have run for the
// same side. AISetUp moves two French armies outright and hands the two Austrian ones to the split
// helpers, which draw dice. Cities are looked up by name at each use, so a place that is not found
// shows up as a hex of zero or less.
void LogWar(NationType nationType, SideType onside) {
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = nationType;
  entry->onside = onside;
  GD::AddLogEvent(entry);
}

// The cast gives null both for a null unit and for one that is not a Leader, so the split loops
// can pass a slot they have not checked.
bool IsLeader(const LandUnitPtr& unit, LeaderName name) {
  auto leader = std::dynamic_pointer_cast<Leader>(unit);
  return leader && leader->leaderName == name;
}

// The units walked off the first force into the second and third, which then enter play on their
// own hexes with the first force's state: a detachment would refuse forces on other hexes.
void PlaceSplitOff(const LandForce& first, const std::vector<LandUnitPtr>& units, int hex) {
  if (units.empty() || hex <= 0) return;
  auto split = first.CloneWithoutLandUnits();
  // ForceSetUpHexes, ForceSetUpPrecision and AISetUp go by the nickname alone. A split that kept
  // it would be taken for the whole army.
  split->nickName.reset();
  split->AddLandUnits(units);
  GD::SetNewForceInPlayInHex(split, hex);
}

// The unit is pushed after it has left the force, so the caller must hold its own pointer, as the
// split loops do, and not a reference into the force's storage.
void MoveUnit(LandForce& from, std::vector<LandUnitPtr>& to, const LandUnitPtr& unit) {
  from.RemoveLandUnits(std::vector<LandUnitPtr>{unit});
  to.push_back(unit);
}

// Charles: infantry fills the third force with its first soldier; combat units join the second
// while it holds fewer units than a d9; Hiller goes with the second.
void SplitCharles(const std::shared_ptr<LandForce>& force) {
  // The remaining first force is moved before the walk, so the army ends up on 1927, 2027 and
  // Venice.
  force->SetHexNumber(1927);
  std::vector<LandUnitPtr> second, third;
  // Counting down keeps the walk valid while units are removed: only slots at or above p shift,
  // and the lower ones are still to be visited.
  for (int p = force->Count() - 1; p >= 0; --p) {
    auto unit = (*force)[p];
    if (unit && unit->IsInfantry() && third.empty()) MoveUnit(*force, third, unit);
    // Read again because the infantry at p may just have gone to the third force. The slot may
    // then hold a different unit or none, hence the second null test.
    auto now = (*force)[p];
    if (now && now->IsCombat()) {
      int roll = DiceUtil::DX(9);
      // The roll is compared with the size before the move. An empty second force always gains the
      // unit, since the lowest roll is 1; with four units a roll of 5 or more is needed, a chance
      // of 5 in 9; with nine no roll is enough.
      if (int(second.size()) < roll) {
        MoveUnit(*force, second, now);
        continue;
      }
    }
    // Hiller needs no roll but counts in second.size(), so once he has moved, later combat units
    // need a roll one higher to follow.
    if (IsLeader(now, LeaderName::Hiller)) MoveUnit(*force, second, now);
  }
  PlaceSplitOff(*force, second, 2027);
  PlaceSplitOff(*force, third, PlaceHex("Venice"));
}

// Ferdinand, on a d2 of 1: combat units join the second force (the first always, then on a d2 of
// 1), infantry the third while it holds fewer units than a d4; Mack goes with the second.
void SplitFerdinand(const std::shared_ptr<LandForce>& force) {
  // On a 2 the army stays whole where it stands and no more dice are drawn for it.
  if (DiceUtil::DX(2) != 1) return;
  force->SetHexNumber(2625);
  std::vector<LandUnitPtr> second, third;
  for (int p = force->Count() - 1; p >= 0; --p) {
    auto unit = (*force)[p];
    // The empty test stands first, so the unit that opens the second force costs no die. Swapping
    // the two tests would change how many dice are drawn and so every later result. Infantry
    // counts here too if it is a combat unit, and reaches the third force only when this test has
    // passed it over.
    if (unit && unit->IsCombat() && (second.empty() || DiceUtil::DX(2) == 1)) MoveUnit(*force, second, unit);
    auto now = (*force)[p];
    if (now && now->IsInfantry()) {
      int roll = DiceUtil::DX(4);
      // The first infantry to get here always moves, since 0 is below any roll. With three already
      // moved only a 4 will do, and with four the third force is full.
      if (int(third.size()) < roll) {
        MoveUnit(*force, third, now);
        continue;
      }
    }
    // If Mack is reached before a combat unit, the second force is no longer empty, and even the
    // first combat unit then has to win its d2.
    if (IsLeader(now, LeaderName::Mack)) MoveUnit(*force, second, now);
  }
  PlaceSplitOff(*force, second, 2525);
  PlaceSplitOff(*force, third, PlaceHex("Ulm"));
}

}  // namespace

// The base start of August becomes September with the shorter option; the end is not affected.
int Austerlitz::StartMonth() const {
  return IsOptionPlayed(OptionType::Austerlitz_Shorter) ? startMonth + 1 : startMonth;
}
// EndMonth and EndYear test the same option and must change together: December 1805 becomes
// January 1806. Month 1 without the added year would put the end before the start.
int Austerlitz::EndMonth() const { return IsOptionPlayed(OptionType::Austerlitz_Longer) ? 1 : endMonth; }
int Austerlitz::EndYear() const { return IsOptionPlayed(OptionType::Austerlitz_Longer) ? endYear + 1 : endYear; }

// The reset has to come first, because it would undo the sides given below. The three major groups
// are assigned directly, while the smaller allies enter the war one by one, and those the game
// does not know are skipped.
void Austerlitz::InitAlignment() {
  Nation::ResetAlignment();
  Nation::AddNationsToSide({NationType::FR}, SideType::ProFrench);
  Nation::AddNationsToSide({NationType::AU, NationType::RU}, SideType::AntiFrench);
  Nation::AddNationsToSide({NationType::PR}, SideType::Neutral);
  for (NationType type :
       {NationType::Ba, NationType::Wu, NationType::Rc, NationType::It, NationType::Sz, NationType::Ho, NationType::Na})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::ProFrench, false);
  if (auto hanover = GD::GetNation(NationType::Ha)) hanover->Unform(NationType::Undefined);
}

void Austerlitz::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
  // Done for whichever side is being set up, so Munich ends under the same control in whatever
  // order the two sides are placed. No stack below starts there.
  int munich = PlaceHex("Munich");
  if (auto grid = GD::map(); grid && munich > 0) grid->GetControl(munich, SideType::AntiFrench);
}

void Austerlitz::ProFrenchSetUp() {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  // A leader and a count with nation and type are both stack parts and are added in the order
  // written. The last argument is the nickname, which must match the literals in ForceSetUpHexes,
  // ForceSetUpPrecision and AISetUp exactly.
  SetUpForce({P::Napoleon, {8, N::FR, U::I}, P::Ney, {2, N::FR, U::GI}, P::Lannes, {4, N::FR, U::C}},
             PlaceHex("Strasbourg"), "Napo");
  SetUpForce({P::Davout, {12, N::FR, U::I}, P::Soult, {1, N::FR, U::C}}, PlaceHex("Metz"), "Soult");
  SetUpForce({P::Massena, {3, N::FR, U::I}, {1, N::FR, U::C}, {4, N::It, U::I}, {1, N::It, U::C}}, PlaceHex("Milan"));
  SetUpForce({P::Marmont, {3, N::FR, U::I}, {1, N::FR, U::C}}, PlaceHex("Coblenz"));
  SetUpForce({P::Bernadotte, {3, N::FR, U::I}}, PlaceHex("Cologne"));
  SetUpForce({P::Lambda_FR_A, {4, N::FR, U::I}}, PlaceHex("Florence"));
  SetUpForce({P::Lambda_FR_B, {4, N::FR, U::I}}, PlaceHex("Brest"));
  SetUpForce({P::Lambda_Ho, {3, N::FR, U::I}, {3, N::Ho, U::I}}, PlaceHex("Amsterdam"));
  SetUpForce({{1, N::FR, U::I}}, PlaceHex("Hanover"));
  SetUpForce({P::Lambda_FR_C, {3, N::Ba, U::I}, {1, N::Ba, U::C}}, PlaceHex("Wurzburg"));
  SetUpForce({{1, N::Rc, U::I}}, PlaceHex("Baden"));
  SetUpForce({{1, N::Sz, U::I}}, PlaceHex("Geneva"));
  SetUpForce({{2, N::Wu, U::I}}, PlaceHex("Stuttgart"));
}

void Austerlitz::AntiFrenchSetUp() {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  // This nickname and the next choose which split AISetUp applies. The other Austrian and Russian
  // stacks have none, so the computer leaves them where they are placed here.
  SetUpForce({P::Ferdinand, {11, N::AU, U::I}, P::Mack, {3, N::AU, U::C}}, PlaceHex("Ulm"), "Ferdinand");
  SetUpForce({P::Charles, {14, N::AU, U::I}, P::Hiller, {4, N::AU, U::C}}, PlaceHex("Venice"), "Charles");
  SetUpForce({P::John, {3, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Innsbruck"));
  SetUpForce({P::Lambda_AU_C, {2, N::AU, U::I}}, PlaceHex("Vienna"));
  SetUpForce({{1, N::AU, U::I}}, PlaceHex("Prague"));
  SetUpForce({{1, N::AU, U::I}}, PlaceHex("Ratisbon"));
  SetUpForce({P::Buxhowden, {5, N::RU, U::I}, P::Constantine, {2, N::RU, U::GI}, {1, N::RU, U::GC}, {1, N::RU, U::C}},
             PlaceHex("Brest-Litovsk"));
  SetUpForce({P::Bagration, {7, N::RU, U::I}, P::Kutuzov, {1, N::RU, U::C}}, PlaceHex("Lublin"));
  SetUpForce({P::Bennigsen, {3, N::RU, U::I}, {1, N::RU, U::C}}, PlaceHex("Grodno"));
}

std::vector<int> Austerlitz::ForceSetUpHexes(const LandForce& force) const {
  auto grid = GD::map();
  if (!grid || !force.nickName) return {};
  // Gives the land hexes at range 0 to 1 of the city, or an empty list when the name is not on the
  // map.
  auto near = [&grid](std::string_view city) {
    int hex = PlaceHex(city);
    return hex > 0 ? grid->LandHexesWithinRange(0, 1, hex) : std::vector<int>{};
  };
  const std::string& nick = *force.nickName;
  if (nick == "Napo") return near("Strasbourg");
  if (nick == "Soult") return near("Metz");
  if (nick == "Charles") return near("Venice");
  if (nick == "Ferdinand") {
    // The hexes below are fixed numbers, so Ulm is looked up only to make sure that the map in use
    // knows the place. 2625 and 2525 are also the hexes SplitFerdinand uses.
    if (PlaceHex("Ulm") <= 0) return {};
    return {2624, 2625, 2525};
  }
  return {};
}

// The 1 goes with the three armies whose hexes come from a range of 1 around a city. Ferdinand has
// a fixed list instead and gets 0, like a force without a nickname.
int Austerlitz::ForceSetUpPrecision(const LandForce& force) const {
  if (!force.nickName) return 0;
  const std::string& nick = *force.nickName;
  return nick == "Napo" || nick == "Soult" || nick == "Charles" ? 1 : 0;
}

void Austerlitz::AISetUp(SideType side) {
  // The armies are handled in this order, whatever the order of the forces, so that the dice of
  // the two splits are drawn in a known order: Charles's d9 before Ferdinand's d2 and d4.
  for (std::string_view nick : {"Napo", "Soult", "Charles", "Ferdinand"}) {
    // Fetched again for each nickname, because the splits put new forces into play.
    auto forces = GD::GetForces(false);
    for (const auto& force : forces.ToList()) {
      // A force without a nickname compares unequal to any text, so plain stacks and split-off
      // forces are passed over.
      if (force->GetSide() != side || force->nickName != nick) continue;
      if (nick == "Napo")
        force->SetHexNumber(2623);
      else if (nick == "Soult")
        force->SetHexNumber(2722);
      else if (nick == "Charles")
        SplitCharles(force);
      else
        SplitFerdinand(force);
    }
  }
}

std::string Austerlitz::AllianceOnZeroDescription() const {
  // Both result texts announce that the alliance phase is gone, which agrees with
  // AlliancePhaseDeleted: it holds as soon as the zero or the seven result has been counted.
  return L::Str("Scenario_Austerlitz_Alliance_0") + "\n\n" + L::Str("Alliance_Deleted");
}

// The log entry is written even if the nation is not found; only the change of state depends on
// it.
void Austerlitz::AllianceOnZero() {
  if (auto prussia = GD::GetNation(NationType::PR)) prussia->RevertToNeutrality(false);
  LogWar(NationType::PR, SideType::Neutral);
}

std::string Austerlitz::AllianceOnSevenDescription() const {
  return L::Str("Scenario_Austerlitz_Alliance_7") + "\n\n" + L::Str("Alliance_Deleted");
}

void Austerlitz::AllianceOnSeven() {
  using N = NationType;
  using U = LandUnitType;
  // The nation joins its side before its stacks are put into play below, so they do not enter for
  // a neutral.
  if (auto prussia = GD::GetNation(N::PR)) prussia->EnterWarOnSide(SideType::AntiFrench, false);
  LogWar(N::PR, SideType::AntiFrench);
  for (NationType type : {N::Sa, N::He, N::We})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::AntiFrench, false);
  SetUpForce({LeaderName::Lambda_PR_A, {4, N::PR, U::I}, {1, N::PR, U::C}}, PlaceHex("Dresden"));
  SetUpForce({LeaderName::Hohenlohe, {6, N::PR, U::I}, {1, N::PR, U::C}}, PlaceHex("Weimar"));
  for (std::string_view city : {"Berlin", "Thorn", "Posen"}) SetUpForce({{1, N::PR, U::I}}, PlaceHex(city));
}

// Gives 1 only to the French side and only while it controls Vienna; the other side gets nothing
// from a city.
int Austerlitz::AllianceCity(SideType side) const {
  return side == SideType::ProFrench && ControllerOf("Vienna") == SideType::ProFrench ? 1 : 0;
}

std::string Austerlitz::AllianceCityDescription() const { return L::Str("Scenario_Austerlitz_SpecialRules_Alliance"); }

// Unlike AllianceCity this ignores who controls Vienna, so the computer can value the city before
// taking it.
int Austerlitz::AIAllianceVPCity(SideType side, int hex) const {
  return side == SideType::ProFrench && IsPlace(hex, "Vienna") ? 1 : 0;
}

double Austerlitz::AIAllianceVictoryMaxValue(SideType side) const {
  auto sequence = GD::GameSequence();
  // Two turns are taken off and the result is kept from going negative: five turns left give 3,
  // two or one give 0. The French value below is a plain switch, 1.0 with four or more turns left.
  if (side == SideType::AntiFrench) return std::max(0, sequence->TurnsLeft(SideType::AntiFrench) - 2);
  if (side == SideType::ProFrench) return sequence->TurnsLeft(SideType::ProFrench) > 3 ? 1.0 : 0.0;
  return 0;
}

bool Austerlitz::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int /*forceHex*/) const {
  auto grid = GD::map();
  if (!grid || hex <= 0) return false;
  // This case comes before the tests of control and enemy presence, so a coastal hex serves this
  // colour whoever holds it. The cell is checked first, so the coast is asked about only for a hex
  // that is on the map.
  if (grid->CellWithNumber(hex) && grid->HasCoastalHex(hex) && Nation::SameColor(color, NationColor(NationType::EN)))
    return true;
  SideType side = force.GetSide();
  if (grid->ControllingSide(hex) != side) return false;
  // Enemies block the source only if they are unbesieged and have combat steps; a besieged force
  // or one without steps does not.
  if (UnbesiegedCombatStepsAt(Side::Opposite(side), hex)) return false;
  if (Nation::SameColor(color, NationColor(NationType::FR))) {
    // Milan skips the territory and city tests that follow, but it still had to pass the tests of
    // control and enemy presence above.
    if (IsPlace(hex, "Milan")) return true;
    auto france = GD::GetNation(NationType::FR);
    return france && france->TerritoryContains(hex) && grid->HasMajorOrCapitalCity(hex);
  }
  // Other colours need a major or capital city inside the territory of a formed nation in play
  // whose counters have that colour.
  if (!grid->HasMajorOrCapitalCity(hex)) return false;
  return InHomeTerritoryOfColor(hex, color);
}

std::string Austerlitz::VictoryConditionsText(SideType side) const {
  VictoryConditionType type = side == SideType::AntiFrench  ? VictoryConditionType::DenyProFrenchVictory
                              : side == SideType::ProFrench ? VictoryConditionType::Austerlitz_Vienna
                                                            : VictoryConditionType::None;
  if (type == VictoryConditionType::None) return "";
  // A side other than the two at war has already left with an empty text; a condition that cannot
  // be built gives the same.
  auto condition = VictoryCondition::BuildCondition(type);
  return condition ? condition->DisplayText() : "";
}

std::vector<std::shared_ptr<Reinforcement>> Austerlitz::TurnReinforcement(const YearMonth& ym) const {
  using N = NationType;
  using U = LandUnitType;
  auto list = HistoricalScenario::TurnReinforcement(ym);
  // Added for whatever month is asked, on top of the base schedule; a null result is left out.
  if (auto budapest = Reinforcement::Schedule(ym.year, ym.month, N::AU, U::I, 1, std::string("Budapest"),
                                              ReinforcementType::Scheduled))
    list.push_back(budapest);
  // One lost Austrian infantry returns at Vienna each month while any are lost: the schedule
  // shows as many months ahead as there are losses.
  int offset = GD::GameSequence()->MonthOffset(ym);
  // With two losses, offsets 0 and 1 get an entry and offset 2 does not. With no losses, or for a
  // month with a negative offset, nothing is added.
  if (offset >= 0 && offset < GD::GetLandLosses(N::AU, U::I))
    if (auto vienna = Reinforcement::Schedule(ym.year, ym.month, N::AU, U::I, 1, std::string("Vienna"),
                                              ReinforcementType::Replacement))
      list.push_back(vienna);
  return list;
}

tsl::ordered_map<OptionType, std::shared_ptr<Option>> Austerlitz::AvailableOptions() const {
  auto options = HistoricalScenario::AvailableOptions();
  // Written by key, so an option the base class already lists is replaced and not doubled. A type
  // that cannot be built is left out.
  for (OptionType type : {OptionType::Austerlitz_Shorter, OptionType::Austerlitz_Longer})
    if (auto option = Option::BuildOptionFromName(type)) options[type] = option;
  return options;
}

std::optional<std::string> Austerlitz::SpecialRulesSummary() const {
  // The order here is the order shown. In each pair the first key is the heading and the second
  // the body.
  return RulesSummary({RulesSection("Alliance", "Scenario_Austerlitz_SpecialRules_Alliance"),
                       RulesSection("Scenario_SpecialRules_Supply", "Scenario_Austerlitz_SpecialRules_Supply"),
                       RulesSection("Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement")});
}
