// The Polish war's own rules on the map of Europe: mobilisation under scripted dice, the alliance
// cities and results, supply sources, the first-turn limit, morale and Kutuzov's leadership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "game/GameData.h"
#include "infra/Constants.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/KosciuszkoFixture.h"
#include "sequence/CurrentSegment.h"
#include "sequence/Segment.h"
#include "state/Nation.h"

namespace {

using C = Constants;
using test_support::ScriptRolls;
using y1792_test::Year1792Test;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Every test here starts from a fresh game of the scenario, then bends it with the fixture's
// helpers: forces placed or removed, city control, the pool, the month or the segment. The rule
// under test is then asked directly on the scenario object or through a force. Positions build up
// within one test body, so later checks often depend on the steps before them.
class KosciuszkoRulesTest : public Year1792Test {
 protected:
  // The base set-up comes first because it installs the save sink and the sound recorder that the
  // game and the tests use. The fatal check at the end keeps a test body from running if 1570 does
  // not give a movement segment.
  void SetUp() override {
    Year1792Test::SetUp();
    scenario = Play<Kosciuszko>();
    SetSegmentNumber(1570);
    ASSERT_TRUE(segment_rules::CurrentSegmentIs<MovementSegment>());
  }
  // The Polish stack at Warsaw led by the leader, alone on the map (a named leader stands only once).
  std::shared_ptr<LandForce> Led(LeaderName leader) {
    ClearMap();
    return Place(C::City_Warsaw, NationType::Po, U::I, 2, {leader});
  }
  static std::shared_ptr<Leader> LeaderOf(const LandForce& force) { return force.BestLeader(); }

