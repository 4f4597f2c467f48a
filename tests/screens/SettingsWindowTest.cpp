// The settings window headless: every selector reads its field when it becomes active and writes it through its setter.
#include <gtest/gtest.h>

#include <functional>

#include "engine/SceneObjectExtensions.h"
#include "engine/WindowMode.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "online/CloudServices.h"
#include "persistence/UserData.h"
#include "screens/MenusTestSupport.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "sequence/RuntimeGameEvent.h"
#include "widgets/FontAdapter.h"
#include "widgets/MusicManager.h"
#include "widgets/ScreenUtil.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObjectExtensions;

// Gives the first match in search order, or null when there is none. Objects that are switched off
// are found too, which the tests need in order to check that a selector is hidden.
template <class T>
T* Find(engine::SceneObject* root) {
  auto found = SceneObjectExtensions::GetComponentsInChildren<T>(root);
  return found.empty() ? nullptr : found.front();
}

// Searches in two steps, first the selector and then the control beneath it, because the window
// holds many toggles and sliders and a direct search would return the first of that kind. For a
// missing selector the result is null.
template <class Selector, class Control>
Control* ControlOf(engine::SceneObject* root) {
  Selector* selector = Find<Selector>(root);
  return selector ? Find<Control>(selector->Object()) : nullptr;
}

// Counts the announcements of the option channel.
struct OptionCounts {
  int language = 0, resolution = 0, music = 0, sounds = 0, mapEffects = 0;
  // The handlers are static functions without an object of their own, so they reach the counters
  // through this pointer. Only one set of counters can listen at a time.
  static OptionCounts* current;
  static void Language() { ++current->language; }
  static void Resolution() { ++current->resolution; }
  static void Music() { ++current->music; }
  static void Sounds() { ++current->sounds; }
  static void MapEffects() { ++current->mapEffects; }
  // Must be called before the changes to be counted. The object has to stay alive and in place
  // while announcements can arrive, because the handlers write to it through its address.
  void Listen() {
    current = this;
    auto options = GE::GetOrCreate<OptionGameEvent>();
    options->onLanguageChanged.Add(&OptionCounts::Language);
    options->onResolutionChanged.Add(&OptionCounts::Resolution);
    options->onMusicVolumeChanged.Add(&OptionCounts::Music);
    options->onSoundsVolumeChanged.Add(&OptionCounts::Sounds);
    options->onMapEffectsChanged.Add(&OptionCounts::MapEffects);
  }
};
OptionCounts* OptionCounts::current = nullptr;

class SettingsWindowTest : public menus_test::MenusTest {
 protected:
  // The order matters: the translations are on the disk before the locale is chosen, and the
  // display modes and settings are ready before the window is built from them.
  void SetUp() override {
    MenusTest::SetUp();
    // The first line names the languages and each later line gives a key with its wordings. The
    // key Settings reads "Settings" in English and "Options" in French, which lets a test see from
    // the title which language is in use.
    test_support::WriteText(Documents() + "/assets/resources/Translations.txt",
                            "KEY;English;French\nSettings;Settings;Options\n"
                            "OnlineGame_PlayByEmail_Title;Play by e-mail;Partie par courriel\n"
                            "Settings_Language;Language;Langue\n");
    // The function reads the member each time it is called, so a test can change modes later and
    // the list follows at the next activation.
    UIResolutionSelector::displayModesForTests = [this] { return modes; };
    // The tests hold the shared settings object itself, so a field set here is what the window
    // reads and a setter's effect is visible here at once.
    settings = UD::shared();
    L::SetLocaleFromLanguage("EN");
    root = engine::SceneObject::Create("Canvas");
    window = SettingsViewController::Build(root.get());
  }
  // These hooks are static and would carry over into the next test. The display mode function also
  // captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override {
    UIResolutionSelector::displayModesForTests = nullptr;
    UserData::ForTests::SetWriter(nullptr);
    ScreenUtil::SetMobileForTests(false);
    MenusTest::TearDown();
  }
  void Open() { window->Show(false); }
  void Close() { window->Hide(false); }
  // Reads the file from the disk, so a check on it proves that a change was saved and not merely
  // set in memory.
  std::string SavedFile() { return test_support::ReadText(GameFolder() + "/UserData.xml"); }
  // Counts the writes of the settings file from now on, still writing it to the disk.
  int* CountSaves() {
    // The writer and the fixture share ownership of the counter, so the plain pointer returned
    // stays valid for the rest of the test even after the writer has been replaced.
    auto count = std::make_shared<int>(0);
    savesHolder = count;
    UserData::ForTests::SetWriter([count](const std::string& path, const std::string& text) {
      ++*count;
      test_support::WriteText(path, text);
      // Reporting success lets the saving code carry on as after an ordinary write.
      return SaveFileResult::Written;
    });
    return count.get();
  }

  // All three widths reach 1000 pixels, so all are offered and the positions match the dropdown:
  // index 1 is 1600 x 900.
  std::vector<ScreenMode> modes = {{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}};
  std::shared_ptr<UserData> settings;
  std::shared_ptr<engine::SceneObject> root;
  SettingsViewController* window = nullptr;
  std::shared_ptr<int> savesHolder;
};

