// The rules of 1812 on the map of Europe: alliance results through the real alliance segment with
// scripted dice, the contingents' leash, supply, the monthly lists, the pool, morale, Davout, the
// texts, and the statics answering alike while another scenario runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/Segment.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;

// Each test starts a fresh 1812 game, bends one or two conditions such as month, control, alliance
// points or nation side, and then asks the scenario directly or lets the real alliance segment act
// on it. Dice come from a scripted queue, so outcomes are fixed. Alliance answers are cached by
// the scenario, so changed points or months need a cache reset before the next question.
class CampaignInRussiaRulesTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    // Queued before Start, so that rolls made while the scenario is built come out alike in each
    // test. The last test queues the same pair before starting its second game.
    test_support::ScriptRolls({1, 2});
    // The cast gives null if another class was started, and the assertion then ends the set-up.
    russia = std::dynamic_pointer_cast<TheCampaignInRussia>(Start(ScenarioTitle::Russia));
    ASSERT_NE(russia, nullptr);
  }
  // The side's alliance segment of the month rolls the die given; the modifier is pushed to its
  // bound through the alliance points.
  void RollAlliance(SideType side, int year, int month, int die) {
    // The month goes first, then the points, then the cache reset, and the die last, so nothing
    // earlier can use it up. With the points at 50 to 0, France's rolls are pulled down and
    // Russia's up: in the tests a 2 for France still gives the zero, and a 5 for Russia the seven.
    SetMonth(year, month);
    russia->allianceVP[side == PFR ? PFR : AFR] = 50;
    russia->allianceVP[side == PFR ? AFR : PFR] = 0;
    // Without this the segment could roll with the modifier worked out from the old points.
    russia->ResetAllianceCache();
    auto sequence = GD::GameSequence();
    // Moves the game to the side's own alliance segment, so that the sequence and the segment
    // rolled below agree.
    for (int number : sequence->GetSegmentNumbers<AllianceSegment>())
      if (sequence->segments.at(number)->side == side) sequence->segmentNumber = number;
    test_support::ScriptRolls({die});
    AllianceSegment(side).Roll();
    // An empty queue proves that the die was used; a segment that declined to roll would leave it
    // there.
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u) << "the segment rolled";
    test_support::ScriptRolls({});
  }
  // "nation message" of the scenario entries of the log, oldest first.
  static std::vector<std::string> ScenarioEntries() {
    std::vector<std::string> rows;
    // Entries of other kinds fail the cast and are skipped. The raw message is the text key, so
    // the rows do not depend on the language.
    for (const auto& entry : GD::GetLogEvents())
      if (auto scenario = std::dynamic_pointer_cast<ScenarioLogEvent>(entry))
        rows.push_back(EnumName(scenario->side) + " " + EnumName(scenario->nationType) + " " + scenario->RawMessage());
    return rows;
  }
  static int UnitsOf(N nation) {
    int count = 0;
    // Counts by the nation of each unit, so men stacked under another nation's leader are
    // included.
    for (const auto& force : later_war::ForcesInPlay(false))
      count += force->landForceGroup().LandUnitCountByNation(nation);
    return count;
  }
  static void Clear(int hex) {
    for (const auto& force : ForcesAt(hex)) GD::RemoveForceFromPlay(force);
  }
  // A hex at the distance from the place with neighbours one nearer, as far and one farther.
  static std::vector<int> Steps(const char* place, int distance) {
    int centre = Hex(place);
    for (int hex : Map()->LandHexesWithinRange(distance, distance, centre)) {
      // Slot 0 is the hex itself. The -1 marks a slot no neighbour has filled yet.
      std::vector<int> found{hex, -1, -1, -1};
      for (int next : Map()->LandHexesWithinRange(1, 1, hex)) {
        int d = Map()->AirDistance(next, centre);
        // Neighbouring hexes differ by at most one in distance, so the index stays within 1 to 3:
        // for distance 9, a neighbour at 8 goes to slot 1, at 9 to slot 2 and at 10 to slot 3. A
        // later neighbour at the same distance replaces an earlier one.
        found[std::size_t(d - distance + 2)] = next;
      }
      if (found[1] > 0 && found[2] > 0 && found[3] > 0) return found;
    }
    // Empty when no hex has all three kinds of neighbour, so the result's size must be checked
    // before a slot is read.
    return {};
  }

  std::shared_ptr<TheCampaignInRussia> russia;
};