  // Tests write its alliance counters by hand and then call its rules on the same object.
  std::shared_ptr<Kosciuszko> scenario;
};

// Covers both sides of the threshold for three leaders, and what a mobilisation changes in the
// force, the leader, the pool and the recorded sounds.
TEST_F(KosciuszkoRulesTest, MobilisationSucceedsOnFourLessTheLeadersRating) {
  struct Case {
    LeaderName leader;
    int roll;
    bool called;
  };
  // The printed ratings here are 2 for Kosciuszko, 1 for Poniatowski and 0 for Lambda_Po_A, so the
  // lowest successful rolls are 4 - 2 = 2, 4 - 1 = 3 and 4 - 0 = 4. Each leader is tried at that
  // roll and one below it, and the last row shows that a higher roll also succeeds.
  const std::vector<Case> cases{
      {LeaderName::Kosciuszko, 2, true},   {LeaderName::Kosciuszko, 1, false}, {LeaderName::Poniatowski, 3, true},
      {LeaderName::Poniatowski, 2, false}, {LeaderName::Lambda_Po_A, 4, true}, {LeaderName::Lambda_Po_A, 3, false},
      {LeaderName::Lambda_Po_A, 6, true},
  };
  for (const Case& c : cases) {
    // Map and pool are rebuilt for each row, so the pool holds exactly five Polish infantry before
    // every roll, whatever the previous row called up.
    ClearMap();
    EmptyPool();
    GD::AddToForcePool(LandUnit::BuildLandUnits(NationType::Po, U::I, 5));
    GD::ApplyTempLossAndForcePool();
    auto force = Led(c.leader);
    ASSERT_TRUE(force->MayMobilize()) << EnumName(c.leader);
    EXPECT_EQ(force->MinimumRollToMobilize(), 4 - LeaderOf(*force)->PrintedLeaderShip());
    // The recorder lives through all rows. Without this reset, the sound of an earlier success
    // would fail the check that a failed roll is silent.
    sounds->played.clear();
    ScriptRolls({c.roll});
    force->Mobilize();
    auto here = ForcesAt(C::City_Warsaw);
    std::string label = EnumName(c.leader) + " rolls " + std::to_string(c.roll);
    // A success puts a second force on the hex beside the leader's and takes one unit from the
    // pool, 5 to 4. A failure leaves one force and five units.
    EXPECT_EQ(here.size(), c.called ? 2u : 1u) << label;
    EXPECT_EQ(InPool(NationType::Po, U::I), c.called ? 4 : 5) << label;
    EXPECT_EQ(force->Count(), 3) << label << ": the new unit is not merged";
    // Holds for both outcomes: a failed roll costs the leader the rest of his movement too.
    EXPECT_EQ(LeaderOf(*force)->MovementAllowanceRemaining() <= 0, true) << label << ": the leader's move ends";
    EXPECT_TRUE(force->hasMobilized);
    EXPECT_FALSE(force->MayMobilize()) << label << ": once a turn";
    if (c.called) {
      EXPECT_EQ(sounds->played, std::vector<std::string>{"SND_Elimination_Leader"});
      // The force order puts the leader's force first, so the called-up unit's force is at index
      // 1.
      auto unit = here[1]->landUnits()->ToList().at(0);
      EXPECT_EQ(unit->type(), U::I);
      EXPECT_LE(unit->MovementAllowanceRemaining(), 0) << "the called-up unit cannot move this turn";
    } else {
      EXPECT_TRUE(sounds->played.empty());
    }
  }
}

// Each row breaks one condition of mobilising, and the force must report that it may not.
TEST_F(KosciuszkoRulesTest, MobilisationIsRefusedAwayFromAPolishCityWithoutLeaderOrPoolAndToRussia) {
  struct Case {
    std::string name;
    std::function<std::shared_ptr<LandForce>()> arrange;
  };
  // The positions are functions so that each is built only when its row runs. Emptying the pool
  // while the table is being filled would affect the earlier rows as well.
  const std::vector<Case> cases{
      {"a hex without a city", [this] { return Place(3338, NationType::Po, U::I, 1, {LeaderName::Kosciuszko}); }},
      {"a city outside the kingdom",
       [this] { return Place(C::City_Moscow, NationType::Po, U::I, 1, {LeaderName::Kosciuszko}); }},
      {"no leader", [this] { return Place(C::City_Warsaw, NationType::Po, U::I, 1); }},
      {"a Russian force", [this] { return Place(C::City_Warsaw, NationType::RU, U::I, 1, {LeaderName::Kutuzov}); }},
      {"an empty pool",
       [this] {
         EmptyPool();
         return Led(LeaderName::Kosciuszko);
       }},
      {"moved",
       [this] {
         auto force = Led(LeaderName::Kosciuszko);
         force->hasMoved = true;
         return force;
       }},
  };
  for (const Case& c : cases) {
    auto force = c.arrange();
    EXPECT_FALSE(force->MayMobilize()) << c.name;
    GD::RemoveForceFromPlay(force);
    // Puts a Polish infantry back after the row that emptied the pool. The last row is then
    // refused because the force has moved, not because there is nothing to call up.
    GD::AddToForcePool(LandUnit::BuildLandUnits(NationType::Po, U::I, 1));
    GD::ApplyTempLossAndForcePool();
  }
}

// Calls the scenario's own Mobilize, without asking MayMobilize first, to reach the two cases that
// the force's check would refuse.
TEST_F(KosciuszkoRulesTest, AForceWithoutLeaderDoesNothingAndAnEmptyPoolOnlyPlaysTheSound) {
  auto lone = Place(3338, NationType::Po, U::I, 1);
  std::size_t before = GD::GetForces(false).ToList().size();
  ScriptRolls({6});
  scenario->Mobilize(*lone);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u) << "no roll for a force without a leader";
  EXPECT_EQ(GD::GetForces(false).ToList().size(), before);
  // Drops the roll that was left unused, so that the second half starts with its own script.
  test_support::ScriptRolls({});

  EmptyPool();
  auto force = Led(LeaderName::Kosciuszko);
  before = GD::GetForces(false).ToList().size();
  // A 5 is above Kosciuszko's threshold of 2, so the roll succeeds and only the empty pool
  // explains why no force appears.
  ScriptRolls({5});
  scenario->Mobilize(*force);
  // The recorder was not cleared in this test, so a single entry also proves that the leaderless
  // call above played nothing.
  EXPECT_EQ(sounds->played, std::vector<std::string>{"SND_Elimination_Leader"});
  EXPECT_EQ(GD::GetForces(false).ToList().size(), before);
  EXPECT_LE(LeaderOf(*force)->MovementAllowanceRemaining(), 0);
}

