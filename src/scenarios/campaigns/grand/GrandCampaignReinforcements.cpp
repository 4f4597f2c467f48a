// What the grand campaign's months bring: wars off the map, the force pool's January additions,
// the every-month and events rows of the screens, dynamic returns and the owner of returning units.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using U = LandUnitType;
using P = LeaderName;
using Ship = NavalUnitType;
using Rows = std::vector<std::shared_ptr<Reinforcement>>;

// One line of a row: a leader, or count new units of the nation and type (owned by owner).
struct Item {
  // Build looks at this field first: with any value but None the line stands for that leader, and
  // count, nation and type are ignored.
  P leader = P::None;
  int count = 0;
  N nation = N::Undefined;
  U type = U::None;
  // Handed to BuildLandUnits as it stands, Undefined included. A line names it when nation and
  // owner differ: Of(1, N::SP, U::I, N::FR) is a Spanish unit under French ownership.
  N owner = N::Undefined;
};
// Leaves the count at 0 and the other fields at their defaults, which does no harm because Build
// never reads them for a leader.
Item Lead(P leader) { return {leader}; }
Item Of(int count, N nation, U type, N owner = N::Undefined) { return {P::None, count, nation, type, owner}; }

// There is no count here, so one item is one ship; two ships of the same kind take two items.
struct ShipItem {
  N nation;
  Ship type;
};

// One month of the calendar. Either list may be empty: August 1810 has no ships, and AddDatedRows
// then makes no naval row.
struct DatedRow {
  YearMonth ym;
  std::vector<Item> land;
  std::vector<ShipItem> ships;
};

