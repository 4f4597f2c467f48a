// The rules both Egypt scenarios share: Nile supply, the supply sources, attrition, morale and the
// French loss reduction, judged on the map with Egypt.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "operations/LandBattle.h"
#include "scenario/Option.h"
#include "scenarios/early/EgyptFixture.h"
#include "scenarios/early/EgyptScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using egypt_test::EgyptTest;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType Mn = NationType::Mn;
constexpr NationType TU = NationType::TU;
// A Nile hex below Cairo.
constexpr int kNile = 1047;
// A desert hex west of the delta, off the Nile list.
constexpr int kDesert = 945;

// Tests that run several cases call Fresh before each, so that no flag, siege or change of control
// passes from one case to the next.
class EgyptRulesTest : public EgyptTest {
 protected:
  void SetUp() override {
    EgyptTest::SetUp();
    Fresh();
  }
  // The starting point of these tests: with Cairo French and no flag the Nile supplies the French,
  // and with Aswan in coalition hands it supplies the Mamelukes. Each test then changes one
  // condition at a time.
  void Fresh() {
    scenario = Empty<EgyptScenario>();
    Control("Cairo", PFR);
    Control("Aswan", AFR);
  }
  std::shared_ptr<EgyptScenario> scenario;
};

// One change to the starting point and the answer expected after it. Arrange runs after Fresh and
// before the force is placed.
struct Case {
  std::string name;
  std::function<void()> arrange;
  bool expected;
};

TEST_F(EgyptRulesTest, TheNileSuppliesTheFrenchWhileCairoIsFreeAndTheFlagAbsentOrAswanFrench) {
  // The lambdas capture the fixture and not the scenario, because Fresh replaces the scenario
  // before each case; read through the fixture, it is the new game's.
  const std::vector<Case> cases = {
      {"flag absent, Cairo French and free", [] {}, true},
      {"flag set, Aswan held by the coalition", [this] { scenario->events["EGYPT_NONILESUPPLY"] = "YES"; }, false},
      {"flag set, Aswan French",
       [this] {
         // The flag alone gives false in the row above, so the true here is owed to Aswan.
         scenario->events["EGYPT_NONILESUPPLY"] = "YES";
         Control("Aswan", PFR);
       },
       true},
      {"Cairo besieged by coalition steps", [] { ShutIn("Cairo", FR, Mn); }, false},
      {"Cairo held by the coalition", [] { Control("Cairo", AFR); }, false},
  };
  for (const Case& c : cases) {
    Fresh();
    c.arrange();
    auto french = Put(kNile, FR, 1);
    EXPECT_EQ(scenario->ForceIsAutomaticallySupplied(*french, ColorOf(FR)), c.expected) << c.name;
  }
  // Back to the starting point, where a force on the Nile hex is supplied, so only the hex can
  // make the answer false.
  Fresh();
  auto offTheNile = Put(kDesert, FR, 1);
  EXPECT_FALSE(scenario->ForceIsAutomaticallySupplied(*offTheNile, ColorOf(FR))) << "a hex off the Nile list";
}

TEST_F(EgyptRulesTest, TheNileSuppliesMamelukesWhileAswanIsTheirsAndNoFrenchBesiegeCairo) {
  // One force is asked about under three colours: the answer depends on the colour passed in, not
  // only on whose units are there.
  auto mamelukes = Put(kNile, Mn, 1, {}, LandUnitType::C);
  EXPECT_TRUE(scenario->ForceIsAutomaticallySupplied(*mamelukes, ColorOf(Mn)));
  EXPECT_FALSE(scenario->ForceIsAutomaticallySupplied(*mamelukes, ColorOf(NationType::EN))) << "never the English";
  EXPECT_FALSE(scenario->ForceIsAutomaticallySupplied(*mamelukes, ColorOf(TU))) << "never the Turks";
  Control("Aswan", PFR);
  EXPECT_FALSE(scenario->ForceIsAutomaticallySupplied(*mamelukes, ColorOf(Mn))) << "Aswan lost";
  // Aswan is given back before the siege begins, so that the siege alone explains the next false.
  // ShutIn takes the nation inside the city first and the besieger second.
  Control("Aswan", AFR);
  ShutIn("Cairo", Mn, FR);
  EXPECT_FALSE(scenario->ForceIsAutomaticallySupplied(*mamelukes, ColorOf(Mn))) << "the French besiege Cairo";
}