TEST_F(KosciuszkoRulesTest, TheMobilisationSaveReloadsToTheSameGame) {
  auto force = Led(LeaderName::Kosciuszko);
  std::string saved;
  // Replaces the fixture's counting sink with one that keeps the text, so the saves counter does
  // not move in this test.
  FileManager::ForTests::SetSaveSink([&saved](const std::string&, const std::string& text) {
    saved = text;
    return SaveFileResult::Written;
  });
  ScriptRolls({4});
  force->Mobilize();
  ASSERT_FALSE(saved.empty());
  // Equality with the live game shows that the save was written after the last change of the
  // mobilisation. A save made earlier would lack part of it.
  std::string now = GD::shared()->ToXML(true);
  EXPECT_EQ(saved, now) << "the save holds the mobilised state whole";
  ASSERT_TRUE(GD::shared()->LoadXMLText(saved));
  EXPECT_EQ(GD::shared()->ToXML(true), saved);
  // Forces are looked up again after loading, so these checks read the loaded game and not the
  // force held from before. The pool began with the five infantry of the set-up, and one was
  // called up.
  EXPECT_EQ(ForcesAt(C::City_Warsaw).size(), 2u);
  EXPECT_EQ(InPool(NationType::Po, U::I), 4);
  EXPECT_TRUE(ForcesAt(C::City_Warsaw)[0]->hasMobilized);
}

TEST_F(KosciuszkoRulesTest, AllianceCitiesCountWarsawTheCitiesHeldAndTheEarlierResults) {
  // Each side counts the enemy's cities it holds: at the start Poland holds only Warsaw.
  EXPECT_EQ(scenario->AllianceCity(PFR), 2);
  EXPECT_EQ(scenario->AllianceCity(AFR), 0);
  // Only a unit is placed and control stays Polish, so the drop from 2 to 1 comes from the enemy
  // presence alone.
  Place(C::City_Warsaw, NationType::RU, U::I, 1);
  EXPECT_EQ(scenario->AllianceCity(PFR), 1) << "Polish Warsaw with Russians inside";
  Control(C::City_Warsaw, AFR);
  EXPECT_EQ(scenario->AllianceCity(AFR), 0) << "Russian Warsaw with Poles inside";
  // ForcesAt returns its own list, so forces can be removed while it is walked. Only the Poles go,
  // and the Russian unit placed above stays in Warsaw.
  for (const auto& force : ForcesAt(C::City_Warsaw))
    if (force->side() == PFR) GD::RemoveForceFromPlay(force);
  EXPECT_EQ(scenario->AllianceCity(AFR), 2);
  // Both cities change control but only Grodno is emptied, so the count rises by one, from 2 to 3.
  Control(C::City_Posen, AFR);
  Control(C::City_Grodno, AFR);
  for (const auto& force : ForcesAt(C::City_Grodno)) GD::RemoveForceFromPlay(force);
  EXPECT_EQ(scenario->AllianceCity(AFR), 3) << "Posen still holds a Polish force";
  Control(C::City_Riga, PFR);
  EXPECT_EQ(scenario->AllianceCity(PFR), 0) << "Riga with its Russian garrison";
  // The earlier results are added to the city counts: 0 + 2 = 2 for the Polish side and 3 + 1 = 4
  // for the Russian side.
  scenario->allianceZero = 2;
  scenario->allianceSeven = 1;
  EXPECT_EQ(scenario->AllianceCity(PFR), 2) << "two earlier zeros";
  EXPECT_EQ(scenario->AllianceCity(AFR), 4);
}

