// The scripts of the twelve tutorials, row for row, read through a translation table that marks
// each key with its language, so that every text shows which keys and separators built it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "infra/LocalizeManager.h"
#include "scenario/TutorialScenario.h"
#include "support/TestSupport.h"

namespace {

using T = TutorialStepType;
using test_support::ReadText;
using test_support::WriteText;

// One expected step. The text is compared whole, so the line breaks and dashes between the keys
// are as much a part of the expectation as the keys.
struct Row {
  T id;
  std::string text;
  bool requiredAction;
};

// Ties a builder to the rows it must produce. The name serves failure messages and has no part in
// the comparison.
struct List {
  const char* name;
  // Holds the builder, not a finished list, so a test decides when the steps are made, under which
  // language, and how often.
  std::function<TutorialStepList()> build;
  std::vector<Row> rows;
};

// The closing text of eleven of the twelve lists. Land combat has no closing step and joins the
// same key to its last text instead.
const std::string kEnd = "en.Tutorial_End";

// The expected scripts, made anew on each call. They serve twice: the tests compare the builders
// with them, and the translation table is generated from the keys found in their texts. A row with
// a new key therefore brings its own translation along, provided the key is written with the "en."
// mark. The position of a row is its position in the tutorial, and an id may occur more than once
// in a list.
std::vector<List> GoldenLists() {
  return {
      {"attrition",
       TutorialStep::GetStepsForAttritionTutorial,
       {{T::Attrition_Intro, "en.Tutorial_Attrition_Intro", true},
        {T::Attrition_Threshold, "en.Tutorial_Attrition_Threshold", false},
        {T::Attrition_DieRoll, "en.Tutorial_Attrition_DieRoll", false},
        {T::Attrition_ModifierNegative, "en.Tutorial_Attrition_Modifiers_Negative", false},
        {T::Attrition_ModifierPositive, "en.Tutorial_Attrition_Modifiers_Positive", false},
        {T::Attrition_Segment, "en.Tutorial_Attrition_Segment", true},
        {T::Attrition_Table, "en.Tutorial_Attrition_Table", true},
        {T::Attrition_LeaveTable, "en.Tutorial_Attrition_LeaveTable", true},
        {T::Attrition_Choice, "en.Tutorial_Attrition_Choice", false},
        {T::End, kEnd, false}}},
      {"movement",
       TutorialStep::GetStepsForMovementTutorial,
       {{T::Move_Blue, "en.Tutorial_Movement_Blue", false},
        {T::Move_I, "en.Tutorial_Movement_I", false},
        {T::Move_C, "en.Tutorial_Movement_C", false},
        {T::Move_IL, "en.Tutorial_Movement_IL", false},
        {T::Move_L, "en.Tutorial_Movement_L", false},
        {T::Move_Size, "en.Tutorial_Movement_Size", false},
        {T::Move_Allowance, "en.Tutorial_Movement_Allowance", false},
        {T::Move_Terrain, "en.Tutorial_Movement_Terrain", false},
        {T::Move_Color, "en.Tutorial_Movement_Color", false},
        {T::Move_Enemy, "en.Tutorial_Movement_Enemy", false},
        {T::Move_Do, "en.Tutorial_Movement_Do", true},
        {T::Move_Drop, "en.Tutorial_Movement_Drop", false},
        {T::Move_Detach, "en.Tutorial_Movement_Detach", true},
        {T::Move_Cancel, "en.Tutorial_Movement_Cancel", false},
        {T::End, kEnd, false}}},
      {"forced march",
       TutorialStep::GetStepsForForcedMarchingTutorial,
       {{T::ForcedMarching_3MP, "en.Tutorial_ForcedMarching_3PM", false},
        {T::ForcedMarching_SelectForce, "en.Tutorial_ForcedMarching_SelectForce", true},
        {T::ForcedMarching_Color, "en.Tutorial_ForcedMarching_Color", false},
        {T::ForcedMarching_Destination, "en.Tutorial_ForcedMarching_Destination", true},
        {T::ForcedMarching_Path, "en.Tutorial_ForcedMarching_Path", true},
        {T::ForcedMarching_Die, "en.Tutorial_ForcedMarching_Die", true},
        {T::ForcedMarching_Result, "en.Tutorial_ForcedMarching_Result", true},
        {T::ForcedMarching_Once, "en.Tutorial_ForcedMarching_Once", false},
        {T::ForcedMarching_Cancel, "en.ForcedMarching_NoCancel", false},
        {T::ForcedMarching_DRMAgainst, "en.Tutorial_ForcedMarching_DRMAgainst", false},
        {T::ForcedMarching_DRMPro, "en.Tutorial_ForcedMarching_DRMPro", false},
        {T::End, kEnd, false}}},
      {"overrun",
       TutorialStep::GetStepsForOverrunTutorial,
       {{T::Overrun_Intro, "en.Tutorial_Overrun_Intro", false},
        {T::Overrun_Stack, "en.Tutorial_Overrun_Stack", false},
        {T::Overrun_Ratio, "en.Tutorial_Overrun_Ratio", false},
        // The first panel again, with the cost text.
        {T::Overrun_Intro, "en.Tutorial_Overrun_Cost", false},
        {T::Overrun_Do, "en.Tutorial_Overrun_Do", true},
        {T::Overrun_Eliminated, "en.Tutorial_Overrun_Eliminated", false},
        {T::Overrun_Supply, "en.Tutorial_Overrun_Supply", false},
        {T::Overrun_City, "en.Tutorial_Overrun_City", false},
        {T::Overrun_Cavalry, "en.Tutorial_Overrun_Cavalry", false},
        {T::Overrun_After, "en.Tutorial_Overrun_After", false},
        {T::End, kEnd, false}}},
      {"supply",
       TutorialStep::GetStepsForSupplyTutorial,
       {{T::Attrition_Intro, "en.Tutorial_Attrition_Intro", true},
        {T::Supply_Source, "en.Tutorial_Supply_Source", false},
        {T::Supply_MP3, "en.Tutorial_Supply_Source3MP", false},
        {T::Supply_Depot, "en.Tutorial_Supply_Depot", false},
        {T::Supply_Path, "en.Tutorial_Supply_Path", true},
        {T::Supply_Color, "en.Tutorial_Supply_Color", false},
        {T::Supply_OutOfSupply, "en.Tutorial_Supply_Symbol", false},
        {T::Supply_EnemySP, "en.Tutorial_Supply_EnemySP", false},
        {T::Supply_Neutral, "en.Tutorial_Supply_Neutral", false},
        {T::Supply_Effects,
         "en.Tutorial_Supply_Effects\n\n- en.Tutorial_Supply_Effects_Attrition\n- "
         "en.Tutorial_Supply_Effects_Overrun\n- "
         "en.Tutorial_Supply_Effects_Halved\nen.Tutorial_Supply_Effects_Advance",
         false},
        {T::End, kEnd, false}}},
      {"land attack",
       TutorialStep::GetStepsForLandAttackTutorial,
       {{T::LandAttack_Init, "en.Tutorial_LandAttacks_Init", false},
        {T::LandAttack_NoLeader, "en.Tutorial_LandAttacks_NoLeader", false},
        {T::LandAttack_Limit, "en.Tutorial_LandAttacks_Limit", false},
        {T::LandAttack_Do, "en.Tutorial_LandAttacks_Do", true},
        {T::LandAttack_Blue, "en.Tutorial_LandAttacks_Blue", false},
        {T::LandAttack_Hexes, "en.Tutorial_LandAttacks_Hexes", false},
        {T::LandAttack_End, "en.Tutorial_LandAttacks_End", false},
        {T::End, kEnd, false}}},
      {"land combat",
       TutorialStep::GetStepsForLandCombatTutorial,
       {{T::LandCombat_Intro, "en.Tutorial_LandCombat_Intro", true},
        {T::LandCombat_LargerForce, "en.Tutorial_LandCombat_LargerForce", false},
        {T::LandCombat_RatioDRM, "en.Tutorial_LandCombat_RatioDRM", false},
        {T::LandCombat_Modifiers_Terrain, "en.Tutorial_LandCombat_Modifiers_Terrain", false},
        {T::LandCombat_Modifiers_Leadership, "en.Tutorial_LandCombat_Modifiers_Leadership", false},
        {T::LandCombat_Modifiers_Morale,
         "en.Tutorial_LandCombat_Modifiers_Morale\n\nen.Force_Morale\nen.Force_Morale_LandBattle", false},
        {T::LandCombat_Die, "en.Tutorial_LandCombat_Die", true},
        {T::LandCombat_Result_Morale, "en.Tutorial_LandCombat_Result_Morale", false},
        // No closing step: the last one carries the closing text.
        {T::LandCombat_Result_Loss, "en.Tutorial_LandCombat_Result_Loss\n\nen.Tutorial_End", false}}},
      {"retreat",
       TutorialStep::GetStepsForRetreatTutorial,
       {{T::Retreat_Mandatory, "en.Tutorial_Retreat_Mandatory", false},
        {T::Retreat_Voluntary, "en.Tutorial_Retreat_Voluntary", false},
        {T::Retreat_SupplySource, "en.Tutorial_Retreat_SupplySource", false},
        {T::Retreat_Split, "en.Tutorial_Retreat_Split", false},
        {T::Retreat_EnemyLines, "en.Tutorial_Retreat_EnemyLines", false},
        {T::Retreat_Cavalry, "en.Tutorial_Retreat_Cavalry", false},
        {T::Retreat_DoRetreat, "en.Tutorial_Retreat_DoRetreat", true},
        {T::Retreat_Color, "en.Tutorial_Retreat_Color", false},
        {T::Retreat_Original, "en.Tutorial_Retreat_Original", false},
        {T::Retreat_OtherSide, "en.Tutorial_Retreat_OtherSide", true},
        {T::Retreat_Advance, "en.Tutorial_Retreat_Advance", false},
        {T::Retreat_DoAdvance, "en.Tutorial_Retreat_DoAdvance", true},
        {T::End, kEnd, false}}},
      {"join battle",
       TutorialStep::GetStepsForJoinBattleTutorial,
       {{T::JoinBattle_Case1, "en.Tutorial_JoinBattle_Case1\nen.Tutorial_JoinBattle_Case1a", false},
        {T::JoinBattle_Retreat, "en.Tutorial_JoinBattle_Retreat", false},
        {T::JoinBattle_Chance, "en.Tutorial_JoinBattle_Chance", false},
        {T::JoinBattle_Do1, "en.Tutorial_JoinBattle_Do1", true},
        {T::JoinBattle_Failure, "en.JoinBattle_Warning", false},
        {T::JoinBattle_Attempt, "en.Tutorial_JoinBattle_Attempt", false},
        {T::JoinBattle_Case2, "en.Tutorial_JoinBattle_Case2\nen.Tutorial_JoinBattle_Case2a", false},
        {T::JoinBattle_Do2, "en.Tutorial_JoinBattle_Do2", true},
        {T::JoinBattle_Success, "en.Tutorial_JoinBattle_Success", false},
        {T::JoinBattle_Regrouping, "en.Tutorial_JoinBattle_Regrouping", false},
        {T::JoinBattle_Morale, "en.Tutorial_JoinBattle_Morale", false},
        {T::End, kEnd, false}}},
      {"assault",
       TutorialStep::GetStepsForAssaultTutorial,
       {{T::Assault_Intro, "en.Tutorial_Assault_Intro\n\nen.Tutorial_Assault_Intro2", false},
        {T::Assault_InCity, "en.Tutorial_Assault_InCity", true},
        {T::Assault_MaxInCity, "en.Tutorial_Assault_MaxInCity", false},
        {T::Assault_AllInCity, "en.Tutorial_Assault_AllInCity", true},
        {T::Assault_InCity2, "en.Tutorial_Assault_InCity2", true},
        {T::Assault_Next, "en.Tutorial_Assault_Next", true},
        {T::Assault_Ratio, "en.Tutorial_Assault_Ratio\nen.Tutorial_Assault_Morale\nen.TerrainIgnoredAssault", false},
        {T::Assault_Choice, "en.Tutorial_Assault_Choice", false},
        {T::Assault_Die, "en.Tutorial_Assault_Die", true},
        {T::Assault_Surrender, "en.Tutorial_Assault_Surrender", false},
        {T::Assault_NextBattle, "en.Tutorial_Assault_NextBattle", true},
        {T::Assault_Siege, "en.Tutorial_Assault_Siege", true},
        {T::Assault_Sustain, "en.Tutorial_Assault_Sustain", false},
        {T::Assault_DoSiege, "en.Tutorial_Assault_DoSiege", true},
        {T::Assault_SiegeMove, "en.Tutorial_Assault_SiegeMove", false},
        {T::Assault_SiegeValue, "en.Tutorial_Assault_SiegeValue", false},
        {T::Assault_SiegeDie, "en.Tutorial_Assault_SiegeDie", false},
        {T::Assault_SiegeEffects, "en.Tutorial_Assault_SiegeEffects", false},
        {T::End, kEnd, false}}},
      {"leader casualties",
       TutorialStep::GetStepsForLeaderCasualtiestTutorial,
       {{T::LeaderLoss_Chance, "en.Tutorial_LeaderLoss_Chance", false},
        {T::LeaderLoss_Chance2,
         "en.Tutorial_LeaderLoss_Chance2\n\nen.Tutorial_LeaderLoss_Chance3\n\nen.Tutorial_LeaderLoss_Chance4", false},
        {T::LeaderLoss_GoToReinforcement, "en.Tutorial_LeaderLoss_GoToReinforcement", true},
        {T::LeaderLoss_Reinforcement, "en.Tutorial_LeaderLoss_Reinforcement", false},
        {T::LeaderLoss_Siege, "en.Tutorial_LeaderLoss_Siege", false},
        {T::End, kEnd, false}}},
      {"entrenchment",
       TutorialStep::GetStepsForEntrenchmentTutorial,
       {{T::Entrenchment_SPNoMove, "en.Entrenchment_Description", false},
        {T::Entrenchment_City, "en.Entrenchment_Description3", false},
        {T::Entrenchment_EndMove, "en.Tutorial_Entrenchment_EndMove", true},
        {T::Entrenchment_Mark, "en.Tutorial_Entrenchment_Mark", false},
        {T::Entrenchment_Bonus, "en.Entrenchment_Description2", false},
        {T::Entrenchment_Duration, "en.Entrenchment_Description4", false},
        {T::End, kEnd, false}}},
  };
}

// The keys the golden texts name.
std::set<std::string> GoldenKeys() {
  // A set, because keys repeat across the lists: Tutorial_End closes nearly all of them, and
  // Tutorial_Attrition_Intro opens both attrition and supply. Each key then gets a single line in
  // the table.
  std::set<std::string> keys;
  // Captures what follows "en." up to the first character that is not a letter, digit or
  // underscore. "en.Force_Morale\nen.Force_Morale_LandBattle" thus gives two keys, Force_Morale
  // and Force_Morale_LandBattle, with the line break ending the first.
  const std::regex marked("en\\.([A-Za-z0-9_]+)");
  for (const List& list : GoldenLists())
    for (const Row& row : list.rows)
      for (std::sregex_iterator it(row.text.begin(), row.text.end(), marked), end; it != end; ++it)
        keys.insert((*it)[1]);
  return keys;
}

// Needs no game state, as the step builders are static functions that depend on the translations
// alone. The fixture supplies a table of its own, so the tests don't change when a real
// translation is reworded.
class TutorialStepsTest : public test_support::PellmoorTest {
 protected:
  // The order matters. The base set-up comes first, then the table is written, then the assets
  // folder is pointed at it, and the language is chosen last. Any text looked up after that finds
  // a finished file.
  void SetUp() override {
    PellmoorTest::SetUp();
    std::string assets = Documents() + "/assets";
    // The header names the columns, with one language in each after the key. The lines added below
    // must keep this order.
    std::string table = "KEY;English;French\n";
    // Each translation is its own key with a language mark, so Tutorial_End gets the line
    // "Tutorial_End;en.Tutorial_End;fr.Tutorial_End". A text in a step then tells which key was
    // looked up and in which language.
    for (const std::string& key : GoldenKeys()) table += key + ";en." + key + ";fr." + key + "\n";
    WriteText(assets + "/resources/Translations.txt", table);
    engine::SetAssetsFolder(assets);
    L::SetLocale(Language::English);
  }
  // Undoes the set-up in reverse: the assets folder is a setting outside the fixture, so it is
  // changed back before the base takes the test down.
  void TearDown() override {
    engine::SetAssetsFolder("");
    PellmoorTest::TearDown();
  }
};

// Compares each builder with its rows by position. An id alone would not do, since Overrun_Intro
// stands first and fourth in the overrun list, with a different text each time.
TEST_F(TutorialStepsTest, EachListHoldsItsStepsInOrderWithTheirTextsAndActions) {
  std::size_t total = 0;
  for (const List& list : GoldenLists()) {
    TutorialStepList steps = list.build();
    // Fatal, because the loop uses one index for both lists and would read past the rows if the
    // builder returned more steps than expected.
    ASSERT_EQ(steps.size(), list.rows.size()) << list.name;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // Counts from 1, so "overrun step 4" in a message is the fourth row of that list, at index
      // 3.
      SCOPED_TRACE(std::string(list.name) + " step " + std::to_string(i + 1));
      // Stops before the step is dereferenced in the checks that follow.
      ASSERT_NE(steps[i], nullptr);
      EXPECT_EQ(steps[i]->stepID, list.rows[i].id) << EnumName(steps[i]->stepID);
      EXPECT_EQ(steps[i]->text, list.rows[i].text);
      EXPECT_EQ(steps[i]->requiredAction, list.rows[i].requiredAction);
    }
    total += steps.size();
  }
  // The sum of the lists in their order here: 10 + 15 + 12 + 11 + 11 + 8 + 9 + 13 + 12 + 19 + 6 +
  // 7 = 133. A step that is added or removed on purpose, in the builder and in the rows alike,
  // must change this number too.
  EXPECT_EQ(total, 133u);
}