TEST_F(SettingsWindowTest, OpensOnTheGeneralPanelWithTheDesktopSelectorsAndWithoutTheRangeSimulator) {
  Open();
  EXPECT_EQ(window->_Mode, SettingsCommandType::General);
  EXPECT_TRUE(window->_PanelGeneral->ActiveSelf());
  EXPECT_FALSE(window->_PanelMulti->ActiveSelf());
  // The button of the panel on display is hidden and the other one shown; Display2P below turns
  // both pairs round.
  EXPECT_FALSE(window->_ButtonGeneral->Object()->ActiveSelf());
  EXPECT_TRUE(window->_ButtonMulti->Object()->ActiveSelf());
  EXPECT_EQ(window->_Title->text, "Settings");
  for (engine::Component* selector : std::vector<engine::Component*>{
           Find<UIFullScreenSelector>(window->Object()), Find<UIResolutionSelector>(window->Object()),
           Find<UIMapEffectsSelector>(window->Object()), Find<UINoHandFontSelector>(window->Object()),
           Find<UITooltipSelector>(window->Object())}) {
    ASSERT_NE(selector, nullptr);
    // The whole chain of parents is checked here, since a selector switched on inside a hidden
    // panel would still not be seen. For the hidden range simulator its own switch is enough.
    EXPECT_TRUE(selector->Object()->ActiveInHierarchy()) << selector->Object()->Name();
  }
  EXPECT_FALSE(Find<UIRangeSelector>(window->Object())->Object()->ActiveSelf());
  EXPECT_EQ(Find<UITextLabel>(Find<UIGameVersion>(window->Object())->Object())->text,
            "v " + VersionManager::AppVersion());
  EXPECT_TRUE(test_support::LogContains("App product name =Pellmoor"));

  window->Display2P();
  EXPECT_EQ(window->_Title->text, "Play by e-mail");
  EXPECT_FALSE(window->_PanelGeneral->ActiveSelf());
  EXPECT_TRUE(window->_PanelMulti->ActiveSelf());
  EXPECT_TRUE(window->_ButtonGeneral->Object()->ActiveSelf());
  EXPECT_FALSE(window->_ButtonMulti->Object()->ActiveSelf());
  // Every opening starts again on the general panel.
  Close();
  Open();
  EXPECT_EQ(window->_Mode, SettingsCommandType::General);
}

TEST_F(SettingsWindowTest, OnAPhoneTheDesktopSelectorsAreAbsentAndTheRangeSimulatorShows) {
  ScreenUtil::SetMobileForTests(true);
  // A second window is needed, because the one from SetUp was built while the flag still said
  // desktop.
  auto other = SettingsViewController::Build(root.get());
  other->Show(false);
  EXPECT_FALSE(Find<UIFullScreenSelector>(other->Object())->Object()->ActiveSelf());
  EXPECT_FALSE(Find<UIResolutionSelector>(other->Object())->Object()->ActiveSelf());
  EXPECT_FALSE(Find<UIMapEffectsSelector>(other->Object())->Object()->ActiveSelf());
  EXPECT_FALSE(Find<UINoHandFontSelector>(other->Object())->Object()->ActiveSelf());
  EXPECT_FALSE(Find<UITooltipSelector>(other->Object())->Object()->ActiveSelf());
  EXPECT_TRUE(Find<UIRangeSelector>(other->Object())->Object()->ActiveSelf());
  EXPECT_TRUE(Find<UIMusicVolume>(other->Object())->Object()->ActiveInHierarchy());
}

