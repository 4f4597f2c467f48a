// Austerlitz, 1805, on the map of Europe: dates and options, armies placed near their cities, the
// computer's split of the Austrian armies under scripted dice, Prussia's alliance result, the
// schedule, supply, victory and the computer's values, strategies and thresholds.
#include <gtest/gtest.h>

#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/Austerlitz.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using early_test::EarlyScenarioTest;

// Starts the scenario through the shared fixture and hands it out as its own class, so that the
// tests can call its rules directly and set its fields by hand.
class AusterlitzTest : public EarlyScenarioTest {
 protected:
  // The cast gives null if another scenario was started. EXPECT is used because a fatal ASSERT
  // needs a function returning void, so the pointer is returned either way.
  std::shared_ptr<Austerlitz> Play(const std::vector<OptionType>& options = {}) {
    auto austerlitz = std::dynamic_pointer_cast<Austerlitz>(Start(ScenarioTitle::Austerlitz, options));
    EXPECT_NE(austerlitz, nullptr);
    return austerlitz;
  }
  static std::shared_ptr<LandForce> Nicknamed(const char* nick) { return GD::GetForce(std::string(nick)); }
};

// The starting month counts among the turns left: August to December is 5, a September start makes
// it 4 and a January end 6. With both options the two shifts cancel out to 5 again, though the
// game covers different months.
TEST_F(AusterlitzTest, TheOptionsMoveTheStartAndTheEndByAMonth) {
  using O = OptionType;
  struct Case {
    std::vector<OptionType> options;
    int startMonth, endMonth, endYear, turnsLeftAtStart;
  } cases[] = {{{}, 8, 12, 1805, 5},
               {{O::Austerlitz_Shorter}, 9, 12, 1805, 4},
               {{O::Austerlitz_Longer}, 8, 1, 1806, 6},
               {{O::Austerlitz_Shorter, O::Austerlitz_Longer}, 9, 1, 1806, 5}};
  for (const auto& c : cases) {
    auto austerlitz = Play(c.options);
    EXPECT_EQ(austerlitz->StartMonth(), c.startMonth);
    EXPECT_EQ(austerlitz->EndMonth(), c.endMonth);
    EXPECT_EQ(austerlitz->EndYear(), c.endYear);
    auto sequence = GD::GameSequence();
    EXPECT_EQ(sequence->month, c.startMonth) << "the game starts in the effective month";
    EXPECT_EQ(sequence->TurnsLeft(SideType::ProFrench), c.turnsLeftAtStart);
    Restart();
  }
}