// The table is built on the first call and shared by later ones, hence the const reference.
// AddDatedRows stops at the first row whose month matches, so a month must appear only once; a
// second row for it would never be reached.
const std::vector<DatedRow>& DatedRows() {
  static const std::vector<DatedRow> rows = {
      {{1806, 1},
       {Lead(P::Eugene),    Lead(P::Murat),     Lead(P::Lambda_FR_E), Of(1, N::EN, U::I),   Of(1, N::EN, U::K),
        Lead(P::Uxbridge),  Of(1, N::SP, U::I), Of(1, N::PR, U::I),   Lead(P::Lambda_PR_B), Of(1, N::AU, U::I),
        Of(6, N::RU, U::I), Of(1, N::RU, U::C), Lead(P::Lambda_Ho),   Of(1, N::Ho, U::C),   Of(1, N::It, U::I),
        Of(1, N::Na, U::I), Of(1, N::Sz, U::I), Of(1, N::We, U::I),   Of(1, N::Wu, U::I),   Of(1, N::Pt, U::I)},
       {{N::FR, Ship::S}, {N::EN, Ship::S}}},
      {{1807, 1},
       {Lead(P::Bessieres),   Lead(P::Victor),      Lead(P::Lambda_FR_F), Of(1, N::FR, U::GC),  Of(1, N::EN, U::I),
        Of(1, N::EN, U::K),   Lead(P::Moore),       Of(1, N::SP, U::I),   Of(1, N::PR, U::I),   Lead(P::Blucher),
        Of(1, N::AU, U::I),   Lead(P::Lambda_AU_F), Lead(P::Lambda_AU_C), Lead(P::Lambda_AU_D), Lead(P::Lambda_AU_E),
        Lead(P::Lambda_RU_B), Of(6, N::RU, U::I),   Of(1, N::RU, U::C),   Of(1, N::Ba, U::I),   Of(1, N::Wu, U::I),
        Of(1, N::Ho, U::I),   Of(1, N::Pt, U::I),   Of(1, N::It, U::I),   Of(1, N::Na, U::I),   Of(1, N::Sz, U::I),
        Of(1, N::We, U::I),   Of(1, N::Rc, U::I),   Of(1, N::Po, U::I)},
       {{N::FR, Ship::S}, {N::EN, Ship::T}}},
      {{1808, 1},
       {Lead(P::Jerome),    Lead(P::Joseph),      Lead(P::Lambda_FR_G), Of(1, N::FR, U::GI), Of(3, N::EN, U::I),
        Of(1, N::EN, U::C), Lead(P::Wellington),  Lead(P::Beresford),   Lead(P::Hill),       Of(1, N::SP, U::I),
        Of(1, N::PR, U::I), Lead(P::Lambda_PR_C), Of(1, N::AU, U::I),   Of(1, N::Ba, U::I),  Of(1, N::Wu, U::I),
        Of(1, N::Ho, U::I), Of(1, N::Pt, U::I),   Of(1, N::It, U::I),   Of(1, N::Na, U::I),  Of(1, N::Sz, U::I),
        Of(1, N::Rc, U::I), Of(1, N::Po, U::I)},
       {{N::FR, Ship::S}, {N::EN, Ship::S}}},
      {{1809, 1},
       {Of(1, N::FR, U::I),   Of(1, N::EN, U::I),   Of(1, N::SP, U::I), Of(1, N::PR, U::I),   Of(1, N::AU, U::I),
        Lead(P::Lambda_AU_H), Lead(P::Lambda_AU_A), Lead(P::Louis),     Lead(P::Lambda_RU_C), Of(5, N::RU, U::I),
        Of(1, N::RU, U::GI),  Of(1, N::Ba, U::I),   Of(1, N::Wu, U::I), Of(1, N::Ho, U::I),   Of(1, N::Pt, U::I),
        Of(1, N::It, U::I),   Of(1, N::Na, U::I),   Of(1, N::Sz, U::I), Of(1, N::Rc, U::I),   Of(1, N::Po, U::I)},
       {{N::EN, Ship::T}}},
      {{1810, 1},
       {Of(1, N::FR, U::I), Of(1, N::EN, U::I), Of(1, N::SP, U::I), Of(1, N::PR, U::I), Of(1, N::AU, U::I),
        Lead(P::Schwarzenberg), Lead(P::Lambda_AU_B), Lead(P::Bellegarde), Lead(P::Docturov), Of(1, N::Ho, U::I),
        Of(1, N::Pt, U::I), Of(1, N::Na, U::I), Of(1, N::Po, U::I), Of(1, N::Sz, U::I), Of(1, N::Rc, U::I)},
       {{N::EN, Ship::S}}},
      {{1810, 8}, {Lead(P::BernadotteSW)}, {}},
      {{1811, 1},
       {Of(1, N::FR, U::I), Of(1, N::EN, U::I), Of(1, N::SP, U::I), Of(1, N::PR, U::I), Lead(P::Yorck), Lead(P::Bulow),
        Of(1, N::AU, U::I), Of(1, N::Ho, U::I), Of(1, N::Rc, U::I), Of(1, N::Na, U::I), Of(1, N::Po, U::I)},
       {}},
      {{1812, 1},
       {Lead(P::Lambda_FR_H), Of(4, N::FR, U::GI), Of(1, N::EN, U::I), Of(1, N::SP, U::I), Of(1, N::PR, U::I),
        Lead(P::Kleist), Of(1, N::AU, U::I), Lead(P::Tormasov), Lead(P::Wittgenstein), Of(1, N::RU, U::I),
        Of(1, N::Ho, U::I), Of(1, N::Rc, U::I), Of(1, N::Na, U::C), Of(1, N::Po, U::I)},
       {}},
      {{1813, 1},
       {Lead(P::Lambda_FR_I), Of(3, N::FR, U::GI), Of(1, N::EN, U::I), Of(1, N::SP, U::I), Of(1, N::PR, U::I),
        Of(1, N::AU, U::I), Of(1, N::RU, U::GI), Of(1, N::Po, U::I)},
       {}},
      {{1814, 1},
       {Of(3, N::FR, U::I), Of(1, N::EN, U::I), Of(1, N::SP, U::I), Of(1, N::PR, U::I), Of(1, N::AU, U::I),
        Of(1, N::Po, U::I)},
       {}},
  };
  return rows;
}

// The named leaders in play or due: on the map, in the pools, captured, injured or scheduled to come.
std::set<P> LeadersInPlayOrDue() {
  // A set, because the same leader may turn up in more than one of the sources below and the
  // callers only ask whether he is there.
  std::set<P> names;
  auto everywhere = GD::GetLandUnitsEverywhere([](const LandUnitPtr& unit) { return unit && unit->IsLeaderUnit(); });
  // The pool and the coming returns are walked without a filter, so ordinary units pass through
  // here too; AsLeader gives nothing for them and they are skipped.
  auto note = [&](const LandUnitPtr& unit) {
    if (auto leader = AsLeader(unit)) names.insert(leader->leaderName);
  };
  // Each source is tested before use, so one that gives nothing simply adds no names and the
  // others still count.
  if (everywhere)
    for (const auto& unit : everywhere->ToList()) note(unit);
  for (const auto& leader : GD::InjuredLeaders())
    if (leader) names.insert(leader->leaderName);
  if (auto pool = GD::LandForcePoolUncloned())
    for (const auto& unit : pool->ToList()) note(unit);
  // Leaders whose return is recorded but has not come yet count as well; otherwise a January row
  // could bring a second copy of a leader who is about to come back.
  if (auto due = GD::DynamicLandReinforcementToCome())
    for (const auto& unit : due->ToList()) note(unit);
  return names;
}

