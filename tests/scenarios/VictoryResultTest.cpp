// The scenario's victory: each side's points and the level of the victory, the winner before and
// after the end, the conditions that hold and show as holding, the automatic victory check, and
// an online game ended by surrender.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "infra/PathUtil.h"
#include "persistence/GameHeader.h"
#include "scenario/VictoryItem.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/VictoryFixture.h"

namespace {

using victory_test::VictoryTest;
using C = Constants;
using T = VictoryConditionType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Gives each side a fixed score, 0 for a side missing from the map. applicable_ answers the same
// for both sides, so an item can carry a score that must not be counted.
class FixedItem : public VictoryItem {
 public:
  FixedItem(std::map<SideType, double> scores, bool applicable = true)
      : scores_(std::move(scores)), applicable_(applicable) {}
  bool IsApplicable(SideType) const override { return applicable_; }
  double Score(SideType side) const override {
    auto found = scores_.find(side);
    return found == scores_.end() ? 0 : found->second;
  }

 private:
  std::map<SideType, double> scores_;
  bool applicable_;
};

// A scenario whose points items and conditions the test gives.
class ListScenario : public Scenario {
 public:
  std::vector<std::shared_ptr<VictoryItem>> VictoryItems() const override {
    // Counts the calls, so that a test can show that one total asks for the list once. The counter
    // is mutable because this override is const.
    ++itemLists;
    return items;
  }
  // The types go in after the base class's own step and in the order given. The tests on fallbacks
  // and on the first of two holding conditions depend on that order.
  void DefineVictoryConditions() override {
    Scenario::DefineVictoryConditions();
    for (T type : types) AddVictoryCondition(type);
  }
  // The types are stored first, because DefineVictoryConditions reads them from the member and
  // takes no argument.
  void List(std::vector<T> conditionTypes) {
    types = std::move(conditionTypes);
    DefineVictoryConditions();
  }

  std::vector<std::shared_ptr<VictoryItem>> items;
  std::vector<T> types;
  mutable int itemLists = 0;
};

class VictoryResultTest : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    scenario = Play<ListScenario>();
  }
  // Replaces the whole list with a single item, so repeated calls in a loop do not add up:
  // Score(10, 5) followed by Score(10, 6) leaves 10 to 6.
  void Score(double proFrench, double antiFrench) {
    scenario->items = {std::make_shared<FixedItem>(std::map<SideType, double>{{PFR, proFrench}, {AFR, antiFrench}})};
  }
  // The coalition holds Paris with a supplied army and no French step is left there.
  static void ParisTaken() {
    Control(C::City_Paris, AFR);
    Place(C::City_Paris, NationType::AU, 2, {.supplied = true});
  }
  // Each save leaves one numbered back-up in the slot's TempSave folder.
  int Saves() const {
    // The error_code overloads keep a missing folder from throwing. The iterator is then the end
    // iterator and the count stays 0, which the tests use as the state before the first save.
    int count = 0;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(PathUtil::Combine(GameFolder(), "Solo"), ec), end;
         !ec && it != end; it.increment(ec))
      if (it->is_regular_file() && it->path().parent_path().filename() == "TempSave") ++count;
    return count;
  }
  // The header is installed before it is filled in. The tests set winner and level afterwards
  // through the returned pointer, so the game and the test must share one object.
  static std::shared_ptr<GameHeader> OnlineHeader() {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    GD::SetGameHeader(header);
    return header;
  }

  std::shared_ptr<ListScenario> scenario;
};

TEST_F(VictoryResultTest, TheLevelIsOverwhelmingFromTwiceTheLowerScoreOrALowerScoreUnderOne) {
  struct Case {
    double proFrench;
    double antiFrench;
    std::string_view level;
  };
  // Twice the lower score is the border: 10 to 5 reaches it, 19 to 10 misses it because 20 would
  // be needed. With a lower score of 0 any higher score is overwhelming, even 0 to 0, while 1 to 1
  // is a draw because 1 is not under 1. The pair 5 to 10 shows that it does not matter which side
  // leads.
  const std::vector<Case> cases = {
      {10, 5, C::Victory_Overwhelming},  {10, 6, C::Victory_Draw},        {19, 10, C::Victory_Draw},
      {20, 10, C::Victory_Overwhelming}, {4, 0, C::Victory_Overwhelming}, {0, 0, C::Victory_Overwhelming},
      {5, 10, C::Victory_Overwhelming},  {6, 10, C::Victory_Draw},        {1, 1, C::Victory_Draw},
  };
  for (const Case& c : cases) {
    Score(c.proFrench, c.antiFrench);
    EXPECT_EQ(scenario->Result(), c.level) << c.proFrench << " " << c.antiFrench;
  }
  // An empty list totals 0 to 0 and so falls under the rule for a lower score under one, like the
  // row {0, 0}.
  scenario->items.clear();
  EXPECT_EQ(scenario->Result(), C::Victory_Overwhelming) << "no items: every side scores 0";
}

