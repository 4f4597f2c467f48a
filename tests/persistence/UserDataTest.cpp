// The user settings' achievements: scenarios finished and rulebook chapters read.
#include <gtest/gtest.h>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "persistence/UserData.h"
#include "support/InterfaceFakes.h"
#include "support/TestScenario.h"

namespace {

using UserDataTest = test_support::GameStateTest;

TEST_F(UserDataTest, AnAchievementIsRecordedAndAnnouncedOnlyTheFirstTime) {
  interface_fakes::Counter announced;
  GE::GetOrCreate<UserGameEvent>()->onAchievement.Add(&announced, &interface_fakes::Counter::Heard);
  EXPECT_FALSE(UD::AchievementDone("Marengo"));
  UD::AddAchievementAndSave("Marengo");
  UD::AddAchievementAndSave("Rule_Conquest");
  UD::AddAchievementAndSave("Marengo");
  EXPECT_TRUE(UD::AchievementDone("Marengo"));
  EXPECT_EQ(UD::shared()->achievements, (std::vector<std::string>{"Marengo", "Rule_Conquest"}));
  EXPECT_EQ(announced.count, 2);
}

}  // namespace
