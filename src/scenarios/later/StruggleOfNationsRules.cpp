// The rules of 1813: the alliance count and results with the desertion of the German minors, the
// neutral nations kept in place, Saxony and Sweden changing sides, supply, attrition, the schedule,
// victory and the rules summary.
#include <algorithm>
#include <string>
#include <string_view>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/StruggleOfNations.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using U = LandUnitType;
using later_war::StackEntry;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType PR = NationType::PR;
constexpr NationType RU = NationType::RU;
constexpr NationType AU = NationType::AU;
constexpr NationType Ba = NationType::Ba;
constexpr NationType Sa = NationType::Sa;
constexpr NationType Sw = NationType::Sw;

// A nation that cannot be found counts as not neutral, so callers need no null check of their own.
bool IsNeutral(NationType type) {
  auto nation = GD::GetNation(type);
  return nation && nation->IsNeutral();
}

bool HexIs(int hex, std::string_view place) { return early_scenario::IsPlace(hex, place); }

// The nation changes sides with its own war entry in the log.
void JoinWithEntry(NationType type, SideType side) {
  // The true writes the entry in the log. Nothing here checks the present side, so callers that
  // want no second entry must test it first.
  if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(side, true);
}

// The units are only marked and stay in their forces: ReplacementAfterDesertion needs them there
// to find their successors, and CleanUp comes afterwards.
void MarkNationDestroyed(NationType nation) {
  for (const auto& force : later_war::ForcesInPlay(false))
    if (auto deserters = force->GetAllLandUnitsAsGroup(
            [nation](const LandUnitPtr& unit) { return unit && unit->nationType() == nation; }))
      deserters->MarkAllUnitsAsDestroyed(true);
}

// A hex where the anti-French replacement meets nobody of another side still able to fight.
bool FreeForAntiFrench(int hex) {
  // Stacks of the anti-French side do not block the hex, nor does a stack whose combat steps are
  // all destroyed. A neutral stack with steps left does block it, since its side is not
  // anti-French either.
  LandForceGroup forces = LandForce::ForcesInHex(hex);
  for (const auto& other : forces.ToList())
    if (other->side() != AFR && other->NonDestroyedCombatSteps() > 0) return false;
  return true;
}

// Keeps the adjacent land hexes that pass FreeForAntiFrench; the result may be empty, and the
// caller must check that before drawing from it.
std::vector<int> FreeNeighbours(const LandForce& force) {
  std::vector<int> free;
  for (int hex : force.AdjacentLandHexesAsInt(false, false))
    if (FreeForAntiFrench(hex)) free.push_back(hex);
  return free;
}

// The landwehr (or the Austrian leader) a deserting unit turns into; null for none.
LandUnitPtr Successor(const LandUnitPtr& unit) {
  // Units not marked destroyed have no successor, so the deserters must be marked before this is
  // asked.
  if (!unit->isDestroyed()) return nullptr;
  NationType nation = unit->nationType();
  // One deserting combat unit gives one landwehr, whatever its type: Bavarians become Austrian,
  // men of Wu and Rc Prussian. Swiss and Neapolitans fall through to null and are not replaced.
  if (unit->IsCombat()) {
    if (StruggleOfNations::IsLoyalToAustria(nation)) return LandUnit::BuildLandUnit(AU, U::L);
    if (StruggleOfNations::IsLoyalToPrussia(nation)) return LandUnit::BuildLandUnit(PR, U::L);
    return nullptr;
  }
  // Of the leaders, only a Bavarian can have a successor, and only while Austria has an unnamed
  // leader available.
  if (unit->IsLeaderUnit() && StruggleOfNations::IsLoyalToAustria(nation)) {
    auto austria = GD::GetNation(AU);
    auto unnamed = austria ? austria->AvailableUnnamedLeaders() : nullptr;
    if (unnamed && unnamed->Count() > 0) return (*unnamed)[0];
  }
  return nullptr;
}

std::shared_ptr<LandUnitGroup> Stack(std::vector<StackEntry> entries) { return later_war::BuildEntries(entries); }

}  // namespace

