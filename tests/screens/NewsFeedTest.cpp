// The news panel headless: downloads against a local server, merging, the announcement, pictures, rows and links.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/DebugConsole.h"
#include "engine/headless/Headless.h"
#include "online/HttpClient.h"
#include "online/StoredPreferences.h"
#include "persistence/UserData.h"
#include "screens/MenusTestSupport.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedReaderGUI.h"
#include "screens/menus/RssItemsScroller.h"
#include "support/FeedStandIn.h"
#include "support/TestSupport.h"

namespace menus_test {
namespace {

using namespace std::chrono;

// Takes any bytes that begin with PNG's signature for a 4x4 picture: the headless back end decodes nothing.
class SignatureLoader : public engine::PictureLoader {
 public:
  // Null means that the picture could not be read. Input shorter than four bytes gives a shorter
  // substr, fails the comparison and is refused as well.
  std::shared_ptr<engine::Texture> Decode(std::string_view bytes, engine::TextureFormat format) override {
    if (bytes.substr(0, 4) != "\x89PNG") return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 4;
    texture->format = format;
    return texture;
  }
};

const std::string kPng = std::string("\x89PNG") + "rest of a picture";

class NewsFeedTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    engine::Engine::ResetForTests();
    engine::Headless::Install();
    HttpClient::ResetForTests();
    UD::ResetForTests();
    // The feed address ends in the language code, so the requests checked below with ?EN depend on
    // this locale.
    L::SetLocale(Language::English);
    engine::SetPictureLoader(std::make_shared<SignatureLoader>());
    // The sink writes into console through this, so TearDown removes it before the members are
    // destroyed.
    engine::DebugConsole::SetSink([this](const std::string& line) { console.push_back(line); });
    // The recorded feeds name pictures far away: here they come from the stand-in.
    news.SetFeed("1001", Local(Fixture("app-a.xml")));
    news.SetFeed("2002", Local(Fixture("app-b.xml")));
    // The signature is right and the filler adds 3 MiB, so size alone can make the panel turn this
    // picture down.
    news.SetPicture("huge.png", kPng + std::string(3u * 1024u * 1024u, 'x'));
    news.SetPicture("fine.png", kPng);
    for (int i = 0; i < 10; ++i) news.SetPicture(std::to_string(i) + ".png", kPng);
    for (const char* name : {"1001/winter.jpg", "2002/release.png"}) news.SetPicture(name, kPng);
  }
  void TearDown() override {
    HttpClient::ResetForTests();
    engine::SetPictureLoader(nullptr);
    engine::DebugConsole::SetSink(nullptr);
    UD::ResetForTests();
    MenusTest::TearDown();
  }

  static constexpr const char* kFarPictures = "https://pictures.example.test";
  static std::string Fixture(const std::string& name) {
    return test_support::ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/rss/" + name);
  }
  // Builds the moment in UTC, as sys_days counts: At(2024, 3, 5, 16) equals Tue, 05 Mar 2024
  // 16:00:00 +0000.
  static FeedDate At(int y, unsigned m, unsigned d, int h, int min = 0) {
    return FeedDate{sys_days{year{y} / month{m} / day{d}}} + hours{h} + minutes{min};
  }
  std::string Address() const { return news.Address(); }
  // Works on its own copy of the text and searches from the start after each replacement; the loop
  // ends because the local address does not contain the far one. A picture at kFarPictures +
  // /1001/winter.jpg becomes Address() + /pictures/1001/winter.jpg, one of the names SetUp serves.
  std::string Local(std::string text) const {
    for (std::size_t at; (at = text.find(kFarPictures)) != std::string::npos;)
      text.replace(at, std::string(kFarPictures).size(), Address() + "/pictures");
    return text;
  }
  // Apps are parted by semicolons and their fields by bars, the number first and then the name.
  // The default names 1001 and 2002, the two feeds SetUp serves.
  void Configure(const std::string& apps = "1001|First app|;2002|Second app|") {
    UD::shared()->newsFeedEndpoint = Address();
    UD::shared()->newsFeedApps = apps;
  }
  // Steps until no request is pending, then once more, so the panel gets a frame after the last
  // answer.
  void Drive() {
    test_support::StepUntilNoRequestPending([] { engine::Headless::Step(); });
    engine::Headless::Step();
  }
  std::vector<std::string> Heard() const { return news.Heard(); }
  int HeardFeeds() const { return news.HeardCount("/feeds/"); }
  // A panel of its own, hidden, as the credits view builds it.
  FeedReaderGUI* Panel() { return FeedReaderGUI::Build(root.get(), CreditsView::NewsReaderName); }
  static std::vector<std::string> Titles(const FeedReaderGUI* gui) {
    std::vector<std::string> titles;
    for (const auto& item : gui->items) titles.push_back(item->title);
    return titles;
  }

