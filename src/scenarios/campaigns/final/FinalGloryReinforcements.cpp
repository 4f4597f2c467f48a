// The final campaign's order of battle month by month, the French satellites leaving at the end of
// 1812, the replacements, the arrivals, the force pool and the production of France's allies.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/campaigns/final/TheFinalGlory.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using U = LandUnitType;
using P = LeaderName;
using later_war::StackEntry;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType RU = NationType::RU;
constexpr NationType AU = NationType::AU;
constexpr NationType PR = NationType::PR;
constexpr NationType EN = NationType::EN;
constexpr NationType SP = NationType::SP;
constexpr NationType Pt = NationType::Pt;

// The comparison is by colour, so France itself passes along with the nations that share its
// colour. An unknown nation does not.
bool IsFrenchColoured(NationType type) {
  auto nation = GD::GetNation(type);
  return nation && Nation::SameColor(nation->color(), early_scenario::NationColor(FR));
}

// Units are counted, not steps, and on both sides. InvasionOfFrance subtracts the result from two
// to see how many bands are lacking.
int PartisansOnMap() {
  int count = 0;
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits())
      if (unit && unit->type() == U::P) ++count;
  return count;
}

// The units the satellites going home hold on the map, as new units of each nation and type.
std::shared_ptr<LandUnitGroup> SatellitesOnMap(const std::vector<NationType>& nations) {
  auto stack = std::make_shared<LandUnitGroup>();
  auto forces = later_war::ForcesInPlay(false);
  for (NationType nation : nations)
    for (LandUnitType type : LandUnit::NonTokenLandUnitTypes()) {
      // Steps are added up over all forces before anything is built: 2 steps in one force and 3 in
      // another become units for 5 steps in one go. The units on the map are only read, so asking
      // for the schedule changes nothing there.
      int steps = 0;
      for (const auto& force : forces)
        if (auto units = force->GetAllLandUnitsAsGroup([nation, type](const LandUnitPtr& unit) {
              return unit && unit->nationType() == nation && unit->type() == type;
            }))
          steps += units->CombatSteps(true);
      if (steps < 1) continue;
      if (auto built = LandUnit::BuildLandUnits(nation, type, steps))
        for (const auto& unit : *built) stack->Add(unit);
    }
  return stack;
}

// Builds one month's list; each entry a new stack, in schedule order.
class Schedule {
 public:
  // The campaign is held by reference and must outlive the schedule, which is meant to live for
  // one call of TurnReinforcement. The month is copied.
  Schedule(const TheFinalGlory& campaign, const YearMonth& ym) : campaign(campaign), ym(ym) {}

  // The reference points into the list and holds only until the next entry is added, so callers
  // must set the side at once and not keep it.
  std::shared_ptr<Reinforcement>& Add(std::vector<StackEntry> entries, std::shared_ptr<MapLocation> where,
                                      ReinforcementType type = ReinforcementType::Scheduled) {
    list.push_back(
        Reinforcement::Schedule(ym.year, ym.month, {later_war::BuildEntries(entries)}, std::move(where), type));
    return list.back();
  }
  // Without a side the entry keeps the one that Schedule gave it. A side is named where the
  // nation's own standing at that time may not settle it.
  void At(std::vector<StackEntry> entries, const char* city, SideType side = SideType::None) {
    auto& reinforcement = Add(std::move(entries), City(city));
    if (side != SideType::None) reinforcement->side = side;
  }
  // The replacement when there is one to schedule.
  void Replacement(NationType nation, U type, int quantity, std::shared_ptr<MapLocation> where, int offset) {
    // ScheduleReplacement may find nothing to schedule. That result is dropped here, so the list
    // receives no null entries from replacements.
    if (auto replacement = campaign.ScheduleReplacement(AFR, ym, nation, type, quantity, std::move(where), offset))
      list.push_back(replacement);
  }
  // A named leader who may join an arriving stack.
  bool Free(LeaderName leader) const { return later_war::NowhereInPlay(leader, ym); }
  static std::shared_ptr<MapLocation> City(const char* city) {
    return std::make_shared<MapLocationHexes>(std::string(city));
  }