TEST_F(CampaignInRussiaRulesTest, AZeroBringsOneAustrianInfantryToLembergEachTime) {
  // Two months with different dice, both ending in the zero, show that the event repeats and is
  // not a single gift.
  RollAlliance(PFR, 1812, 11, 1);
  RollAlliance(PFR, 1812, 12, 2);
  EXPECT_EQ(russia->allianceZero, 2);
  auto lemberg = ForcesAt(Hex("Lemberg"));
  // The second arrival stands as a force of its own and does not merge with the first.
  ASSERT_EQ(lemberg.size(), 2u);
  for (const auto& force : lemberg) {
    EXPECT_EQ(Describe(*force), "1 AU I");
    // The French expeditionary mark makes these men a contingent; an Austrian unit without it is
    // not recalled by a seven.
    EXPECT_EQ(force->GetLandUnits().front()->expeditionaryForce, N::FR);
    EXPECT_EQ(force->side(), PFR);
  }
  EXPECT_EQ(ScenarioEntries(), (std::vector<std::string>{"Both AU Scenario_Russia_Alliance_Zero",
                                                         "Both AU Scenario_Russia_Alliance_Zero"}));
}

TEST_F(CampaignInRussiaRulesTest, TheFirstSevenSendsNapoleonHomeAndRecallsTheContingents) {
  // Both forces are fetched before the roll, because afterwards their leaders are gone and could
  // no longer lead to them.
  auto dresden = ForceOf(LeaderName::Napoleon);
  auto yorck = ForceOf(LeaderName::Yorck);
  ASSERT_TRUE(dresden && yorck);
  // An Austrian bought for France, without the mark, stays.
  auto bought = Place(Hex("Cracow"), N::AU, 1);
  EXPECT_TRUE(russia->AllianceMaySevenOccur());
  // As the first seven of the game, this roll triggers both effects, Napoleon's departure and the
  // recall.
  RollAlliance(AFR, 1812, 11, 6);
  EXPECT_EQ(russia->allianceSeven, 1);
  EXPECT_EQ(GD::FindLeader(LeaderName::Napoleon), nullptr);
  // Only the leader changes here; the It, Na and Rc infantry are not subject to the recall.
  EXPECT_EQ(Describe(*dresden), "Lambda_FR_A, 2 It I, 1 Na I, 2 Rc I");
  // The Prussians leave a mixed force, while the Po and Wu infantry stay behind under a
  // replacement leader.
  EXPECT_EQ(Describe(*yorck), "Lambda_FR_F, 1 Po I, 1 Wu I");
  EXPECT_TRUE(ForcesAt(2940).empty()) << "Schwarzenberg's corps went home";
  EXPECT_EQ(Describe(*bought), "1 AU I");
  EXPECT_EQ(UnitsOf(N::PR), 0);
  // The one Austrian left is the unit bought above.
  EXPECT_EQ(UnitsOf(N::AU), 1);
  // Seven_2 tells of Napoleon and Seven_1 of the contingents, and they are logged in that order.
  EXPECT_EQ(ScenarioEntries(), (std::vector<std::string>{"Both Undefined Scenario_Russia_Alliance_Seven_2",
                                                         "Both Undefined Scenario_Russia_Alliance_Seven_1"}));
  // Going home is no loss, under any flag.
  for (N nation : {N::FR, N::PR, N::AU})
    for (U type : {U::I, U::C}) EXPECT_EQ(GD::GetLandLosses(nation, type), 0) << EnumName(nation) << EnumName(type);
  // One Austrian still stands: another 7 may come.
  EXPECT_TRUE(russia->AllianceMaySevenOccur());
  // With the last Austrian gone and Napoleon already sent home, another seven would have nothing
  // to do, so it may no longer occur.
  GD::RemoveForceFromPlay(bought);
  EXPECT_FALSE(russia->AllianceMaySevenOccur());
}

