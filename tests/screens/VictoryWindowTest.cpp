// The victory screen on the game's HUD, driven headless: the score table and its totals, the
// title's word order, the pages behind the tabs, the conditions, the ground and the seal.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "hud/HUDFixture.h"
#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "scenario/VictoryItem.h"
#include "screens/victory/VictoryScoreGameEvent.h"
#include "screens/victory/VictoryViewController.h"

namespace {

using S = SideType;
using V = VictoryCommandType;

// An item that scores for the sides named; it still answers points for the others, as a careless
// scenario might, so that only IsApplicable keeps them out of a total.
class FixedItem : public VictoryItem {
 public:
  // The map's keys double as the list of applicable sides: {{ProFrench, 3}} applies to one side
  // only, while a side mapped to 0 still applies and scores nothing.
  FixedItem(std::string title, std::map<SideType, double> points) : title_(std::move(title)), points_(points) {}
  bool IsApplicable(SideType side) const override { return points_.contains(side); }
  // A side without an entry gets 7, a number large enough to spoil a total that skipped
  // IsApplicable(). The throws flag is looked at first, so a broken item fails for every side,
  // listed or not.
  double Score(SideType side) const override {
    if (throws) throw std::runtime_error("item broken");
    auto found = points_.find(side);
    return found == points_.end() ? 7 : found->second;
  }
  // The title is a translation key, and the description is the same key with "_Text" added. A new
  // item therefore needs two rows in kTranslations, as Item_Vienna and Item_Vienna_Text have.
  std::string Title() const override { return title_; }
  std::string Description() const override { return title_ + "_Text"; }
  // Public so that a test can break an item through the pointer Item() returns.
  bool throws = false;

 private:
  std::string title_;
  std::map<SideType, double> points_;
};

class VictoryScenario : public hud_test::BlockingScenario {
 public:
  // The vector is copied on each call but the items are shared, so a test that adds, removes or
  // swaps items sees the change at the next redraw.
  std::vector<std::shared_ptr<VictoryItem>> VictoryItems() const override { return items; }
  std::vector<std::shared_ptr<VictoryItem>> items;
};

// English keeps the level first; the second language puts the side's adjective first; Japanese
// writes no bold mark-up.
const char* kTranslations =
    "KEY;English;French;Japanese\n"
    "AdjFirst;NO;YES;NO\n"
    "AdjFProFrench;for France;French;JF\n"
    "AdjFAntiFrench;for the Coalition;Coalition;JC\n"
    "Victory_Draw;Draw;Nulle;JD\n"
    "Victory_Marginal;Marginal Victory;marginal victory;JM\n"
    "Victory_Overwhelming;Overwhelming Victory;overwhelming victory;JO\n"
    "Victory_Surrender;Victory by Surrender;victory by surrender;JS\n"
    "Victory_CurrentScore;Current score;Score now;JCS\n"
    "Victory_FinalScore;Final score;Score at the end;JFS\n"
    "Victory_EnemySurrender;Your opponent surrendered;Surrendered;JES\n"
    "Victory_Conditions;Victory conditions;Conditions;JVC\n"
    "Victory_Losses;Losses;Losses;JL\n"
    "Victory_TotalVP;Total victory points;Total;JT\n"
    "Victory_Conditions_Intro;Each side scores;Each;JI\n"
    "Item_Vienna;Vienna;Vienne;JV\n"
    "Item_Vienna_Text;Held at the end;Held;JVT\n"
    "Item_Fleet;Fleet;Fleet;JFl\n"
    "Item_Fleet_Text;Ships afloat;Ships;JFlT\n"
    "Item_Egypt;Egypt;Egypt;JE\n"
    "Item_Egypt_Text;Cairo held;Cairo;JET\n";

// Each test sets up the VictoryScenario's items, result and winner, draws the window with Open(),
// and then reads the window's own labels and panels. The scenario only repeats the result and
// winner it is given, so the tests check how an outcome is shown, not how it is decided.
class VictoryWindowTest : public hud_test::HUDTest {
 protected:
  // The base set-up comes first because the documents folder and the HUD are used here. The
  // translations are written before the locale is chosen, and the scenario with its computer side
  // is installed before BeginGame(), so the game starts on this scenario and not on the base
  // fixture's.
  void SetUp() override {
    HUDTest::SetUp();
    test_support::WriteText(Documents() + "/assets/resources/Translations.txt", kTranslations);
    L::SetLocale(Language::English);
    victory = std::make_shared<VictoryScenario>();
    // The computer plays the coalition: this device plays the pro-French side.
    victory->aiSide = S::AntiFrench;
    GD::shared()->scenario = victory;
    BeginGame();
    window = hud->GetWindow<VictoryViewController>();
    ASSERT_NE(window, nullptr);
  }
  // The game header is held by GD and not by the fixture, so the online header one test sets would
  // otherwise still be there for the next.
  void TearDown() override {
    GD::SetGameHeader(nullptr);
    HUDTest::TearDown();
  }
  // The scenario and the caller share the returned item: changing it later, such as setting
  // throws, affects what the window draws.
  std::shared_ptr<FixedItem> Item(const std::string& title, std::map<SideType, double> points) {
    auto item = std::make_shared<FixedItem>(title, points);
    victory->items.push_back(item);
    return item;
  }
  // The mode is written before the window is shown so that showing it draws the wanted page; one
  // frame then passes. The table tests call this again for each row without hiding the window in
  // between.
  void Open(V mode = V::Score) {
    window->_Mode = mode;
    hud->ShowWindow(window);
    Step();
  }
  // Only the object's own active flag is read, so a row inside a hidden panel still counts as
  // shown. A null component or one without an object counts as hidden.
  static bool Shown(const engine::Component* component) {
    return component && component->Object() && component->Object()->ActiveSelf();
  }
  // A missing label gives a text no test expects, so the comparison fails with a readable message
  // instead of dereferencing null.
  static std::string Text(const UITextLabel* label) { return label ? label->text : "<none>"; }
  // Gives null when no command has the type. A tab that exists but is hidden is still found, which
  // the surrender test relies on.
  VictoryCommand* Tab(V type) const {
    for (auto* command : window->commands)
      if (command->type == type) return command;
    return nullptr;
  }