TEST_F(EgyptRulesTest, SupplySourcesFollowTheirStepsInOrder) {
  auto source = [this](std::string_view place, NationType nation, const std::shared_ptr<LandForce>& force) {
    return scenario->IsCitySupplySource(Hex(place), *force, ColorOf(nation));
  };
  auto french = Put(kDesert, FR, 1);
  Control("Alexandria", PFR);
  // July 1798 is turn 1, so August is turn 2, the last month in which Alexandria is seen to supply
  // the French here.
  SetMonth(1798, 8);
  EXPECT_TRUE(source("Alexandria", FR, french)) << "turn 2";
  SetMonth(1798, 9);
  EXPECT_FALSE(source("Alexandria", FR, french)) << "turn 3";

  // Control of Cairo itself is not enough: it also takes Aswan or Bonaparte close by, and the
  // steps below try each of them alone.
  Control("Aswan", AFR);
  EXPECT_FALSE(source("Cairo", FR, french)) << "Aswan lost and Bonaparte away";
  // Looks for a neighbour of Cairo among the candidates, the last match winning. The -1 remains if
  // none is adjacent, and the assertion then stops the test before a force is put on a hex that
  // does not exist.
  int nextToCairo = -1;
  for (int hex : {846, 848, 747, 748, 946, 947, 948})
    if (GD::map()->AirDistance(hex, Hex("Cairo")) == 1) nextToCairo = hex;
  ASSERT_GT(nextToCairo, 0);
  // Bonaparte stands in a force of his own while the force asking for supply stays in the desert:
  // it is his distance from Cairo that counts, not theirs.
  auto bonaparte = Put(nextToCairo, FR, 1, {LeaderName::Bonaparte});
  EXPECT_TRUE(source("Cairo", FR, french)) << "Bonaparte next to Cairo";
  bonaparte->SetHexNumber(kDesert);
  EXPECT_FALSE(source("Cairo", FR, french));
  // Bonaparte is still in the desert, so this true rests on Aswan alone.
  Control("Aswan", PFR);
  EXPECT_TRUE(source("Cairo", FR, french)) << "Aswan French";

  Control("Toulon", PFR);
  EXPECT_TRUE(source("Toulon", FR, french));
  Control("Rosetta", PFR);
  EXPECT_FALSE(source("Rosetta", FR, french)) << "no other city supplies";
}

TEST_F(EgyptRulesTest, TheCityBlockAnswersFalseAtOnceForACityTheSideDoesNotHoldEvenForDummyForces) {
  // Turkey must be on the coalition's side here, as the fixture leaves it neutral.
  OnSide(AFR, {TU});
  Control("Acre", PFR);
  auto turk = Put(kDesert, TU, 1);
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex("Acre"), *turk, ColorOf(TU))) << "1553 French-held, no besiegers";
  // This force is never put on the map; it exists only to carry the dummy mark into the question.
  auto dummy = std::make_shared<LandForce>(LandUnit::BuildLandUnit(TU, LandUnitType::I));
  dummy->isDummy = true;
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex("Acre"), *dummy, ColorOf(TU))) << "a dummy force too";
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex("Acre"), ColorOf(TU))) << "the colour's own question";
  // The neighbouring edge hex holds no city, so the control of Acre has no bearing on it and the
  // edge supplies as usual.
  EXPECT_TRUE(scenario->IsCitySupplySource(1554, *turk, ColorOf(TU))) << "an edge hex without a city";
}

TEST_F(EgyptRulesTest, TheNorthEdgeSuppliesTheTurksDespiteBesiegers) {
  OnSide(AFR, {TU});
  Control("Acre", PFR);
  // Ties the city's name to the number used below and in the list of edge hexes.
  ASSERT_EQ(Hex("Acre"), 1553);
  // French besiegers with combat steps outside the walls skip the city block, French control or not.
  ShutIn("Acre", TU, FR);
  // The same question as in the test before, with Acre French both times. Only the besiegers are
  // new, and they turn the answer from false to true.
  auto turk = Put(kDesert, TU, 1);
  EXPECT_TRUE(scenario->IsCitySupplySource(1553, *turk, ColorOf(TU))) << "the city block is skipped";
  for (int hex : EgyptianScenario::NorthEdgeHexes())
    EXPECT_TRUE(scenario->HexDisplayedAsSupplySource(hex, ColorOf(TU))) << hex;
  // The exception is for the Turks: a French force gets nothing from the same hex.
  EXPECT_FALSE(scenario->IsCitySupplySource(1553, *Put(kDesert, FR, 1), ColorOf(FR)));
}

