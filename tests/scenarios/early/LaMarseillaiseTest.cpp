// The campaign of Valmy on the map of Europe: alignment and set-up, the schedule and production
// before and after the levée en masse, the Austro-Prussian quarrel, loyalty tests, Piedmontese
// desertion, supply, the alliance count and the computer's opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameData.h"
#include "infra/Constants.h"
#include "operations/LandBattle.h"
#include "scenarios/early/KosciuszkoFixture.h"
#include "scenarios/early/LaMarseillaise.h"
#include "sequence/Segment.h"
#include "state/Nation.h"
#include "state/Side.h"

namespace {

using C = Constants;
using test_support::ScriptRolls;
using y1792_test::Year1792Test;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Starts a new game of the scenario for each test. A test that loads a save or starts another game
// has to fetch the scenario again, as the pointer kept here is set by SetUp alone.
class LaMarseillaiseTest : public Year1792Test {
 protected:
  void SetUp() override {
    Year1792Test::SetUp();
    scenario = Play<LaMarseillaise>();
  }
  // Counts entries of the schedule, not units: a stack of six Austrians due in May is one entry.
  static int Count(const std::vector<std::shared_ptr<Reinforcement>>& list, ReinforcementType type) {
    return int(std::count_if(list.begin(), list.end(), [type](const auto& r) { return r->type == type; }));
  }
  // The units of the entries due at the city, of that nation.
  int DueAt(const std::vector<std::shared_ptr<Reinforcement>>& list, std::string_view city, NationType nation) {
    // The hex list is compared whole, so an entry that may arrive in one of several cities never
    // counts here. The nation is read from the first unit of the first stack, and the locations
    // are resolved for June 1792 whatever month the list was built for.
    int units = 0;
    for (const auto& r : list)
      if (r->type == ReinforcementType::Scheduled && r->stacks.at(0)->ToList().at(0)->nationType() == nation &&
          r->locations->Hexes(r->side, {1792, 6}) == std::vector<int>{Hex(city)})
        units += r->stacks.at(0)->Count();
    return units;
  }
  // Gives one number for each production entry, in list order. An entry with an empty stack still
  // yields its 0, which is how April can read 0, 0, 0 instead of an empty list.
  static std::vector<int> ProductionCounts(const std::vector<std::shared_ptr<Reinforcement>>& list) {
    std::vector<int> counts;
    for (const auto& r : list)
      if (r->type == ReinforcementType::Production) counts.push_back(r->stacks.at(0)->Count());
    return counts;
  }
  std::shared_ptr<LaMarseillaise> scenario;
};

TEST_F(LaMarseillaiseTest, SixteenFrenchAndEighteenCoalitionForcesAndTheNationsOf1792) {
  int french = 0, coalition = 0;
  auto inPlay = GD::GetForces(false);
  // The conditional picks which counter to raise, so a force of any side other than ProFrench
  // lands in the coalition count.
  for (const auto& force : inPlay.ToList()) (force->side() == PFR ? french : coalition) += 1;
  EXPECT_EQ(french, 16);
  EXPECT_EQ(coalition, 18);
  auto rheims = ForcesAt(C::City_Rheims).at(0);
  EXPECT_TRUE(rheims->HasLeader(LeaderName::Lafayette));
  EXPECT_TRUE(rheims->HasLeader(LeaderName::Dumouriez));
  EXPECT_EQ(rheims->CombatSteps(false), 6);
  EXPECT_EQ(ForcesAt(3119).at(0)->CombatSteps(false), 6);
  EXPECT_EQ(ForcesAt(C::City_Metz).at(0)->CombatSteps(U::LB, false), 4);
  EXPECT_EQ(ForcesAt(C::City_Brussels).at(0)->CombatSteps(U::IG, false), 1);
  EXPECT_EQ(ForcesAt(C::City_Turin).at(0)->side(), AFR);
  for (NationType type : {NationType::PR, NationType::AU, NationType::Pm, NationType::Br, NationType::He,
                          NationType::Ba, NationType::Wu, NationType::Rc, NationType::It, NationType::Na})
    EXPECT_EQ(GD::GetNation(type)->side, AFR) << EnumName(type);
  EXPECT_TRUE(GD::GetNation(NationType::We)->IsUnformed());
  EXPECT_TRUE(GD::GetNation(NationType::Ha)->IsUnformed());
  EXPECT_EQ(GD::GetNation(NationType::FR)->side, PFR);
  // The scenario names Po as main nation while the side resolves to FR. Code that needs the nation
  // actually leading has to ask Side::MainNation, not MainNationType.
  EXPECT_EQ(scenario->MainNationType(PFR), NationType::Po);
  EXPECT_EQ(Side::MainNation(PFR)->nationType(), NationType::FR) << "Poland is not in play: France leads the side";
  EXPECT_TRUE(Nation::SameColor(Side::Color(PFR), GD::GetNation(NationType::FR)->color()));
  EXPECT_NE(Side::MainNation(AFR)->nationType(), NationType::RU);
  EXPECT_TRUE(scenario->IsCompatibleWithGameType(GameType::SoloAI));
}

// Takes the figures of June before the event, sets it off, saves and reloads, then compares. Lyon
// goes from 1 unit to 2 and the first production entry from 4 to 8, while the other two entries
// stay at 3 and 1.
TEST_F(LaMarseillaiseTest, TheLeveeDoublesFrenchInfantryAndProductionAndSurvivesASave) {
  SetMonth(1792, 6);
  auto june = scenario->TurnReinforcement({1792, 6});
  EXPECT_EQ(DueAt(june, C::City_Lyon, NationType::FR), 1);
  EXPECT_EQ(DueAt(june, C::City_Paris, NationType::FR), 1);
  EXPECT_EQ(DueAt(june, C::City_Vienna, NationType::AU), 2);
  EXPECT_EQ(ProductionCounts(june), (std::vector<int>{4, 3, 1}));
  // Production depends on the month asked for, not on the current month, which is still June here.
  EXPECT_EQ(ProductionCounts(scenario->TurnReinforcement({1792, 11})), (std::vector<int>{6, 5, 1}));
  EXPECT_EQ(ProductionCounts(scenario->TurnReinforcement({1792, 4})), (std::vector<int>{0, 0, 0}));

  // The count of zeros decides what AllianceOnZero does, so it is set by hand before the call. The
  // first zero brings the levée, and the second, further down, the Marseillaise.
  scenario->allianceZero = 1;
  scenario->AllianceOnZero();
  EXPECT_EQ(scenario->events.at("LM_LEVEEENMASSE"), "3") << "the absolute turn of June";
  EXPECT_FALSE(scenario->HasEvent(LaMarseillaise::LM_MARSEILLAISE));
  // The event is held as text in the events map, so it must pass through the XML for the doubled
  // figures to show after loading.
  std::string saved = GD::shared()->ToXML(true);
  ASSERT_TRUE(GD::shared()->LoadXMLText(saved));
  // The scenario is taken from GD again, so that the checks below speak of the loaded game and not
  // of the object SetUp stored.
  auto reloaded = std::dynamic_pointer_cast<LaMarseillaise>(GD::scenario());
  ASSERT_TRUE(reloaded);
  SetMonth(1792, 6);
  june = reloaded->TurnReinforcement({1792, 6});
  EXPECT_EQ(DueAt(june, C::City_Lyon, NationType::FR), 2);
  EXPECT_EQ(DueAt(june, C::City_Rheims, NationType::FR), 2);
  EXPECT_EQ(ProductionCounts(june), (std::vector<int>{8, 3, 1}));
  // The 12 general points of December are twice the 6 that the first entry showed for November
  // before the levée.
  EXPECT_EQ(reloaded->ProductionPoints(NationType::FR, {1792, 12}).general, 12);
  auto french = ForcesAt(C::City_Paris).at(0);
  EXPECT_EQ(reloaded->ForcedMarchDRM(*french), 1);
  // With the levée alone the battle modifier is still 0, which shows that the 1 checked after the
  // second zero comes from the Marseillaise.
  EXPECT_EQ(reloaded->SideBattleDRM(PFR), 0);
  reloaded->allianceZero = 2;
  reloaded->AllianceOnZero();
  EXPECT_EQ(reloaded->SideBattleDRM(PFR), 1) << "the Marseillaise";
  EXPECT_EQ(reloaded->SideBattleDRM(AFR), 0);
  // Two zeros are all the scenario can use, so after the second one the alliance phase is dropped
  // and no further zero may occur.
  EXPECT_TRUE(reloaded->AlliancePhaseDeleted());
  EXPECT_FALSE(reloaded->AllianceMayZeroOccur());
}

TEST_F(LaMarseillaiseTest, MayBringsTheAustriansToPragueAndPrussiansChooseCasselOrBrunswick) {
  auto may = scenario->TurnReinforcement({1792, 5});
  ASSERT_EQ(Count(may, ReinforcementType::Scheduled), 1);
  EXPECT_EQ(Describe(*may[0]), "Scheduled 1792-5: [Lambda_AU_E AU-I AU-I AU-I AU-I AU-I AU-C ]");
  auto june = scenario->TurnReinforcement({1792, 6});
  // Entries are picked by their position in the June list, here and for Brussels at index 3.
  // Adding or moving an entry in the schedule shifts these indices.
  const auto& prussians = june.at(7);
  EXPECT_EQ(prussians->locations->Hexes(AFR, {1792, 6}),
            (std::vector<int>{Hex(C::City_Cassel), Hex(C::City_Brunswick)}));
  // The June list is not rebuilt after Cassel changes hands. The same entry now answers with
  // Brunswick alone, so its locations are worked out when asked and not when the list is made.
  Control(C::City_Cassel, PFR);
  SetMonth(1792, 6);
  EXPECT_EQ(prussians->locations->Hexes(AFR, {1792, 6}), std::vector<int>{Hex(C::City_Brunswick)});
  const auto& brussels = june.at(3);
  EXPECT_TRUE(brussels->locations->Hexes(PFR, {1792, 6}).empty()) << "Brussels is not French";
  // The each-month key returns the recurring production without dated entries.
  auto each = scenario->TurnReinforcement(GameSequence::GAMESEQUENCE_EACHMONTH);
  EXPECT_EQ(ProductionCounts(each), (std::vector<int>{4, 3, 1}));
  EXPECT_EQ(Count(each, ReinforcementType::Scheduled), 0);
  // The dated entries belong to their year as well as their month: June 1793 repeats nothing of
  // June 1792.
  EXPECT_EQ(Count(scenario->TurnReinforcement({1793, 6}), ReinforcementType::Scheduled), 0);
}

TEST_F(LaMarseillaiseTest, ProducedUnitsArriveAtTheirOwnersCitiesAndGarrisonsNeverEnterThePool) {
  auto prussian = LandUnit::BuildLandUnit(NationType::PR, U::I);
  // The order of the cities is part of the result. Replacements list Brunswick before Cassel,
  // while the scheduled June entry lists Cassel first.
  EXPECT_EQ(scenario->ReinforcementArrival(*prussian, ReinforcementType::Replacement),
            (std::vector<int>{Hex(C::City_Brunswick), Hex(C::City_Cassel)}));
  // The owner decides where a unit arrives, not its nationality. The same Prussian infantry goes
  // to the Austrian cities as soon as Austria owns it.
  prussian->owningNationType = NationType::AU;
  EXPECT_EQ(scenario->ReinforcementArrival(*prussian, ReinforcementType::Replacement),
            (std::vector<int>{Hex(C::City_Vienna), Hex(C::City_Prague), Hex(C::City_Munich)}));
  EXPECT_EQ(
      scenario->ReinforcementArrival(*LandUnit::BuildLandUnit(NationType::FR, U::I), ReinforcementType::Scheduled),
      (std::vector<int>{Hex(C::City_Lyon), Hex(C::City_Paris), Hex(C::City_Rheims)}));
  // This pair differs in the unit type alone, so the refusal rests on IG and not on the unit being
  // Austrian.
  EXPECT_FALSE(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(NationType::AU, U::IG)));
  EXPECT_TRUE(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(NationType::AU, U::I)));
  EXPECT_FALSE(scenario->MayLandUnitBeProduced(*LandUnit::BuildLandUnit(NationType::FR, U::P)));
  EXPECT_EQ(scenario->NationsWithIndivualProduction(AFR), (std::vector<NationType>{NationType::AU, NationType::PR}));
}