  std::shared_ptr<VictoryScenario> victory;
  // Borrowed from the HUD in SetUp(); the fixture never deletes it.
  VictoryViewController* window = nullptr;
};

// One item applies to both sides and one to each side alone. The totals are 2.5 + 3 = 5.5 and 1 +
// 0.25 = 1.25; if the sides an item does not apply to were counted as well, the 7 from FixedItem
// would make them 12.5 and 8.25.
TEST_F(VictoryWindowTest, EachRowShowsThePointsOfTheSidesItAppliesToAndTheTotalsCountOnlyThose) {
  Item("Item_Vienna", {{S::ProFrench, 2.5}, {S::AntiFrench, 1}});
  Item("Item_Fleet", {{S::ProFrench, 3}});
  Item("Item_Egypt", {{S::AntiFrench, 0.25}});
  Open();
  auto rows = window->_ScorePanel->ShownRows();
  // Must be an ASSERT: the loop below indexes rows by the table's size.
  ASSERT_EQ(rows.size(), 3u);
  struct Expected {
    std::string label;
    bool firstShown;
    std::string first;
    bool secondShown;
    std::string second;
  };
  const std::vector<Expected> table = {
      {"Vienna", true, "2.5", true, "1"},
      {"Fleet", true, "3", false, ""},
      {"Egypt", false, "", true, "0.25"},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].label);
    EXPECT_EQ(Text(rows[i]->_Label), table[i].label);
    EXPECT_EQ(Shown(rows[i]->_ScoreFirstSide), table[i].firstShown);
    // The text is compared only where the cell is shown; what a hidden cell still holds does not
    // matter.
    if (table[i].firstShown) {
      EXPECT_EQ(Text(rows[i]->_ScoreFirstSide), table[i].first);
    }
    EXPECT_EQ(Shown(rows[i]->_ScoreSecondSide), table[i].secondShown);
    if (table[i].secondShown) {
      EXPECT_EQ(Text(rows[i]->_ScoreSecondSide), table[i].second);
    }
    EXPECT_FALSE(Shown(rows[i]->_Objective));
  }
  auto* total = window->_ScorePanel->_Total;
  EXPECT_EQ(Text(total->Label), "Total victory points");
  EXPECT_EQ(Text(total->_ScoreFirstSide), "5.5");
  EXPECT_EQ(Text(total->_ScoreSecondSide), "1.25");
  auto channel = GE::GetOrCreate<VictoryScoreGameEvent>();
  // Exact comparison of doubles works here because 2.5, 3, 1 and 0.25 and their sums have exact
  // binary values. Points such as 0.1 would need a tolerance.
  EXPECT_EQ(channel->totalPerSide, (std::map<SideType, double>{{S::ProFrench, 5.5}, {S::AntiFrench, 1.25}}));
}

