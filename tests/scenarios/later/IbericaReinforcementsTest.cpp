// The Peninsular months: arrivals and departures with the leaders still alive, the departure of the
// Rhenish and Swiss troops counted from the map, the production of each month, the arrival places
// and their notes, and the landings that end a unit's move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/IbericaScenario.h"
#include "sequence/GameSequence.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using N = NationType;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// The fixture starts the Peninsular War once per test and keeps the scenario in war. Tests then
// shape the situation with forces, control, the month or a leader's whereabouts, and ask war
// again, since TurnReinforcement and the arrival lists are worked out from the state at the moment
// of the call. Entries turns a month into text for comparison, and the leader helpers move a
// leader between the map, the other places he can be in play, and nowhere.
class IbericaReinforcementsTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    // The base set-up has to run before a scenario can be started.
    EarlyScenarioTest::SetUp();
    war = std::dynamic_pointer_cast<IbericaScenario>(Start(ScenarioTitle::PeninsulaWar));
    // A fatal failure in SetUp keeps the test body from running, so tests can use war without
    // checking it.
    ASSERT_NE(war, nullptr);
  }
  // "Type [stack] text" of each entry of the month, the location's text in quotes when it has one.
  std::vector<std::string> Entries(const YearMonth& ym) const {
    std::vector<std::string> rows;
    for (const auto& entry : war->TurnReinforcement(ym)) {
      // All stacks of an entry are gathered in one temporary force, which lets Describe print them
      // in the same notation as forces on the map. An entry with several stacks therefore shows as
      // a single bracket.
      LandForce holder;
      for (const auto& stack : entry->stacks) holder.AddLandUnits(stack);
      std::string row = EnumName(entry->type) + " [" + Describe(holder) + "]";
      // A missing text adds nothing, while a text that is present but empty adds a pair of quotes.
      // The French production of May 1811 is such a case and ends in "".
      if (entry->locations && entry->locations->alternativeText)
        row += " \"" + *entry->locations->alternativeText + "\"";
      rows.push_back(row);
    }
    return rows;
  }
  static bool Contains(const std::vector<int>& hexes, int hex) {
    return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
  }
  // The leader's counter leaves the map, not as a loss; nothing when he is not on it.
  static void TakeOff(LeaderName name) {
    // The shared pointer keeps the leader alive after his force lets go of him, so Destroy can
    // still be called on him. The force is cleaned up last, once he is gone from it.
    auto leader = GD::FindLeader(name);
    if (!leader) return;
    auto force = leader->FindForce();
    ASSERT_NE(force, nullptr);
    force->RemoveLandUnit(leader);
    leader->Destroy(false);
    force->CleanUp(true);
    // A failed ASSERT here leaves only this helper, not the test that called it.
    ASSERT_EQ(GD::FindLeader(name), nullptr);
  }
  static bool IsNamed(const LandUnitPtr& unit, LeaderName name) {
    auto leader = AsLeader(unit);
    // AsLeader gives null for a unit that is no leader, so the pointer is tested before the name
    // is read.
    return leader && leader->leaderName == name;
  }
  // A null stack counts as zero, which spares the callers a check of their own.
  static int Named(const LandUnitGroup* stack, LeaderName name) {
    int count = 0;
    if (stack)
      for (const auto& unit : stack->ToList()) count += IsNamed(unit, name) ? 1 : 0;
    return count;
  }
  static std::shared_ptr<LandUnitGroup> Alone(LeaderName name) {
    auto group = std::make_shared<LandUnitGroup>();
    group->Add(LandUnitPtr(std::make_shared<Leader>(name)));
    return group;
  }
  static void NoLongerComing(LeaderName name, const YearMonth& ym) {
    // The leader is matched by name because Alone builds a new counter each time and nobody keeps
    // a pointer to it.
    GD::RemoveLandDynamicReinforcement(ym, [name](const LandUnitPtr& unit) { return IsNamed(unit, name); });
  }
  // Where a leader may be off the map but in play, each with the way back to nowhere.
  struct Whereabouts {
    // A test calls put, checks, and then calls undo with the same leader before it goes on to the
    // next place. Without the undo he would still be in play, and the next check could pass for
    // the wrong reason.
    const char* what;
    std::function<void(LeaderName)> put;
    std::function<void(LeaderName)> undo;
  };
  static std::vector<Whereabouts> Elsewhere() {
    // The month is worked out when put or undo runs, not when the list is built, so it follows the
    // current month. The lambdas that use next copy it with [=], because it is local to this
    // function and would be gone by the time they run.
    auto next = [] { return GD::GameSequence()->GetYearMonth(1); };
    return {
        {"a prisoner", [](LeaderName name) { GD::CaptureLandUnit(std::make_shared<Leader>(name)); },
         [](LeaderName name) { GD::FreeLeader(name, false); }},
        {"in the pool",
         [](LeaderName name) {
           // The pool takes two calls in this order: the leader is added, then the pending changes
           // are applied. The arrival or departure is asked for only after both.
           GD::AddToForcePool(LandUnitPtr(std::make_shared<Leader>(name)));
           GD::ApplyTempLossAndForcePool();
         },
         [](LeaderName name) { GD::RemoveFromForcePool(name); }},
        {"coming back by himself next month",
         [=](LeaderName name) { GD::AddDynamicLandReinforcement(next(), Alone(name)); },
         [=](LeaderName name) { NoLongerComing(name, next()); }},
    };
  }
  std::shared_ptr<IbericaScenario> war;
};