  std::shared_ptr<engine::SceneObject> root = engine::SceneObject::Create("Root");
  test_support::FeedStandIn news;
  std::vector<std::string> console;
};

TEST_F(NewsFeedTest, WithoutANewsAddressTheCreditsSayThatNoneIsSetAndSendNothing) {
  auto* credits = CreditsView::Build(root.get());
  CreditsView::Open(credits);
  credits->OnNews();
  engine::SceneObject* reader = credits->newsReader();
  ASSERT_TRUE(reader && reader->ActiveSelf());
  EXPECT_TRUE(reader->FindChild("NoAddress")->ActiveSelf());
  EXPECT_FALSE(reader->FindChild("Items")->ActiveSelf());
  EXPECT_EQ(HttpClient::Pending(), 0);
  Drive();
  EXPECT_TRUE(Heard().empty());
}

TEST_F(NewsFeedTest, TheCreditsNewsButtonDownloadsEveryAppAndListsThePostsNewestFirst) {
  Configure();
  auto* credits = CreditsView::Build(root.get());
  CreditsView::Open(credits);
  EXPECT_EQ(HttpClient::Pending(), 0) << "opening the credits downloads nothing";
  credits->OnNews();
  Drive();
  auto* gui = credits->newsReader()->GetComponent<FeedReaderGUI>();
  ASSERT_NE(gui, nullptr);
  EXPECT_FALSE(credits->newsReader()->FindChild("NoAddress")->ActiveSelf());
  EXPECT_EQ(Titles(gui), (std::vector<std::string>{"Winter campaign update", "The second app is out", "Patch notes 1.2",
                                                   "Coming soon"}));
  EXPECT_EQ(gui->items[1]->appName, "Second app");
  EXPECT_EQ(gui->items[1]->pubDate, At(2024, 3, 4, 17));
  EXPECT_EQ(gui->scroller->GetNumberOfCells(), 4);
  // Heard() returns a new vector by value, so both iterators of a find have to come from this one
  // copy.
  auto heardNow = Heard();
  EXPECT_NE(std::find(heardNow.begin(), heardNow.end(), "/feeds/news/app/1001/?EN"), heardNow.end());
  EXPECT_NE(std::find(heardNow.begin(), heardNow.end(), "/feeds/news/app/2002/?EN"), heardNow.end());
  // Both enclosures were fetched from here and reached their rows; the others keep the default picture.
  EXPECT_NE(gui->items[0]->image, nullptr);
  EXPECT_NE(gui->items[1]->image, nullptr);
  EXPECT_EQ(gui->items[2]->image, nullptr);
  EXPECT_EQ(gui->items[3]->image, nullptr);
}