TEST_F(LaMarseillaiseTest, AustriansAndPrussiansShareNeitherAHexNorABattle) {
  ClearMap();
  int empty = Hex(C::City_Metz), prussianHex = Hex(C::City_Verdun), austrianHex = Hex(C::City_Lille);
  Place(prussianHex, NationType::PR, U::I, 1);
  Place(austrianHex, NationType::AU, U::I, 1);
  // Looks for a hex of Prussian territory without forces, so that a refusal there can come from
  // the territory and not from a stack. The loop keeps the last match, and -1 stops the test if
  // there is none.
  int prussia = -1;
  for (int hex : GD::GetNation(NationType::PR)->Territory())
    if (ForcesAt(hex).empty()) prussia = hex;
  ASSERT_GE(prussia, 0);
  // All four moving forces stand together on hex 3119. The rule looks at the hex to be entered, so
  // sharing the starting hex does not spoil the cases.
  auto austrian = Place(3119, NationType::AU, U::I, 1);
  auto prussian = Place(3119, NationType::PR, U::C, 1);
  // The mixed stack holds one unit of each nation. It is refused by Prussians because of its
  // Austrian and by Austrians because of its Prussian, yet it may enter an empty hex.
  auto mixed = Place(3119, NationType::AU, U::I, 1);
  mixed->AddLandUnit(LandUnit::BuildLandUnit(NationType::PR, U::I));
  auto french = Place(3119, NationType::FR, U::I, 1);
  struct Case {
    std::string name;
    std::shared_ptr<LandForce> force;
    int hex;
    bool allowed;
  };
  const std::vector<Case> cases{
      {"Austrians into an empty hex", austrian, empty, true},
      {"Austrians onto Prussians", austrian, prussianHex, false},
      {"Austrians into Prussia", austrian, prussia, false},
      {"Prussians onto Austrians", prussian, austrianHex, false},
      {"Prussians into Prussia", prussian, prussia, true},
      {"Prussians onto Prussians", prussian, prussianHex, true},
      {"a mixed stack onto Prussians", mixed, prussianHex, false},
      {"a mixed stack onto Austrians", mixed, austrianHex, false},
      {"a mixed stack into an empty hex", mixed, empty, true},
      {"the French onto both", french, prussianHex, true},
  };
  for (const Case& c : cases) EXPECT_EQ(scenario->ForceMayMoveIntoHex(*c.force, c.hex), c.allowed) << c.name;
  // One Prussian unit is enough to bar a forced march: the mixed stack is refused like the purely
  // Prussian one, and the Austrian force may march.
  EXPECT_FALSE(scenario->ForceMayForcedMarch(*prussian));
  EXPECT_FALSE(scenario->ForceMayForcedMarch(*mixed));
  EXPECT_TRUE(scenario->ForceMayForcedMarch(*austrian));

  LandBattle battle;
  // The number ties a force to the battle. With 7 on both, the Austrian force counts as taking
  // part, and those who wish to join are judged against it.
  battle.number = 7;
  austrian->battleNumber = 7;
  EXPECT_FALSE(scenario->ForceMayJoinBattle(*prussian, battle));
  EXPECT_FALSE(scenario->ForceMayJoinBattle(*mixed, battle));
  EXPECT_TRUE(scenario->ForceMayJoinBattle(*austrian, battle));
  EXPECT_TRUE(scenario->ForceMayJoinBattle(*french, battle));
}

