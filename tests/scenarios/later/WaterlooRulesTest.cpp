// The rules of 1815 on the map of Europe: the schedule with its partisans and Dutch, the four events
// between segments (the morale penalty, the invasion, the Dutch defection and return), the June hold
// on Brussels and on joining battles, English sea moves, supply cities, victory and the rules text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/WaterlooFixture.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Checks the 1815 rules by setting a month and a segment, arranging forces and control, and then
// asking the scenario object. The between-segments step writes dated flags into the scenario's
// events, each holding the turn as text, such as 2 for July. The schedule and the morale rule read
// those flags later, so a test either lets the step set them or writes them itself. Results are
// read back as flags, schedule rows, unit counts and entries of the event log.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;

// The helpers reduce the log and the board to strings and counts, so that a failed comparison
// shows the whole state at once.
class WaterlooRulesTest : public waterloo_test::WaterlooTest {
 protected:
  // Returns the war entries of the whole game in log order, not just the new ones, so expected
  // lists grow through a test.
  static std::vector<std::string> WarEntries() {
    std::vector<std::string> rows;
    for (const auto& entry : GD::GetLogEvents())
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry))
        rows.push_back(EnumName(war->side) + " " + EnumName(war->nationType) + " " + EnumName(war->onside));
    return rows;
  }
  // Uses the raw message, the text key, so the comparison does not depend on the language of the
  // resources.
  static std::vector<std::string> ScenarioEntries() {
    std::vector<std::string> rows;
    for (const auto& entry : GD::GetLogEvents())
      if (auto scenario = std::dynamic_pointer_cast<ScenarioLogEvent>(entry))
        rows.push_back(EnumName(scenario->side) + " " + EnumName(scenario->nationType) + " " + scenario->RawMessage());
    return rows;
  }
  // Goes through the forces of both sides, so Dutch units count inside a mixed force as well as in
  // a force of their own.
  static int UnitsOf(N nation) {
    int count = 0;
    for (const auto& force : later_war::ForcesInPlay(false))
      count += force->landForceGroup().LandUnitCountByNation(nation);
    return count;
  }
  // Counts by type alone, whatever the nation, because the limit on partisans is shared in the
  // same way. The comparison adds 1 for each match.
  static int Partisans() {
    int count = 0;
    for (const auto& force : later_war::ForcesInPlay(false))
      for (const auto& unit : force->GetLandUnits()) count += unit->type() == U::P;
    return count;
  }
};

TEST_F(WaterlooRulesTest, WithoutInvasionTheMonthBringsFiveArrivalsAndEightInAugust) {
  auto at = [](const char* city) { return " at " + std::to_string(Hex(city)); };
  // No invasion flag is set here, so the rows hold regular arrivals only. Their number, five, is
  // what other tests in this file build on when they look for extra rows.
  const std::vector<std::string> regular = {
      "Scheduled ProFrench [4 FR I]" + at("Paris"),
      "Scheduled ProFrench [1 FR I]" + at("Lyon"),
      "Scheduled AntiFrench [1 AU I, 1 AU L]" + at("Munich"),
      "Scheduled AntiFrench [2 EN I]" + at("London"),
      "Scheduled AntiFrench [1 PR I, 1 PR L]" + at("Munster"),
  };
  EXPECT_EQ(Schedule(1815, 6), regular);
  EXPECT_EQ(Schedule(1815, 7), regular);
  // August keeps the five regular rows in front and adds three behind them, giving eight; the
  // comparison fixes this order.
  auto august = regular;
  august.push_back("Scheduled AntiFrench [2 PR I, Lambda_PR_C, 2 PR L, 1 PR C]" + at("Munster"));
  august.push_back("Scheduled AntiFrench [10 RU I, Lambda_RU_A, Barclay, 2 RU C, 2 RU CC]" + at("Frankfurt"));
  august.push_back("Scheduled AntiFrench [6 RU I, Lambda_RU_B, Constantine, 4 RU GI, 1 RU C, 1 RU GC, 2 RU CC]" +
                   at("Wurzburg"));
  EXPECT_EQ(Schedule(1815, 8), august);
}