TEST_F(NewsFeedTest, TwoAppsArrivingInEitherOrderGiveTheSameList) {
  AppInfo first{"First app", 1001, ""}, second{"Second app", 2002, ""};
  RssReader a(Fixture("app-a.xml")), b(Fixture("app-b.xml"));
  auto* oneWay = Panel();
  // Handing the feeds over directly, with no server in between, fixes the order of arrival; the
  // merged list must not depend on it.
  oneWay->OnFeedRead(a, first);
  oneWay->OnFeedRead(b, second);
  auto* otherWay = Panel();
  otherWay->OnFeedRead(b, second);
  otherWay->OnFeedRead(a, first);
  EXPECT_EQ(Titles(oneWay), Titles(otherWay));
  EXPECT_EQ(Titles(oneWay).front(), "Winter campaign update");
  EXPECT_EQ(Titles(otherWay).back(), "Coming soon");
}

TEST_F(NewsFeedTest, PostsOfEqualDatesKeepTheOrderTheyArrivedIn) {
  std::string same = "<pubDate>Tue, 05 Mar 2024 16:00:00 +0000</pubDate>";
  RssReader feed("<rss><channel><item><title>one</title>" + same + "</item><item><title>two</title>" + same +
                 "</item><item><title>newer</title><pubDate>Wed, 06 Mar 2024 16:00:00 GMT</pubDate></item>"
                 "<item><title>undated</title></item></channel></rss>");
  auto* gui = Panel();
  gui->OnFeedRead(feed, AppInfo{"App", 1, ""});
  // Dated alike, one and two must stay in feed order. The post called newer is third in the feed
  // and first in the list, and a post without a date goes last.
  EXPECT_EQ(Titles(gui), (std::vector<std::string>{"newer", "one", "two", "undated"}));
}

struct AnnouncementCase {
  const char* name;
  std::optional<std::string> stored;
  bool announced;
};

TEST_F(NewsFeedTest, OnlyAPostNewerThanTheRememberedDateIsAnnounced) {
  // The newest post of app-a.xml is from Tue, 05 Mar 2024 16:00 UTC. 17:00 at +01:00 is the same
  // moment, so the post is not newer; a stored 6 March lies after it and 4 March before it. A date
  // that cannot be read counts as none at all, and then the post is announced.
  const AnnouncementCase cases[] = {
      {"equal", "Tue, 05 Mar 2024 16:00:00 +0000", false},
      {"equal in another zone", "Tue, 05 Mar 2024 17:00:00 +01:00", false},
      {"later", "Wed, 06 Mar 2024 08:00:00 GMT", false},
      {"older", "Mon, 04 Mar 2024 16:00:00 +0000", true},
      {"unreadable", "05/03/2024", true},
      {"none", std::nullopt, true},
  };
  for (const auto& c : cases) {
    // Without this a date remembered in one case would decide the next.
    PathUtil::DeleteFile(StoredPreferences::Path());
    if (c.stored) StoredPreferences::SetString(FeedReaderGUI::lastItemPubDatePrefsKey, *c.stored);
    auto* gui = Panel();
    // The panel is never shown in this test, so the remembered date is loaded by hand, before the
    // feed is compared with it.
    gui->LoadLastItemPubDate();
    int announced = 0;
    gui->OnNewFeedItemReceived.Add([&] { ++announced; });
    gui->OnFeedRead(RssReader(Fixture("app-a.xml")), AppInfo{"First", 1001, ""});
    EXPECT_EQ(announced, c.announced ? 1 : 0) << c.name;
    auto stored = StoredPreferences::GetString(FeedReaderGUI::lastItemPubDatePrefsKey);
    if (c.announced) {
      EXPECT_EQ(stored, "Tue, 05 Mar 2024 16:00:00 +0000") << c.name;
      EXPECT_EQ(gui->lastItemPubDate, At(2024, 3, 5, 16)) << c.name;
    } else {
      // Nothing announced means nothing written: the stored text keeps its own spelling, +01:00
      // included.
      EXPECT_EQ(stored, c.stored) << c.name;
    }
    // The same feed again announces nothing.
    gui->OnFeedRead(RssReader(Fixture("app-a.xml")), AppInfo{"First", 1001, ""});
    EXPECT_EQ(announced, c.announced ? 1 : 0) << c.name;
  }
}