// Each row is the hex, the leaders and units in their order within the force, and the nickname in
// quotes if there is one. Napo, Soult, Ferdinand and Charles are the four nicknames, and later
// tests and the placement rules find those armies by them. The order of rows and of units is part
// of the expectation.
TEST_F(AusterlitzTest, SetUpNamesTheFourArmiesAndMunichPassesToTheCoalition) {
  Play();
  // Looks the hex up by city name, so the table follows the map instead of repeating hex numbers.
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  EXPECT_EQ(ForcesByHex(), (std::vector<std::string>{
                               at("Strasbourg") + ": Napoleon, 8 FR I, Ney, 2 FR GI, Lannes, 4 FR C \"Napo\"",
                               at("Metz") + ": Davout, 12 FR I, Soult, 1 FR C \"Soult\"",
                               at("Milan") + ": Massena, 3 FR I, 1 FR C, 4 It I, 1 It C",
                               at("Coblenz") + ": Marmont, 3 FR I, 1 FR C",
                               at("Cologne") + ": Bernadotte, 3 FR I",
                               at("Florence") + ": Lambda_FR_A, 4 FR I",
                               at("Brest") + ": Lambda_FR_B, 4 FR I",
                               at("Amsterdam") + ": Lambda_Ho, 3 FR I, 3 Ho I",
                               at("Hanover") + ": 1 FR I",
                               at("Wurzburg") + ": Lambda_FR_C, 3 Ba I, 1 Ba C",
                               at("Baden") + ": 1 Rc I",
                               at("Geneva") + ": 1 Sz I",
                               at("Stuttgart") + ": 2 Wu I",
                               at("Ulm") + ": Ferdinand, 11 AU I, Mack, 3 AU C \"Ferdinand\"",
                               at("Venice") + ": Charles, 14 AU I, Hiller, 4 AU C \"Charles\"",
                               at("Innsbruck") + ": John, 3 AU I, 1 AU C",
                               at("Vienna") + ": Lambda_AU_C, 2 AU I",
                               at("Prague") + ": 1 AU I",
                               at("Ratisbon") + ": 1 AU I",
                               at("Brest-Litovsk") + ": Buxhowden, 5 RU I, Constantine, 2 RU GI, 1 RU GC, 1 RU C",
                               at("Lublin") + ": Bagration, 7 RU I, Kutuzov, 1 RU C",
                               at("Grodno") + ": Bennigsen, 3 RU I, 1 RU C",
                           }));
  // Control of a city is separate from the side of its nation: here Munich belongs to the
  // coalition while Bavaria stands with France. The strategy and threshold tests below build on
  // this starting position.
  EXPECT_EQ(Map()->ControllingSide(Hex("Munich")), SideType::AntiFrench) << "though Bavaria fights for France";
  EXPECT_EQ(NationOf(NationType::Ba)->side, SideType::ProFrench);
  EXPECT_EQ(NationOf(NationType::PR)->side, SideType::Neutral);
  EXPECT_EQ(NationOf(NationType::Ha)->side, SideType::Unformed);
  for (NationType type :
       {NationType::Wu, NationType::Rc, NationType::It, NationType::Sz, NationType::Ho, NationType::Na})
    EXPECT_EQ(NationOf(type)->side, SideType::ProFrench) << EnumName(type);
  EXPECT_EQ(NationOf(NationType::RU)->side, SideType::AntiFrench);
}

// Three armies may stand in their city or one hex around it, with precision 1. Ferdinand has a
// fixed list of three hexes and precision 0. The lists are compared in order, not as sets.
TEST_F(AusterlitzTest, FourArmiesArePlacedNearTheirCities) {
  auto austerlitz = Play();
  auto grid = Map();
  struct Case {
    const char* nick;
    std::vector<int> hexes;
    int precision;
  } cases[] = {{"Napo", grid->LandHexesWithinRange(0, 1, Hex("Strasbourg")), 1},
               {"Soult", grid->LandHexesWithinRange(0, 1, Hex("Metz")), 1},
               {"Charles", grid->LandHexesWithinRange(0, 1, Hex("Venice")), 1},
               {"Ferdinand", {2624, 2625, 2525}, 0}};
  for (const auto& c : cases) {
    auto force = Nicknamed(c.nick);
    ASSERT_NE(force, nullptr) << c.nick;
    // Two empty lists would compare equal, so a failed range lookup could otherwise pass for a
    // correct answer.
    EXPECT_FALSE(c.hexes.empty());
    EXPECT_EQ(austerlitz->ForceSetUpHexes(*force), c.hexes) << c.nick;
    EXPECT_EQ(austerlitz->ForceSetUpPrecision(*force), c.precision) << c.nick;
  }
  // John leads a force without a nickname, and such a force gets no choice of hexes and precision
  // 0.
  auto john = ForceOf(LeaderName::John);
  EXPECT_TRUE(austerlitz->ForceSetUpHexes(*john).empty());
  EXPECT_EQ(austerlitz->ForceSetUpPrecision(*john), 0);
}