// The first drawing totals 5 to 1. After the second item is removed the totals must read 2 and 1;
// adding to the old ones would give 7 and 2.
TEST_F(VictoryWindowTest, RedrawingReusesTheRowsHidesTheSurplusAndCountsTheTotalsAfresh) {
  Item("Item_Vienna", {{S::ProFrench, 2}, {S::AntiFrench, 1}});
  Item("Item_Fleet", {{S::ProFrench, 3}});
  Open();
  auto before = window->_ScorePanel->ShownRows();
  ASSERT_EQ(before.size(), 2u);
  victory->items.pop_back();
  window->UpdateView();
  auto after = window->_ScorePanel->ShownRows();
  ASSERT_EQ(after.size(), 1u);
  // Pointer equality shows that the row object itself is kept. The surplus row is read again on
  // the next line, so it has to be hidden and not destroyed.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_FALSE(Shown(before[1]));
  EXPECT_EQ(Text(window->_ScorePanel->_Total->_ScoreFirstSide), "2");
  EXPECT_EQ(Text(window->_ScorePanel->_Total->_ScoreSecondSide), "1");
}

TEST_F(VictoryWindowTest, WithoutItemsBothTotalsReadZero) {
  Open();
  EXPECT_TRUE(window->_ScorePanel->ShownRows().empty());
  EXPECT_EQ(Text(window->_ScorePanel->_Total->_ScoreFirstSide), "0");
  EXPECT_EQ(Text(window->_ScorePanel->_Total->_ScoreSecondSide), "0");
}

TEST_F(VictoryWindowTest, TheFlagsHeadTheColumnsOfTheScenariosFirstAndSecondSide) {
  // The order is reversed before drawing. The only item scores for the pro-French side, which is
  // now second, so its 3 has to move to the second column together with the flag.
  victory->sides = {S::AntiFrench, S::ProFrench};
  Item("Item_Fleet", {{S::ProFrench, 3}});
  Open();
  Step();
  EXPECT_EQ(window->_ScorePanel->_Flags[0]->picture, "HOME_AFR");
  EXPECT_EQ(window->_ScorePanel->_Flags[1]->picture, "HOME_PFR");
  EXPECT_EQ(window->_ScorePanel->_Flags[0]->bundle, "flag");
  auto rows = window->_ScorePanel->ShownRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(Shown(rows[0]->_ScoreFirstSide));
  EXPECT_EQ(Text(rows[0]->_ScoreSecondSide), "3");
}

// The result is the translation key the scenario answers, and the level is the finished text
// expected in that language.
struct LevelCase {
  Language language;
  const char* result;
  SideType winner;
  const char* level;
};

