// Marengo, 1800: the armies, the schedule, the English corps at sea, the Moreau rule, supply,
// morale, the alliance result that makes Austria neutral, and the computer's tuning.
#include "scenarios/early/Marengo.h"

#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/GameEntityRulesData.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace early_scenario;

namespace {
bool IsEnglishColor(const ::Color& color) { return Nation::SameColor(color, NationColor(NationType::EN)); }

// The forces in play (those GD::GetForces(false) lists, in its order), read in the registry: the
// movement hooks are asked for every hex a force might enter, and a copy of the list each time
// cost more than the question.
template <class Visit>
void ForEachForceInPlay(Visit visit) {
  // Entries with a null force or with nothing in it are passed over. The visitor runs inside the
  // walk over the registry, so it must not add or remove forces while it is being called.
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0) visit(force);
}

// Returns the first match in registry order, or null when the leader is in no force that still
// counts something. Callers must test the result before using it.
std::shared_ptr<LandForce> ForceInPlayWith(LeaderName leader) {
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0 && force->HasLeader(leader)) return force;
  return nullptr;
}

// The air distance from Strasbourg; none when either hex is unknown.
std::optional<int> DistanceFromStrasbourg(int hex) {
  // A missing map, an unplaced Strasbourg and a hex number of zero or less give no distance at
  // all, so a caller cannot mistake an unknown place for one close by.
  auto grid = GD::map();
  int strasbourg = PlaceHex("Strasbourg");
  if (!grid || strasbourg <= 0 || hex <= 0) return std::nullopt;
  return grid->AirDistance(hex, strasbourg);
}

// The city hexes of the nation's territory, in territory order; the cells are read directly, as
// the computer asks this for every city it weighs.
std::vector<int> NationCities(const HexGrid& grid, NationType type) {
  // An unknown nation gives an empty list. A territory hex without a cell on this grid is skipped,
  // so the caller may look up each returned hex on the same grid.
  std::vector<int> cities;
  auto nation = GD::GetNation(type);
  if (!nation) return cities;
  for (int hex : nation->Territory())
    if (const HexCell* cell = grid.CellWithNumber(hex); cell && cell->HasCity()) cities.push_back(hex);
  return cities;
}
}  // namespace

std::string Marengo::History() const {
  std::string text = HistoricalScenario::History();
  // The extra text depends on the option being chosen, not on IsMoreauRuleActive, so it stays in
  // the history after Strasbourg has fallen or Moreau has left the map.
  if (IsOptionPlayed(OptionType::Marengo_Moreau)) text += "\n\n" + L::Str("Scenario_Marengo_Option_Moreau_History");
  return text;
}

// The reset comes first so that the sides given below do not mix with an earlier alignment. The
// main powers are then added to their sides directly, while the minor nations go through
// EnterWarOnSide one at a time, and a nation that cannot be found is left out.
void Marengo::InitAlignment() {
  Nation::ResetAlignment();
  Nation::AddNationsToSide({NationType::FR}, SideType::ProFrench);
  Nation::AddNationsToSide({NationType::AU, NationType::EN}, SideType::AntiFrench);
  for (NationType type : {NationType::Ba, NationType::Wu, NationType::Rc, NationType::It, NationType::Na})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::AntiFrench, false);
  for (NationType type : {NationType::Sz, NationType::Ho})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::ProFrench, false);
  for (NationType type : {NationType::We, NationType::Ha})
    if (auto nation = GD::GetNation(type)) nation->Unform(NationType::Undefined);
}

// A side other than these two places nothing.
void Marengo::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
}