// Charles's d9s fill the second force up to 9 units, the first infantry walked over goes to Venice;
// then Ferdinand's d2 lets him split: cavalry and Mack to 2525, infantry to Ulm while a d4 allows.
TEST_F(AusterlitzTest, TheComputerSplitsCharlesAndFerdinandUnderScriptedDice) {
  auto austerlitz = Play();
  // The dice are one queue, read in the order the set-up asks for them, so Charles's seventeen
  // rolls have to come before Ferdinand's. The script holds 42 in all: 17, then 3, then 11 pairs.
  std::vector<int> rolls(17, 9);
  std::vector<int> ferdinand{1, 2, 2};
  for (int i = 0; i < 11; ++i) {
    ferdinand.push_back(2);
    ferdinand.push_back(4);
  }
  rolls.insert(rolls.end(), ferdinand.begin(), ferdinand.end());
  test_support::ScriptRolls(rolls);
  austerlitz->AISetUp(SideType::AntiFrench);
  // Nothing may be left over. A spare roll would mean that the set-up took another path, even if
  // the forces happened to come out alike.
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  std::vector<std::string> rows;
  for (int hex : {1927, 2027, Hex("Venice"), 2625, 2525, Hex("Ulm")})
    for (const auto& force : ForcesAt(hex)) rows.push_back(std::to_string(hex) + ": " + Describe(*force));
  // The split moves units and neither creates nor loses them. Charles's 14 infantry end as 9 + 4 +
  // 1 and his 4 cavalry stay together; Ferdinand's 11 infantry end as 7 + 4 and his 3 cavalry as 2
  // + 1. The force at 2027 reaches its limit of 9 with Hiller counted: 4 + 1 + 4.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "1927: Charles, 9 AU I",
                      "2027: 4 AU C, Hiller, 4 AU I",
                      std::to_string(Hex("Venice")) + ": 1 AU I",
                      "2625: Ferdinand, 7 AU I, 2 AU C",
                      "2525: 1 AU C, Mack",
                      std::to_string(Hex("Ulm")) + ": 4 AU I",
                  }));
  // The split forces take the first force's state and enter play as forces of their own.
  for (int hex : {2027, Hex("Venice"), 2525, Hex("Ulm")}) {
    auto forces = ForcesAt(hex);
    ASSERT_EQ(forces.size(), 1u) << hex;
    // The nickname is the one thing the new forces must not inherit, otherwise a lookup by
    // nickname could find a part in place of the army.
    EXPECT_FALSE(forces[0]->nickName.has_value());
    EXPECT_EQ(forces[0]->GetSide(), SideType::AntiFrench);
  }
  // The coalition's set-up has run and Napoleon still stands where the scenario put him. He and
  // Soult move once the call is made for the French side.
  EXPECT_EQ(Nicknamed("Napo")->hexNumber(), Hex("Strasbourg")) << "only the side asked";
  austerlitz->AISetUp(SideType::ProFrench);
  EXPECT_EQ(Nicknamed("Napo")->hexNumber(), 2623);
  EXPECT_EQ(Nicknamed("Soult")->hexNumber(), 2722);
}

TEST_F(AusterlitzTest, FerdinandStaysWholeOnADieOfTwo) {
  auto austerlitz = Play();
  // With ones the second force stops at one unit, and the infantry going to Venice leaves a cavalry
  // at its place for an eighteenth d9.
  std::vector<int> rolls(18, 1);
  // The nineteenth and last roll is Ferdinand's. A two refuses the split, so no further dice are
  // read and the queue ends empty.
  rolls.push_back(2);
  test_support::ScriptRolls(rolls);
  austerlitz->AISetUp(SideType::AntiFrench);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  // Ferdinand must still be at Ulm with all 11 infantry and 3 cavalry, which shows that refusing
  // the split also leaves the army unmoved.
  auto ferdinand = Nicknamed("Ferdinand");
  EXPECT_EQ(ferdinand->hexNumber(), Hex("Ulm"));
  EXPECT_EQ(Describe(*ferdinand), "Ferdinand, 11 AU I, Mack, 3 AU C");
}

