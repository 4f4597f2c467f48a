// Saved-game summaries read from a save's text: scenario, turn, header and the queries of the saved-games rows.
#include <gtest/gtest.h>

#include <string>

#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"

using test_support::LogContains;

namespace {

// A summary is built from a save's text alone, so no save files are needed here. Some answers also
// depend on who is signed in, which lives in the shared user data.
class SavedGameSummaryTest : public test_support::GameStateTest {
 protected:
  // The cloud id matches the ProFrench player of Header, so after this call the reader of such a
  // save is that player and Bob is the opponent.
  void SignIn() {
    UD::shared()->TokenId = "token";
    UD::shared()->user->cloudID = "me";
  }

  // Only the side to move and the status vary; the two players stay fixed so that a test can tell
  // whose turn it is.
  static std::string Header(const std::string& activeSide, const std::string& status) {
    return "<GameHeader gameName=\"duel\" scenarioTitle=\"Marengo\" activeSide=\"" + activeSide + "\" status=\"" +
           status +
           "\" gameType=\"Online\" options=\"\">"
           "<Players><Player side=\"ProFrench\"><User email=\"a@b.c\" name=\"Me\" cloudID=\"me\" /></Player>"
           "<Player side=\"AntiFrench\"><User email=\"d@e.f\" name=\"Bob\" cloudID=\"bob\" /></Player></Players>"
           "</GameHeader>";
  }