// Turns the lines into one group, in their order. The result is never null but may be empty, when
// no line yields a unit. With inPlay set, named leaders found in it are left out; with a null
// pointer nobody is, which is what AddEventRows wants, as its rows show what an event may bring
// whoever is in play.
std::shared_ptr<LandUnitGroup> Build(const std::vector<Item>& items, const std::set<P>* inPlay) {
  auto group = std::make_shared<LandUnitGroup>();
  for (const Item& item : items) {
    if (item.leader != P::None) {
      // Leaders for whom IsUnNamed holds skip the test, so they are added even when the set
      // contains the same name.
      if (inPlay && !Leader::IsUnNamed(item.leader) && inPlay->contains(item.leader)) {
        LogUtil::LogMessage("Grand campaign force pool: " + std::string(EnumName(item.leader)) +
                            " is already in play, the row leaves him out");
        continue;
      }
      group->Add(LandUnitPtr(std::make_shared<Leader>(item.leader)));
    } else if (auto units = LandUnit::BuildLandUnits(item.nation, item.type, item.count, item.owner)) {
      // A line for which no units could be built is passed over and the rest of the row still goes
      // in.
      group->Add(units);
    }
  }
  return group;
}

void Append(Rows& list, const Rows& more) { list.insert(list.end(), more.begin(), more.end()); }

// Schedules a row of a single land stack whose place is a text and not a set of hexes. Schedule
// takes a list of stacks, hence the vector of one.
std::shared_ptr<Reinforcement> Row(const YearMonth& ym, std::shared_ptr<LandUnitGroup> stack, std::string text,
                                   ReinforcementType type) {
  return Reinforcement::Schedule(ym.year, ym.month, std::vector<std::shared_ptr<LandUnitGroup>>{std::move(stack)},
                                 std::make_shared<MapLocation>(std::move(text)), type);
}

// Austria raises at most 28 Landwehr; Prussia 30, or 36 once a Polish kingdom has been formed.
int LandwehrLimit(const Scenario& scenario, N nation) {
  // Only Austria is tested for. Any other nation would get the Prussian figures, so a third nation
  // needs its own case before it is asked for here.
  if (nation == N::AU) return 28;
  return scenario.HasEvent(TheGrandCampaign::GCG_PO_KINGDOM) ||
                 scenario.HasEvent(TheGrandCampaign::GCG_PO_GREATERPOLAND)
             ? 36
             : 30;
}

// Counts by the nation of the unit and not by its owner, so landwehr under foreign ownership still
// uses up its nation's limit. If the search gives nothing the count is 0 and the whole limit is
// free.
int LandwehrAnywhere(N nation) {
  auto units = GD::GetLandUnitsEverywhere(
      [nation](const LandUnitPtr& unit) { return unit && unit->type() == U::L && unit->nationType() == nation; });
  return units ? units->Count() : 0;
}

}  // namespace

// Collects the rows for a month, which may be a real one or one of the two GameSequence markers
// for the every-month and events rows. Each step appends to the same list, starting from the rows
// of the base scenario, and the owners are settled at the end.
std::vector<std::shared_ptr<Reinforcement>> TheGrandCampaign::TurnReinforcement(const YearMonth& ym) const {
  Rows list = HistoricalScenario::TurnReinforcement(ym);
  auto sequence = GD::GameSequence();
  // Without a game sequence this stays a default YearMonth, so the code below needs no null test
  // of its own.
  const YearMonth current = sequence ? YearMonth{sequence->year, sequence->month} : YearMonth{};
  // The status of a war describes the present, so its rows belong to the month being played; a
  // look ahead at another month must not show them.
  if (ym == current) AddForeignWarRows(list, ym);
  AddDatedRows(list, ym);
  if (ym == GameSequence::GAMESEQUENCE_EACHMONTH) AddProductionRows(list, ym);
  if (ym == GameSequence::GAMESEQUENCE_EVENTSYEARMONTH) AddEventRows(list);
  // Both dates are needed: ym selects the recorded returns, while the rows made from them are
  // dated with the current month.
  AddDynamicRows(list, ym, current);
  // Must stay last: it goes over the finished list, and rows appended after it would keep whatever
  // owner they were built with.
  KeepOwnersOfConqueredNations(list);
  return list;
}