TEST_F(SettingsWindowTest, EverySelectorReadsItsFieldEachTimeItBecomesActive) {
  // Each case can put two different values into its field and read back what the control shows.
  // The expected texts are indexed by the round.
  struct Case {
    const char* name;
    std::function<void(UserData&, int round)> store;
    std::function<std::string(engine::SceneObject*)> shown;
    std::vector<std::string> expected;  // for rounds 0 and 1
  };
  // The lambda is generic because each selector has its own type, while all of them carry a Toggle
  // beneath.
  auto toggle = [](auto* selector) { return std::string(Find<Toggle>(selector->Object())->isOn() ? "on" : "off"); };
  const std::vector<Case> cases = {
      {"full screen",
       [](UserData& u, int r) { u.fullScreen = r == 1; },
       [&](engine::SceneObject* w) { return toggle(Find<UIFullScreenSelector>(w)); },
       {"off", "on"}},
      {"map effects",
       [](UserData& u, int r) { u.mapEffects = r == 0; },
       [&](engine::SceneObject* w) { return toggle(Find<UIMapEffectsSelector>(w)); },
       {"on", "off"}},
      {"hand-written font, inverted",
       [](UserData& u, int r) { u.noHandFont = r == 0; },
       [&](engine::SceneObject* w) { return toggle(Find<UINoHandFontSelector>(w)); },
       {"off", "on"}},
      {"tooltips",
       [](UserData& u, int r) { u.toolTips = r == 1; },
       [&](engine::SceneObject* w) { return toggle(Find<UITooltipSelector>(w)); },
       {"off", "on"}},
      {"resolution",
       [](UserData& u, int r) { u.screenWidth = r ? 1280 : 1600, u.screenHeight = r ? 720 : 900; },
       [](engine::SceneObject* w) {
         auto* d = ControlOf<UIResolutionSelector, UIDropdown>(w);
         // The dropdown's value is an index into its entries, so the text is looked up to compare
         // the resolution itself and not its position.
         return d->options[std::size_t(d->value())];
       },
       {"1600 x 900", "1280 x 720"}},
      // The sliders take the stored volume on their first activation only.
      {"music volume",
       [](UserData& u, int r) { u.musicVolume = r ? 0.9f : 0.2f; },
       [](engine::SceneObject* w) {
         // Turns the volume into whole tenths, the added half rounding away float error: 0.2 gives
         // 2. Round 1 stores 0.9, which would read as 9, so the second "2" shows that the slider
         // kept its first value.
         return std::to_string(int(ControlOf<UIMusicVolume, UISlider>(w)->value() * 10 + 0.5f));
       },
       {"2", "2"}},
      {"sounds volume",
       [](UserData& u, int r) { u.soundsVolume = r ? 0.1f : 0.7f; },
       [](engine::SceneObject* w) {
         // The same rounding gives 7 for 0.7. A slider that read its field again in round 1 would
         // show 1 for 0.1.
         return std::to_string(int(ControlOf<UISoundsVolume, UISlider>(w)->value() * 10 + 0.5f));
       },
       {"7", "7"}},
  };
  for (int round = 0; round < 2; ++round) {
    // The fields are written directly while the window is closed, without the setters, so only the
    // activation that follows can bring them to the controls.
    for (const Case& c : cases) c.store(*settings, round);
    Open();
    for (const Case& c : cases) EXPECT_EQ(c.shown(window->Object()), c.expected[std::size_t(round)]) << c.name;
    // Closing is what makes the next Open a fresh activation; without it round 1 would still show
    // the values of round 0.
    Close();
  }

  // The e-mail and name inputs sit on the play-by-e-mail panel and read when it is shown.
  settings->email = "marshal@example.org";
  settings->userName = "Lannes";
  Open();
  // Opening shows the general panel, so these two inputs become active, and read their fields,
  // only at this call.
  window->Display2P();
  EXPECT_EQ((ControlOf<UIEmailSelector, UIInputField>(window->Object())->text), "marshal@example.org");
  EXPECT_EQ((ControlOf<UINameSelector, UIInputField>(window->Object())->text), "Lannes");
}