// Steps can be written to, so a list shared between calls would carry a change from one tutorial
// run into the next. The test builds twice and checks that the two lists have no first step in
// common.
TEST_F(TutorialStepsTest, EveryBuilderMakesANewListOnEachCall) {
  for (const List& list : GoldenLists()) {
    TutorialStepList first = list.build();
    TutorialStepList second = list.build();
    // front() on an empty list is undefined, so this is checked before both lists are used.
    ASSERT_FALSE(first.empty()) << list.name;
    // Compares the step objects, not their contents, which are equal at this point.
    EXPECT_NE(first.front(), second.front()) << list.name;
    // Writes through the first list and then reads the second, which must still have the text of
    // its golden row.
    first.front()->text = "changed";
    EXPECT_EQ(second.front()->text, list.rows.front().text) << list.name;
  }
}

// The language is changed between two builds, and both lists are read only after the change. The
// English one must keep its text, which shows that a text is settled when the step is made and not
// looked up when it is read.
TEST_F(TutorialStepsTest, TextsTakeTheLanguageInForceWhenTheListIsBuilt) {
  TutorialStepList english = TutorialStep::GetStepsForJoinBattleTutorial();
  L::SetLocale(Language::French);
  TutorialStepList french = TutorialStep::GetStepsForJoinBattleTutorial();
  // This text is made of two keys, so it also shows that both parts were taken from the same
  // language.
  EXPECT_EQ(english[0]->text, "en.Tutorial_JoinBattle_Case1\nen.Tutorial_JoinBattle_Case1a");
  EXPECT_EQ(french[0]->text, "fr.Tutorial_JoinBattle_Case1\nfr.Tutorial_JoinBattle_Case1a");
}