TEST_F(VictoryResultTest, NoScoreGivesAMarginalOrSubstantialLevel) {
  // Runs through all 676 pairs from 0 to 25, so a third level appearing anywhere in that range
  // fails with its pair of scores in the message.
  for (int proFrench = 0; proFrench <= 25; ++proFrench)
    for (int antiFrench = 0; antiFrench <= 25; ++antiFrench) {
      Score(proFrench, antiFrench);
      std::string level = scenario->Result();
      EXPECT_TRUE(level == C::Victory_Overwhelming || level == C::Victory_Draw) << proFrench << " " << antiFrench;
    }
}

TEST_F(VictoryResultTest, TheSumOfTheApplicableScoresIsRoundedHalvesToEven) {
  struct Case {
    std::vector<double> scores;
    int total;
  };
  // The sum is rounded, not the single scores: 1.4 + 1.4 = 2.8 gives 3, where rounding first would
  // give 1 + 1 = 2. A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and -0.5
  // gives 0, not -1.
  const std::vector<Case> cases = {{{2.5}, 2}, {{3.5}, 4}, {{1.25, 1.25}, 2}, {{1.4, 1.4}, 3}, {{-0.5}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    scenario->items.clear();
    for (double score : c.scores)
      scenario->items.push_back(std::make_shared<FixedItem>(std::map<SideType, double>{{PFR, score}}));
    // The counter runs on over the scenario's life, so it is set back before each total that is to
    // be measured.
    scenario->itemLists = 0;
    EXPECT_EQ(scenario->TotalVPForSide(PFR), c.total) << c.scores.size();
    EXPECT_EQ(scenario->itemLists, 1) << "one list of items per total";
  }
}

TEST_F(VictoryResultTest, AnItemNotApplicableToASideAddsNothingToIt) {
  // The first item holds 7 for both sides but applies to neither. The second has no entry for PFR,
  // so the totals are 0 and 3, not 7 and 10.
  scenario->items = {std::make_shared<FixedItem>(std::map<SideType, double>{{PFR, 7}, {AFR, 7}}, false),
                     std::make_shared<FixedItem>(std::map<SideType, double>{{AFR, 3}})};
  EXPECT_EQ(scenario->TotalVPForSide(PFR), 0);
  EXPECT_EQ(scenario->TotalVPForSide(AFR), 3);
}

TEST_F(VictoryResultTest, BeforeTheEndThereIsNoWinnerWhateverTheConditionsSay) {
  scenario->List({T::Paris, T::DenyAntiFrenchVictory});
  ParisTaken();
  // Paris is already taken here, so the missing winner comes from the game not having ended. The
  // same position names AFR once EndTheGame has run.
  EXPECT_EQ(scenario->VictoriusSide(), SideType::None);
  EndTheGame();
  EXPECT_EQ(scenario->VictoriusSide(), AFR);
}

TEST_F(VictoryResultTest, AnImmediateVictoryNamesItsSideBeforeTheEnd) {
  scenario->List({T::Paris});
  // Waterloo_AFR is not in the list above. The winner must therefore come from the stored type
  // itself and not from a search through the listed conditions, and a draw type, which has no
  // side, gives None.
  scenario->immediateVictoryConditionType = T::Waterloo_AFR;
  EXPECT_EQ(scenario->VictoriusSide(), AFR) << "the type's side, listed or not";
  scenario->immediateVictoryConditionType = T::GrandCampaign_Draw;
  EXPECT_EQ(scenario->VictoriusSide(), SideType::None);
}

TEST_F(VictoryResultTest, AFallbackConditionNamesTheWinnerOnlyWhenNoOtherConditionHolds) {
  // The fallback stands first on purpose: if list order alone decided, it would name PFR although
  // Paris holds for AFR.
  scenario->List({T::DenyAntiFrenchVictory, T::Paris});
  EndTheGame();
  ParisTaken();
  EXPECT_EQ(scenario->VictoriusSide(), AFR);
  EXPECT_FALSE(Holds(T::DenyAntiFrenchVictory));
  // The coalition's army stays in the city and control alone goes back. That is enough to end the
  // Paris condition, and the fallback now names PFR.
  Control(C::City_Paris, PFR);
  EXPECT_EQ(scenario->VictoriusSide(), PFR);
  EXPECT_TRUE(Holds(T::DenyAntiFrenchVictory));
}

TEST_F(VictoryResultTest, FallbacksAskingTheWinnerOfEachOtherComeToAnEnd) {
  // Whether a fallback holds depends on the winner, and the winner depends on which conditions
  // hold, so two fallbacks could ask each other without end. The search must stop and settle on
  // the first listed one with a side: DenyProFrenchVictory, which gives AFR.
  scenario->List({T::DenyProFrenchVictory, T::DenyAntiFrenchVictory, T::Draw});
  EndTheGame();
  EXPECT_EQ(scenario->VictoriusSide(), AFR) << "the first fallback with a side";
  EXPECT_EQ(Holding(), std::vector<T>{T::DenyProFrenchVictory});
}

TEST_F(VictoryResultTest, TheTextsHighlightExactlyTheConditionsThatHoldAndBeforeTheEndOnlyAutomaticOnes) {
  scenario->List({T::Paris, T::Waterloo_AFR, T::DenyAntiFrenchVictory});
  ParisTaken();
  // Asks every condition for its text anew at each call, because the highlighting changes with the
  // state of the game while the conditions stay the same objects.
  auto shown = [this] {
    std::vector<std::string> texts;
    for (const auto& condition : scenario->victoryConditions) texts.push_back(condition->DisplayText());
    return texts;
  };
  // The comparison is of whole strings, so this markup must match what DisplayText puts around a
  // holding condition character for character.
  auto bold = [](const std::string& text) { return "<color=\"blue\"><b>" + text + "</b></color>"; };
  const std::string paris = L::Str("Victory_Paris");
  const std::string waterloo = L::Str("Scenario_Waterloo_Victory_AFR");
  const std::string deny = L::Str("Scenario_Victory_DenyAntiFrenchVictory");
  // Paris is taken but counts only at the end, so Waterloo_AFR alone is highlighted during play.
  // The fallback stays plain before and after the end, since another condition holds.
  EXPECT_EQ(shown(), (std::vector<std::string>{paris, bold(waterloo), deny}));
  EndTheGame();
  EXPECT_EQ(shown(), (std::vector<std::string>{bold(paris), bold(waterloo), deny}));
  // With an immediate victory stored, Paris loses its highlight although the game has ended and
  // the city is still taken.
  scenario->immediateVictoryConditionType = T::Waterloo_AFR;
  EXPECT_EQ(shown(), (std::vector<std::string>{paris, bold(waterloo), deny})) << "only the one that ended the game";
}

TEST_F(VictoryResultTest, TheAutomaticCheckKeepsTheFirstOfTwoHoldingConditionsAndSavesOnce) {
  scenario->List({T::Paris, T::Waterloo_AFR, T::Marengo_France});
  ParisTaken();
  // Both must hold before the check. Otherwise storing Waterloo_AFR would not show that the first
  // of two was chosen. Paris is listed before them but cannot count until the end.
  ASSERT_TRUE(Holds(T::Waterloo_AFR));
  ASSERT_TRUE(Holds(T::Marengo_France));
  // Starting from no saves makes the later count of 1 cover both calls: the check for PFR must
  // save nothing and the one for AFR exactly once.
  ASSERT_EQ(Saves(), 0);
  scenario->CheckAutomaticVictory(PFR);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::None) << "not the coalition's check";
  scenario->CheckAutomaticVictory(AFR);
  EXPECT_EQ(scenario->immediateVictoryConditionType, T::Waterloo_AFR);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(scenario->VictoriusSide(), AFR);
  EXPECT_FALSE(Holds(T::Marengo_France)) << "only the stored type may hold now";
}