TEST_F(IbericaReinforcementsTest, MonthsOfTheScheduleWithTheirProduction) {
  // The expected rows are put together from the localized strings, so they hold whatever the
  // wording. A row such as "-1 " + die + " 3" has the number, the die text and the limit in that
  // order.
  const std::string die = L::Str("DieRoll_Greater");
  const std::string alternate = L::Str("Scenario_PeninsulaWar_AlternateFrenchArrival");
  struct Case {
    YearMonth ym;
    std::vector<std::string> rows;
  };
  // Each month is compared as a whole, so a missing, extra or reordered entry fails. The months
  // are asked for from the start of the game without moving to them, and the departures are thus
  // listed as scheduled, including Murat's.
  for (const Case& c : std::vector<Case>{
           {{1808, 6}, {"Scheduled [10 FR I, Victor, Lambda_FR_C]", "Production [1 FR Production]"}},
           {{1808, 7}, {"Scheduled [Joseph]", "Removal [Murat]", "Production [1 FR Production]"}},
           {{1811, 5}, {"Production [2 FR Production] \"\"", "Production [2 EN Production] \"-1 " + die + " 3\""}},
           {{1813, 3},
            {"Production [1 FR Production] \"-1 " + die + " 3\"", "Production [1 EN Production] \"-1 " + die + " 3\""}},
           {{1814, 1},
            {"Removal [4 FR I, 1 Minor C]", "Production [1 FR Production] \"-1 " + die + " 2\"",
             "Production [1 EN Production] \"-1 " + die + " 3\""}},
           {{1809, 2}, {"Removal [1 FR GC, 1 FR GI]", "Production [1 FR Production, 1 EN Production]"}},
       })
    EXPECT_EQ(Entries(c.ym), c.rows) << c.ym.year << "-" << c.ym.month;
  // If the string table lacked this entry and handed back the key, the other tests that compare
  // against it would prove little.
  EXPECT_NE(alternate, "Scenario_PeninsulaWar_AlternateFrenchArrival");
}

TEST_F(IbericaReinforcementsTest, TheMarkerMonthBringsSpainsAndPortugalsProductionOnly) {
  auto rows = Entries(GameSequence::GAMESEQUENCE_EACHMONTH);
  ASSERT_EQ(rows.size(), 1u);
  // The points are cut to whole numbers before they are put into the expected text.
  int spain = int(war->ProductionPoints(N::SP, GameSequence::GAMESEQUENCE_EACHMONTH).general);
  int portugal = int(war->ProductionPoints(N::Pt, GameSequence::GAMESEQUENCE_EACHMONTH).general);
  // A value of zero would make the expected row meaningless, so the test stops here before
  // building it.
  ASSERT_GT(spain, 0);
  ASSERT_GT(portugal, 0);
  EXPECT_EQ(rows[0], "Production [" + std::to_string(spain) + " SP Production, " + std::to_string(portugal) +
                         " Pt Production] \"" + L::Str("Production_SPPt_Points") + "\"");
  auto entry = war->TurnReinforcement(GameSequence::GAMESEQUENCE_EACHMONTH)[0];
  // The entry gives back the marker it was asked for and not a month of the calendar.
  EXPECT_EQ(entry->GetYearMonth(), GameSequence::GAMESEQUENCE_EACHMONTH);
}