  const TheFinalGlory& campaign;
  const YearMonth ym;
  std::vector<std::shared_ptr<Reinforcement>> list;
};

void Russia1812(Schedule& s) {
  s.At({{2, RU, U::I}}, "Moscow");
  s.At({{1, RU, U::I}}, "Kiev");
  s.Replacement(RU, U::CC, 1, Schedule::City("Moscow"), -1);
  switch (s.ym.month) {
    case 8:
      s.At({P::Lambda_RU_B, {5, RU, U::I}, {2, RU, U::C}}, "Kiev");
      break;
    case 9:
      s.At({P::Kutuzov}, "Moscow");
      s.At({P::Lambda_RU_C, {5, RU, U::I}}, "St. Petersburg");
      break;
    case 10:
      s.At({{2, FR, U::C}}, "Danzig");
      s.At({{2, RU, U::CC}}, "Moscow");
      s.At({{1, RU, U::CC}}, "Kiev");
      break;
    case 12: {
      // The removal list is a snapshot of the map at the moment of the call, so it changes as the
      // satellites lose steps. The nations come from the same list that BeforeNextSegment uses to
      // turn them neutral.
      auto location = std::make_shared<MapLocationRemoval>(L::Str("Scenario_FinalGlory_RemovalFrSatellites"));
      auto removal = Reinforcement::Schedule(s.ym.year, s.ym.month,
                                             {SatellitesOnMap(s.campaign.minorNationTypesWhichWillBecomeNutral)},
                                             location, ReinforcementType::Removal);
      // The stack mixes several nations, so the side is set outright.
      removal->side = PFR;
      s.list.push_back(removal);
      break;
    }
    default:
      break;
  }
}

// The first four entries name the French side outright, while the others keep the side that
// Schedule works out for them.
void January1813(Schedule& s) {
  s.At({{4, NationType::Ba, U::I}, {1, NationType::Ba, U::C}}, "Munich", PFR);
  s.At({{4, NationType::Sz, U::I}}, "Geneva", PFR);
  s.At({{4, NationType::Na, U::I}}, "Florence", PFR);
  s.At({{2, NationType::Sa, U::I}}, "Dresden", PFR);
  s.At({{2, NationType::It, U::I}}, "Milan");
  s.At({{2, NationType::Wu, U::I}}, "Stuttgart");
  s.At({{1, NationType::Rc, U::I}}, "Frankfurt");
  s.At({{1, NationType::We, U::I}}, "Cassel");
}

void March1813(Schedule& s) {
  // Two hexes are offered as places of arrival. The side is set through the returned reference
  // before the next entry can move the list.
  s.Add({{5, AU, U::I}, P::Lambda_AU_A, {1, AU, U::C}},
        std::make_shared<MapLocationHexes>(std::vector<int>{2628, 2728}))
      ->side = AFR;
  s.At({P::Lambda_AU_B, {2, AU, U::I}, P::Hiller, {2, AU, U::L}, {1, AU, U::C}}, "Leoben", AFR);
  std::vector<StackEntry> bohemia{{10, AU, U::I}, P::Lambda_AU_C, {2, AU, U::C}, P::Lambda_AU_D};
  // A leader can be in play only once. If Schwarzenberg already is, the stack still arrives in
  // Prague, just without him.
  if (s.Free(P::Schwarzenberg)) bohemia.emplace_back(P::Schwarzenberg);
  s.At(bohemia, "Prague", AFR);
  // Sweden is brought into the war only in May, two months after this stack, so its side has to be
  // given here.
  s.At({P::BernadotteSW, {5, NationType::Sw, U::I}, {1, NationType::Sw, U::C}}, "Stralsund", AFR);
}

