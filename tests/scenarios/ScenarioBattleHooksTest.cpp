// The plain game's answers of the scenario's battle, loss and leader hooks, and whether a person
// chooses the combat losses of a round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/BattleFixture.h"
#include "scenario/Option.h"
#include "units/Leader.h"

namespace {

using forces_test::OneBattleTest;
using S = SideType;

class ScenarioBattleHooksTest : public OneBattleTest {
 protected:
  // The base set-up has to run before the battle is built. The tests then pass its attacker and
  // battle to the hooks that need a force or a battle.
  void SetUp() override {
    OneBattleTest::SetUp();
    SetUpBattle(3);
  }
};

TEST_F(ScenarioBattleHooksTest, ThePlainGameAssaultsAndBesiegesEveryCityCapsTheOddsAtFourAndReducesNoLoss) {
  // A scenario of its own, built with no options or overrides, so the answers are those of the
  // base class. Being const, it can be asked only through const hooks.
  const Scenario plain;
  auto unit = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I);
  Leader lannes(LeaderName::Lannes);
  struct Answer {
    std::string hook;
    bool answer;
    bool expected;
  };
  // All hooks are called while this list is built and compared afterwards, so a wrong answer is
  // reported under its hook's name and the remaining ones are still checked.
  const std::vector<Answer> answers = {
      {"CityMayBeAssaulted", plain.CityMayBeAssaulted(506), true},
      {"CityMayBeBesieged", plain.CityMayBeBesieged(506), true},
      {"ForceMayJoinBattle", plain.ForceMayJoinBattle(*attacker, *battle), true},
      {"ForceMayWithdrawFromBattle", plain.ForceMayWithdrawFromBattle(*attacker), true},
      {"SideHasCavalrySuperiority pro-French", plain.SideHasCavalrySuperiority(S::ProFrench), false},
      {"SideHasCavalrySuperiority anti-French", plain.SideHasCavalrySuperiority(S::AntiFrench), false},
      {"MayLeaderAttackHex", plain.MayLeaderAttackHex(lannes, 506), true},
      {"MayLeaderBeKilledDuringBattle", plain.MayLeaderBeKilledDuringBattle(LeaderName::Lannes), true},
      {"MayLeaderBeInjuredDuringBattle", plain.MayLeaderBeInjuredDuringBattle(LeaderName::Lannes), true},
      {"DoubleTransportCapacity", plain.DoubleTransportCapacity(), false},
      {"MayChooseCombatLosses", plain.MayChooseCombatLosses(), true},
  };
  for (const Answer& c : answers) EXPECT_EQ(c.answer, c.expected) << c.hook;
  struct Value {
    std::string hook;
    double value;
    double expected;
  };
  // The casts are needed because braces forbid narrowing an int variable or result to double.
  // AILossValue answers -1, unlike the reductions, which answer 0.
  const std::vector<Value> values = {
      {"CityAssaultDefenderDRM", double(plain.CityAssaultDefenderDRM(506)), 0},
      {"ForceJoinBattleModifier", double(plain.ForceJoinBattleModifier(*attacker)), 0},
      {"HighestRatio", plain.HighestRatio(), 4},
      {"SideBattleDRM", double(plain.SideBattleDRM(S::ProFrench)), 0},
      {"AILossValue", plain.AILossValue(*unit, true), -1},
      {"AISideLossReduction", plain.AISideLossReduction(*battle, S::AntiFrench), 0},
      {"SideLossReduction", double(plain.SideLossReduction(*battle, S::AntiFrench)), 0},
  };
  for (const Value& c : values) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.hook;
  EXPECT_EQ(plain.PrevailingLeaderInBattle(*battle), LeaderName::None);
}

// A scenario where losses may be taken automatically.
class LossChoiceScenario : public Scenario {
 public:
  // This overrides the general question about losses. The method under test,
  // MayChooseCombatLosses, stays the base's own and takes this answer into account.
  bool MayChooseLosses() const override { return mayChoose; }
  bool mayChoose = true;
};

// Both conditions must hold. With the choice allowed, AutoLosses still turns it off; with the
// choice refused, leaving out AutoLosses does not bring it back.
TEST_F(ScenarioBattleHooksTest, APersonChoosesCombatLossesOnlyWhenLossesAreChosenAndTheAutomaticOptionIsNotPlayed) {
  struct Case {
    bool mayChooseLosses;
    bool autoLosses;
    bool chooses;
  };
  const std::vector<Case> cases = {
      {true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    // A new scenario for each case keeps the options of one from reaching the next.
    LossChoiceScenario scenario;
    scenario.mayChoose = c.mayChooseLosses;
    // CavalryCharge is played in both lists, so the list is never empty and the two differ by
    // AutoLosses alone. A changed answer can then be put down to that option, not to options being
    // played at all.
    scenario.SetOptions(c.autoLosses ? std::vector<OptionType>{OptionType::CavalryCharge, OptionType::AutoLosses}
                                     : std::vector<OptionType>{OptionType::CavalryCharge});
    EXPECT_EQ(scenario.MayChooseCombatLosses(), c.chooses)
        << "may choose losses " << c.mayChooseLosses << ", automatic losses " << c.autoLosses;
  }
}

}  // namespace