TEST_F(WaterlooRulesTest, PartisansFollowTheInvasionOneMonthLaterAndAreToppedUpInTheCurrentMonth) {
  const int regular = 5;
  // Cuts off the regular rows, five or in August eight, and returns what the invasion adds. The
  // minimum keeps the start within the vector if a schedule should be shorter than expected.
  auto partisanRows = [&](int year, int month) {
    auto rows = Schedule(year, month);
    return std::vector<std::string>(
        rows.begin() + std::min<std::ptrdiff_t>(regular + (month == 8 ? 3 : 0), std::ptrdiff_t(rows.size())),
        rows.end());
  };
  // Flag set in turn 3 (August).
  waterloo->events[Waterloo::FRANCE] = "3";
  // The current month matters as well as the month asked for: replacements appear only when the
  // two are the same, while the scheduled partisans of the turn after the flag can be seen ahead.
  SetMonth(1815, 8);
  EXPECT_EQ(partisanRows(1815, 8), (std::vector<std::string>{"Replacement ProFrench [2 FR P] at partisans"}))
      << "the turn of the invasion tops up at once";
  EXPECT_EQ(partisanRows(1815, 9), (std::vector<std::string>{"Scheduled ProFrench [2 FR P] at partisans"}))
      << "looking ahead to turn 4";
  EXPECT_TRUE(partisanRows(1815, 10).empty()) << "no replacement ahead of time";
  SetMonth(1815, 9);
  EXPECT_EQ(partisanRows(1815, 9), (std::vector<std::string>{"Scheduled ProFrench [2 FR P] at partisans"}));
  SetMonth(1815, 10);
  struct Case {
    int onMap;
    std::vector<std::string> rows;
  };
  // In October, two turns after the flag, the replacement fills up to two: none on the map brings
  // 2, one brings 1, and two bring no row.
  for (const Case& c : std::vector<Case>{
           {0, {"Replacement ProFrench [2 FR P] at partisans"}},
           {1, {"Replacement ProFrench [1 FR P] at partisans"}},
           {2, {}},
       }) {
    // Removes the partisans of the previous case. Searching for French ones is enough, since the
    // Spanish unit is placed only in the last case.
    for (const auto& force : later_war::ForcesInPlay(false))
      if (Describe(*force).find("FR P") != std::string::npos) GD::RemoveForceFromPlay(force);
    // Any nation's partisans count.
    for (int i = 0; i < c.onMap; ++i) Place(Hex("Lyon") + i, i == 0 ? N::FR : N::SP, 1, false, U::P);
    // Confirms the starting count first, so that a wrong row cannot be put down to leftover or
    // misplaced partisans.
    ASSERT_EQ(Partisans(), c.onMap);
    EXPECT_EQ(partisanRows(1815, 10), c.rows) << c.onMap << " on the map";
  }
}

TEST_F(WaterlooRulesTest, AnUnreadableOrEarlyFlagRaisesNoPartisans) {
  SetMonth(1815, 7);
  // Covers text that is no number, zero, a negative turn and a turn far beyond the game. In July
  // each must leave the five regular rows untouched.
  for (const char* value : {"abc", "0", "-4", "99999"}) {
    waterloo->events[Waterloo::FRANCE] = value;
    EXPECT_EQ(Schedule(1815, 7).size(), 5u) << value;
    EXPECT_EQ(Schedule(1815, 6 + 1).size(), 5u) << value;
  }
  // The log has to name the flag, so a bad value is reported and not just passed over.
  EXPECT_TRUE(test_support::LogContains(Waterloo::FRANCE));
}