TEST_F(LaMarseillaiseTest, EveryLeaderOfARetreatingFrenchForceRollsForHisLoyalty) {
  ClearMap();
  // July is turn 4 of a campaign whose June is turn 3, and 4 is the value expected in
  // lastloyaltyCheck below.
  SetMonth(1792, 7);
  auto force = Place(C::City_Rheims, NationType::FR, U::I, 3,
                     {LeaderName::Lafayette, LeaderName::Dumouriez, LeaderName::Kellerman});
  // The leaders are collected before the rolls, because a demoted leader leaves the force and
  // could no longer be reached through it to check his test turn.
  auto leaders = force->Leaders();
  // One die for each leader, in the order of the force: 6 demotes Lafayette, 3 keeps Dumouriez, 6
  // demotes Kellerman.
  ScriptRolls({6, 3, 6});
  scenario->OnForceDidRetreat(*force);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  for (const auto& leader : leaders) EXPECT_EQ(leader->lastloyaltyCheck, 4) << EnumName(leader->leaderName);
  EXPECT_FALSE(force->HasLeader(LeaderName::Lafayette)) << "demoted on a 6";
  EXPECT_TRUE(force->HasLeader(LeaderName::Dumouriez));
  EXPECT_FALSE(force->HasLeader(LeaderName::Kellerman));

  auto austrian = Place(C::City_Prague, NationType::AU, U::I, 2, {LeaderName::Beaulieu});
  // The scripted 6 would demote a French leader. It must be left over afterwards, which proves
  // that no die was taken and not merely that the roll went well.
  ScriptRolls({6});
  scenario->OnForceEliminatedDuringCombat(*austrian);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u) << "no loyalty test for the coalition";
  EXPECT_TRUE(austrian->HasLeader(LeaderName::Beaulieu));
}