void Germany1813(Schedule& s, bool prussiaAllied) {
  const int month = s.ym.month;
  if (month >= 4) {
    s.At({{2, AU, U::I}, {2, AU, U::L}}, "Prague", AFR);
    // Prussia's side is judged as it stands now, even for a later month. The Berlin entries
    // therefore appear in the schedule only once Prussia has joined the allies.
    if (prussiaAllied) s.At({{2, PR, U::I}, {2, PR, U::L}}, "Berlin", AFR);
  }
  switch (month) {
    case 4: {
      std::vector<StackEntry> army{P::Marmont, {18, FR, U::I}, P::Soult, {2, FR, U::GI}, {1, FR, U::GC}};
      // Napoleon leads this army only if he is not already in play. The rest of the stack does not
      // depend on him.
      if (s.Free(P::Napoleon)) army.emplace_back(P::Napoleon);
      s.At(army, "Mainz");
      break;
    }
    case 5:
      s.At({{2, FR, U::I}}, "Mainz");
      s.At({{2, NationType::We, U::I}}, "Hanover");
      s.At({{1, NationType::It, U::I}}, "Milan");
      s.At({{1, NationType::Wu, U::I}}, "Stuttgart");
      s.At({{1, AU, U::C}}, "Prague", AFR);
      if (prussiaAllied) s.At({{1, PR, U::C}}, "Berlin", AFR);
      break;
    case 6:
      s.At({{8, FR, U::I}}, "Mainz");
      s.At({{3, NationType::It, U::I}}, "Milan");
      s.At({{1, NationType::Wu, U::I}}, "Stuttgart");
      // Soult leaves only if the option was played and he is actually on the map. Once gone he can
      // pass the test in January1814 and return at Bayonne.
      if (s.campaign.IsOptionPlayed(OptionType::StruggleOfNations_Soult) && GD::FindLeader(P::Soult))
        s.Add({P::Soult}, std::make_shared<MapLocationNone>(), ReinforcementType::Removal);
      s.At({{1, AU, U::C}}, "Prague", AFR);
      if (prussiaAllied) s.At({{1, PR, U::C}}, "Berlin", AFR);
      break;
    case 7:
      s.At({{10, FR, U::I}, {6, FR, U::GI}, {6, FR, U::C}}, "Mainz");
      break;
    case 8:
      s.At({{2, FR, U::I}, P::Lambda_FR_G, {1, FR, U::C}}, "Mainz");
      break;
    case 9:
      s.At({{4, FR, U::I}}, "Mainz");
      break;
    case 10:
    case 11:
    case 12:
      s.At({{2, FR, U::I}}, "Mainz");
      break;
    default:
      break;
  }
}

void January1814(Schedule& s) {
  s.At({{8, FR, U::I}, P::Joseph}, "Paris");
  std::vector<StackEntry> bayonne{{11, FR, U::I}, {2, FR, U::C}};
  // Soult comes back here only if he is nowhere in play, so he cannot appear twice when he was
  // never withdrawn in 1813.
  if (s.Free(P::Soult)) bayonne.emplace_back(P::Soult);
  s.At(bayonne, "Bayonne");
  s.Add({{7, FR, U::I}, {1, FR, U::C}}, std::make_shared<MapLocationHexes>(std::vector<int>{1216, 1218, 1317, 1318}));
  s.At({P::Cuesta, {5, SP, U::I}, P::Lambda_EN, {4, EN, U::I}, {1, SP, U::C}}, "Barcelona");
  s.At({P::Blake, {2, SP, U::I}, P::Wellington, {6, EN, U::I}, P::Beresford, {1, EN, U::C}, P::Hill, {6, Pt, U::I}},
       "San Sebastian");
}

// The same list is repeated from January to August 1814, and only the Berlin entry depends on how
// things stand.
void France1814(Schedule& s, bool prussiaAllied) {
  s.At({{3, FR, U::I}}, "Paris");
  s.At({{1, FR, U::I}}, "Lyon");
  s.At({{1, AU, U::I}, {1, AU, U::L}}, "Prague");
  if (prussiaAllied) s.At({{1, PR, U::I}, {1, PR, U::L}}, "Berlin");
  s.Add({{2, EN, U::I}}, Schedule::City("London"));
  s.At({{1, SP, U::I}, {1, Pt, U::I}}, "San Sebastian");
}