// VictoryLevel() is static and takes no arguments, so it works from the current scenario and
// locale, and no window is opened here. The AdjFirst row of the translations decides the order: NO
// gives "Overwhelming Victory" and then "for France", YES gives "French" and then "overwhelming
// victory".
TEST_F(VictoryWindowTest, TheLevelNamesTheWinnerInTheLanguagesWordOrderAndNoSideWithoutOne) {
  // France leads, so that the level answered is the one shown.
  Item("Item_Vienna", {{S::ProFrench, 4}});
  const std::vector<LevelCase> table = {
      {Language::English, "Victory_Overwhelming", S::ProFrench, "Overwhelming Victory for France"},
      {Language::English, "Victory_Marginal", S::AntiFrench, "Marginal Victory for the Coalition"},
      {Language::French, "Victory_Overwhelming", S::ProFrench, "French overwhelming victory"},
      {Language::French, "Victory_Marginal", S::AntiFrench, "Coalition marginal victory"},
      {Language::English, "Victory_Draw", S::None, "Draw"},
      {Language::French, "Victory_Draw", S::None, "Nulle"},
      // A draw names nobody even where a winner is answered.
      {Language::English, "Victory_Draw", S::ProFrench, "Draw"},
      // A lead while nobody has won yet: the level alone, in both word orders.
      {Language::English, "Victory_Overwhelming", S::None, "Overwhelming Victory"},
      {Language::French, "Victory_Overwhelming", S::None, "overwhelming victory"},
  };
  for (const LevelCase& row : table) {
    SCOPED_TRACE(std::string(row.result) + " " + EnumName(row.winner) + " " + EnumName(row.language));
    // The locale changes with each row, so it has to be set before the level is asked for.
    L::SetLocale(row.language);
    victory->result = row.result;
    victory->victoriusSide = row.winner;
    EXPECT_EQ(VictoryViewController::VictoryLevel(), row.level);
  }
}

struct TitleCase {
  bool ended;
  const char* result;
  SideType winner;
  const char* title;
};

// The part before the dash has three forms: the game still runs, it has ended, or it has ended by
// surrender. The level after the dash follows the same rules as VictoryLevel(). The single item
// gives a lead of 4 to 0, which keeps the running game from being shown as a draw on equal points.
TEST_F(VictoryWindowTest, TheScoreTitleGivesTheStateOfTheGameThenTheLevel) {
  Item("Item_Vienna", {{S::ProFrench, 4}});
  const std::vector<TitleCase> table = {
      {false, "Victory_Overwhelming", S::None, "Current score - Overwhelming Victory"},
      {false, "Victory_Draw", S::None, "Current score - Draw"},
      {true, "Victory_Overwhelming", S::ProFrench, "Final score - Overwhelming Victory for France"},
      {true, "Victory_Draw", S::None, "Final score - Draw"},
      {true, "Victory_Surrender", S::AntiFrench, "Your opponent surrendered - Victory by Surrender for the Coalition"},
  };
  for (const TitleCase& row : table) {
    SCOPED_TRACE(row.title);
    // Any condition other than None marks the game as ended. Egypt_PFRDecisive serves only as that
    // mark: the surrender row uses it too, although the coalition wins there.
    victory->immediateVictoryConditionType =
        row.ended ? VictoryConditionType::Egypt_PFRDecisive : VictoryConditionType::None;
    victory->result = row.result;
    victory->victoriusSide = row.winner;
    Open();
    EXPECT_EQ(Text(window->_Title), row.title);
    EXPECT_FALSE(Shown(window->_SubTitle));
  }
}

// Each map in items becomes one item; an empty list means a scenario without items, where both
// sides stand at zero.
struct PointsCase {
  bool ended;
  std::vector<std::map<SideType, double>> items;
  SideType winner;
  const char* title;
};

