// The grand campaign's victory conditions in the order they are judged, and the four of each side
// that the scenario information shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"

namespace {

using grand_test::GrandCampaignRulesTest;
using T = VictoryConditionType;

// Cuts the text at each blank line and drops the separator. "a\n\nb" gives two parts and a text
// without a blank line gives one. The last part is added after the loop, so even an empty text
// returns one empty part and never an empty list.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  parts.push_back(text.substr(start));
  return parts;
}

class GrandCampaignVictoryTextTest : public GrandCampaignRulesTest {};

// The list is in order of judgement, which is not the numeric order of the enum: 19 comes before
// 18, and 16, the draw, is last. The types are compared as integers so that a failure prints
// readable numbers.
TEST_F(GrandCampaignVictoryTextTest, TheConditionsAreJudgedFromEnglandsConquestToTheDraw) {
  std::vector<int> types;
  for (const auto& condition : campaign->victoryConditions) types.push_back(int(condition->type));
  EXPECT_EQ(types, (std::vector<int>{12, 13, 14, 15, 17, 19, 18, 16}));
  // The campaign has already defined its conditions, so this is a second call. Appending would
  // leave sixteen.
  campaign->DefineVictoryConditions();
  EXPECT_EQ(campaign->victoryConditions.size(), 8u) << "defined afresh, not appended";
}

TEST_F(GrandCampaignVictoryTextTest, EachSideReadsItsFourConditionsSeparatedByBlankLines) {
  struct Case {
    SideType side;
    std::vector<const char*> keys;
  };
  const std::vector<Case> cases = {
      {SideType::ProFrench,
       {"Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_EN",
        "Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_RU",
        "Scenario_GrandCampaign_Victory_FR_MarginalPossibleAutomatic", "Scenario_GrandCampaign_Victory_FR_Marginal"}},
      {SideType::AntiFrench,
       {"Scenario_GrandCampaign_Victory_EN_DecisiveAutomatic", "Scenario_GrandCampaign_Victory_EN_Marginal",
        "Scenario_GrandCampaign_Victory_EN_Decisive", "Scenario_GrandCampaign_Victory_Draw"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.side));
    auto parts = Paragraphs(campaign->VictoryConditionsText(c.side));
    // The loop uses one index for both lists, so the test has to stop here if their lengths
    // differ.
    ASSERT_EQ(parts.size(), c.keys.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      std::string wording = L::Str(c.keys[i]);
      // A key without a text would come back as itself. The search below could then succeed on the
      // bare key, so this has to be ruled out first.
      ASSERT_NE(wording, c.keys[i]) << "no English text";
      // The wording is searched for and not compared whole, because a paragraph may carry more
      // than its text, such as the bracketed count checked below.
      EXPECT_NE(parts[i].find(wording), std::string::npos) << i << ": " << parts[i];
    }
  }
  EXPECT_NE(Paragraphs(campaign->VictoryConditionsText(SideType::ProFrench))[1].find(" [ "), std::string::npos)
      << "the port count follows the wording";
  EXPECT_EQ(campaign->VictoryConditionsText(SideType::None), "");
  EXPECT_EQ(campaign->VictoryConditionsText(SideType::Neutral), "");
}

}  // namespace