// The Russian replacements at Brest-Litovsk. The offsets count from January 1813 until the winter
// of 1812 is over; after it the pool as it stands decides.
void RussianReplacements(Schedule& s, const YearMonth& today) {
  const Scenario& campaign = s.campaign;
  // Seen from 1812, the offset is the number of turns from January 1813 to the month asked for: 0
  // for January, 2 for March with one turn a month. The lower limit keeps it from falling below
  // zero.
  int delay = std::max(
      0, GameSequence::AbsoluteTurn(campaign, s.ym.year, s.ym.month) - GameSequence::AbsoluteTurn(campaign, 1813, 1));
  // From 1813 on, -1 takes the place of the counted offset. The CC replacement below uses -1 from
  // the start and never follows the count.
  int forced = today.year > 1812 ? -1 : delay;
  s.Replacement(RU, U::CC, 1, Schedule::City("Brest-Litovsk"), -1);
  s.Replacement(RU, U::C, 1, Schedule::City("Brest-Litovsk"), forced);
  s.Replacement(RU, U::I, 2, Schedule::City("Brest-Litovsk"), forced);
}

void InvasionOfFrance(Schedule& s) {
  const TheFinalGlory& campaign = s.campaign;
  const int turn = GameSequence::AbsoluteTurn(campaign, s.ym.year, s.ym.month);
  // RecordOnce stored the turn of the event, so this is true for exactly one turn: an event on
  // turn 14 brings its arrivals on turn 15 and never again.
  auto monthAfter = [&](std::string_view key) {
    return campaign.HasEvent(key) && turn == campaign.EventValue(key) + 1;
  };
  if (campaign.HasEvent(TheFinalGlory::NAPOLEONATBAY_FRANCE)) {
    auto partisans = std::make_shared<MapLocationPartisan>(FR);
    auto sequence = GD::GameSequence();
    if (monthAfter(TheFinalGlory::NAPOLEONATBAY_FRANCE)) {
      // The first two bands arrive one turn after France is entered. The refilling below is an
      // alternative to this, so both cannot happen in the same month.
      s.Add({{2, FR, U::P}}, partisans);
    } else if (sequence && sequence->MonthOffset(s.ym) == 0) {
      // The partisans keep two bands in the field between them.
      int bands = PartisansOnMap();
      // With no band left two are sent, with one left a single one, and with two or more nothing.
      // The count is taken from today's map, which is why this applies to the current month alone
      // and not to later ones.
      if (bands <= 1) s.Add({{2 - bands, FR, U::P}}, partisans, ReinforcementType::Replacement);
    }
  }
  // The three cities are timed independently: each sends its own arrival one turn after its own
  // fall, and a city that never falls sends nothing.
  if (monthAfter(TheFinalGlory::NAPOLEONATBAY_ANTWERP)) s.At({{1, EN, U::L}}, "Antwerp");
  if (monthAfter(TheFinalGlory::NAPOLEONATBAY_BRUSSELS)) s.At({{1, NationType::Ho, U::I}}, "Brussels");
  if (monthAfter(TheFinalGlory::NAPOLEONATBAY_AMSTERDAM)) s.At({{1, EN, U::L}, P::Lambda_EN}, "Amsterdam");
}