// The units a war off the map asks for as it starts, and what it gives back as it ends.
void TheGrandCampaign::AddForeignWarRows(Rows& list, const YearMonth& ym) const {
  for (const auto& war : foreignWars) {
    if (!war) continue;
    // Only the two turning points of a war yield rows. A war in any other status adds nothing, so
    // the same units are not asked for again while it runs.
    if (war->status == ForeignWarStatus::JustStarted) {
      std::string text = war->DisplayedText();
      // Land units and ships go into separate entries, since an entry is scheduled with stacks of
      // one kind. Each is tested by itself, so a war may ask for either, both or neither.
      auto land = war->RequiredLandUnits();
      if (land && land->Count() > 0) {
        // The group goes in as the war hands it over, without a clone, and the removal location
        // marks units that leave instead of arriving.
        auto entry = Reinforcement::Schedule(ym.year, ym.month, std::vector<std::shared_ptr<LandUnitGroup>>{land},
                                             std::make_shared<MapLocationRemoval>(text), ReinforcementType::ForeignWar);
        // The reinforcement type is the same for every war off the map, so the entry also carries
        // which war it serves.
        entry->foreignWarType = war->type;
        list.push_back(entry);
      }
      auto ships = war->RequiredNavalUnits();
      if (ships && ships->Count() > 0) {
        auto entry = Reinforcement::Schedule(ym.year, ym.month, std::vector<std::shared_ptr<NavalUnitGroup>>{ships},
                                             std::make_shared<MapLocationRemoval>(text), ReinforcementType::ForeignWar);
        entry->foreignWarType = war->type;
        list.push_back(entry);
      }
    } else if (war->status == ForeignWarStatus::JustEnded) {
      // The war makes these rows itself. They still pass through KeepOwnersOfConqueredNations
      // afterwards, which spares only entries of type ForeignWar.
      Append(list, war->ReinforcementAtEnd());
    }
  }
}

// The rows of the campaign's calendar for the month.
void TheGrandCampaign::AddDatedRows(Rows& list, const YearMonth& ym) const {
  for (const DatedRow& row : DatedRows()) {
    if (!(row.ym == ym)) continue;
    // BernadotteSW is a separate LeaderName, so the in-play test would not link him to Bernadotte.
    // The death is therefore checked here, and leaving the loop drops the whole row, which holds
    // nobody else.
    if (ym == YearMonth{1810, 8} && GD::IsLeaderKilled(P::Bernadotte)) break;
    // Worked out only once a row matches, because it searches every place a leader can be. For
    // January 1806 with Murat already on the map, the set holds his name, Build logs it and the
    // other lines of the row still go in.
    std::set<P> inPlay = LeadersInPlayOrDue();
    // Build never returns null, so its result can be dereferenced directly; a row whose leaders
    // are all in play passes an empty group.
    Append(list, BuildForcePoolReinforcement(ym, *Build(row.land, &inPlay)));
    // Ships get their own call because they travel in a naval group. January 1806 puts in two, one
    // French and one English; January 1811 has none and skips this.
    if (!row.ships.empty()) {
      NavalUnitGroup ships;
      for (const ShipItem& ship : row.ships) ships.Add(NavalUnit::BuildNavalUnit(ship.nation, ship.type));
      Append(list, BuildForcePoolReinforcement(ym, ships));
    }
    break;
  }
}

