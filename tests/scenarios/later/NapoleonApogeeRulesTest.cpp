// The rules of 1806-1807 on the map of Europe: the alliance and Austria's two fates through the
// real alliance segment with scripted dice, Saxony changing sides once (kept across a save), the
// schedule month by month, supply, the Baltic sailings and the rules summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonApogee.h"
#include "sequence/Segment.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;
constexpr const char* DRESDEN_FLAG = "NAPOLEONAPOGEE_DRESDEN";

// Each test runs on a newly started scenario. The helpers either change that game (month, dice,
// control, stacks) or turn its state into short strings, so that a failed comparison prints
// readable rows instead of pointers.
class NapoleonApogeeRulesTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    apogee = std::dynamic_pointer_cast<NapoleonApogee>(Start(ScenarioTitle::NapoleonApogee));
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use apogee without
    // checking it for null.
    ASSERT_NE(apogee, nullptr);
  }
  // Points the game sequence at the side's alliance segment. The loop has no break, so with
  // several matches the last one wins; with none the current segment stays as it was.
  void AtSegment(SideType side) {
    auto sequence = GD::GameSequence();
    for (int number : sequence->GetSegmentNumbers<AllianceSegment>())
      if (sequence->segments.at(number)->side == side) sequence->segmentNumber = number;
  }
  // The side's alliance segment of the month runs with these dice; the alliance points push the
  // modifier to the bound that favours `favoured`, or leave it at 0 for None.
  void RunAllianceSegment(SideType side, int year, int month, std::vector<int> dice,
                          SideType favoured = SideType::None) {
    SetMonth(year, month);
    // Both sides are written on each call, so points from an earlier run in the same test do not
    // carry over. With AFR favoured the pair is 0 and 50, with None 0 and 0.
    apogee->allianceVP[PFR] = favoured == PFR ? 50 : 0;
    apogee->allianceVP[AFR] = favoured == AFR ? 50 : 0;
    // The modifier is cached, so the cache has to be dropped after the points change and before
    // the segment runs; otherwise the roll could use the modifier of the previous run.
    apogee->ResetAllianceCache();
    AtSegment(side);
    test_support::ScriptRolls(std::move(dice));
    AllianceSegment(side).PrepareRun();
    // Read before the next line replaces the script. A test that passes one die and finds 1 here
    // knows that the segment did not roll.
    rollsLeft = test_support::ScriptedRollsLeft();
    test_support::ScriptRolls({});
  }
  // Reads the whole log, not just what the last segment added. A list that is unchanged after a
  // second run therefore shows that no further change of sides was logged. A row reads side,
  // nation, new side, as in "Both AU Neutral".
  static std::vector<std::string> WarEntries() {
    std::vector<std::string> rows;
    for (const auto& entry : GD::GetLogEvents())
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry))
        rows.push_back(EnumName(war->side) + " " + EnumName(war->nationType) + " " + EnumName(war->onside));
    return rows;
  }
  static std::vector<std::string> DescribeAt(int hex) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(hex)) rows.push_back(Describe(*force));
    return rows;
  }
  // Counts unit objects, not steps, over the forces in play, so it is unaffected by which stacks
  // the units stand in.
  static int SaxonUnitsInPlay() {
    int count = 0;
    for (const auto& force : later_war::ForcesInPlay(true))
      for (const auto& unit : force->GetLandUnits()) count += unit->nationType() == N::Sa ? 1 : 0;
    return count;
  }
  // Builds a force from leaders and {steps, nation, type} entries and puts it on the map. Callers
  // must keep the returned pointer, which is the force as the game registered it.
  static std::shared_ptr<LandForce> Stack(int hex, std::vector<later_war::StackEntry> entries) {
    auto force = std::make_shared<LandForce>(later_war::BuildEntries(entries), std::nullopt);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  // Dresden taken by a French corps.
  static void FrenchInDresden() {
    // The corps and the control of the city are set separately, since placing a force by this
    // helper is not relied on to change the owner.
    Place(Hex("Dresden"), N::FR, 2);
    Control("Dresden", PFR);
  }
  static bool HasRow(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }

  std::shared_ptr<NapoleonApogee> apogee;
  // Dice left unrolled by the last RunAllianceSegment; each run overwrites it.
  std::size_t rollsLeft = 0;
};

