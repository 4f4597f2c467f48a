// Feedback headless: the mail link, the link buttons, the form's fields, what a submission attaches, its zip and its
// upload.
#include <SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "online/CloudServices.h"
#include "online/HttpClient.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "screens/MenusTestSupport.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/TitleScreen.h"
#include "support/TestSupport.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadText;
using test_support::WriteText;

// The names of a zip's entries, in archive order, with their texts.
std::vector<std::pair<std::string, std::string>> ZipEntries(const std::string& path) {
  // Each entry gives one pair, so the result has as many items as the archive and the same index
  // in both.
  std::vector<std::pair<std::string, std::string>> entries;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  // An archive that will not open gives an empty list, the same result as an archive without
  // entries.
  if (!archive) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
    // zip_fread writes into memory it is given and does not make room itself, so the string first
    // takes the uncompressed size from the entry's stat.
    std::string data(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    // An entry that cannot be opened is still listed under its name, with zero bytes as its text,
    // so a comparison of names does not lose it.
    if (file) {
      zip_fread(file, data.data(), stat.size);
      zip_fclose(file);
    }
    entries.emplace_back(stat.name, data);
  }
  zip_close(archive);
  return entries;
}

// Reduces a report to its attachment names in the order they were attached. Comparing the whole
// vector checks the order and also that nothing extra went in.
std::vector<std::string> Names(const FeedbackReport& report) {
  std::vector<std::string> names;
  for (const auto& attachment : report.attachments) names.push_back(attachment.name);
  return names;
}

// Gives each test the shared settings, a canvas and a form built under it. The tests configure the
// screens by writing fields of the settings object, so they must do it before the screen is opened
// or the form submitted.
class FeedbackTest : public menus_test::MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // This is the shared object itself, not a set of test values: a field written through it is
    // what MailLink, the views and the form then work from.
    settings = UD::shared();
    root = engine::SceneObject::Create("Canvas");
    form = FeedbackFormViewController::Build(root.get());
    engine::Headless::Install();
  }
  void TearDown() override {
    // The client is reached through static calls, so its state outlasts a fixture. Without the
    // reset, a request left over from one test could count in the Pending() of the next.
    HttpClient::ResetForTests();
    MenusTest::TearDown();
  }
  // A submission through the attachment field alone.
  FeedbackReport Attachments() {
    // Runs one field's submission on its own, so the report holds attachments but no message or
    // contact section, and no zip or upload follows. front() needs the built form to contain such
    // a field.
    auto* field = engine::SceneObjectExtensions::GetComponentsInChildren<FeedbackSubmitField>(form->Object()).front();
    form->Show();
    // Starts from an empty report because some tests call this several times; otherwise the
    // attachments of the previous call would still be listed.
    form->report() = FeedbackReport();
    field->OnFormSubmitted();
    return form->report();
  }
  // The folder of a solo slot's back-ups, with TempSave files of those numbers.
  void SoloSlot(int slot, std::vector<int> backUps) {
    // Writes the slot's game and then its back-ups. Each back-up's text carries its number, so a
    // test can tell which file an attachment was read from: number 5 holds "back-up 5".
    WriteText(FileManager::PathForSaveSlot(slot), "<GameData slot=\"" + std::to_string(slot) + "\" />");
    // The folder is asked of FileManager instead of being spelled out, so the files land where the
    // game itself keeps a solo slot's back-ups.
    std::string folder = FileManager::SaveDataBackUpDocDirectory(slot, "", GameType::Solo);
    for (int n : backUps) WriteText(folder + "/TempSave-" + std::to_string(n) + ".xml", "back-up " + std::to_string(n));
  }
  void WaitForUploads() {
    // Steps the headless engine until no request is pending, so a status read afterwards is the
    // outcome of the upload and no longer the sending text.
    test_support::StepUntilNoRequestPending([] { engine::Headless::Step(); });
  }

  std::shared_ptr<UserData> settings;
  std::shared_ptr<engine::SceneObject> root;
  // A plain pointer to the form under root, which the fixture never deletes; it is for use only
  // while the scene objects exist.
  FeedbackFormViewController* form = nullptr;
};