TEST_F(EgyptRulesTest, MamelukeSourcesAndTheOasis) {
  auto mameluke = Put(kDesert, Mn, 1, {}, LandUnitType::C);
  Control("Kosseir", AFR);
  Control("El Arish", AFR);
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex("Kosseir"), *mameluke, ColorOf(Mn)));
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex("Aswan"), *mameluke, ColorOf(Mn)));
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex("El Arish"), *mameluke, ColorOf(Mn)));
  // Coalition control alone does not open Gaza to the Mamelukes; the answer changes only when
  // Turkey joins the war.
  Control("Gaza", AFR);
  EXPECT_FALSE(scenario->IsCitySupplySource(Hex("Gaza"), *mameluke, ColorOf(Mn))) << "Turkey neutral";
  OnSide(AFR, {TU});
  EXPECT_TRUE(scenario->IsCitySupplySource(Hex("Gaza"), *mameluke, ColorOf(Mn))) << "Turkish home city once at war";

  // The oasis hexes are a fallback: closed while Aswan is in coalition hands, open once it is
  // French.
  for (int hex : {545, 644, 645}) EXPECT_FALSE(scenario->IsCitySupplySource(hex, *mameluke, ColorOf(Mn))) << hex;
  Control("Aswan", PFR);
  for (int hex : {545, 644, 645}) {
    EXPECT_TRUE(scenario->IsCitySupplySource(hex, *mameluke, ColorOf(Mn))) << hex;
    // The Mameluke force is the same, but under the French colour the oasis gives nothing.
    EXPECT_FALSE(scenario->IsCitySupplySource(hex, *mameluke, ColorOf(FR))) << hex;
  }
  // This hex is not one of the three oasis hexes, yet it is shown as a source.
  EXPECT_TRUE(scenario->HexDisplayedAsSupplySource(kDesert, ColorOf(Mn))) << "every hex shows while the oasis supplies";
}

TEST_F(EgyptRulesTest, MamelukesWithoutTheirLeaderWasteAwayAndThePlagueDoublesOnTheNile) {
  auto alone = Put(kNile, Mn, 2, {}, LandUnitType::C);
  auto led = Put(kDesert, Mn, 2, {LeaderName::Murad}, LandUnitType::C);
  EXPECT_EQ(scenario->ForceGetAttritionBonus(*alone), 2);
  // The qualified name calls the base class's own version without virtual dispatch, so the test
  // demands the ordinary bonus whatever its value is.
  EXPECT_EQ(scenario->ForceGetAttritionBonus(*led), scenario->HistoricalScenario::ForceGetAttritionBonus(*led));
  EXPECT_FALSE(scenario->MayForceSufferDoubleAttrition(*alone, 6)) << "without the option";
  // The same force and the same value gave false just above, so the option alone makes the
  // difference. With it, 6 doubles the attrition and 5 does not.
  scenario->SetOptions(std::vector<OptionType>{OptionType::Egypt_Plague});
  EXPECT_TRUE(scenario->MayForceSufferDoubleAttrition(*alone, 6));
  EXPECT_FALSE(scenario->MayForceSufferDoubleAttrition(*alone, 5));
  EXPECT_FALSE(scenario->MayForceSufferDoubleAttrition(*led, 6)) << "off the Nile";
}

TEST_F(EgyptRulesTest, FrenchMoraleFallsAwayFromBonaparteAndDesaix) {
  auto alone = Put(kDesert, FR, 1);
  auto withDesaix = Put(kNile, FR, 1, {LeaderName::Desaix});
  // The first combat unit of a force, or null if there is none. Put adds leaders before the other
  // units, so the cast is needed to step past Desaix.
  auto unit = [](const std::shared_ptr<LandForce>& force) {
    for (const auto& u : force->GetLandUnits())
      if (auto combat = std::dynamic_pointer_cast<CombatLandUnit>(u)) return combat;
    return std::shared_ptr<CombatLandUnit>();
  };
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*unit(alone)), 1);
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*unit(withDesaix)), unit(withDesaix)->BaseMorale());
  // A unit in no force has no leader to look for, and it keeps its base morale instead of falling
  // to 1.
  auto loose = std::dynamic_pointer_cast<CombatLandUnit>(LandUnit::BuildLandUnit(FR, LandUnitType::I));
  EXPECT_EQ(scenario->CombatLandUnitDefaultMorale(*loose), loose->BaseMorale()) << "a unit in no force";
}

