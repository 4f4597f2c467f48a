// A saved grand campaign: its keys come back with the scenario, a late end loads, and a damaged or
// hostile save loads with log lines and reads its numbers as 0.
#include <gtest/gtest.h>

#include <string>

#include "game/GameData.h"
#include "infra/LogUtil.h"
#include "scenarios/campaigns/grand/GrandCampaignFixture.h"

namespace {

using grand_test::GrandCampaignTest;
using GC = TheGrandCampaign;
using N = NationType;

class GrandCampaignSaveTest : public GrandCampaignTest {
 protected:
  // Saves the game and reads it into a fresh game state; the campaign read back.
  std::shared_ptr<TheGrandCampaign> SaveAndLoad() {
    std::string text = GD::shared()->ToXML(false);
    EXPECT_TRUE(GD::shared()->LoadXMLText(text));
    return std::dynamic_pointer_cast<TheGrandCampaign>(GD::scenario());
  }
  static int LogLinesNaming(const std::string& key) {
    int lines = 0;
    for (const auto& entry : LogUtil::Entries())
      if (entry.condition.find(key) != std::string::npos) ++lines;
    return lines;
  }
};

TEST_F(GrandCampaignSaveTest, TheKeysComeBackWithTheScenarioAndTurkeyStaysOutOfPlay) {
  Key(GC::GCG_TILSIT, "22");
  Key(GC::GCG_PRESBURG_VENETIA, "ON");
  Key(Scenario::ConqueredKey(N::AU), "2");
  auto read = SaveAndLoad();
  ASSERT_TRUE(read);
  EXPECT_NE(read, campaign);
  EXPECT_EQ(read->events, campaign->events);
  EXPECT_FALSE(read->IsAnsbachPartOfPrussia());
  EXPECT_FALSE(read->IsVenetiaPartOfAustria());
  EXPECT_EQ(read->foreignWars.size(), 4u);
  EXPECT_EQ(Of(N::TU)->side, SideType::NotInPlay);
}

TEST_F(GrandCampaignSaveTest, AGameSavedInTheYearAfterALateReturnLoadsInThatYear) {
  Key(GC::GCG_NAPO_RETURN, "115");
  At(1816, 2, 1570);
  auto read = SaveAndLoad();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->EndYear(), 1816);
  EXPECT_EQ(read->EndMonth(), 3);
  EXPECT_EQ(GD::GameSequence()->year, 1816);
  EXPECT_EQ(GD::GameSequence()->month, 2);
  EXPECT_EQ(GD::GameSequence()->AbsoluteTurn(), 126);
}

TEST_F(GrandCampaignSaveTest, AHostileTurnAndAGarbledCountLoadWithLogLinesAndReadAsZero) {
  Key(GC::GCG_NAPO_RETURN, "2147483647");
  Key(Scenario::ConqueredKey(N::AU), "x");
  LogUtil::ResetForTests();
  auto read = SaveAndLoad();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->events.at(std::string(GC::GCG_NAPO_RETURN)), "2147483647") << "kept as saved";
  EXPECT_EQ(read->EndAbsoluteTurn(), 12) << "the end of a return at turn 0";
  EXPECT_EQ(read->EndYear(), 1806);
  EXPECT_EQ(read->EndMonth(), 8);
  EXPECT_EQ(read->NbTimesMPConqered(N::AU), 0);
  EXPECT_TRUE(read->IsWesternGaliciaPartOfAustria());
  EXPECT_EQ(read->SilesiaController(), N::PR);
  EXPECT_GE(LogLinesNaming(std::string(GC::GCG_NAPO_RETURN)), 1);
  EXPECT_GE(LogLinesNaming("CONQUERED_AU"), 1);
}

}  // namespace
