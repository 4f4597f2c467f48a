// A recording HUD over a real window stack, the click sound's clip, and fresh interface state for each test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Screen.h"
#include "infra/AssetManager.h"
#include "infra/SoundBundle.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "widgets/BaseViewController.h"
#include "widgets/GameViewController.h"
#include "widgets/IHudOperations.h"
#include "widgets/SoundManager.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UIPainter.h"

namespace menus_test {

// How many times the effect was played since the test began.
inline int Played(const std::string& clip) {
  int count = 0;
  for (const auto& file : engine::HeadlessAudio()->Played(engine::AudioKind::Effect))
    if (file.find(clip) != std::string::npos) ++count;
  return count;
}

// Forwards the window operations to the stack it is given and records every call by name.
class RecordingHud : public IHudOperations {
 public:
  void ShowWindow(BaseViewController* window) override {
    calls.push_back("ShowWindow");
    if (stack) stack->Show(window, true);
  }
  void HideCurrentWindow() override {
    calls.push_back("HideCurrentWindow");
    if (stack) stack->HideCurrent();
  }
  void HideAllWindows() override {
    calls.push_back("HideAllWindows");
    if (stack) stack->HideAll();
  }
  BaseViewController* CurrentWindow() const override { return stack ? stack->Current() : nullptr; }
  SubWindowViewController* CurrentSubWindow() const override { return nullptr; }
  void ShowMessage(std::optional<std::string> title, const std::string& message, std::function<void()> onValidate,
                   std::function<void()> onCancel, GameMessageBoxIconType icon) override {
    calls.push_back("ShowMessage");
    lastMessage = message;
    if (box) box->Show(std::move(title), message, std::move(onValidate), std::move(onCancel), icon);
  }
  void ShowCommandPanel(bool) override { calls.push_back("ShowCommandPanel"); }
  void HideCommandPanel(bool) override { calls.push_back("HideCommandPanel"); }
  float CommandPanelWidth() const override { return panelWidth; }
  bool isUIInteractionsBlocked() const override { return blocked; }
  void HideTooltip() override { calls.push_back("HideTooltip"); }
  void HideAllSubWindows() override { calls.push_back("HideAllSubWindows"); }
  void OnEscape() override {
    calls.push_back("OnEscape");
    if (BaseViewController* current = CurrentWindow()) current->OnEscape();
  }
  void ShowRenameDuplicateWindow() override { calls.push_back("ShowRenameDuplicateWindow"); }
  void ShowSettingsWindow() override { calls.push_back("ShowSettingsWindow"); }
  void ShowLoadingScreen(LoadingScreenPostUnloadType type) override {
    calls.push_back("ShowLoadingScreen " + EnumName(type));
  }
  void StopMapSelector() override { calls.push_back("StopMapSelector"); }

  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

  GameViewController* stack = nullptr;
  UIGameMessageBox* box = nullptr;
  std::vector<std::string> calls;
  std::string lastMessage;
  float panelWidth = 0;
  bool blocked = false;
};

// A game state, the recording HUD registered, and the click sound as a clip the headless
// audio device records.
class MenusTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    engine::SetAssetsFolder(Documents() + "/assets");
    engine::SetAudioDevice(nullptr);
    engine::Screen::ResetForTests();
    SoundBundle::ResetForTests();
    SoundManager::ResetForTests();
    UIKeyShortcuts::ResetForTests();
    UINavigation::Instance().ResetForTests();
    std::string clip = Documents() + "/assets/bundles/sounds/SND_UI_Click1.wav";
    test_support::WriteText(clip, "RIFF");
    engine::SceneObject::Create("Sounds")->AddComponent<SoundManager>();
    IHudOperations::Register(hud);
  }
  void TearDown() override {
    IHudOperations::Register({});
    engine::Engine::ResetForTests();
    // A test that quits the application leaves the managers answering none.
    AssetManager::ResetForTests();
    SoundManager::ResetForTests();
    SoundBundle::ResetForTests();
    UIKeyShortcuts::ResetForTests();
    engine::SetAssetsFolder("");
    engine::Screen::ResetForTests();
    SceneViews::ResetForTests();
    GameStateTest::TearDown();
  }
  // The clicks played since the test began.
  int Clicks() const { return Played("SND_UI_Click1"); }
  std::shared_ptr<RecordingHud> hud = std::make_shared<RecordingHud>();
};

}  // namespace menus_test
