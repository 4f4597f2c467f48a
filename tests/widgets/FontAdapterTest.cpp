// Font sizes and styles of text elements by font type, language and device.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Folders.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "infra/TextElement.h"
#include "persistence/UserData.h"
#include "support/TestSupport.h"
#include "widgets/FontAdapter.h"

namespace {

using test_support::WriteText;

struct FakeText : engine::Component, TextElement {
  int size = 0;
  // Counting calls tells an element left alone from one given the value it already had.
  int sizeCalls = 0;
  std::shared_ptr<const FontAsset> font;
  int fontCalls = 0;
  // The tests expect margins of 0 or 1, so -1 shows that none was set.
  float margin = -1;
  std::string TextKey() const override { return {}; }
  void SetText(std::string) override {}
  void SetFontSize(int value) override {
    size = value;
    ++sizeCalls;
  }
  void SetFont(std::shared_ptr<const FontAsset> value) override {
    font = std::move(value);
    ++fontCalls;
  }
  void SetMargins(float value) override { margin = value; }
};

class FontAdapterTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    LogUtil::Instance();
    assets = Documents() + "/assets";
    std::filesystem::create_directories(assets + "/resources");
    engine::SetAssetsFolder(assets);
    // A header row alone gives a table with one language and no entries.
    WriteText(assets + "/resources/Translations.txt", "KEY;English\n");
    // The hook captures the fixture and reads `code` on each call. TearDown has to clear it, or a
    // later call would reach a destroyed fixture.
    LocalizeManager::savedLanguageCode = [this] { return code; };
  }
  void TearDown() override {
    FontAdapter::noHandFont = nullptr;
    LocalizeManager::savedLanguageCode = nullptr;
    engine::SetAssetsFolder("");
    AssetManager::ResetForTests();
    PellmoorTest::TearDown();
  }

  // SetUp does not create this folder, so a test that writes no font runs without a bundle.
  std::string FontsBundle() const { return assets + "/bundles/fonts"; }

  // A text element with an adapter of that type, made inactive so that the test decides when it wakes.
  std::pair<FakeText*, FontAdapter*> Element(FontType type) {
    auto object = engine::SceneObject::Create("Label");
    // On an active object the adapter would wake as soon as it is added, before its type is set
    // below.
    object->SetActive(false);
    FakeText* text = object->AddComponent<FakeText>();
    FontAdapter* adapter = object->AddComponent<FontAdapter>();
    adapter->_FontType = type;
    return {text, adapter};
  }

  std::string assets;
  std::string code = "EN";
};

// The Standard types, XL, XXL and Variable have one size for both devices, while XS, S, M and L
// are smaller on mobile. The value 99 is no member of the enum and shows the fallback of 20.
TEST_F(FontAdapterTest, BaseSizesFollowTheFontTypeAndTheDevice) {
  struct Case {
    FontType type;
    int mobile;
    int other;
  };
  const Case cases[] = {
      {FontType::Standard_XXS, 12, 12},
      {FontType::XS, 15, 18},
      {FontType::Standard_XS, 15, 15},
      {FontType::S, 20, 22},
      {FontType::Standard_S, 20, 20},
      {FontType::M, 26, 30},
      {FontType::Standard_M, 26, 26},
      {FontType::L, 36, 38},
      {FontType::Standard_L, 36, 36},
      {FontType::XL, 52, 52},
      {FontType::Standard_XL, 48, 48},
      {FontType::XXL, 72, 72},
      {FontType::Standard_Variable, 9, 9},
      {FontType::Variable, 9, 9},
      {FontType(99), 20, 20},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FontAdapter::FontSize(c.type, true), c.mobile) << EnumName(c.type);
    EXPECT_EQ(FontAdapter::FontSize(c.type, false), c.other) << EnumName(c.type);
  }
  // Without a device argument the build decides, so M gives the desktop's 30 and not 26.
  EXPECT_EQ(FontAdapter::FontSize(FontType::M), 30) << "this build is a desktop one";
}