// Checks the city bonus by itself and then its effect on the modifier. The bonus belongs to the
// French side alone: allied or neutral queries give 0 even while Berlin is French.
TEST_F(NapoleonApogeeRulesTest, BerlinInFrenchHandsMovesTheRollTowardZero) {
  EXPECT_EQ(apogee->AllianceCity(PFR), 0) << "Berlin starts Prussian";
  Control("Berlin", PFR);
  EXPECT_EQ(apogee->AllianceCity(PFR), 1);
  EXPECT_EQ(apogee->AllianceCity(AFR), 0);
  EXPECT_EQ(apogee->AllianceCity(SideType::Neutral), 0);
  // Handing Berlin back also sets up the second half, whose first reading has to be taken without
  // the French bonus.
  Control("Berlin", AFR);
  EXPECT_EQ(apogee->AllianceCity(PFR), 0);
  apogee->allianceVP[PFR] = 0;
  apogee->allianceVP[AFR] = 0;
  apogee->ResetAllianceCache();
  const int before = apogee->AllianceDRMUnlimited();
  Control("Berlin", PFR);
  // Without this second reset the modifier could still be the value stored for `before`, and the
  // change of control would not show. With equal points the only difference between the two
  // readings is Berlin, worth 1 toward zero.
  apogee->ResetAllianceCache();
  EXPECT_EQ(apogee->AllianceDRMUnlimited(), before - 1);
}

TEST_F(NapoleonApogeeRulesTest, AZeroKeepsAustriaOutAndEndsTheRolls) {
  // A die of 1, with the points pushing the modifier the French way, ends as the 0 result.
  RunAllianceSegment(PFR, 1806, 11, {1}, PFR);
  EXPECT_EQ(apogee->allianceZero, 1);
  EXPECT_EQ(NationOf(N::AU)->side, SideType::Neutral);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both AU Neutral"}));
  EXPECT_TRUE(apogee->AlliancePhaseDeleted());
  EXPECT_FALSE(apogee->AllianceMayZeroOccur());
  // The two queries follow their own results, not the end of the phase: 7 still counts as possible
  // here although AlliancePhaseDeleted is true. Code that wants to know whether a roll will happen
  // has to ask for the deletion.
  EXPECT_TRUE(apogee->AllianceMaySevenOccur());
  // No side rolls again, whatever the dice would give.
  RunAllianceSegment(AFR, 1806, 12, {6}, AFR);
  EXPECT_EQ(rollsLeft, 1u) << "no die was rolled";
  EXPECT_EQ(apogee->allianceSeven, 0);
  EXPECT_EQ(NationOf(N::AU)->side, SideType::Neutral);
  EXPECT_EQ(apogee->AllianceOnZeroDescription(),
            L::Str("Scenario_NapoleonApogee_Alliance_0") + "\n\n" + L::Str("Alliance_Deleted"));
}