// Counts the cities that weigh on the alliance for one side. The French side can score 1 at most,
// for Berlin; the anti-French side adds up its cities and a share for neutral Austria. Without a
// map, or for another side, the count is 0.
int StruggleOfNations::AllianceCityScenario(SideType side) {
  auto grid = GD::map();
  if (!grid) return 0;
  if (side == PFR) return grid->ControllingSide(grid->GetHexFromName("Berlin")) == PFR ? 1 : 0;
  if (side != AFR) return 0;
  // The six named cities go in first, and cities of map area 2 are added only if not yet present,
  // so a city that belongs to both counts once.
  std::vector<int> cities;
  for (const char* city : {"Berlin", "Breslau", "Dresden", "Hamburg", "Leipzig", "Magdeburg"})
    cities.push_back(grid->GetHexFromName(city));
  for (int hex : grid->GetMapAreaHexes(2))
    if (grid->HasCity(hex) && std::find(cities.begin(), cities.end(), hex) == cities.end()) cities.push_back(hex);
  int count = 0;
  // A name that gave no positive hex is passed over here, before control is asked for.
  for (int hex : cities)
    if (hex > 0 && grid->ControllingSide(hex) == AFR) ++count;
  // A neutral Austria weighs more on the anti-French side the longer the summer lasts.
  if (IsNeutral(AU)) {
    int month = GD::GameSequence() ? GD::GameSequence()->month : 0;
    // June adds 1, July 2 and later months 3; earlier months, or a missing sequence, add nothing.
    // Four cities held in July with Austria neutral therefore make 4 + 2 = 6.
    count += month > 7 ? 3 : month == 7 ? 2 : month == 6 ? 1 : 0;
  }
  return count;
}

void StruggleOfNations::AllianceOnZeroScenario() {
  // All three enter on the French side, each with its own line in the log.
  for (NationType nation : {Ba, NationType::Sz, NationType::Na}) JoinWithEntry(nation, PFR);
}

// The first result 7 brings in Sweden and Austria, the second makes the German minors desert, and
// any other count does nothing.
void StruggleOfNations::AllianceOnSevenScenario(int sevens) {
  if (sevens == 1) {
    for (NationType type : {Sw, AU}) {
      // A nation already on the anti-French side is passed over, so that Sweden, which
      // BeforeNextSegment may have brought in during May, gets no second war entry.
      if (GD::GetSide(type) == AFR) continue;
      JoinWithEntry(type, AFR);
    }
    return;
  }
  if (sevens != 2) return;
  // The general message is logged for both sides before the war entries of the single nations, so
  // the log tells the desertion first.
  auto entry = std::make_shared<ScenarioLogEvent>();
  entry->side = SideType::Both;
  entry->SetMessage("Scenario_Wagram_Desertion");
  GD::AddLogEvent(entry);
  // The Swiss and Neapolitans go home; their nations keep their side.
  for (NationType nation : {NationType::Sz, NationType::Na}) MarkNationDestroyed(nation);
  // The three steps go nation by nation and their order matters. Marking comes first because
  // successors are given only for destroyed units. The replacement pass then ends in CleanUp on
  // every path for each force, so the next nation's pass does not replace the same deserters
  // again. The change of side comes last, once the old units have been dealt with.
  for (NationType type : {Ba, NationType::Wu, NationType::Rc}) {
    MarkNationDestroyed(type);
    for (const auto& force : later_war::ForcesInPlay(false)) ReplacementAfterDesertion(force);
    JoinWithEntry(type, AFR);
  }
  // The supply check follows when the stacks are final and the nations have changed sides, since
  // both can alter who is supplied and from where.
  for (const auto& force : later_war::ForcesInPlay(false)) force->CleanUp(true);
  LandForce::GlobalSupplyCheck();
}

