// The land-combat panel that no step list uses: the battle die and Next stay usable while its text
// is read, and only its own Next ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "channels/BattleGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "help/tutorials/TutorialBattlePanels.h"
#include "hud/HUDFixture.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"

namespace {

using K = TutorialStepType;
using A = HUDAuthorizationType;

class LossStepTutorial : public TutorialScenario {};

class LossStepPanelTest : public hud_test::HUDTest {
 protected:
  bool Granted(A kind) const {
    const auto& list = hud->authorizedActions();
    return std::find(list.begin(), list.end(), kind) != list.end();
  }
  TutorialLandCombatGoToLossComponent* Panel() const {
    auto panels =
        engine::SceneObjectExtensions::GetComponentsInChildren<TutorialLandCombatGoToLossComponent>(hud->Object());
    return panels.size() == 1 ? panels.front() : nullptr;
  }
};

TEST_F(LossStepPanelTest, TheDieStaysGrantedUntilItsNextIsPressed) {
  auto tutorial = std::make_shared<LossStepTutorial>();
  for (K kind : {K::LandCombat_GoToLoss, K::End})
    tutorial->tutorialSteps.push_back(std::make_shared<TutorialStep>(kind, EnumName(kind), false));
  auto channel = GE::GetOrCreate<TutorialGameEvent>();
  channel->SetScenario(tutorial);
  channel->Start();
  Step();
  TutorialLandCombatGoToLossComponent* panel = Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isShown());
  EXPECT_TRUE(Granted(A::BattleDie));
  // A roll of the die is no reason to leave: the step waits for its Next.
  GE::GetOrCreate<BattleGameEvent>()->SendDieRoll();
  GE::GetOrCreate<BattleGameEvent>()->SendNextBattleSegment();
  EXPECT_TRUE(panel->isShown());
  ASSERT_TRUE(panel->_Target && panel->_Target->Object()->ActiveSelf());
  panel->_Target->Click();
  Step();
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(Granted(A::BattleDie));
  auto step = channel->GetCurrentStep();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->stepID, K::End);
}

}  // namespace