TEST_F(FeedbackTest, TheMailLinkEscapesEveryBlankAsPercentTwentyAndOpensThroughTheScreen) {
  settings->supportEmail = "help@pellmoor.example";
  std::string link = FeedbackView::MailLink();
  // A position of 0 means the link starts with this text; any other result, npos included, fails.
  EXPECT_EQ(link.find("mailto:help@pellmoor.example?subject=Pellmoor%20-%20Feedback&body="), 0u) << link;
  // The 6 skips the length of "&body=", leaving only the escaped body.
  std::string body = link.substr(link.find("&body=") + 6);
  // In the escaped text %0A is a line feed and %3A a colon, so the body opens with the prompt,
  // four line feeds, a ruled line and then the part about the device, which the player is asked to
  // leave alone.
  EXPECT_EQ(body.find("Please%20Enter%20your%20message%20here%0A%0A%0A%0A________%0A%0APlease%20Do%20Not%20Modify%20"
                      "This%0A%0AModel%3A%20"),
            0u)
      << body;
  EXPECT_NE(body.find("%0A%0AOS%3A%20"), std::string::npos);
  EXPECT_NE(body.find("%0A%0AApp%20Version%20v%20" + VersionManager::AppVersion() + "%0A%0A________"),
            std::string::npos);
  // The ruled line is 8 characters long, so a distance of 8 from its last occurrence to the end
  // means nothing follows it. In a body of 100 characters it would be found at 92.
  EXPECT_EQ(body.size() - body.rfind("________"), 8u);
  // In a mail link a plus stands for itself and not for a blank, so form-style escaping would show
  // pluses between the words.
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(link.find(' '), std::string::npos);
  // The blank becomes %20 and a real plus becomes %2B, so the two stay distinct once the text is
  // decoded.
  EXPECT_EQ(FeedbackView::MyEscapeURL("a b+c"), "a%20b%2Bc");

  FeedbackView* view = FeedbackView::Build(root.get(), form);
  FeedbackView::Open(view);
  EXPECT_EQ(view->_TextEmail->text, L::Str("Feedback_Email") + " (help@pellmoor.example)");
  // The label named _TextF10 carries the F12 text, which agrees with the key pressed in the
  // shortcut test below.
  EXPECT_EQ(view->_TextF10->text, L::Str("Feedback_F12"));
  view->EmailUs();
  // Stops the test unless exactly one address was opened, because back() on an empty list is
  // undefined.
  ASSERT_EQ(engine::Screen::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::Screen::OpenedUrls().back(), link);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(FeedbackTest, WithoutAUsableSupportAddressTheLineSaysSoAndNoMailOpens) {
  // Besides a missing address, the cases are one with a query part, which would add a second
  // recipient to the mail, one without an @ and one with two.
  for (const char* address : {"", "help@pellmoor.example?cc=someone@else.example", "not an address", "a@b@c"}) {
    settings->supportEmail = address;
    EXPECT_EQ(FeedbackView::MailLink(), "") << address;
    FeedbackView* view = FeedbackView::Build(root.get(), form);
    FeedbackView::Open(view);
    EXPECT_EQ(view->_TextEmail->text, L::Str("Feedback_NoSupportAddress")) << address;
    view->EmailUs();
  }
  // Checked once after the loop: the list gathers what was opened over all the rounds, so a single
  // mail from any of the four addresses would fail here.
  EXPECT_TRUE(engine::Screen::OpenedUrls().empty());
}

TEST_F(FeedbackTest, ALinkShowsOnlyWithItsAddressAndOpensOnlyAWebAddress) {
  settings->forumAddress = "https://forum.pellmoor.example/";
  settings->surveyAddress = "https://survey.pellmoor.example/form";
  // Not empty, but not a web address either. It separates the two rules: the button is shown
  // because an address exists, yet pressing it opens nothing.
  settings->donationAddress = "file:///etc/passwd";
  FeedbackView* view = FeedbackView::Build(root.get(), form);
  FeedbackView::Open(view);
  std::vector<std::string> shown;
  // Collects the visible buttons in the order of view->links, so the expected list fixes that
  // order too.
  for (auto& [button, address] : view->links)
    if (button->Object()->ActiveSelf()) shown.push_back(button->Object()->Name());
  EXPECT_EQ(shown, (std::vector<std::string>{"Forum", "Donation", "Survey"}));

  view->OpenForum();
  view->GoToSurvey();
  view->GoToPatreon();
  view->GoToDiscord();
  // Four buttons are pressed and two pages open: the donation address has the wrong scheme, and no
  // address was set for GoToDiscord.
  EXPECT_EQ(engine::Screen::OpenedUrls(),
            (std::vector<std::string>{"https://forum.pellmoor.example/", "https://survey.pellmoor.example/form"}));
  // The achievement goes with a page that really opened. The survey's did, so it counts; the
  // donation page was refused, so its achievement stays undone.
  EXPECT_TRUE(UD::AchievementDone("Survey"));
  EXPECT_FALSE(UD::AchievementDone("Patreon"));
}

TEST_F(FeedbackTest, TheContactFieldIsPrefilledAndASubmittedAddressReplacesTheStoredOne) {
  settings->email = "old@pellmoor.example";
  FeedbackFormViewController::Open(form);
  auto* contact = engine::SceneObjectExtensions::GetComponentsInChildren<FeedbackContactField>(form->Object()).front();
  // Opening the form copies the stored address into the field, so a player who has given it once
  // need not type it again.
  EXPECT_EQ(contact->_Contact->text, "old@pellmoor.example");
  contact->_Contact->SetText("new@pellmoor.example");
  form->Submit();
  EXPECT_EQ(settings->email, "new@pellmoor.example");
  // Reads the file as well as the object, which shows that submitting saved the new address and
  // did not only change it in memory.
  EXPECT_NE(ReadText(FileManager::PathForUserData()).find("email=\"new@pellmoor.example\""), std::string::npos);
  // The next line dereferences the section, so a missing one has to end the test here.
  ASSERT_NE(form->report().GetSection("Contact"), nullptr);
  EXPECT_EQ(form->report().GetSection("Contact")->text, "new@pellmoor.example");
  EXPECT_EQ(form->report().GetSection("Version")->text, VersionManager::AppVersion());
}

TEST_F(FeedbackTest, WithNoGamePlayedOnlyTheSettingsAndTheLogsGoIn) {
  // The log of the previous run is attached only when there is one. This test writes it and gets
  // three attachments; the solo and online tests do not, and their lists end with Technical.log.
  WriteText(FileManager::PathForTechnicalLogPrevious(), "the run before");
  FeedbackReport report = Attachments();
  EXPECT_EQ(Names(report), (std::vector<std::string>{"UserData.xml", "Technical.log", "PreviousTechnical.log"}));
  EXPECT_EQ(report.Attachment("PreviousTechnical.log")->data, "the run before");
  // No folder is made for back-ups of a game that does not exist.
  EXPECT_FALSE(fs::exists(GameFolder() + "/Solo/-1"));
  EXPECT_FALSE(fs::exists(GameFolder() + "/Solo/0"));
}

TEST_F(FeedbackTest, ASoloSlotGoesInWithItsNewestBackUpsFirst) {
  struct Case {
    const char* name;
    std::vector<int> backUps;
    std::vector<std::string> expected;
  };
  // The expected order is the slot's game, the settings, the back-ups from the highest number
  // down, then the log. The second case shows that number 0 counts as a back-up and that six are
  // not cut to five.
  const std::vector<Case> cases = {
      {"five back-ups",
       {1, 2, 3, 4, 5},
       {"3-GameData.xml", "UserData.xml", "3-GameData-5.xml", "3-GameData-4.xml", "3-GameData-3.xml",
        "3-GameData-2.xml", "3-GameData-1.xml", "Technical.log"}},
      {"five back-ups and the first one, numbered 0",
       {0, 1, 2, 3, 4, 5},
       {"3-GameData.xml", "UserData.xml", "3-GameData-5.xml", "3-GameData-4.xml", "3-GameData-3.xml",
        "3-GameData-2.xml", "3-GameData-1.xml", "3-GameData-0.xml", "Technical.log"}},
  };
  for (const Case& c : cases) {
    // Clears the solo folder so that each case finds only the files it wrote itself.
    fs::remove_all(GameFolder() + "/Solo");
    SoloSlot(3, c.backUps);
    settings->SetLastGameSolo(3);
    FeedbackReport report = Attachments();
    EXPECT_EQ(Names(report), c.expected) << c.name;
    // Checks the text too, so that the number in the attachment's name is known to belong to the
    // file that was read.
    EXPECT_EQ(report.Attachment("3-GameData-5.xml")->data, "back-up 5") << c.name;
  }
  // The running game's slot wins over the last one recorded.
  SoloSlot(7, {0});
  // Slot 3 is still the last one recorded and its files are still there, so a report naming only
  // slot 7 shows that the running game decides.
  GameData::Instance()->saveSlot1P = 7;
  FeedbackReport running = Attachments();
  EXPECT_EQ(Names(running),
            (std::vector<std::string>{"7-GameData.xml", "UserData.xml", "7-GameData-0.xml", "Technical.log"}));
}

TEST_F(FeedbackTest, AnAttachmentThatCannotBeReadIsLoggedAndTheOthersStillGoIn) {
  SoloSlot(2, {1, 3});
  std::string folder = FileManager::SaveDataBackUpDocDirectory(2, "", GameType::Solo);
  // Larger than a report takes: it cannot be read into it.
  WriteText(folder + "/TempSave-2.xml", "");
  // Resizing gives the file its length without the test having to write the content. One byte over
  // the maximum is the smallest size that is too large.
  fs::resize_file(folder + "/TempSave-2.xml", FeedbackReport::MaximumAttachmentBytes + 1);
  settings->SetLastGameSolo(2);
  FeedbackReport report = Attachments();
  // Back-up 2 drops out from between 3 and 1, which shows that the loop goes on after a failure
  // instead of stopping at it.
  EXPECT_EQ(Names(report), (std::vector<std::string>{"2-GameData.xml", "UserData.xml", "2-GameData-3.xml",
                                                     "2-GameData-1.xml", "Technical.log"}));
  // The log line uses the name the attachment would have had in the report, not the TempSave name
  // on disk.
  EXPECT_TRUE(test_support::LogContains("2-GameData-2.xml could not be attached"));
}

TEST_F(FeedbackTest, AnOnlineGameGoesInUnderItsNameWithItsBackUps) {
  settings->SetLastGame2P("Austerlitz");
  // An online game is found by its name, and that name takes the place of the slot number in front
  // of the attachments; the order is the same as for a solo slot.
  WriteText(FileManager::PathForMultiPlayerGame(GameType::Online, "Austerlitz"), "<GameData online=\"YES\" />");
  std::string folder = FileManager::SaveDataBackUpDocDirectory(0, "Austerlitz", GameType::Online);
  WriteText(folder + "/TempSave-1.xml", "turn 1");
  WriteText(folder + "/TempSave-2.xml", "turn 2");
  FeedbackReport report = Attachments();
  EXPECT_EQ(Names(report),
            (std::vector<std::string>{"Austerlitz-GameData.xml", "UserData.xml", "Austerlitz-GameData-2.xml",
                                      "Austerlitz-GameData-1.xml", "Technical.log"}));
}

TEST_F(FeedbackTest, TheAttachedSettingsHoldNoTokenNoCredentialAndNoOtherPlayersAddress) {
  // These two values are set on the live settings and repeated in the files below, where they also
  // stand in plain text with no attribute name to give them away.
  settings->SetTokenId("LIVE-ID-TOKEN-4242424242");
  settings->cloudWebAPIKey = "WEB-KEY-0123456789";
  // Puts each kind of value in more than one place: credentials as attributes, the token also as
  // element text and inside a note, and other players' addresses both on a nested User and
  // directly on a Player.
  WriteText(FileManager::PathForUserData(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
            "<UserData language=\"FR\" email=\"me@pellmoor.example\" refreshToken=\"REFRESH-SECRET-123456\" "
            "idToken=\"ID-SECRET-654321\" emailApiKey=\"KEY-SECRET-777\" password=\"hunter22\" >\n"
            "<User email=\"me@pellmoor.example\" name=\"Me\" cloudID=\"u1\" />\n"
            "<Player side=\"ProFrench\" ><User email=\"rival@elsewhere.example\" name=\"Rival\" /></Player>\n"
            "<Player side=\"AntiFrench\" email=\"old@elsewhere.example\" name=\"Old\" />\n"
            "<Session><Token>LIVE-ID-TOKEN-4242424242</Token></Session>\n"
            "<Note text=\"pasted LIVE-ID-TOKEN-4242424242\" />\n"
            "</UserData>");
  WriteText(FileManager::PathForTechnicalLogPrevious(),
            "signed in with LIVE-ID-TOKEN-4242424242 by mistake, key WEB-KEY-0123456789");
  FeedbackReport report = Attachments();
  const FeedbackAttachment* attached = report.Attachment("UserData.xml");
  ASSERT_NE(attached, nullptr);
  // Searches for the beginning of the longer values, so a value that was only partly cut would be
  // found as well.
  for (const char* secret : {"REFRESH-SECRET", "ID-SECRET", "KEY-SECRET", "hunter22", "rival@elsewhere.example",
                             "old@elsewhere.example", "LIVE-ID-TOKEN"})
    EXPECT_EQ(attached->data.find(secret), std::string::npos) << secret << "\n" << attached->data;
  // The cleaning must not go too far: the player's own address stays, and Rival keeps the name
  // although the address beside it is removed.
  for (const char* kept : {"language=\"FR\"", "email=\"me@pellmoor.example\"", "name=\"Rival\"", "cloudID=\"u1\""})
    EXPECT_NE(attached->data.find(kept), std::string::npos) << kept << "\n" << attached->data;
  EXPECT_EQ(report.Attachment("PreviousTechnical.log")->data, "signed in with [removed] by mistake, key [removed]");

  // A file that is not a settings document is left out rather than sent as it is.
  WriteText(FileManager::PathForUserData(), "refreshToken=REFRESH-SECRET-123456");
  // Text that cannot be parsed cannot be cleaned attribute by attribute, so the attachment is
  // missing altogether.
  EXPECT_EQ(Attachments().Attachment("UserData.xml"), nullptr);
}

TEST_F(FeedbackTest, WithoutAnUploadAddressTheZipStaysAndTheFormSaysSo) {
  FeedbackFormViewController::Open(form);
  auto* message = engine::SceneObjectExtensions::GetComponentsInChildren<FeedbackMessageField>(form->Object()).front();
  message->_Message->SetText("The Austrians never attack.");
  form->Submit();
  // The lines below open this path, so an empty one ends the test.
  ASSERT_FALSE(form->lastZipPath().empty());
  EXPECT_EQ(fs::path(form->lastZipPath()).parent_path(), fs::path(GameFolder()));
  // The status holds both the reason and the path of the zip, so the player can find the file;
  // hence two searches and no comparison with a whole text.
  EXPECT_NE(form->status().find(L::Str("Feedback_Form_NotConfigured")), std::string::npos);
  EXPECT_NE(form->status().find(form->lastZipPath()), std::string::npos);
  EXPECT_EQ(form->_Status->text, form->status());
  auto entries = ZipEntries(form->lastZipPath());
  std::vector<std::string> names;
  for (auto& [name, data] : entries) names.push_back(name);
  // The sections become text files in the order of the form's fields, and the attachments follow
  // under their own names. The indexes 0 and 2 used below rest on this order.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Message.txt", "Contact.txt", "Version.txt", "UserData.xml", "Technical.log"}));
  EXPECT_EQ(entries[0].second, "The Austrians never attack.");
  EXPECT_EQ(entries[2].second, VersionManager::AppVersion());
  // Nothing is pending although no frame was stepped, so no request was started.
  EXPECT_EQ(HttpClient::Pending(), 0);
}

TEST_F(FeedbackTest, WithAnUploadAddressTheZipIsPostedAndAFailureKeepsIt) {
  httplib::Server server;
  std::string received, contentType;
  int answer = 200;
  // The handler runs on a server thread and writes the test's local variables. The test reads
  // them, and changes the answer, only after WaitForUploads, when no request is under way.
  server.Post("/feedback", [&](const httplib::Request& request, httplib::Response& response) {
    received = request.body;
    contentType = request.get_header_value("Content-Type");
    response.status = answer;
  });
  // One request per connection, so that stopping never waits for an idle one to time out.
  server.set_keep_alive_max_count(1);
  // The system picks a free port, and it is known before the listening thread starts, so the
  // upload address can be built without waiting for that thread.
  int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  // From here to the join only EXPECT checks may be used: an ASSERT would return early and destroy
  // a thread that is still joinable, which ends the whole program.
  std::thread listening([&] { server.listen_after_bind(); });
  settings->feedbackUploadAddress = "http://127.0.0.1:" + std::to_string(port) + "/feedback";

  FeedbackFormViewController::Open(form);
  form->Submit();
  // Read before any frame is stepped, while the request is still under way.
  EXPECT_EQ(form->status(), L::Str("Feedback_Form_Sending"));
  WaitForUploads();
  EXPECT_EQ(form->status(), L::Str("Feedback_Form_Sent"));
  EXPECT_EQ(contentType, "application/zip");
  // Compares the body with the zip on disk byte for byte. The check for a non-empty body is needed
  // because two empty texts would also be equal.
  EXPECT_EQ(received, ReadText(form->lastZipPath()));
  EXPECT_FALSE(received.empty());

  // The same form is submitted again with the server now failing, so the status must change from
  // sent to failed.
  answer = 500;
  form->Submit();
  WaitForUploads();
  EXPECT_NE(form->status().find(L::Str("Feedback_Form_SendFailed")), std::string::npos);
  EXPECT_TRUE(fs::exists(form->lastZipPath()));
  EXPECT_TRUE(test_support::LogContains("the report could not be sent (HTTP 500)"));

  // Stopping makes the listening call return; without it the join would wait for ever.
  server.stop();
  listening.join();
}

TEST_F(FeedbackTest, TheAddressesAreSettingsEmptyByDefaultAndKeptInTheSettingsFile) {
  // Addresses() pairs each name with a pointer to a member, so an address added to that list is
  // covered here without changing the test.
  for (const auto& [name, field] : UserData::Addresses()) EXPECT_EQ((*settings).*field, "") << name;
  EXPECT_EQ(ReadText(FileManager::PathForUserData()).find("Address"), std::string::npos);
  settings->supportEmail = "help@pellmoor.example";
  // The ampersand has to be escaped in XML, so reading the same address back checks both the
  // writing and the parsing.
  settings->feedbackUploadAddress = "https://reports.pellmoor.example/new?a=1&b=2";
  settings->Save();
  // Drops the shared object so that the next shared() has to read the file. The fixture's settings
  // still point to the old object, so the checks go through reread.
  UD::ResetForTests();
  auto reread = UD::shared();
  EXPECT_EQ(reread->supportEmail, "help@pellmoor.example");
  EXPECT_EQ(reread->feedbackUploadAddress, "https://reports.pellmoor.example/new?a=1&b=2");
  EXPECT_EQ(reread->forumAddress, "");
}

TEST_F(FeedbackTest, TheKeyThePanelNamesOpensTheForm) {
  EXPECT_TRUE(UIKeyShortcuts::Press(SDL_SCANCODE_F12));
  EXPECT_TRUE(form->Object()->ActiveSelf());
}

TEST_F(FeedbackTest, TheHttpClientRefusesAnAddressThatIsNotAWebAddress) {
  std::string error;
  // No frame is stepped before the checks, so the refusal must reach the callback during Post
  // itself, and nothing may be left pending.
  HttpClient::Post("file:///etc/passwd", "x", "text/plain", [&](const HttpClient::Response& r) { error = r.error; });
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(HttpClient::Pending(), 0);
}

TEST_F(FeedbackTest, TheFeedbackButtonHidesItsBadgeAndTheSurveyDoesNothing) {
  auto button = engine::SceneObject::Create("FeedbackButton", root.get());
  button->AddComponent<UIButton>();
  auto* feedback = button->AddComponent<FeedbackButton>();
  auto* badge = engine::SceneObject::Create("Badge", button.get())->AddComponent<CommandPanelButtonNotification>();
  engine::Headless::Step();
  // Shown by hand first, so that the last check cannot pass merely because the badge had never
  // been visible.
  badge->Show(true);
  feedback->SetNotification(4);
  EXPECT_EQ(badge->number(), 4);
  UD::AddAchievementAndSave("Survey");
  EXPECT_FALSE(badge->Object()->ActiveSelf());
}

TEST_F(FeedbackTest, TheCreditsReopenOnTheirLastTabWithTheNewsHidden) {
  CreditsView* credits = CreditsView::Build(root.get());
  CreditsView::Open(credits);
  EXPECT_EQ(credits->_Mode, CreditMode::Credits);
  EXPECT_TRUE(credits->_CreditPanel->ActiveSelf());
  EXPECT_FALSE(credits->_PrivacyPanel->ActiveSelf());
  // The button of the open tab is hidden and the other one is shown, so the visible button always
  // leads to the other tab.
  EXPECT_FALSE(credits->_CreditsButton->Object()->ActiveSelf());
  EXPECT_TRUE(credits->_PrivacyButton->Object()->ActiveSelf());
  EXPECT_FALSE(credits->newsReader()->ActiveSelf());

  credits->OnPrivacy();
  credits->OnNews();
  EXPECT_TRUE(credits->newsReader()->ActiveSelf());
  EXPECT_TRUE(credits->_CreditsButton->Object()->ActiveSelf());
  EXPECT_FALSE(credits->_PrivacyButton->Object()->ActiveSelf());
  credits->OnNews();
  EXPECT_FALSE(credits->newsReader()->ActiveSelf());
  // OnNews switches the reader on and off. This third call leaves it open on purpose, so that the
  // check after reopening proves that Open hides it.
  credits->OnNews();

  int home = 0;
  // The view leaves its own closing to the callback, so the test hides it here before opening the
  // same view again.
  credits->onMainMenu = [&] {
    ++home;
    credits->Object()->SetActive(false);
  };
  credits->OnMainMenu();
  EXPECT_EQ(home, 1);
  CreditsView::Open(credits);
  EXPECT_EQ(credits->_Mode, CreditMode::Privacy);
  EXPECT_TRUE(credits->_PrivacyPanel->ActiveSelf());
  EXPECT_FALSE(credits->newsReader()->ActiveSelf());
}

// Stands for online play's message sub-window.
class MessageWindow : public engine::Component, public IInAppMessageView {
 public:
  void SetMessage(std::shared_ptr<InAppMessage> message) override { received = message; }
  void ShowWithAnimation() override { ++shown; }
  std::shared_ptr<InAppMessage> received;
  int shown = 0;
};

TEST_F(FeedbackTest, TheTitleScreenShowsItsPicturesAndHandsOnAnAnnouncedMessage) {
  PresentationViewController* title = PresentationViewController::Build(root.get());
  EXPECT_EQ(title->_BackgroundImage->picture, "Main_Load_Background");
  EXPECT_EQ(title->_BackgroundImage->bundle, "backgrounds");
  EXPECT_EQ(title->_MetalPlateImage->picture, "Logo");
  auto* window = engine::SceneObject::Create("Message", title->Object())->AddComponent<MessageWindow>();

  // Announcing a null message must not bring up the window.
  GE::GetOrCreate<UserGameEvent>()->NewMessage(nullptr);
  EXPECT_EQ(window->shown, 0);
  // The message itself belongs to online play; the screen only passes the pointer on.
  static int stand;
  // Shares ownership with an empty pointer, so this one is not null but owns nothing and deletes
  // nothing. It really points to an int, so it may be compared but never dereferenced.
  std::shared_ptr<InAppMessage> message(std::shared_ptr<void>(), reinterpret_cast<InAppMessage*>(&stand));
  GE::GetOrCreate<UserGameEvent>()->NewMessage(message);
  EXPECT_EQ(window->shown, 1);
  EXPECT_EQ(window->received.get(), message.get());

  // Counted just before the screen is destroyed, so the difference of one is the screen's own
  // listener. If it stayed, a later announcement would call into a destroyed screen.
  std::size_t listeners = GE::GetOrCreate<UserGameEvent>()->onNewMessage.Count();
  title->Object()->Destroy();
  EXPECT_EQ(GE::GetOrCreate<UserGameEvent>()->onNewMessage.Count(), listeners - 1);
}

}  // namespace