TEST_F(LaMarseillaiseTest, TheAllianceCountIsFrancesSetbacksCreditedToFrance) {
  EXPECT_EQ(scenario->AllianceCity(PFR), 0);
  EXPECT_EQ(scenario->AllianceCity(AFR), 0);
  auto lost = GD::GetNation(NationType::FR)->MajorCities();
  ASSERT_GE(lost.size(), 2u);
  Control(lost[0], AFR);
  Control(lost[1], AFR);
  // August is turn 5, so a leader tested on turn 4 counts as tested last turn and one tested on
  // turn 3 does not.
  SetMonth(1792, 8);
  auto force = ForcesAt(C::City_Rheims).at(0);
  force->Leaders().at(0)->lastloyaltyCheck = 4;
  force->Leaders().at(1)->lastloyaltyCheck = 3;
  // The levée is entered straight into the events map, without an alliance zero, so nothing but
  // its presence adds to the count.
  scenario->events["LM_LEVEEENMASSE"] = "3";
  EXPECT_EQ(scenario->AllianceCity(PFR), 2 + 1 + 1) << "two cities, one leader tested last turn, the levée";
  // The coalition holds both captured cities and still scores 0, as the points go to France's own
  // count.
  EXPECT_EQ(scenario->AllianceCity(AFR), 0);
  EXPECT_LT(scenario->AllianceDRMUnlimited(), 0) << "France's roll grows likelier";
  EXPECT_FALSE(scenario->AllianceMaySevenOccur());
  EXPECT_FALSE(scenario->AllianceMaySideRoll(AFR));
}