TEST_F(IbericaReinforcementsTest, LeadersAlreadyKilledAreLeftOut) {
  GD::KillLeader(LeaderName::Murat);
  GD::KillLeader(LeaderName::Bessieres);
  // The entry that named only Murat disappears altogether, so July 1808 has two rows where the
  // full schedule has three. An entry with others in it stays and loses just the dead leader:
  // March 1809 keeps one Pt infantry and Lannes without Bessieres.
  EXPECT_EQ(Entries({1808, 7}), (std::vector<std::string>{"Scheduled [Joseph]", "Production [1 FR Production]"}));
  EXPECT_EQ(Entries({1809, 3})[1], "Removal [1 Pt I, Lannes]");
  EXPECT_EQ(Entries({1812, 4})[0], "Removal [3 FR I, 2 Minor I, Ney, Victor]");
}

// In the month itself a leader comes once at most: not while he is anywhere else in play, nor when
// his own return from a wound brings him, nor when dead.
TEST_F(IbericaReinforcementsTest, AnArrivalBringsALeaderOnlyWhenHeIsNowhereInPlay) {
  struct Case {
    LeaderName leader;
    YearMonth ym;
  };
  // The count runs over all entries but the departures, and over each of their stacks. A leader
  // brought both by the schedule and by his own return would count 2, which is how a double
  // arrival shows up.
  auto arrivals = [&](LeaderName name, const YearMonth& ym) {
    int count = 0;
    for (const auto& entry : war->TurnReinforcement(ym))
      if (entry->type != ReinforcementType::Removal)
        for (const auto& stack : entry->stacks) count += Named(stack.get(), name);
    return count;
  };
  for (const Case& c : std::vector<Case>{
           {LeaderName::Bessieres, {1810, 1}}, {LeaderName::Soult, {1813, 7}}, {LeaderName::Joseph, {1808, 7}}}) {
    SCOPED_TRACE(EnumName(c.leader));
    // The month has to be the current one, since the rule that looks at where a leader is applies
    // in the month itself.
    SetMonth(c.ym.year, c.ym.month);
    // He may already stand on the map from the set-up. He is taken off first so that the check of
    // "nowhere" starts from a known state.
    TakeOff(c.leader);
    EXPECT_EQ(arrivals(c.leader, c.ym), 1) << "nowhere";
    auto force = Place(Hex("Madrid"), N::FR, 1);
    force->AddLandUnit(std::make_shared<Leader>(c.leader));
    // The new counter must be found by name, otherwise the zero below would not come from his
    // being on the map.
    ASSERT_NE(GD::FindLeader(c.leader), nullptr);
    EXPECT_EQ(arrivals(c.leader, c.ym), 0) << "on the map";
    // Removing the force takes the leader with it and brings him back to nowhere before the other
    // places are tried.
    GD::RemoveForceFromPlay(force);
    for (const auto& place : Elsewhere()) {
      place.put(c.leader);
      EXPECT_EQ(arrivals(c.leader, c.ym), 0) << place.what;
      place.undo(c.leader);
    }
    // With 0 months to wait his own return falls in this month. The sum stays 1 and not 2 because
    // the scheduled stack then leaves him out.
    GD::InjureLeader(c.leader, 0);
    EXPECT_EQ(arrivals(c.leader, c.ym), 1) << "back from his wound this month";
    GD::InjureLeader(c.leader, 1);
    EXPECT_EQ(arrivals(c.leader, c.ym), 1) << "wounded until later, he comes early with the stack";
    GD::RemoveInjuredLeader(c.leader);
    // Death comes last because nothing here undoes it. Each case uses a different leader, so it
    // doesn't carry over into the next.
    GD::KillLeader(c.leader);
    EXPECT_EQ(arrivals(c.leader, c.ym), 0) << "killed";
  }
}