TEST_F(CampaignInRussiaRulesTest, ASecondSevenLeavesNapoleonAndSparesANationThatChangedSides) {
  // Makes the roll below the second seven without playing out the first, so Napoleon is still on
  // the map to be spared.
  russia->allianceSeven = 1;
  // Changed before the roll: the recall looks at the nation's side at that moment, so the
  // Prussians stay while the Austrians at 2940 still leave.
  GD::GetNation(N::PR)->side = AFR;
  RollAlliance(AFR, 1812, 12, 6);
  EXPECT_EQ(russia->allianceSeven, 2);
  EXPECT_NE(GD::FindLeader(LeaderName::Napoleon), nullptr);
  EXPECT_EQ(UnitsOf(N::PR), 6) << "Prussia's men fight on for their own side now";
  EXPECT_TRUE(ForcesAt(2940).empty());
  EXPECT_EQ(ScenarioEntries(), (std::vector<std::string>{"Both Undefined Scenario_Russia_Alliance_Seven_1"}));
}

TEST_F(CampaignInRussiaRulesTest, AFirstSevenWithoutContingentsStillSendsNapoleonHome) {
  // A force is removed whole if it holds even one Austrian or Prussian unit, which leaves the
  // recall nothing to find.
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->landForceGroup().LandUnitCountByNation(N::AU) + force->landForceGroup().LandUnitCountByNation(N::PR))
      GD::RemoveForceFromPlay(force);
  // The first seven may come even with no contingents in play, because Napoleon can still be sent
  // home.
  EXPECT_TRUE(russia->AllianceMaySevenOccur()) << "before the first 7";
  RollAlliance(AFR, 1812, 11, 5);
  EXPECT_EQ(GD::FindLeader(LeaderName::Napoleon), nullptr);
  // Only Napoleon's entry appears; a recall that finds nobody writes none.
  EXPECT_EQ(ScenarioEntries(), (std::vector<std::string>{"Both Undefined Scenario_Russia_Alliance_Seven_2"}));
  EXPECT_FALSE(russia->AllianceMaySevenOccur());
}

TEST_F(CampaignInRussiaRulesTest, RussiaFirstRollsInNovember) {
  // Gives Russia points to roll with, so that the month alone decides the answers below.
  russia->allianceVP[AFR] = 10;
  struct Case {
    int month;
    bool rolls;
  };
  for (const Case& c : std::vector<Case>{{6, false}, {10, false}, {11, true}, {12, true}}) {
    SetMonth(1812, c.month);
    // The answer is cached, so without a reset each month could repeat the one before it.
    russia->ResetAllianceCache();
    EXPECT_EQ(russia->AllianceMaySideRoll(AFR), c.rolls) << c.month;
  }
}

TEST_F(CampaignInRussiaRulesTest, AllianceCitiesCountMajorCitiesOfTheEast) {
  // Taken as a baseline, so the checks below follow changes of one city and do not depend on how
  // many Russia holds at the start.
  int russian = russia->AllianceCity(AFR);
  EXPECT_EQ(russia->AllianceCity(PFR), 0);
  EXPECT_GT(russian, 0);
  ASSERT_EQ(Map()->GetMapArea(Hex("Moscow")), 4);
  ASSERT_TRUE(Map()->HasMajorOrCapitalCity(Hex("Moscow")));
  // One capture moves both counts: France goes from 0 to 1 and Russia loses one.
  Control("Moscow", PFR);
  EXPECT_EQ(russia->AllianceCity(PFR), 1);
  EXPECT_EQ(russia->AllianceCity(AFR), russian - 1);
  // A city of area 3 helps Russia only.
  ASSERT_EQ(Map()->GetMapArea(Hex("Warsaw")), 3);
  ASSERT_TRUE(Map()->HasMajorOrCapitalCity(Hex("Warsaw")));
  Control("Warsaw", AFR);
  // Losing Moscow and gaining Warsaw cancel out: russian - 1 + 1.
  EXPECT_EQ(russia->AllianceCity(AFR), russian);
  Control("Warsaw", PFR);
  // Still only Moscow, as Warsaw in French hands adds nothing.
  EXPECT_EQ(russia->AllianceCity(PFR), 1);
}