  static SavedGameSummary Read(const std::string& text) {
    SavedGameSummary summary;
    summary.ExtractSummary(text);
    return summary;
  }
};

const char* const MarengoSave =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<GameData version=\"1.0\" nickName=\"Ney &amp; Soult\" >\n"
    "<Scenario title=\"Marengo\" aiSide=\"AntiFrench\" />\n"
    "<GameSequence month=\"6\" year=\"1800\" segmentNumber=\"1100\" />\n"
    "</GameData>\n";

TEST_F(SavedGameSummaryTest, ALocalMarengoSaveShowsItsScenarioAndTurnWithoutAHeader) {
  SavedGameSummary summary = Read(MarengoSave);
  EXPECT_EQ(summary.appVersion, "1.0");
  EXPECT_EQ(summary.nickName, "Ney & Soult");
  // The raw text is kept as it was read, with the name still escaped, while nickName holds the
  // decoded form.
  EXPECT_EQ(summary.data, MarengoSave);
  ASSERT_NE(summary.GetScenario(), nullptr);
  EXPECT_EQ(summary.GetScenario()->title, ScenarioTitle::Marengo);
  ASSERT_NE(summary.GetGameSequence(), nullptr);
  EXPECT_EQ(summary.GetGameSequence()->month, 6);
  EXPECT_EQ(summary.GetGameSequence()->year, 1800);
  EXPECT_EQ(summary.gameHeader, nullptr);
  EXPECT_TRUE(summary.MayDuplicate());
  EXPECT_FALSE(summary.IsMultiPlayerGame());
  EXPECT_TRUE(summary.IsPlayerPartOfThisGame());
  EXPECT_FALSE(summary.ReadOnly());
}

TEST_F(SavedGameSummaryTest, ThePlayerPlaysTheSideTheComputerDoesNot) {
  struct Case {
    const char* scenario;
    SideType side;
  };
  // The player gets the side opposite to aiSide. A scenario without aiSide gives AntiFrench, and a
  // save without a scenario gives None.
  const Case cases[] = {
      {"<Scenario title=\"Marengo\" aiSide=\"AntiFrench\" />", SideType::ProFrench},
      {"<Scenario title=\"Marengo\" aiSide=\"ProFrench\" />", SideType::AntiFrench},
      {"<Scenario title=\"Marengo\" />", SideType::AntiFrench},
      {"", SideType::None},
  };
  for (const Case& c : cases) {
    SavedGameSummary summary = Read(std::string("<GameData>") + c.scenario + "</GameData>");
    EXPECT_EQ(summary.PlayerSide(), c.side) << c.scenario;
  }
}

TEST_F(SavedGameSummaryTest, AnOnlineGameIsReadOnlyOnTheOpponentsTurnAndOnceFinished) {
  SignIn();
  struct Case {
    const char* active;
    const char* status;
    bool readOnly;
  };
  // While the game is ongoing, only the opponent's turn locks it for the signed-in ProFrench
  // player. Once finished it is locked whichever side is active.
  const Case cases[] = {{"ProFrench", "Ongoing", false},
                        {"AntiFrench", "Ongoing", true},
                        {"ProFrench", "Finished", true},
                        {"AntiFrench", "Finished", true}};
  for (const Case& c : cases) {
    SavedGameSummary summary = Read(std::string("<GameData version=\"1.0\"><Scenario title=\"Marengo\" />") +
                                    Header(c.active, c.status) + "</GameData>");
    ASSERT_NE(summary.gameHeader, nullptr);
    EXPECT_TRUE(summary.IsMultiPlayerGame());
    EXPECT_FALSE(summary.MayDuplicate());
    EXPECT_TRUE(summary.IsPlayerPartOfThisGame());
    EXPECT_EQ(summary.PlayerSide(), SideType::ProFrench);
    EXPECT_EQ(summary.ReadOnly(), c.readOnly) << c.active << " " << c.status;
  }
  // The same kind of header is read as a user who is neither of the two players, so the game is
  // not theirs.
  UD::shared()->user->cloudID = "stranger";
  SavedGameSummary foreign = Read(std::string("<GameData>") + Header("ProFrench", "Ongoing") + "</GameData>");
  EXPECT_FALSE(foreign.IsPlayerPartOfThisGame());
}

// No header and no status are present here, so the end of the game has to be found from the
// scenario and the sequence. The save may still be duplicated, because that depends on its being
// local and not on its being writable.
TEST_F(SavedGameSummaryTest, AnEndedGameIsReadOnlyForALocalSaveToo) {
  SavedGameSummary summary = Read(
      "<GameData><Scenario title=\"Marengo\" ivc=\"DenyAntiFrenchVictory\" /><GameSequence month=\"6\" year=\"1800\" "
      "/></GameData>");
  ASSERT_NE(summary.GetScenario(), nullptr);
  EXPECT_TRUE(summary.MayDuplicate());
  EXPECT_TRUE(summary.ReadOnly());
}

TEST_F(SavedGameSummaryTest, AHeaderWithoutScenarioBuildsItsScenarioOnceFromTheHeader) {
  SignIn();
  SavedGameSummary summary = Read(std::string("<GameData>") + Header("ProFrench", "Ongoing") + "</GameData>");
  // The field stays null after reading; GetScenario builds the scenario from the header on demand
  // and keeps it, so the second call gives the same object.
  EXPECT_EQ(summary.scenario, nullptr);
  // Asking for the side does not build the scenario. The answer is None before GetScenario has run
  // and ProFrench afterwards, so the order of calls matters.
  EXPECT_EQ(summary.PlayerSide(), SideType::None);
  auto scenario = summary.GetScenario();
  ASSERT_NE(scenario, nullptr);
  EXPECT_EQ(scenario->title, ScenarioTitle::Marengo);
  EXPECT_EQ(summary.GetScenario(), scenario);
  auto sequence = summary.GetGameSequence();
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(summary.GetGameSequence(), sequence);
  EXPECT_EQ(summary.PlayerSide(), SideType::ProFrench);
}

TEST_F(SavedGameSummaryTest, ACloneSharesTextNameScenarioAndSequenceButNoDateOrFile) {
  SavedGameSummary summary = Read(MarengoSave);
  summary.fileName = "3-GameData.xml";
  summary.saveDate = std::filesystem::file_time_type::clock::now();
  summary.slotNumber = 3;
  auto copy = summary.Clone(7);
  EXPECT_EQ(copy->slotNumber, 7);
  EXPECT_EQ(copy->nickName, "Ney & Soult");
  EXPECT_EQ(copy->data, summary.data);
  // The pointers are equal, so original and clone refer to one scenario and one sequence, and a
  // change made through either shows in both.
  EXPECT_EQ(copy->scenario, summary.scenario);
  EXPECT_EQ(copy->gameSequence, summary.gameSequence);
  EXPECT_EQ(copy->fileName, "");
  EXPECT_EQ(copy->saveDate, std::filesystem::file_time_type{});
  EXPECT_EQ(copy->appVersion, "");
  EXPECT_EQ(copy->gameHeader, nullptr);
}

TEST_F(SavedGameSummaryTest, AnotherRootLeavesVersionAndNameEmptyButItsChildrenAreRead) {
  SavedGameSummary summary = Read(
      "<Game version=\"1.0\" nickName=\"x\"><Scenario title=\"Marengo\" /><GameSequence month=\"7\" "
      "year=\"1800\" /></Game>");
  EXPECT_EQ(summary.appVersion, "");
  EXPECT_EQ(summary.nickName, "");
  ASSERT_NE(summary.gameSequence, nullptr);
  EXPECT_EQ(summary.gameSequence->month, 7);
}

TEST_F(SavedGameSummaryTest, TextThatIsNoGameLeavesTheSummaryAsItWas) {
  SavedGameSummary summary;
  summary.nickName = "kept";
  // The unreadable text is still stored in data, but the fields filled earlier keep their values.
  summary.ExtractSummary("<GameData version=");
  EXPECT_EQ(summary.nickName, "kept");
  EXPECT_EQ(summary.scenario, nullptr);
  EXPECT_EQ(summary.data, "<GameData version=");

  SavedGameSummary huge;
  // The padding alone reaches the limit, and the tags push the text over it. Such a text is turned
  // away before anything is stored, so data stays empty too, unlike with the broken text above.
  huge.ExtractSummary("<GameData nickName=\"big\">" + std::string(SavedGameSummary::MAXTEXTBYTES, ' ') + "</GameData>");
  EXPECT_EQ(huge.nickName, "");
  EXPECT_EQ(huge.data, "");
  EXPECT_TRUE(LogContains("too long to be a game"));
}

}  // namespace