// The month in the schedule is a marker here and no real date, so the conditions must look at
// today's date.
void EveryMonth(Schedule& s, const YearMonth& today) {
  auto production = [&](const char* key) {
    s.list.push_back(Reinforcement::Schedule(s.ym.year, s.ym.month, {LandUnit::BuildLandUnits(FR, U::Production, 1)},
                                             std::make_shared<MapLocation>(L::Str(key)),
                                             ReinforcementType::Production));
  };
  // During 1812 both production entries are listed, because the second condition also covers that
  // year. The second runs on to August 1814, the same end as in ProductionPoints.
  if (today.year == 1812) production("Scenario_FinalGlory_Replacement_FR1812");
  if (today.year < 1814 || (today.year == 1814 && today.month < 9))
    production("Scenario_FinalGlory_Replacement_FR1813");
  // The replacement of partisans is offered only after allied troops have entered France, as the
  // event shows.
  if (s.campaign.HasEvent(TheFinalGlory::NAPOLEONATBAY_FRANCE))
    s.Replacement(FR, U::P, 2, std::make_shared<MapLocationPartisan>(FR), -1);
}

// The units the game holds back for this month, one stack per major power in play with its
// satellites', at Mainz for France's side and at Brest-Litovsk for the other.
void DynamicArrivals(Schedule& s, const YearMonth& today) {
  auto waiting = GD::DynamicLandReinforcement(s.ym);
  if (!waiting || waiting->Count() == 0) return;
  for (const auto& major : Nation::MajorNationsInPlay()) {
    // A major power on neither side has no place of arrival and is skipped together with its
    // satellites.
    const char* city = major->side == PFR ? "Mainz" : major->side == AFR ? "Brest-Litovsk" : nullptr;
    if (!city) continue;
    std::vector<NationType> satellites;
    for (const auto& satellite : Nation::Satellites(major->nationType())) satellites.push_back(satellite->nationType());
    auto stack = std::make_shared<LandUnitGroup>();
    for (const auto& unit : *waiting) {
      if (!unit) continue;
      // The major power is matched by the effective nation of the unit, its satellites by the
      // plain nation, so a unit counted as serving the major power joins its stack even when its
      // own nation differs.
      bool own = unit->EffectiveNationType() == major->nationType() ||
                 std::find(satellites.begin(), satellites.end(), unit->nationType()) != satellites.end();
      if (!own) continue;
      // Copies go into the stack, with their attributes carried over. The waiting units stay
      // untouched, so the schedule can be asked for again and again.
      auto copy = LandUnit::BuildLandUnit(unit);
      unit->CopyAttributes(*copy);
      stack->Add(copy);
    }
    // A power with nothing waiting gets no entry, which keeps empty stacks out of the schedule.
    if (stack->Count() > 0)
      s.list.push_back(Reinforcement::Schedule(today.year, today.month, {stack}, Schedule::City(city),
                                               ReinforcementType::Scheduled));
  }
}

// Neither of these two values is a calendar month, so the comparisons of year and month in
// TurnReinforcement must not be applied to them.
bool IsSentinel(const YearMonth& ym) {
  return ym == GameSequence::GAMESEQUENCE_EACHMONTH || ym == GameSequence::GAMESEQUENCE_EVENTSYEARMONTH;
}

}  // namespace

// Two dates are at work: ym is the month being asked about and may lie ahead, while today tells
// how the game stands now. The base class's entries come first, and the campaign's follow in the
// order of the calls.
std::vector<std::shared_ptr<Reinforcement>> TheFinalGlory::TurnReinforcement(const YearMonth& ym) const {
  Schedule s(*this, ym);
  s.list = HistoricalScenario::TurnReinforcement(ym);
  const YearMonth today = CurrentYearMonth();
  if (ym == GameSequence::GAMESEQUENCE_EACHMONTH) {
    EveryMonth(s, today);
    return s.list;
  }
  // The each-month marker has been answered above, so this catches the marker for events, which
  // gets only the entries of the base class.
  if (IsSentinel(ym)) return s.list;
  const int Y = ym.year;
  const int M = ym.month;
  const bool prussiaAllied = GD::GetSide(PR) == AFR;
  if (Y == 1812 || (Y == 1813 && M <= 2)) s.At({{1, FR, U::I}}, "Dresden");
  if (Y == 1812) Russia1812(s);
  if (Y == 1813 && M == 1) January1813(s);
  if (Y == 1813 && M == 3) March1813(s);
  if (Y == 1813) Germany1813(s, prussiaAllied);
  if (Y == 1814 && M == 1) January1814(s);
  if (Y == 1814 && M <= 8) France1814(s, prussiaAllied);
  if (Y == 1814 && M == 2) s.At({P::Bellegarde}, "Prague");
  // The Russian replacements start in January 1813 and end with August 1814. The calls after this
  // one have no date limit here and decide for themselves from events and waiting units.
  if (Y == 1813 || (Y == 1814 && M <= 8)) RussianReplacements(s, today);
  InvasionOfFrance(s);
  DynamicArrivals(s, today);
  return s.list;
}