TEST_F(CampaignInRussiaRulesTest, ContingentsStayOnTheirLeash) {
  struct Case {
    const char* base;
    N nation;
    int from;  // distance from the base
    bool antiFrench;
    std::vector<bool> mayMove;  // to one nearer, as far, one farther
  };
  // The leash is seven hexes. From 6 a step to 7 is allowed; from 7 a step to 8 is not. A force
  // already beyond it, as at 9, may come nearer or keep its distance but not go farther. Once the
  // nation is anti-French, the leash falls away.
  for (const Case& c : std::vector<Case>{
           {"Memel", N::PR, 9, false, {true, true, false}},
           {"Memel", N::PR, 6, false, {true, true, true}},
           {"Memel", N::PR, 7, false, {true, true, false}},
           {"Memel", N::PR, 9, true, {true, true, true}},
           {"Lemberg", N::AU, 9, false, {true, true, false}},
           {"Lemberg", N::AU, 6, false, {true, true, true}},
           {"Lemberg", N::AU, 7, false, {true, true, false}},
           {"Lemberg", N::AU, 9, true, {true, true, true}},
       }) {
    // The nation's side decides whether the leash holds, so it is set before the force is placed
    // and put back at the end of each row.
    GD::GetNation(c.nation)->side = c.antiFrench ? AFR : PFR;
    auto steps = Steps(c.base, c.from);
    ASSERT_EQ(steps.size(), 4u) << c.base << c.from;
    auto force = Place(steps[0], c.nation, 1);
    // A French escort changes nothing.
    force->AddLandUnit(LandUnit::BuildLandUnit(N::FR, U::I));
    // True for the anti-French rows as well: it says that the force needs asking hex by hex, while
    // the hex check decides whether it may go.
    EXPECT_EQ(russia->HasConstraintsOnMovement(*force), true);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(russia->ForceMayMoveIntoHex(*force, steps[std::size_t(i) + 1]), c.mayMove[std::size_t(i)])
          << c.base << " from " << c.from << " to " << c.from - 1 + i << (c.antiFrench ? " anti-French" : "");
    // Cleared away so that the next row, which may start from the same hex, does not meet this
    // force.
    GD::RemoveForceFromPlay(force);
    GD::GetNation(c.nation)->side = PFR;
  }
  // A French force, or one with only an Austrian leader, is free.
  auto steps = Steps("Lemberg", 9);
  auto french = Place(steps[0], N::FR, 1);
  EXPECT_FALSE(russia->HasConstraintsOnMovement(*french));
  EXPECT_TRUE(russia->ForceMayMoveIntoHex(*french, steps[3]));
  // The rule looks at units, not leaders, so adding an Austrian leader must leave both answers as
  // they were.
  french->AddLandUnit(std::make_shared<Leader>(LeaderName::Schwarzenberg));
  EXPECT_FALSE(russia->HasConstraintsOnMovement(*french));
  EXPECT_TRUE(russia->ForceMayMoveIntoHex(*french, steps[3]));
}