TEST_F(EgyptRulesTest, TheComputersEstimateIsTheChanceOfTheRollWithinZeroAndOne) {
  // The reduction comes when leadership plus the die exceeds 4, which L + 2 faces of the die
  // achieve. With L = 0 only 5 and 6 do, giving 2/6; from L = 4 every face does, so the chance
  // stays at 1 and does not become 7/6.
  const std::vector<double> expected = {2 / 6.0, 3 / 6.0, 4 / 6.0, 5 / 6.0, 1.0, 1.0, 1.0};
  for (int leadership = 0; leadership <= 6; ++leadership) {
    double chance = EgyptianScenario::FrenchLossReductionChance(leadership);
    EXPECT_DOUBLE_EQ(chance, expected[std::size_t(leadership)]) << leadership;
    // Counts the winning faces one by one as a second proof, independent of the table. For L = 3
    // the dice 2 to 6 count, which gives 5/6.
    int rollsAbove = 0;
    for (int die = 1; die <= 6; ++die) rollsAbove += leadership + die > 4 ? 1 : 0;
    EXPECT_DOUBLE_EQ(chance, rollsAbove / 6.0) << "the chance of L + d6 > 4 for L = " << leadership;
  }
}

TEST_F(EgyptRulesTest, TheFrenchLossReductionIsRolledEachTimeALossIsComputed) {
  auto french = Put(kNile, FR, 3, {LeaderName::Kleber});
  auto mamelukes = Put(kNile, Mn, 3, {LeaderName::Murad}, LandUnitType::C);
  LandBattle battle;
  // The shared number is what ties both forces to this battle; the reduction is worked out from
  // the leaders found in it.
  battle.number = 7;
  battle.attackerSide = AFR;
  french->battleNumber = 7;
  mamelukes->battleNumber = 7;
  // Put adds leaders first, so unit 0 is Kleber.
  int leadership = AsLeader(french->GetLandUnits()[0])->LeaderShip();
  // One die of each face, used up by six calls in turn. With a leadership of 2, for example, dice
  // 1 and 2 give 0 and dice 3 to 6 give 1.
  std::vector<int> dice = {1, 2, 3, 4, 5, 6};
  test_support::ScriptRolls(dice);
  for (int die : dice)
    EXPECT_EQ(scenario->SideLossReduction(battle, PFR), leadership + die > 4 ? 1 : 0)
        << "L " << leadership << " die " << die;
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u) << "one roll per computation";
  // A 6 would bring a reduction if the coalition rolled at all, so a result of 0 with the die
  // still there shows that it does not.
  test_support::ScriptRolls({6});
  EXPECT_EQ(scenario->SideLossReduction(battle, AFR), 0);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u) << "no roll for the coalition";
  test_support::ScriptRolls({});
  // The computer's estimate is the probability itself and not a rolled 0 or 1, so it needs no
  // scripted dice.
  EXPECT_DOUBLE_EQ(scenario->AISideLossReduction(battle, PFR), EgyptianScenario::FrenchLossReductionChance(leadership));
  EXPECT_DOUBLE_EQ(scenario->AISideLossReduction(battle, AFR), 0.0);
}

TEST_F(EgyptRulesTest, BattleAnswersLeanToTheFrench) {
  // These answers are asked on the empty board, with no battle under way, so they hold for the
  // scenario as such and depend on no force.
  EXPECT_FALSE(scenario->MayOverrun());
  EXPECT_DOUBLE_EQ(scenario->HighestRatio(), 2.0);
  EXPECT_EQ(scenario->CityAssaultDefenderDRM(Hex("Acre")), 1);
  EXPECT_TRUE(scenario->SideHasCavalrySuperiority(PFR));
  EXPECT_FALSE(scenario->SideHasCavalrySuperiority(AFR));
  EXPECT_FALSE(scenario->MayLeaderBeInjuredDuringBattle(LeaderName::Bonaparte));
  EXPECT_TRUE(scenario->MayLeaderBeInjuredDuringBattle(LeaderName::Desaix));
  EXPECT_FALSE(scenario->DoMarshesFreezeInWinter());
  EXPECT_TRUE(scenario->UseOfLimitedSupplyUnits());
}

}  // namespace