// Each month: the production points of the majors' cities and those saved, and the landwehr the
// rules let Austria and Prussia raise.
void TheGrandCampaign::AddProductionRows(Rows& list, const YearMonth& ym) const {
  // The landwehr rows at the end are dated with this marker, while the production and saved rows
  // carry ym.
  constexpr YearMonth kEvents = GameSequence::GAMESEQUENCE_EVENTSYEARMONTH;
  // Each of the four groups gathers the units of all nations in play and becomes at most one row,
  // so the loop over the nations has to finish before the rows are added.
  auto production = std::make_shared<LandUnitGroup>();
  auto landwehr = std::make_shared<LandUnitGroup>();
  auto naval = std::make_shared<LandUnitGroup>();
  auto saved = std::make_shared<LandUnitGroup>();
  // Counts below 1 are dropped here, so callers can pass a total of zero without checking it.
  auto tokens = [](LandUnitGroup& group, N nation, U type, int count) {
    if (count >= 1)
      if (auto units = LandUnit::BuildLandUnits(nation, type, count)) group.Add(units);
  };
  for (const auto& nation : GD::AllNations()) {
    if (!nation || nation->side == SideType::NotInPlay) continue;
    const N type = nation->nationType();
    // City production is worked out for majors alone. The saved points below are outside this
    // test, so a minor in play still shows what it has saved.
    if (nation->isMajor) {
      ProductionTriple cities = ProductionCities(type);
      // The cast drops any fraction: a total of 2.5 gives 2 units and 0.5 gives none.
      tokens(*production, type, U::Production, int(cities.general));
      tokens(*landwehr, type, U::Production_Landwehr, int(cities.landwehr));
      tokens(*naval, type, U::Production_Naval, int(cities.naval));
    }
    // The three kinds of saved points share one row, but each keeps its own unit type so that they
    // can be told apart.
    tokens(*saved, type, U::Production, GD::SavedProductionPoints(type, ProductionCityType::Production));
    tokens(*saved, type, U::Production_Landwehr, GD::SavedProductionPoints(type, ProductionCityType::Landwehr));
    tokens(*saved, type, U::Production_Naval, GD::SavedProductionPoints(type, ProductionCityType::Naval));
  }
  auto add = [&](const std::shared_ptr<LandUnitGroup>& group, std::string text) {
    // A group that stayed empty makes no row, so the screens show no heading without units under
    // it.
    if (group->Count() > 0) list.push_back(Row(ym, group, std::move(text), ReinforcementType::Production));
  };
  add(production, ProductionPointUnit::DisplayInfo(U::Production));
  add(landwehr, ProductionPointUnit::DisplayInfo(U::Production_Landwehr));
  add(naval, ProductionPointUnit::DisplayInfo(U::Production_Naval));
  add(saved, L::Str("Step_Production_SavedPts"));
  // One unit at most, and only while there is room: with 27 landwehr anywhere, 28 - 27 = 1 and the
  // row appears; with 28 the difference is 0 and it does not.
  if (MayNationBuildLandWehr(N::AU) && LandwehrLimit(*this, N::AU) - LandwehrAnywhere(N::AU) >= 1)
    list.push_back(Row(kEvents, LandUnit::BuildLandUnits(N::AU, U::L, 1),
                       L::Str("Scenario_GrandCampaign_Rules_Landwehr_AU"), ReinforcementType::ForcePool));
  if (MayNationBuildLandWehr(N::PR)) {
    // Prussia gets up to two, cut to the room left. At a limit of 30, 25 landwehr leave 5 and give
    // 2, 29 leave 1 and give 1, and 30 give no row. Once the limit is 36, the same 30 leave 6 and
    // give 2 again.
    int room = LandwehrLimit(*this, N::PR) - LandwehrAnywhere(N::PR);
    if (room >= 1)
      list.push_back(Row(kEvents, LandUnit::BuildLandUnits(N::PR, U::L, std::min(2, room)),
                         L::Str("Scenario_GrandCampaign_Rules_Landwehr_PR"), ReinforcementType::ForcePool));
  }
}

