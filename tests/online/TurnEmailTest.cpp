// The turn e-mails: the send body, the subject, the scheduled delivery and its cancel, the failure
// codes, the reminder limit, and the e-mail key kept out of the settings file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "infra/LocalizeManager.h"
#include "online/CloudGameFixture.h"
#include "online/CloudUtil.h"
#include "persistence/FileManager.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// Adds nothing to the cloud fixture; it gives these tests a suite name of their own.
class TurnEmailTest : public CloudGameTest {};

TEST_F(TurnEmailTest, TheSendBodyIsScheduledHalfAnHourAheadAndKeepsEveryTextAString) {
  SimpleEmail email{"turns@x.org", "Pell \"moor\"", "bob@x.org", "Pellmoor - Marengo - Ann \"the\" \\ 1", "line\nnext"};
  // 1800000000 seconds are 08:00:00 UTC on 15 January 2027. Half an hour later is 08:30:00, and
  // the 250 milliseconds have to come out as ".250".
  auto now = std::chrono::system_clock::from_time_t(1'800'000'000) + 250ms;
  // The comparison is with the exact text, so it also fixes the order of the keys and the escaping
  // of quotes, backslash and line break.
  EXPECT_EQ(MessagingManager::SendPayLoad(email, now),
            R"({"to":[{"email":"bob@x.org"}],"sender":{"name":"Pell \"moor\"","email":"turns@x.org"},)"
            R"("subject":"Pellmoor - Marengo - Ann \"the\" \\ 1","textContent":"line\nnext",)"
            R"("scheduledAt":"2027-01-15T08:30:00.250Z"})");
  // Reading the body back shows that the escapes lead to the original subject again.
  auto parsed = Json::parse(MessagingManager::SendPayLoad(email, now));
  EXPECT_EQ(parsed["subject"], email.subject);
}

TEST_F(TurnEmailTest, FailuresOfTheEmailServiceMapToTheirCodesAndNeverSignOut) {
  struct Case {
    long status;
    MessageManagerReturnType code;
  } cases[] = {{201, MessageManagerReturnType::OK},
               {202, MessageManagerReturnType::OK},
               {204, MessageManagerReturnType::MESSAGE_CANCELLED},
               {404, MessageManagerReturnType::MESSAGE_NOTFOUND},
               {401, MessageManagerReturnType::ERROR},
               {500, MessageManagerReturnType::ERROR}};
  // Signed in first, so that the last check means something: even the 401 in the table, mapped to
  // a plain ERROR, must leave her signed in.
  Device ann = SignIn("ann@x.org", "Ann");
  for (const auto& c : cases)
    EXPECT_EQ(MessagingManager::ErrorTypeFromException(RequestFailure{c.status, ""}), c.code) << c.status;
  // An empty optional stands for a failure without any details and maps to ERROR too.
  EXPECT_EQ(MessagingManager::ErrorTypeFromException(std::nullopt), MessageManagerReturnType::ERROR);
  EXPECT_TRUE(UM::IsLogguedIn());
}

TEST_F(TurnEmailTest, TheTurnEmailGoesOnlyInAnOnlineGameToAKnownAddressAndItsIdIsStored) {
  Device ann = SignIn("ann@x.org", "Ann");
  auto header = NewHeader(ann.user);
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  // The id of the sent mail is stored with the game under this name, so it must be the document's
  // id in the store.
  header->gameName = OnlyGameId();
  MM::SendGameDataToOpponentByEmail("bob@x.org", "");
  Drive();
  EXPECT_TRUE(cloud.Mails().empty()) << "no current game";
  // From here each step removes one obstacle: first no current game, then no address, then a solo
  // game. The mail goes out when all three are gone.
  GD::SetGameHeader(header);
  MM::SendGameDataToOpponentByEmail(std::nullopt, "");
  Drive();
  EXPECT_TRUE(cloud.Mails().empty()) << "no address";
  header->gameType = GameType::Solo;
  MM::SendGameDataToOpponentByEmail("bob@x.org", "");
  Drive();
  EXPECT_TRUE(cloud.Mails().empty()) << "not an online game";
  header->gameType = GameType::Online;
  auto requested = std::chrono::system_clock::now();
  MM::SendGameDataToOpponentByEmail("bob@x.org", "");
  Drive();
  auto mails = cloud.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].text, L::Str("OnlineGame_YourTurnToPlay"));
  EXPECT_EQ(mails[0].senderName, "Pellmoor");
  // The request time was taken just before the call. The 5 seconds allow for the time the test
  // itself needs.
  EXPECT_LE(std::chrono::abs(mails[0].scheduledAt - (requested + 30min)), 5s);
  EXPECT_EQ(StoredText(header->gameName, "emailMessageId"), mails[0].id);

  // A failed send empties the stored id.
  cloud.AnswerOnce("/v3/smtp/email", 400, R"({"code":"invalid_parameter","message":"bad"})");
  MM::SendGameDataToOpponentByEmail("bob@x.org", "Surrender");
  Drive();
  EXPECT_EQ(StoredText(header->gameName, "emailMessageId"), "");
  EXPECT_TRUE(test_support::LogContains("Error while sending an email:"));
}

