// The news panel in a real window: opened from the credits by mouse, fed by the local stand-in with two apps and
// pictures, scrolled by the wheel, a post opened by a click.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "hud/HUDManager.h"
#include "infra/AssetManager.h"
#include "online/HttpClient.h"
#include "persistence/UserData.h"
#include "scenes/MainMenuScene.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedReaderGUI.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/RssItemsScroller.h"
#include "state/SceneViews.h"
#include "support/FeedStandIn.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "ui/WindowEvents.h"
#include "view/MapFont.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

// A picture of bands in two colours, as PNG bytes.
std::string BandsPng(const std::string& folder, const std::string& name, Uint32 first, Uint32 second) {
  // Eight bands of 20 rows fill the height of 160 exactly. Band 0 is even and takes the second
  // colour, band 1 the first, and so on in turn.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 160, 32, SDL_PIXELFORMAT_RGBA32);
  for (int band = 0; band < 8; ++band) {
    SDL_Rect rect{0, band * 20, 240, 20};
    Uint32 colour = band % 2 ? first : second;
    // The colour is written 0xRRGGBB. The cast to Uint8 keeps the low byte after each shift, so
    // 0x8a2b1d gives red 0x8a, green 0x2b and blue 0x1d. SDL_MapRGB makes the pixel opaque, as the
    // format has an alpha channel.
    SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour)));
  }
  std::string path = folder + "/" + name + ".png";
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  return test_support::ReadText(path);
}

// Posts of one app, one every other day back from the date given, every second one with a picture.
std::string FeedOf(const std::string& address, const std::string& app, int posts, int firstDay) {
  // Titles go into the XML unchanged, so markup characters must already be escaped here. The
  // fourth reaches the reader with a literal <b> in its text.
  static const char* titles[] = {
      "Winter campaign update",         "Patch notes: supply and attrition",
      "New scenario: the Hundred Days", "Developer diary &lt;b&gt;not bold&lt;/b&gt; &amp; plain",
      "Balance changes to the cavalry", "Community tournament results",
      "The rulebook's new tutorial",    "A look at the naval rules"};
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>" + app + "</title>";
  for (int i = 0; i < posts; ++i) {
    // The day must stay within the month, as nothing here rolls over. Nine posts from 29 end at 29
    // - 16 = 13, and seven from 28 end at 28 - 12 = 16.
    int day = firstDay - 2 * i;
    std::string n = std::to_string(i);
    text += "<item><title>" + std::string(titles[i % 8]) + "</title><link>https://news.example.test/" + app + "/" + n +
            "</link><pubDate>Fri, " + (day < 10 ? "0" : "") + std::to_string(day) +
            " Mar 2024 10:00:00 +0000</pubDate>";
    // The picture's name is built as app, dash, index, and must match a name given to SetPicture
    // in SetUp. Even indexes carry one: five of nine posts in the first feed, four of seven in the
    // second.
    if (i % 2 == 0) text += "<enclosure url=\"" + address + "/pictures/" + app + "-" + n + ".png\"/>";
    text += "</item>";
  }
  return text + "</channel></rss>";
}