TEST_F(WaterlooRulesTest, NapoleonsDemoralisedArmyCostsFrenchMoraleFromTheNextTurn) {
  auto army = ForceOf(LeaderName::Napoleon);
  ASSERT_NE(army, nullptr);
  // A leader stands first in these forces, so index 1 is used to reach a combat unit. The cast in
  // the lambda below is unchecked and relies on that.
  auto french = army->GetLandUnits()[1];
  auto austrian = ForceOf(LeaderName::Schwarzenberg)->GetLandUnits()[1];
  auto morale = [&](const LandUnitPtr& unit) {
    return waterloo->CombatLandUnitDefaultMorale(*std::static_pointer_cast<CombatLandUnit>(unit));
  };
  const int frenchBase = morale(french);
  const int austrianBase = morale(austrian);
  // With a base of 0 the floor would hide the penalty, and the test could not tell a loss of 1
  // from no change.
  ASSERT_GT(frenchBase, 0);
  // A demoralised army outside a combat segment sets nothing.
  army->Demoralize(1);
  At<AttritionSegment>(PFR);
  waterloo->BeforeNextSegment();
  EXPECT_EQ(Flag(Waterloo::MORAL), "unset");
  // The same demoralised army now counts because a combat segment is ending. The step is run twice
  // to show that a flag already set adds no second log entry.
  At<LandCombatSegment>(AFR);
  waterloo->BeforeNextSegment();
  waterloo->BeforeNextSegment();
  EXPECT_EQ(Flag(Waterloo::MORAL), "1");
  EXPECT_EQ(ScenarioEntries(),
            (std::vector<std::string>{"Both FR Scenario_Waterloo_SpecialRules_FrenchDemoralization"}));
  EXPECT_EQ(morale(french), frenchBase) << "the turn of the flag keeps its morale";
  // The flag carries turn 1, so the penalty starts in July, turn 2. The Austrian unit checked
  // beside it keeps its value.
  SetMonth(1815, 7);
  EXPECT_EQ(morale(french), frenchBase - 1);
  EXPECT_EQ(morale(austrian), austrianBase);
  // Never below 0: a partisan of France keeps 0.
  auto partisan = LandUnit::BuildLandUnit(N::FR, U::P);
  // Takes the general scenario's value as the base, so the expected result follows the partisan's
  // figure and stops at 0.
  const int partisanBase =
      HistoricalScenario().CombatLandUnitDefaultMorale(*std::static_pointer_cast<CombatLandUnit>(partisan));
  EXPECT_EQ(morale(partisan), std::max(0, partisanBase - 1));
  // A flag dated 0 (or unreadable) dates no penalty.
  waterloo->events[Waterloo::MORAL] = "x";
  EXPECT_EQ(morale(french), frenchBase);
}

TEST_F(WaterlooRulesTest, TheInvasionFlagNeedsACoalitionCombatStepInFrance) {
  At<AttritionSegment>(AFR);
  SetMonth(1815, 7);
  // A force without combat steps, standing on French soil, separates mere presence from an
  // invasion.
  auto lonely = std::make_shared<LandForce>();
  lonely->AddLandUnit(std::make_shared<Leader>(LeaderName::Lambda_EN));
  GD::SetNewForceInPlayInHex(lonely, Hex("Lille"));
  waterloo->BeforeNextSegment();
  EXPECT_EQ(Flag(Waterloo::FRANCE), "unset") << "a leader alone raises no partisans";
  Place(Hex("Lille"), N::PR, 1);
  waterloo->BeforeNextSegment();
  // July is turn 2. The value must survive the August call below, because the partisans are dated
  // from it and a later date would put them off.
  EXPECT_EQ(Flag(Waterloo::FRANCE), "2");
  SetMonth(1815, 8);
  waterloo->BeforeNextSegment();
  EXPECT_EQ(Flag(Waterloo::FRANCE), "2") << "set once";
}

