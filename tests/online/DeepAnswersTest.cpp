// Answers nested far past the bound, from every service online play reads (sign-in, tokens, users,
// games, lists, statistics, versions, messages, e-mails, error answers): each is refused whole with
// one log line, and its operation answers once, with an error, without crashing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "online/CloudGameFixture.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

// Adds a maker of deep answers to the cloud fixture, so the tests run the real readers against
// replies swapped in for single requests.
class DeepAnswersTest : public CloudGameTest {
 protected:
  // A member holding 100,000 arrays inside one another: some 200 kB.
  static std::string Deep(const std::string& member) {
    // The brackets balance, so the text is well-formed JSON and depth is the reason left to refuse
    // it. A parser that recursed once per level could run out of stack on it.
    return "{\"" + member + "\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  }
};

TEST_F(DeepAnswersTest, EveryReaderRefusesADeepAnswerWholeAndAnswersOnceWithAnError) {
  Device ann = SignIn("ann@x.org", "Ann");
  std::string me = *ann.user->cloudID;
  auto header = NewHeader(ann.user);
  // The rows that read a game need an id of the right form, and the statement that the reader
  // failed has to come from the answer and not from an unknown game.
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  std::string game = OnlyGameId();

  // An operation: it starts, and tells whether it failed as it should, once.
  using Operation = std::function<void(std::function<void(bool failed)>)>;
  // Each row pairs the request to hijack with the operation that sends it. The operation turns its
  // own callback into one flag, true when the code is the expected error and nothing was
  // delivered, so one loop can judge readers with different signatures.
  struct Case {
    const char* what;
    std::string path;
    int status;
    std::string answer;
    std::string logged;
    Operation operation;
  } cases[] = {
      {"the sign-in", "/v1/accounts:signInWithPassword", 200, Deep("idToken"), "The sign-in answer",
       [](auto done) {
         UM::LoginByEmail("ann@x.org", "password-Ann",
                          [done](UserManagerReturnType c) { done(c == UserManagerReturnType::ERROR); });
       }},
      {"the token refresh", "/v1/token", 200, Deep("id_token"), "The sign-in answer",
       [](auto done) {
         UM::RefreshAuthenticationToken(
             PostUserCallback([done](UserManagerReturnType c) { done(c == UserManagerReturnType::ERROR); }), false);
       }},
      {"a users document", "/documents/users/", 200, Deep("fields"), "Error when reading user",
       [me](auto done) {
         UM::GetCloudUser(me, [done](std::shared_ptr<User> u, UserManagerReturnType c) {
           done(!u && c == UserManagerReturnType::ERROR);
         });
       }},
      {"a nickname search", ":runQuery", 200, "[" + Deep("document") + "]", "The users query answer",
       [](auto done) {
         UM::GetCloudUsersByName("Ann", [done](auto users, UserManagerReturnType c) {
           done(users.empty() && c == UserManagerReturnType::ERROR);
         });
       }},
      {"a game document", "/documents/games/", 200, Deep("fields"), "Error when reading game:" + game,
       [game](auto done) {
         GM::GetCloudGame(game, [done](GameManagerReturnType c, std::shared_ptr<OnlineGame> g) {
           done(!g && c == GameManagerReturnType::ERROR);
         });
       }},
      {"the user's games", ":runQuery", 200, "[" + Deep("document") + "]", "Error when reading my games",
       [me](auto done) {
         GM::Services()->ListMyCloudGames(me, "", [done](GameManagerReturnType c, auto games) {
           done(games.empty() && c == GameManagerReturnType::ERROR);
         });
       }},
      {"the waiting games", ":runQuery", 200, "[" + Deep("document") + "]", "Error when reading new games",
       [](auto done) {
         GM::GetNewCloudGames(
             [done](GameManagerReturnType c, auto games) { done(games.empty() && c == GameManagerReturnType::ERROR); });
       }},
      {"an error answer", "/documents/games/", 400, Deep("error"), "An error answer",
       [game](auto done) {
         GM::GetCloudGame(game, [done](GameManagerReturnType c, std::shared_ptr<OnlineGame> g) {
           done(!g && c == GameManagerReturnType::ERROR);
         });
       }},
      {"an e-mail's answer", "/v3/smtp/email", 201, Deep("messageId"), "Error while sending an email:",
       [](auto done) {
         MM::SendSimpleEmail(SimpleEmail{"turns@pellmoor.test", "Pellmoor", "bob@x.org", "Pellmoor", "Your turn"},
                             [done](MessageManagerReturnType c) { done(c == MessageManagerReturnType::ERROR); });
       }},
  };
  for (const auto& c : cases) {
    // The reply is armed just before its operation, and the path picks the request it replaces.
    // The query rows wrap the deep object in an array, the form in which runQuery answers.
    cloud.AnswerOnce(c.path, c.status, c.answer);
    // Counted apart from the flag because an operation that answered twice, say once on refusal
    // and once at its end, would still leave failed true.
    int answers = 0;
    bool failed = false;
    c.operation([&](bool asExpected) {
      failed = asExpected;
      ++answers;
    });
    Drive();
    EXPECT_EQ(answers, 1) << c.what;
    EXPECT_TRUE(failed) << c.what;
    // The prefix differs from reader to reader while the ending is shared, so the line tells which
    // reader refused and that depth was the reason, not some other error with the same code.
    EXPECT_TRUE(test_support::LogContains(c.logged + ": nests deeper than 64 levels; refused as a whole")) << c.what;
    // The next operation starts signed in, whatever this one did to the tokens.
    UD::shared()->TokenId = ann.token;
    UD::shared()->SetRefreshToken(ann.refresh);
  }
}

TEST_F(DeepAnswersTest, DeepStatisticsAndTablesAreRefusedAndLeaveNothingShown) {
  Device ann = SignIn("ann@x.org", "Ann");
  // A deep statistics document reads as none: the figures are counted again, from the user's games.
  cloud.AnswerOnce("/stats/main", 200, Deep("fields"));
  int answers = 0;
  GameManagerReturnType code = GameManagerReturnType::ERROR;
  GM::GetStatistics([&](GameManagerReturnType c, std::shared_ptr<OnlineGameStatisticsCache>) {
    code = c;
    ++answers;
  });
  Drive();
  EXPECT_EQ(answers, 1);
  // A refused statistics document is treated like a missing one, so the operation recovers by
  // counting and ends in OK, although the refusal is logged.
  EXPECT_EQ(code, GameManagerReturnType::OK);
  EXPECT_TRUE(test_support::LogContains("Error when reading stats:: nests deeper than 64 levels"));
  // A deep count of the games answers an error and writes nothing.
  cloud.AnswerOnce("/stats/main", 404, R"({"error":{"message":"NOT_FOUND"}})");
  cloud.AnswerOnce(":runQuery", 200, "[" + Deep("document") + "]");
  // The first half left a statistics document in the store, and its time is noted here. The 404
  // above makes the reader count again, and the deep query reply then breaks that count.
  auto written = cloud.Stats()->updateTime;
  // Reset because both halves share the counter. The code still holds OK from the first half, so
  // the ERROR expected below must come from the second call.
  answers = 0;
  GM::GetStatistics([&](GameManagerReturnType c, std::shared_ptr<OnlineGameStatisticsCache> cache) {
    code = c;
    ++answers;
    // The cache must be null as well, so a caller can't show half-counted figures as if they were
    // real.
    EXPECT_FALSE(cache);
  });
  Drive();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(code, GameManagerReturnType::ERROR);
  // An equal time proves that the failed count didn't overwrite the stored statistics with empty
  // or partial ones.
  EXPECT_EQ(cloud.Stats()->updateTime, written);

  // The two tables are set, not armed for a single reply, so they hold for each read until
  // changed. Both reads are started before one Drive finishes them together.
  cloud.SetTable("versions", Deep("1-0"));
  cloud.SetTable("messages", Deep("welcome"));
  VersionManager::GetAllVersions();
  VersionManager::CheckForInAppMessage();
  Drive();
  EXPECT_TRUE(VersionManager::AllVersions().empty());
  // A refused answer must not count as checked; marking it so would keep the messages from being
  // fetched later in the same session.
  EXPECT_FALSE(VersionManager::InAppMessagesChecked()) << "the next start of the main menu asks again";
  EXPECT_TRUE(test_support::LogContains("GetAllVersions: nests deeper than 64 levels"));
  EXPECT_TRUE(test_support::LogContains("CheckForInAppMessage: nests deeper than 64 levels"));
}

}  // namespace
}  // namespace online_test
