// The scenario base's answers that read the map, the forces, the battles and the calendar: the
// computer's moves after a battle, the post-set-up walk, and the map and production look-ups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forces/BattleFixture.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"

namespace {

using forces_test::BattleTest;
using forces_test::RecordingMoveController;

// The computer plays the pro-French side; its supplied force on 505 attacked two Austrian steps on
// 506, combat took place and the enemy left 506 and 406.
class AIAfterBattleTest : public BattleTest {
 protected:
  // The base fixture runs first because battleScenario is used below. The recording controller
  // then takes the place of the move manager's controller, so the tests read the computer's orders
  // as text from moves->calls.
  void SetUp() override {
    BattleTest::SetUp();
    moves = std::make_shared<RecordingMoveController>();
    MoveManager::Install(moves);
    battleScenario->aiSide = SideType::ProFrench;
    SetSegment<EndOfBattleRoundSegment>(1780, SideType::ProFrench);
  }

  // Arranges the case in which the computer may advance: combat took place, the attacker is in
  // supply and both forces are committed. The attacker's size is left to the caller because it
  // decides between advancing whole and splitting. Hexes 506 and 406 are recorded under the side
  // that left them, and that order returns in the advance options.
  void SetUpBattle(int attackerSteps) {
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    battle->combatOccuredThisRound = true;
    attacker = Place(505, Units(LandUnitType::I, attackerSteps));
    attacker->SetSupplyPath({405, 305}, NationType::FR);
    defender = Place(506, Units(LandUnitType::I, 2, NationType::AU));
    Commit(attacker, *battle);
    Commit(defender, *battle);
    battle->AddVacatedHex(506, SideType::AntiFrench);
    battle->AddVacatedHex(406, SideType::AntiFrench);
  }

  // Recorded calls name a force by its number, as in "advance <number> <hex>", so expected texts
  // are put together with this.
  std::string Number(const std::shared_ptr<LandForce>& force) const { return std::to_string(force->number); }

  std::shared_ptr<RecordingMoveController> moves;
  // The battle and its two forces are null until SetUpBattle has run.
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

TEST_F(AIAfterBattleTest, ASmallSuppliedForceAdvancesWholeIntoAVacatedHexDrawnAtRandom) {
  SetUpBattle(5);
  // The order matters because the roll picks by position: with the options 506 and 406, the
  // scripted 2 takes the second, 406.
  ASSERT_EQ(attacker->AdvanceAfterCombatOptions(), (std::vector<int>{506, 406}));
  test_support::ScriptRolls({2});
  battleScenario->AIAdvanceAfterCombat(battle.get());
  EXPECT_EQ(moves->calls, std::vector<std::string>{"advance " + Number(attacker) + " 406"});
  EXPECT_TRUE(test_support::LogContains("AI Advance after combat begin"));
  EXPECT_TRUE(test_support::LogContains("AI Advance after combat end"));
}

TEST_F(AIAfterBattleTest, AForceOfSixStepsNeverAdvancesWholeButSplitsToLessenAttrition) {
  SetUpBattle(6);
  battleScenario->AIAdvanceAfterCombat(battle.get());
  // rfind with position 0 matches at the start of the text alone, so this asks whether the call
  // begins with the whole force's advance. The space after the number keeps force 1 from matching
  // force 12.
  for (const auto& call : moves->calls) EXPECT_NE(call.rfind("advance " + Number(attacker) + " ", 0), 0u) << call;
  // Without this check, a computer that gave no orders at all would pass the loop above.
  EXPECT_FALSE(moves->calls.empty()) << "its parts advance";
  EXPECT_NE(GD::GetForce(attacker->number), attacker) << "the force was split into new ones";
}

TEST_F(AIAfterBattleTest, NothingMovesWithoutAVacatedHexForAHumanSideOrWithoutABattle) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
  };
  // Each case spoils one condition of the five-step set-up that advances in the first test. The
  // lambdas reach the battle through the fixture when they are called, so they change the one
  // SetUpBattle has just made.
  const std::vector<Case> cases = {
      {"no vacated hex", [this] { battle->vacatedHexesPerSide.clear(); }},
      {"the computer plays the other side", [this] { battleScenario->aiSide = SideType::AntiFrench; }},
  };
  for (const Case& c : cases) {
    Fresh();
    SetUpBattle(5);
    c.arrange();
    battleScenario->AIAdvanceAfterCombat(battle.get());
    EXPECT_TRUE(moves->calls.empty()) << c.name;
  }
  Fresh();
  battleScenario->AIAdvanceAfterCombat(nullptr);
  EXPECT_TRUE(moves->calls.empty());
  EXPECT_FALSE(test_support::LogContains("AI Advance after combat begin")) << "a missing battle does nothing";
}

