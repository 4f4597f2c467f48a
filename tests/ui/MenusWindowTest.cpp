// Windows, widgets, rich text and pictures in a real window: drawn, read back, reached by keyboard and mouse.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <list>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/sdl/SdlBackend.h"
#include "infra/AssetManager.h"
#include "map/MapTestSupport.h"
#include "screens/MenusTestSupport.h"
#include "ui/WindowEvents.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/LinkHandlers.h"
#include "widgets/RichText.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIEditText.h"
#include "widgets/UIFonts.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"
#include "widgets/UIToolkit.h"

namespace {

// Draws a made-up screen of game widgets in a real window, then checks it through screenshots, key
// presses and mouse clicks. The fixture puts a small map, recording doubles for the map focus and
// the HUD, and the test assets in place, and BuildScreen fills a canvas whose widgets the test
// reaches through the fixture's pointers. Input goes in as window events, and its effects are read
// from the click counters, the link ids and the hexes asked for. The window has to be open and the
// interface layer installed before the screen is built, and the modal box has to be answered
// before the widgets beneath it are tried.
class Focus : public IMapFocus {
 public:
  void CenterOnSeaArea(SeaAreaName) override {}
  void CenterOnHex(int hex) override { hexes.push_back(hex); }
  std::vector<int> hexes;
};

// The colour of a pixel of a surface, converted to RGBA.
struct Pixel {
  int r, g, b;
};
// Converts the whole surface first, so the bytes lie in the order red, green, blue, alpha whatever
// format the picture was loaded in. The caller keeps the surface; only the converted copy is
// freed. The point must lie inside the surface, as no bounds are checked.
Pixel PixelAt(SDL_Surface* surface, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are stepped by the pitch, which may be wider than the pixels. With a pitch of 400, the
  // pixel at x 10, y 2 starts at byte 2 * 400 + 10 * 4 = 840.
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  Pixel pixel{p[0], p[1], p[2]};
  SDL_FreeSurface(rgba);
  return pixel;
}
// Each channel may differ by up to 11, so 100 against 111 passes and 100 against 112 does not. The
// margin leaves room for small changes when a picture is scaled and drawn.
bool Near(Pixel a, Pixel b) { return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12; }

class MenusWindowTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Install(std::make_shared<map_test::TestGrid>(4, 3, 101));
    engine::SetAssetsFolder(PELLMOOR_TEST_FIXTURES);
    IMapFocus::Register(focus);
    IHudOperations::Register(hud);
    // The navigation is one shared instance, so focus left by an earlier test would change what
    // Tab and Return reach here.
    UINavigation::Instance().ResetForTests();
    std::filesystem::create_directories(PELLMOOR_SCREENSHOT_DIR);
  }
  // Runs after a skipped test too, when no window was opened and no screen was built.
  void TearDown() override {
    IHudOperations::Register({});
    // The toolkit and the pictures' textures go before the window that the engine owns.
    InterfaceLayer::Uninstall();
    engine::Engine::ResetForTests();
    AssetManager::ResetForTests();
    engine::SetAssetsFolder("");
    MapTest::TearDown();
  }

  bool Step(int frames = 1) { return window_events::Step(frames); }
  void Key(SDL_Scancode scancode) { window_events::Key(window->Window(), scancode); }
  void Click(float x, float y) { window_events::Click(window->Window(), x, y); }
  std::string Shot(const std::string& name) { return window_events::Shot(*window, name); }

  // A window of the game with the widgets of this piece, and the HUD's message box above it.
  void BuildScreen() {
    canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<UICanvas>();
    auto screen = engine::SceneObject::Create("Orders", canvas.get());
    screen->AddComponent<RectTransform>();
    auto* panel = screen->AddComponent<UIPanel>();
    panel->backgroundPicture = "UI_Fond_OptionsMenu";
    panel->padding = 28;
    screen->AddComponent<ClassicViewController>();

    auto titleBg = engine::SceneObject::Create("TitleBg", screen.get());
    auto* band = titleBg->AddComponent<UIBackground>();
    band->height = 54;
    auto* title = engine::SceneObject::Create("Title", titleBg.get())->AddComponent<UITextLabel>();
    title->text = "Army of Italy - orders of the day";
    title->bold = true;
    title->fontSize = 30;
    title->margin = 10;
    title->alignment = UITextAlignment::Centre;

    auto buttons = engine::SceneObject::Create("Buttons", screen.get());
    buttons->AddComponent<UIHorizontalLayout>()->spacing = 18;
    const char* captions[] = {"Orders", "Journal", "Settings"};
    for (const char* caption : captions) {
      auto object = engine::SceneObject::Create(caption, buttons.get());
      auto* button = object->AddComponent<UIButton>();
      button->caption = caption;
      button->preferredSize = {190, 50};
      object->AddComponent<UIButtonScaleOnMouseOver>();
      pressed.push_back(0);
      // The handler keeps this address after the loop goes on. It stays valid because pressed is a
      // std::list, whose elements do not move when more are added; a vector could move them.
      int* count = &pressed.back();
      button->onClick.Add([count] { ++*count; });
    }
    // Children follow the order of the captions: 0 is Orders, 1 is Journal and 2 is Settings.
    buttons->Child(1)->GetComponent<UIButton>()->picture = "Icon_Journal";
    buttons->Child(2)->GetComponent<UIButton>()->picture = "Icon_Settings";
    auto badge = engine::SceneObject::Create("Badge", buttons->Child(1));
    badge->AddComponent<CommandPanelButtonNotification>()->Set(3);

    edit = UIEditText::Build(screen.get(), "Commander");
    edit->_Title->text = "Commander";
    edit->SetValue("General Bonaparte");

    auto richObject = engine::SceneObject::Create("Report", screen.get());
    rich = richObject->AddComponent<UITextLabel>();
    rich->text =
        "Battle of <b>Rivoli</b>: <i>the Austrians fall back</i> towards "
        "<color=\"blue\"><b><link=\"202\">Mantua</link></b></color>.\nLosses: <color=red>3</color> steps<sup>*</sup>, "
        "morale <size=28>holds</size>.";
    rich->fontSize = 22;
    richObject->AddComponent<GoToHexLinkHandler>();
    // Stands beside the hex handler on the same label, so one click can be checked twice: the id
    // passed on, and the hex the map was asked to centre on.
    rich->onLinkClicked.Add([this](const std::string& id) { links.push_back(id); });

    auto typedObject = engine::SceneObject::Create("Typed", screen.get());
    typed = typedObject->AddComponent<UITextLabel>();
    // Only the opponent's part is escaped, as a message typed by a player would be. The tag in it
    // has to stay plain text.
    typed->text =
        "Message from your opponent: " + RichText::Escape("<link=\"2516\">Vienna</link> & Pressburg are mine");
    typed->color = {0.85f, 0.85f, 0.7f, 1};

    auto flags = engine::SceneObject::Create("Flags", screen.get());
    flags->AddComponent<UIHorizontalLayout>()->spacing = 12;
    for (const char* name : {"Lambda_FR", "Lambda_AU", "Lambda_EN", "Lambda_PR", "Lambda_RU", "Lambda_SP",
                             "Lambda_Ho_AFR", "HOME_PFR", "HOME_AFR", "HOME_AFRPFR", "Btn_Play_Random"}) {
      auto* flag = engine::SceneObject::Create(name, flags.get())->AddComponent<UIImage>();
      flag->picture = name;
      flag->bundle = "flag";
      flag->preferredSize = {72, 48};
    }
    auto dice = engine::SceneObject::Create("Dice", screen.get());
    dice->AddComponent<UIHorizontalLayout>()->spacing = 12;
    for (int face = 1; face <= 6; ++face) {
      auto* die = engine::SceneObject::Create("Die", dice.get())->AddComponent<UIImage>();
      die->picture = "Dice" + std::to_string(face);
      die->preferredSize = {52, 52};
      if (face == 6) die->color = {0.55f, 0.75f, 1.0f, 1};
    }
    for (const char* name : {"PFR_Seal_Victory", "AFR_Seal_Victory", "Icon_Warning"}) {
      auto* seal = engine::SceneObject::Create(name, dice.get())->AddComponent<UIImage>();
      seal->picture = name;
      seal->preferredSize = {60, 60};
    }
    // The one picture whose pixels the test compares with its file, so it has no tint and its
    // pointer is kept for its drawn place and size.
    fixture = engine::SceneObject::Create("Fixture", dice.get())->AddComponent<UIImage>();
    fixture->picture = "Quarters";
    fixture->bundle = "pictures";
    fixture->preferredSize = {96, 64};

    // Built after the Orders screen, which therefore stays child 0 of the canvas, where the test
    // looks for it.
    box = UIGameMessageBox::Build(canvas.get());
    hud->box = box;
  }

  std::shared_ptr<Focus> focus = std::make_shared<Focus>();
  std::shared_ptr<menus_test::RecordingHud> hud = std::make_shared<menus_test::RecordingHud>();
  // Borrowed: the engine owns the backend, and this pointer is good only until the engine is reset
  // in TearDown.
  engine::SdlBackend* window = nullptr;
  std::shared_ptr<engine::SceneObject> canvas;
  UIEditText* edit = nullptr;
  UITextLabel* rich = nullptr;
  UITextLabel* typed = nullptr;
  UIImage* fixture = nullptr;
  UIGameMessageBox* box = nullptr;
  std::list<int> pressed;
  std::vector<std::string> links;
};

