// The rules of 1813 on the map of Europe: the alliance count and its results through the real
// alliance segment with scripted dice, the desertion of the German minors and where its landwehr may
// stand, the neutral nations, Saxony and Sweden, supply, attrition, the schedule, the texts, and the
// statics answering alike while another scenario runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/StruggleOfNations.h"
#include "sequence/Segment.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Each test starts a fresh 1813 scenario, bends one part of the game state (control of a city, the
// side of a nation, the month, the stacks on a hex) and checks what the scenario answers or does
// to the map and the event log. Random results are fixed by scripting dice before a call and
// emptying the script after it. The alliance answers are cached, so a test that changes points,
// month or counters drops the cache before it asks again. Forces and log entries are turned into
// short texts, so that expected states can be compared as ordered lists of rows.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;
using S = StruggleOfNations;

// Holds the scenario under test as its concrete class, so that tests reach its counters directly.
// The static helpers read the game state only and work under whatever scenario is set, which the
// last test relies on.
class StruggleOfNationsRulesTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    Begin({});
  }
  void Begin(const std::vector<OptionType>& options) {
    struggle = std::dynamic_pointer_cast<StruggleOfNations>(Start(ScenarioTitle::StruggleOfNations, options));
    ASSERT_NE(struggle, nullptr);
  }
  // Moves the sequence to the alliance segment of the given side without playing the segments
  // before it. If several segments match, the last one stays set; if none does, the segment number
  // is left as it was.
  void AtSegment(SideType side) {
    auto sequence = GD::GameSequence();
    for (int number : sequence->GetSegmentNumbers<AllianceSegment>())
      if (sequence->segments.at(number)->side == side) sequence->segmentNumber = number;
  }
  // The side's alliance segment of the month rolls the dice given (the alliance die first); the
  // modifier is pushed to its bound through the alliance points.
  void RollAlliance(SideType side, int year, int month, std::vector<int> dice) {
    SetMonth(year, month);
    struggle->allianceVP[side == PFR ? PFR : AFR] = 50;
    struggle->allianceVP[side == PFR ? AFR : PFR] = 0;
    // Comes after the points and the month are written, since an answer cached earlier would still
    // rest on the old values.
    struggle->ResetAllianceCache();
    AtSegment(side);
    // Taken before the dice are moved into the script, because the vector can't be relied on for
    // its size afterwards.
    std::size_t count = dice.size();
    test_support::ScriptRolls(std::move(dice));
    AllianceSegment(side).Roll();
    // Asks only that at least one die was used, not that the script ran out. A test may therefore
    // pass spare dice for the steps that follow the alliance die.
    EXPECT_LT(test_support::ScriptedRollsLeft(), count) << "the segment rolled";
    // Drops the dice left over, so that they can't decide a roll later in the same test.
    test_support::ScriptRolls({});
  }
  // One row for each war entry in log order, written as side, nation, side joined, such as "Both
  // Ba ProFrench". Entries of other kinds are skipped. Nothing is cleared here, so the rows cover
  // everything logged so far.
  static std::vector<std::string> WarEntries() {
    std::vector<std::string> rows;
    for (const auto& entry : GD::GetLogEvents())
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry))
        rows.push_back(EnumName(war->side) + " " + EnumName(war->nationType) + " " + EnumName(war->onside));
    return rows;
  }
  static std::vector<std::string> ScenarioEntries() {
    std::vector<std::string> rows;
    for (const auto& entry : GD::GetLogEvents())
      if (auto scenario = std::dynamic_pointer_cast<ScenarioLogEvent>(entry))
        rows.push_back(EnumName(scenario->side) + " " + scenario->RawMessage());
    return rows;
  }
  static std::vector<std::string> DescribeAt(int hex) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(hex)) rows.push_back(Describe(*force));
    return rows;
  }
  static SideType SideOf(N nation) { return GD::GetNation(nation)->side; }
  // Builds a new force from the entries and puts it on the hex. Forces already there are not
  // removed, so two calls on one hex put two stacks in the same place.
  static std::shared_ptr<LandForce> Stack(int hex, std::vector<later_war::StackEntry> entries) {
    auto force = std::make_shared<LandForce>(later_war::BuildEntries(entries), std::nullopt);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  // Every hex the city count looks at, held by France.
  static void AllCitiesFrench() {
    // The named cities are set on their own because the area loop below reaches only the cities of
    // area 2, and a named city may lie outside it.
    for (const char* city : {"Berlin", "Breslau", "Dresden", "Hamburg", "Leipzig", "Magdeburg"}) Control(city, PFR);
    for (int hex : Map()->GetMapAreaHexes(2))
      if (Map()->HasCity(hex)) Control(hex, PFR);
  }

  std::shared_ptr<StruggleOfNations> struggle;
};