// The result is applied by a direct call, without rolling. It brings four nations over to the
// coalition, places Prussia's troops and removes the alliance phase from the rest of the game.
TEST_F(AusterlitzTest, ASevenBringsPrussiaAndItsAlliesIntoTheWarWithFiveForces) {
  auto austerlitz = Play();
  EXPECT_TRUE(austerlitz->AllianceMaySevenOccur());
  // Counted before the call so that the check does not depend on how many forces the set-up has.
  // The five new ones are Hohenlohe's, Lambda_PR_A's and the three single infantry at Berlin,
  // Thorn and Posen.
  int before = GD::GetForces(false).Count();
  austerlitz->allianceSeven = 1;
  austerlitz->AllianceOnSeven();
  for (NationType type : {NationType::PR, NationType::Sa, NationType::He, NationType::We})
    EXPECT_EQ(NationOf(type)->side, SideType::AntiFrench) << EnumName(type);
  EXPECT_EQ(GD::GetForces(false).Count(), before + 5);
  EXPECT_EQ(Describe(*ForceOf(LeaderName::Hohenlohe)), "Hohenlohe, 6 PR I, 1 PR C");
  EXPECT_EQ(ForceOf(LeaderName::Hohenlohe)->hexNumber(), Hex("Weimar"));
  EXPECT_EQ(Describe(*ForceOf(LeaderName::Lambda_PR_A)), "Lambda_PR_A, 4 PR I, 1 PR C");
  for (const char* city : {"Berlin", "Thorn", "Posen"}) {
    auto forces = ForcesAt(Hex(city));
    ASSERT_EQ(forces.size(), 1u) << city;
    EXPECT_EQ(Describe(*forces[0]), "1 PR I");
  }
  EXPECT_TRUE(austerlitz->AlliancePhaseDeleted());
  // The description carries the deletion notice after a blank line, so the player learns of both
  // effects.
  EXPECT_EQ(austerlitz->AllianceOnSevenDescription(),
            L::Str("Scenario_Austerlitz_Alliance_7") + "\n\n" + L::Str("Alliance_Deleted"));
}

// A zero also deletes the alliance phase but leaves Prussia out of the war. Afterwards a zero is
// no longer possible, while the question about a seven still answers yes: that answer does not
// take the deleted phase into account.
TEST_F(AusterlitzTest, AZeroKeepsPrussiaNeutralAndEndsTheAlliancePhase) {
  auto austerlitz = Play();
  austerlitz->allianceZero = 1;
  austerlitz->AllianceOnZero();
  EXPECT_EQ(NationOf(NationType::PR)->side, SideType::Neutral);
  EXPECT_TRUE(austerlitz->AlliancePhaseDeleted());
  EXPECT_FALSE(austerlitz->AllianceMayZeroOccur());
  EXPECT_TRUE(austerlitz->AllianceMaySevenOccur());
  EXPECT_EQ(austerlitz->AllianceCity(SideType::ProFrench), 0);
  // Vienna changes hands in the middle of the test, so the same question gives 0 before and 1
  // after. The point exists for France alone; the coalition gets 0, and the computer's valuation
  // of the city agrees.
  Control("Vienna", SideType::ProFrench);
  EXPECT_EQ(austerlitz->AllianceCity(SideType::ProFrench), 1);
  EXPECT_EQ(austerlitz->AllianceCity(SideType::AntiFrench), 0);
  EXPECT_EQ(austerlitz->AIAllianceVPCity(SideType::ProFrench, Hex("Vienna")), 1);
  EXPECT_EQ(austerlitz->AIAllianceVPCity(SideType::AntiFrench, Hex("Vienna")), 0);
}

// The first turn is the month in which this game really starts. September is refused with the
// shorter option but would already be the second turn without it. The later check excludes just
// the first-turn reason, since the roll might be barred on other grounds.
TEST_F(AusterlitzTest, NoAllianceRollOnTheFirstTurnOneIsPossibleFromTheSecond) {
  struct Case {
    std::vector<OptionType> options;
    int firstMonth;
  } cases[] = {{{}, 8}, {{OptionType::Austerlitz_Shorter}, 9}};
  for (const auto& c : cases) {
    auto austerlitz = Play(c.options);
    SetMonth(1805, c.firstMonth);
    EXPECT_EQ(austerlitz->AllianceReasonToNotRoll(), L::Str("Alliance_FirstTurn"));
    SetMonth(1805, c.firstMonth + 1);
    EXPECT_NE(austerlitz->AllianceReasonToNotRoll(), L::Str("Alliance_FirstTurn"));
    Restart();
  }
}