// The level's rule answers a rout wherever the lowest total is below one, 0 against 0 as well:
// while the game runs, sides on the same points are shown level; a lead, and an ended game
// decided on its conditions, keep the level the rule answers.
TEST_F(VictoryWindowTest, WhileTheGameRunsSidesOnTheSamePointsAreShownLevel) {
  const std::vector<PointsCase> table = {
      {false, {}, S::None, "Current score - Draw"},
      {false, {{{S::ProFrench, 0}, {S::AntiFrench, 0}}}, S::None, "Current score - Draw"},
      {false, {{{S::ProFrench, 4}}}, S::None, "Current score - Overwhelming Victory"},
      {false, {{{S::AntiFrench, 1}}}, S::None, "Current score - Overwhelming Victory"},
      {true, {}, S::ProFrench, "Final score - Overwhelming Victory for France"},
  };
  for (const PointsCase& row : table) {
    SCOPED_TRACE(row.title);
    // Items left from the row before would add to this row's score and could turn level points
    // into a lead.
    victory->items.clear();
    for (const auto& points : row.items) Item("Item_Vienna", points);
    victory->immediateVictoryConditionType =
        row.ended ? VictoryConditionType::Egypt_PFRDecisive : VictoryConditionType::None;
    // What the rule answers for each of these scores.
    victory->result = "Victory_Overwhelming";
    // The result is the same in every row, so a title that reads Draw can only come from the equal
    // points. The last row also stands at 0 to 0, but its game has ended, so it keeps the
    // overwhelming victory.
    victory->victoriusSide = row.winner;
    Open();
    EXPECT_EQ(Text(window->_Title), row.title);
  }
}

// The four flags say which parts are visible on the page. The medal flag also covers the ground
// behind the medal.
struct PageCase {
  V mode;
  const char* title;
  bool score, info, losses, medal;
};

TEST_F(VictoryWindowTest, EachPageShowsItsPanelAndTitleAndTheSurrenderPageChangesNothing) {
  // The side leads 2 to 0, so the draw in the title comes from this result and not from equal
  // points.
  victory->result = "Victory_Draw";
  Item("Item_Vienna", {{S::ProFrench, 2}});
  const std::vector<PageCase> table = {
      {V::Score, "Current score - Draw", true, false, false, true},
      {V::Info, "Victory conditions", false, true, false, false},
      {V::Losses, "Losses", false, false, true, false},
  };
  for (const PageCase& row : table) {
    SCOPED_TRACE(EnumName(row.mode));
    // From the second row on, the window is still in Surrender mode when this runs, so opening
    // also shows that a real page can be reached again from there.
    Open(row.mode);
    EXPECT_EQ(Text(window->_Title), row.title);
    EXPECT_EQ(Shown(window->_ScorePanel), row.score);
    EXPECT_EQ(Shown(window->_InfoPanel), row.info);
    EXPECT_EQ(Shown(window->_LossesPanel), row.losses);
    EXPECT_EQ(Shown(window->_Medal), row.medal);
    // This is an object reference and not a component, so the flag is read directly and not
    // through Shown(). The pointer is not checked for null.
    EXPECT_EQ(window->_MedalBackground.Get()->ActiveSelf(), row.medal);
    // From each page the surrender page keeps the title and every panel as they were.
    window->SetMode(V::Surrender);
    EXPECT_EQ(window->mode(), V::Surrender);
    EXPECT_EQ(Text(window->_Title), row.title);
    EXPECT_EQ(Shown(window->_ScorePanel), row.score);
    EXPECT_EQ(Shown(window->_InfoPanel), row.info);
    EXPECT_EQ(Shown(window->_LossesPanel), row.losses);
    EXPECT_EQ(Shown(window->_Medal), row.medal);
  }
}