// Needs no fixture, because it looks at the enum alone and reads neither files nor translations.
TEST(TutorialStepTypeTest, NamesAndNumbersAreFixed) {
  struct Case {
    T type;
    // The number is written out as a literal, so the test does not follow the enum when its values
    // move.
    int number;
    const char* name;
  };
  // Samples spread over the enum, not a full list. A value inserted in such a way that later ones
  // shift fails at the next sample after it: one more entry between 37 and 47 would move
  // ForcedMarching_3MP to 48. The numbers do not follow the order of play, as End is 12 and many
  // steps that come before it in a tutorial have higher ones.
  const Case cases[] = {
      {T::None, 0, "None"},
      {T::Overrun_Intro, 1, "Overrun_Intro"},
      {T::End, 12, "End"},
      {T::Supply_Path, 13, "Supply_Path"},
      {T::Move_Blue, 22, "Move_Blue"},
      {T::Attrition_Choice, 37, "Attrition_Choice"},
      {T::ForcedMarching_3MP, 47, "ForcedMarching_3MP"},
      {T::LandAttack_Init, 58, "LandAttack_Init"},
      {T::LandCombat_Die, 65, "LandCombat_Die"},
      {T::Retreat_Advance, 76, "Retreat_Advance"},
      {T::JoinBattle_Attempt, 88, "JoinBattle_Attempt"},
      {T::Assault_AllInCity, 99, "Assault_AllInCity"},
      {T::Assault_NextBattle, 116, "Assault_NextBattle"},
      {T::LeaderLoss_Chance, 117, "LeaderLoss_Chance"},
      {T::Entrenchment_EndMove, 122, "Entrenchment_EndMove"},
      {T::Entrenchment_Duration, 127, "Entrenchment_Duration"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int(c.type), c.number) << c.name;
    // Together with the next check this is a round trip: the value gives the name, and the name
    // must lead back to the same value.
    EXPECT_EQ(EnumName(c.type), c.name);
    EXPECT_EQ(ParseEnum<T>(c.name, T::None), c.type) << c.name;
  }
}

}  // namespace