TEST_F(FontAdapterTest, TheMobileFactorScalesSizesOnMobileDevicesOnly) {
  EXPECT_EQ(FontAdapter::IncreaseFactor(MobileSizeIncreaseType::L, true), 1.6f);
  EXPECT_EQ(FontAdapter::IncreaseFactor(MobileSizeIncreaseType::M, true), 1.4f);
  EXPECT_EQ(FontAdapter::IncreaseFactor(MobileSizeIncreaseType::S, true), 1.2f);
  EXPECT_EQ(FontAdapter::IncreaseFactor(MobileSizeIncreaseType::None, true), 1.0f);
  EXPECT_EQ(FontAdapter::IncreaseFactor(MobileSizeIncreaseType::L, false), 1.0f);

  // The product is rounded to the nearest whole number, not cut off: 41.6 goes up to 42 and 14.4
  // down to 14.
  EXPECT_EQ(FontAdapter::FontSize(FontType::M, MobileSizeIncreaseType::L, true), 42);             // 26 x 1.6 = 41.6
  EXPECT_EQ(FontAdapter::FontSize(FontType::Standard_XXS, MobileSizeIncreaseType::S, true), 14);  // 14.4
  EXPECT_EQ(FontAdapter::FontSize(FontType::Variable, MobileSizeIncreaseType::M, true), 13);      // 12.6
  // This overload takes a base size instead of a type: 25 x 1.4 = 35.
  EXPECT_EQ(FontAdapter::FontSize(25, MobileSizeIncreaseType::M, true), 35);
  EXPECT_EQ(FontAdapter::FontSize(FontType::M, MobileSizeIncreaseType::L, false), 30);
  EXPECT_EQ(FontAdapter::FontSize(17, MobileSizeIncreaseType::L), 17);
}

// Only a hook that returns true swaps the type; no hook and a hook returning false both leave it.
// XXL shares Standard_XL with XL, and Variable stays as it is, since its size is not the adapter's
// to choose.
TEST_F(FontAdapterTest, WithTheHandWrittenFontOffEachHandWrittenTypeTakesItsPlainCounterpart) {
  struct Case {
    FontType type;
    FontType plain;
  };
  const Case cases[] = {
      {FontType::XS, FontType::Standard_XS},    {FontType::S, FontType::Standard_S},
      {FontType::M, FontType::Standard_M},      {FontType::L, FontType::Standard_L},
      {FontType::XL, FontType::Standard_XL},    {FontType::XXL, FontType::Standard_XL},
      {FontType::Variable, FontType::Variable}, {FontType::Standard_S, FontType::Standard_S},
  };
  // GetFontType needs just the type and the static hook, so an adapter outside a scene object will
  // do.
  FontAdapter adapter;
  for (const auto& c : cases) {
    adapter._FontType = c.type;
    FontAdapter::noHandFont = nullptr;
    EXPECT_EQ(adapter.GetFontType(), c.type);
    FontAdapter::noHandFont = [] { return false; };
    EXPECT_EQ(adapter.GetFontType(), c.type);
    FontAdapter::noHandFont = [] { return true; };
    EXPECT_EQ(adapter.GetFontType(), c.plain) << EnumName(c.type);
  }
}

TEST_F(FontAdapterTest, TheHandWrittenFontFollowsTheUserSettings) {
  UD::ResetForTests();
  // Called once, this ties the hook to the user data; the changes below take effect without a
  // second call.
  FontAdapter::ReadUserSettings();
  FontAdapter adapter;
  adapter._FontType = FontType::M;
  EXPECT_EQ(adapter.GetFontType(), FontType::M);
  UD::shared()->SetNoHandFont(true);
  EXPECT_EQ(adapter.GetFontType(), FontType::Standard_M);
  UD::shared()->SetNoHandFont(false);
  EXPECT_EQ(adapter.GetFontType(), FontType::M);
  UD::ResetForTests();
}

// Japanese has one font for every case. Chinese uses the bold cut for hand-written types and the
// semi-bold one for Standard types. Other languages get the hand-written font only for a type that
// is not Standard on a device that is not mobile.
TEST_F(FontAdapterTest, TheFontAssetNameDependsOnLanguageStyleAndDevice) {
  struct Case {
    const char* code;
    FontType type;
    bool mobile;
    const char* name;
  };
  const Case cases[] = {
      {"JP", FontType::M, false, "SoukouMincho SDF"},
      {"JP", FontType::Standard_M, true, "SoukouMincho SDF"},
      {"CN", FontType::Standard_S, false, "SourceHanSerifCN-SemiBold SDF"},
      {"CN", FontType::S, true, "SourceHanSerifCN-Bold SDF"},
      {"EN", FontType::M, true, "SystemUIStd SDF"},
      {"FR", FontType::Standard_M, false, "SystemUIStd SDF"},
      {"FR", FontType::M, false, "HandWritten SDF"},
      {"EN", FontType::Variable, false, "HandWritten SDF"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontAdapter::FontAssetName(c.code, c.type, c.mobile), c.name) << c.code << " " << EnumName(c.type);
}

TEST_F(FontAdapterTest, AFontOfTheBundleWinsAndTheHandWrittenFontFallsBackToThePlainOne) {
  WriteText(FontsBundle() + "/SystemUIStd SDF.ttf", "plain");
  auto plain = FontAdapter::LoadFont("SystemUIStd SDF");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->filePath, FontsBundle() + "/SystemUIStd SDF.ttf");
  auto hand = FontAdapter::LoadFont("HandWritten SDF");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->filePath, plain->filePath);

  // The fallback above is not remembered: once the file exists, the same name finds it. Both .ttf
  // and .otf files are accepted.
  WriteText(FontsBundle() + "/HandWritten SDF.otf", "hand");
  EXPECT_EQ(FontAdapter::LoadFont("HandWritten SDF")->filePath, FontsBundle() + "/HandWritten SDF.otf");
}