// The header is the first child of the list root and is not among ShownItemRows(), so two items
// give exactly two rows. The same header object has to survive a redraw with fewer items and
// another language.
TEST_F(VictoryWindowTest, TheConditionsPageHasItsHeaderThenEachItemsTitleInBoldOverItsDescription) {
  Item("Item_Vienna", {{S::ProFrench, 2}});
  Item("Item_Fleet", {{S::AntiFrench, 1}});
  Open(V::Info);
  auto rows = window->_InfoPanel->ShownItemRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Text(rows[0]->Label), "<b>Vienna</b>\nHeld at the end");
  EXPECT_EQ(Text(rows[1]->Label), "<b>Fleet</b>\nShips afloat");
  auto* root = window->_InfoPanel->_ListRoot.Get();
  ASSERT_NE(root, nullptr);
  // The header is found by position, so anything placed before it in the list root would break
  // this lookup.
  auto* header = root->Children().front()->GetComponent<VictoryViewInfoDataEntry>();
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(Shown(header));
  EXPECT_EQ(Text(header->Label), "Each side scores");

  // One item fewer, in a language without bold mark-up: the header stays, the rest is hidden.
  victory->items.pop_back();
  L::SetLocale(Language::Japanese);
  // Neither the shorter list nor the new locale is expected to redraw the page by itself; the test
  // asks for it.
  window->UpdateView();
  rows = window->_InfoPanel->ShownItemRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Text(rows[0]->Label), "JV\nJVT");
  EXPECT_TRUE(Shown(header));
  EXPECT_EQ(Text(header->Label), "JI");
}

// The side played here is the one the computer does not play: aiSide AntiFrench means this device
// plays the pro-French side. With Both, nobody plays here.
struct GroundCase {
  bool ended;
  const char* result;
  SideType aiSide;
  SideType winner;
  const char* ground;
  bool sealShown;
  const char* seal;
  float sealAlpha;
};

// One window is redrawn for all rows, so each row also checks that nothing of the previous outcome
// stays behind. With the computer on both sides there is no victory or defeat to speak of, and the
// ground is the plain EndGame_AFR.
TEST_F(VictoryWindowTest, TheGroundAndTheSealFollowTheOutcomeAndTheSidePlayedHere) {
  const std::vector<GroundCase> table = {
      // While the game runs: the score ground and the greyed seal of the side played here.
      {false, "Victory_Overwhelming", S::AntiFrench, S::None, "CMN_Background_Score_in_Game", true, "PFR_Seal_Victory",
       0.5f},
      {false, "Victory_Draw", S::ProFrench, S::None, "CMN_Background_Score_in_Game", true, "AFR_Seal_Victory", 0.5f},
      {true, "Victory_Draw", S::AntiFrench, S::None, "CMN_Background_Score_in_Game", true, "PFR_Seal_Victory", 0.5f},
      // A decided end: the end seen from the side played here, the winner's seal in full colour.
      {true, "Victory_Overwhelming", S::AntiFrench, S::ProFrench, "EndGame_PFR_Victory", true, "PFR_Seal_Victory", 1},
      {true, "Victory_Overwhelming", S::AntiFrench, S::AntiFrench, "EndGame_AFR_Defeat", true, "AFR_Seal_Victory", 1},
      {true, "Victory_Marginal", S::Both, S::AntiFrench, "EndGame_AFR", true, "AFR_Seal_Victory", 1},
      // An end with a level but no winner has nobody's colours to show.
      {true, "Victory_Overwhelming", S::AntiFrench, S::None, "CMN_Background_Score_in_Game", false, "", 1},
  };
  for (const GroundCase& row : table) {
    SCOPED_TRACE(std::string(row.ground) + " " + EnumName(row.winner));
    victory->immediateVictoryConditionType =
        row.ended ? VictoryConditionType::Egypt_PFRDecisive : VictoryConditionType::None;
    victory->result = row.result;
    victory->aiSide = row.aiSide;
    victory->victoriusSide = row.winner;
    Open();
    UIImage* ground = window->_Background->_ImgBg;
    EXPECT_EQ(ground->picture, row.ground);
    // WinnerOf() reads the winner back from the picture's name. The first letter tells the two
    // kinds apart: EndGame_PFR_Victory must give the pro-French side, and
    // CMN_Background_Score_in_Game must give None.
    EXPECT_EQ(VictoryBackgroundPicture::WinnerOf(ground->picture), row.ground[0] == 'E' ? row.winner : S::None);
    EXPECT_TRUE(Shown(window->_Medal));
    // The winner's medal hangs over its seal at a decided end only.
    bool medal = row.ended && row.result != std::string("Victory_Draw") && row.winner != S::None;
    // All three conditions are needed: the ended draw and the ended game without a winner both
    // show no medal. The draw is compared as a std::string because comparing two const char* would
    // compare addresses.
    EXPECT_EQ(Shown(window->_Medal->_ImgBg1), medal);
    if (medal) {
      EXPECT_EQ(window->_Medal->_ImgBg1->picture,
                row.winner == S::ProFrench ? "Victory_Medal_PFR" : "Victory_Medal_AFR");
    }
    EXPECT_EQ(Shown(window->_Medal->_ImgBg2), row.sealShown);
    // With the seal hidden, its picture and colour are not checked, so those values in the last
    // row have no effect.
    if (!row.sealShown) continue;
    EXPECT_EQ(window->_Medal->_ImgBg2->picture, row.seal);
    EXPECT_FLOAT_EQ(window->_Medal->_ImgBg2->color.a, row.sealAlpha);
    // The red channel follows the alpha: at 0.5 the seal is darkened as well as half transparent,
    // and at 1 it has its full colour.
    EXPECT_FLOAT_EQ(window->_Medal->_ImgBg2->color.r, row.sealAlpha);
  }
}