// A departure that names a leader without a counter on the map makes his side give up a unit of
// its choosing in his stead; in the month itself only a leader standing there is named.
TEST_F(IbericaReinforcementsTest, ADepartureTakesALeaderOnlyFromTheMap) {
  struct Case {
    LeaderName leader;
    YearMonth ym;
  };
  // How many of the month's departures name him, and how many units of their side's choosing the
  // departures ask for beyond what they name.
  auto departures = [&](LeaderName name, const YearMonth& ym) {
    std::pair<int, int> seen{0, 0};
    for (const auto& entry : war->TurnReinforcement(ym)) {
      // The check for an empty list comes before stacks[0] is read below.
      if (entry->type != ReinforcementType::Removal || entry->stacks.empty()) continue;
      seen.first += Named(entry->stacks[0].get(), name);
      // The split may yield nothing, an empty list or a null stack, and each of these adds no unit
      // to the second count.
      if (auto part = entry->SplitRemovalReinforcement(); part && !part->stacks.empty() && part->stacks[0])
        for (const auto& unit : part->stacks[0]->ToList())
          if (unit->type() == U::None) ++seen.second;
    }
    return seen;
  };
  // The French-owned Portuguese of March 1809 stand on the map, so that only the leaders matter.
  auto portuguese = Place(Hex("Lisbon"), N::Pt, 1);
  // The scheduled departure of that month names a Portuguese infantry unit in French ownership, so
  // the unit placed here needs this mark to match it.
  portuguese->GetLandUnits()[0]->owningNationType = N::FR;
  for (const Case& c : std::vector<Case>{
           {LeaderName::Murat, {1808, 7}}, {LeaderName::Bessieres, {1809, 3}}, {LeaderName::Soult, {1813, 2}}}) {
    SCOPED_TRACE(EnumName(c.leader));
    SetMonth(c.ym.year, c.ym.month);
    TakeOff(c.leader);
    auto force = Place(Hex("Madrid"), N::FR, 1);
    auto leader = std::make_shared<Leader>(c.leader);
    force->AddLandUnit(leader);
    EXPECT_EQ(departures(c.leader, c.ym), std::make_pair(1, 0)) << "on the map";
    // The infantry unit is still in the force after the leader has gone, so the force is taken off
    // separately on the next line.
    TakeOff(c.leader);
    GD::RemoveForceFromPlay(force);
    EXPECT_EQ(departures(c.leader, c.ym), std::make_pair(0, 0)) << "nowhere";
    GD::InjureLeader(c.leader, 2);
    EXPECT_EQ(departures(c.leader, c.ym), std::make_pair(0, 0)) << "wounded";
    GD::RemoveInjuredLeader(c.leader);
    for (const auto& place : Elsewhere()) {
      place.put(c.leader);
      EXPECT_EQ(departures(c.leader, c.ym), std::make_pair(0, 0)) << place.what;
      place.undo(c.leader);
    }
  }
}

TEST_F(IbericaReinforcementsTest, TheDepartureOfDecember1813CountsTheRhenishAndSwissOnTheMap) {
  // The set-up has Rhenish and Swiss troops of its own in reach of the count, so the map is
  // emptied to leave only those placed here.
  RemoveAllForces();
  Place(Hex("Madrid"), N::Rc, 2);
  auto third = Place(Hex("Toledo"), N::Rc, 1);
  // The destroyed unit must drop out of the count: two at Madrid and one at Toledo less this one
  // give the "2 Rc I" of the row.
  third->GetLandUnits()[0]->Destroy(false);
  auto rows = Entries({1813, 12});
  ASSERT_FALSE(rows.empty());
  // The French units and Soult come from the schedule and are listed although the map holds no
  // French force. Only the Rhenish and Swiss part follows the map.
  EXPECT_EQ(rows[0], "Removal [3 FR I, 1 FR C, Soult, 2 Rc I] \"" + L::Str("Scenario_PeninsulaWar_RemovalRSz") + "\"");
  Place(Hex("Toledo"), N::Sz, 1);
  Place(Hex("Toledo"), N::Rc, 1, false, U::C);
  // The count is kept apart by nation and by type: the cavalry at Toledo becomes its own "1 Rc C"
  // and the Swiss "1 Sz I", while the Rhenish infantry stays at 2.
  EXPECT_EQ(Entries({1813, 12})[0], "Removal [3 FR I, 1 FR C, Soult, 1 Rc C, 2 Rc I, 1 Sz I] \"" +
                                        L::Str("Scenario_PeninsulaWar_RemovalRSz") + "\"");
}