// The units the campaign's events may bring, each while its event has not happened.
void TheGrandCampaign::AddEventRows(Rows& list) const {
  constexpr YearMonth kEvents = GameSequence::GAMESEQUENCE_EVENTSYEARMONTH;
  // The condition is tested before Build runs, so a row that is not shown creates no units.
  // Leaders are not filtered, hence the nullptr.
  auto entry = [&](bool shown, std::vector<Item> items, const char* key) {
    if (shown) list.push_back(Row(kEvents, Build(items, nullptr), L::Str(key), ReinforcementType::ForcePool));
  };
  auto absent = [this](const std::string& key) { return !HasEvent(key); };
  // One answer settles all three Polish rows below: they are alternatives, and they disappear
  // together. That is also why Poniatowski can stand in each of them.
  const bool polishOpen = !PolishQuestionAnswered();
  auto sweden = GD::GetNation(N::Sw);
  entry(absent(InvasionKey(N::SP)), {Lead(P::Cuesta), Lead(P::Palafox), Of(10, N::SP, U::M), Of(6, N::SP, U::P)},
        "Scenario_GrandCampaign_Rules_Invasion_SP");
  entry(absent(InvasionKey(N::Pt)), {Of(6, N::Pt, U::M), Of(3, N::Pt, U::P)},
        "Scenario_GrandCampaign_Rules_Invasion_Pt");
  entry(absent(InvasionKey(N::FR)), {Of(2, N::FR, U::P)}, "Scenario_GrandCampaign_Rules_Invasion_FR");
  entry(!HasEvent(GCG_TILSIT), {Of(4, N::EN, U::I)}, "Scenario_GrandCampaign_Tilsit_After");
  entry(absent(InvasionKey(N::EN)), {Of(1, N::EN, U::L), Of(2, N::EN, U::M)},
        "Scenario_GrandCampaign_Rules_Invasion_EN");
  // The last argument matters here and in the next row: the units are of the invaded nation but
  // owned by France.
  entry(!HasEvent(GCG_MADRIDFR), {Of(1, N::SP, U::I, N::FR)}, "Scenario_GrandCampaign_Rules_MadridFR");
  entry(!HasEvent(GCG_LISBONFR), {Of(1, N::Pt, U::I, N::FR)}, "Scenario_GrandCampaign_Rules_LisbonFR");
  // The two landwehr rows are listed unconditionally, with the most a month can bring. Whether the
  // nation may build and has room left is tested in AddProductionRows.
  entry(true, {Of(1, N::AU, U::L)}, "Scenario_GrandCampaign_Rules_Landwehr_AU");
  entry(true, {Of(2, N::PR, U::L)}, "Scenario_GrandCampaign_Rules_Landwehr_PR");
  entry(polishOpen, {Of(4, N::Po, U::I), Lead(P::Poniatowski)}, "Scenario_GrandCampaign_Rules_Poland_Duchy");
  entry(polishOpen,
        {Of(6, N::PR, U::L), Of(4, N::RU, U::I), Of(8, N::Po, U::I), Of(1, N::Po, U::P), Lead(P::Poniatowski)},
        "Scenario_GrandCampaign_Rules_Poland_Kingdom");
  entry(polishOpen,
        {Of(6, N::PR, U::L), Lead(P::Gneisenau), Of(4, N::RU, U::I), Of(4, N::RU, U::GI), Of(10, N::Po, U::I),
         Of(2, N::Po, U::P), Lead(P::Poniatowski), Lead(P::Kosciuszko)},
        "Scenario_GrandCampaign_Rules_Poland_Greater");
  entry(!HasEvent(GCG_PRESBURG_VENETIA), {Of(2, N::It, U::I)}, "Scenario_GrandCampaign_Rules_Creation_Da");
  // The row disappears only when Tilsit has happened and Sweden is anti-French. Before Tilsit it
  // is shown whatever side Sweden is on, and a missing Sweden counts as not anti-French.
  entry(!HasEvent(GCG_TILSIT) || !sweden || sweden->side != SideType::AntiFrench,
        {Of(4, N::Sw, U::I), Of(1, N::Sw, U::C)}, "Scenario_GrandCampaign_Rules_Sweden");
  // Holland's annexation brings two rows under the same text, kept apart because the owners
  // differ: three French units, and ten Dutch ones (5 + 2 + 2 + 1) owned by England.
  const bool hollandStands = !HasEvent(AnnexedKey(N::Ho));
  entry(hollandStands, {Of(3, N::FR, U::I)}, "Scenario_GrandCampaign_Rules_Annex_Ho");
  entry(hollandStands,
        {Of(5, N::Ho, U::I, N::EN), Of(2, N::Ho, U::C, N::EN), Of(2, N::Ho, U::L, N::EN), Of(1, N::Ho, U::M, N::EN)},
        "Scenario_GrandCampaign_Rules_Annex_Ho");
}