// Works on one force whose deserters are already marked: it collects their successors, finds a hex
// for them, puts them there as one new force and cleans up the old one.
void StruggleOfNations::ReplacementAfterDesertion(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  std::vector<LandUnitPtr> successors;
  // The leaders are gathered here and removed after the loop, so that the list of units is not
  // changed while it is being walked.
  std::vector<LandUnitPtr> bavarianLeaders;
  for (const auto& unit : force->GetLandUnits()) {
    if (auto successor = Successor(unit)) successors.push_back(successor);
    if (unit->isDestroyed() && unit->IsLeaderUnit() && IsLoyalToAustria(unit->nationType()))
      bavarianLeaders.push_back(unit);
  }
  // A Bavarian leader leaves in every case, with or without an Austrian successor.
  for (const auto& leader : bavarianLeaders) force->RemoveLandUnit(leader);
  // Marked units do not count, so this tells whether comrades who did not desert still hold the
  // stack together. A French unit beside deserting Bavarians makes it true.
  bool survives = force->NonDestroyedCombatSteps() > 0;
  // With nobody to place, as for a force without deserters or one that lost only Swiss, the force
  // is just cleaned up.
  if (successors.empty()) {
    force->CleanUp(true);
    return;
  }
  // The new landwehr never lands among enemies still able to fight: beside a surviving stack it
  // takes a free neighbour; a stack that is gone leaves it on its hex when that is free, else on a
  // free neighbour; with no free hex there is no replacement.
  int hex = force->hexNumber();
  // Example: a Bavarian stack with a French unit left in it survives, so the Austrian landwehr
  // must go to a neighbour. A stack of Bavarians alone leaves its landwehr where it stood, unless
  // another enemy force shares the hex.
  if (survives || !FreeForAntiFrench(hex)) {
    auto free = FreeNeighbours(*force);
    // This return also keeps the die roll below from being asked for a die with no sides.
    if (free.empty()) {
      force->CleanUp(true);
      return;
    }
    // The roll starts at 1 and the list at 0, hence the minus one: with three free hexes a roll of
    // 3 picks index 2.
    hex = free[std::size_t(DiceUtil::DX(int(free.size())) - 1)];
  }
  // All successors of the stack go into a single new force. It is modelled on the old one, so this
  // must happen before the old force is cleaned up, and it is filled before it enters play.
  auto replacement = std::make_shared<LandForce>();
  replacement->ReplicateForce(*force);
  for (const auto& unit : successors) replacement->AddLandUnit(unit);
  GD::SetNewForceInPlayInHex(replacement, hex);
  // Leaders who did not desert, such as a Frenchman in command of Bavarians, lose their stack when
  // it is gone, so they are redeployed before the force is cleaned up. If troops survive, the
  // leaders stay with them.
  if (!survives)
    for (const auto& unit : force->GetLandUnits())
      if (auto leader = std::dynamic_pointer_cast<Leader>(unit); leader && !leader->isDestroyed()) leader->Redeploy();
  force->CleanUp(true);
}

std::string StruggleOfNations::AllianceCityDescription() const {
  return L::Str("Scenario_StruggleOfNations_Alliance_City");
}

std::string StruggleOfNations::AllianceOnZeroDescription() const {
  return L::Str("Scenario_StruggleOfNations_Alliance_Zero");
}

std::string StruggleOfNations::AllianceOnSevenDescription() const {
  return L::Str("Scenario_StruggleOfNations_Alliance_Seven") + "\n\n" + L::Str("Alliance_Deleted");
}

