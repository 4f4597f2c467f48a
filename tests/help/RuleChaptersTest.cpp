// The rulebook's chapters: the factory's table, the badge lists and counts, the read marks, and the example segment
// that only the rulebook's own game sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/GameData.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Rule.h"
#include "state/RuleChapters.h"
#include "support/TestScenario.h"

namespace {

using R = RuleType;
using S = SceneType;

class RuleChaptersTest : public test_support::GameStateTest {};

struct ChapterCase {
  int value;
  RuleType name;
  std::size_t pages;
  int segment;
};

TEST_F(RuleChaptersTest, EveryNumberBuildsItsChapterAndTheRestAPlainOne) {
  // Numbers that name no chapter, the expeditionary force and None give the plain chapter.
  for (int value = -1; value <= 41; ++value) {
    SCOPED_TRACE(value);
    auto rule = Rule::BuildRule(RuleType(value));
    ASSERT_NE(rule, nullptr);
    bool chapter = value >= 1 && value <= 40 && value != 21;
    EXPECT_EQ(rule->name, chapter ? RuleType(value) : R::None);
    EXPECT_EQ(rule->scenes.empty(), !chapter);
    EXPECT_EQ(typeid(*rule) == typeid(Rule), !chapter);
    EXPECT_EQ(rule->currentPageNumber, 0);
    EXPECT_FALSE(rule->allowNotification);
    EXPECT_FALSE(rule->isSummary);
    EXPECT_FALSE(rule->desktopOnly);
    EXPECT_FALSE(rule->needAGameDataRefreshAtTheBeginning);
    EXPECT_EQ(rule->isAdvanced, value == 1);
    EXPECT_EQ(rule->mobileOnly, value == 2);
    bool naval = value == 11 || value == 12 || value == 13;
    EXPECT_EQ(rule->SegmentNumber(), naval ? 1350 : -1);
    EXPECT_EQ(rule->imgName.has_value(), value == 1 || value == 2);
    // A fresh object per call: two openings never share a page position.
    EXPECT_NE(Rule::BuildRule(RuleType(value)), rule);
  }
}

TEST_F(RuleChaptersTest, ChaptersListTheirPagesInReadingOrder) {
  struct Case {
    RuleType name;
    std::vector<SceneType> pages;
  };
  const std::vector<Case> cases{
      {R::Rule_NavalMove, {S::NavalMoveMAPage, S::NavalMoveDoPage, S::NavalMoveEndPage}},
      {R::Rule_Production,
       {S::ProductionCitiesRulePage, S::ProductionMinorsRulePage, S::ProductionPointsRulePage,
        S::ProductionPlacementRulePage, S::ShipBuildingRulePage, S::ProductionStorageRulePage,
        S::ProductionSpainPortugalRulePage}},
      {R::Rule_NavalUnits, {S::RuleNavalUnitsDescriptionPage, S::NelsonRulePage}},
      {R::Rule_Nelson, {S::NelsonRulePage}},
      {R::Rule_Attrition,
       {S::AttritionRulePage, S::AttritionLocalRulePage, S::TableAttritionRulePage, S::TableNavalAttritionRulePage}},
      {R::Table_Attrition, {S::TableAttritionRulePage, S::TableNavalAttritionRulePage}},
      {R::Rule_Map, {S::TerritoryRulePage, S::ControlRulePage, S::TableTerrainEffectsRulePage}},
      {R::Rule_Diplomacy,
       {S::DiplomacyPoliticalStatusChangeRulePage, S::DiplomacyAllianceRulePage, S::DiplomacyAllianceDRMRulePage,
        S::SpainEntryRulePage, S::SpainEntryRulePage2, S::ExpForceRulePage, S::ExpForceUnitsRulePage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.name));
    EXPECT_EQ(Rule::BuildRule(c.name)->scenes, c.pages);
  }
  // Thirteen nation pages, Poland's four states among them.
  EXPECT_EQ(Rule::BuildRule(R::Rule_Nation)->scenes.size(), 13u);
  // No chapter lists these two kinds.
  for (int value = 1; value <= 40; ++value) {
    auto chapter = Rule::BuildRule(RuleType(value));
    for (SceneType kind : chapter->scenes) {
      EXPECT_NE(kind, S::Rule2PSequencePage);
      EXPECT_NE(kind, S::ConquestMPOccupyCityPage);
    }
  }
}

TEST_F(RuleChaptersTest, ChapterClassesAndTitles) {
  EXPECT_NE(std::dynamic_pointer_cast<NavalInterceptionnRule>(Rule::BuildRule(R::Rule_NavalInterception)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<EntranchmentRule>(Rule::BuildRule(R::Rule_Entrenchment)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<LandMoveRule>(Rule::BuildRule(R::Rule_Move)), nullptr);
  EXPECT_EQ(Rule::BuildRule(R::Rule_LandUnits)->DisplayName(), "Land units");
  EXPECT_EQ(Rule::BuildRule(R::Rule_Mobile)->DisplayName(), "Gestures");
  EXPECT_EQ(Rule::BuildRule(R::Rule_Conquest)->DisplayName(), "");
  EXPECT_EQ(*Rule::BuildRule(R::Rule_MultiPlayer)->imgName, "Players.png");
  EXPECT_EQ(*Rule::BuildRule(R::Rule_Mobile)->imgName, "HarnwellOp.png");
}

TEST_F(RuleChaptersTest, BadgeListsOfEachSectionOnDesktopAndMobile) {
  struct Case {
    RuleModeType mode;
    bool mobile;
    std::vector<RuleType> chapters;
  };
  const std::vector<Case> cases{
      {RuleModeType::Basics, false, {}},
      {RuleModeType::Basics, true, {R::Rule_Mobile}},
      {RuleModeType::Advanced, false, {R::Rule_MultiPlayer}},
      {RuleModeType::Global, false, {R::Rule_MultiPlayer}},
      {RuleModeType::Global, true, {R::Rule_MultiPlayer}},
      {RuleModeType::Tutorial, true, {}},
      {RuleModeType::Tables, false, {}},
      {RuleModeType::Naval, false, {}},
      {RuleModeType::Campaign, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.mode)) + (c.mobile ? " mobile" : " desktop"));
    std::vector<RuleType> names;
    for (const auto& rule : Rule::GetRules(c.mode, c.mobile)) names.push_back(rule->name);
    EXPECT_EQ(names, c.chapters);
  }
}

TEST_F(RuleChaptersTest, AnUnreadChapterCountsUntilItsMarkIsHeld) {
  auto rule = Rule::BuildRule(R::Rule_Conquest);
  EXPECT_EQ(rule->NotificationValue(false), 0);
  rule->allowNotification = true;
  EXPECT_EQ(rule->NotificationValue(false), 1);
  rule->MarkRead();
  EXPECT_EQ(rule->NotificationValue(false), 0);
  // Closing twice records one mark.
  rule->MarkRead();
  EXPECT_EQ(std::count(UD::shared()->achievements.begin(), UD::shared()->achievements.end(), "Rule_Conquest"), 1);

  auto mobile = Rule::BuildRule(R::Rule_Mobile);
  mobile->allowNotification = true;
  EXPECT_EQ(mobile->NotificationValue(false), 0);
  EXPECT_EQ(mobile->NotificationValue(true), 1);
  mobile->mobileOnly = false;
  mobile->desktopOnly = true;
  EXPECT_EQ(mobile->NotificationValue(true), 0);
  EXPECT_EQ(mobile->NotificationValue(false), 1);
}

TEST_F(RuleChaptersTest, SectionCountsAreZeroWithTheChaptersAsTheyAre) {
  for (bool mobile : {false, true}) {
    for (RuleModeType mode : EnumValues<RuleModeType>()) EXPECT_EQ(Rule::NotificationValue(mode, mobile), 0);
    EXPECT_EQ(Rule::GlobalNotificationValue(mobile), 0);
  }
}

TEST_F(RuleChaptersTest, AChapterWithoutIdentityLeavesNoMark) {
  Rule::BuildRule(R::Rule_ExpForce)->MarkRead();
  EXPECT_TRUE(UD::shared()->achievements.empty());
}

// The example segment: a naval chapter's pages are played under segment 1350, but only in the rulebook's own game
// and only while the example context is held.
class ExampleSegmentTest : public test_support::GameStateTest {
 protected:
  // The number under which the sequence's table holds the segment the query answers; -1 for none.
  int Current() const {
    auto sequence = GD::GameSequence();
    auto segment = sequence->CurrentSegment();
    for (const auto& [number, entry] : sequence->segments)
      if (entry == segment) return number;
    return -1;
  }
};

TEST_F(ExampleSegmentTest, AChapterLeftOpenNeverChangesTheRunningGamesSegment) {
  GD::NewGame(ScenarioTitle::Marengo);
  auto sequence = GD::GameSequence();
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(sequence->segments.count(1350), 0u) << "the game must have no naval segment";
  // The first side's movement.
  sequence->segmentNumber = 1570;
  int running = Current();
  // The naval chapter stays open while the window is hidden: nothing holds its example context.
  UD::shared()->openRule = Rule::BuildRule(R::Rule_NavalMove);
  EXPECT_EQ(Current(), running);
  EXPECT_NE(running, -1);
  {
    // Even drawn over a real game, the page leaves the game's segment alone.
    RuleExampleContext example(UD::shared()->openRule.get());
    EXPECT_EQ(Current(), running);
  }
  EXPECT_EQ(UD::shared()->currentRule, 0);
}

TEST_F(ExampleSegmentTest, TheHelpGameShowsTheNavalSegmentOnlyWhileAPageIsDrawn) {
  GD::NewGame(ScenarioTitle::Help);
  auto sequence = GD::GameSequence();
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(sequence->segments.count(1350), 1u);
  sequence->segmentNumber = 1570;
  int running = Current();
  ASSERT_EQ(running, 1570);
  auto naval = Rule::BuildRule(R::Rule_NavalBattle);
  auto land = Rule::BuildRule(R::Rule_Move);
  {
    RuleExampleContext example(naval.get());
    EXPECT_EQ(Current(), 1350);
    {
      // A land page drawn inside leaves the running segment, and gives the naval one back after.
      RuleExampleContext inner(land.get());
      EXPECT_EQ(Current(), running);
    }
    EXPECT_EQ(Current(), 1350);
  }
  EXPECT_EQ(Current(), running);
}

}  // namespace