// Three lost infantry return one a month from August, so October has the third and November none.
// The unit at Budapest is scheduled in each of these months, losses or not, and comes first in the
// list.
TEST_F(AusterlitzTest, LostAustrianInfantryComesBackAtViennaOneAMonth) {
  Play();
  std::string budapest = "Scheduled AntiFrench [1 AU I] at " + std::to_string(Hex("Budapest"));
  std::string vienna = "Replacement AntiFrench [1 AU I] at " + std::to_string(Hex("Vienna"));
  EXPECT_EQ(Reinforcements(1805, 8), std::vector<std::string>{budapest});
  GD::AddLandLoss(NationType::AU, LandUnitType::I, 3);
  GD::ApplyTempLossAndForcePool();
  for (int month : {8, 9, 10}) EXPECT_EQ(Reinforcements(1805, month), (std::vector<std::string>{budapest, vienna}));
  EXPECT_EQ(Reinforcements(1805, 11), std::vector<std::string>{budapest});
  // Two losses remain, which cover August and September, so October falls back to the scheduled
  // unit alone.
  GD::RemoveLandLoss(NationType::AU, LandUnitType::I, 1);
  EXPECT_EQ(Reinforcements(1805, 10), std::vector<std::string>{budapest}) << "one placed";
}

// The set-up armies are removed first because an enemy in a city can stop it from being a source.
// After that, only the forces placed here can affect an answer.
TEST_F(AusterlitzTest, TheEnglishAreSuppliedOnEveryCoastAndMilanSuppliesTheFrench) {
  auto austerlitz = Play();
  RemoveAllForces();
  auto grid = Map();
  auto england = NationOf(NationType::EN)->color(), france = NationOf(NationType::FR)->color();
  int genoa = Hex("Genoa"), milan = Hex("Milan"), munich = Hex("Munich"), paris = Hex("Paris");
  auto english = Place(Hex("Brest"), NationType::EN, 1);
  // The English rule rests on the coast, so the test stops if the map gives Genoa none. Munich
  // makes the contrast: the coalition holds it from the start, yet it supplies no English force
  // because it lies inland.
  ASSERT_TRUE(grid->HasCoastalHex(genoa));
  EXPECT_TRUE(austerlitz->IsCitySupplySource(genoa, *english, england)) << "whoever holds it";
  EXPECT_FALSE(austerlitz->IsCitySupplySource(munich, *english, england)) << "inland";
  auto french = Place(milan, NationType::FR, 1);
  Control(milan, SideType::ProFrench);
  Control(paris, SideType::ProFrench);
  EXPECT_TRUE(austerlitz->IsCitySupplySource(milan, *french, france));
  EXPECT_TRUE(austerlitz->IsCitySupplySource(paris, *french, france));
  // France still controls Paris, but an enemy force standing there is enough to cut it off as a
  // source.
  auto enemy = Place(paris, NationType::AU, 1);
  EXPECT_FALSE(austerlitz->IsCitySupplySource(paris, *french, france));
  // Shut inside the walls by a French force outside them.
  auto besieger = Place(paris, NationType::FR, 2);
  // Both fields are needed to describe the siege: the Austrians are inside the walls and a siege
  // is under way. Once shut in, they no longer block the city for the French outside.
  enemy->inCity = true;
  enemy->siegeValue = 1;
  EXPECT_TRUE(austerlitz->IsCitySupplySource(paris, *besieger, france)) << "a besieged enemy";
  // Milan depends on control, unlike the coastal cities of the English. The French unit still
  // stands there and the answer turns to no.
  Control(milan, SideType::AntiFrench);
  EXPECT_FALSE(austerlitz->IsCitySupplySource(milan, *french, france));
}