TEST_F(IbericaReinforcementsTest, TheFrenchArriveAtBayonneAndToulouseOrAtAnyFreeCityOfFrance) {
  RemoveAllForces();
  const int bayonne = Hex("Bayonne"), toulouse = Hex("Toulouse");
  EXPECT_EQ(war->ReinforcementArrival_FR(), (std::vector<int>{bayonne, toulouse}));
  EXPECT_EQ(war->ReinforcementArrivalText(N::FR, ReinforcementType::Scheduled, U::I), std::nullopt);
  // One enemy unit in Bayonne is enough to close it. Toulouse alone still serves, so the wider
  // choice of cities is not yet opened.
  Place(bayonne, N::SP, 1);
  EXPECT_EQ(war->ReinforcementArrival_FR(), std::vector<int>{toulouse});
  EXPECT_FALSE(war->FrenchArriveAtAnycity());
  for (const auto& entry : war->TurnReinforcement({1810, 2}))
    EXPECT_FALSE(entry->locations && entry->locations->alternativeText && !entry->locations->alternativeText->empty())
        << "no text while Toulouse is open";
  // With both places closed the list changes over to the other French cities.
  Place(toulouse, N::EN, 1);
  EXPECT_TRUE(war->FrenchArriveAtAnycity());
  auto everywhere = war->ReinforcementArrival_FR();
  // The expected list is the cities of France without the two closed ones. remove_if keeps the
  // order of the rest, so the order of arrival places is compared as well.
  auto cities = NationOf(N::FR)->CityHexes();
  cities.erase(std::remove_if(cities.begin(), cities.end(), [&](int hex) { return hex == bayonne || hex == toulouse; }),
               cities.end());
  EXPECT_EQ(everywhere, cities);
  auto entries = war->TurnReinforcement({1810, 2});
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0]->locations->alternativeText,
            std::optional<std::string>(L::Str("Scenario_PeninsulaWar_AlternateFrenchArrival")));
  // A replacement adds the production limit after the note on the arrival place, joined by ". ".
  // An It unit gets the same note as a French one.
  EXPECT_EQ(war->ReinforcementArrivalText(N::It, ReinforcementType::Replacement, U::I),
            L::Str("Scenario_PeninsulaWar_AlternateFrenchArrival") + ". " + L::Str("Step_Production_SPLimit"))
      << "a satellite of France";
}

TEST_F(IbericaReinforcementsTest, WithEveryCityOfFranceHeldTheFrenchUnitIsForfeitedWithALogLine) {
  RemoveAllForces();
  // An enemy in each French city leaves the wider choice empty too, so there is no place left to
  // fall back on.
  for (int hex : NationOf(N::FR)->CityHexes()) Place(hex, N::EN, 1);
  EXPECT_TRUE(war->ReinforcementArrival_FR().empty());
  EXPECT_TRUE(test_support::LogContains("no free hex for FR I; the unit is forfeited"));
  SetMonth(1810, 2);
  int french = 0;
  for (const auto& entry : war->TurnReinforcement({1810, 2})) {
    // The entry is still listed in the month. What changes is that it may not arrive, so both the
    // entry and its MayArrive have to be looked at.
    if (entry->type != ReinforcementType::Scheduled || entry->side != PFR) continue;
    ++french;
    EXPECT_FALSE(entry->MayArrive()) << "nothing arrives";
  }
  // The count shows that the loop met a French arrival, without which the check inside it would
  // never have run.
  EXPECT_EQ(french, 1);
}