TEST_F(LaMarseillaiseTest, PiedmonteseUnitsOutOfSupplyMeltAwayOnlyBeforeAttrition) {
  auto turin = ForcesAt(C::City_Turin).at(0);
  auto piedmont = GD::GetNation(NationType::Pm)->color();
  // An Austrian joins the Piedmontese so that the test can tell the removal of one nation's units
  // from the removal of the whole stack.
  turin->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, U::I));
  // An empty supply path for Piedmont puts the force out of supply in that colour, and the
  // assertion confirms it before the rule is tried.
  turin->SetSupplyPath({}, NationType::Pm);
  ASSERT_TRUE(turin->IsOutOfSupply(piedmont));
  scenario->BeforeSegment(std::make_shared<MovementSegment>());
  // The 6 steps are 5 Piedmontese and the added Austrian, so exactly 1 must remain after the
  // attrition segment begins.
  EXPECT_EQ(turin->CombatSteps(false), 6) << "before a movement segment nothing happens";
  scenario->BeforeSegment(std::make_shared<AttritionSegment>());
  EXPECT_EQ(turin->CombatSteps(false), 1) << "the Austrian stays";
  EXPECT_FALSE(turin->HasLeader(LeaderName::Colli)) << "a Piedmontese leader goes with his men";
}

TEST_F(LaMarseillaiseTest, SupplySourcesOfEachColour) {
  auto french = ForcesAt(C::City_Paris).at(0);
  auto austrian = ForcesAt(C::City_Prague).at(0);
  auto color = [](NationType type) { return GD::GetNation(type)->color(); };
  // The colour passed in chooses the set of sources, not the nation of the force. The same
  // Austrian force finds a source at Mainz as AU but not as PR, and at Turin as Pm.
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex(C::City_Paris), *french, color(NationType::FR)));
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex(C::City_Paris), *austrian, color(NationType::AU)));
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex(C::City_Mainz), *austrian, color(NationType::AU)));
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex(C::City_Mainz), *austrian, color(NationType::PR)));
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex(C::City_Turin), *austrian, color(NationType::Pm)));
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex(C::City_Milan), *austrian, color(NationType::Pm)));
  Place(C::City_Mainz, NationType::FR, U::I, 3);
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex(C::City_Mainz), *austrian, color(NationType::AU)))
      << "enemy forces in the hex do not matter";
}

