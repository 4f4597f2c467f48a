// Accounts against the local stand-in: sign-up, sign-in, tokens, reads, searches and the error mapping.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "online/CloudUtil.h"
#include "online/OnlineFixture.h"
#include "sequence/RuntimeGameEvent.h"

namespace {

using online_test::OnlineTest;

// Raised events, counted by plain functions as the channels' callback lists take them.
int logouts = 0;
// These counters outlive a single test, so a test sets its counter to zero before it adds the
// callback.
int readWriteErrors = 0;
void CountLogout() { ++logouts; }
void CountReadWriteError() { ++readWriteErrors; }

// Each helper starts one request, lets Drive run it to its answer and returns the code. The
// callbacks capture locals by reference, so Drive has to come before the helper returns.
class AccountsTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    cloud.Configure();
  }
  // Requests the stand-in heard whose path contains the text.
  int Heard(const std::string& pathPart) const {
    int count = 0;
    // The comparison adds 0 or 1, so a request counts once however often the text occurs in its
    // path.
    for (const auto& heard : cloud.HeardRequests()) count += heard.path.find(pathPart) != std::string::npos;
    return count;
  }
  UserManagerReturnType SignUp(const std::string& email, const std::string& name,
                               std::shared_ptr<User>* answer = nullptr) {
    auto user = std::make_shared<User>();
    user->email = email;
    user->name = name;
    UserManagerReturnType code = UserManagerReturnType::OK;
    // The code starts as OK, so a callback that never ran would look like a success; the count
    // rules that out, and a double answer too.
    int calls = 0;
    UM::SignUpByEmail(email, "s3cretPass!", user, [&](std::shared_ptr<User> u, UserManagerReturnType c) {
      // Assignment binds tighter than the comma, so the code is stored first and the call is
      // counted after it.
      code = c, ++calls;
      if (answer) *answer = u;
    });
    Drive();
    EXPECT_EQ(calls, 1);
    return code;
  }
  UserManagerReturnType Login(const std::string& email, const std::string& password) {
    UserManagerReturnType code = UserManagerReturnType::OK;
    int calls = 0;
    UM::LoginByEmail(email, password, [&](UserManagerReturnType c) { code = c, ++calls; });
    Drive();
    EXPECT_EQ(calls, 1);
    return code;
  }
  UserManagerReturnType Refresh(bool profile) {
    UserManagerReturnType code = UserManagerReturnType::OK;
    int calls = 0;
    UM::RefreshAuthenticationToken([&](UserManagerReturnType c) { code = c, ++calls; }, profile);
    Drive();
    EXPECT_EQ(calls, 1);
    return code;
  }
  // The number goes into the address as well, which gives several users of the same name distinct
  // e-mails.
  void AddBob(int occurence) { cloud.AddUser({"bob" + std::to_string(occurence) + "@x.org", "Bob", occurence}); }
};

// The numbers already taken by users named Bob, and the one that the next Bob should get.
struct NumberingCase {
  const char* name;
  std::vector<int> existing;
  int expected;
};

class SignUpNumberingTest : public AccountsTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(SignUpNumberingTest, TheNicknameTakesTheFirstFreeNumber) {
  for (int occurence : GetParam().existing) AddBob(occurence);
  // A longer name starting with the same letters must not take a number from Bob. With nobody else
  // stored, a prefix match would see 0 as taken and answer 1 instead of 0.
  cloud.AddUser({"bobby@x.org", "Bobby", 0});
  std::shared_ptr<User> answer;
  EXPECT_EQ(SignUp("new@x.org", "Bob", &answer), UserManagerReturnType::OK);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->occurence, GetParam().expected);
  // The settings hold the same object that the callback received, so a later change to one shows
  // in the other.
  EXPECT_EQ(UD::shared()->user, answer);
  ASSERT_TRUE(answer->cloudID.has_value());
  auto stored = cloud.Users().at(*answer->cloudID);
  EXPECT_EQ(stored.occurence, GetParam().expected);
  EXPECT_EQ(stored.email, "new@x.org");
  EXPECT_TRUE(UM::IsLogguedIn());
  EXPECT_TRUE(UM::DidLogguedBefore());
}