// The returns the game recorded for the month: land units at their production hexes (Napoleon back
// from exile in Paris), ships in their ports or laid down.
void TheGrandCampaign::AddDynamicRows(Rows& list, const YearMonth& ym, const YearMonth& current) const {
  auto dynamicLand = GD::DynamicLandReinforcement(ym);
  if (dynamicLand && dynamicLand->Count() > 0)
    for (const auto& nation : Nation::AllNations()) {
      // One row per nation, because the place of arrival depends on the nation and an entry has a
      // single place.
      const N type = nation->nationType();
      auto mine = dynamicLand->GetAll([type](const LandUnitPtr& unit) { return unit && unit->nationType() == type; });
      if (!mine || mine->Count() == 0) continue;
      // Callers consume what they get: the game's own record of the returns stays as it is.
      auto stack = mine->Clone();
      std::shared_ptr<MapLocation> place;
      // Once the exile is recorded the whole French stack of the month arrives in Paris, not just
      // Napoleon. Before that, France goes through the production hexes like the others.
      if (type == N::FR && HasEvent(GCG_NAPO_EXILE)) {
        place = std::make_shared<MapLocationHexes>(std::string("Paris"));
      } else {
        // The first unit speaks for the whole stack when the place is looked up. It exists, since
        // empty groups were skipped above and the filter lets no null unit through.
        const LandUnit& first = *stack->First();
        auto hexes = ReinforcementArrival(first, ReinforcementType::Scheduled);
        // The heading may be missing, in which case the hexes stand with an empty text.
        auto text = ReinforcementArrivalText(first.ProductionNationType(), ReinforcementType::Scheduled, U::I);
        auto production = std::make_shared<MapLocationProductionHexes>(hexes, text.value_or(""));
        production->useSPLimit = false;
        place = production;
      }
      // The row is dated with the current month even when the returns were recorded under another
      // ym.
      list.push_back(Reinforcement::Schedule(current.year, current.month,
                                             std::vector<std::shared_ptr<LandUnitGroup>>{stack}, place,
                                             ReinforcementType::Scheduled));
    }

  auto dynamicNaval = GD::DynamicNavalReinforcement(ym);
  if (dynamicNaval && dynamicNaval->Count() > 0)
    for (const auto& nation : Nation::AllNations()) {
      const N type = nation->nationType();
      auto mine = dynamicNaval->GetAll([type](const NavalUnitPtr& ship) { return ship && ship->nationType() == type; });
      if (!mine || mine->Count() == 0) continue;
      // Cloned for the same reason as the land stack above: the recorded ships must not change
      // when a caller uses up the row.
      auto ships = mine->Clone();
      // The group is judged as a whole: if one of three ships is laid down, all three go into a
      // force pool row with no port. Only a group without such a ship arrives in the ports of its
      // nation.
      bool laidDown = ships->Has(
          [](const NavalUnitPtr& ship) { return ship && ship->buildStatus == NavalUnitBuildStatus::LaidDown; });
      std::vector<std::shared_ptr<NavalUnitGroup>> stacks{ships};
      if (laidDown)
        list.push_back(Reinforcement::Schedule(current.year, current.month, stacks, std::make_shared<MapLocation>(),
                                               ReinforcementType::ForcePool));
      else
        list.push_back(Reinforcement::Schedule(current.year, current.month, stacks,
                                               std::make_shared<MapLocationPortHexes>(type),
                                               ReinforcementType::Scheduled));
    }
}

// Works on the units in the list through their shared pointers, so the change of owner reaches
// whoever holds the same unit. That is why the wars off the map are left out.
void TheGrandCampaign::KeepOwnersOfConqueredNations(Rows& list) const {
  // The units a war off the map takes are the very units on the map: their owner stays.
  for (const auto& entry : list) {
    if (!entry || entry->type == ReinforcementType::ForeignWar) continue;
    for (const auto& stack : entry->stacks) {
      if (!stack) continue;
      for (const auto& unit : stack->ToList()) {
        // Nations whose units surrender upon conquest are passed over; the rest of this concerns
        // those whose units fight on.
        if (!unit || DoLandUnitsSurrenderUponConquest(unit->nationType())) continue;
        auto nation = GD::GetNation(unit->nationType());
        if (!nation || nation->conqueringNationType == N::Undefined) continue;
        // Units go to the nation's default ally and not to the conqueror. If a nation aligned with
        // France by default is conquered by England, its returning units are owned by France; if
        // France is itself the conqueror, the owner is left alone.
        if (nation->DefaultAlignedWith() != nation->conqueringNationType)
          unit->owningNationType = nation->DefaultAlignedWith();
      }
    }
  }
}
