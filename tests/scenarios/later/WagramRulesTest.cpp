// The rules of 1809 on the map of Europe: the alliance count and its results through the real
// alliance segment with scripted dice (Russia on the side of the first result, the risings and
// their retreats, Prussia with the desertions), the monthly schedule with the Russian stack of the
// month of entry, where the computer puts its Poles and Russians, and the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "forces/MoveManagerSingleton.h"
#include "infra/LocalizeManager.h"
#include "scenario/MapLocation.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;

// Alliance results are tested by playing the segment with a scripted die and reading what it
// leaves behind: the counts, the side of a nation, the Russian flag, the log and the forces on the
// map. Where only the state after a result matters, the tests write counts, flag and side directly
// instead.
class WagramRulesTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    MoveManagerSingleton::InstallAsMoveController();
    wagram = std::dynamic_pointer_cast<Wagram>(Start(ScenarioTitle::Wagram));
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the pointer
    // without checking it.
    ASSERT_NE(wagram, nullptr);
  }
  // Moves the sequence to the alliance segment of the side. With several such segments the last
  // one wins, and with none the sequence stays where it was.
  void AtSegment(SideType side) {
    auto sequence = GD::GameSequence();
    for (int number : sequence->GetSegmentNumbers<AllianceSegment>())
      if (sequence->segments.at(number)->side == side) sequence->segmentNumber = number;
  }
  // The side's alliance segment of the month rolls the dice given, the alliance die first, with the
  // modifier pushed to its bound in the side's favour.
  void RollAlliance(SideType side, int month, std::vector<int> dice) {
    // Month, points and segment must all be set before the roll, because they decide its modifier
    // and the turn it is counted in. At the bound a French 1 ends as a 0 and a coalition 6 as a 7,
    // so these two dice are enough to force either result.
    SetMonth(1809, month);
    wagram->allianceVP[side == PFR ? PFR : AFR] = 50;
    wagram->allianceVP[side == PFR ? AFR : PFR] = 0;
    // The points were written past the scenario, so what it has cached for the alliance must be
    // dropped or the roll could use the old modifier.
    wagram->ResetAllianceCache();
    AtSegment(side);
    test_support::ScriptRolls(std::move(dice));
    AllianceSegment(side).Roll();
    // An empty script drops any dice not used, so that they cannot slip into a later roll of the
    // test.
    test_support::ScriptRolls({});
  }
  // Reads the whole log and not just the entries since the last roll. A second result that brings
  // no nation in therefore leaves the list as it was. Entries of other kinds fail the cast and are
  // skipped.
  static std::vector<std::string> WarEntries() {
    std::vector<std::string> rows;
    for (const auto& entry : GD::GetLogEvents())
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry))
        rows.push_back(EnumName(war->side) + " " + EnumName(war->nationType) + " " + EnumName(war->onside));
    return rows;
  }
  static std::vector<std::string> DescribeAt(const char* place) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(Hex(place))) rows.push_back(EnumName(force->side()) + " " + Describe(*force));
    return rows;
  }
  static SideType SideOf(N nation) { return GD::GetNation(nation)->side; }
  // Looks the flag up with find, because indexing the map would create an empty entry just by
  // reading it. The text returned for a missing flag also keeps it apart from an empty one.
  std::string Flag() const {
    auto found = wagram->events.find(Wagram::WAGRAM_RUSSIA);
    return found == wagram->events.end() ? "(none)" : found->second;
  }
  // A sample unit of the nation and type serves as the pattern for the search. When nothing on the
  // map matches, the null answer counts as 0.
  static int UnitsOnMap(N nation, U type) {
    auto found = LandUnit::BuildLandUnit(nation, type)->FindSimilarUnitsOnMap(false);
    return found ? found->Count() : 0;
  }
  // Only the first stack is described. A reinforcement without stacks gives the description of an
  // empty force.
  static std::string StackDescription(const Reinforcement& reinforcement) {
    LandForce holder;
    if (!reinforcement.stacks.empty()) holder.AddLandUnits(reinforcement.stacks.front());
    return Describe(holder);
  }
  // The rows of the month without their places.
  static std::vector<std::string> Stacks(int month) {
    // Each row is cut at the word that introduces its places. A row without places stays whole,
    // since substr with npos takes everything.
    auto rows = Reinforcements(1809, month);
    for (auto& row : rows) row = row.substr(0, row.find(" at "));
    return rows;
  }

  std::shared_ptr<Wagram> wagram;
};