void Marengo::ProFrenchSetUp() {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  // Each list gives the leaders first and then troops as count, nation and type: here Moreau with
  // 8 infantry and 2 cavalry. That is well above the 5 combat steps below which
  // ForceMayMoveIntoHex starts to hold French forces near Strasbourg.
  SetUpForce({P::Moreau, {8, N::FR, U::I}, {2, N::FR, U::C}}, PlaceHex("Mainz"));
  SetUpForce({P::Lambda_FR_A, {4, N::FR, U::I}}, PlaceHex("Coblenz"));
  SetUpForce({P::Lambda_FR_B, {5, N::FR, U::I}, {1, N::FR, U::C}}, PlaceHex("Strasbourg"));
  SetUpForce({P::Lannes, {4, N::FR, U::I}}, PlaceHex("Geneva"));
  SetUpForce({P::Kellerman, {6, N::FR, U::I}, {1, N::FR, U::C}}, PlaceHex("Dijon"));
  SetUpForce({P::Massena, {6, N::FR, U::I}, {1, N::FR, U::C}}, PlaceHex("Genoa"));
  SetUpForce({P::Lambda_FR_C, {2, N::FR, U::I}}, PlaceHex("Turin"));
  SetUpForce({P::Soult, {3, N::FR, U::I}}, 1624);
  // Napoleon starts without troops of his own. AILeaderMoveMinorScore later draws him, under
  // computer play, towards hexes with many French combat steps.
  SetUpForce({P::Napoleon}, PlaceHex("Paris"));
  SetUpForce({{1, N::FR, U::I}}, PlaceHex("Toulon"));
  SetUpForce({{1, N::FR, U::I}}, PlaceHex("Marseilles"));
  SetUpForce({{1, N::FR, U::I}}, PlaceHex("Lyon"));
}