// The conditions are judged in order, the coalition's denial before the French capture. Holding
// ground in Vienna is not enough: two French infantry shut in by Austrians do not fulfil the
// condition.
TEST_F(AusterlitzTest, FranceWinsOnlyWithUnbesiegedTroopsInVienna) {
  auto austerlitz = Play();
  using V = VictoryConditionType;
  ASSERT_EQ(austerlitz->victoryConditions.size(), 2u);
  EXPECT_EQ(austerlitz->victoryConditions[0]->type, V::DenyProFrenchVictory);
  EXPECT_EQ(austerlitz->victoryConditions[1]->type, V::Austerlitz_Vienna);
  RemoveAllForces();
  auto french = Place(Hex("Vienna"), NationType::FR, 2);
  french->inCity = true;
  french->siegeValue = 1;
  Place(Hex("Vienna"), NationType::AU, 2);
  EXPECT_FALSE(austerlitz->victoryConditions[1]->IsFulfilled()) << "besieged in Vienna";
  EXPECT_EQ(austerlitz->VictoryConditionsText(SideType::ProFrench),
            VictoryCondition::BuildCondition(V::Austerlitz_Vienna)->DisplayText());
  EXPECT_EQ(austerlitz->VictoryConditionsText(SideType::AntiFrench),
            VictoryCondition::BuildCondition(V::DenyProFrenchVictory)->DisplayText());
  EXPECT_EQ(austerlitz->SpecialRulesSummary(),
            "<b>" + L::Str("Alliance") + "</b>\n" + L::Str("Scenario_Austerlitz_SpecialRules_Alliance") + "\n\n<b>" +
                L::Str("Scenario_SpecialRules_Supply") + "</b>\n" + L::Str("Scenario_Austerlitz_SpecialRules_Supply") +
                "\n\n<b>" + L::Str("Step_Reinforcement") + "</b>\n" +
                L::Str("Scenario_SpecialRules_ForfeitedReinforcement") + "\n\n");
  EXPECT_EQ(austerlitz->Notes(), "");
}

// The worth of taking Vienna rises as the end nears: 10 in August, 20 in November with two turns
// left and 50 in December on the last. Keeping it on the last turn is worth 10. The small
// additions are separate, so they are written as sums.
TEST_F(AusterlitzTest, ViennaIsWorthFiftyToTakeAndTenToKeepOnTheLastTurn) {
  auto austerlitz = Play();
  RemoveAllForces();
  austerlitz->aiSide = SideType::AntiFrench;
  int vienna = Hex("Vienna");
  SetMonth(1805, 12);
  // The later 50 + 1 needs this: the point for an enemy supply source is given while the coalition
  // still has a turn to play.
  ASSERT_EQ(GD::GameSequence()->TurnsLeft(SideType::AntiFrench), 1);
  // A siege adds nothing for Vienna: neither supply (an own source) nor a bridge nor the two-turn point.
  Control(vienna, SideType::ProFrench);
  EXPECT_EQ(austerlitz->AICityValue(vienna, SideType::ProFrench, true), 10) << "held by the grabbing side";
  EXPECT_EQ(austerlitz->AICityValue(vienna, SideType::AntiFrench, true), 50) << "to take";
  Control(vienna, SideType::AntiFrench);
  EXPECT_EQ(austerlitz->AICityValue(vienna, SideType::ProFrench, true), 50 + 1)
      << "to take, and an enemy source while the coalition has a turn";
  SetMonth(1805, 11);
  // Comes to 22. In December the point for two turns falls away, leaving 51, while August gives
  // 12.
  EXPECT_EQ(austerlitz->AICityValue(vienna, SideType::ProFrench, true), 20 + 1 + 1) << "two turns: and the key point";
  SetMonth(1805, 8);
  EXPECT_EQ(austerlitz->AICityValue(vienna, SideType::ProFrench, true), 10 + 1 + 1);
  // Comes to -1. Prague has no value of its own as an objective here, so the siege deduction shows
  // by itself.
  EXPECT_EQ(austerlitz->AICityValue(Hex("Prague"), SideType::ProFrench, true), -2 + 1)
      << "another city under siege loses two, an enemy source gains one";
}