TEST_F(AIAfterBattleTest, TheComputerWithdrawsEveryForceOfTheHexesItFoughtFromByLand) {
  SetUpBattle(5);
  // A second French force, committed from another hex, shows that the withdrawal covers more than
  // the hex the attack was declared from. Each force is ordered back from its own hex, and the
  // defender on 506 gets no order.
  auto joined = Place(405, Units(LandUnitType::I, 2));
  Commit(joined, *battle, false);
  battleScenario->AIWithdrawal(*battle);
  EXPECT_EQ(moves->calls,
            (std::vector<std::string>{"retreat 505 " + Number(attacker), "retreat 405 " + Number(joined)}));
}

// Records the forces told after the set-up.
class PostSetUpScenario : public Scenario {
 public:
  void ForcePostSetUp(LandForce& force) override { told.push_back(force.number); }
  std::vector<int> told;
};

TEST_F(BattleTest, AfterTheSetUpEveryLandForceInPlayIsToldOnce) {
  auto first = Place(505, Units(LandUnitType::I, 1));
  auto second = Place(707, Units(LandUnitType::C, 1, NationType::AU));
  auto scenario = std::make_shared<PostSetUpScenario>();
  // The recording scenario becomes the game's own before the walk starts, in place of the
  // fixture's.
  GD::shared()->scenario = scenario;
  scenario->PostSetUp();
  // Comparing whole lists catches a force told twice as well as one left out. The Austrian force
  // is told too, so the walk does not stop at one side.
  EXPECT_EQ(scenario->told, (std::vector<int>{first->number, second->number}));
}

TEST_F(BattleTest, TheMapIsAskedForControlCitiesAndThisTurnsReplacements) {
  Scenario plain;
  MakeCity(505);
  // Despite its name, GetControl changes the map here: it hands 505 to the given side, which the
  // next checks read back.
  grid->GetControl(505, SideType::AntiFrench);
  EXPECT_EQ(plain.DisplayedControllingSide(505), SideType::AntiFrench);
  EXPECT_EQ(plain.DisplayedControllingSide(505), grid->ControllingSide(505));
  EXPECT_FALSE(plain.HexDisplayedAsSupplySource(606, france->color()));
  MakeCity(606);
  EXPECT_TRUE(plain.HexDisplayedAsSupplySource(606, france->color()));
  // An untouched hex has room for 2 steps. Once 2 are recorded on 707, 2 - 2 leaves 0.
  EXPECT_EQ(plain.MaxReplacementSPPerHex(707), 2);
  grid->SetReplacementAtHex(707, 2);
  EXPECT_EQ(plain.MaxReplacementSPPerHex(707), 0);
}

// Production points that name the month they were asked for.
class MonthlyProductionScenario : public Scenario {
 public:
  // Returning the date as points lets a test see which month was passed in. The version for minor
  // nations puts the side in the third number for the same reason.
  ProductionTriple ProductionPoints(NationType, const YearMonth& ym) const override {
    return {double(ym.year), double(ym.month), 0};
  }
  ProductionTriple ProductionPoints(MinorNationGroupType, SideType side, const YearMonth& ym) const override {
    return {double(ym.year), double(ym.month), double(side)};
  }
  using Scenario::ProductionPoints;
};

TEST_F(BattleTest, ProductionIsAskedForTheGamesCurrentMonth) {
  MonthlyProductionScenario scenario;
  sequence->year = 1809;
  sequence->month = 3;
  // This shorter overload takes no month and fills it in from the sequence, giving 1809 and 3. The
  // overrides would hide it by name without the using declaration in the class.
  EXPECT_EQ(scenario.ProductionPoints(NationType::AU), (ProductionTriple{1809, 3, 0}));
  EXPECT_EQ(scenario.ProductionPoints(MinorNationGroupType::German, SideType::AntiFrench),
            (ProductionTriple{1809, 3, double(SideType::AntiFrench)}));
  EXPECT_EQ(Scenario().ProductionPoints(NationType::AU), ProductionTriple{}) << "the plain game produces nothing";
}

TEST_F(BattleTest, WarMayBeDeclaredOnANeutralNationWhoseNeutralityHasRunOut) {
  Scenario plain;
  auto prussia = GD::GetNation(NationType::PR);
  prussia->side = SideType::Neutral;
  struct Case {
    int timedNeutrality;
    bool may;
  };
  // Both -1 and 0 count as run out, and 1 is the smallest value that still forbids the
  // declaration.
  for (const Case& c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{3, false}}) {
    prussia->SetTimedNeutrality(c.timedNeutrality);
    EXPECT_EQ(plain.MayDoWNation(NationType::PR), c.may) << c.timedNeutrality;
  }
  // With the timer back at 0, which allowed the declaration above, the side alone makes the answer
  // false.
  prussia->SetTimedNeutrality(0);
  prussia->side = SideType::AntiFrench;
  EXPECT_FALSE(plain.MayDoWNation(NationType::PR)) << "not neutral";
  EXPECT_EQ(plain.DisplayedAlignment(NationType::PR), prussia->DisplayedAlignment());
}

}  // namespace