std::vector<std::shared_ptr<Reinforcement>> StruggleOfNations::TurnReinforcement(const YearMonth& ym) const {
  // The base class's arrivals are kept, and those of this campaign are appended to them.
  auto list = HistoricalScenario::TurnReinforcement(ym);
  const auto S = ReinforcementType::Scheduled;
  auto at = [](const char* city) { return std::make_shared<MapLocationHexes>(std::string(city)); };
  // Schedules one stack for the month being asked about and appends it, so the order of the calls
  // is the order in the list.
  auto add = [&](std::vector<StackEntry> entries, const char* city, bool austrian = false) {
    auto reinforcement = Reinforcement::Schedule(ym.year, ym.month, {Stack(std::move(entries))}, at(city), S);
    // Austria's arrivals are the anti-French side's even while Austria stays neutral.
    if (austrian) reinforcement->side = AFR;
    list.push_back(reinforcement);
  };
  add({{1, PR, U::I}, {1, PR, U::L}}, "Berlin");
  add({{1, PR, U::I}, {1, PR, U::L}}, "Breslau");
  add({{2, RU, U::I}}, "Brest-Litovsk");
  add({{1, AU, U::I}, {1, AU, U::L}}, "Leoben", true);
  add({{1, AU, U::I}, {1, AU, U::L}}, "Prague", true);
  // The five arrivals above come in every month asked for; the dated ones below belong to 1813
  // alone.
  if (ym.year != 1813) return list;
  // Used for May and June. Once Wu has gone over to the anti-French side, Stuttgart raises a
  // Prussian landwehr unit instead of its own infantry, the same exchange that Successor makes for
  // deserters.
  auto stuttgart = [&] {
    if (GD::GetSide(NationType::Wu) == AFR)
      add({{1, PR, U::L}}, "Stuttgart");
    else
      add({{1, NationType::Wu, U::I}}, "Stuttgart");
  };
  switch (ym.month) {
    case 5:
      add({{2, FR, U::I}}, "Mainz");
      add({{2, NationType::We, U::I}}, "Hanover");
      add({{1, NationType::It, U::I}}, "Milan");
      stuttgart();
      add({{1, AU, U::C}}, "Prague", true);
      break;
    case 6:
      add({{8, FR, U::I}}, "Mainz");
      add({{3, NationType::It, U::I}}, "Milan");
      stuttgart();
      add({{8, RU, U::I}, LeaderName::Bennigsen, {2, RU, U::GI}, LeaderName::Docturov, {2, RU, U::C}, {2, RU, U::CC}},
          "Brest-Litovsk");
      add({{1, AU, U::C}}, "Prague", true);
      // An option recalls Soult in June, provided the game can find him. It is a removal, not an
      // arrival, so it has no place on the map.
      if (IsOptionPlayed(OptionType::StruggleOfNations_Soult) && GD::FindLeader(LeaderName::Soult))
        list.push_back(Reinforcement::Schedule(ym.year, ym.month, {Stack({LeaderName::Soult})},
                                               std::make_shared<MapLocationNone>(), ReinforcementType::Removal));
      break;
    case 7:
      add({{10, FR, U::I}, {6, FR, U::GI}, {6, FR, U::C}}, "Mainz");
      break;
    case 8:
      add({{2, FR, U::I}, LeaderName::Lambda_FR_D, {1, FR, U::C}}, "Mainz");
      break;
    case 9:
      add({{4, FR, U::I}}, "Mainz");
      // Munich follows the side of Bavaria in September: Austrian landwehr after a change of side,
      // Bavarian infantry before.
      if (GD::GetSide(Ba) == AFR)
        add({{1, AU, U::L}}, "Munich");
      else
        add({{1, Ba, U::I}}, "Munich");
      add({{1, NationType::We, U::I}}, "Hanover");
      break;
    // October and November share one arrival. Months not listed, April and December among them,
    // bring only the monthly units added above.
    case 10:
    case 11:
      add({{2, FR, U::I}}, "Mainz");
      break;
    default:
      break;
  }
  return list;
}

void StruggleOfNations::DefineVictoryConditions() {
  // The general conditions are registered first, then the two of this campaign are added to them.
  HistoricalScenario::DefineVictoryConditions();
  for (VictoryConditionType type :
       {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::StruggleOfNations_PFR})
    AddVictoryCondition(type);
}

std::string StruggleOfNations::VictoryConditionsText(SideType side) const {
  // The other side values have no condition of their own and get an empty text, as does a
  // condition that cannot be built.
  if (side != AFR && side != PFR) return "";
  auto condition = VictoryCondition::BuildCondition(side == AFR ? VictoryConditionType::DenyProFrenchVictory
                                                                : VictoryConditionType::StruggleOfNations_PFR);
  return condition ? condition->DisplayText() : std::string();
}