// The mirror of the zero test: a 6 with the points on the allied side becomes a 7, Austria enters
// against France, and its armies appear at once in three cities.
TEST_F(NapoleonApogeeRulesTest, ASevenBringsAustriaWithThreeArmies) {
  RunAllianceSegment(AFR, 1807, 1, {6}, AFR);
  EXPECT_EQ(apogee->allianceSeven, 1);
  EXPECT_EQ(NationOf(N::AU)->side, AFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both AU AntiFrench"}));
  int steps = 0;
  for (const char* city : {"Vienna", "Prague", "Budapest"}) {
    auto forces = ForcesAt(Hex(city));
    // Has to be fatal, because the following lines index forces[0].
    ASSERT_EQ(forces.size(), 1u) << city;
    EXPECT_EQ(forces[0]->Leaders().size(), 1u) << city;
    steps += forces[0]->NonDestroyedCombatSteps();
  }
  EXPECT_EQ(DescribeAt(Hex("Vienna")), (std::vector<std::string>{"Charles, 7 AU I, 3 AU C"}));
  EXPECT_EQ(DescribeAt(Hex("Prague")), (std::vector<std::string>{"Ferdinand, 7 AU I, 3 AU C"}));
  EXPECT_EQ(DescribeAt(Hex("Budapest")), (std::vector<std::string>{"John, 7 AU I, 3 AU C"}));
  // Three armies of 7 infantry and 3 cavalry steps make 3 x 10 = 30.
  EXPECT_EQ(steps, 30);
  EXPECT_TRUE(apogee->AlliancePhaseDeleted());
  EXPECT_TRUE(apogee->AllianceMayZeroOccur());
  EXPECT_FALSE(apogee->AllianceMaySevenOccur());
  // The roll that gives a 0 in the previous test. The die stays unrolled and allianceZero stays 0,
  // so an early 7 shuts out the 0 as well.
  RunAllianceSegment(PFR, 1807, 2, {1}, PFR);
  EXPECT_EQ(rollsLeft, 1u) << "the phase is over";
  EXPECT_EQ(apogee->allianceZero, 0);
  EXPECT_EQ(apogee->AllianceOnSevenDescription(),
            L::Str("Scenario_NapoleonApogee_Alliance_7") + "\n\n" + L::Str("Alliance_Deleted"));
}

// Runs the segment before Dresden falls, after it falls, again in the same month, and once more
// after a reload. Only the second run may move Saxony; the flag in the scenario's events is what
// stops the later ones.
TEST_F(NapoleonApogeeRulesTest, SaxonyChangesSidesOnceDresdenFallsAndKeepsItAcrossASave) {
  // Without Dresden nothing happens.
  RunAllianceSegment(PFR, 1806, 10, {});
  EXPECT_FALSE(apogee->HasEvent(DRESDEN_FLAG));
  EXPECT_EQ(SaxonUnitsInPlay(), 4);

  FrenchInDresden();
  // The recorder has to be registered before the segment runs, and this local pointer must live
  // on, because the scene holds the display only weakly.
  auto display = std::make_shared<test_support::RecordingLandForceDisplay>();
  SceneViews::SetLandForceDisplay(display);
  auto hohenlohe = ForceOf(LeaderName::Hohenlohe);
  // A stack of Saxons alone, to contrast with Hohenlohe's mixed force: the change leaves it empty,
  // so it has to vanish from play, while Hohenlohe keeps his Prussians.
  auto saxonsAlone = Stack(3229, {{1, N::Sa, U::I}});
  RunAllianceSegment(AFR, 1806, 10, {});
  ASSERT_TRUE(apogee->HasEvent(DRESDEN_FLAG));
  // The flag's value is the turn of the change, counted from October 1806 as 1. The levy is dated
  // from it, so storing a bare yes or no would not be enough.
  EXPECT_EQ(apogee->events.at(DRESDEN_FLAG), "1");
  EXPECT_EQ(NationOf(N::Sa)->side, PFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both Sa ProFrench"}));
  EXPECT_EQ(SaxonUnitsInPlay(), 0);
  EXPECT_EQ(Describe(*hohenlohe), "Hohenlohe, 4 PR I, 1 PR C") << "the Prussians stay, in their order";
  EXPECT_EQ(GD::FindLeader(LeaderName::Lambda_Sa), nullptr) << "the Saxon leader went home too";
  // The stacks the Saxons left are redrawn; one left empty is no longer in play.
  EXPECT_NE(std::find(display->synchronized.begin(), display->synchronized.end(), hohenlohe),
            display->synchronized.end());
  auto all = GD::GetForces(true).ToList();
  EXPECT_EQ(std::find(all.begin(), all.end(), saxonsAlone), all.end());
  SceneViews::SetLandForceDisplay(std::weak_ptr<ILandForceDisplay>());

  // A second segment, then a saved and reloaded game, change nothing more.
  Stack(Hex("Leipzig"), {{1, N::Sa, U::I}});
  RunAllianceSegment(PFR, 1806, 10, {});
  EXPECT_EQ(SaxonUnitsInPlay(), 1);
  SaveAndReload();
  // After the reload the game owns a new scenario object; the old pointer would still show the
  // state from before the save, so it is fetched again.
  apogee = std::dynamic_pointer_cast<NapoleonApogee>(GD::scenario());
  ASSERT_NE(apogee, nullptr);
  EXPECT_EQ(apogee->events.at(DRESDEN_FLAG), "1");
  // With no points for either side a 3 leads to neither 0 nor 7, so Austria adds no row to the log
  // and the Saxon entry stays alone.
  RunAllianceSegment(AFR, 1806, 11, {3});
  EXPECT_EQ(SaxonUnitsInPlay(), 1);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both Sa ProFrench"}));
  // Saxony's first levy for France comes the month after the change.
  EXPECT_TRUE(HasRow(Reinforcements(1806, 11), "Scheduled ProFrench [1 Sa I] at " + std::to_string(Hex("Dresden"))));
  EXPECT_FALSE(HasRow(Reinforcements(1806, 12), "Scheduled ProFrench [1 Sa I] at " + std::to_string(Hex("Dresden"))));
}

// The Saxon levy needs a change of sides dated by the flag: no flag, an unreadable one or a turn
// before the first give none, in the first month or any other.
TEST_F(NapoleonApogeeRulesTest, TheSaxonLevyNeedsADatedChange) {
  const std::string levy = "Scheduled ProFrench [1 Sa I] at " + std::to_string(Hex("Dresden"));
  // Puts Saxony on the French side without running the alliance segment, so no flag is written and
  // the table alone decides what the flag holds.
  NationOf(N::Sa)->EnterWarOnSide(PFR, false);
  struct Case {
    const char* flag;  // null: no flag
    int year;
    int month;
    bool levied;
  };
  // The row with "0" matters most: 0 + 1 is turn 1, October 1806, so a test for "flag plus one"
  // alone would wrongly grant a levy in the first month. Values below the first turn have to be
  // refused before the sum is compared.
  for (const Case& c : std::vector<Case>{{nullptr, 1806, 10, false},
                                         {nullptr, 1806, 11, false},
                                         {"junk", 1806, 10, false},
                                         {"-3", 1806, 10, false},
                                         {"0", 1806, 10, false},
                                         {"99999", 1806, 10, false},
                                         {"3", 1807, 1, true},
                                         {"3", 1806, 12, false},
                                         {"3", 1807, 2, false}}) {
    // Clears the flag of the previous row; the rows with a null flag depend on it.
    apogee->events.clear();
    if (c.flag) apogee->events[DRESDEN_FLAG] = c.flag;
    EXPECT_EQ(HasRow(Reinforcements(c.year, c.month), levy), c.levied)
        << (c.flag ? c.flag : "no flag") << " " << c.year << "-" << c.month;
  }
}

TEST_F(NapoleonApogeeRulesTest, TheScheduleByMonth) {
  auto at = [](const char* city) { return " at " + std::to_string(Hex(city)); };
  const std::string polish = "Scheduled ProFrench [1 Po I]" + at("Warsaw");
  const std::string mainzPair = "Scheduled ProFrench [2 FR I] or [1 FR C]" + at("Mainz");
  const std::string prussian = "Scheduled AntiFrench [1 PR I]" + at("Berlin");
  const std::string memel = "Scheduled AntiFrench [1 RU I]" + at("Memel");
  // These four months are compared as complete lists, order included, with Warsaw as the scenario
  // starts it, so an extra row fails as well as a missing one. No Polish row appears in them.
  EXPECT_EQ(Reinforcements(1806, 10), (std::vector<std::string>{
                                          "Scheduled ProFrench [2 FR I, Lambda_FR_C]" + at("Mainz"),
                                          "Scheduled ProFrench [1 Ba I]" + at("Munich"),
                                          "Scheduled ProFrench [1 Rc I]" + at("Cologne"),
                                          prussian,
                                      }));
  EXPECT_EQ(Reinforcements(1806, 11), (std::vector<std::string>{
                                          "Scheduled ProFrench [1 Rc I]" + at("Frankfurt"),
                                          mainzPair,
                                          prussian,
                                          "Scheduled AntiFrench [10 RU I, 1 RU C, 1 RU CC, Bennigsen]" + at("Grodno"),
                                      }));
  EXPECT_EQ(Reinforcements(1807, 2), (std::vector<std::string>{
                                         mainzPair,
                                         "Scheduled ProFrench [3 Na I]" + at("Florence"),
                                         "Scheduled ProFrench [3 It I]" + at("Milan"),
                                         prussian,
                                         "Scheduled AntiFrench [2 RU I, 2 RU GI, 1 RU GC, Bagration]" + at("Kovno"),
                                     }));
  EXPECT_EQ(Reinforcements(1807, 3), (std::vector<std::string>{mainzPair, prussian, memel}));
  struct Case {
    int year;
    int month;
    bool warsawFrench;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // The table checks only the rows it names and covers the limits of the repeating ones: the Mainz
  // choice is absent in October and present from November, Memel's infantry is absent in February
  // 1807 and still comes in July, and the Poles come only with Warsaw in French hands.
  for (const Case& c : std::vector<Case>{
           {1806, 10, true, {polish}, {mainzPair, memel}},
           {1806,
            12,
            false,
            {mainzPair, prussian, "Scheduled AntiFrench [10 RU I, 1 RU C, 1 RU CC, Buxhowden]" + at("Kovno")},
            {polish}},
           {1807,
            1,
            true,
            {polish, "Scheduled ProFrench [1 Ho I]" + at("Cologne"),
             "Scheduled AntiFrench [4 RU I, 1 RU C, Lambda_RU_A]" + at("Brest-Litovsk")},
            {memel}},
           {1807, 2, false, {}, {memel}},
           {1807, 7, true, {polish, mainzPair, prussian, memel}, {}},
       }) {
    // Set in both directions for each row, since control would otherwise carry over from the row
    // before.
    Control("Warsaw", c.warsawFrench ? PFR : AFR);
    auto rows = Reinforcements(c.year, c.month);
    for (const auto& row : c.present) EXPECT_TRUE(HasRow(rows, row)) << c.year << "-" << c.month << ": " << row;
    for (const auto& row : c.absent) EXPECT_FALSE(HasRow(rows, row)) << c.year << "-" << c.month << ": " << row;
  }
  // The Prussian levy is scheduled also with Berlin in French hands.
  Control("Berlin", PFR);
  EXPECT_TRUE(HasRow(Reinforcements(1807, 4), prussian));
}

TEST_F(NapoleonApogeeRulesTest, SupplySources) {
  auto color = [](N nation) { return GD::GetNation(nation)->color(); };
  auto french = ForceOf(LeaderName::Davout);
  auto prussian = ForceOf(LeaderName::Brunswick);
  // Only the force is placed; the city stays under Prussian control. The first row of the table
  // depends on this difference between enemy troops in the hex and enemy ownership.
  Place(Hex("Königsberg"), N::FR, 2);
  struct Case {
    const char* city;
    std::shared_ptr<LandForce> force;
    N colour;
    bool source;
  };
  for (const Case& c : std::vector<Case>{
           {"Königsberg", prussian, N::PR, true},  // a Baltic port, with the French before it
           {"Berlin", prussian, N::PR, true},
           {"Munich", french, N::FR, true},
           {"Milan", french, N::FR, true},
           {"Paris", french, N::FR, true},
           {"Amsterdam", french, N::FR, true},  // Holland's capital feeds the French side
           {"Dresden", french, N::FR, false},   // held by the enemy
           {"Berlin", french, N::FR, false},
       })
    EXPECT_EQ(apogee->IsCitySupplySource(Hex(c.city), *c.force, color(c.colour), Hex(c.city)), c.source)
        << c.city << " " << EnumName(c.colour);
  // Unbesieged enemy steps close an inland city, never a Baltic port.
  Place(Hex("Berlin"), N::FR, 1);
  EXPECT_FALSE(apogee->IsCitySupplySource(Hex("Berlin"), *prussian, color(N::PR), Hex("Berlin")));
  // For a port the owner decides: the same French troops are there as before, and only the change
  // of control ends the supply.
  Control("Königsberg", PFR);
  EXPECT_FALSE(apogee->IsCitySupplySource(Hex("Königsberg"), *prussian, color(N::PR), Hex("Königsberg")))
      << "a port the enemy holds";
}

TEST_F(NapoleonApogeeRulesTest, BalticSailingsOfSmallRussianForces) {
  // Steps that have sailed this turn count against a common limit, so the board is emptied first
  // and each query begins from a known total.
  RemoveAllForces();
  SetMonth(1807, 5);
  const int memel = Hex("Memel");
  std::vector<int> everyPort;
  for (auto port : NapoleonApogee::BalticPorts()) everyPort.push_back(Hex(port));
  // Takes the force off the map after the query, so that one probe cannot add to the troops or the
  // sea moves seen by the next.
  auto sails = [&](const std::shared_ptr<LandForce>& force) {
    auto hexes = apogee->ForceReachHexesByNavalMove(*force);
    GD::RemoveForceFromPlay(force);
    return hexes;
  };
  EXPECT_EQ(sails(Place(memel, N::RU, 3)), std::vector<int>{}) << "three steps";
  // The list keeps the order of BalticPorts and includes Memel, the port the force is standing in.
  EXPECT_EQ(sails(Place(memel, N::RU, 2)), everyPort);
  EXPECT_EQ(sails(Stack(memel, {{1, N::RU, U::I}, {1, N::PR, U::I}})), std::vector<int>{}) << "a Prussian along";
  EXPECT_EQ(sails(Place(memel, N::PR, 1)), std::vector<int>{}) << "Prussians stay ashore";
  EXPECT_EQ(sails(Place(Hex("Kovno"), N::RU, 1)), std::vector<int>{}) << "not in a port";
  auto moved = Place(memel, N::RU, 1);
  moved->hasMoved = true;
  EXPECT_EQ(sails(moved), std::vector<int>{}) << "already moved";
  // Two steps in all per turn.
  auto sailed = Place(Hex("Danzig"), N::RU, 1);
  // One step has sailed, so a force of two would make 1 + 2 = 3 and may not go, while a force of
  // one makes exactly 2 and may.
  sailed->hasMovedBySea = true;
  EXPECT_EQ(sails(Place(memel, N::RU, 2)), std::vector<int>{}) << "one step sailed already";
  EXPECT_EQ(sails(Place(memel, N::RU, 1)), everyPort);
  // This force did not pass through `sails`, so it has to be removed by hand; otherwise its step
  // would go on counting in the checks below.
  GD::RemoveForceFromPlay(sailed);
  // Only the ports the coalition holds, Memel alone at last.
  for (auto port : NapoleonApogee::BalticPorts())
    if (port != "Memel") Control(port, PFR);
  EXPECT_EQ(sails(Place(memel, N::RU, 1)), std::vector<int>{memel});
  // True even though Memel is still in coalition hands: Memel does not count as a free port to
  // land at.
  EXPECT_TRUE(NapoleonApogee::NoFreeBalticPortsForLanding());
  for (int month : {11, 12, 1, 2}) {
    // November and December belong to 1806, January and February to 1807.
    SetMonth(month > 10 ? 1806 : 1807, month);
    EXPECT_EQ(sails(Place(memel, N::RU, 1)), std::vector<int>{}) << "winter month " << month;
  }
  SetMonth(1807, 3);
  // March gives Memel again with the same ownership, so it was the season and not the loss of the
  // other ports that emptied the winter lists.
  EXPECT_EQ(sails(Place(memel, N::RU, 1)), std::vector<int>{memel});
  Control("Memel", PFR);
  EXPECT_EQ(sails(Place(memel, N::RU, 1)), std::vector<int>{}) << "Memel lost";
  // Holding the port does not help the French: their force gets no destination even from a Memel
  // they control.
  EXPECT_EQ(sails(Place(memel, N::FR, 1)), std::vector<int>{});
}

TEST_F(NapoleonApogeeRulesTest, TheRulesSummaryAndItsTexts) {
  auto s = [](const char* key) { return L::Str(key); };
  // The expected text is assembled from the same localized keys, so the test fixes the order,
  // headings and blank lines of the summary but not its wording.
  EXPECT_EQ(apogee->SpecialRulesSummary(),
            std::optional<std::string>(
                "<b>" + s("Alliance") + "</b>\n" + s("Scenario_NapoleonApogee_SpecialRules_Alliance") + "\n\n<b>" +
                s("Scenario_SpecialRules_Supply") + "</b>\n" + s("Scenario_NapoleonApogee_SpecialRules_Supply") +
                "\n\n<b>" + s("Scenario_NapoleonApogee_SpecialRules_NavalMove") + "</b>\n" +
                s("Scenario_NapoleonApogee_SpecialRules_NavalMove_Description") + "\n\n<b>" + s("Saxony") + "</b>\n" +
                s("Scenario_NapoleonApogee_SpecialRules_Saxony") + "\n\n<b>" + s("Poland") + "</b>\n" +
                s("Scenario_NapoleonApogee_SpecialRules_Poland") + "\n\n<b>" + s("Step_Reinforcement") + "</b>\n" +
                s("Scenario_SpecialRules_ForfeitedReinforcement") + "\n\n<b>" + s("Nation_AU") + "</b>\na. " +
                s("Scenario_SpecialRules_AustriaMap2")));
  // The summary comparison would also pass if a text were missing on both sides, so the keys are
  // checked one by one; a key that comes back as itself counts as having no text.
  for (const char* key :
       {"Scenario_NapoleonApogee_History", "Scenario_NapoleonApogee_SpecialRules_Alliance",
        "Scenario_NapoleonApogee_Alliance_0", "Scenario_NapoleonApogee_Alliance_7",
        "Scenario_NapoleonApogee_SpecialRules_Supply", "Scenario_NapoleonApogee_SpecialRules_NavalMove",
        "Scenario_NapoleonApogee_SpecialRules_NavalMove_Description", "Scenario_NapoleonApogee_SpecialRules_Saxony",
        "Scenario_NapoleonApogee_SpecialRules_Poland", "Scenario_NapoleonApogee_Victory_AFR",
        "Scenario_Victory_DenyAntiFrenchVictory"})
    EXPECT_NE(s(key), key) << "a text for " << key;
  EXPECT_EQ(apogee->AllianceCityDescription(), s("Scenario_NapoleonApogee_SpecialRules_Alliance"));
}

}  // namespace