// The surrender command is in the list even in this game, where its tab is hidden; the set tells
// which commands exist, not which are visible.
TEST_F(VictoryWindowTest, TheTabsOfferScoreAndConditionsButNoLossesAndSwitchThePageWithAClick) {
  Item("Item_Vienna", {{S::ProFrench, 2}});
  Open();
  std::set<V> offered;
  for (auto* command : window->commands) offered.insert(command->type);
  EXPECT_EQ(offered, (std::set<V>{V::Score, V::Info, V::Surrender}));
  auto* info = Tab(V::Info);
  ASSERT_NE(info, nullptr);
  auto* button = info->Object()->GetComponent<UIButton>();
  // The count is taken before the press and compared with "greater than", so the test does not
  // depend on its starting value or on how many clicks one press records.
  int clicks = Clicks();
  button->Click();
  EXPECT_EQ(window->mode(), V::Info);
  EXPECT_TRUE(Shown(window->_InfoPanel));
  EXPECT_FALSE(Shown(window->_ScorePanel));
  EXPECT_GT(Clicks(), clicks);
  EXPECT_TRUE(button->selectedState);
  EXPECT_FALSE(Tab(V::Score)->Object()->GetComponent<UIButton>()->selectedState);
  // The tab can be pressed again later: its toggle is back off.
  Tab(V::Score)->Object()->GetComponent<UIButton>()->Click();
  // Pressing the same button a second time must switch the page again; a toggle left on from the
  // first press would not change.
  button->Click();
  EXPECT_EQ(window->mode(), V::Info);
}

TEST_F(VictoryWindowTest, TheSurrenderTabIsOfferedInAnOnlineGameOnlyAndAsksFirst) {
  Open();
  Step();
  EXPECT_FALSE(Tab(V::Surrender)->Object()->ActiveSelf());
  // The window is closed before the header changes, so the next Open() shows it anew as an online
  // game.
  hud->HideCurrentWindow();
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  Open();
  Step();
  ASSERT_TRUE(Tab(V::Surrender)->Object()->ActiveSelf());
  Tab(V::Surrender)->Object()->GetComponent<UIButton>()->Click();
  Step();
  // The mode changes to Surrender while the score panel stays up behind the question.
  EXPECT_EQ(window->mode(), V::Surrender);
  EXPECT_TRUE(Shown(window->_ScorePanel));
  ASSERT_NE(Box(), nullptr);
  // Here the whole parent chain has to be active, a stricter test than Shown(): the box must
  // really be on screen.
  EXPECT_TRUE(Box()->Object()->ActiveInHierarchy());
  // Once the game is over there is nothing left to give up.
  victory->immediateVictoryConditionType = VictoryConditionType::Egypt_PFRDecisive;
  // Going back to a page redraws the tabs, and no frame has to pass before the surrender tab is
  // gone.
  window->SetMode(V::Score);
  EXPECT_FALSE(Tab(V::Surrender)->Object()->ActiveSelf());
}