TEST_F(FontAdapterTest, WithoutTheBundleTheSystemFontServes) {
  auto font = FontAdapter::LoadFont("SourceHanSerifCN-Bold SDF");
  // Whether the system font exists depends on the machine, so either outcome is right as long as
  // it matches the file check.
  if (PathUtil::FileExists(FontAdapter::SystemFontFile)) {
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->filePath, FontAdapter::SystemFontFile);
  } else {
    EXPECT_EQ(font, nullptr);
  }
}

TEST_F(FontAdapterTest, WakingSetsSizeFontAndMarginsAndSettingsChangesApplyAgain) {
  WriteText(FontsBundle() + "/SystemUIStd SDF.ttf", "plain");
  WriteText(FontsBundle() + "/HandWritten SDF.ttf", "hand");
  auto [text, adapter] = Element(FontType::M);
  // Activation wakes the adapter, which sets size, font and margins in one go. The hand-written
  // font comes with a margin of 1, the plain one with 0.
  adapter->Object()->SetActive(true);
  EXPECT_EQ(text->size, 30);
  ASSERT_NE(text->font, nullptr);
  EXPECT_EQ(text->font->name, "HandWritten SDF");
  EXPECT_EQ(text->margin, 1.0f);

  // Changing the hook does not touch the element; the adapter asks again when an option event
  // arrives.
  FontAdapter::noHandFont = [] { return true; };
  auto options = GE::GetOrCreate<OptionGameEvent>();
  options->SetNoHandFont();
  EXPECT_EQ(text->font->name, "SystemUIStd SDF");
  EXPECT_EQ(text->margin, 0.0f);
  options->ApplyResolution();
  // M now counts as Standard_M, whose size is 26.
  EXPECT_EQ(text->size, 26);

  adapter->Object()->SetActive(false);
  // The sum is taken after switching off, so a single further call of either kind would change it.
  int calls = text->sizeCalls + text->fontCalls;
  options->ApplyResolution();
  options->SetNewLanguage();
  EXPECT_EQ(text->sizeCalls + text->fontCalls, calls) << "an inactive adapter no longer listens";
}

TEST_F(FontAdapterTest, AnAdapterAddedToAShownElementStartsWithItsGivenType) {
  auto object = engine::SceneObject::Create("Title");
  FakeText* text = object->AddComponent<FakeText>();
  // The object is already active, so the adapter wakes while being added. The type has to come
  // with the call, and the text element has to be there before it.
  object->AddComponent<FontAdapter>(FontType::XL);
  EXPECT_EQ(text->size, 52);
  EXPECT_EQ(text->sizeCalls, 1);
}

TEST_F(FontAdapterTest, AVariableSizeIsLeftAloneButItsFontIsSet) {
  auto [text, adapter] = Element(FontType::Standard_Variable);
  adapter->Object()->SetActive(true);
  // FontSize would answer 9 for this type, but the adapter must not pass that on, as the element's
  // size is set elsewhere.
  EXPECT_EQ(text->sizeCalls, 0);
  // Without a bundle the font found depends on the machine, so the call is counted and the font
  // itself is not checked.
  EXPECT_EQ(text->fontCalls, 1);
  EXPECT_EQ(text->margin, 0.0f);
}

TEST_F(FontAdapterTest, TheHandWrittenFontMissingEverywhereGetsNoMargin) {
  WriteText(FontsBundle() + "/SystemUIStd SDF.ttf", "plain");
  auto [text, adapter] = Element(FontType::L);
  adapter->Object()->SetActive(true);
  ASSERT_NE(text->font, nullptr);
  EXPECT_EQ(text->font->name, "SystemUIStd SDF");
  // The margin follows the font that was loaded, not the one the type asked for: L wants the
  // hand-written font but ends up with the plain one.
  EXPECT_EQ(text->margin, 0.0f);
}

TEST_F(FontAdapterTest, BoldMarkUpSuitsEveryLanguageButJapaneseAndChinese) {
  struct Case {
    const char* code;
    bool bold;
  };
  const Case cases[] = {{"EN", true}, {"FR", true}, {"PL", true}, {"JP", false}, {"CN", false}};
  for (const auto& c : cases) {
    // UseBoldFormat goes by the current locale, which is set here directly, not through the
    // fixture's `code`.
    L::SetLocaleFromLanguage(c.code);
    EXPECT_EQ(FontAdapter::UseBoldFormat(), c.bold) << c.code;
  }
}

}  // namespace