TEST_F(CampaignInRussiaRulesTest, SupplyComesFromHomeCitiesAndFrenchDepotsOfTheStart) {
  auto color = [](N nation) { return GD::GetNation(nation)->color(); };
  auto french = ForceOf(LeaderName::Davout);
  auto russian = ForceOf(LeaderName::Barclay);
  auto prussian = ForceOf(LeaderName::Yorck);
  auto austrian = ForcesAt(2940).front();
  // These two facts make Thorn a fair test: it meets the condition of being held from the start,
  // so only the lack of a major city can refuse it.
  ASSERT_FALSE(Map()->HasMajorOrCapitalCity(Hex("Thorn")));
  ASSERT_TRUE(Map()->HasHexBeenInitallyControlled(Hex("Thorn"), PFR));
  // Forces standing in these cities could influence the answer, as the raiders do further down, so
  // both are emptied first.
  for (const char* city : {"Riga", "Moscow"}) Clear(Hex(city));
  Control("Riga", PFR);
  // The control mark "*" is not Russia's original hold, so Kiev no longer supplies Russia although
  // it is a Russian city.
  Map()->SetControl(Hex("Kiev"), "*");
  struct Case {
    const char* city;
    std::shared_ptr<LandForce> force;
    N colour;
    bool source;
  };
  // The colour is passed apart from the force. Königsberg therefore appears twice, supplying
  // Prussians under their own colour and Frenchmen under the French one.
  for (const Case& c : std::vector<Case>{
           {"Warsaw", french, N::FR, true},
           {"Dresden", french, N::FR, true},
           {"Riga", french, N::FR, false},  // captured during play
           {"Moscow", russian, N::RU, true},
           {"Riga", russian, N::RU, false},  // held by the enemy
           {"Kiev", russian, N::RU, false},  // retaken: "*"
           {"Warsaw", russian, N::RU, false},
           {"Königsberg", prussian, N::PR, true},
           {"Lemberg", austrian, N::AU, true},
           {"Königsberg", french, N::FR, true},
           {"Thorn", french, N::FR, false},  // held from the start, but no major city
       })
    EXPECT_EQ(russia->IsCitySupplySource(Hex(c.city), *c.force, color(c.colour), Hex(c.city)), c.source)
        << c.city << " " << EnumName(c.colour);
  // Enemy combat steps on the city itself cut it off.
  auto raiders = Place(Hex("Moscow"), N::FR, 1);
  // Control of Moscow has not changed here; the single enemy step in the hex is enough to refuse
  // supply.
  EXPECT_FALSE(russia->IsCitySupplySource(Hex("Moscow"), *russian, color(N::RU), Hex("Moscow")));
  GD::RemoveForceFromPlay(raiders);
  // Supply returns as soon as the raiders are gone, so the cut leaves no lasting mark.
  EXPECT_TRUE(russia->IsCitySupplySource(Hex("Moscow"), *russian, color(N::RU), Hex("Moscow")));
}

TEST_F(CampaignInRussiaRulesTest, DatedRowsArriveInTheirMonths) {
  struct Case {
    int month;
    std::vector<std::string> rows;
  };
  auto at = [](const char* city) { return " at " + std::to_string(Hex(city)); };
  // The empty months matter as much as the full ones: the replacements that come every month are
  // listed under a date of their own and must not show up among the dated rows.
  for (const Case& c : std::vector<Case>{
           {5, {}},
           {6, {}},
           {7, {}},
           {8, {"Scheduled AntiFrench [Lambda_RU_B, 5 RU I, 2 RU C]" + at("Kiev")}},
           {9,
            {"Scheduled AntiFrench [Kutuzov]" + at("Moscow"),
             "Scheduled AntiFrench [Lambda_RU_C, 5 RU I]" + at("St. Petersburg")}},
           {10,
            {"Scheduled ProFrench [2 FR C]" + at("Danzig"), "Scheduled AntiFrench [2 RU CC]" + at("Moscow"),
             "Scheduled AntiFrench [1 RU CC]" + at("Kiev")}},
           {11, {}},
           {12, {}},
       })
    EXPECT_EQ(Reinforcements(1812, c.month), c.rows) << c.month;
}