TEST_F(VictoryResultTest, AnOnlineGameEndedBySurrenderTakesWinnerAndLevelFromItsHeader) {
  scenario->List({T::Paris, T::Waterloo_AFR, T::DenyProFrenchVictory});
  ParisTaken();
  // Points and conditions are set against the header on purpose. 10 to 1 would be overwhelming and
  // the taken Paris speaks for AFR, so PFR and a surrender can come only from the header.
  Score(10, 1);
  auto header = OnlineHeader();
  header->victoriusSide = PFR;
  header->victoryLevel = std::string(C::Victory_Surrender);
  EXPECT_EQ(scenario->VictoriusSide(), PFR);
  EXPECT_EQ(scenario->Result(), C::Victory_Surrender);
  // After a surrender no condition counts as holding, not even the automatic one, and the texts
  // below are the plain wording without highlighting.
  EXPECT_TRUE(Holding().empty());
  for (const auto& condition : scenario->victoryConditions)
    EXPECT_EQ(condition->DisplayText(), condition->Wording()) << EnumName(condition->type);
}

TEST_F(VictoryResultTest, AnOnlineGameGoingOnIsJudgedLikeAnyOther) {
  scenario->List({T::Paris, T::Waterloo_AFR});
  ParisTaken();
  Score(10, 5);
  auto header = OnlineHeader();
  header->victoriusSide = PFR;
  // The header again names a winner and a level, but the level is not a surrender. The scores then
  // decide, and 10 to 5 gives overwhelming instead of the header's draw.
  header->victoryLevel = std::string(C::Victory_Draw);
  EXPECT_EQ(scenario->VictoriusSide(), SideType::None) << "not ended: the header's winner is not asked";
  EXPECT_EQ(scenario->Result(), C::Victory_Overwhelming);
  EXPECT_TRUE(Holds(T::Waterloo_AFR));
}