void Marengo::AntiFrenchSetUp() {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  // The corps must start on exactly this hex: the naval move, the supply source and the exemptions
  // from attrition and entrenchment all compare a hex number with kAtSeaHex.
  SetUpForce({P::Lambda_EN, {2, N::EN, U::I}}, kAtSeaHex);
  SetUpForce({P::Melas, {8, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Milan"));
  SetUpForce({P::Lambda_AU_C, {5, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Mantua"));
  SetUpForce({P::Lambda_AU_D, {4, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Venice"));
  SetUpForce({{3, N::AU, U::I}}, PlaceHex("Baden"));
  SetUpForce({P::Kray, {6, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Stuttgart"));
  SetUpForce({P::Lambda_AU_E, {5, N::AU, U::I}, {1, N::AU, U::C}}, 2523);
  SetUpForce({{1, N::AU, U::C}}, PlaceHex("Ulm"));
  SetUpForce({{3, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Wurzburg"));
  SetUpForce({{2, N::AU, U::I}, {1, N::AU, U::C}}, PlaceHex("Frankfurt"));
  // One Austrian infantry goes to each of these cities, with no leader.
  for (std::string_view city : {"Innsbruck", "Munich", "Ratisbon", "Leoben"})
    SetUpForce({{1, N::AU, U::I}}, PlaceHex(city));
  SetUpForce({{4, N::AU, U::L}}, PlaceHex("Florence"));
}

// The tests run from the option down to the search through the registry, so a game without the
// option stops at the first. Strasbourg need not be French: under neutral control the rule still
// holds. Finding the leader is not enough either, as he must also be in a force in play.
bool Marengo::IsMoreauRuleActive() const {
  return IsOptionPlayed(OptionType::Marengo_Moreau) && ControllerOf("Strasbourg") != SideType::AntiFrench &&
         GD::FindLeader(LeaderName::Moreau) != nullptr && ForceInPlayWith(LeaderName::Moreau) != nullptr;
}

std::string Marengo::AllianceOnZeroDescription() const { return L::Str("Scenario_Marengo_Alliance_0"); }

// Austria turns neutral before the victory check, because Marengo_AustriaNeutral is among this
// scenario's conditions and the check has to see the new state. The log entry is written between
// the two steps, even if the nation was not found.
void Marengo::AllianceOnZero() {
  if (auto austria = GD::GetNation(NationType::AU)) austria->RevertToNeutrality(false);
  auto entry = std::make_shared<WarLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = NationType::AU;
  entry->onside = SideType::Neutral;
  GD::AddLogEvent(entry);
  CheckAutomaticVictory(SideType::ProFrench);
}

// Two separate limits are applied here. English forces run by the computer may enter just three
// named ports. French forces near Strasbourg may not move away from it while the Moreau rule is
// active and Moreau's own force is weak. Other moves are allowed.
bool Marengo::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  SideType side = force.GetSide();
  auto mainNation = force.MainNation();
  // This answer is final for the computer's English, who never reach the Moreau test. A force
  // without a main nation falls through to the rules below.
  if (GD::IsSidePlayedByComputer(side) && mainNation && mainNation->nationType() == NationType::EN)
    return IsAnyPlace(hex, {"Genoa", "Trieste", "Venice"});
  if (side != SideType::ProFrench || !IsMoreauRuleActive()) return true;
  std::shared_ptr<LandForce> moreauForce = ForceInPlayWith(LeaderName::Moreau);
  // The limit lifts once Moreau's force has 5 combat steps. It is his force that is measured,
  // although the limit binds any French force in range.
  if (!moreauForce || moreauForce->CombatSteps(false) >= 5) return true;
  auto from = DistanceFromStrasbourg(force.hexNumber());
  auto to = DistanceFromStrasbourg(hex);
  // Beyond 6 hexes the force is free, and an unknown distance also allows the move. Within that
  // range it may keep its distance or come closer: from 4 hexes away it may enter a hex at 3 or 4
  // but not one at 5, while from 7 it may go anywhere.
  if (!from || !to || *from > 6) return true;
  return *to <= *from;
}

// Gives the hexes an English force can reach by sea, or none if it has already moved. A corps at
// sea may land at a coastal hex where an anti-French force has at least one combat step. A corps
// on the coast may put to sea or sail to a port held in the same way.
std::vector<int> Marengo::ForceReachHexesByNavalMove(const LandForce& force) const {
  std::vector<int> hexes;
  auto grid = GD::map();
  if (!grid || force.hasMoved) return hexes;
  auto colors = force.MainColors();
  // Without this return a force with no main colors would pass the loop below, which looks for a
  // color that is not English and would find none.
  if (colors.empty()) return hexes;
  for (const auto& color : colors)
    if (!IsEnglishColor(color)) return hexes;
  int standing = force.hexNumber();
  bool atSea = standing == kAtSeaHex;
  if (!atSea && !grid->HasCoastalHex(standing)) return hexes;
  if (!atSea) hexes.push_back(kAtSeaHex);
  ForEachForceInPlay([&](const std::shared_ptr<LandForce>& other) {
    if (other->GetSide() != SideType::AntiFrench || other->CombatSteps(false) < 1) return;
    int hex = other->hexNumber();
    // Landing from the sea asks for a coastal hex, but sailing from coast to coast asks for a
    // port. One entry is added for each matching force, so two forces in a hex list it twice.
    if (atSea ? grid->HasCoastalHex(hex) : grid->HexHasTerrain(hex, TerrainType::Port)) hexes.push_back(hex);
  });
  return hexes;
}

// The hex at sea is a waiting place and not ground to campaign on, so a corps there neither wastes
// away nor digs in.
bool Marengo::MayForceSufferAttrition(const LandForce& force) const { return force.hexNumber() != kAtSeaHex; }
bool Marengo::MayForceEntrench(const LandForce& force) const { return force.hexNumber() != kAtSeaHex; }

// With 6 combat steps Moreau can give up one and still have the 5 at which ForceMayMoveIntoHex
// frees the French. From 5 a detachment would leave 4 and bring the limit into effect. Only the
// present strength is tested here, not the size of the detachment.
bool Marengo::MayForceDetach(const LandForce& force) const {
  return !(IsMoreauRuleActive() && force.HasLeader(LeaderName::Moreau) && force.CombatSteps(false) < 6);
}

// French infantry and cavalry have morale 1 away from Napoleon, and Austrian infantry and cavalry
// have 2. Other unit types and other nations keep the base scenario's value.
int Marengo::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const {
  bool infantryOrCavalry = unit.type() == LandUnitType::I || unit.type() == LandUnitType::C;
  if (infantryOrCavalry && unit.nationType() == NationType::FR) {
    auto force = unit.FindForce();
    // Morale follows the force the unit is in now, so it changes when Napoleon joins or leaves. A
    // unit outside any force takes the base value, just as one with Napoleon does.
    if (!force || force->HasLeader(LeaderName::Napoleon)) return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
    return 1;
  }
  if (infantryOrCavalry && unit.nationType() == NationType::AU) return 2;
  return HistoricalScenario::CombatLandUnitDefaultMorale(unit);
}

// The English tests come first because they do not depend on who controls the hex. An English
// color that passes neither of them still goes through the ordinary test for cities.
bool Marengo::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int /*forceHex*/) const {
  auto grid = GD::map();
  if (!grid || hex <= 0) return false;
  bool english = IsEnglishColor(color);
  if (hex == kAtSeaHex && english) return true;
  // A coastal hex supplies the English when a force there has at least one English combat step.
  // The cell is looked up first so that the coast is not asked about for a number outside the
  // grid.
  if (english && grid->CellWithNumber(hex) && grid->HasCoastalHex(hex)) {
    auto forces = LandForce::ForcesInHex(hex);
    for (const auto& there : forces.ToList())
      for (const auto& stepColor : there->CombatStepsColors())
        if (IsEnglishColor(stepColor)) return true;
  }
  // An ordinary source must be controlled by the force's side, free of unbesieged enemy combat
  // steps and within the color's home territory. An enemy force shut up under siege therefore does
  // not cut the source off.
  SideType side = force.GetSide();
  if (grid->ControllingSide(hex) != side) return false;
  if (UnbesiegedCombatStepsAt(Side::Opposite(side), hex)) return false;
  if (!InHomeTerritoryOfColor(hex, color)) return false;
  // For French troops a city of any size inside France will do, while the other colors need a
  // major or capital city.
  if (Nation::SameColor(color, NationColor(NationType::FR))) {
    auto france = GD::GetNation(NationType::FR);
    return france && france->TerritoryContains(hex) && grid->HasCity(hex);
  }
  return grid->HasMajorOrCapitalCity(hex);
}

// A condition that cannot be built gives empty text, so the joined paragraphs still come out. A
// side other than the two at war gets an empty string.
std::string Marengo::VictoryConditionsText(SideType side) const {
  auto text = [](VictoryConditionType type) {
    auto condition = VictoryCondition::BuildCondition(type);
    return condition ? condition->DisplayText() : std::string();
  };
  if (side == SideType::AntiFrench)
    return text(VictoryConditionType::DenyProFrenchVictory) + "\n\n" + text(VictoryConditionType::Marengo_France);
  if (side == SideType::ProFrench)
    return L::Str("Scenario_Marengo_Victory_ProFrenchIntro") + "\n\n" +
           text(VictoryConditionType::Marengo_NorthernItaly) + "\n\n" +
           text(VictoryConditionType::Marengo_AustriaNeutral) + "\n\n" +
           text(VictoryConditionType::Marengo_ViennaBudapest);
  return "";
}

// The Moreau entry is returned just in the movement and city shelter segments, and only while the
// rule is active. With no current segment both casts give null and the set is empty.
std::vector<std::shared_ptr<GameEntityRulesData>> Marengo::RuleSet() const {
  auto segment = GD::GameSequence()->CurrentSegment();
  bool checked =
      std::dynamic_pointer_cast<MovementSegment>(segment) || std::dynamic_pointer_cast<CityShelterSegment>(segment);
  if (!checked || !IsMoreauRuleActive()) return {};
  return {std::make_shared<GameEntityRulesData>(GameEntityRulesType::Marengo_Moreau,
                                                L::Str("Scenario_Marengo_Option_Moreau_ValidationRule"), false, 0)};
}

// Adds this scenario's arrivals to those of the base class. The month asked for decides the dated
// entries, but the English entry looks at the present position on the map, so the answer for one
// month can change during play.
std::vector<std::shared_ptr<Reinforcement>> Marengo::TurnReinforcement(const YearMonth& ym) const {
  using N = NationType;
  using U = LandUnitType;
  using R = ReinforcementType;
  auto list = HistoricalScenario::TurnReinforcement(ym);
  // A schedule call that yields null is dropped here, so the list holds no null entry from this
  // method.
  auto add = [&list](std::shared_ptr<Reinforcement> reinforcement) {
    if (reinforcement) list.push_back(std::move(reinforcement));
  };
  auto cities = [](std::vector<std::string> names) { return std::make_shared<MapLocationHexes>(names); };
  if (ym == YearMonth(1800, 5))
    add(Reinforcement::Schedule(1800, 5, N::FR, U::I, 2, std::string("Dijon"), R::Scheduled));
  if (ym == YearMonth(1800, 9))
    add(Reinforcement::Schedule(1800, 9, N::FR, U::C, 1, std::string("Paris"), R::Scheduled));
  // Year and month are joined into one number so that the test holds across the new year. April
  // 1800 gives 21604 and fails against 21605, while January 1801 gives 21613 and passes. Comparing
  // months alone would refuse January, as 1 is less than 5.
  if (ym.year * 12 + ym.month >= 1800 * 12 + 5)
    add(Reinforcement::Schedule(ym.year, ym.month, {BuildStack({{2, N::FR, U::I}}), BuildStack({{1, N::FR, U::C}})},
                                cities({"Lyon", "Strasbourg", "Paris"}), R::Scheduled));
  // Austria's arrivals have no date test, so they are offered for each month asked, including
  // April 1800, when the French monthly ones have not begun.
  add(Reinforcement::Schedule(ym.year, ym.month, {BuildStack({{2, N::AU, U::I}}), BuildStack({{1, N::AU, U::C}})},
                              cities({"Vienna", "Budapest"}), R::Scheduled));
  // The English land only while no French army holds Genoa or Florence, as asked now.
  auto frenchArmyIn = [](std::string_view city) {
    // A city missing from the map counts as not held. So does one with a French leader but no
    // combat steps, and the English arrival then stays open.
    int hex = PlaceHex(city);
    if (hex <= 0) return false;
    auto forces = LandForce::ForcesInHex(SideType::ProFrench, hex, false);
    for (const auto& force : forces.ToList())
      if (force->CombatSteps(false) > 0) return true;
    return false;
  };
  // The infantry goes to the hex at sea, not to a port, and comes ashore through
  // ForceReachHexesByNavalMove.
  if (!frenchArmyIn("Genoa") && !frenchArmyIn("Florence"))
    add(Reinforcement::Schedule(ym.year, ym.month, N::EN, U::I, 1, kAtSeaHex, R::Scheduled));
  if (ym == YearMonth(1800, 10) && IsOptionPlayed(OptionType::Marengo_Charles))
    add(Reinforcement::Schedule(1800, 10, {BuildStack({LeaderName::Charles, {4, N::AU, U::I}, {1, N::AU, U::C}})},
                                cities({"Vienna"}), R::Scheduled));
  return list;
}

tsl::ordered_map<OptionType, std::shared_ptr<Option>> Marengo::AvailableOptions() const {
  auto options = HistoricalScenario::AvailableOptions();
  // Both options are added to the base list, and one that cannot be built is left out, so no null
  // is stored. Charles's arrival and the Moreau rule ask whether these same types are being
  // played.
  for (OptionType type : {OptionType::Marengo_Charles, OptionType::Marengo_Moreau})
    if (auto option = Option::BuildOptionFromName(type)) options[type] = option;
  return options;
}

std::optional<std::string> Marengo::SpecialRulesSummary() const {
  std::vector<std::string> sections{
      RulesSection("Alliance", "Scenario_Marengo_SpecialRules_Alliance"),
      RulesSection("Scenario_SpecialRules_Supply", "Scenario_Marengo_SpecialRules_Supply"),
      RulesSection("Scenario_SpecialRules_British", "Scenario_Marengo_SpecialRules_British"),
      RulesSection("Scenario_SpecialRules_Morale", "Scenario_Marengo_SpecialRules_Morale"),
      RulesSection("Scenario_SpecialRules_Bavaria", "Scenario_Marengo_SpecialRules_Bavaria"),
      RulesSection("Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement")};
  // The Moreau section follows the choice of the option, so players can read the rule even at
  // times when it is not in force.
  if (IsOptionPlayed(OptionType::Marengo_Moreau))
    sections.push_back(
        RulesSection("Scenario_Marengo_Option_Moreau", "Scenario_Marengo_Option_Moreau_FullDescription"));
  return RulesSummary(sections);
}

// Moreau prevails when the defender's hex is at most 6 hexes from Strasbourg, the same reach as in
// ForceMayMoveIntoHex. Whether he takes part in the battle is not asked here. An unknown distance
// gives no prevailing leader.
LeaderName Marengo::PrevailingLeaderInBattle(const LandBattle& battle) const {
  if (!IsMoreauRuleActive()) return LeaderName::None;
  auto distance = DistanceFromStrasbourg(battle.defenseHexNumber);
  return distance && *distance < 7 ? LeaderName::Moreau : LeaderName::None;
}

// Builds the value in two stages: a base for the kind of city, multiplied when a goal is near or
// time is short, then single points for supply, bridge and key place. The points come after the
// multiplier, so they mainly settle choices between similar cities.
int Marengo::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  auto grid = GD::map();
  auto sequence = GD::GameSequence();
  if (!grid || hex <= 0) return 0;
  auto place = [&grid](std::string_view name) { return grid->GetHexFromName(name); };
  auto held = [&grid](int city, SideType side) { return city > 0 && grid->ControllingSide(city) == side; };
  auto is = [hex](int city) { return city > 0 && city == hex; };
  int turnsLeft = sequence->TurnsLeft(aiSide);
  int otherTurnsLeft = sequence->TurnsLeft(Side::Opposite(aiSide));
  const int mantua = place("Mantua"), venice = place("Venice"), milan = place("Milan"), genoa = place("Genoa");
  int italian = 0;
  for (int city : {mantua, venice, milan})
    if (held(city, SideType::ProFrench)) ++italian;
  // The cities of each nation are counted as they are met: this is asked for every hex the
  // computer weighs, and lists of them made anew at each question cost more than the answer.
  bool isGerman = false, isFrench = false;
  int german = 0, french = 0;
  // Adds to the counter it is given, which lets Bavaria and Austria share one German total. The
  // flag is set when the hex is one of the nation's cities, whoever holds it.
  auto cities = [&grid, hex](NationType type, SideType holder, int& count, bool& isOne) {
    auto nation = GD::GetNation(type);
    if (!nation) return;
    for (int city : nation->Territory()) {
      const HexCell* cell = grid->CellWithNumber(city);
      if (!cell || !cell->HasCity()) continue;
      if (city > 0 && grid->ControllingSide(city) == holder) ++count;
      if (city == hex) isOne = true;
    }
  };
  cities(NationType::Ba, SideType::ProFrench, german, isGerman);
  cities(NationType::AU, SideType::ProFrench, german, isGerman);
  cities(NationType::FR, SideType::AntiFrench, french, isFrench);
  bool isItalian = is(mantua) || is(venice) || is(milan);
  // The first match wins, so a hex in Austrian territory is valued as German even if it is also
  // one of the three Italian cities. A French city grows in value with each one the coalition
  // already holds: none gives 2, three give 8.
  int value = isGerman ? 3 : is(genoa) ? 10 : isFrench ? 2 * french + 2 : isItalian ? 10 : 0;
  // A city that would complete a goal counts tenfold. With two Italian cities and three German
  // ones in French hands, the last Italian city rises from 10 to 100. A fourth French city lost
  // makes each worth 2 * 4 + 2 = 10, then 100. A German city reaches 30 once all three Italian
  // ones are French. Otherwise the last turn gives five times the base and the turn before it
  // twice.
  if ((isItalian && italian >= 2 && german >= 3 && held(hex, SideType::AntiFrench)) || (isFrench && french > 3) ||
      (isGerman && italian > 2))
    value *= 10;
  else if (turnsLeft <= 1)
    value *= 5;
  else if (turnsLeft == 2)
    value *= 2;
  bool frenchSource = IsCitySupplySource(hex, NationType::FR);
  bool austrianSource = IsCitySupplySource(hex, NationType::AU);
  if (frenchSource || austrianSource) {
    // A source of the grabbing side's own earns its point if more than one turn is left and this
    // is no siege. An enemy source earns it while the other side still has turns to lose by it.
    // The two cases exclude each other, so supply adds at most 1.
    bool own = (grabbingSide == SideType::ProFrench && frenchSource) ||
               (grabbingSide == SideType::AntiFrench && austrianSource);
    if (!own && otherTurnsLeft > 0) value += 1;
    if (own && turnsLeft > 1 && !siege) value += 1;
  }
  if (!siege && grid->HasBridge(hex)) value += 1;
  int florence = place("Florence");
  // These cities matter as places of arrival or supply, which is why the point needs at least two
  // turns left. Genoa counts while both it and Florence are in coalition hands, the two cities
  // whose occupation by a French army stops the English arrivals.
  bool keyCity = is(place("Vienna")) || is(place("Budapest")) || is(place("Lyon")) || is(place("Strasbourg")) ||
                 is(place("Paris")) || (is(place("Dijon")) && sequence->MonthOffset(1800, 5) > 0) ||
                 (is(genoa) && held(florence, SideType::AntiFrench) && held(genoa, SideType::AntiFrench));
  if (turnsLeft >= 2 && keyCity) value += 1;
  return value;
}

tsl::ordered_map<int, int> Marengo::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> garrison;
  auto grid = GD::map();
  if (!grid) return garrison;
  auto need = [&grid, &garrison](const std::vector<int>& cities) {
    // The first figure entered for a city stays. Hexes with plain City terrain need 1, and the
    // other city hexes need 2.
    for (int city : cities)
      if (city > 0 && !garrison.contains(city)) garrison[city] = grid->HexHasTerrain(city, TerrainType::City) ? 1 : 2;
  };
  int genoa = PlaceHex("Genoa");
  if (aiSide == SideType::ProFrench) {
    need(NationCities(*grid, NationType::AU));
    need(NationCities(*grid, NationType::Ba));
    // Genoa is written after the lists and by plain assignment, so this figure replaces one they
    // may have given it. The adjustment below must come last, as it works on the finished table.
    if (genoa > 0) garrison[genoa] = 2;
  } else if (aiSide == SideType::AntiFrench) {
    need(NationCities(*grid, NationType::FR));
    if (genoa > 0) garrison[genoa] = 1;
  }
  AIAdjustedGarrisonNeed(garrison);
  return garrison;
}

// Only Napoleon is scored, at 0.2 for each French combat step in the hex: 10 steps give 2.0.
// Strengths are summed over all French forces there, so several small ones draw him as much as one
// large one.
double Marengo::AILeaderMoveMinorScore(const Leader& leader, int hex) const {
  if (leader.leaderName != LeaderName::Napoleon || hex <= 0) return 0;
  int steps = 0;
  auto forces = LandForce::ForcesInHex(SideType::ProFrench, hex, false);
  for (const auto& force : forces.ToList()) steps += force->CombatSteps(false);
  return 0.2 * steps;
}

// The French are sent to cities they do not yet control, so the list shrinks as they succeed. The
// coalition's list keeps its cities whoever holds them. Names the map does not know are dropped,
// and another side gets no destinations.
std::vector<int> Marengo::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  std::vector<int> hexes;
  SideType side = force.GetSide();
  if (side == SideType::ProFrench) {
    for (std::string_view name : {"Munich", "Venice", "Vienna"}) {
      int hex = PlaceHex(name);
      if (hex > 0 && ControllerOf(name) != SideType::ProFrench) hexes.push_back(hex);
    }
  } else if (side == SideType::AntiFrench) {
    for (std::string_view name : {"Genoa", "Strasbourg", "Lyon", "Brussels"}) {
      int hex = PlaceHex(name);
      if (hex > 0) hexes.push_back(hex);
    }
  }
  return hexes;
}
