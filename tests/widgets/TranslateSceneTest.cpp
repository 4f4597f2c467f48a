// The fixed texts of a screen, translated when it starts and again at every change of language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Folders.h"
#include "engine/headless/Headless.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "infra/TextElement.h"
#include "support/TestSupport.h"
#include "widgets/TranslateScene.h"

namespace {

// Checks translation through labels that keep their key fixed and record in shown the last text
// set. A TranslateScene on the screen's root object gives the texts on and beneath it their first
// translation during the first step, then again on each SetNewLanguage notice. The table is copied
// from a fixture into the test's assets folder, and the saved language code is English.
struct Label : engine::Component, TextElement {
  std::string key;
  std::string shown;
  // key is declared before shown, so shown copies the key after k has been moved into it; an
  // untouched label thus shows its key.
  explicit Label(std::string k) : key(std::move(k)), shown(key) {}
  std::string TextKey() const override { return key; }
  void SetText(std::string text) override { shown = std::move(text); }
  void SetFontSize(int) override {}
  void SetFont(std::shared_ptr<const FontAsset>) override {}
  void SetMargins(float) override {}
};

class TranslateSceneTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    std::string assets = Documents() + "/assets";
    std::filesystem::create_directories(assets + "/resources");
    engine::SetAssetsFolder(assets);
    test_support::WriteText(
        assets + "/resources/Translations.txt",
        test_support::ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/translations/two_languages.txt"));
    // This static hook would outlive the test, so TearDown clears it.
    LocalizeManager::savedLanguageCode = [] { return std::string("EN"); };
  }
  void TearDown() override {
    LocalizeManager::savedLanguageCode = nullptr;
    engine::SetAssetsFolder("");
    PellmoorTest::TearDown();
  }
};

TEST_F(TranslateSceneTest, EveryTextUnderTheScreenFollowsEachChangeOfLanguage) {
  auto screen = engine::SceneObject::Create("MainMenu");
  // The labels are added after this component and are still found, because the first translation
  // waits for the step below.
  screen->AddComponent<TranslateScene>();
  Label* title = screen->AddComponent<Label>("Title");
  auto hidden = engine::SceneObject::Create("Panel", screen.get());
  Label* play = hidden->AddComponent<Label>("Menu_Play");
  hidden->SetActive(false);
  Label* blank = engine::SceneObject::Create("Spacer", screen.get())->AddComponent<Label>("  ");
  Label* unknown = engine::SceneObject::Create("Extra", screen.get())->AddComponent<Label>("Not_A_Key");

  engine::Headless::Step();
  EXPECT_EQ(title->shown, "Victory");
  EXPECT_EQ(play->shown, "Play") << "inactive elements are translated too";
  EXPECT_EQ(blank->shown, "  ");
  EXPECT_EQ(unknown->shown, "Not_A_Key");

  auto options = GE::GetOrCreate<OptionGameEvent>();
  // The locale goes first: the notice translates at once, with no step in between, using the
  // language then in force.
  L::SetLocaleFromLanguage("FR");
  options->SetNewLanguage();
  EXPECT_EQ(title->shown, "Victoire");
  EXPECT_EQ(play->shown, "Jouer");
  L::SetLocaleFromLanguage("EN");
  options->SetNewLanguage();
  EXPECT_EQ(title->shown, "Victory") << "a second change translates again from the key";
  EXPECT_EQ(play->shown, "Play");
}

TEST_F(TranslateSceneTest, ADestroyedScreenNoLongerListens) {
  auto screen = engine::SceneObject::Create("Options");
  screen->AddComponent<TranslateScene>();
  screen->AddComponent<Label>("Title");
  engine::Headless::Step();
  auto options = GE::GetOrCreate<OptionGameEvent>();
  // The screen subscribed during the step above; without this check, a count of zero after Destroy
  // would prove nothing.
  EXPECT_EQ(options->onLanguageChanged.Count(), 1u);
  screen->Destroy();
  EXPECT_EQ(options->onLanguageChanged.Count(), 0u);
  options->SetNewLanguage();
}

}  // namespace