// What the conditions could change: control of every city, the forces and their hexes and siege
// state, the scenario's events and immediate victory.
std::string StateOfTheGame() {
  // The state is built as one text, so a failed comparison prints which hex, force or event
  // differs. The trailing c marks a force inside its city.
  std::string state;
  auto grid = GD::map();
  for (int hex : grid->CityHexes()) state += std::to_string(hex) + EnumName(grid->ControllingSide(hex)) + " ";
  for (const auto& force : GD::GetForces(true))
    state += std::to_string(force->number) + "@" + std::to_string(force->hexNumber()) + "/" +
             std::to_string(force->siegeValue) + (force->inCity ? "c " : " ");
  for (const auto& [key, value] : GD::scenario()->events) state += key + "=" + value + " ";
  return state + EnumName(GD::scenario()->immediateVictoryConditionType);
}

TEST_F(VictoryTest, JudgingEveryScenariosConditionsChangesNothingInTheGame) {
  for (ScenarioTitle title : EnumValues<ScenarioTitle>()) {
    auto scenario = Scenario::BuildScenario(title);
    // Conditions are defined only while the list is empty, so a scenario that is built with them
    // does not define them again. One that has none even then has nothing to judge and is skipped.
    if (scenario->victoryConditions.empty()) scenario->DefineVictoryConditions();
    if (scenario->victoryConditions.empty()) continue;
    // Every scenario gets its own view, set before NewGame, so that nothing carries over from the
    // scenario played before it.
    view = std::make_shared<map_test::GridHolderView>();
    SceneViews::SetMapView(view);
    GD::NewGame(scenario);
    OnSide(PFR, {NationType::FR});
    OnSide(AFR, {NationType::AU, NationType::RU, NationType::EN});
    // The two sieges and the supplied force at Warsaw give the conditions garrisons, besiegers and
    // control to look at. On a bare map many questions would end early and prove little.
    ShutIn(C::City_Paris, NationType::FR, NationType::EN);
    ShutIn(C::City_Vienna, NationType::AU, NationType::FR);
    Place(C::City_Warsaw, NationType::RU, 2, {.supplied = true});
    scenario->events["GCG_NAPO_END"] = "100";
    // Taken once, after the whole position is set up, and compared twice. The second comparison
    // therefore also requires that EndTheGame leaves these parts of the state alone.
    const std::string before = StateOfTheGame();
    for (bool ended : {false, true}) {
      if (ended) EndTheGame();
      for (const auto& condition : scenario->victoryConditions) {
        // The answers are dropped on purpose, here and for the winner and the level below. What
        // counts is that asking leaves no trace in the game.
        condition->DisplayText();
        condition->IsFulfilled();
      }
      scenario->VictoriusSide();
      scenario->Result();
      EXPECT_EQ(StateOfTheGame(), before) << EnumName(title) << (ended ? " at the end" : " during play");
    }
  }
}

}  // namespace