TEST_F(StruggleOfNationsRulesTest, TheCityCountRewardsGermanCitiesAndANeutralAustria) {
  AllCitiesFrench();
  Control("Berlin", AFR);
  Control("Leipzig", AFR);
  struct Case {
    int month;
    bool austriaAtWar;
    int count;
  };
  // Berlin and Leipzig give the coalition 2 throughout. A neutral Austria adds nothing in April
  // and May, 1 in June, 2 in July and 3 from August on: July gives 2 + 2 = 4, and August and
  // December give 2 + 3 = 5. With Austria at war, July falls back to the 2 cities.
  for (const Case& c : std::vector<Case>{
           {4, false, 2}, {5, false, 2}, {6, false, 3}, {7, false, 4}, {8, false, 5}, {12, false, 5}, {7, true, 2}}) {
    SetMonth(1813, c.month);
    GD::GetNation(N::AU)->side = c.austriaAtWar ? AFR : SideType::Neutral;
    EXPECT_EQ(struggle->AllianceCity(AFR), c.count) << c.month << (c.austriaAtWar ? " Austria at war" : "");
  }
  GD::GetNation(N::AU)->side = SideType::Neutral;
  // A city of the default area counts once, the named ones even outside it.
  int extra = -1;
  // Berlin and Leipzig are left out because they are already coalition cities and would not raise
  // the count. Any other city of the area will do; the loop keeps the last one.
  for (int hex : Map()->GetMapAreaHexes(2))
    if (Map()->HasCity(hex) && !early_scenario::IsAnyPlace(hex, {"Berlin", "Leipzig"})) extra = hex;
  ASSERT_GT(extra, 0);
  // May has no addition for a neutral Austria, so the 3 below is the two named cities and the
  // extra one.
  SetMonth(1813, 5);
  Control(extra, AFR);
  EXPECT_EQ(S::AllianceCityScenario(AFR), 3);
  // France counts Berlin only.
  EXPECT_EQ(S::AllianceCityScenario(PFR), 0);
  Control("Berlin", PFR);
  EXPECT_EQ(S::AllianceCityScenario(PFR), 1);
  Control("Dresden", PFR);
  EXPECT_EQ(S::AllianceCityScenario(PFR), 1);
  EXPECT_EQ(S::AllianceCityScenario(SideType::Neutral), 0);
}

TEST_F(StruggleOfNationsRulesTest, RollsComeFromTheSecondMonthToDecember) {
  // The points stay the same through all rows, so that the month alone decides: April gives no
  // roll, May and December do.
  struggle->allianceVP[AFR] = 10;
  struct Case {
    int month;
    bool rolls;
  };
  for (const Case& c : std::vector<Case>{{4, false}, {5, true}, {12, true}}) {
    SetMonth(1813, c.month);
    struggle->ResetAllianceCache();
    EXPECT_EQ(struggle->AllianceMaySideRoll(AFR), c.rolls) << c.month;
  }
  // The month is still December with the same 10 points, for which a roll was just allowed. Only
  // the count of sevens can turn the answer to no.
  struggle->allianceSeven = 2;
  struggle->ResetAllianceCache();
  EXPECT_TRUE(struggle->AlliancePhaseDeleted());
  EXPECT_FALSE(struggle->AllianceMaySideRoll(AFR)) << "no roll after the second 7";
}

TEST_F(StruggleOfNationsRulesTest, AZeroBringsBavariaSwitzerlandAndNaplesToFranceOnce) {
  EXPECT_TRUE(struggle->AllianceMayZeroOccur());
  // With the French points at 50 against 0, a die of 1 comes out as the zero result. The three
  // nations are logged in the order Bavaria, Switzerland, Naples, and the list comparison holds
  // that order fixed.
  RollAlliance(PFR, 1813, 5, {1});
  EXPECT_EQ(struggle->allianceZero, 1);
  for (N nation : {N::Ba, N::Sz, N::Na}) EXPECT_EQ(SideOf(nation), PFR) << EnumName(nation);
  EXPECT_EQ(SideOf(N::AU), SideType::Neutral);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both Ba ProFrench", "Both Sz ProFrench", "Both Na ProFrench"}));
  EXPECT_FALSE(struggle->AllianceMayZeroOccur());
  // The zero has now been used, and the cache must go before France is asked again. With no second
  // zero possible, France gets no further roll even with its 50 points.
  struggle->ResetAllianceCache();
  EXPECT_FALSE(struggle->AllianceMaySideRoll(PFR));
}