// The starting value is 4.0, and a lower threshold makes the computer attack more readily. A choke
// point or Munich with Ratisbon held divides it by four, giving 1.0; the defensive strategy, or
// Munich with Ratisbon lost, divides it by two, giving 2.0.
TEST_F(AusterlitzTest, TheCoalitionsThresholdsFollowItsStrategiesAndTheBavarianCities) {
  auto austerlitz = Play();
  austerlitz->aiSide = SideType::AntiFrench;
  auto sequence = GD::GameSequence();
  // The special thresholds apply during movement, so the segment is set before the first question.
  // It is changed later to show the fallback to the general threshold.
  sequence->segmentNumber = 2570;
  LandBattle battle;
  battle.attackHexNumber = 3000;
  battle.defenseHexNumber = 3001;
  austerlitz->aiStrategies = {AIStrategy::ChokePoints};
  EXPECT_DOUBLE_EQ(austerlitz->AIAttackThreshold(battle), 4.0) << "neither hex a choke point";
  // Hex 2227 is on the August list of choke points but not on the September one, so this answer
  // also depends on the game still being in its first turn.
  battle.defenseHexNumber = 2227;
  EXPECT_DOUBLE_EQ(austerlitz->AIAttackThreshold(battle), 1.0) << "a choke point of the first turn";
  // Back to a hex that is no choke point, so the 2.0 comes from the added strategy alone.
  battle.defenseHexNumber = 3001;
  austerlitz->aiStrategies = {AIStrategy::ChokePoints, AIStrategy::Defense};
  EXPECT_DOUBLE_EQ(austerlitz->AIAttackThreshold(battle), 2.0);
  austerlitz->aiStrategies = {AIStrategy::ChokePoints};
  battle.defenseHexNumber = Hex("Munich");
  Control("Ratisbon", SideType::AntiFrench);
  EXPECT_DOUBLE_EQ(austerlitz->AIAttackThreshold(battle), 1.0) << "Munich while Ratisbon is held: quartered";
  Control("Ratisbon", SideType::ProFrench);
  EXPECT_DOUBLE_EQ(austerlitz->AIAttackThreshold(battle), 2.0) << "halved";
  sequence->segmentNumber = 1540;
  EXPECT_DOUBLE_EQ(austerlitz->AIAttackThreshold(battle), austerlitz->AIAttackThreshold()) << "not a movement";
  sequence->segmentNumber = 2570;
  // The battle and the segment are the same as before. Only the computer's side differs, which is
  // enough to fall back to the general threshold.
  austerlitz->aiSide = SideType::ProFrench;
  EXPECT_DOUBLE_EQ(austerlitz->AIAttackThreshold(battle), austerlitz->AIAttackThreshold());
}