TEST_F(SettingsWindowTest, EverySelectorWritesThroughItsSetterSavesAndAnnounces) {
  OptionCounts counts;
  counts.Listen();
  Open();
  // A null announcement means that none is checked for the case. The pointer to member picks the
  // counter that has to rise.
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> stored;
    const char* savedAttribute;  // in the file afterwards; null when the change removes it
    int OptionCounts::*announcement;
  };
  engine::SceneObject* w = window->Object();
  // The cases run in this order on one window and one settings object, so their effects add up.
  // Full screen is switched off first, which resets the refresh rate to 0, and the resolution
  // chosen last sets it again; the window mode checked at the end relies on both.
  const std::vector<Case> cases = {
      {"full screen off", [&] { ControlOf<UIFullScreenSelector, Toggle>(w)->SetIsOn(false); },
       [&] { return !settings->fullScreen && settings->screenRefreshRate == 0; }, nullptr, &OptionCounts::resolution},
      {"map effects on", [&] { ControlOf<UIMapEffectsSelector, Toggle>(w)->SetIsOn(true); },
       [&] { return settings->mapEffects; }, "mapEffects=\"YES\"", &OptionCounts::mapEffects},
      {"hand-written font off", [&] { ControlOf<UINoHandFontSelector, Toggle>(w)->SetIsOn(false); },
       [&] { return settings->noHandFont; }, "noHandFont=\"YES\"", &OptionCounts::language},
      {"tooltips off", [&] { ControlOf<UITooltipSelector, Toggle>(w)->SetIsOn(false); },
       [&] { return !settings->toolTips; }, nullptr, nullptr},
      {"music volume", [&] { ControlOf<UIMusicVolume, UISlider>(w)->SetValue(0.25f); },
       [&] { return settings->musicVolume == 0.25f; }, "musicVolume=\"0.25\"", &OptionCounts::music},
      {"sounds volume", [&] { ControlOf<UISoundsVolume, UISlider>(w)->SetValue(0.75f); },
       [&] { return settings->soundsVolume == 0.75f; }, "soundsVolume=\"0.75\"", &OptionCounts::sounds},
      {"resolution", [&] { ControlOf<UIResolutionSelector, UIDropdown>(w)->SetValue(1); },
       [&] { return settings->screenWidth == 1600 && settings->screenHeight == 900; }, "screenWidth=\"1600\"",
       &OptionCounts::resolution},
  };
  for (const Case& c : cases) {
    // A plain copy of the numbers. The handlers go on writing to counts, so the difference is
    // exactly what this one change announced.
    OptionCounts before = counts;
    c.change();
    EXPECT_TRUE(c.stored()) << c.name;
    if (c.savedAttribute) {
      EXPECT_NE(SavedFile().find(c.savedAttribute), std::string::npos) << c.name;
    }
    if (c.announcement) {
      // Exactly one more is asked for, so an announcement sent twice fails as well as one left
      // out.
      EXPECT_EQ(counts.*c.announcement, before.*c.announcement + 1) << c.name;
    }
  }
  // The two settings switched off have no attribute to look for in the table, so their absence
  // from the file is checked here, after all the changes.
  EXPECT_EQ(SavedFile().find("fullScreen=\"YES\""), std::string::npos);
  EXPECT_EQ(SavedFile().find("toolTips=\"YES\""), std::string::npos);
  // The toggles and the full-screen choice click; the window mode follows the settings.
  EXPECT_EQ(Clicks(), 4);
  ASSERT_FALSE(engine::WindowModes::Requested().empty());
  // The third value is the full-screen flag, false since the first case, and the 60 is the refresh
  // rate of the mode picked at index 1.
  EXPECT_EQ(engine::WindowModes::Requested().back(), (engine::WindowMode{1600, 900, false, 60}));
  EXPECT_EQ(engine::WindowModes::TargetFrameRate(), 30);

  window->Display2P();
  auto* email = ControlOf<UIEmailSelector, UIInputField>(w);
  email->Edit("ney@example.org");
  // Edit only changes the text, so the submit event is raised by hand, as Enter would do.
  email->onSubmit.Invoke(email->text);
  EXPECT_EQ(settings->email, "ney@example.org");
  // A name typed and left without Enter is kept when the panel goes away.
  auto* name = ControlOf<UINameSelector, UIInputField>(w);
  name->Edit("Michel");
  // Going back to the general panel hides the input, and that alone has to store the name.
  window->DisplayGeneral();
  EXPECT_EQ(settings->userName, "Michel");
  EXPECT_NE(SavedFile().find("userName=\"Michel\""), std::string::npos);
}

