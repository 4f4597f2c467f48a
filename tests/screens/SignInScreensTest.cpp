// The sign-in sub-window in its five modes, the nickname rule, the user panel and the profile, against the stand-in.
#include <gtest/gtest.h>

#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "screens/OnlineScreensFixture.h"
#include "screens/menus/LoginViewController.h"
#include "screens/menus/OnlineScreens.h"
#include "widgets/RichText.h"
#include "widgets/UIEditText.h"

namespace menus_test {
namespace {

// A nickname and the verdict expected for it. Characters outside ASCII are written as UTF-8 bytes.
struct NicknameCase {
  const char* nickname;
  bool accepted;
};

// The rule asks for one accepted character, not for all of them to be accepted. The empty nickname
// passes here, so a caller that needs a name has to check for emptiness itself, as the sign-up
// case of MayValidate shows.
TEST(NicknameRuleTest, OneUnaccentedLetterDigitUnderscoreOrBlankAnywhereIsEnough) {
  // A hex escape runs on as long as hex digits follow. The z after \xA0 ends it, while a letter
  // from a to f would be swallowed into the byte.
  const NicknameCase cases[] = {
      {"", true},      {"\xC3\xA9\xC3\xA8\xC3\xA0", false},  // only accented letters
      {"!?.;", false}, {"\xC3\xA9\xC3\xA8\xC3\xA0z", true}, {"!?.;a", true}, {"_", true}, {" ", true},
      {"7", true},     {"\xE4\xB8\xAD\xE6\x96\x87", false}};
  for (const auto& c : cases) EXPECT_EQ(NicknameRule::Accepted(c.nickname), c.accepted) << c.nickname;
}

// The length does not simply stop at a maximum: 20 characters are kept whole, but 21 drop to 19,
// and so do 30.
TEST(NicknameRuleTest, TheTwentyFirstCharacterCutsToNineteenCountedInCharacters) {
  struct Case {
    std::string nickname;
    std::string kept;
  };
  // One character in two bytes. Twenty of them fill 40 bytes and must still be kept whole, which a
  // cut counted in bytes would fail.
  const std::string e = "\xC3\xA9";
  auto repeat = [](const std::string& piece, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += piece;
    return text;
  };
  // In the mixed case, one x and 20 accented letters make 21 characters, so the x and 18 letters
  // remain.
  const Case cases[] = {
      {repeat("a", 20), repeat("a", 20)},         {repeat("a", 21), repeat("a", 19)},
      {repeat("a", 30), repeat("a", 19)},         {repeat(e, 20), repeat(e, 20)},
      {"x" + repeat(e, 20), "x" + repeat(e, 18)}, {repeat("\xE4\xB8\xAD", 25), repeat("\xE4\xB8\xAD", 19)}};
  for (const auto& c : cases) EXPECT_EQ(NicknameRule::Cut(c.nickname), c.kept) << c.nickname;
}

// MayValidate is static and takes plain strings, so the conditions can be tested without opening a
// window.
TEST(LoginMayValidateTest, EachModeHasItsCondition) {
  using M = LoginCommandType;
  struct Case {
    M mode;
    const char* email;
    const char* password;
    const char* nickname;
    bool allowed;
  };
  // Signing in needs an email and a password, signing up also a nickname that passes the rule, and
  // a reset just the email. The two confirmation modes need nothing, so their button works with
  // empty fields.
  const Case cases[] = {{M::Login, "a@b.c", "pw", "", true},
                        {M::Login, "", "pw", "", false},
                        {M::Login, "a@b.c", "", "", false},
                        {M::SignUp, "a@b.c", "pw", "Bob", true},
                        {M::SignUp, "a@b.c", "pw", "", false},
                        {M::SignUp, "a@b.c", "", "Bob", false},
                        {M::SignUp, "", "pw", "Bob", false},
                        {M::SignUp, "a@b.c", "pw", "!!!", false},
                        {M::ForgotPassword, "a@b.c", "", "", true},
                        {M::ForgotPassword, "", "", "", false},
                        {M::SignUpOK, "", "", "", true},
                        {M::ForgotPasswordOK, "", "", "", true}};
  for (const auto& c : cases)
    EXPECT_EQ(LoginViewController::MayValidate(c.mode, c.email, c.password, c.nickname), c.allowed)
        << EnumName(c.mode) << " " << c.email << "/" << c.password << "/" << c.nickname;
}

// The result is the smallest number from 0 upward that no user in the list bears, not the highest
// plus one: {0, 2} gives 1 and {1} gives 0. The order of the list plays no part.
TEST(ProfileNumberingTest, TheFirstFreeNumberAmongTheUsersOfTheSameNickname) {
  auto users = [](std::vector<int> numbers) {
    std::vector<std::shared_ptr<User>> list;
    for (int n : numbers) {
      auto user = std::make_shared<User>();
      user->occurence = n;
      list.push_back(user);
    }
    return list;
  };
  EXPECT_EQ(ProfileViewController::FirstFreeOccurence(users({})), 0);
  EXPECT_EQ(ProfileViewController::FirstFreeOccurence(users({0, 1})), 2);
  EXPECT_EQ(ProfileViewController::FirstFreeOccurence(users({1, 0})), 2);
  EXPECT_EQ(ProfileViewController::FirstFreeOccurence(users({0, 2})), 1);
  EXPECT_EQ(ProfileViewController::FirstFreeOccurence(users({1})), 0);
  // Two users with the same number count once: 0 and 1 are taken, so 2 is free. Using the size of
  // the list would give 3.
  EXPECT_EQ(ProfileViewController::FirstFreeOccurence(users({0, 0, 1})), 2);
}

// Validating a window sends a request, and the answer is handled during Drive. Tests use the gap
// between the two to close a window or sign out while an answer is still due.
class SignInScreensTest : public OnlineScreensTest {
 protected:
  // The counter restarts at each opening, so afterLogin tells how often this opening's callback
  // has run.
  LoginViewController* OpenLogin() {
    afterLogin = 0;
    LoginViewController* login = OnlineScreens::ShowLogin([this] { ++afterLogin; });
    Step();
    EXPECT_TRUE(Visible(login));
    return login;
  }
  ProfileViewController* OpenProfile() {
    ProfileViewController* profile = OnlineScreens::ShowProfile();
    Step();
    EXPECT_TRUE(Visible(profile));
    return profile;
  }
  // Index 0 is the nickname, 1 the email and 2 the password. An index past the end gives null
  // instead of reading outside the list.
  UIEditText* Field(ProfileViewController* profile, std::size_t index) {
    return index < profile->TextComponents.size() ? profile->TextComponents[index].Get() : nullptr;
  }
  // Types into the value field and validates it, as its buttons do.
  void Validate(UIEditText* field, const std::string& text) {
    // A failed ASSERT leaves this helper but not the test that called it. That test runs on, with
    // its failure recorded.
    ASSERT_NE(field, nullptr);
    field->SetReadOnly(false);
    field->_Input->Edit(text);
    field->OnValidate();
  }
  // A hidden label counts as no error, even if old text is still in it. The mark-up is removed so
  // that the result can be compared with the bare localized string.
  std::string Error(const InterfaceRef<UITextLabel>& label) const {
    return label && label->Object()->ActiveSelf() ? RichText::PlainText(label->text) : std::string();
  }
  int afterLogin = 0;
};

TEST_F(SignInScreensTest, ANewDeviceOpensInSignUpAndOneThatSignedInBeforeInLogin) {
  EXPECT_EQ(OpenLogin()->mode(), LoginCommandType::SignUp);
  scene.online.login->Hide(false);
  // The stored id is what tells the two openings apart: without one the window starts in sign-up,
  // with one in login.
  UD::shared()->user->cloudID = "abc";
  LoginViewController* login = OpenLogin();
  EXPECT_EQ(login->mode(), LoginCommandType::Login);
  EXPECT_EQ(login->Title->text, L::Str("Login_Login"));
  EXPECT_FALSE(login->PanelNickName->ActiveSelf());
  EXPECT_TRUE(ShownSelf(login->ButtonSignUp));
  EXPECT_FALSE(ShownSelf(login->ButtonLogin));
  EXPECT_TRUE(login->InputPassword->password) << "the password is typed masked";
}

TEST_F(SignInScreensTest, TheNicknameRuleRefusesCutsAndGatesTheOkButton) {
  LoginViewController* login = OpenLogin();
  Type(login->InputEmail.Get(), "new@x.org");
  Type(login->InputPassword.Get(), "secret12");
  // Not empty, yet without a single accepted character, so the button disappears and the error
  // shows. The b added in the next attempt is enough to reverse both.
  Type(login->InputNickName.Get(), "\xC3\xA9\xC3\xA9!");
  EXPECT_FALSE(ShownSelf(login->ButtonOK));
  EXPECT_EQ(Error(login->ErrorMessage), L::Str("CloudError_USERNAME_INVALID"));
  Type(login->InputNickName.Get(), "\xC3\xA9\xC3\xA9!b");
  EXPECT_TRUE(ShownSelf(login->ButtonOK));
  EXPECT_EQ(Error(login->ErrorMessage), "");
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "\xC3\xA9";
  // The b and 20 accented letters make 21 characters, so the input is cut to 19. Length counts
  // characters: the b and 18 letters take 37 bytes.
  Type(login->InputNickName.Get(), "b" + twenty);
  EXPECT_EQ(NicknameRule::Length(login->NickName()), 19u);
  EXPECT_EQ(login->NickName().substr(0, 1), "b");
  // The nickname is still valid at this point, so it is the empty password that hides the button.
  Type(login->InputPassword.Get(), "");
  EXPECT_FALSE(ShownSelf(login->ButtonOK));
}

TEST_F(SignInScreensTest, SignUpWelcomesThenOkFinishesWithoutARequest) {
  LoginViewController* login = OpenLogin();
  Type(login->InputEmail.Get(), "new@x.org");
  Type(login->InputPassword.Get(), "secret12");
  Type(login->InputNickName.Get(), "Newbie");
  login->Validate();
  Drive();
  ASSERT_EQ(login->mode(), LoginCommandType::SignUpOK);
  EXPECT_EQ(login->Title->text, L::Str("Login_Welcome"));
  EXPECT_EQ(RichText::PlainText(login->SuccessMessage->text), L::Str("Login_SignUpOK"));
  EXPECT_FALSE(login->PanelEmail->ActiveSelf());
  EXPECT_TRUE(ShownSelf(login->ButtonOK));
  EXPECT_EQ(cloud.Users().size(), 1u);
  // Counted after the sign-up request, so any request sent by the second OK would change the
  // number.
  const auto heard = cloud.HeardRequests().size();
  Counter logins;
  auto user = GE::GetOrCreate<UserGameEvent>();
  // Added once the account exists, so the single login heard below comes from the OK on the
  // welcome page and not from the sign-up request.
  user->onLogin.Add(&logins, &Counter::Count);
  login->Validate();
  Drive();
  // The channel is shared and would keep pointing at a local counter, so the handler is removed
  // before the test ends.
  user->onLogin.Remove(&logins, &Counter::Count);
  EXPECT_EQ(cloud.HeardRequests().size(), heard);
  EXPECT_FALSE(Visible(login));
  EXPECT_EQ(afterLogin, 1);
  EXPECT_EQ(logins.n, 1);
}

TEST_F(SignInScreensTest, ASignInClosesTheWindowAndSwitchesOnlinePlayOff) {
  cloud.AddAccount("ann@x.org", "annpass1");
  // The id of a known user makes the window open in login mode, with no need to switch to it.
  UD::shared()->user->cloudID = cloud.AddUser({"ann@x.org", "Ann", 0});
  LoginViewController* login = OpenLogin();
  ASSERT_EQ(login->mode(), LoginCommandType::Login);
  Type(login->InputEmail.Get(), "ann@x.org");
  Type(login->InputPassword.Get(), "wrong");
  login->Validate();
  Drive();
  // A refused password leaves the window open with its message, and the callback has not run.
  EXPECT_TRUE(Visible(login));
  EXPECT_EQ(Error(login->ErrorMessage), L::Str("CloudError_INVALID_PASSWORD"));
  EXPECT_EQ(afterLogin, 0);
  Counter offs;
  // Added after the failed attempt, so the count covers the successful sign-in alone.
  GE::GetOrCreate<GameGameEvent>()->onMultiPlayerDeActivated.Add(&offs, &Counter::Count);
  Type(login->InputPassword.Get(), "annpass1");
  login->Validate();
  Drive();
  GE::GetOrCreate<GameGameEvent>()->onMultiPlayerDeActivated.Remove(&offs, &Counter::Count);
  EXPECT_TRUE(UM::IsLogguedIn());
  EXPECT_FALSE(Visible(login));
  EXPECT_EQ(afterLogin, 1);
  EXPECT_GE(offs.n, 1);
  // Searches everything logged so far for the password that was accepted.
  for (const auto& line : test_support::LoggedMessages())
    EXPECT_EQ(line.find("annpass1"), std::string::npos) << "a password reached the log: " << line;
}

TEST_F(SignInScreensTest, AnAnswerForAWindowClosedMeanwhileIsDropped) {
  cloud.AddAccount("ann@x.org", "annpass1");
  UD::shared()->user->cloudID = cloud.AddUser({"ann@x.org", "Ann", 0});
  LoginViewController* login = OpenLogin();
  Type(login->InputEmail.Get(), "ann@x.org");
  Type(login->InputPassword.Get(), "wrong");
  login->Validate();
  // The request has gone out and its answer has not been handled yet. When Drive delivers the
  // refusal, it must not write into the hidden window.
  login->Hide(false);
  Drive();
  EXPECT_FALSE(Visible(login));
  EXPECT_EQ(Error(login->ErrorMessage), "") << "the refusal came for a closed window";
}

TEST_F(SignInScreensTest, AResetRequestConfirmsThenOkGoesBackToSignIn) {
  cloud.AddAccount("ann@x.org", "annpass1");
  LoginViewController* login = OpenLogin();
  login->GoToForGotPassword();
  EXPECT_EQ(login->Title->text, L::Str("Login_ForgotMyPassword"));
  EXPECT_FALSE(login->PanelPassword->ActiveSelf());
  // The email is still empty, and it is the one thing this mode asks for.
  EXPECT_FALSE(ShownSelf(login->ButtonOK));
  Type(login->InputEmail.Get(), "ann@x.org");
  login->Validate();
  Drive();
  EXPECT_GE(Heard("sendOobCode"), 1);
  ASSERT_EQ(login->mode(), LoginCommandType::ForgotPasswordOK);
  EXPECT_EQ(RichText::PlainText(login->SuccessMessage->text), L::Str("Login_PasswordResentOK"));
  // No Drive follows, because going back to login changes the mode at once and waits for no
  // answer.
  login->Validate();
  EXPECT_EQ(login->mode(), LoginCommandType::Login);
  EXPECT_FALSE(login->SuccessMessage->Object()->ActiveSelf());
}

TEST_F(SignInScreensTest, TheUserPanelShowsTheNicknameAsTypedAndSignsOut) {
  // A nickname shaped like mark-up shows whether the panel escapes it.
  SignIn("<b>Bob</b>", 2);
  UD::shared()->user->name = "<b>Bob</b>";
  UD::shared()->user->occurence = 2;
  LoginUserInfo* panel = scene.newGame->_UserPanel->GetComponent<LoginUserInfo>();
  ASSERT_NE(panel, nullptr);
  panel->UpdateView();
  // Unescaped tags would be stripped here and leave Bob(2). The number 2 is appended in brackets.
  EXPECT_EQ(RichText::PlainText(panel->NickName->text), "<b>Bob</b>(2)");
  panel->LogOut();
  EXPECT_FALSE(UM::IsLogguedIn());
}

TEST_F(SignInScreensTest, TheProfileShowsStarsForThePasswordAndAnUnchangedEmailSendsNothing) {
  SignIn("Me", 3);
  UD::shared()->user->name = "Me";
  ProfileViewController* profile = OpenProfile();
  ASSERT_EQ(profile->TextComponents.size(), 3u);
  EXPECT_EQ(Field(profile, 0)->text(), "Me");
  EXPECT_EQ(Field(profile, 1)->text(), "me@x.org");
  EXPECT_EQ(Field(profile, 2)->text(), "***");
  EXPECT_TRUE(Field(profile, 2)->_Input->password);
  // Validating the address the account already has must leave this count as it is, even after
  // Drive.
  const auto heard = cloud.HeardRequests().size();
  Validate(Field(profile, 1), "me@x.org");
  Drive();
  EXPECT_EQ(cloud.HeardRequests().size(), heard);
  Validate(Field(profile, 2), "n3wPassword");
  // Checked before Drive, so the stars are back at once and do not wait for the answer. Eleven
  // characters were typed and three stars show, so the length is not revealed.
  EXPECT_EQ(Field(profile, 2)->text(), "***") << "the field never keeps the password";
  Drive();
  EXPECT_GE(Heard("accounts:update"), 1);
  EXPECT_EQ(Error(profile->ErrorMessage), "");
}

TEST_F(SignInScreensTest, ANicknameNobodyBearsIsNumberedZeroAndOneBorneByZeroAndOneTwo) {
  std::string me = SignIn("Me", 3);
  // Starting from 3 shows that the number belongs to the nickname: it is worked out again for a
  // new one and not carried over.
  UD::shared()->user->occurence = 3;
  ProfileViewController* profile = OpenProfile();
  Counter updates;
  GE::GetOrCreate<UserGameEvent>()->onProfileUpdated.Add(&updates, &Counter::Count);
  Validate(Field(profile, 0), "Fresh");
  Drive();
  EXPECT_EQ(UD::shared()->user->name, "Fresh");
  EXPECT_EQ(UD::shared()->user->occurence, 0);
  EXPECT_EQ(cloud.Users()[me].name, "Fresh");
  EXPECT_EQ(updates.n, 1);
  // With 0 and 1 taken by other users, the first free number is 2, in the local data as well as in
  // the cloud.
  cloud.AddUser({"t0@x.org", "Taken", 0});
  cloud.AddUser({"t1@x.org", "Taken", 1});
  Validate(Field(profile, 0), "Taken");
  Drive();
  EXPECT_EQ(UD::shared()->user->DisplayName(), "Taken(2)");
  EXPECT_EQ(cloud.Users()[me].occurence, 2);
  GE::GetOrCreate<UserGameEvent>()->onProfileUpdated.Remove(&updates, &Counter::Count);
}

TEST_F(SignInScreensTest, TheProfileRefusesANicknameTheSignUpWouldRefuseAndCutsALongOne) {
  std::string me = SignIn();
  ProfileViewController* profile = OpenProfile();
  // The refusal is decided on the device, so this count must not move.
  const auto heard = cloud.HeardRequests().size();
  Validate(Field(profile, 0), "\xC3\xA9\xC3\xA9\xC3\xA9");
  Drive();
  EXPECT_EQ(cloud.HeardRequests().size(), heard);
  EXPECT_EQ(Error(profile->ErrorMessage), L::Str("CloudError_USERNAME_INVALID"));
  // The field returns to the nickname still in force instead of keeping the refused text.
  EXPECT_EQ(Field(profile, 0)->text(), "Me");
  EXPECT_EQ(UD::shared()->user->name, "Me");
  // 26 letters are over the limit and are cut to the first 19, a to s. The shortened name is then
  // stored locally and in the cloud.
  Validate(Field(profile, 0), "abcdefghijklmnopqrstuvwxyz");
  Drive();
  EXPECT_EQ(UD::shared()->user->name, "abcdefghijklmnopqrs");
  EXPECT_EQ(cloud.Users()[me].name, "abcdefghijklmnopqrs");
}

TEST_F(SignInScreensTest, ANicknameAnswerArrivingAfterTheSignOutIsDropped) {
  std::string me = SignIn();
  ProfileViewController* profile = OpenProfile();
  Validate(Field(profile, 0), "Later");
  // Signing out comes between the request and its answer, so neither the local name nor the one in
  // the cloud may change.
  UM::LogOut();
  Drive();
  EXPECT_FALSE(Visible(profile));
  EXPECT_EQ(UD::shared()->user->name, "Me");
  EXPECT_EQ(cloud.Users()[me].name, "Me");
}

TEST_F(SignInScreensTest, SigningOutClosesTheProfileAndTheStatistics) {
  SignIn();
  OpenProfile();
  UM::LogOut();
  Step();
  EXPECT_FALSE(Visible(scene.online.profile));
  OnlineScreens::ShowStatistics();
  Step();
  EXPECT_TRUE(Visible(scene.online.statistics));
  // Nobody has signed in again since the first sign-out, and this second one must still close the
  // window.
  UM::LogOut();
  Step();
  EXPECT_FALSE(Visible(scene.online.statistics));
}

}  // namespace
}  // namespace menus_test