TEST_F(TurnEmailTest, ASecondReminderInsideTheIntervalIsRefused) {
  Device ann = SignIn("ann@x.org", "Ann");
  SimpleEmail reminder{CloudUtil::EmailSender(), CloudUtil::EmailSenderName(), "bob@x.org", "Pellmoor - Marengo - Ann",
                       MessagingManager::ReminderText};
  std::vector<MessageManagerReturnType> codes;
  auto keep = [&](MessageManagerReturnType c) { codes.push_back(c); };
  MM::SendSimpleEmail(reminder, keep);
  Drive();
  MM::SendSimpleEmail(reminder, keep);
  Drive();
  auto other = reminder;
  // Only the subject differs from the refused reminder, and this one is sent. So the limit goes by
  // the subject, which names the game, and not by the address.
  other.subject = "Pellmoor - Wagram - Ann";
  MM::SendSimpleEmail(other, keep);
  Drive();
  EXPECT_EQ(codes, (std::vector<MessageManagerReturnType>{MessageManagerReturnType::OK, MessageManagerReturnType::ERROR,
                                                          MessageManagerReturnType::OK}));
  // The refused reminder didn't reach the service: three calls, two mails.
  EXPECT_EQ(cloud.Mails().size(), 2u);
  EXPECT_TRUE(test_support::LogContains("A second reminder for the same game inside the reminder interval is refused"));
}

TEST_F(TurnEmailTest, TheEmailKeyStaysInTheCredentialStoreAndOutOfTheLogs) {
  Device ann = SignIn("ann@x.org", "Ann");
  MM::SendSimpleEmail({CloudUtil::EmailSender(), "Pellmoor", "bob@x.org", "s", "t"}, nullptr);
  Drive();
  ASSERT_EQ(cloud.Mails().size(), 1u) << "the key from the store opened the service";
  // The file has to be really written here, or the searches below would look at old contents.
  EXPECT_EQ(UD::Save(), SaveFileResult::Written);
  std::ifstream in(FileManager::PathForUserData());
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_EQ(file.str().find(test_support::CloudStandIn::EmailKey), std::string::npos);
  EXPECT_EQ(file.str().find("emailAPIKey"), std::string::npos);
  EXPECT_EQ(Written().find(test_support::CloudStandIn::EmailKey), std::string::npos);
  for (const auto& heard : cloud.HeardRequests())
    if (heard.path.starts_with("/v3/")) {
      // The service does get the key, in a header of each request. This shows that it is in use
      // while the file doesn't hold it.
      EXPECT_EQ(heard.headers.at("api-key"), test_support::CloudStandIn::EmailKey);
    }
}

TEST_F(TurnEmailTest, AKeyInAnOlderSettingsFileMovesIntoTheStore) {
  // Empties the stored key first, so that the value found at the end can have come from the edited
  // file alone.
  UD::shared()->SetEmailAPIKey("");
  UD::Save();
  std::string path = FileManager::PathForUserData();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string file = text.str();
  auto at = file.find("<UserData ");
  ASSERT_NE(at, std::string::npos) << file;
  // "<UserData " is 10 characters long, so the attribute lands right behind the space, ahead of
  // the existing ones.
  file.insert(at + 10, "emailAPIKey=\"xkeysib-older-file-key-0123456789\" ");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // settings are loaded again.
  std::ofstream(path) << file;
  // Drops the settings held in memory. The next call to shared() reads the file and moves the key,
  // so the file must be edited before this and checked after it.
  UD::ResetForTests();
  UD::shared();
  EXPECT_EQ(UD::shared()->EmailAPIKey(), "xkeysib-older-file-key-0123456789");
  std::ifstream again(path);
  std::stringstream rewritten;
  rewritten << again.rdbuf();
  EXPECT_EQ(rewritten.str().find("xkeysib-older"), std::string::npos) << "the file is written again without it";
}

}  // namespace
}  // namespace online_test