TEST_F(LaMarseillaiseTest, FrenchMoraleAndTheLostFrenchAdvantages) {
  auto line = std::static_pointer_cast<CombatLandUnit>(LandUnit::BuildLandUnit(NationType::FR, U::I));
  auto light = std::static_pointer_cast<CombatLandUnit>(LandUnit::BuildLandUnit(NationType::FR, U::LB));
  auto austrian = std::static_pointer_cast<CombatLandUnit>(LandUnit::BuildLandUnit(NationType::AU, U::I));
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*line), 1);
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*light), 2);
  // The Austrian is compared with its own base morale, so the scenario leaves it unchanged, while
  // the French values are fixed at 1 and 2.
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*austrian), austrian->BaseMorale());
  EXPECT_EQ(scenario->ForceGetAttritionBonus(*ForcesAt(C::City_Paris).at(0)), 0);
  EXPECT_FALSE(scenario->UseFrenchModifierForForcedMarching());
  EXPECT_EQ(scenario->AvailableOptions().size(), 1u);
  auto summary = scenario->SpecialRulesSummary();
  ASSERT_TRUE(summary);
  std::size_t sections = 0;
  // Counts the bold headings in the text. Each search starts one character after the last hit, or
  // it would find the same heading for ever.
  for (std::size_t at = summary->find("<b>"); at != std::string::npos; at = summary->find("<b>", at + 1)) ++sections;
  EXPECT_EQ(sections, 5u);
}

TEST_F(LaMarseillaiseTest, TheComputerMakesNoScriptedMoveOnANormalOpeningAndProducesNothing) {
  for (SideType computer : {PFR, AFR}) {
    // A new game is started for each side, with that side as the computer, so nothing carries over
    // from the first pass to the second.
    scenario = Play<LaMarseillaise>({}, computer);
    SetSegmentNumber(computer == PFR ? 1570 : 2570);
    // The whole saved state is compared as text, so a change to any saved force, event or control
    // marker would show up, not just a move.
    std::string before = GD::shared()->ToXML(true);
    scenario->AIScriptedMoves();
    scenario->AIMobilize();
    EXPECT_EQ(GD::shared()->ToXML(true), before) << EnumName(computer);
    EXPECT_TRUE(scenario->AIGenerateProduction().empty());
    auto needs = scenario->AIGarrisonNeeds();
    EXPECT_FALSE(needs.contains(Hex(C::City_Paris)));
    EXPECT_FALSE(needs.contains(Hex(C::City_Vienna))) << "only Polish and Russian cities have needs";
    EXPECT_EQ(scenario->AICityValue(Hex(C::City_Paris), computer, false), 0);
    EXPECT_EQ(scenario->AIAllianceVictoryMaxValue(AFR), 1) << "Kosciuszko's weights are not taken";
  }
  // With a force at Moscow the coalition's opening ends its move and does nothing else.
  auto moscow = Place(C::City_Moscow, NationType::AU, U::I, 2, {LeaderName::Lambda_AU_E});
  // The loop ended on the coalition, so the computer still plays that side in segment 2570 when
  // the script runs with a force at Moscow.
  scenario->AIScriptedMoves();
  // The last unit of the stack has no movement left, but its leader keeps his. The script ends the
  // move of the troops and does not touch the leader.
  EXPECT_LE(moscow->landUnits()->ToList().back()->MovementAllowanceRemaining(), 0);
  EXPECT_GT(moscow->BestLeader()->MovementAllowanceRemaining(), 0);
  SetMonth(1792, 6);
  // A second force is needed because the first has already spent its movement. This one arrives
  // with its allowance intact, so a script that acted in June would be noticed.
  auto other = Place(C::City_Moscow, NationType::AU, U::I, 2);
  scenario->AIScriptedMoves();
  EXPECT_GT(other->landUnits()->ToList().back()->MovementAllowanceRemaining(), 0) << "turn 3 does nothing";
}

}  // namespace