TEST_F(NewsFeedTest, TestingAlwaysNewAnnouncesEveryTimeAndRemembersOnlyTheMinimumDate) {
  // This date is later than the feed's newest post, so without testingAlwaysNew nothing would be
  // announced.
  StoredPreferences::SetString(FeedReaderGUI::lastItemPubDatePrefsKey, "Wed, 06 Mar 2024 08:00:00 GMT");
  auto* gui = Panel();
  gui->testingAlwaysNew = true;
  // The switch has to be set before loading, which then replaces the stored date by MinDate().
  // That is still stored after the announcement, so a later load finds no date that could silence
  // a post.
  gui->LoadLastItemPubDate();
  EXPECT_EQ(StoredPreferences::GetString(FeedReaderGUI::lastItemPubDatePrefsKey),
            RssReader::FormatDate(RssReader::MinDate()));
  int announced = 0;
  gui->OnNewFeedItemReceived.Add([&] { ++announced; });
  gui->OnFeedRead(RssReader(Fixture("app-a.xml")), AppInfo{"First", 1001, ""});
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(StoredPreferences::GetString(FeedReaderGUI::lastItemPubDatePrefsKey),
            RssReader::FormatDate(RssReader::MinDate()));
}

TEST_F(NewsFeedTest, ASecondShowingAfterAFeedArrivedDownloadsNothing) {
  Configure();
  auto* gui = Panel();
  gui->Object()->SetActive(true);
  Drive();
  ASSERT_EQ(gui->items.size(), 4u);
  EXPECT_EQ(HeardFeeds(), 2);
  gui->Object()->SetActive(false);
  gui->Object()->SetActive(true);
  EXPECT_EQ(HttpClient::Pending(), 0);
  Drive();
  EXPECT_EQ(HeardFeeds(), 2);
  EXPECT_EQ(gui->items.size(), 4u);
}

TEST_F(NewsFeedTest, AShowingBeforeAnyFeedArrivedAsksAgainButNeverTwiceForAFeedOnItsWay) {
  Configure("1001|First;3003|Unknown");
  // 1001 is taken away and 3003 was never served, so both answer HTTP 404.
  news.RemoveFeed("1001");
  auto* gui = Panel();
  gui->Object()->SetActive(true);
  EXPECT_EQ(gui->FeedsInFlight(), 2);
  // Hidden and shown while both are on their way: no second request, so no post is listed twice.
  gui->Object()->SetActive(false);
  gui->Object()->SetActive(true);
  EXPECT_EQ(gui->FeedsInFlight(), 2);
  Drive();
  EXPECT_EQ(HeardFeeds(), 2);
  EXPECT_TRUE(gui->items.empty());
  EXPECT_EQ(std::count_if(console.begin(), console.end(),
                          [](const std::string& line) { return line.find("HTTP 404") != std::string::npos; }),
            2);

  // Both failed: the next showing asks again, and what arrives is listed once.
  news.SetFeed("1001", Local(Fixture("app-a.xml")));
  gui->Object()->SetActive(false);
  gui->Object()->SetActive(true);
  Drive();
  // Two requests from the first round and two from the second: a failed feed is asked for again.
  // 3003 is still not served, so the two posts are those of 1001.
  EXPECT_EQ(HeardFeeds(), 4);
  EXPECT_EQ(gui->items.size(), 2u);
}

TEST_F(NewsFeedTest, AFeedOfFiveMegabytesGivesNoRows) {
  // An item is 1028 bytes, 1000 of title and 28 of tags, so 5101 of them take the text past 5 MiB.
  // The tags are closed properly below, so size is the reason that no row appears.
  std::string item = "<item><title>" + std::string(1000, 'x') + "</title></item>";
  std::string big = "<rss><channel>";
  while (big.size() < 5u * 1024u * 1024u) big += item;
  news.SetFeed("1001", big + "</channel></rss>");
  Configure("1001|Big");
  auto* gui = Panel();
  gui->Object()->SetActive(true);
  Drive();
  EXPECT_TRUE(gui->items.empty());
  EXPECT_TRUE(test_support::LogContains("refused"));
}