// The lowest gap wins, not the highest number plus one: 0, 1 and 3 give 2, and 1 alone gives 0.
// The unordered case shows that the order in which the users were stored has no influence.
INSTANTIATE_TEST_SUITE_P(Bobs, SignUpNumberingTest,
                         ::testing::Values(NumberingCase{"ZeroOneThree", {0, 1, 3}, 2},
                                           NumberingCase{"ZeroOne", {0, 1}, 2},
                                           NumberingCase{"Unordered", {3, 0, 1}, 2}, NumberingCase{"OnlyOne", {1}, 0},
                                           NumberingCase{"Nobody", {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The account exists once the first step has succeeded, so a failure to write the users document
// does not sign the player out. It has a code of its own, and the missing cloud id marks that no
// document was recorded.
TEST_F(AccountsTest, ASignUpWhoseUsersDocumentFailsKeepsTheTokens) {
  cloud.AnswerOnce("/documents/users", 500, R"({"error": {"message": "INTERNAL"}})");
  std::shared_ptr<User> answer;
  EXPECT_EQ(SignUp("new@x.org", "Bob", &answer), UserManagerReturnType::USER_NOTRECORDED);
  EXPECT_TRUE(UM::IsLogguedIn());
  EXPECT_EQ(UD::shared()->RefreshToken(), cloud.LastRefreshToken());
  EXPECT_FALSE(UD::shared()->user->cloudID.has_value());
  EXPECT_TRUE(test_support::LogContains("Error when recording new user in the users collection"));
}

// Here the account itself is refused, so no tokens arrive and the player stays signed out.
TEST_F(AccountsTest, ASignUpRefusedByTheServiceAnswersItsCode) {
  cloud.AddAccount("taken@x.org", "whatever1");
  EXPECT_EQ(SignUp("taken@x.org", "Bob"), UserManagerReturnType::EMAIL_EXISTS);
  EXPECT_FALSE(UM::IsLogguedIn());
  EXPECT_TRUE(test_support::LogContains("Error during SignUp by email"));
}

TEST_F(AccountsTest, ASignInWithoutUsersDocumentCreatesIt) {
  cloud.AddAccount("ann@x.org", "annpass1");
  // The name comes from the local settings, as the account holds only an e-mail and a password.
  UD::shared()->user->name = "Ann";
  EXPECT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  ASSERT_TRUE(UD::shared()->user->cloudID.has_value());
  EXPECT_EQ(cloud.Users().at(*UD::shared()->user->cloudID).email, "ann@x.org");
  EXPECT_TRUE(test_support::LogContains("Login OK"));
  // One request on the users path means that the document was created without a second write.
  EXPECT_EQ(Heard("/documents/users"), 1);
}

// With no cloud id known locally, the sign-in finds the existing document but leaves the id empty.
// The refresh that follows fills in the id and the number, which is why the displayed name ends in
// (1).
TEST_F(AccountsTest, ASignInWhoseDocumentExistsAnswersOkAndTheRefreshFillsTheCloudId) {
  cloud.AddAccount("ann@x.org", "annpass1");
  std::string id = cloud.AddUser({"ann@x.org", "Ann", 1});
  EXPECT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  EXPECT_FALSE(UD::shared()->user->cloudID.has_value());
  EXPECT_EQ(Refresh(false), UserManagerReturnType::OK);
  EXPECT_EQ(UD::shared()->user->cloudID, id);
  EXPECT_EQ(UD::shared()->user->DisplayName(), "Ann(1)");
}

TEST_F(AccountsTest, ASignInOfAKnownUserReadsItsDocument) {
  cloud.AddAccount("ann@x.org", "annpass1");
  std::string id = cloud.AddUser({"ann@x.org", "Annie", 0});
  // Knowing the id beforehand makes the sign-in read that document, and the stored name replaces
  // the local one.
  UD::shared()->user->cloudID = id;
  EXPECT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  EXPECT_EQ(UD::shared()->user->name, "Annie");
  // A known cloud id does not replace the password check.
  EXPECT_EQ(Login("ann@x.org", "wrong"), UserManagerReturnType::INVALID_PASSWORD);
}

TEST_F(AccountsTest, ARefreshAnsweredUnauthorisedSignsOutAndStillAnswers) {
  cloud.AddAccount("ann@x.org", "annpass1");
  cloud.AddUser({"ann@x.org", "Ann", 0});
  ASSERT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  logouts = 0;
  // The callback is added after the sign-in and the reset of the counter, so the count covers the
  // refresh alone.
  GE::GetOrCreate<UserGameEvent>()->onLogout.Add(&CountLogout);
  cloud.AnswerOnce("/v1/token", 401, R"({"error": {"message": "UNAUTHENTICATED"}})");
  // Signing out is a side effect here: the caller still gets its answer, and the logout event is
  // raised once.
  EXPECT_EQ(Refresh(true), UserManagerReturnType::UNAUTHENTICATED);
  EXPECT_FALSE(UM::IsLogguedIn());
  EXPECT_FALSE(UM::DidLogguedBefore());
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(UD::shared()->user->email, "ann@x.org") << "signing out keeps the user";
}

// The three calls are made before Drive, so the second and third find the first still running.
// They join it instead of sending their own, and one request answers all three.
TEST_F(AccountsTest, OneRefreshRunsAtATimeAndEveryCallerHearsIt) {
  cloud.AddAccount("ann@x.org", "annpass1");
  std::string id = cloud.AddUser({"ann@x.org", "Ann", 0});
  UD::shared()->user->cloudID = id;
  ASSERT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  std::vector<UserManagerReturnType> answers;
  for (int i = 0; i < 3; ++i)
    UM::RefreshAuthenticationToken([&](UserManagerReturnType c) { answers.push_back(c); }, false);
  Drive();
  EXPECT_EQ(answers, std::vector<UserManagerReturnType>(3, UserManagerReturnType::OK));
  EXPECT_EQ(Heard("/v1/token"), 1);
  // Once the shared refresh has finished, a new call sends a new request, which brings the total
  // to 2.
  EXPECT_EQ(Refresh(false), UserManagerReturnType::OK);
  EXPECT_EQ(Heard("/v1/token"), 2);
}

// A status and a body as the service would answer them, with the code expected from the pair.
struct MappingCase {
  const char* name;
  int status;
  const char* body;
  UserManagerReturnType expected;
};

class MappingTest : public AccountsTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(MappingTest, AFailedRequestGivesItsCode) {
  cloud.AnswerOnce("sendOobCode", GetParam().status, GetParam().body);
  // No case expects OK, so a callback that never ran fails the comparison as well.
  UserManagerReturnType code = UserManagerReturnType::OK;
  int calls = 0;
  UM::SendPasswordReset("ann@x.org", [&](UserManagerReturnType c) { code = c, ++calls; });
  Drive();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(code, GetParam().expected);
}

// Statuses 401 and 403 decide by themselves: a 403 naming TOKEN_EXPIRED is still FORBIDDEN.
// Otherwise the message is searched for a code name, and the enum's order settles a tie, so
// TOKEN_EXPIRED wins although FORBIDDEN stands earlier in the text. Without a name, or with an
// unreadable body, 400 gives BADREQUEST and the 5xx statuses shown give ERROR.
INSTANTIATE_TEST_SUITE_P(
    Answers, MappingTest,
    ::testing::Values(
        MappingCase{"Forbidden", 403, R"({"error": {"message": "TOKEN_EXPIRED"}})", UserManagerReturnType::FORBIDDEN},
        MappingCase{"Unauthorised", 401, R"({"error": {"message": "x"}})", UserManagerReturnType::UNAUTHENTICATED},
        MappingCase{"BadRequestNamingNothing", 400, R"({"error": {"message": "Nope"}})",
                    UserManagerReturnType::BADREQUEST},
        MappingCase{"ServerErrorNamingNothing", 500, R"({"error": {"message": "Nope"}})", UserManagerReturnType::ERROR},
        MappingCase{"FirstDeclaredNameWins", 400, R"({"error": {"message": "FORBIDDEN and TOKEN_EXPIRED"}})",
                    UserManagerReturnType::TOKEN_EXPIRED},
        MappingCase{"NameWithExplanation", 400, R"({"error": {"message": "WEAK_PASSWORD : too short"}})",
                    UserManagerReturnType::WEAK_PASSWORD},
        MappingCase{"NotJson", 400, "<html>busy</html>", UserManagerReturnType::BADREQUEST},
        MappingCase{"NotJsonServerError", 502, "<html>busy</html>", UserManagerReturnType::ERROR},
        MappingCase{"MessageOfTheWrongKind", 400, R"({"error": {"message": 12}})", UserManagerReturnType::BADREQUEST}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused connection has neither status nor body to map, so it falls to the general code.
TEST_F(AccountsTest, NoAnswerAtAllGivesError) {
  cloud.Refuse();
  UserManagerReturnType code = UserManagerReturnType::OK;
  UM::SendPasswordReset("ann@x.org", [&](UserManagerReturnType c) { code = c; });
  Drive();
  EXPECT_EQ(code, UserManagerReturnType::ERROR);
}

TEST_F(AccountsTest, TheTextsOfExpiredAndInvalidTokensAskToSignInAgain) {
  EXPECT_EQ(UM::ErrorMessage(UserManagerReturnType::TOKEN_EXPIRED),
            L::Str("CloudError_CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
  EXPECT_EQ(UM::ErrorMessage(UserManagerReturnType::INVALID_ID_TOKEN),
            L::Str("CloudError_CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
  // Walking the enum's entries covers a newly added code without a change here; it fails until a
  // text exists for it.
  for (const auto& entry : EnumTraits<UserManagerReturnType>::entries) {
    if (entry.value == UserManagerReturnType::TOKEN_EXPIRED || entry.value == UserManagerReturnType::INVALID_ID_TOKEN)
      continue;
    std::string key = "CloudError_" + std::string(entry.name);
    EXPECT_EQ(UM::ErrorMessage(entry.value), L::Str(key));
    // If a text were missing and both sides gave back the bare key, the comparison above would
    // still pass. This one catches that.
    EXPECT_NE(L::Str(key), key) << key << " has an English text";
  }
}

TEST_F(AccountsTest, AUserWithoutEmailIsAnsweredWithoutARequest) {
  UserManagerReturnType code = UserManagerReturnType::OK;
  UM::PostNewOrGetCloudUser(std::make_shared<User>(),
                            [&](std::shared_ptr<User>, UserManagerReturnType c) { code = c; });
  // The code is checked without a Drive before it, so the callback has to run inside the call
  // itself.
  EXPECT_EQ(code, UserManagerReturnType::MISSING_EMAIL);
  EXPECT_EQ(HttpClient::Pending(), 0);
  EXPECT_TRUE(cloud.HeardRequests().empty());
}

TEST_F(AccountsTest, SearchesAndLookUpsThatFindNobody) {
  // The store lets signed-in accounts look players up.
  cloud.AddAccount("ann@x.org", "annpass1");
  cloud.AddUser({"ann@x.org", "Ann", 0});
  ASSERT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  AddBob(0);
  // The list starts with one entry, so finding it empty later proves that the callback replaced
  // it.
  std::vector<std::shared_ptr<User>> found{std::make_shared<User>()};
  UserManagerReturnType code = UserManagerReturnType::OK;
  UM::SearchCloudUsersByName("Zed", [&](auto users, UserManagerReturnType c) { found = users, code = c; });
  Drive();
  // The two look-ups report an empty result differently: the prefix search gives USERSEARCH_EMPTY,
  // the exact one USER_NOTFOUND.
  EXPECT_EQ(code, UserManagerReturnType::USERSEARCH_EMPTY);
  EXPECT_TRUE(found.empty());
  UM::GetCloudUsersByName("Bo", [&](auto users, UserManagerReturnType c) { found = users, code = c; });
  Drive();
  EXPECT_EQ(code, UserManagerReturnType::USER_NOTFOUND) << "an exact look-up is not a prefix search";
  UM::SearchCloudUsersByName("Bo", [&](auto users, UserManagerReturnType c) { found = users, code = c; });
  Drive();
  EXPECT_EQ(code, UserManagerReturnType::OK);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->name, "Bob");
  int calls = 0;
  std::shared_ptr<User> user;
  UM::GetCloudUserByEmail("nobody@x.org",
                          [&](std::shared_ptr<User> u, UserManagerReturnType c) { user = u, code = c, ++calls; });
  Drive();
  EXPECT_EQ(calls, 1) << "an answer holding only a read time answers once";
  EXPECT_EQ(code, UserManagerReturnType::USER_NOTFOUND);
  // Even when nobody is found, the callback gets a user object with empty fields, not a null
  // pointer.
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->email, "");
}

TEST_F(AccountsTest, ThePrefixSearchIsBoundedByTheLastPrivateUseCharacter) {
  // The callback ignores its answer because this test is about the query that was sent.
  UM::GetCloudUsersByName("Bob", [](auto, UserManagerReturnType) {});
  Drive();
  auto heard = cloud.HeardRequests();
  ASSERT_EQ(heard.size(), 1u);
  auto query = nlohmann::json::parse(heard[0].body)["structuredQuery"];
  auto filters = query["where"]["compositeFilter"]["filters"];
  // The filters are read by position, so their order in the request is part of what is checked.
  EXPECT_EQ(filters[0]["fieldFilter"]["op"], "EQUAL");
  EXPECT_EQ(filters[1]["fieldFilter"]["op"], "LESS_THAN");
  // The three bytes are the UTF-8 form of U+F8FF. It sorts after ordinary letters, so it serves as
  // an upper bound for names starting with Bob.
  EXPECT_EQ(filters[1]["fieldFilter"]["value"]["stringValue"], "Bob\xEF\xA3\xBF");
  EXPECT_EQ(query["orderBy"][1]["field"]["fieldPath"], "occurence");
}

// The body is a std::string, not a literal, because one case builds its text at run time.
struct DamagedCase {
  const char* name;
  std::string body;
};

class DamagedAnswerTest : public AccountsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedAnswerTest, ADamagedQueryAnswerGivesErrorAndALogLine) {
  // The status is 200, so the error can come only from reading the body, not from the mapping of
  // statuses.
  cloud.AnswerOnce(":runQuery", 200, GetParam().body);
  UserManagerReturnType code = UserManagerReturnType::OK;
  int calls = 0;
  UM::GetCloudUsersByName("Bob", [&](auto users, UserManagerReturnType c) {
    code = c, ++calls;
    // The callback gets an empty list, even when part of the answer could have been read.
    EXPECT_TRUE(users.empty());
  });
  Drive();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(code, UserManagerReturnType::ERROR);
  EXPECT_TRUE(test_support::LogContains("The users query answer"));
}

// Builds a well-formed list of 1001 entries, one more than a thousand, so its size is what gets it
// refused. The comma goes before each entry except the first, where i is 0.
std::string ManyUsers() {
  std::string body = "[";
  for (int i = 0; i < 1001; ++i) body += std::string(i ? "," : "") + R"({"document": {"name": "users/u"}})";
  return body + "]";
}

INSTANTIATE_TEST_SUITE_P(Answers, DamagedAnswerTest,
                         ::testing::Values(DamagedCase{"NotJson", "not json"}, DamagedCase{"NotAList", "{}"},
                                           DamagedCase{"DocumentOfTheWrongKind", R"([{"document": 3}])"},
                                           DamagedCase{"OverAThousandUsers", ManyUsers()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountsTest, ASignInAnswerWithoutTokensIsAnError) {
  cloud.AddAccount("ann@x.org", "annpass1");
  // The answer arrives with status 200, but its id token is a number and there is no refresh
  // token, so the player must not count as signed in.
  cloud.AnswerOnce("signInWithPassword", 200, R"({"idToken": 5})");
  EXPECT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::ERROR);
  EXPECT_FALSE(UM::IsLogguedIn());
}

TEST_F(AccountsTest, APasswordResetCarriesTheSettingsLanguage) {
  // The language has to be set before the call, since the request takes it from the settings into
  // a header.
  UD::shared()->language = "FR";
  UM::SendPasswordReset("ann@x.org", [](UserManagerReturnType) {});
  Drive();
  auto heard = cloud.HeardRequests();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].headers["X-Firebase-Locale"], "FR");
  EXPECT_EQ(nlohmann::json::parse(heard[0].body)["requestType"], "PASSWORD_RESET");
}

TEST_F(AccountsTest, AnEmailChangeUpdatesTheAccountAndTheUsersDocument) {
  cloud.AddAccount("ann@x.org", "annpass1");
  std::string id = cloud.AddUser({"ann@x.org", "Ann", 0});
  UD::shared()->user->cloudID = id;
  ASSERT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  // Starting from ERROR means that OK can only come from the callback.
  UserManagerReturnType code = UserManagerReturnType::ERROR;
  UM::ChangeEmail("anne@x.org", [&](UserManagerReturnType c) { code = c; });
  Drive();
  EXPECT_EQ(code, UserManagerReturnType::OK);
  EXPECT_EQ(cloud.Users().at(id).email, "anne@x.org");
  // The update names its fields in a mask, so the change of e-mail leaves the stored name as it
  // was.
  EXPECT_EQ(cloud.Users().at(id).name, "Ann");
  EXPECT_EQ(UD::shared()->user->email, "anne@x.org");
  bool masked = false;
  // Looks through all requests because the sign-in and the account change were heard too; one
  // PATCH naming the field in its mask is enough.
  for (const auto& heard : cloud.HeardRequests())
    masked =
        masked || (heard.method == "PATCH" && heard.query.find("updateMask.fieldPaths=occurence") != std::string::npos);
  EXPECT_TRUE(masked);
}

TEST_F(AccountsTest, ASettingsWriteFailingInsideACompletionIsToldAndTheSignInGoesOn) {
  cloud.AddAccount("ann@x.org", "annpass1");
  std::string id = cloud.AddUser({"ann@x.org", "Ann", 0});
  UD::shared()->user->cloudID = id;
  readWriteErrors = 0;
  GE::GetOrCreate<RuntimeGameEvent>()->onReadWriteError.Add(&CountReadWriteError);
  // Every write of the settings now fails, including those made while the sign-in's answer is
  // being handled.
  UserData::ForTests::SetWriter([](const std::string&, const std::string&) { return SaveFileResult::AccessDenied; });
  EXPECT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  // At least one, not exactly one, because a sign-in may save the settings several times.
  EXPECT_GE(readWriteErrors, 1);
  EXPECT_TRUE(UM::IsLogguedIn());
}

TEST_F(AccountsTest, TokensNeverReachTheSettingsFile) {
  cloud.AddAccount("ann@x.org", "annpass1");
  cloud.AddUser({"ann@x.org", "Ann", 0});
  ASSERT_EQ(Login("ann@x.org", "annpass1"), UserManagerReturnType::OK);
  std::string file = test_support::ReadText(FileManager::PathForUserData());
  // An empty file would pass both searches below without proving anything.
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.find("idtok-"), std::string::npos);
  EXPECT_EQ(file.find("refreshtok-"), std::string::npos);
  // The token is still available to the running program, so its absence from the file is not due
  // to a lost token.
  EXPECT_EQ(UD::shared()->RefreshToken(), cloud.LastRefreshToken());
}

TEST_F(AccountsTest, NoLogOrConsoleLineHoldsASecret) {
  // A second user of the same name makes the numbering during sign-up read a document with someone
  // else's e-mail, which must stay out of the log too.
  cloud.AddUser({"other@x.org", "Bob", 0});
  ASSERT_EQ(SignUp("ann@x.org", "Bob"), UserManagerReturnType::OK);
  std::vector<std::string> secrets{"s3cretPass!", "ann@x.org", "other@x.org", test_support::CloudStandIn::WebAPIKey};
  // Tokens can change with every step, so this runs after each one and keeps the old values as
  // well. It dereferences the refresh token and therefore needs a signed-in player.
  auto remember = [&] {
    secrets.push_back(UD::shared()->TokenId);
    secrets.push_back(*UD::shared()->RefreshToken());
  };
  remember();
  UM::LogOut();
  ASSERT_EQ(Login("ann@x.org", "s3cretPass!"), UserManagerReturnType::OK);
  remember();
  ASSERT_EQ(Refresh(true), UserManagerReturnType::OK);
  remember();
  UserManagerReturnType code = UserManagerReturnType::ERROR;
  UM::ChangePassword("n3wSecretPass!", [&](UserManagerReturnType c) { code = c; });
  Drive();
  ASSERT_EQ(code, UserManagerReturnType::OK);
  secrets.push_back("n3wSecretPass!");
  remember();
  UM::ChangeEmail("anne@x.org", [&](UserManagerReturnType c) { code = c; });
  Drive();
  ASSERT_EQ(code, UserManagerReturnType::OK);
  secrets.push_back("anne@x.org");
  remember();
  // The service itself repeats the e-mail in its error message, so text coming from outside has to
  // be redacted as well.
  cloud.AnswerOnce("/v1/token", 400, R"({"error": {"message": "bad refresh_token for ann@x.org"}})");
  Refresh(false);
  std::string written = Written();
  // These two checks show that the log really was written; otherwise the search for secrets would
  // pass on an empty text.
  ASSERT_NE(written.find("Login OK"), std::string::npos);
  ASSERT_NE(written.find("UpdateCloudUser"), std::string::npos) << "the e-mail change traces its request";
  for (const auto& secret : secrets) EXPECT_EQ(written.find(secret), std::string::npos) << secret << "\n" << written;
}

TEST_F(AccountsTest, RedactionBlanksEveryKindOfSecret) {
  // In the text below this token stands without a header or a JSON key around it, so it is stored
  // as the current token before Redact runs.
  UD::shared()->TokenId = "live-id-token-123";
  std::string text = CloudUtil::Redact(
      "GET https://h/v1/x?key=AIzaABC&mask=1 Authorization: Bearer abc.def {\"password\":\"p\\\"w\", "
      "\"refresh_token\": \"r\"} api-key=xkeysib-1 mail bob.smith+x@mail.example.org token live-id-token-123");
  // The password holds an escaped quote, so blanking must not stop at the first quote sign. The
  // short token is searched with its quotes, because a bare r also occurs in ordinary words.
  for (const char* secret : {"AIzaABC", "abc.def", "p\\\"w", "\"r\"", "xkeysib-1", "bob.smith", "live-id-token-123"})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
  // Only the key's value goes: blanking ends at the ampersand, and the next parameter stays
  // readable.
  EXPECT_NE(text.find("mask=1"), std::string::npos) << text;
}

// Derives from OnlineTest directly, which leaves out the Configure call that AccountsTest makes in
// its SetUp.
class UnconfiguredTest : public OnlineTest {};

TEST_F(UnconfiguredTest, WithEmptySettingsEveryOperationAnswersAtOnceAndSendsNothing) {
  // With a refresh token present, a missing token cannot be the reason why the refresh sends
  // nothing.
  UD::shared()->SetRefreshToken("refresh");
  int answers = 0;
  // Taking any number of arguments of any type lets one lambda serve callbacks with different
  // signatures.
  auto count = [&](auto...) { ++answers; };
  UM::SignUpByEmail("a@x.org", "password1", std::make_shared<User>(), count);
  UM::LoginByEmail("a@x.org", "password1", count);
  UM::RefreshAuthenticationToken(PostUserCallback(count), true);
  UM::SendPasswordReset("a@x.org", count);
  UM::ChangePassword("password2", count);
  UM::ChangeEmail("b@x.org", count);
  UM::GetCloudUser("abc", count);
  UM::GetCloudUserByEmail("a@x.org", count);
  UM::GetCloudUsersByName("Bob", count);
  UM::SearchCloudUsersByName("Bob", count);
  UM::UpdateCloudUser(UD::shared()->user, count);
  VersionManager::GetAllVersions();
  VersionManager::CheckForInAppMessage();
  GM::GetCloudGame("g", [&](GameManagerReturnType, std::shared_ptr<OnlineGame>) { ++answers; });
  // Eleven account calls and one game call make 12; the two version calls take no callback. The
  // count is checked before Drive, so the answers came inside the calls.
  EXPECT_EQ(answers, 12);
  EXPECT_EQ(HttpClient::Pending(), 0);
  Drive();
  EXPECT_TRUE(cloud.HeardRequests().empty());
  EXPECT_FALSE(GM::IsConfigured());
  // The configured state is read afresh, so it changes as soon as the settings are filled in.
  cloud.Configure();
  EXPECT_TRUE(GM::IsConfigured());
}

}  // namespace