TEST_F(IbericaReinforcementsTest, FrenchOwnedSpaniardsArriveAtMadridAndPortugueseAtLisbonWhoeverHoldsThem) {
  RemoveAllForces();
  // Madrid is made as hostile as possible, with AntiFrench control and three Spanish units, and
  // must still be offered.
  Control("Madrid", AFR);
  Place(Hex("Madrid"), N::SP, 3);
  auto spaniard = LandUnit::BuildLandUnit(N::SP, U::I);
  // The owner decides the list: with this mark the Spaniard gets the two French places and Madrid
  // after them, instead of the Spanish arrival places.
  spaniard->owningNationType = N::FR;
  EXPECT_EQ(war->ReinforcementArrival(*spaniard, ReinforcementType::Scheduled),
            (std::vector<int>{Hex("Bayonne"), Hex("Toulouse"), Hex("Madrid")}));
  auto portuguese = LandUnit::BuildLandUnit(N::Pt, U::I);
  portuguese->owningNationType = N::FR;
  EXPECT_EQ(war->ReinforcementArrival(*portuguese, ReinforcementType::Scheduled),
            (std::vector<int>{Hex("Bayonne"), Hex("Toulouse"), Hex("Lisbon")}));
}

TEST_F(IbericaReinforcementsTest, TheEnglishAlwaysListGibraltarAndTheSeaLast) {
  RemoveAllForces();
  auto english = war->ReinforcementArrival_EN();
  // The size is checked first because size() - 2 is unsigned and would wrap around on a shorter
  // list.
  ASSERT_GE(english.size(), 3u);
  EXPECT_EQ(english[english.size() - 2], Hex("Gibraltar"));
  EXPECT_EQ(english.back(), IbericaScenario::kAtSeaHex);
  EXPECT_TRUE(Contains(english, Hex("Lisbon")));
  EXPECT_FALSE(Contains(english, Hex("Madrid"))) << "inland";
  // Every coastal city held by the French: the open coast, then Gibraltar and the sea.
  std::vector<int> coast;
  // All coastal hexes of both nations are noted, but the French are placed only on those with a
  // city. The open coast stays free and is what the list should now offer.
  for (N nation : {N::SP, N::Pt})
    for (int hex : NationOf(nation)->Territory())
      if (Map()->HasCoastalHex(hex)) {
        coast.push_back(hex);
        if (Map()->HasCity(hex)) Place(hex, N::FR, 1);
      }
  auto held = war->ReinforcementArrival_EN();
  ASSERT_GE(held.size(), 2u);
  EXPECT_EQ(held.back(), IbericaScenario::kAtSeaHex);
  EXPECT_EQ(held[held.size() - 2], Hex("Gibraltar"));
  // The last two entries, Gibraltar and the sea, are left out of the loop. Writing i + 2 < size()
  // avoids subtracting from an unsigned number: with five entries it visits 0, 1 and 2.
  for (std::size_t i = 0; i + 2 < held.size(); ++i) {
    EXPECT_FALSE(Map()->HasCity(held[i])) << held[i];
    EXPECT_TRUE(Contains(coast, held[i])) << held[i];
  }
  // More than two entries means the loop above had hexes to check.
  EXPECT_GT(held.size(), 2u) << "the open coast";
  // The two English notes follow each other directly, unlike the notes joined by ". " elsewhere.
  EXPECT_EQ(war->ReinforcementArrivalText(N::EN, ReinforcementType::Scheduled, U::I),
            L::Str("Scenario_PeninsulaWar_SpecialRules_EnglishReplacement") +
                L::Str("Scenario_PeninsulaWar_SpecialRules_EnglishReplacementGib"));
}