// Runs the main menu in an SDL window while the news comes over HTTP from a server inside the
// test. SetUp fills the server and points the settings at it before the scene is built. The
// helpers then push real SDL events and step frames, and the test compares what the panel shows
// with what the server heard. Addresses the game wants to open end up in a vector.
class NewsWindowTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    // The skip returns from SetUp at once but TearDown still runs, so it finds a null window.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
    HttpClient::ResetForTests();
    std::string address = news.Address();
    std::string first = BandsPng(Documents(), "first", 0x8a2b1d, 0xe0b050);
    std::string second = BandsPng(Documents(), "second", 0x1d4f8a, 0xd8d8d8);
    // Ten pictures per app are more than the feeds name, so the number fetched is decided by the
    // feeds and not by what the server has.
    for (int i = 0; i < 10; ++i) {
      news.SetPicture("first-" + std::to_string(i) + ".png", first);
      news.SetPicture("second-" + std::to_string(i) + ".png", second);
    }
    news.SetFeed("1001", FeedOf(address, "first", 9, 29));
    news.SetFeed("2002", FeedOf(address, "second", 7, 28));

    auto settings = UD::shared();
    settings->fullScreen = false;
    settings->screenWidth = 1280;
    settings->screenHeight = 800;
    settings->newsFeedEndpoint = address;
    // Each entry starts with the id its feed was registered under, followed by the name shown for
    // the app. The test later finds that name on the items.
    settings->newsFeedApps = "1001|Pellmoor|;2002|Pellmoor: The Hundred Days|";
    ASSERT_EQ(UD::Save(), SaveFileResult::Written);

    auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
    ASSERT_NE(backend, nullptr);
    // The plain pointer is taken before ownership moves to the engine. It stays usable until
    // TearDown hands the engine a null backend.
    window = backend.get();
    window_events::UseFrameClock(*window);
    engine::Engine::Instance().SetBackend(std::move(backend));
    ASSERT_TRUE(InterfaceLayer::Install(*window));
    ASSERT_TRUE(MapFont::Install());
    CounterTemplates::Register();
    UINavigation::Instance().ResetForTests();
    UIButtonQuitCurrentGame::RegisterAsQuitCurrentGame();
    // A click on a post is heard here: no browser is started by a test.
    engine::Screen::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    scene = MainMenuScene::Build();
    ASSERT_TRUE(window_events::Step(5));
  }
  void TearDown() override {
    // The window is null when the display was missing or could not be opened, and then there is
    // nothing to take down. Otherwise the interface and the font source go first, while the
    // backend still exists.
    if (window) {
      InterfaceLayer::Uninstall();
      engine::SetFontSource(nullptr);
      engine::Engine::Instance().SetBackend(nullptr);
    }
    HttpClient::ResetForTests();
    // The opener installed in SetUp captures this fixture, so it must not outlive it.
    engine::Screen::ResetForTests();
    AssetManager::ResetForTests();
    SceneViews::ResetForTests();
    UD::ResetForTests();
    GameStateTest::TearDown();
  }
  int HeardCount(const std::string& part) const { return news.HeardCount(part); }
  // Frames until nothing is on its way, the answers coming from the server's thread.
  void Settle() {
    test_support::StepUntilNoRequestPending([] { window_events::Step(); });
    window_events::Step(3);
  }
  void Shot(const std::string& name) { window_events::Shot(*window, "news/" + name); }
  // Negative notches move down the list. Each notch is an event of its own with a frame after it,
  // and the pointer is put over the target first, with two frames for the interface to notice.
  void Wheel(float x, float y, int notches) {
    SDL_WarpMouseInWindow(window->Window(), int(x), int(y));
    window_events::Step(2);
    for (int i = 0; i < std::abs(notches); ++i) {
      SDL_Event event{};
      event.type = SDL_MOUSEWHEEL;
      event.wheel.windowID = SDL_GetWindowID(window->Window());
      event.wheel.y = notches < 0 ? -1 : 1;
      SDL_PushEvent(&event);
      window_events::Step();
    }
    window_events::Step(3);
  }
  void Click(UIElement* element) {
    // The position comes from the last drawing, so the element must have been drawn at least once.
    // A failed ASSERT leaves only this helper, and the test goes on after the call.
    ASSERT_NE(element, nullptr);
    ASSERT_GT(element->drawnWidth, 0) << element->Object()->Name() << " was never drawn";
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
  }

  engine::SdlBackend* window = nullptr;
  MainMenuScene scene;
  test_support::FeedStandIn news;
  std::vector<std::string> opened;
};

TEST_F(NewsWindowTest, APersonOpensTheNewsFromTheCreditsScrollsThePostsAndOpensOne) {
  scene.mainMenu->GoToCredits();
  window_events::Step(3);
  ASSERT_TRUE(scene.credits->Object()->ActiveInHierarchy());
  // Showing the credits alone asks for no feed. The requests start with the News tab.
  EXPECT_EQ(HeardCount("/feeds/"), 0);

  auto* news = scene.credits->Object()->FindChild("Tabs")->FindChild("News")->GetComponent<UIButton>();
  Click(news);
  Settle();
  auto* gui = scene.credits->newsReader()->GetComponent<FeedReaderGUI>();
  ASSERT_NE(gui, nullptr);
  ASSERT_TRUE(gui->Object()->ActiveInHierarchy());
  EXPECT_EQ(HeardCount("/feeds/"), 2);
  // Nine posts and seven make one list, newest first across both apps: the 29th from the first
  // feed leads, then the 28th from the second.
  ASSERT_EQ(gui->items.size(), 16u);
  EXPECT_EQ(gui->items.front()->appName, "Pellmoor");
  EXPECT_EQ(gui->items[1]->appName, "Pellmoor: The Hundred Days");
  int withPictures = 0;
  for (const auto& item : gui->items) withPictures += item->image != nullptr;
  EXPECT_EQ(withPictures, 9);
  EXPECT_EQ(HeardCount("/pictures/"), 9);

  RssItemsScroller* list = gui->scroller;
  ASSERT_GT(list->drawnHeight, 230) << "the list has room for a row";
  Shot("news_1_top.png");

  Wheel(list->drawnX + list->drawnWidth / 2, list->drawnY + list->drawnHeight / 2, -12);
  EXPECT_GT(list->ScrollY(), 230);
  Shot("news_2_scrolled.png");
  // The list holds only the rows in sight, however far it was scrolled.
  EXPECT_LT(list->RowCount(), 8);

  // A row wholly in sight opens its post.
  RssItemView* row = nullptr;
  for (const auto& child : list->Object()->Children()) {
    auto* view = child->GetComponent<RssItemView>();
    // The click lands in the middle of the row, so a row cut off by the list's edge could be
    // missed. Of several that fit, the last one found is kept.
    if (view && view->item && view->drawnY >= list->drawnY &&
        view->drawnY + view->drawnHeight <= list->drawnY + list->drawnHeight)
      row = view;
  }
  ASSERT_NE(row, nullptr);
  // Copied before the click, so the comparison does not depend on what the row shows afterwards.
  std::string link = row->item->link;
  Click(row);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), link);

  // Hidden and shown again: nothing more is downloaded.
  Click(news);
  window_events::Step(2);
  // The same tab closes the panel when it is open, and the next click brings it back with its
  // items.
  EXPECT_FALSE(gui->Object()->ActiveSelf());
  Click(news);
  Settle();
  EXPECT_EQ(HeardCount("/feeds/"), 2);
  EXPECT_EQ(gui->items.size(), 16u);
}

}  // namespace