TEST_F(NewsFeedTest, APictureThatFailsOrIsTooLargeOrNoWebAddressLeavesTheDefaultPicture) {
  auto* gui = Panel();
  // No news address is configured, so showing the panel asks for no feed, and the requests that
  // follow are for pictures.
  gui->Object()->SetActive(true);
  std::string items;
  for (const std::string& url :
       {Address() + "/pictures/missing.png", Address() + "/pictures/huge.png", std::string("file:///etc/passwd"),
        std::string("javascript:alert(1)"), Address() + "/pictures/fine.png"})
    items += "<item><title>" + url + "</title><enclosure url=\"" + url + "\"/></item>";
  gui->OnFeedRead(RssReader("<rss><channel>" + items + "</channel></rss>"), AppInfo{"App", 1, "Pic_App"});
  Drive();
  ASSERT_EQ(gui->items.size(), 5u);
  // The posts have no date and so keep the order of the loop: 0 to 3 are the missing one, the one
  // too large and the two without a web address, and 4 is the good one. The URL serves as title,
  // so a failure names it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gui->items[i]->image, nullptr) << gui->items[i]->title;
  EXPECT_NE(gui->items[4]->image, nullptr);
  EXPECT_EQ(gui->items[0]->defaultImage, "Pic_App");
  for (const auto& path : Heard()) EXPECT_EQ(path.find("passwd"), std::string::npos);
  EXPECT_TRUE(test_support::LogContains("picture of"));
  EXPECT_TRUE(test_support::LogContains("no web address, not fetched"));
}

TEST_F(NewsFeedTest, PicturesAreFetchedAFewAtATimeAndAllArrive) {
  auto* gui = Panel();
  gui->Object()->SetActive(true);
  std::string items;
  for (int i = 0; i < 10; ++i)
    items += "<item><title>" + std::to_string(i) + "</title><enclosure url=\"" + Address() + "/pictures/" +
             std::to_string(i) + ".png\"/></item>";
  gui->OnFeedRead(RssReader("<rss><channel>" + items + "</channel></rss>"), AppInfo{"App", 1, ""});
  // All ten posts are in, but only as many downloads as the limit allows are pending; the rest
  // must follow as earlier ones finish. The check needs a limit of no more than ten.
  EXPECT_EQ(HttpClient::Pending(), FeedReaderGUI::MaximumPictureDownloads);
  Drive();
  for (const auto& item : gui->items) EXPECT_NE(item->image, nullptr) << item->title;
}

TEST_F(NewsFeedTest, AnAnswerArrivingAfterThePanelWentAwayIsDropped) {
  Configure();
  auto* gui = Panel();
  gui->Object()->SetActive(true);
  ASSERT_EQ(HttpClient::Pending(), 2);
  // Do not use gui after this line. Both requests are still pending here, and their answers must
  // leave the destroyed panel alone.
  gui->Object()->Destroy();
  Drive();
  EXPECT_EQ(HttpClient::Pending(), 0);
}