TEST_F(SettingsWindowTest, TheRangeSimulatorWritesThroughItsSetter) {
  ScreenUtil::SetMobileForTests(true);
  auto other = SettingsViewController::Build(root.get());
  other->Show(false);
  ControlOf<UIRangeSelector, Toggle>(other->Object())->SetIsOn(false);
  EXPECT_FALSE(settings->rangeSimulator);
  // One click for one change: showing the stored value in the toggle when the window opened must
  // not have clicked.
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingsWindowTest, TheHandWrittenFontToggleTurnedOffStoresNoHandFontAndTheFontsFollow) {
  // The adapter keeps its own static copy of the setting, so it is loaded first to start from the
  // stored value.
  FontAdapter::ReadUserSettings();
  Open();
  auto* toggle = ControlOf<UINoHandFontSelector, Toggle>(window->Object());
  // If the toggle were already off, switching it off would change nothing and the checks below
  // would prove nothing.
  ASSERT_TRUE(toggle->isOn());
  // The adapter exists before the change and is asked again after it, which shows that the font
  // type is worked out at each call: M becomes Standard_M without a new adapter.
  FontAdapter adapter(FontType::M);
  EXPECT_EQ(adapter.GetFontType(), FontType::M);
  toggle->SetIsOn(false);
  EXPECT_TRUE(settings->noHandFont);
  EXPECT_TRUE(FontAdapter::noHandFont());
  EXPECT_EQ(adapter.GetFontType(), FontType::Standard_M);
}

TEST_F(SettingsWindowTest, ALanguageSwitchedOnRetranslatesOpenWindowsAndOneSwitchedOffStoresNothing) {
  // Another open window with a translated text, as the main menu has.
  auto menu = engine::SceneObject::Create("Menu", root.get());
  menu->AddComponent<UITextLabel>();
  auto* localized = menu->AddComponent<UILocalizedText>();
  localized->key = "Settings_Language";
  // Gives the label its English text to begin with; the later change to "Langue" must then come
  // from the language switch, as the test does not call this again.
  localized->UpdateWording();
  EXPECT_EQ(menu->GetComponent<UITextLabel>()->text, "Language");
  Open();
  auto selectors = SceneObjectExtensions::GetComponentsInChildren<UILanguageSelector>(window->Object());
  ASSERT_EQ(selectors.size(), 2u);
  UILanguageSelector* english = selectors[0];
  UILanguageSelector* french = selectors[1];
  EXPECT_EQ(english->_LanguageCode, "EN");
  EXPECT_EQ(french->_LanguageCode, "FR");
  EXPECT_TRUE(english->control()->isOn());
  EXPECT_FALSE(french->control()->isOn());

  int* saves = CountSaves();
  // One language must always be chosen, so switching off the current one is undone: the toggle is
  // on again, and nothing is saved, changed or clicked.
  english->control()->SetIsOn(false);
  EXPECT_EQ(*saves, 0);
  EXPECT_EQ(settings->language, "EN");
  EXPECT_TRUE(english->control()->isOn());
  EXPECT_EQ(Clicks(), 0);

  french->control()->SetIsOn(true);
  // The counter has been running since before the refused change, so 1 means that the switch to
  // French saved once and that the toggle going off for English did not save too.
  EXPECT_EQ(*saves, 1);
  EXPECT_EQ(settings->language, "FR");
  EXPECT_EQ(LocalizeManager::savedLanguageCode(), "FR");
  EXPECT_EQ(L::LanguageCodeFromLocale(), "FR");
  EXPECT_EQ(menu->GetComponent<UITextLabel>()->text, "Langue");
  EXPECT_EQ(window->_Title->text, "Options");
  EXPECT_FALSE(english->control()->isOn());
  EXPECT_TRUE(test_support::LogContains("User Data - SetLanguage=FR"));
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingsWindowTest, VolumesMoveTheMusicAndEffectsPlayersAtOnce) {
  auto music = engine::SceneObject::Create("Music");
  // The player exists before the window opens and is never told of the volume by the test, so it
  // has to follow the slider's change by itself.
  auto* player = music->AddComponent<MusicManager>();
  Open();
  ControlOf<UIMusicVolume, UISlider>(window->Object())->SetValue(0.3f);
  ControlOf<UISoundsVolume, UISlider>(window->Object())->SetValue(0.8f);
  ASSERT_NE(player->audioSource(), nullptr);
  EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.3f);
  // No effects player was created here, so its existence is checked before its volume is read.
  ASSERT_NE(SoundManager::Instance(), nullptr);
  ASSERT_NE(SoundManager::Instance()->audioSource(), nullptr);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->audioSource()->volume(), 0.8f);
}