// The point for Innsbruck is set against the French points. At 0 to 1 the sides cancel out and
// nobody rolls, at 0 to 0 the coalition rolls, and at 0 to 2 France is one ahead and rolls. In
// March not even ten points allow a roll.
TEST_F(WagramRulesTest, NoRollInTheFirstMonthNorWithoutAModifier) {
  // The coalition holds Innsbruck from the start: one point of modifier before any battle.
  ASSERT_EQ(wagram->AllianceCity(AFR), 1);
  struct Case {
    int month;
    int antiFrenchPoints;
    int proFrenchPoints;
    bool antiRolls;
    bool proRolls;
  };
  for (const Case& c : std::vector<Case>{
           {3, 10, 0, false, false},
           {3, 0, 10, false, false},
           {4, 0, 1, false, false},
           {4, 0, 0, true, false},
           {4, 10, 0, true, false},
           {4, 0, 10, false, true},
           {10, 0, 2, false, true},
       }) {
    SetMonth(1809, c.month);
    wagram->allianceVP[AFR] = c.antiFrenchPoints;
    wagram->allianceVP[PFR] = c.proFrenchPoints;
    // The points are changed directly, so the cached answer of the previous case has to go first.
    wagram->ResetAllianceCache();
    EXPECT_EQ(wagram->AllianceMaySideRoll(AFR), c.antiRolls) << c.month << " " << c.antiFrenchPoints;
    EXPECT_EQ(wagram->AllianceMaySideRoll(PFR), c.proRolls) << c.month << " " << c.proFrenchPoints;
  }
}

TEST_F(WagramRulesTest, CitiesCountForTheSideThatTakesThem) {
  // Bavarian Innsbruck, held by the Tyrolean landwehr: the coalition starts with one.
  EXPECT_EQ(wagram->AllianceCity(AFR), 1);
  EXPECT_EQ(wagram->AllianceCity(PFR), 0);
  Control("Innsbruck", PFR);
  EXPECT_EQ(wagram->AllianceCity(AFR), 0);
  EXPECT_EQ(wagram->AllianceCity(PFR), 0) << "the Tyrol is no part of Austria's home";
  // The capitals of France's German allies in the coalition's hands; neither Paris nor a city of a
  // nation aligned with another power counts.
  for (const char* city : {"Munich", "Dresden", "Paris", "Stockholm", "Hanover"}) Control(city, AFR);
  EXPECT_EQ(wagram->AllianceCity(AFR), 2);
  // Austria's own major cities in French hands.
  Control("Vienna", PFR);
  EXPECT_EQ(wagram->AllianceCity(PFR), 1);
  Control("Cracow", PFR);
  EXPECT_EQ(wagram->AllianceCity(PFR), 2);
  // Munich returning to France takes one from the coalition, 2 to 1, but adds nothing to the
  // French count, which stays at the 2 of Vienna and Cracow.
  Control("Munich", PFR);
  EXPECT_EQ(wagram->AllianceCity(PFR), 2) << "a city outside Austria";
  EXPECT_EQ(wagram->AllianceCity(AFR), 1);
  EXPECT_EQ(wagram->AllianceCity(SideType::Neutral), 0);
}

TEST_F(WagramRulesTest, AZeroBringsRussiaToFranceAndALaterSevenStillRaisesTheRisings) {
  // The flag stores the absolute turn as text, with March as turn 1: April gives 2 and May gives
  // 3. The next roll, a month later, must leave the flag on the turn of the first result.
  RollAlliance(PFR, 4, {1});
  EXPECT_EQ(wagram->allianceZero, 1);
  EXPECT_EQ(SideOf(N::RU), PFR);
  EXPECT_EQ(Flag(), "2") << "the absolute turn of April";
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both RU ProFrench"}));
  // Only the alliance die is scripted. Whatever else the result rolls comes from the random
  // generator, and the seed makes that repeatable.
  test_support::SeedRandom(1809);
  RollAlliance(AFR, 5, {6});
  EXPECT_EQ(wagram->allianceSeven, 1);
  EXPECT_EQ(SideOf(N::RU), PFR) << "Russia enters once";
  EXPECT_EQ(Flag(), "2");
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both RU ProFrench"}));
  EXPECT_NE(ForceOf(LeaderName::Lambda_AU_A), nullptr) << "the risings still break out";
  EXPECT_FALSE(wagram->AlliancePhaseDeleted());
}