TEST_F(VictoryWindowTest, TheObjectivesButtonOpensTheWindowOnItsScorePageAfterAGameStarts) {
  // The mode is moved off the score page first; otherwise the reset at game start could not be
  // told from a value that was there already.
  window->_Mode = V::Info;
  hud->ReactToGameStart();
  EXPECT_EQ(window->mode(), V::Score);
  auto* objectives = Panel()->GetCommandPanelButton<CommandPanelObjectives>();
  ASSERT_NE(objectives, nullptr);
  objectives->UpdateView();
  EXPECT_TRUE(objectives->Object()->ActiveSelf());
  // The button is a toggle: the first press opens the window, and the second, with the window
  // current, closes it and leaves no current window.
  objectives->OnLeftClick();
  EXPECT_EQ(hud->CurrentWindow(), window);
  EXPECT_TRUE(Shown(window->_ScorePanel));
  objectives->OnLeftClick();
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
}

// The exception thrown by Score() has to be caught below Open(); if it escaped, the test would end
// there. Besides the log line, the window must remain visible and draw properly next time.
TEST_F(VictoryWindowTest, AFailingItemIsLoggedAndTheWindowStaysUsable) {
  Item("Item_Vienna", {{S::ProFrench, 2}})->throws = true;
  Open();
  EXPECT_TRUE(test_support::LogContains("item broken"));
  EXPECT_TRUE(window->isVisible());
  // The broken item is replaced in place, since it would throw again at the next redraw. The total
  // of 1 then belongs to the new item alone.
  victory->items.front() = std::make_shared<FixedItem>("Item_Fleet", std::map<SideType, double>{{S::ProFrench, 1}});
  window->UpdateView();
  EXPECT_EQ(Text(window->_ScorePanel->_Total->_ScoreFirstSide), "1");
}

// Reset() drops the entry for Neutral, which is not one of the scenario's sides, and leaves a zero
// for each side that is. AddScore() then sums, 1.5 + 2 = 3.5, and makes an entry for a side that
// has none.
TEST_F(VictoryWindowTest, TheTotalsStartAtZeroForTheScenariosSidesAndAreEmptyWithoutAScenario) {
  victory->sides = {S::AntiFrench, S::ProFrench};
  auto channel = GE::GetOrCreate<VictoryScoreGameEvent>();
  channel->AddScore(4, S::Neutral);
  channel->Reset();
  EXPECT_EQ(channel->totalPerSide, (std::map<SideType, double>{{S::ProFrench, 0}, {S::AntiFrench, 0}}));
  channel->AddScore(1.5, S::AntiFrench);
  channel->AddScore(2, S::AntiFrench);
  channel->AddScore(3, S::Neutral);
  EXPECT_DOUBLE_EQ(channel->Total(S::AntiFrench), 3.5);
  EXPECT_DOUBLE_EQ(channel->Total(S::Neutral), 3);
  EXPECT_DOUBLE_EQ(channel->Total(S::ProFrench), 0);
  GD::shared()->scenario = nullptr;
  channel->Reset();
  EXPECT_TRUE(channel->totalPerSide.empty());
  // The scenario is put back before TearDown() runs.
  GD::shared()->scenario = victory;
}

TEST_F(VictoryWindowTest, WithoutAScenarioTheWindowDrawsNothing) {
  Open();
  // The title is remembered because the check is that nothing changes: without a scenario, the
  // switch to Info leaves the score page as it was last drawn.
  std::string title = Text(window->_Title);
  GD::shared()->scenario = nullptr;
  window->SetMode(V::Info);
  EXPECT_EQ(Text(window->_Title), title);
  EXPECT_TRUE(Shown(window->_ScorePanel));
  EXPECT_FALSE(Shown(window->_InfoPanel));
  GD::shared()->scenario = victory;
}

}  // namespace