TEST_F(CampaignInRussiaRulesTest, EachMonthBringsOneFrenchAlliedReplacementAtMost) {
  // A special date value under which the scenario lists what recurs monthly, in place of a real
  // year and month.
  auto each = GameSequence::GAMESEQUENCE_EACHMONTH;
  auto at = [](const char* city) { return " at " + std::to_string(Hex(city)); };
  auto pool = [](N nation, U type, int count) {
    GD::AddToForcePool(LandUnit::BuildLandUnits(nation, type, count));
    GD::ApplyTempLossAndForcePool();
  };
  // These three rows do not depend on the pool or on who holds Warsaw or Dresden, so every
  // expectation below begins with them.
  std::vector<std::string> fixed{"Scheduled ProFrench [1 FR I]" + at("Dresden"),
                                 "Scheduled AntiFrench [2 RU I]" + at("Moscow"),
                                 "Scheduled AntiFrench [1 RU I]" + at("Kiev")};
  // Row order is part of the check: the fixed rows, then the Cossack, then the allied replacement
  // last, which is why the text checks below read the back of the list.
  auto expect = [&](const std::string& cossack, const std::string& allied, const char* label) {
    auto rows = fixed;
    rows.push_back(cossack);
    rows.push_back(allied);
    EXPECT_EQ(Reinforcements(each.year, each.month), rows) << label;
  };
  const std::string potentialCossack = "PotentialReplacement AntiFrench [1 RU CC]" + at("Moscow");
  // With nothing in the pool, both replacements are still listed, but only as potential ones.
  expect(potentialCossack, "PotentialReplacement ProFrench [1 Po I]" + at("Warsaw"), "empty pool");
  // The Italian is added first on purpose, so that choosing the Pole shows a preference and not
  // the order of arrival.
  pool(N::It, U::I, 1);
  pool(N::Po, U::I, 2);
  pool(N::RU, U::CC, 1);
  const std::string cossack = "Replacement AntiFrench [1 RU CC]" + at("Moscow");
  expect(cossack, "Replacement ProFrench [1 Po I]" + at("Warsaw"), "Poles first");
  Control("Warsaw", AFR);
  // Poles remain in the pool, yet without Warsaw they cannot be placed, so the Italian comes to
  // Dresden instead.
  expect(cossack, "Replacement ProFrench [1 It I]" + at("Dresden"), "Warsaw lost");
  Control("Dresden", AFR);
  // The pool still holds both nations, but with neither city in French hands the row falls back to
  // the potential Pole at Warsaw, exactly as with an empty pool.
  expect(cossack, "PotentialReplacement ProFrench [1 Po I]" + at("Warsaw"), "both lost");
  // The replacement's place carries the rule's own text; the potential one none.
  Control("Dresden", PFR);
  auto list = russia->TurnReinforcement(each);
  // Three fixed rows, the Cossack and the allied replacement; asserted before the last element is
  // read.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.back()->locations->alternativeText,
            std::optional<std::string>(L::Str("Scenario_Russia_SpecialRules_FRReplacement")));
  Control("Dresden", AFR);
  EXPECT_EQ(russia->TurnReinforcement(each).back()->locations->alternativeText, std::nullopt);
}

TEST_F(CampaignInRussiaRulesTest, OnlySatelliteInfantryAndCossacksReturnThroughThePool) {
  struct Case {
    N nation;
    U type;
    bool pool;
  };
  // Nation and type must both fit: Italian infantry returns but Italian cavalry does not, and
  // Russian Cossacks return but Russian infantry does not.
  for (const Case& c : std::vector<Case>{{N::It, U::I, true},
                                         {N::Po, U::I, true},
                                         {N::Rc, U::I, true},
                                         {N::It, U::C, false},
                                         {N::FR, U::I, false},
                                         {N::RU, U::CC, true},
                                         {N::RU, U::I, false},
                                         {N::AU, U::I, false},
                                         {N::PR, U::I, false}})
    EXPECT_EQ(russia->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(c.nation, c.type)), c.pool)
        << EnumName(c.nation) << " " << EnumName(c.type);
}

TEST_F(CampaignInRussiaRulesTest, RussiansStandFirmerInTheEastAndDavoutLeadsFifteenSteps) {
  // The two places must lie in different areas, otherwise Memel could not show where the rule
  // ends.
  ASSERT_EQ(Map()->GetMapArea(Hex("Vilna")), 4);
  ASSERT_EQ(Map()->GetMapArea(Hex("Memel")), 3);
  struct Case {
    const char* place;
    U type;
    bool three;
  };
  // Memel's row changes only the place and the Cossack row only the type, so each condition is
  // tested by itself.
  for (const Case& c : std::vector<Case>{
           {"Vilna", U::I, true}, {"Vilna", U::C, true}, {"Vilna", U::CC, false}, {"Memel", U::I, false}}) {
    auto force = Place(Hex(c.place), N::RU, 1, false, c.type);
    auto unit = AsCombat(force->GetLandUnits().front());
    ASSERT_NE(unit, nullptr);
    int own = unit->BaseMorale();
    // If a unit's own morale were already 3, the check would pass with or without the rule.
    ASSERT_NE(own, 3) << "the rule must show";
    EXPECT_EQ(russia->CombatLandUnitDefaultMorale(*unit), c.three ? 3 : own) << c.place << " " << EnumName(c.type);
    GD::RemoveForceFromPlay(force);
  }
  EXPECT_EQ(russia->MaximumMovableCombatSteps(LeaderName::Davout), 15);
  // -1 is the answer for a leader without a special limit in this scenario.
  EXPECT_EQ(russia->MaximumMovableCombatSteps(LeaderName::Ney), -1);
}