TEST_F(WagramRulesTest, TheFirstSevenBringsRussiaAndTheRisingsThatDriveTheFrenchOut) {
  // Cassel has its garrison under Jerome from the start, but Brunswick needs French troops placed
  // there to have somebody to drive out. The pointer is kept so that the force can still be found
  // after its retreat.
  auto brunswick = Place(Hex("Brunswick"), N::FR, 2);
  auto jerome = ForceOf(LeaderName::Jerome);
  ASSERT_EQ(jerome->hexNumber(), Hex("Cassel"));
  test_support::SeedRandom(1809);
  RollAlliance(AFR, 5, {6});
  EXPECT_EQ(wagram->allianceSeven, 1);
  EXPECT_EQ(SideOf(N::RU), AFR);
  EXPECT_EQ(Flag(), "3");
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both RU AntiFrench"}));
  struct Rising {
    const char* place;
    LeaderName leader;
  };
  for (const Rising& r : std::vector<Rising>{{"Prague", LeaderName::Lambda_AU_A},
                                             {"Brunswick", LeaderName::Lambda_AU_E},
                                             {"Cassel", LeaderName::Lambda_AU_F}}) {
    auto force = ForceOf(r.leader);
    ASSERT_NE(force, nullptr) << r.place;
    EXPECT_EQ(force->hexNumber(), Hex(r.place));
    EXPECT_EQ(Describe(*force), "1 AU I, " + EnumName(r.leader));
    // Having the rising on the hex is not enough: no French force may share it afterwards.
    for (const auto& other : ForcesAt(Hex(r.place))) EXPECT_NE(other->side(), PFR) << r.place;
  }
  EXPECT_NE(brunswick->hexNumber(), Hex("Brunswick")) << "the French at Brunswick fell back";
  EXPECT_NE(jerome->hexNumber(), Hex("Cassel")) << "and Jerome out of Cassel";
  // Jerome is still on a hex of the map, so he was moved and not removed.
  EXPECT_GT(jerome->hexNumber(), 0);
  EXPECT_EQ(Describe(*jerome), "Jerome, 3 We I");
}