TEST_F(WaterlooRulesTest, TheDutchGoOverWhenFranceHoldsBrusselsAfterAttritionAndReturnWhenItIsRetaken) {
  const int brussels = Hex("Brussels");
  auto dutchAlone = Place(Hex("Amsterdam"), N::Ho, 2);
  // Two Dutch units placed here and six from the set-up; the total shows later that both kinds of
  // force lose theirs.
  ASSERT_EQ(UnitsOf(N::Ho), 8);
  // The coalition retaking Brussels before any French capture changes nothing.
  Control(brussels, AFR);
  At<LandCombatSegment>(AFR);
  // The return of the Dutch depends on an earlier French capture, so coalition control of Brussels
  // alone sets no flag.
  waterloo->BeforeNextSegment();
  EXPECT_EQ(UnitsOf(N::Ho), 8);
  EXPECT_EQ(Flag(Waterloo::AFR_BRUSSELS), "unset");
  // Wellington falls back to the north, the French take Brussels; at the end of a combat segment the
  // Dutch do not go over yet.
  Relocate(ForceOf(LeaderName::Wellington), 3119);
  Place(brussels, N::FR, 2);
  Control(brussels, PFR);
  // The segment is still land combat, and French control alone is not enough: the defection waits
  // for the end of attrition.
  waterloo->BeforeNextSegment();
  EXPECT_EQ(Flag(Waterloo::PFR_BRUSSELS), "unset");
  SetMonth(1815, 7);
  At<AttritionSegment>(PFR);
  waterloo->BeforeNextSegment();
  EXPECT_EQ(Flag(Waterloo::PFR_BRUSSELS), "2");
  EXPECT_EQ(UnitsOf(N::Ho), 0);
  // The pointer held by the test keeps the emptied force alive, so its count can be read although
  // the force has left play.
  EXPECT_EQ(dutchAlone->Count(), 0);
  EXPECT_TRUE(ForcesAt(Hex("Amsterdam")).empty()) << "the all-Dutch force left play";
  EXPECT_EQ(Describe(*ForceOf(LeaderName::Wellington)),
            "Wellington, 5 EN I, Uxbridge, 1 EN K, 2 EN L, 2 EN C, 1 Br I, Brunswick");
  EXPECT_EQ(NationOf(N::Ho)->side, PFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both Ho ProFrench"}));
  // France now raises one Dutch infantry at Brussels each month it holds the city.
  EXPECT_EQ(Schedule(1815, 8).back(), "Scheduled ProFrench [1 Ho I] at " + std::to_string(brussels));
  // Five regular rows and the Dutch one. August has the same extra row behind its eight, which is
  // why the line above looks at the last entry.
  EXPECT_EQ(Schedule(1815, 9).size(), 6u);
  Place(brussels, N::Ho, 1);
  // The flag is already set, so the new Dutch unit in Brussels must survive another attrition
  // segment under French control.
  waterloo->BeforeNextSegment();
  EXPECT_EQ(UnitsOf(N::Ho), 1) << "a second defection never comes";

  // The coalition takes it back at the end of any segment.
  SetMonth(1815, 8);
  Control(brussels, AFR);
  // A movement segment is chosen to show that the return, unlike the defection, does not wait for
  // attrition.
  At<MovementSegment>(AFR);
  waterloo->BeforeNextSegment();
  EXPECT_EQ(Flag(Waterloo::AFR_BRUSSELS), "3");
  // The Dutch infantry serving France is removed as well, and the return puts no units back on the
  // map by itself.
  EXPECT_EQ(UnitsOf(N::Ho), 0);
  EXPECT_EQ(NationOf(N::Ho)->side, AFR);
  EXPECT_EQ(WarEntries(), (std::vector<std::string>{"Both Ho ProFrench", "Both Ho AntiFrench"}))
      << "the journal announces the side Holland joins";
  EXPECT_EQ(Schedule(1815, 9).size(), 5u);
  // With both flags set, French control of Brussels no longer brings a Dutch row, so the exchange
  // can happen only once.
  Control(brussels, PFR);
  EXPECT_EQ(Schedule(1815, 9).size(), 5u) << "no Dutch after their return";
}

TEST_F(WaterlooRulesTest, InJuneBrusselsHoldsSixCoalitionStepsAndTheCoalitionJoinsNoFirstRoundOfAFrenchAttack) {
  const int brussels = Hex("Brussels");
  // The garrison is cleared so that the steps counted in Brussels are exactly those of the case.
  for (const auto& force : ForcesAt(brussels)) GD::RemoveForceFromPlay(force);
  auto mover = Place(brussels, N::EN, 1);
  const int to = Hex("Antwerp");
  struct Case {
    int month;
    int others;
    bool mayMove;
  };
  At<MovementSegment>(AFR);
  // The six steps must remain after the move, so the mover does not count: with 5 others and the
  // mover there are 6 in the city, yet it may not leave. With 6 others it may, and in July it may
  // leave the city empty.
  for (const Case& c : std::vector<Case>{{6, 5, false}, {6, 6, true}, {6, 0, false}, {7, 0, true}}) {
    SetMonth(1815, c.month);
    auto others = c.others ? Place(brussels, N::PR, c.others) : nullptr;
    EXPECT_EQ(waterloo->ForceMayMoveIntoHex(*mover, to), c.mayMove) << c.month << " with " << c.others;
    if (others) GD::RemoveForceFromPlay(others);
  }
  SetMonth(1815, 6);
  // No other coalition force is in Brussels at this point, so the June rule would refuse an
  // ordinary move.
  At<MandatoryWithdrawalSegment>(AFR);
  EXPECT_TRUE(waterloo->ForceMayMoveIntoHex(*mover, to)) << "a forced withdrawal is never held back";
  auto french = Place(brussels, N::FR, 1);
  At<MovementSegment>(PFR);
  EXPECT_TRUE(waterloo->ForceMayMoveIntoHex(*french, to));

  struct Join {
    int month;
    int round;
    SideType attacker;
    SideType joiner;
    bool may;
  };
  // The first row is the refused case; each of the others changes just one of its fields, in turn
  // the round, the attacker, the joiner and the month, and each change alone lifts the ban.
  for (const Join& j : std::vector<Join>{{6, 1, PFR, AFR, false},
                                         {6, 2, PFR, AFR, true},
                                         {6, 1, AFR, AFR, true},
                                         {6, 1, PFR, PFR, true},
                                         {7, 1, PFR, AFR, true}}) {
    SetMonth(1815, j.month);
    // A bare battle is enough, as the cases differ only in its round and its attacker.
    LandBattle battle;
    battle.round = j.round;
    battle.attackerSide = j.attacker;
    EXPECT_EQ(waterloo->ForceMayJoinBattle(j.joiner == AFR ? *mover : *french, battle), j.may)
        << j.month << " round " << j.round << " " << EnumName(j.attacker) << " " << EnumName(j.joiner);
  }
}

TEST_F(WaterlooRulesTest, EnglishForcesSailBetweenCoalitionPortsTwoStepsAndOneLeaderATurn) {
  const int london = Hex("London");
  for (const auto& force : ForcesAt(london)) GD::RemoveForceFromPlay(force);
  // Builds the expected list from the map in city order, and the comparison below is sensitive to
  // that order. Control is read now, so the ports are those of the starting position.
  std::vector<int> ports;
  for (int hex : Map()->CityHexes())
    if (Map()->HexHasTerrain(hex, TerrainType::Port) && Map()->ControllingSide(hex) == AFR) ports.push_back(hex);
  ASSERT_FALSE(ports.empty());
  // Two combat steps and one leader are the largest load allowed in a turn, so this force may just
  // sail.
  auto army = Place(london, N::EN, 2);
  army->AddLandUnit(std::make_shared<Leader>(LeaderName::Lambda_EN));
  EXPECT_EQ(waterloo->ForceReachHexesByNavalMove(*army), ports);
  EXPECT_NE(std::find(ports.begin(), ports.end(), Hex("Antwerp")), ports.end());
  EXPECT_EQ(std::find(ports.begin(), ports.end(), Hex("Le Havre")), ports.end()) << "a French port";
  // Three steps are too many at once.
  auto big = Place(london, N::EN, 3);
  EXPECT_TRUE(waterloo->ForceReachHexesByNavalMove(*big).empty());
  // After the army sailed, only what carries nothing may still go.
  army->hasMovedBySea = true;
  auto another = Place(london, N::EN, 1);
  EXPECT_TRUE(waterloo->ForceReachHexesByNavalMove(*another).empty());
  auto leader = std::make_shared<LandForce>();
  leader->AddLandUnit(std::make_shared<Leader>(LeaderName::Hill));
  GD::SetNewForceInPlayInHex(leader, london);
  EXPECT_TRUE(waterloo->ForceReachHexesByNavalMove(*leader).empty());
  // Taking the mark back frees the allowance. The other force can sail although larger and unmoved
  // forces still share London, so only what has sailed is counted.
  army->hasMovedBySea = false;
  EXPECT_EQ(waterloo->ForceReachHexesByNavalMove(*another), ports);
  another->hasMoved = true;
  EXPECT_TRUE(waterloo->ForceReachHexesByNavalMove(*another).empty()) << "a force that moved";
  // Other colours, or a tie of colours, never sail; nor does a force away from a port city.
  auto mixed = Place(london, N::EN, 1);
  mixed->AddLandUnit(LandUnit::BuildLandUnit(N::PR, U::I));
  EXPECT_TRUE(waterloo->ForceReachHexesByNavalMove(*mixed).empty());
  auto french = Place(Hex("Le Havre"), N::FR, 1);
  EXPECT_TRUE(waterloo->ForceReachHexesByNavalMove(*french).empty());
  auto inland = Place(Hex("Namur"), N::EN, 1);
  EXPECT_TRUE(waterloo->ForceReachHexesByNavalMove(*inland).empty());
}

TEST_F(WaterlooRulesTest, SupplyCitiesFollowTheColour) {
  auto source = [&](const char* city, N nation) { return waterloo->IsCitySupplySource(Hex(city), nation); };
  struct Case {
    const char* city;
    N nation;
    bool source;
  };
  // These rows hold for the starting position. Amsterdam is refused to the English here and
  // accepted further down once an English unit stands there; the other changes below come from
  // control and occupation.
  for (const Case& c : std::vector<Case>{
           {"Munich", N::AU, true},
           {"Milan", N::AU, true},
           {"Vienna", N::AU, false},
           {"Frankfurt", N::RU, true},
           {"Wurzburg", N::RU, true},
           {"Munster", N::RU, false},
           {"Liege", N::PR, true},
           {"Mainz", N::PR, true},
           {"Munster", N::PR, true},
           {"Berlin", N::PR, false},
           {"Antwerp", N::EN, true},
           {"Amsterdam", N::EN, false},
           {"Paris", N::FR, true},
           {"Marseilles", N::FR, true},
           {"Brussels", N::FR, false},
           {"Munich", N::FR, false},
           {"Madrid", N::SP, false},
           {"Brussels", N::Ho, false},
       })
    EXPECT_EQ(source(c.city, c.nation), c.source) << c.city << " " << EnumName(c.nation);
  // England's ports serve while English combat units of the side stand in them.
  ASSERT_TRUE(Map()->HexHasTerrain(Hex("Amsterdam"), TerrainType::Port));
  Place(Hex("Amsterdam"), N::EN, 1);
  EXPECT_TRUE(source("Amsterdam", N::EN));
  // Italy's cities feed the French while their side holds them without enemy combat steps.
  Control("Milan", PFR);
  // Control alone does not open the city: the Austrian combat steps have to go first. Once they
  // are gone Milan feeds the French, and no longer the Austrians, whose listed city must be in
  // their side's hands.
  EXPECT_FALSE(source("Milan", N::FR)) << "the Austrians stand in Milan";
  for (const auto& force : ForcesAt(Hex("Milan"))) GD::RemoveForceFromPlay(force);
  EXPECT_TRUE(source("Milan", N::FR));
  EXPECT_FALSE(source("Milan", N::AU)) << "held by France";
  // The same condition holds for a Prussian city: Liege was a source in the table and stops being
  // one when the French control it.
  Control("Liege", PFR);
  EXPECT_FALSE(source("Liege", N::PR));
}

TEST_F(WaterlooRulesTest, VictoryAndRulesTextsComeFromTheResource) {
  // Gathers the types in the order the scenario lists them, which the comparison fixes too.
  std::vector<VictoryConditionType> types;
  for (const auto& condition : waterloo->victoryConditions) types.push_back(condition->type);
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{VictoryConditionType::DenyAntiFrenchVictory,
                                                      VictoryConditionType::Waterloo_AFR}));
  // Builds each condition afresh, so the scenario's text is compared with the condition's own
  // wording and not with a copy kept here.
  auto text = [](VictoryConditionType type) { return VictoryCondition::BuildCondition(type)->DisplayText(); };
  EXPECT_EQ(waterloo->VictoryConditionsText(AFR), text(VictoryConditionType::Waterloo_AFR));
  EXPECT_EQ(waterloo->VictoryConditionsText(PFR), text(VictoryConditionType::DenyAntiFrenchVictory));
  EXPECT_EQ(waterloo->VictoryConditionsText(SideType::Neutral), "");
  // Pairs of title key and body key in the order of the summary. Several are shared with other
  // scenarios, so a renamed key there also breaks this test.
  const std::vector<std::pair<const char*, const char*>> sections = {
      {"Scenario_SpecialRules_Supply", "Scenario_Waterloo_SpecialRules_Supply"},
      {"Scenario_NapoleonAtBay_SpecialRules_NavalMove", "Scenario_NapoleonAtBay_SpecialRules_NavalMove_Description"},
      {"Scenario_Waterloo_SpecialRules_Dutch", "Scenario_Waterloo_SpecialRules_Dutch_Description"},
      {"Scenario_SpecialRules_Partisans", "Scenario_NapoleonAtBay_SpecialRules_Partisans"},
      {"Scenario_Waterloo_SpecialRules_FrenchDemoralization",
       "Scenario_Waterloo_SpecialRules_FrenchDemoralization_Details"},
      {"Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement"},
      {"Rule_Nation", "Scenario_Waterloo_Nation"},
  };
  std::string expected;
  // Rebuilds the summary as the scenario should: title in bold, body on the next line, and a blank
  // line before every section but the first.
  for (const auto& [title, body] : sections) {
    // A lookup that returns the key itself counts as a missing text. Without this check the
    // summary could match while showing bare keys on both sides.
    EXPECT_NE(L::Str(title), title) << "a text is written for " << title;
    EXPECT_NE(L::Str(body), body) << "a text is written for " << body;
    expected += (expected.empty() ? "<b>" : "\n\n<b>") + L::Str(title) + "</b>\n" + L::Str(body);
  }
  EXPECT_EQ(waterloo->SpecialRulesSummary(), std::optional<std::string>(expected));
  // These keys are not part of the summary above, so their texts are looked up separately.
  for (const char* key : {"Scenario_Waterloo_History", "Scenario_Waterloo_Notes", "Scenario_Waterloo_Victory_AFR"})
    EXPECT_NE(L::Str(key), key) << key;
}

}  // namespace