TEST_F(NewsFeedTest, ARowShowsTitleAppAndLongDateAndAPictureOnlyWhileItStillShowsThatPost) {
  L::SetLocale(Language::French);
  auto* scroller = root->AddComponent<RssItemsScroller>();
  auto first = std::make_shared<RssItemViewData>();
  first->title = "Premier <b>titre</b>";
  first->appName = "App";
  first->pubDate = At(2024, 3, 5, 16);
  auto second = std::make_shared<RssItemViewData>();
  second->title = "Second";
  second->appName = "App";
  scroller->SetItems({first, second});
  scroller->BeginCells();
  RssItemView* row = scroller->GetCellView(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->title, "Premier <b>titre</b>");
  EXPECT_EQ(row->date, "App - mardi 5 mars 2024");
  EXPECT_EQ(row->height, 230);

  // The row is recycled for the second post before the first one's picture comes.
  scroller->BeginCells();
  scroller->items = {second};
  EXPECT_EQ(scroller->GetCellView(0), row);
  EXPECT_EQ(row->item, second);
  // A late picture of the first post must not appear in a row that now shows the second. A null
  // picture for the second leaves the row without one too.
  first->NotifyImageLoaded(std::make_shared<engine::Texture>());
  EXPECT_EQ(row->image, nullptr);
  second->NotifyImageLoaded(nullptr);
  EXPECT_EQ(row->image, nullptr);
  auto picture = std::make_shared<engine::Texture>();
  second->NotifyImageLoaded(picture);
  EXPECT_EQ(row->image, picture);
  EXPECT_EQ(second->image, picture);
  // The recycled row no longer listens to the first post, so handlers do not pile up on posts that
  // have left the view.
  EXPECT_EQ(first->OnImageLoaded.Count(), 0u);
}

TEST_F(NewsFeedTest, TheListMakesRowsOnlyForThePostsAskedForInAFrameAndReusesThem) {
  auto* scroller = root->AddComponent<RssItemsScroller>();
  std::vector<std::shared_ptr<RssItemViewData>> many;
  for (int i = 0; i < 2000; ++i) many.push_back(std::make_shared<RssItemViewData>());
  scroller->SetItems(many);
  // Emptying the test's vector must not shorten the scroller's list, which keeps its own.
  many.clear();
  EXPECT_EQ(scroller->GetNumberOfCells(), 2000);
  EXPECT_EQ(scroller->GetCellViewSize(1999), 230);
  EXPECT_EQ(scroller->GetCellView(2000), nullptr);
  EXPECT_EQ(scroller->GetCellView(-1), nullptr);
  // Frame n asks for posts 3n to 3n + 3: 0 to 3, then 3 to 6, up to 147 to 150. That is 200
  // requests, four in each frame, and four rows have to serve them all because BeginCells frees
  // them again.
  for (int frame = 0; frame < 50; ++frame) {
    scroller->BeginCells();
    for (int index = frame * 3; index < frame * 3 + 4; ++index)
      EXPECT_EQ(scroller->GetCellView(index)->item, scroller->items[std::size_t(index)]);
  }
  EXPECT_EQ(scroller->RowCount(), 4);
}

struct LinkCase {
  const char* link;
  bool opened;
};

TEST_F(NewsFeedTest, ARowOpensOnlyWebAddressesAndLogsTheOthers) {
  const LinkCase cases[] = {{"https://news.example.test/view/1", true},
                            {"HTTP://news.example.test/view/2", true},
                            {"javascript:alert(1)", false},
                            {"file:///etc/passwd", false},
                            {"", false},
                            {"https://", false}};
  auto* scroller = root->AddComponent<RssItemsScroller>();
  for (const auto& c : cases) {
    // Clears the opened addresses, so the count below is 0 or 1 for this case alone.
    engine::Screen::ResetForTests();
    auto data = std::make_shared<RssItemViewData>();
    data->link = c.link;
    scroller->SetItems({data});
    scroller->BeginCells();
    scroller->GetCellView(0)->OnClick();
    EXPECT_EQ(engine::Screen::OpenedUrls().size(), c.opened ? 1u : 0u) << c.link;
    if (c.opened) {
      EXPECT_EQ(engine::Screen::OpenedUrls().front(), c.link);
    }
  }
  EXPECT_TRUE(test_support::LogContains("not a web address, not opened: javascript:alert(1)"));
  EXPECT_TRUE(test_support::LogContains("not a web address, not opened: file:///etc/passwd"));
}

}  // namespace
}  // namespace menus_test