TEST_F(WagramRulesTest, TheSecondSevenBringsPrussiaAndOneDesertionPerGermanAlly) {
  // The state after a first 7 in May is written by hand, without playing it. No rising has
  // therefore broken out and no Russian entry stands in the log, which is why the checks below may
  // expect neither.
  wagram->allianceSeven = 1;
  wagram->events[Wagram::WAGRAM_RUSSIA] = "3";
  GD::GetNation(N::RU)->side = AFR;
  struct Count {
    N nation;
    int infantry;
    int cavalry;
  };
  // The starting counts are asserted first, so that a changed order of battle shows up here and
  // not as a wrong desertion. Each ally then loses exactly one infantry: Baden goes from 5 to 4
  // and keeps its one cavalry.
  const std::vector<Count> before{{N::Rc, 2, 0}, {N::Sa, 2, 1}, {N::Ba, 5, 1}, {N::Wu, 2, 0}};
  for (const Count& c : before) {
    ASSERT_EQ(UnitsOnMap(c.nation, U::I), c.infantry) << EnumName(c.nation);
    ASSERT_EQ(UnitsOnMap(c.nation, U::C), c.cavalry) << EnumName(c.nation);
  }
  // Prussia's entry also redraws supply, whose depots take dice of their own: the seed decides them.
  test_support::SeedRandom(1809);
  RollAlliance(AFR, 6, {6});
  EXPECT_EQ(wagram->allianceSeven, 2);
  EXPECT_EQ(SideOf(N::PR), AFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both PR AntiFrench"}));
  EXPECT_EQ(DescribeAt("Berlin"),
            (std::vector<std::string>{"AntiFrench 6 PR I, Blucher, 2 PR L, Kleist, 1 PR C, Yorck"}));
  for (const Count& c : before) {
    EXPECT_EQ(UnitsOnMap(c.nation, U::I), c.infantry - 1) << EnumName(c.nation) << " loses one infantry";
    EXPECT_EQ(UnitsOnMap(c.nation, U::C), c.cavalry) << EnumName(c.nation) << " keeps its cavalry";
  }
  EXPECT_EQ(ForceOf(LeaderName::Lambda_AU_A), nullptr) << "the risings came with the first 7";
  // A desertion may take the last unit of a force, and such a force must then leave play as well.
  for (const auto& force : later_war::ForcesInPlay(true)) EXPECT_GT(force->Count(), 0) << "no empty stack is left";
  EXPECT_TRUE(wagram->AlliancePhaseDeleted());
  // The earlier answer may be cached, so it is dropped to make sure that the ended phase itself
  // refuses the roll.
  wagram->ResetAllianceCache();
  EXPECT_FALSE(wagram->AllianceMaySideRoll(AFR));
}

TEST_F(WagramRulesTest, OneDieOfAsManyFacesAsDesertersPicksTheOneWhoLeaves) {
  // The Rhine infantry of Frankfurt and of Baden: a 2 takes the second found.
  auto rhine = LandUnit::BuildLandUnit(N::Rc, U::I)->FindSimilarUnitsOnMap(false)->ToList();
  ASSERT_EQ(rhine.size(), 2u);
  test_support::ScriptRolls({2});
  Wagram::Desert(N::Rc);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  EXPECT_FALSE(rhine[0]->isDestroyed());
  EXPECT_TRUE(rhine[1]->isDestroyed());
  // Saxony with its infantry gone loses its cavalry; Wurttemberg with nobody rolls no die.
  Eliminate(ForceOf(LeaderName::Bernadotte));
  auto saxons = Place(Hex("Dresden"), N::Sa, 1, false, U::C);
  Eliminate(ForcesAt(Hex("Stuttgart")).front());
  test_support::ScriptRolls({1});
  Wagram::Desert(N::Sa);
  EXPECT_TRUE(saxons->GetLandUnits().front()->isDestroyed());
  Wagram::Desert(N::Wu);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u) << "the Saxon die only";
  EXPECT_EQ(UnitsOnMap(N::Sa, U::C), 0);
  // Destroyed units are no longer deserters; none is counted as a loss.
  test_support::ScriptRolls({1});
  Wagram::Desert(N::Rc);
  EXPECT_TRUE(rhine[0]->isDestroyed());
  EXPECT_EQ(UnitsOnMap(N::Rc, U::I), 0);
  test_support::ScriptRolls({});
}

TEST_F(WagramRulesTest, TwoResultsOfAKindEndTheAlliancePhase) {
  RollAlliance(PFR, 4, {1});
  EXPECT_FALSE(wagram->AlliancePhaseDeleted());
  RollAlliance(PFR, 5, {1});
  EXPECT_EQ(wagram->allianceZero, 2);
  // The single entry is Russia's from April. The second 0 raises the count but changes no side.
  EXPECT_EQ(WarEntries().size(), 1u) << "a second 0 brings nobody";
  EXPECT_TRUE(wagram->AlliancePhaseDeleted());
  EXPECT_FALSE(wagram->AllianceMayZeroOccur());
  wagram->ResetAllianceCache();
  EXPECT_FALSE(wagram->AllianceMaySideRoll(PFR));
  EXPECT_FALSE(wagram->AllianceMaySideRoll(AFR));
  // The counts are swapped by hand to check the same ending for two 7s. It rests on either count
  // reaching two, not on the sum of both.
  wagram->allianceZero = 0;
  wagram->allianceSeven = 2;
  EXPECT_TRUE(wagram->AlliancePhaseDeleted());
  EXPECT_FALSE(wagram->AllianceMaySevenOccur());
}