int StruggleOfNations::ForceGetAttritionBonus(const LandForce& force) const {
  auto french = early_scenario::NationColor(FR);
  // A single combat unit that is not French guard, by type and by colour, cancels the bonus: two
  // GI with one plain infantry unit give 0, the two GI alone give -1. Leaders do not count, so
  // they may accompany the guard without spoiling it.
  for (const auto& unit : force.GetLandUnits())
    if (unit->IsCombat() &&
        !((unit->type() == U::GC || unit->type() == U::GI) && Nation::SameColor(unit->color(), french)))
      return 0;
  return -1;
}

// The tests run from the force to the target: whether it may move at all, whether it is a neutral
// nation's own army, who stands on the hex and whose land it is.
bool StruggleOfNations::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  if (!ForceMayMove(force)) return false;
  auto grid = GD::map();
  if (!grid) return true;
  auto single = force.SingleNation();
  // A neutral nation's army stays in place as long as even one unit is not marked as part of an
  // expeditionary force; if all are, the later tests decide.
  if (single && single->IsNeutral())
    for (const auto& unit : force.GetLandUnits())
      if (unit->expeditionaryForce == NationType::Undefined) return false;
  if (grid->HexContainsNeutralUnits(hex)) return false;
  auto owner = grid->OwningNation(hex);
  // Only neutral Austria closes its land; once it has joined a side, this line lets everyone
  // through.
  if (!owner || owner->nationType() != AU || !IsNeutral(AU)) return true;
  // Polish troops stranded in neutral Galicia may still leave it over open country.
  auto here = grid->OwningNation(force.hexNumber());
  // The Polish exception needs a purely Polish force that already stands on Austrian land and a
  // target without a city. It lets such a force move on, but it opens no way in from outside.
  return single && single->nationType() == NationType::Po && here && here->nationType() == AU && !grid->HasCity(hex);
}

bool StruggleOfNations::ForceMayAttack(const LandForce& force, int hex) const {
  SideType enemy = Side::Opposite(force.side());
  // Adds up the enemy's steps on the hex, leaving out defenders of neutral nations. A hex that is
  // empty or holds only neutrals gives 0 and cannot be attacked.
  int steps = 0;
  for (const auto& defender : later_war::ForcesInPlay(false)) {
    if (defender->hexNumber() != hex || defender->side() != enemy || IsNeutral(defender->nationType())) continue;
    steps += defender->CombatSteps(false);
  }
  if (steps == 0) return false;
  auto grid = GD::map();
  auto owner = grid ? grid->OwningNation(hex) : nullptr;
  // Even an enemy with steps is out of reach on the land of a neutral Austria; the base class has
  // the last word on the remaining cases.
  if (owner && owner->nationType() == AU && IsNeutral(AU)) return false;
  return HistoricalScenario::ForceMayAttack(force, hex);
}

void StruggleOfNations::BeforeNextSegment() {
  auto sequence = GD::GameSequence();
  // Nations change sides only when an alliance segment is the current one; for any other segment,
  // or without a sequence, the cast gives null and nothing happens.
  auto segment = sequence ? std::dynamic_pointer_cast<AllianceSegment>(sequence->CurrentSegment()) : nullptr;
  if (!segment) return;
  SideType dresden = early_scenario::ControllerOf("Dresden");
  SideType leipzig = early_scenario::ControllerOf("Leipzig");
  // Saxony joins France only from neutrality, but the anti-French side can win it from either
  // state by holding both cities. With the cities split nothing changes, and once Saxony is
  // anti-French neither branch moves it again.
  if (IsNeutral(Sa) && dresden == PFR && leipzig == PFR) {
    JoinWithEntry(Sa, PFR);
  } else if (GD::GetSide(Sa) != AFR && dresden == AFR && leipzig == AFR) {
    JoinWithEntry(Sa, AFR);
  }
  // Sweden joins in the anti-French alliance segment of May 1813. The neutrality test keeps it
  // from entering twice.
  if (sequence->year == 1813 && sequence->month == 5 && segment->side == AFR && IsNeutral(Sw)) JoinWithEntry(Sw, AFR);
}