TEST_F(IbericaReinforcementsTest, SpanishReplacementsGoToFreeCitiesAndReinforcementsToTheFreeCoast) {
  RemoveAllForces();
  const int madrid = Hex("Madrid");
  Place(madrid, N::FR, 1);
  auto infantry = LandUnit::BuildLandUnit(N::SP, U::I);
  // The same unit is asked about twice, so the difference between the lists comes from the kind of
  // reinforcement alone: replacements go to cities, scheduled units to the coast.
  auto replacement = war->ReinforcementArrival(*infantry, ReinforcementType::Replacement);
  auto scheduled = war->ReinforcementArrival(*infantry, ReinforcementType::Scheduled);
  EXPECT_FALSE(Contains(replacement, madrid));
  // An empty list would pass the check for Madrid and the loop below without proving anything.
  EXPECT_FALSE(replacement.empty());
  for (int hex : replacement) EXPECT_TRUE(Map()->HasCity(hex) && NationOf(N::SP)->TerritoryContains(hex)) << hex;
  // The flag turns true at the first coastal hex without a city, which shows that scheduled units
  // are not confined to ports.
  bool openCoast = false;
  for (int hex : scheduled) {
    EXPECT_TRUE(Map()->HasCoastalHex(hex) && NationOf(N::SP)->TerritoryContains(hex)) << hex;
    openCoast = openCoast || !Map()->HasCity(hex);
  }
  EXPECT_TRUE(openCoast) << "coastal hexes with or without a city";
  // A departure has no place of arrival, and neither has a nation such as AU that has no arrival
  // rule in this war. Both give an empty list.
  EXPECT_TRUE(war->ReinforcementArrival(*infantry, ReinforcementType::Removal).empty());
  EXPECT_TRUE(war->ReinforcementArrival(*LandUnit::BuildLandUnit(N::AU, U::I), ReinforcementType::Scheduled).empty());
  EXPECT_EQ(war->ReinforcementArrivalText(N::SP, ReinforcementType::Scheduled, U::I),
            L::Str("Scenario_PeninsulaWar_SpecialRules_SpanishReinforcement"));
  // A Pt replacement takes the Spanish note, with the production limit added as for the French. A
  // scheduled SP unit gets a note without the limit, and a partisan none.
  EXPECT_EQ(war->ReinforcementArrivalText(N::Pt, ReinforcementType::Replacement, U::M),
            L::Str("Scenario_PeninsulaWar_SpecialRules_SpanishReplacement") + ". " + L::Str("Step_Production_SPLimit"));
  EXPECT_EQ(war->ReinforcementArrivalText(N::SP, ReinforcementType::Scheduled, U::P), std::nullopt);
}

TEST_F(IbericaReinforcementsTest, UnitsLandedOutsideACityWaitAMonthButPartisans) {
  RemoveAllForces();
  // The value -1 stands for no beach found. The search stops at the first coastal Spanish hex
  // without a city, and the ASSERT keeps the cases from running on -1.
  int beach = -1;
  for (int hex : NationOf(N::SP)->Territory())
    if (Map()->HasCoastalHex(hex) && !Map()->HasCity(hex)) {
      beach = hex;
      break;
    }
  ASSERT_GT(beach, 0);
  struct Case {
    const char* what;
    U type;
    int hex;
    bool stopped;
  };
  // Two things decide: the hex and the type. Infantry is stopped on a beach and at sea but not in
  // a city, while a partisan on the same beach goes on.
  for (const Case& c : std::vector<Case>{{"infantry on a beach", U::I, beach, true},
                                         {"partisan on a beach", U::P, beach, false},
                                         {"infantry at sea", U::I, IbericaScenario::kAtSeaHex, true},
                                         {"infantry in a city", U::I, Hex("Cadix"), false}}) {
    // The map is cleared for each case because the first two share the beach, and the infantry
    // stopped there must not mix with the partisan.
    RemoveAllForces();
    auto force = Place(c.hex, N::SP, 1, false, c.type);
    // The group is built from the units of the placed force, so the effect of the landing can be
    // read from that force afterwards.
    LandUnitGroup landed(force->GetLandUnits());
    war->OnReinforcementArrival(landed, c.hex);
    // Three signs must agree: both flags on the force and the movement left to its unit. Comparing
    // with stopped checks the free cases too, where the flags stay false and some movement
    // remains.
    EXPECT_EQ(force->hasMoved, c.stopped) << c.what;
    EXPECT_EQ(force->hasForcedMarch, c.stopped) << c.what;
    EXPECT_EQ(force->GetLandUnits()[0]->MovementAllowanceRemaining() <= 0, c.stopped) << c.what;
  }
}

}  // namespace