TEST_F(CampaignInRussiaRulesTest, TextsVictoryConditionsAndShortAnswers) {
  auto s = [](const char* key) { return L::Str(key); };
  // Four blocks apart, the fifth straight after the fourth.
  EXPECT_EQ(
      russia->SpecialRulesSummary(),
      std::optional<std::string>(
          "<b>" + s("Scenario_SpecialRules_Supply") + "</b>\n" + s("Scenario_Russia_SpecialRules_Supply") + "\n\n<b>" +
          s("Scenario_Russia_SpecialRules_Patriotism") + "</b>\n" +
          s("Scenario_Russia_SpecialRules_Patriotism_Description") + "\n\n<b>" +
          s("Scenario_Russia_SpecialRules_Davout") + "</b>\n" + s("Scenario_Russia_SpecialRules_Davout_Description") +
          "\n\n<b>" + s("Nation_AU") + ", " + s("Nation_PR") + "</b>\n" + s("Scenario_FinalGlory_AustriaPrussia") +
          "<b>" + s("Step_Reinforcement") + "</b>\n" + s("Scenario_SpecialRules_ForfeitedReinforcement_PFR") + "\n" +
          s("Scenario_SpecialRules_ReallocatedReinforcement_AFR")));
  // The checks here compare texts fetched by the same lookup, so a lookup that merely echoed its
  // keys would satisfy them. One literal text rules that out.
  EXPECT_EQ(s("Nation_AU"), "Austria") << "the texts come from the resource";
  EXPECT_EQ(russia->AllianceOnSevenDescription(),
            s("Scenario_Russia_Alliance_Seven_1") + "\n\n" + s("Scenario_Russia_Alliance_Seven_2"));
  EXPECT_EQ(russia->AllianceOnZeroDescription(), s("Scenario_Russia_Alliance_Zero"));
  EXPECT_EQ(russia->AllianceCityDescription(), s("Scenario_Russia_SpecialRules_Alliance"));
  // Types are collected in list order, so a change in the order of the conditions fails as well as
  // a missing one.
  std::vector<VictoryConditionType> types;
  for (const auto& condition : russia->victoryConditions) types.push_back(condition->type);
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{VictoryConditionType::Russia_AFR,
                                                      VictoryConditionType::Russia_PFR, VictoryConditionType::Draw}));
  auto text = [](VictoryConditionType type) { return VictoryCondition::BuildCondition(type)->DisplayText(); };
  EXPECT_EQ(russia->VictoryConditionsText(AFR), text(VictoryConditionType::Russia_AFR));
  EXPECT_EQ(russia->VictoryConditionsText(PFR), text(VictoryConditionType::Russia_PFR));
  EXPECT_EQ(russia->VictoryConditionsText(SideType::Neutral), text(VictoryConditionType::Draw));
  // Keeps the two checks above meaningful: if both sides had the same text, a mix-up of the sides
  // would go unnoticed.
  EXPECT_NE(russia->VictoryConditionsText(AFR), russia->VictoryConditionsText(PFR));
  // Each reinforcement rule belongs to one side, so both are asked for both sides.
  EXPECT_TRUE(russia->ForFeitReinforcement(PFR));
  EXPECT_FALSE(russia->ForFeitReinforcement(AFR));
  EXPECT_TRUE(russia->NearestCityReinforcement(AFR));
  EXPECT_FALSE(russia->NearestCityReinforcement(PFR));
}