TEST_F(StruggleOfNationsRulesTest, TheFirstSevenBringsSwedenAndAustria) {
  // One die is enough here: a 6 with the coalition's modifier at its bound makes the 7, and the
  // first 7 only brings nations into the war. The phase stays open afterwards, because a second 7
  // can still come.
  RollAlliance(AFR, 1813, 7, {6});
  EXPECT_EQ(struggle->allianceSeven, 1);
  EXPECT_EQ(SideOf(N::Sw), AFR);
  EXPECT_EQ(SideOf(N::AU), AFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both Sw AntiFrench", "Both AU AntiFrench"}));
  EXPECT_TRUE(struggle->AllianceMaySevenOccur());
  EXPECT_FALSE(struggle->AlliancePhaseDeleted());
}

TEST_F(StruggleOfNationsRulesTest, TheFirstSevenWithAustriaAtWarBringsSwedenOnly) {
  // Austria's entry made here leaves no war row, as the expected log below holds Sweden alone. The
  // 7 must not declare Austria a second time.
  GD::GetNation(N::AU)->EnterWarOnSide(AFR, false);
  RollAlliance(AFR, 1813, 8, {6});
  EXPECT_EQ(SideOf(N::Sw), AFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both Sw AntiFrench"}));
}

TEST_F(StruggleOfNationsRulesTest, TheSecondSevenTurnsTheGermanMinorsIntoLandwehr) {
  // An empty map makes the descriptions below exact, since no starting force can share a hex with
  // the stacks or take in a general who rides off.
  RemoveAllForces();
  // As after the first 7.
  for (N nation : {N::AU, N::Sw}) GD::GetNation(nation)->side = AFR;
  GD::GetNation(N::Ba)->side = PFR;
  int frankfurt = Hex("Frankfurt");
  int munich = Hex("Munich");
  // Mixes every kind of outcome in one stack: French who stay, Bavarians who turn into Austrian
  // landwehr, a Württemberg step that turns into Prussian landwehr, and a Swiss step that leaves
  // nothing behind. Two Bavarian steps and one from Württemberg thus give "2 AU L, 1 PR L".
  auto mixed =
      Stack(frankfurt, {LeaderName::Ney, {2, N::FR, U::I}, {2, N::Ba, U::I}, {1, N::Wu, U::I}, {1, N::Sz, U::I}});
  auto bavarians = Stack(munich, {LeaderName::Lambda_Ba, LeaderName::Lambda_FR_A, {2, N::Ba, U::I}, {1, N::Ba, U::C}});
  auto neapolitans = Stack(Hex("Florence"), {LeaderName::Murat, {4, N::Na, U::I}});
  // Read before the roll, while the stack still has its first make-up. The landwehr can't stay
  // with the surviving French in Frankfurt, so it is expected on the first of these neighbours.
  auto free = mixed->AdjacentLandHexesAsInt(false, false);
  ASSERT_FALSE(free.empty());
  // Makes the next 7 the second one without rolling the first. The sides set above stand in for
  // its results, and as they are set directly they log no war.
  struggle->allianceSeven = 1;
  // The 6 is the alliance die. The 1s behind it fix the rolls made while the desertion is carried
  // out.
  RollAlliance(AFR, 1813, 9, {6, 1, 1, 1, 1});
  EXPECT_EQ(struggle->allianceSeven, 2);
  EXPECT_EQ(DescribeAt(frankfurt), (std::vector<std::string>{"Ney, 2 FR I, Lambda_FR_A"}));
  EXPECT_EQ(DescribeAt(free[0]), (std::vector<std::string>{"2 AU L, 1 PR L"}));
  // The Bavarians alone become Austrians on their own hex under an unnamed Austrian leader; the
  // French general rides to the nearest French force.
  auto atMunich = ForcesAt(munich);
  ASSERT_EQ(atMunich.size(), 1u);
  auto units = atMunich.front()->GetLandUnits();
  // One leader and three landwehr steps. Two Bavarian infantry and one cavalry step give three
  // steps of landwehr, so the cavalry is replaced by foot as well.
  ASSERT_EQ(units.size(), 4u);
  auto successor = std::dynamic_pointer_cast<Leader>(units[0]);
  ASSERT_NE(successor, nullptr);
  EXPECT_TRUE(Leader::IsUnNamed(successor->leaderName));
  EXPECT_EQ(successor->nationType(), N::AU);
  EXPECT_EQ(atMunich.front()->side(), AFR);
  // Cuts the leader's name off at the first comma, since any unnamed Austrian may have been
  // chosen. What is left, ", 3 AU L", doesn't depend on that choice.
  EXPECT_EQ(Describe(*atMunich.front()).substr(Describe(*atMunich.front()).find(',')), ", 3 AU L");
  EXPECT_EQ(GD::FindLeader(LeaderName::Lambda_Ba), nullptr);
  // Compares the force object itself: the general joined Ney's stack, which stayed the same force
  // through the desertion.
  EXPECT_EQ(ForceOf(LeaderName::Lambda_FR_A), mixed);
  // The Neapolitans and the Swiss leave without successors; their nations keep their side.
  EXPECT_EQ(DescribeAt(Hex("Florence")), (std::vector<std::string>{"Murat"}));
  for (N nation : {N::Ba, N::Wu, N::Rc}) EXPECT_EQ(SideOf(nation), AFR) << EnumName(nation);
  EXPECT_EQ(SideOf(N::Sz), SideType::Neutral);
  EXPECT_EQ(SideOf(N::Na), SideType::Neutral);
  EXPECT_EQ(ScenarioEntries(), (std::vector<std::string>{"Both Scenario_Wagram_Desertion"}));
  EXPECT_TRUE(struggle->AlliancePhaseDeleted());
  EXPECT_FALSE(struggle->AllianceMaySevenOccur());
}

// The landwehr of a desertion never stands with enemies still able to fight.
TEST_F(StruggleOfNationsRulesTest, DesertersLandOnlyWhereNoOtherSideCanFight) {
  struct Case {
    const char* name;
    bool survives;      // the deserted stack keeps French steps
    bool ownHexHeld;    // another French force with steps shares the stack's hex
    int freeNeighbour;  // index of the one neighbour left free, -1 for none
    bool friendNearby;  // the free neighbour holds a Russian force
  };
  for (const Case& c : std::vector<Case>{
           {"beside a surviving stack, only a Russian-held neighbour is free", true, false, 2, true},
           {"beside a surviving stack, one empty neighbour", true, false, 0, false},
           {"beside a surviving stack, no free neighbour", true, false, -1, false},
           {"a wiped-out stack on a free hex", false, false, -1, false},
           {"a wiped-out stack sharing its hex with the French", false, true, 1, false},
           {"a wiped-out stack sharing its hex, no free neighbour", false, true, -1, false},
       }) {
    RemoveAllForces();
    GD::GetNation(N::AU)->side = AFR;
    GD::GetNation(N::Ba)->side = PFR;
    int home = Hex("Frankfurt");
    auto deserted = c.survives ? Stack(home, {{1, N::FR, U::I}, {2, N::Ba, U::I}}) : Stack(home, {{2, N::Ba, U::I}});
    if (c.ownHexHeld) Stack(home, {{1, N::FR, U::I}});
    auto neighbours = deserted->AdjacentLandHexesAsInt(false, false);
    // The table uses neighbour indexes up to 2, so Frankfurt needs at least three land neighbours.
    ASSERT_GT(neighbours.size(), 2u);
    // Closes each neighbour with a French stack except the one the case leaves free. An index of
    // -1 matches none, so all are closed. With index 2 and a friend nearby, that hex gets a
    // Russian stack, which must not keep the landwehr out.
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
      if (int(i) != c.freeNeighbour)
        Stack(neighbours[i], {{1, N::FR, U::I}});
      else if (c.friendNearby)
        Stack(neighbours[i], {{1, N::RU, U::I}});
    }
    test_support::ScriptRolls({1, 1});
    // The Bavarians are marked as destroyed before the replacement is called, because that call
    // receives only the force and has to find the losses on it. It is made for every force, so
    // those without Bavarians must come through without raising landwehr.
    for (const auto& force : later_war::ForcesInPlay(false)) {
      if (auto group = force->GetAllLandUnitsAsGroup([](const LandUnitPtr& u) { return u->nationType() == N::Ba; }))
        group->MarkAllUnitsAsDestroyed(true);
      S::ReplacementAfterDesertion(force);
    }
    test_support::ScriptRolls({});
    // Looks for the exact text "2 AU L", one step for each Bavarian step lost. Landwehr merged
    // into the Russian stack would read differently, so this also shows that it stands as a force
    // of its own.
    std::vector<int> landwehr;
    for (const auto& force : later_war::ForcesInPlay(false))
      if (Describe(*force) == "2 AU L") landwehr.push_back(force->hexNumber());
    std::vector<int> expected;
    // A wiped-out stack on a hex without other French keeps that hex, although all its neighbours
    // are closed. In the other cases the free neighbour is the only place left, and without one
    // the list stays empty.
    if (!c.survives && !c.ownHexHeld)
      expected = {home};
    else if (c.freeNeighbour >= 0)
      expected = {neighbours[std::size_t(c.freeNeighbour)]};
    EXPECT_EQ(landwehr, expected) << c.name;
    for (int hex : landwehr)
      for (const auto& other : ForcesAt(hex))
        EXPECT_FALSE(other->side() != AFR && other->NonDestroyedCombatSteps() > 0) << c.name;
  }
}

TEST_F(StruggleOfNationsRulesTest, ABavarianLeaderWithoutAnAustrianSuccessorLeavesAlone) {
  RemoveAllForces();
  GD::GetNation(N::Ba)->side = PFR;
  // Every unnamed Austrian leader already commands.
  auto unnamed = GD::GetNation(N::AU)->AvailableUnnamedLeaders();
  ASSERT_GT(unnamed->Count(), 0);
  auto holder = Stack(Hex("Vienna"), {{1, N::AU, U::I}});
  for (const auto& leader : unnamed->ToList()) holder->AddLandUnit(leader);
  ASSERT_EQ(GD::GetNation(N::AU)->AvailableUnnamedLeaders()->Count(), 0);
  auto bavarians = Stack(Hex("Munich"), {LeaderName::Lambda_Ba, {1, N::Ba, U::I}});
  S::AllianceOnSevenScenario(2);
  EXPECT_EQ(DescribeAt(Hex("Munich")), (std::vector<std::string>{"1 AU L"}));
  EXPECT_EQ(GD::FindLeader(LeaderName::Lambda_Ba), nullptr);
}

TEST_F(StruggleOfNationsRulesTest, NeutralForcesStayAndNeutralAustriaIsUntouchable) {
  auto french = ForceOf(LeaderName::Napoleon);
  auto bavarians = ForceOf(LeaderName::Lambda_Ba);
  ASSERT_TRUE(french && bavarians);
  int beside = bavarians->AdjacentLandHexesAsInt(false, false).front();
  EXPECT_FALSE(struggle->ForceMayMoveIntoHex(*bavarians, beside)) << "a neutral force stays";
  // Serving France is set on all units of the stack, since a single counter still serving its own
  // nation would keep the force in place.
  for (const auto& unit : bavarians->GetLandUnits()) unit->expeditionaryForce = N::FR;
  EXPECT_TRUE(struggle->ForceMayMoveIntoHex(*bavarians, beside)) << "unless every counter serves another";
  EXPECT_FALSE(struggle->ForceMayMoveIntoHex(*french, Hex("Basel"))) << "Swiss units hold it";
  for (const auto& force : ForcesAt(Hex("Basel"))) GD::RemoveForceFromPlay(force);
  EXPECT_TRUE(struggle->ForceMayMoveIntoHex(*french, Hex("Basel")));
  // An empty Austrian hex with an Austrian neighbour without a city and another with one.
  int inside = -1, open = -1, city = -1;
  // Searches the map instead of naming hexes. The start and both neighbours must be Austrian and
  // empty, so that no unit standing there can be the reason for a refusal. The range from 1 to 1
  // leaves out the start hex itself.
  for (int hex : Map()->AllOnMapHexes()) {
    auto owner = Map()->OwningNation(hex);
    if (!owner || owner->nationType() != N::AU || Map()->HasCity(hex) || !ForcesAt(hex).empty()) continue;
    int o = -1, c = -1;
    for (int next : Map()->LandHexesWithinRange(1, 1, hex)) {
      auto nextOwner = Map()->OwningNation(next);
      if (!nextOwner || nextOwner->nationType() != N::AU || !ForcesAt(next).empty()) continue;
      (Map()->HasCity(next) ? c : o) = next;
    }
    if (o > 0 && c > 0) {
      inside = hex, open = o, city = c;
      break;
    }
  }
  ASSERT_GT(inside, 0);
  // Both forces stand on the same hex and try the same open neighbour. The single French step is
  // thus the only reason why one may leave and the other may not.
  auto poles = Place(inside, N::Po, 2);
  auto mixed = Place(inside, N::Po, 1);
  mixed->AddLandUnit(LandUnit::BuildLandUnit(N::FR, U::I));
  struct Case {
    std::shared_ptr<LandForce> force;
    int target;
    bool austriaNeutral;
    bool may;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{
           {poles, open, true, true, "Poles leave over open country"},
           {poles, city, true, false, "but not into a city"},
           {mixed, open, true, false, "French company spoils the exception"},
           {french, Hex("Prague"), true, false, "France into neutral Austria"},
           {french, Hex("Prague"), false, true, "Austria at war"},
           {french, Hex("Berlin"), true, true, "Prussia"},
       }) {
    GD::GetNation(N::AU)->side = c.austriaNeutral ? SideType::Neutral : AFR;
    EXPECT_EQ(struggle->ForceMayMoveIntoHex(*c.force, c.target), c.may) << c.name;
  }
  GD::GetNation(N::AU)->side = SideType::Neutral;
  // The answer is for Switzerland as a nation. It doesn't open a hex held by Swiss units, as the
  // refusal at Basel above shows.
  EXPECT_TRUE(struggle->ForceMayEnterNeutralNation(*french, N::Sz));
  EXPECT_TRUE(struggle->ForceMayTraceSupplyThroughNeutralNation(*french, N::Sw));
  EXPECT_FALSE(struggle->ForceMayTraceSupplyThroughNeutralNation(*french, N::AU));
}

TEST_F(StruggleOfNationsRulesTest, NobodyAttacksNeutralsOrNeutralAustria) {
  auto french = ForceOf(LeaderName::Napoleon);
  EXPECT_TRUE(struggle->ForceMayAttack(*french, Hex("Leipzig")));
  EXPECT_FALSE(struggle->ForceMayAttack(*french, Hex("Prague"))) << "only neutral Austrians";
  EXPECT_FALSE(struggle->ForceMayAttack(*french, 3228)) << "only neutral Saxons";
  // Enemies inside neutral Austria are safe too.
  Place(Hex("Prague"), N::RU, 1);
  // The Russian step alone would be a fair target. It is the neutral Austrian ground that protects
  // it, and the same hex may be attacked once Austria is at war.
  EXPECT_FALSE(struggle->ForceMayAttack(*french, Hex("Prague")));
  GD::GetNation(N::AU)->side = AFR;
  EXPECT_TRUE(struggle->ForceMayAttack(*french, Hex("Prague")));
  EXPECT_FALSE(struggle->ForceMayAttack(*french, Hex("Paris"))) << "nobody there";
}

TEST_F(StruggleOfNationsRulesTest, SaxonyFollowsDresdenAndLeipzigAndSwedenJoinsInMay) {
  struct Case {
    SideType dresden;
    SideType leipzig;
    SideType before;
    SideType after;
  };
  // Saxony joins whoever holds both cities and stays as it is when they are split. It can go over
  // from France to the coalition, but the last row shows that it never returns: with both cities
  // French, a coalition Saxony stays where it is.
  for (const Case& c : std::vector<Case>{
           {PFR, PFR, SideType::Neutral, PFR},
           {AFR, AFR, SideType::Neutral, AFR},
           {AFR, AFR, PFR, AFR},
           {PFR, AFR, SideType::Neutral, SideType::Neutral},
           {PFR, PFR, AFR, AFR},
       }) {
    GD::GetNation(N::Sa)->side = c.before;
    Control("Dresden", c.dresden);
    Control("Leipzig", c.leipzig);
    // June and the French segment keep Sweden's rule out of the way, which needs May and the
    // coalition's segment.
    SetMonth(1813, 6);
    AtSegment(PFR);
    struggle->BeforeNextSegment();
    EXPECT_EQ(SideOf(N::Sa), c.after) << EnumName(c.dresden) << EnumName(c.leipzig) << EnumName(c.before);
  }
  // Outside an alliance segment nothing changes.
  GD::GetNation(N::Sa)->side = SideType::Neutral;
  Control("Dresden", PFR);
  Control("Leipzig", PFR);
  GD::GameSequence()->segmentNumber = GD::GameSequence()->segments.begin()->first;
  struggle->BeforeNextSegment();
  EXPECT_EQ(SideOf(N::Sa), SideType::Neutral);
  // Sweden: at the end of the coalition's alliance segment of May 1813 only.
  struct When {
    int month;
    SideType segment;
    SideType sweden;
  };
  // The first three rows each miss one condition: April is too early, the French segment is the
  // wrong side, June is too late. Only May with the coalition's segment meets both.
  for (const When& w : std::vector<When>{
           {4, AFR, SideType::Neutral}, {5, PFR, SideType::Neutral}, {6, AFR, SideType::Neutral}, {5, AFR, AFR}}) {
    GD::GetNation(N::Sw)->side = SideType::Neutral;
    SetMonth(1813, w.month);
    AtSegment(w.segment);
    struggle->BeforeNextSegment();
    EXPECT_EQ(SideOf(N::Sw), w.sweden) << w.month << EnumName(w.segment);
  }
}

TEST_F(StruggleOfNationsRulesTest, SupplySources) {
  auto color = [](N nation) { return GD::GetNation(nation)->color(); };
  auto french = ForceOf(LeaderName::Davout);
  auto prussian = ForceOf(LeaderName::Blucher);
  auto russian = ForceOf(LeaderName::Tormasov);
  Control("Berlin", AFR);
  Control("Stralsund", AFR);
  Control("Hanover", AFR);
  Control("Magdeburg", PFR);
  Map()->SetControl(Hex("Breslau"), "*");
  SetMonth(1813, 4);
  struct Case {
    const char* city;
    std::shared_ptr<LandForce> force;
    N colour;
    bool source;
  };
  // The last argument is the city itself here, while the checks at Prague pass the hex where the
  // force stands. Hanover is in coalition hands and still feeds the French; Magdeburg is in French
  // hands and feeds neither its captors nor the Prussians.
  for (const Case& c : std::vector<Case>{
           {"Paris", french, N::FR, true},
           {"Milan", french, N::FR, true},
           {"Hanover", french, N::FR, true},     // whoever holds it
           {"Magdeburg", french, N::FR, false},  // a captured Prussian city
           {"Berlin", prussian, N::PR, true},
           {"Magdeburg", prussian, N::PR, false},  // held by the enemy
           {"Breslau", prussian, N::PR, true},     // "*": retaken by its owner, it feeds it again
           {"Stralsund", russian, N::RU, false},   // not before May
       })
    EXPECT_EQ(struggle->IsCitySupplySource(Hex(c.city), *c.force, color(c.colour), Hex(c.city)), c.source)
        << c.city << " " << EnumName(c.colour);
  // Stralsund feeds the Russians from May to July, even with the enemy on it.
  Place(Hex("Stralsund"), N::FR, 1);
  // The French step placed above stays through all six months. May, June and July must answer yes
  // in spite of it, April, August and September no.
  for (int month = 4; month <= 9; ++month) {
    SetMonth(1813, month);
    EXPECT_EQ(struggle->IsCitySupplySource(Hex("Stralsund"), *russian, color(N::RU), Hex("Stralsund")),
              month >= 5 && month <= 7)
        << month;
  }
  EXPECT_FALSE(struggle->IsCitySupplySource(Hex("Stralsund"), *prussian, color(N::PR), Hex("Stralsund")));
  // Enemy steps on the city cut it off.
  auto raiders = Place(Hex("Berlin"), N::FR, 1);
  EXPECT_FALSE(struggle->IsCitySupplySource(Hex("Berlin"), *prussian, color(N::PR), Hex("Berlin")));
  // Takes the raiders away again, so that Berlin is not left cut off for the rest of the test.
  GD::RemoveForceFromPlay(raiders);
  // A French force inside a neutral Austria finds no source.
  Relocate(french, Hex("Prague"));
  EXPECT_FALSE(struggle->IsCitySupplySource(Hex("Paris"), *french, color(N::FR), Hex("Prague")));
  GD::GetNation(N::AU)->side = AFR;
  EXPECT_TRUE(struggle->IsCitySupplySource(Hex("Paris"), *french, color(N::FR), Hex("Prague")));
}

TEST_F(StruggleOfNationsRulesTest, OnlyFrenchGuardStacksGetTheAttritionBonus) {
  struct Case {
    std::vector<later_war::StackEntry> entries;
    int bonus;
  };
  // Leaders don't count against the bonus, and a leader alone gets it too. One step of line
  // infantry among the guard loses it, and so does guard that is not French. The forces of earlier
  // rows stay at Mainz, so the answer has to come from the force passed in alone.
  for (const Case& c : std::vector<Case>{
           {{{2, N::FR, U::GI}, {1, N::FR, U::GC}}, -1},
           {{LeaderName::Ney, {1, N::FR, U::GI}}, -1},
           {{{1, N::FR, U::GI}, {1, N::FR, U::I}}, 0},
           {{{2, N::RU, U::GI}}, 0},
           {{LeaderName::Ney}, -1},
       }) {
    auto force = Stack(Hex("Mainz"), c.entries);
    EXPECT_EQ(struggle->ForceGetAttritionBonus(*force), c.bonus) << Describe(*force);
  }
  EXPECT_FALSE(struggle->UseFrenchModifierForForcedMarching());
}

TEST_F(StruggleOfNationsRulesTest, EveryMonthAndDatedArrivals) {
  auto at = [](const char* city) { return " at " + std::to_string(Hex(city)); };
  std::vector<std::string> every{
      "Scheduled AntiFrench [1 PR I, 1 PR L]" + at("Berlin"), "Scheduled AntiFrench [1 PR I, 1 PR L]" + at("Breslau"),
      "Scheduled AntiFrench [2 RU I]" + at("Brest-Litovsk"),  "Scheduled AntiFrench [1 AU I, 1 AU L]" + at("Leoben"),
      "Scheduled AntiFrench [1 AU I, 1 AU L]" + at("Prague"),
  };
  // Puts the rows of a month behind the five that come every month. The comparison is by position,
  // so a change in the order of the schedule fails as well as a change in its content.
  auto with = [&](std::vector<std::string> rows) {
    auto all = every;
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
  };
  EXPECT_EQ(Reinforcements(1813, 4), every);
  EXPECT_EQ(Reinforcements(1813, 5),
            with({"Scheduled ProFrench [2 FR I]" + at("Mainz"), "Scheduled ProFrench [2 We I]" + at("Hanover"),
                  "Scheduled ProFrench [1 It I]" + at("Milan"), "Scheduled ProFrench [1 Wu I]" + at("Stuttgart"),
                  "Scheduled AntiFrench [1 AU C]" + at("Prague")}));
  EXPECT_EQ(Reinforcements(1813, 6),
            with({"Scheduled ProFrench [8 FR I]" + at("Mainz"), "Scheduled ProFrench [3 It I]" + at("Milan"),
                  "Scheduled ProFrench [1 Wu I]" + at("Stuttgart"),
                  "Scheduled AntiFrench [8 RU I, Bennigsen, 2 RU GI, Docturov, 2 RU C, 2 RU CC]" + at("Brest-Litovsk"),
                  "Scheduled AntiFrench [1 AU C]" + at("Prague")}));
  EXPECT_EQ(Reinforcements(1813, 7), with({"Scheduled ProFrench [10 FR I, 6 FR GI, 6 FR C]" + at("Mainz")}));
  EXPECT_EQ(Reinforcements(1813, 8), with({"Scheduled ProFrench [2 FR I, Lambda_FR_D, 1 FR C]" + at("Mainz")}));
  EXPECT_EQ(Reinforcements(1813, 9),
            with({"Scheduled ProFrench [4 FR I]" + at("Mainz"), "Scheduled Neutral [1 Ba I]" + at("Munich"),
                  "Scheduled ProFrench [1 We I]" + at("Hanover")}));
  for (int month : {10, 11})
    EXPECT_EQ(Reinforcements(1813, month), with({"Scheduled ProFrench [2 FR I]" + at("Mainz")})) << month;
  EXPECT_EQ(Reinforcements(1813, 12), every);
  // The minors that changed sides send landwehr instead.
  for (N nation : {N::Wu, N::Ba, N::AU}) GD::GetNation(nation)->side = AFR;
  // Rows 0 to 4 are the monthly ones, then come Mainz, Hanover, Milan and, as row 8, Stuttgart. In
  // September Munich follows Mainz as row 6. One infantry step becomes one landwehr step, Prussian
  // for Württemberg and Austrian for Bavaria.
  EXPECT_EQ(Reinforcements(1813, 5)[8], "Scheduled AntiFrench [1 PR L]" + at("Stuttgart"));
  EXPECT_EQ(Reinforcements(1813, 9)[6], "Scheduled AntiFrench [1 AU L]" + at("Munich"));
}

TEST_F(StruggleOfNationsRulesTest, SoultLeavesInJuneOnlyWithTheOptionWhileInPlay) {
  auto last = [] { return Reinforcements(1813, 6).back(); };
  // Five monthly rows and five for June make 10. Soult's removal is the eleventh, placed last and
  // without a hex, hence "at none".
  EXPECT_EQ(Reinforcements(1813, 6).size(), 10u) << "without the option";
  Restart();
  Begin({OptionType::StruggleOfNations_Soult});
  ASSERT_TRUE(struggle->IsOptionPlayed(OptionType::StruggleOfNations_Soult));
  EXPECT_EQ(Reinforcements(1813, 6).size(), 11u);
  EXPECT_EQ(last(), "Removal ProFrench [Soult] at none");
  // Soult fell before June.
  auto soult = GD::FindLeader(LeaderName::Soult);
  ASSERT_NE(soult, nullptr);
  auto force = soult->FindForce();
  // Soult is taken out of his force before he is destroyed. Once he can't be found among the
  // leaders, June goes back to 10 rows although the option is still on.
  force->RemoveLandUnit(soult);
  soult->Destroy(false);
  ASSERT_EQ(GD::FindLeader(LeaderName::Soult), nullptr);
  EXPECT_EQ(Reinforcements(1813, 6).size(), 10u);
}

TEST_F(StruggleOfNationsRulesTest, TextsAndShortAnswers) {
  auto s = [](const char* key) { return L::Str(key); };
  EXPECT_EQ(
      struggle->SpecialRulesSummary(),
      std::optional<std::string>(
          "<b>" + s("Scenario_SpecialRules_Supply") + "</b>\n" + s("Scenario_StruggleOfNations_SpecialRules_Supply") +
          "\n\n<b>" + s("Scenario_StruggleOfNations_SpecialRules_Neutrals") + "</b>\n" +
          s("Scenario_StruggleOfNations_SpecialRules_Neutrals_Description_1") + "\n" +
          s("Scenario_StruggleOfNations_SpecialRules_Neutrals_Description") + "\n\n<b>" + s("Nation_Sa") + "</b>\n" +
          s("Scenario_StruggleOfNations_Saxony") + "\n\n<b>" + s("Nation_Sw") + "</b>\n" +
          s("Scenario_FinalGlory_Sweden") + "\n\n<b>" + s("Scenario_StruggleOfNations_SpecialRules_FrenchQuality") +
          "</b>\n" + s("Scenario_StruggleOfNations_SpecialRules_FrenchQuality_Description") + "\n\n<b>" +
          s("Step_Reinforcement") + "</b>\n" + s("Scenario_SpecialRules_ForfeitedReinforcement_PFR") + "\n" +
          s("Scenario_SpecialRules_ReallocatedReinforcement_AFR") + "\n\n<b>" + s("Rule_Nation") + "</b>\na. " +
          s("Scenario_SpecialRules_AustriaMap2") + "\nb. " + s("Scenario_FinalGlory_Poland")));
  // A key without a text would come back unchanged, so a text equal to its key counts as missing.
  for (const char* key : {"Scenario_StruggleOfNations_SpecialRules_Supply", "Scenario_StruggleOfNations_Saxony",
                          "Scenario_FinalGlory_Sweden", "Scenario_StruggleOfNations_Alliance_Seven",
                          "Scenario_Wagram_Desertion", "Scenario_IA_Work"})
    EXPECT_NE(s(key), key) << "a text for " << key;
  EXPECT_EQ(struggle->AllianceOnSevenDescription(),
            s("Scenario_StruggleOfNations_Alliance_Seven") + "\n\n" + s("Alliance_Deleted"));
  EXPECT_EQ(struggle->AllianceOnZeroDescription(), s("Scenario_StruggleOfNations_Alliance_Zero"));
  EXPECT_EQ(struggle->AllianceCityDescription(), s("Scenario_StruggleOfNations_Alliance_City"));
  EXPECT_TRUE(struggle->ForFeitReinforcement(PFR));
  EXPECT_FALSE(struggle->ForFeitReinforcement(AFR));
  EXPECT_TRUE(struggle->NearestCityReinforcement(AFR));
  EXPECT_FALSE(struggle->NearestCityReinforcement(PFR));
  // These answers match the landwehr of the desertion: Bavarian steps come back as Austrian, those
  // of Württemberg as Prussian. The nations loyal to France belong to neither group.
  EXPECT_TRUE(S::IsLoyalToAustria(N::Ba));
  EXPECT_FALSE(S::IsLoyalToAustria(N::Wu));
  EXPECT_TRUE(S::IsLoyalToPrussia(N::Wu) && S::IsLoyalToPrussia(N::Rc));
  EXPECT_FALSE(S::IsLoyalToPrussia(N::Ba));
  for (N nation : {N::De, N::It, N::Po, N::We}) EXPECT_TRUE(S::IsLoyalToFrance(nation)) << EnumName(nation);
  EXPECT_FALSE(S::IsLoyalToFrance(N::Ba));
}

// The statics read the game, never the scenario object: while a scenario of another class runs
// they answer and act as they do under their own.
TEST_F(StruggleOfNationsRulesTest, StaticsAnswerAlikeUnderAnotherScenario) {
  // Plays both alliance results and records the state as rows: the city counts first, then the
  // sides of the five nations after the first 7, then the forces and the war log after the second.
  // Each run needs a game that has just begun, because it changes sides and forces for good.
  auto run = [&] {
    std::vector<std::string> out;
    SetMonth(1813, 7);
    out.push_back(std::to_string(S::AllianceCityScenario(AFR)) + " " + std::to_string(S::AllianceCityScenario(PFR)));
    S::AllianceOnZeroScenario();
    S::AllianceOnSevenScenario(1);
    for (N nation : {N::Ba, N::Sz, N::Na, N::Sw, N::AU}) out.push_back(EnumName(SideOf(nation)));
    test_support::ScriptRolls({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    S::AllianceOnSevenScenario(2);
    test_support::ScriptRolls({});
    for (const auto& row : ForcesByHex()) out.push_back(row);
    for (const auto& row : WarEntries()) out.push_back(row);
    return out;
  };
  auto stub = std::make_shared<test_support::TestScenario>();
  auto saved = GD::scenario();
  GD::SetScenario(stub);
  auto underStub = run();
  // The real scenario is put back before the restart, so that the second run begins as the first
  // did, from a new game without options.
  GD::SetScenario(saved);
  Restart();
  Begin({});
  auto underOwn = run();
  EXPECT_EQ(underStub, underOwn);
  // Row 0 holds the city counts, so row 1 is Bavaria after the zero and row 5 Austria after the
  // first 7. Two runs that both did nothing would be equal too; these rows show that the statics
  // really acted.
  EXPECT_EQ(underOwn[1], "ProFrench");
  EXPECT_EQ(underOwn[5], "AntiFrench");
  EXPECT_EQ(stub->calls, std::vector<std::string>{}) << "no hook of the running scenario was asked";
}

}  // namespace