// The coalition's line moves back as the months pass. Austria has one list for August, another for
// September and the Vienna list from October; Russia keeps its first list through October and
// joins the Vienna list in November.
TEST_F(AusterlitzTest, ChokePointsStrategiesAndDestinationsFollowTheTurn) {
  auto austerlitz = Play();
  austerlitz->aiSide = SideType::AntiFrench;
  SetMonth(1805, 8);
  EXPECT_EQ(austerlitz->ChokePointsHexes(NationType::AU),
            (std::vector<int>{Hex("Innsbruck"), 2227, 2127, 2228, 2126, 2529, 2629, 2530}));
  EXPECT_EQ(austerlitz->ChokePointsHexes(NationType::RU), (std::vector<int>{2531, 2631, 2532, 2632, 2732}));
  // Emptied so that the strategy found afterwards can only come from the update.
  austerlitz->aiStrategies.clear();
  austerlitz->UpdateAIStrategy();
  EXPECT_EQ(austerlitz->aiStrategies, std::vector<AIStrategy>{AIStrategy::ChokePoints}) << "Munich held, not all";
  SetMonth(1805, 9);
  EXPECT_EQ(austerlitz->ChokePointsHexes(NationType::AU), (std::vector<int>{2529, 2629, 2530, 2531, 2631, 2532, 2632}));
  SetMonth(1805, 10);
  std::vector<int> last{Hex("Vienna"), 2734, 2632, 2533, 2534, 2733, 2732, 2532};
  EXPECT_EQ(austerlitz->ChokePointsHexes(NationType::AU), last);
  EXPECT_EQ(austerlitz->ChokePointsHexes(NationType::RU), (std::vector<int>{2531, 2631, 2532, 2632, 2732}));
  // The list is not cleared this time, so the update has to cope with its own earlier result:
  // ChokePoints must appear once, with Defense added after it.
  austerlitz->UpdateAIStrategy();
  EXPECT_EQ(austerlitz->aiStrategies, (std::vector<AIStrategy>{AIStrategy::ChokePoints, AIStrategy::Defense}));
  SetMonth(1805, 11);
  EXPECT_EQ(austerlitz->ChokePointsHexes(NationType::RU), last);
  EXPECT_EQ(austerlitz->AIStrategicMove_DestinationHexes(*ForceOf(LeaderName::Kutuzov)), last);
  EXPECT_EQ(austerlitz->AIStrategicMove_DestinationHexes(*ForceOf(LeaderName::John)), last) << "no Attack";
  // Napoleon's force heads for the two cities although the computer is playing the coalition, so
  // the destinations follow the side of the force that moves.
  EXPECT_EQ(austerlitz->AIStrategicMove_DestinationHexes(*ForceOf(LeaderName::Napoleon)),
            (std::vector<int>{Hex("Vienna"), Hex("Munich")}));
  // The nation asked about is still Austria. Choke points belong to a coalition computer, so a
  // French one gets an empty list.
  austerlitz->aiSide = SideType::ProFrench;
  EXPECT_TRUE(austerlitz->ChokePointsHexes(NationType::AU).empty());
}

TEST_F(AusterlitzTest, GarrisonsOfTheCoalitionShrinkAwayFromViennaWhileTurnsRemain) {
  auto austerlitz = Play();
  austerlitz->aiSide = SideType::AntiFrench;
  // Turns hex numbers into city names with their needs, in the order of the table, so a failed
  // count prints something readable.
  auto names = [&](const tsl::ordered_map<int, int>& garrison) {
    std::vector<std::string> rows;
    for (const auto& [hex, need] : garrison) rows.push_back(Map()->GetNameAtHex(hex) + " " + std::to_string(need));
    return rows;
  };
  // The first turn keeps the table as the scenario writes it.
  SetMonth(1805, 8);
  // Vienna is missing from the first turn's table while Leoben and Innsbruck are in it, so the
  // capital must not be expected among the garrisons in August.
  auto far = austerlitz->AIGarrisonNeeds();
  EXPECT_FALSE(far.contains(Hex("Vienna")));
  EXPECT_TRUE(far.contains(Hex("Leoben")));
  EXPECT_TRUE(far.contains(Hex("Innsbruck")));
  EXPECT_EQ(far.at(Hex("Munich")), 2);
  EXPECT_EQ(names(far).size(), 10u) << ::testing::PrintToString(names(far));
  austerlitz->aiSide = SideType::ProFrench;
  auto french = austerlitz->AIGarrisonNeeds();
  EXPECT_EQ(french.size(), 11u);
  // The ordered map keeps the order of insertion, so this checks that the French table lists
  // Vienna first and not merely that it contains it.
  EXPECT_EQ(french.begin()->first, Hex("Vienna"));
  EXPECT_EQ(french.begin()->second, 5);
  // The value follows the side passed in and not the computer's side, which is French at this
  // point. A neutral side gets 0.
  EXPECT_DOUBLE_EQ(austerlitz->AIAllianceVictoryMaxValue(SideType::ProFrench), 1.0);
  EXPECT_DOUBLE_EQ(austerlitz->AIAllianceVictoryMaxValue(SideType::AntiFrench), 3.0);
  EXPECT_DOUBLE_EQ(austerlitz->AIAllianceVictoryMaxValue(SideType::Neutral), 0.0);
}

}  // namespace