TEST_F(KosciuszkoRulesTest, AllianceResultsAreLoggedAndTheSecondSevenIsThePartition) {
  auto logs = [] { return GD::shared()->logEventManager()->count(); };
  // Entries are counted from here, so whatever the new game has already logged does not matter.
  int before = logs();
  // The handlers read the counter but the test sets it, so it must be written before each call.
  // The running totals are 1 after the first zero, 3 after the second, then 4 and 5 for the two
  // sevens.
  scenario->allianceZero = 1;
  scenario->AllianceOnZero();
  EXPECT_EQ(logs(), before + 1);
  scenario->allianceZero = 2;
  scenario->AllianceOnZero();
  EXPECT_EQ(logs(), before + 3) << "the second zero adds its own entry";
  scenario->allianceSeven = 1;
  scenario->AllianceOnSeven();
  EXPECT_EQ(logs(), before + 4);
  EXPECT_FALSE(scenario->victoryConditions[2]->IsFulfilled());
  scenario->allianceSeven = 2;
  scenario->AllianceOnSeven();
  EXPECT_EQ(logs(), before + 5);
  EXPECT_TRUE(scenario->victoryConditions[2]->IsFulfilled()) << "Kosciuszko_AFR_Partition";
}

TEST_F(KosciuszkoRulesTest, SupplyComesFromPolishMajorCitiesAndTheFiveRussianCities) {
  // These two forces only serve as the one asking for supply; neither stands in a city that is
  // asked about.
  auto polish = Place(3338, NationType::Po, U::I, 1);
  auto russian = Place(3339, NationType::RU, U::I, 1);
  ::Color anyColor;
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex(C::City_Warsaw), *polish, anyColor));
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex(C::City_Pinsk), *polish, anyColor)) << "no major city";
  // Control of Riga is left unchanged, so the city still supplies the Russians: control decides,
  // not who stands inside.
  Place(C::City_Riga, NationType::Po, U::I, 1);
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex(C::City_Riga), *russian, anyColor)) << "Polish units inside";
  // Under Russian control Warsaw supplies neither side, as it is not one of the Russian source
  // cities.
  Control(C::City_Warsaw, AFR);
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex(C::City_Warsaw), *russian, anyColor));
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex(C::City_Warsaw), *polish, anyColor));
  Control(C::City_Smolensk, PFR);
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex(C::City_Smolensk), *russian, anyColor));
}

TEST_F(KosciuszkoRulesTest, OnTheFirstPolishHalfTurnPolesStayInTheKingdom) {
  auto polish = Place(C::City_Minsk, NationType::Po, U::I, 1);
  auto russian = Place(C::City_Kiev, NationType::RU, U::I, 1);
  int outside = Hex(C::City_Smolensk);
  // Guards the premise: if Smolensk lay inside Poland's territory, the refusal below would test
  // nothing.
  ASSERT_FALSE(GD::GetNation(NationType::Po)->TerritoryContains(outside));
  EXPECT_FALSE(scenario->ForceMayMoveIntoHex(*polish, outside));
  EXPECT_TRUE(scenario->ForceMayMoveIntoHex(*polish, Hex(C::City_Vilna)));
  EXPECT_TRUE(scenario->ForceMayMoveIntoHex(*russian, outside));
  SetSegmentNumber(2570);
  EXPECT_TRUE(scenario->ForceMayMoveIntoHex(*polish, outside)) << "the Russian half";
  // Goes back to the Polish half so that the month is the only difference from the refused move.
  SetSegmentNumber(1570);
  SetMonth(1792, 6);
  EXPECT_TRUE(scenario->ForceMayMoveIntoHex(*polish, outside)) << "the second turn";
}