// Modes at least 1000 pixels wide are kept in display order, with one entry for each size. When
// none is that wide, the single widest mode is offered, so the list is empty only for a display
// without modes.
TEST_F(SettingsWindowTest, TheResolutionListFollowsTheDisplaysModes) {
  struct Case {
    const char* name;
    std::vector<ScreenMode> display;
    std::vector<ScreenMode> offered;
  };
  // In the second case the widths 640, 800 and 720 all miss the limit and 800 x 600 wins with its
  // own rate of 75. With two widths of 900 the later mode is not wider, so the first one met
  // stays.
  const std::vector<Case> cases = {
      {"modes below 1000 pixels are left out",
       {{1920, 1080, 60}, {800, 600, 60}, {1024, 768, 60}},
       {{1920, 1080, 60}, {1024, 768, 60}}},
      {"the widest mode of 800 pixels is the one offered",
       {{640, 480, 60}, {800, 600, 75}, {720, 400, 60}},
       {{800, 600, 75}}},
      {"modes that differ in refresh rate give one entry, the first's",
       {{1920, 1080, 60}, {1920, 1080, 144}},
       {{1920, 1080, 60}}},
      {"exactly 1000 pixels is offered", {{1000, 700, 60}, {999, 700, 60}}, {{1000, 700, 60}}},
      {"equal widths below 1000: the first met", {{900, 600, 60}, {900, 700, 60}}, {{900, 600, 60}}},
      {"no modes, no entries", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(UIResolutionSelector::Resolutions(c.display), c.offered) << c.name;
  EXPECT_EQ(UIResolutionSelector::ResolutionToString({1366, 768, 60}), "1366 x 768");
}

TEST_F(SettingsWindowTest, ChoosingOfTwoRatesStoresTheFirstAndAResolutionNoLongerOfferedStoresNothing) {
  // The first two modes differ only in rate and share one entry, so three modes give two lines in
  // the dropdown.
  modes = {{2560, 1440, 144}, {2560, 1440, 60}, {1920, 1080, 60}};
  settings->screenWidth = 3840;
  settings->screenHeight = 2160;
  int* saves = CountSaves();
  // Taken before opening, so the later comparison shows that merely opening the window asked for
  // no new window mode.
  std::size_t requests = engine::WindowModes::Requested().size();
  Open();
  auto* dropdown = ControlOf<UIResolutionSelector, UIDropdown>(window->Object());
  EXPECT_EQ(dropdown->options, (std::vector<std::string>{"2560 x 1440", "1920 x 1080"}));
  // The stored 3840 x 2160 is not in the list, so the dropdown rests on 1920 x 1080. That is
  // display only: the stored size must survive until the player really chooses.
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(*saves, 0);
  EXPECT_EQ(settings->screenWidth, 3840);
  EXPECT_EQ(engine::WindowModes::Requested().size(), requests);

  // Entry 0 stands for both 2560 x 1440 modes, and the rate stored is that of the first, 144 and
  // not 60.
  dropdown->SetValue(0);
  EXPECT_EQ(Find<UIResolutionSelector>(window->Object())->_LastIndex, 0);
  EXPECT_EQ(settings->screenWidth, 2560);
  EXPECT_EQ(settings->screenRefreshRate, 144);
  EXPECT_EQ(*saves, 1);
  EXPECT_EQ(engine::WindowModes::Requested().back(), (engine::WindowMode{2560, 1440, true, 144}));

  modes.clear();
  // The list is read again only on activation, so the window must be closed and opened to notice
  // that the modes are gone. An empty list must leave the value at 0.
  Close();
  Open();
  EXPECT_TRUE(dropdown->options.empty());
  EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(SettingsWindowTest, EscapeClosesInAGameAndGoesBackToTheMainMenuOutsideOne) {
  int mainMenu = 0;
  // Stands in for the way back to the main menu, so the test can count how often Escape takes it.
  window->onMainMenu = [&] { ++mainMenu; };
  Open();
  window->OnEscape();
  EXPECT_EQ(mainMenu, 1);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(hud->Count("HideCurrentWindow"), 0);

  // From here on a game is running, and the same key must ask the HUD to hide the window while the
  // main menu count stays at 1.
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  window->OnEscape();
  EXPECT_EQ(mainMenu, 1);
  EXPECT_EQ(hud->Count("HideCurrentWindow"), 1);
}

}  // namespace