// The statics read the game, never the scenario object: while a scenario of another class runs
// they answer as they do under their own.
TEST_F(CampaignInRussiaRulesTest, StaticsAnswerAlikeUnderAnotherScenario) {
  using R = TheCampaignInRussia;
  // Farther than the leash allows, so the three codes read later cover both permitted and refused
  // steps.
  auto steps = Steps("Memel", 9);
  auto leashed = Place(steps[0], N::PR, 1);
  // Only asks and changes nothing in the game, so it can run twice on the same board and the two
  // lists can be compared directly.
  auto answers = [&] {
    std::vector<std::string> out;
    out.push_back(std::to_string(R::AllianceCityScenario(PFR)) + " " + std::to_string(R::AllianceCityScenario(AFR)));
    for (const char* nick : {"Warsaw1", "Danzig0", "Vilna1", "Davout"}) {
      // Nothing but the nickname is filled in, so the hexes and the precision are found from that
      // name alone.
      LandForce force;
      force.nickName = std::string(nick);
      std::string row = nick;
      for (int hex : R::ForceSetUpHexesScenario(force)) row += " " + std::to_string(hex);
      out.push_back(row + " /" + std::to_string(R::ForceSetUpPrecisionScenario(force)));
    }
    for (std::size_t i = 1; i < 4; ++i) out.push_back(std::to_string(R::ForceMayMoveIntoHexCode(*leashed, steps[i])));
    return out;
  };
  // This one alters the game heavily, so it needs a fresh game for each run. It captures by
  // reference and reads the board as it stands when called.
  auto changes = [&] {
    std::vector<std::string> out;
    // Every nation is first taken out of play, so a side reported below was set by the alignment
    // call and is not left over from the start.
    for (const auto& nation : GD::AllNations()) nation->side = SideType::NotInPlay;
    R::InitAlignmentScenario();
    for (N nation : {N::FR, N::PR, N::RU, N::Pt, N::Sw, N::Ha}) out.push_back(EnumName(GD::GetNation(nation)->side));
    R::AllianceOnZeroScenario();
    out.push_back(std::to_string(ForcesAt(Hex("Lemberg")).size()));
    // Passed 1, the call acts as a first seven, so Napoleon must leave.
    R::AllianceOnSevenScenario(1);
    out.push_back(std::to_string(GD::FindLeader(LeaderName::Napoleon) != nullptr) + " " +
                  std::to_string(UnitsOf(N::PR)));
    // Empties the board so that the rows gathered afterwards come from the two set-up calls alone.
    for (const auto& force : later_war::ForcesInPlay(true)) GD::RemoveForceFromPlay(force);
    R::ProFrenchSetUp();
    R::AntiFrenchSetUp();
    for (const auto& row : ForcesByHex()) out.push_back(row);
    return out;
  };
  auto own = answers();
  auto stub = std::make_shared<test_support::TestScenario>();
  auto saved = GD::scenario();
  // From here the running scenario is of another class; a static that consulted it would answer
  // differently or leave a trace in the stub's calls.
  GD::SetScenario(stub);
  EXPECT_EQ(answers(), own);
  auto underStub = changes();
  // The real scenario goes back before the restart, so the new game does not begin with the stub
  // in charge.
  GD::SetScenario(saved);
  Restart();
  test_support::ScriptRolls({1, 2});
  Start(ScenarioTitle::Russia);
  // The old force belonged to the game before the restart. The same Prussian is placed again so
  // that both runs of changes begin alike.
  leashed = Place(steps[0], N::PR, 1);
  auto underOwn = changes();
  EXPECT_EQ(underStub, underOwn);
  // Six nation sides, the count at Lemberg, the line on Napoleon and the Prussians, and 26 rows of
  // set-up forces. Fixing the total keeps two equally empty lists from passing as equal.
  EXPECT_EQ(underOwn.size(), 6u + 1 + 1 + 26);
  // Index 6 follows the six sides: one force at Lemberg from a single zero.
  EXPECT_EQ(underOwn[6], "1");
  EXPECT_EQ(underOwn[7], "0 1") << "Napoleon gone, the unmarked Prussian kept";
  EXPECT_EQ(stub->calls, std::vector<std::string>{}) << "no hook of the running scenario was asked";
}

}  // namespace