TEST_F(KosciuszkoRulesTest, MoraleOfPolesAfterTwoZerosAndOfRussiansAtHome) {
  // Places a force of one unit without a leader, so its first entry is the combat unit and the
  // static cast holds.
  auto at = [this](int hex, NationType nation, U type) {
    auto force = Place(hex, nation, type, 1);
    return std::static_pointer_cast<CombatLandUnit>(force->landUnits()->ToList().at(0));
  };
  auto grid = GD::map();
  auto russia = GD::GetNation(NationType::RU);
  // -1 stands for not found. The test needs a hex inside Russia, but skips the check abroad if the
  // area has none outside it.
  int home = -1, abroad = -1;
  for (int hex : grid->GetMapAreaHexes(4)) {
    if (home < 0 && russia->TerritoryContains(hex)) home = hex;
    if (abroad < 0 && !russia->TerritoryContains(hex)) abroad = hex;
  }
  ASSERT_GE(home, 0);
  auto infantry = at(home, NationType::RU, U::I);
  auto cossack = at(home, NationType::RU, U::CC);
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*infantry), 3);
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*cossack), cossack->BaseMorale()) << "cossacks keep theirs";
  if (abroad >= 0) {
    auto away = at(abroad, NationType::RU, U::I);
    EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*away), away->BaseMorale());
  }
  auto pole = at(Hex(C::City_Warsaw), NationType::Po, U::C);
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*pole), pole->BaseMorale());
  scenario->allianceZero = 2;
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*pole), 2);
}

TEST_F(KosciuszkoRulesTest, KutuzovLeadsAtOneOnlyWhenHisForceMatchesKakhovskis) {
  // The set-up has both leaders together at Kiev, so the map is emptied to leave only the two
  // forces compared here.
  ClearMap();
  auto kakhovski = Place(C::City_Kiev, NationType::RU, U::I, 8, {LeaderName::Kakhovski});
  struct Case {
    int steps;
    bool kakhovskiOnMap;
    bool atOne;
  };
  // Against Kakhovski's 8 units, 5 are too few while 8 and 9 give a leadership of 1. The row
  // without him must stay last, because his force is removed and never put back.
  for (const Case& c : std::vector<Case>{{5, true, false}, {8, true, true}, {9, true, true}, {8, false, false}}) {
    auto force = Place(C::City_Minsk, NationType::RU, U::I, c.steps, {LeaderName::Kutuzov});
    if (!c.kakhovskiOnMap) GD::RemoveForceFromPlay(kakhovski);
    auto kutuzov = force->BestLeader();
    int expected = c.atOne ? 1 : kutuzov->PrintedLeaderShip();
    EXPECT_EQ(scenario->LeaderMorale(*kutuzov), expected) << c.steps << " steps";
    GD::RemoveForceFromPlay(force);
  }
  // Kakhovski is off the map by now and the battle is default-built, so the answer depends on
  // neither.
  EXPECT_EQ(scenario->PrevailingLeaderInBattle(LandBattle()), LeaderName::Kakhovski);
}

TEST_F(KosciuszkoRulesTest, OptionsVictoryTextsAndTheRulesSummary) {
  auto options = scenario->AvailableOptions();
  std::vector<OptionType> types;
  for (const auto& [type, option] : options) types.push_back(type);
  EXPECT_EQ(types, (std::vector<OptionType>{OptionType::CavalryCharge, OptionType::Kosciuszko_Turkey,
                                            OptionType::Kosciuzsko_Longer}));
  std::vector<VictoryConditionType> conditions;
  for (const auto& condition : scenario->victoryConditions) conditions.push_back(condition->type);
  // The order matters as well as the content, since the alliance test reaches the partition
  // condition by its index 2.
  EXPECT_EQ(conditions,
            (std::vector<VictoryConditionType>{
                VictoryConditionType::Kosciuszko_PFR, VictoryConditionType::Kosciuszko_AFR_Warsaw,
                VictoryConditionType::Kosciuszko_AFR_Partition, VictoryConditionType::DenyProFrenchVictory}));
  std::string russian = scenario->VictoryConditionsText(AFR);
  EXPECT_EQ(std::count(russian.begin(), russian.end(), '\n'), 4);
  auto summary = scenario->SpecialRulesSummary();
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->rfind("<b>", 0), 0u);
  EXPECT_EQ(summary->substr(summary->size() - 2), "\n\n");
  std::size_t sections = 0;
  // Each search starts one character past the last match, so every opening tag is counted once.
  for (std::size_t at = summary->find("<b>"); at != std::string::npos; at = summary->find("<b>", at + 1)) ++sections;
  EXPECT_EQ(sections, 6u);
}

}  // namespace