TEST_F(MenusWindowTest, AWindowWithWidgetsRichTextAndPicturesIsDrawnAndReachedByKeyboardAndMouse) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
  auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
  ASSERT_NE(backend, nullptr);
  // Taken before the move below, which leaves backend empty.
  window = backend.get();
  window_events::UseFrameClock(*window);
  engine::Engine::Instance().SetBackend(std::move(backend));
  ASSERT_TRUE(InterfaceLayer::Install(*window));
  ASSERT_TRUE(UIFonts::Loaded()) << "DejaVu Sans comes with fonts-dejavu-core";
  BuildScreen();
  ASSERT_TRUE(UIPictures::Exists("Quarters", "pictures")) << "the fixture is decoded by SDL2_image";

  bool validated = false;
  // The cancel action does nothing, so validated turns true only if the validate action ran.
  hud->ShowMessage(
      std::string("Surrender"), "Do you really give up Mantua? <b>Your opponent wins the game.</b>",
      [&] { validated = true; }, [] {}, GameMessageBoxIconType::Warning);
  ASSERT_TRUE(Step(4));
  Shot("menus_message_box.png");

  // The keyboard alone: the modal box opens with the focus on its validate button, its default.
  Key(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(validated);
  EXPECT_FALSE(box->isVisible());
  // Frames are drawn again without the box before the picture is taken, or it could cover the
  // widgets to be read back.
  Step(2);
  std::string screen = Shot("menus_window.png");

  // The fixture picture is read back from the screen where it was drawn.
  SDL_Surface* shot = IMG_Load(screen.c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* original = IMG_Load((std::string(PELLMOOR_TEST_FIXTURES) + "/bundles/pictures/Quarters.png").c_str());
  ASSERT_NE(original, nullptr);
  // The middles of the picture's four quarters, well away from its edges. Drawn at 96 by 64, they
  // lie 24 or 72 across and 16 or 48 down.
  for (auto [fx, fy] : {std::pair{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
    Pixel expected = PixelAt(original, int(fx * float(original->w)), int(fy * float(original->h)));
    // The same fractions are applied to the drawn size, so the file and the widget need not be
    // equally large. The widget's place is used directly as a pixel of the screenshot.
    Pixel seen = PixelAt(shot, int(fixture->drawnX + fx * fixture->drawnWidth),
                         int(fixture->drawnY + fy * fixture->drawnHeight));
    EXPECT_TRUE(Near(seen, expected)) << fx << "," << fy << ": " << seen.r << " " << seen.g << " " << seen.b;
  }
  SDL_FreeSurface(original);
  SDL_FreeSurface(shot);

  // A player's link is shown as typed: nothing in it is a link.
  ASSERT_NE(typed->LastLayout(), nullptr);
  EXPECT_FALSE(typed->LastLayout()->LinkRect("2516"));
  EXPECT_NE(RichText::PlainText(typed->text).find("<link=\"2516\">"), std::string::npos);

  // A click on the link reaches the label's handlers with its id: the map centres on that hex.
  ASSERT_NE(rich->LastLayout(), nullptr);
  auto rect = rich->LastLayout()->LinkRect("202");
  ASSERT_TRUE(rect);
  // The link's rectangle is x, y, width, height, measured from the label's corner. With the label
  // at 40, the link at 100 and 60 wide, the click falls at 40 + 100 + 30 = 170.
  Click(rich->drawnX + (*rect)[0] + (*rect)[2] / 2, rich->drawnY + (*rect)[1] + (*rect)[3] / 2);
  // Comparing the whole list also shows that the click was passed on once, not twice.
  EXPECT_EQ(links, std::vector<std::string>{"202"});
  EXPECT_EQ(focus->hexes, std::vector<int>{202});

  // The mouse presses a button; Tab and Enter press the next one.
  UIButton* orders = canvas->Child(0)->FindChild("Buttons")->Child(0)->GetComponent<UIButton>();
  Click(orders->drawnX + 20, orders->drawnY + 20);
  EXPECT_EQ(pressed.front(), 1);
  Step(8);
  Shot("menus_hover.png");
  // Tab starts from the button just clicked, Orders, and goes to Journal, whose counter is the
  // second in the list.
  Key(SDL_SCANCODE_TAB);
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(*std::next(pressed.begin()), 1);
  Shot("menus_keyboard_focus.png");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // A quit event ends the loop: the engine's step returns false once it has been read.
  EXPECT_FALSE(engine::Engine::Instance().Step());
}

}  // namespace