bool StruggleOfNations::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const {
  auto grid = GD::map();
  if (!grid || hex < 1) return false;
  // Hanover feeds the French whoever holds it.
  bool hanover = HexIs(hex, "Hanover");
  // For all cities but Hanover the force's own side must be in control; this goes for Stralsund
  // below as well.
  if (!hanover && grid->ControllingSide(hex) != force.side()) return false;
  // The Swedish port serves the Russians landing in Pomerania through the early summer, even with
  // the enemy before it.
  auto sequence = GD::GameSequence();
  // The months are May, June and July. The early return skips the final test for enemy troops on
  // the hex, and the colour test limits the privilege to the Russians.
  if (HexIs(hex, "Stralsund") && Nation::SameColor(color, early_scenario::NationColor(RU)) && sequence &&
      sequence->year == 1813 && sequence->month > 4 && sequence->month < 8)
    return true;
  // The city itself first: the scan of the enemy on it is the dearer question.
  bool source = false;
  if (Nation::SameColor(color, early_scenario::NationColor(FR))) {
    auto austria = GD::GetNation(AU);
    // French troops on the land of a neutral Austria draw on no city through this method, not even
    // Hanover or Milan.
    if (austria && austria->IsNeutral() && austria->TerritoryContains(force.hexNumber())) return false;
    auto france = GD::GetNation(FR);
    // Hanover and Milan are named because they would not pass as French cities; elsewhere the
    // French need a major or capital city inside France.
    source = hanover || HexIs(hex, "Milan") ||
             (grid->HasMajorOrCapitalCity(hex) && france && france->TerritoryContains(hex));
  } else {
    // The other nations use the major and capital cities of their own home territory.
    source = grid->HasMajorOrCapitalCity(hex) && early_scenario::InHomeTerritoryOfColor(hex, color);
  }
  // An enemy force on the city that is not itself besieged cuts the supply, even while control has
  // not changed. This applies to Hanover too.
  return source && !early_scenario::UnbesiegedCombatStepsAt(Side::Opposite(force.side()), hex);
}

std::optional<std::string> StruggleOfNations::SpecialRulesSummary() const {
  // Puts a localized heading in bold above its text. The sections are joined with blank lines
  // between them, and two of the headings are simply the names of Saxony and Sweden.
  auto block = [](std::string_view heading, const std::string& text) {
    return "<b>" + L::Str(heading) + "</b>\n" + text;
  };
  return block("Scenario_SpecialRules_Supply", L::Str("Scenario_StruggleOfNations_SpecialRules_Supply")) + "\n\n" +
         block("Scenario_StruggleOfNations_SpecialRules_Neutrals",
               L::Str("Scenario_StruggleOfNations_SpecialRules_Neutrals_Description_1") + "\n" +
                   L::Str("Scenario_StruggleOfNations_SpecialRules_Neutrals_Description")) +
         "\n\n" + block("Nation_Sa", L::Str("Scenario_StruggleOfNations_Saxony")) + "\n\n" +
         block("Nation_Sw", L::Str("Scenario_FinalGlory_Sweden")) + "\n\n" +
         block("Scenario_StruggleOfNations_SpecialRules_FrenchQuality",
               L::Str("Scenario_StruggleOfNations_SpecialRules_FrenchQuality_Description")) +
         "\n\n" +
         block("Step_Reinforcement", L::Str("Scenario_SpecialRules_ForfeitedReinforcement_PFR") + "\n" +
                                         L::Str("Scenario_SpecialRules_ReallocatedReinforcement_AFR")) +
         "\n\n" +
         block("Rule_Nation", "a. " + L::Str("Scenario_SpecialRules_AustriaMap2") + "\n" + "b. " +
                                  L::Str("Scenario_FinalGlory_Poland"));
}