// Rows are compared in their listed order: the French, then the landwehr of the four Austrian
// cities, then the English. A change of order in the schedule fails here even if the same troops
// arrive.
TEST_F(WagramRulesTest, TheJulyListHoldsTheFrenchTheLandwehrAndTheEnglishExpedition) {
  auto at = [](const char* city) { return " at " + std::to_string(Hex(city)); };
  EXPECT_EQ(Reinforcements(1809, 7), (std::vector<std::string>{
                                         "Scheduled ProFrench [1 FR I]" + at("Strasbourg"),
                                         "Scheduled ProFrench [8 FR I]" + at("Paris"),
                                         "Scheduled ProFrench [3 FR I]" + at("Mainz"),
                                         "Scheduled AntiFrench [2 AU L]" + at("Vienna"),
                                         "Scheduled AntiFrench [2 AU L]" + at("Prague"),
                                         "Scheduled AntiFrench [2 AU L]" + at("Budapest"),
                                         "Scheduled AntiFrench [2 AU L]" + at("Cracow"),
                                         "Scheduled AntiFrench [8 EN I, Lambda_EN]" + at("Walcherin"),
                                     }));
  // The second row of June is the Polish one. It names three hexes where the others above name
  // one, and the choice between them is made only when the stack is placed.
  EXPECT_EQ(Reinforcements(1809, 6)[1], "Scheduled ProFrench [1 Po I] at " + std::to_string(Hex("Posen")) + " " +
                                            std::to_string(Hex("Warsaw")) + " " + std::to_string(Hex("Thorn")));
  // The landwehr comes as four rows each month, one per city. The stacks are of 2 from June to
  // August and of 1 in the other months.
  const std::vector<std::string> landwehr1(4, "Scheduled AntiFrench [1 AU L]");
  const std::vector<std::string> landwehr2(4, "Scheduled AntiFrench [2 AU L]");
  // Puts the landwehr between the French rows and the English ones, the order in which the
  // schedule lists them, so that each case below states only what is special to its month.
  auto join = [](std::vector<std::string> head, const std::vector<std::string>& landwehr,
                 std::vector<std::string> tail) {
    head.insert(head.end(), landwehr.begin(), landwehr.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const std::string strasbourg = "Scheduled ProFrench [1 FR I]";
  struct Case {
    int month;
    std::vector<std::string> stacks;
  };
  for (const Case& c : std::vector<Case>{
           {3, join({strasbourg}, landwehr1, {})},
           {4, join({strasbourg, "Scheduled ProFrench [2 FR I, Lannes, Victor, Bessieres]",
                     "Scheduled ProFrench [2 FR I, Lambda_FR_C, 3 It I]"},
                    landwehr1, {})},
           {5, join({strasbourg, "Scheduled ProFrench [3 FR I, 1 FR C]"}, landwehr1, {})},
           {6, join({strasbourg, "Scheduled ProFrench [1 Po I]"}, landwehr2, {})},
           {8, join({strasbourg}, landwehr2, {"Scheduled AntiFrench [1 EN I]"})},
           {9, join({strasbourg}, landwehr1, {"Scheduled AntiFrench [1 EN I]"})},
           {10, join({strasbourg}, landwehr1, {})},
       })
    EXPECT_EQ(Stacks(c.month), c.stacks) << c.month;
}

// The flag is a turn number, so 5 stands for July, the fifth month counted from March. In that
// month, and in no other from March to October, one Russian row is added to the list.
TEST_F(WagramRulesTest, TheRussianStackComesOnlyInTheMonthOfEntry) {
  auto russians = [](int month) {
    int count = 0;
    for (const auto& row : Reinforcements(1809, month))
      if (row.find("RU I") != std::string::npos) ++count;
    return count;
  };
  SetMonth(1809, 6);
  for (int month = 3; month <= 10; ++month) EXPECT_EQ(russians(month), 0) << "no flag, month " << month;
  // The flag gives the month and the nation's side gives the side of the stack. Both have to be
  // set, since no alliance roll is played here.
  GD::GetNation(N::RU)->side = AFR;
  wagram->events[Wagram::WAGRAM_RUSSIA] = "5";
  for (int month = 3; month <= 10; ++month) EXPECT_EQ(russians(month), month == 7 ? 1 : 0) << month;
  std::string grodno = std::to_string(Hex("Grodno"));
  EXPECT_EQ(Reinforcements(1809, 7).back(),
            "Scheduled AntiFrench [5 RU I, 1 RU C, Lambda_RU_A] at " + grodno + " 3144 3043 2944 2844 2745");
  SetMonth(1809, 7);
  EXPECT_EQ(russians(7), 1) << "asked in the month itself";
  // The stack must not pile up: building the list for the month of entry twice still gives one
  // Russian row.
  EXPECT_EQ(russians(7), 1) << "asking again changes nothing";
  // Only the nation's side changes while the flag stays, and the row follows it, so the side is
  // read when the list is built.
  GD::GetNation(N::RU)->side = PFR;
  EXPECT_NE(Reinforcements(1809, 7).back().find("Scheduled ProFrench [5 RU I"), std::string::npos)
      << "the stack serves the side Russia joined";
  // A damaged flag schedules nobody.
  for (const char* damaged : {"abc", "", "-5", "99999999999", "0"}) {
    wagram->events[Wagram::WAGRAM_RUSSIA] = damaged;
    for (int month = 3; month <= 10; ++month) EXPECT_EQ(russians(month), 0) << damaged << " " << month;
  }
}

TEST_F(WagramRulesTest, TheComputerPutsItsPolesWhereALeaderWaitsAndItsRussiansAtGrodno) {
  std::shared_ptr<Reinforcement> poles;
  // The Polish stack is found by its content and not by its position in the June list.
  for (const auto& reinforcement : wagram->TurnReinforcement(YearMonth(1809, 6)))
    if (StackDescription(*reinforcement) == "1 Po I") poles = reinforcement;
  ASSERT_NE(poles, nullptr);
  int warsaw = Hex("Warsaw");
  int posen = Hex("Posen");
  int thorn = Hex("Thorn");
  // A person places by the base rule: a random hex of the three.
  test_support::ScriptRolls({3});
  EXPECT_EQ(wagram->DefaultReinforcementLocation(*poles), thorn);
  wagram->AssignAISide(PFR);
  SetMonth(1809, 6);
  auto poniatowski = ForceOf(LeaderName::Poniatowski);
  struct Case {
    int leaderHex;
    int chosen;
  };
  // With Poniatowski on one of the three hexes the stack goes to him. From Cracow, which is not
  // among them, he has no influence and Warsaw is chosen. No die is scripted, as none is needed to
  // decide.
  for (const Case& c : std::vector<Case>{{warsaw, warsaw}, {posen, posen}, {thorn, thorn}, {Hex("Cracow"), warsaw}}) {
    Relocate(poniatowski, c.leaderHex);
    test_support::ScriptRolls({});
    EXPECT_EQ(wagram->DefaultReinforcementLocation(*poles), c.chosen) << c.leaderHex;
  }
  // Two French cities of the same worth: a d2 of 1 takes the later one.
  auto tie =
      Reinforcement::Schedule(1809, 6, {later_war::BuildEntries({{1, N::Po, U::I}})},
                              std::make_shared<MapLocationHexes>(std::vector<int>{Hex("Hamburg"), Hex("Bremen")}),
                              ReinforcementType::Scheduled);
  for (auto [roll, chosen] : std::vector<std::pair<int, int>>{{1, Hex("Bremen")}, {2, Hex("Hamburg")}}) {
    test_support::ScriptRolls({roll});
    EXPECT_EQ(wagram->DefaultReinforcementLocation(*tie), chosen) << roll;
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  }
  // The Russians go to Grodno whichever side they serve, when it is among their hexes.
  GD::GetNation(N::RU)->side = PFR;
  // Turn 4 is June, so the Russian stack is the last row of the June list, and its content is
  // asserted before it is used.
  wagram->events[Wagram::WAGRAM_RUSSIA] = "4";
  auto russians = wagram->TurnReinforcement(YearMonth(1809, 6)).back();
  ASSERT_EQ(StackDescription(*russians), "5 RU I, 1 RU C, Lambda_RU_A");
  test_support::ScriptRolls({});
  EXPECT_EQ(wagram->DefaultReinforcementLocation(*russians), Hex("Grodno"));
  // The computer now plays the coalition while Russia serves France, so the base rule applies
  // again: a 2 takes the second hex of the Russian list, 3144, and not Grodno.
  wagram->AssignAISide(AFR);
  test_support::ScriptRolls({2});
  EXPECT_EQ(wagram->DefaultReinforcementLocation(*russians), 3144) << "the side not played by the computer";
  test_support::ScriptRolls({});
}

TEST_F(WagramRulesTest, TextsOfTheAllianceAndTheSpecialRules) {
  // A key for which the lookup just returns the key itself counts as having no text.
  for (const char* key :
       {"Scenario_Wagram_SpecialRules_Alliance", "Scenario_Wagram_Alliance_0", "Scenario_Wagram_Alliance_Russia",
        "Scenario_Wagram_Alliance_7", "Scenario_Wagram_Alliance_7b", "Scenario_Wagram_SpecialRules_Supply",
        "Scenario_Wagram_SpecialRules_MovementRestriction", "Scenario_Wagram_SpecialRules_TheEnglishInvasion",
        "Scenario_Wagram_SpecialRules_TheEnglishInvasion_Details", "Scenario_Wagram_Poland",
        "Scenario_Wagram_Victory_PFR", "Scenario_Victory_DenyProFrenchVictory",
        "Scenario_SpecialRules_MovementRestriction_Warning"})
    EXPECT_NE(L::Str(key), key) << key << " has a text";
  EXPECT_EQ(wagram->AllianceCityDescription(), L::Str("Scenario_Wagram_SpecialRules_Alliance"));
  EXPECT_EQ(wagram->AllianceOnZeroDescription(),
            L::Str("Scenario_Wagram_Alliance_0") + "\n\n" + L::Str("Scenario_Wagram_Alliance_Russia"));
  EXPECT_EQ(wagram->AllianceOnSevenDescription(), L::Str("Scenario_Wagram_Alliance_7") + "\n\n" +
                                                      L::Str("Scenario_Wagram_Alliance_Russia") + "\n\n" +
                                                      L::Str("Scenario_Wagram_Alliance_7b"));
  auto summary = wagram->SpecialRulesSummary();
  ASSERT_TRUE(summary.has_value());
  std::vector<std::string> headings;
  // Each heading is the text between an opening and a closing bold tag. The opening tag is three
  // characters long, so the text starts at + 3, and the same 3 is taken off its length.
  for (std::size_t at = summary->find("<b>"); at != std::string::npos; at = summary->find("<b>", at + 1))
    headings.push_back(summary->substr(at + 3, summary->find("</b>", at) - at - 3));
  EXPECT_EQ(headings, (std::vector<std::string>{L::Str("Alliance"), L::Str("Scenario_SpecialRules_Supply"),
                                                L::Str("Scenario_SpecialRules_MovementRestriction"),
                                                L::Str("Scenario_Wagram_SpecialRules_TheEnglishInvasion"),
                                                L::Str("Step_Reinforcement"), L::Str("Rule_Nation")}));
  // Searching backwards from position 0 can only match at the very start, so the answer 0 means
  // that the summary begins with this text.
  EXPECT_EQ(summary->rfind(
                "<b>" + L::Str("Alliance") + "</b>\n" + L::Str("Scenario_Wagram_SpecialRules_Alliance") + "\n\n<b>", 0),
            0u);
  std::string last = "<b>" + L::Str("Rule_Nation") + "</b>\na. " + L::Str("Scenario_SpecialRules_AustriaMap2") +
                     "\nb. " + L::Str("Scenario_Wagram_Poland");
  // The sizes are unsigned, so with a shorter summary the subtraction below would wrap round and
  // substr would throw. The assertion ends the test before that.
  ASSERT_GE(summary->size(), last.size());
  EXPECT_EQ(summary->substr(summary->size() - last.size()), last);
  // The summary was taken without these options, and setting both must not change a character of
  // it.
  wagram->SetOptions({OptionType::Wagram_Poland, OptionType::Wagram_Tyrol});
  EXPECT_EQ(wagram->SpecialRulesSummary(), summary) << "the same with the options";
}

}  // namespace