// An empty list means that this rule offers no hex: the nation is unknown, not French-coloured, or
// has no fitting city left.
std::vector<int> TheFinalGlory::ReinforcementArrival(const LandUnit& unit, ReinforcementType) const {
  NationType type = unit.EffectiveNationType();
  auto nation = GD::GetNation(type);
  auto grid = GD::map();
  if (!nation || !grid || !IsFrenchColoured(type)) return {};
  // In 1812 arrivals are tied to one city, Warsaw for Polish units and Dresden for the others,
  // without regard to enemies on the hex.
  if (CurrentYearMonth().year == 1812) {
    int hex = grid->GetHexFromName(type == NationType::Po ? "Warsaw" : "Dresden");
    return hex > 0 ? std::vector<int>{hex} : std::vector<int>{};
  }
  std::vector<int> hexes;
  for (int hex : nation->CityHexes()) {
    if (!grid->HasProductionCity(hex)) continue;
    int enemy = 0;
    // Allied combat steps in or at the city close it, besieging or not. Allied leaders alone leave
    // it open.
    for (const auto& force : GD::RegisteredForcesAtHex(hex))
      if (force && force->side() == AFR) enemy += force->CombatSteps(false);
    if (enemy == 0) hexes.push_back(hex);
  }
  return hexes;
}

// The text follows the same split by colour and year as ReinforcementArrival. Both must be changed
// together, or players will be told a different place from the one offered.
std::optional<std::string> TheFinalGlory::ReinforcementArrivalText(NationType nationType, ReinforcementType,
                                                                   LandUnitType) const {
  if (!IsFrenchColoured(nationType)) return std::nullopt;
  if (CurrentYearMonth().year == 1812) return L::Str(nationType == NationType::Po ? "Warsaw" : "Dresden");
  return L::Str("Scenario_FinalGlory_ProductionFrArrival");
}

// Russia may pool three types, the French-coloured minor nations only I. Major nations other than
// Russia are kept out, whatever their colour.
bool TheFinalGlory::MayLandUnitGoToForcePool(const LandUnit& unit) const {
  if (unit.nationType() == RU) return unit.type() == U::C || unit.type() == U::CC || unit.type() == U::I;
  auto nation = GD::GetNation(unit.nationType());
  return unit.type() == U::I && nation && !nation->isMajor &&
         Nation::SameColor(unit.color(), early_scenario::NationColor(FR));
}

// Only the French side has a group, and it is the one for which ProductionPoints yields anything.
std::vector<MinorNationGroupType> TheFinalGlory::MinorNationsGroups(SideType side, bool) const {
  if (side == PFR) return {MinorNationGroupType::AllFR};
  return {};
}

// Single nations yield nothing, so all production in this campaign runs through the group below
// and is not counted twice.
ProductionTriple TheFinalGlory::ProductionPoints(NationType, const YearMonth&) const { return {}; }

// One point is given from 1812 to August 1814. The month passed in is not used: today's date
// decides, as it does for the production entries in EveryMonth.
ProductionTriple TheFinalGlory::ProductionPoints(MinorNationGroupType group, SideType, const YearMonth&) const {
  YearMonth today = CurrentYearMonth();
  bool producing = today.year == 1812 || today.year == 1813 || (today.year == 1814 && today.month <= 8);
  if (group == MinorNationGroupType::AllFR && producing) return {1, 0, 0};
  return {};
}
