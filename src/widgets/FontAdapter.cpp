// Font and size of a text element by font type, language and device.
#include "widgets/FontAdapter.h"

#include <cmath>

#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "infra/PathUtil.h"
#include "infra/TextElement.h"
#include "persistence/UserData.h"

namespace {
// Sets the size and the font of the text element on the adapter's own object, and sets them again
// when the resolution or the language changes. Both updates start from GetFontType, which can swap
// a hand-written type for a standard one by the user's setting. The size then follows from type
// and device, the font from language, type and device. The subscriptions last from OnEnable to
// OnDisable, and without a text element both updates do nothing.
TextElement* TextOf(const engine::Component& adapter) {
  if (!adapter.Object()) return nullptr;
  return adapter.Object()->GetComponent<TextElement>();
}
}  // namespace

void FontAdapter::ReadUserSettings() {
  // The setting is read anew at each call, so a change counts from the next update on. While
  // noHandFont is empty, GetFontType answers the type as set.
  noHandFont = [] { return UD::shared()->noHandFont; };
}

void FontAdapter::OnEnable() {
  // Both are applied at once because changes of resolution or language during the disabled time
  // did not reach the adapter.
  UpdateFontSize();
  UpdateFontStyle();
  Subscribe(true);
}

void FontAdapter::OnDisable() { Subscribe(false); }

void FontAdapter::Subscribe(bool subscribe) {
  std::shared_ptr<OptionGameEvent> options;
  if (subscribe) {
    options = GE::GetOrCreate<OptionGameEvent>();
    options->onResolutionChanged.Add(this, &FontAdapter::UpdateFontSize);
    options->onLanguageChanged.Add(this, &FontAdapter::UpdateFontStyle);
  } else if (GE::TryGet(options)) {
    options->onResolutionChanged.Remove(this, &FontAdapter::UpdateFontSize);
    options->onLanguageChanged.Remove(this, &FontAdapter::UpdateFontStyle);
  }
}

FontType FontAdapter::GetFontType() const {
  if (!noHandFont || !noHandFont()) return _FontType;
  switch (_FontType) {
    case FontType::XS:
      return FontType::Standard_XS;
    case FontType::S:
      return FontType::Standard_S;
    case FontType::M:
      return FontType::Standard_M;
    case FontType::L:
      return FontType::Standard_L;
    case FontType::XL:
      return FontType::Standard_XL;
    // XXL shares its replacement with XL, so its base size drops from 72 to 48.
    case FontType::XXL:
      return FontType::Standard_XL;
    default:
      return _FontType;
  }
}

// Base size before any mobile increase. On a mobile device XS to L take exactly the size of their
// standard counterparts, which fits FontAssetName choosing no hand-written font there: M is 30
// elsewhere but 26 on mobile, the same as Standard_M.
int FontAdapter::FontSize(FontType font, bool onMobileDevice) {
  switch (font) {
    case FontType::Standard_XXS:
      return 12;
    case FontType::XS:
      return onMobileDevice ? 15 : 18;
    case FontType::Standard_XS:
      return 15;
    case FontType::S:
      return onMobileDevice ? 20 : 22;
    case FontType::Standard_S:
      return 20;
    case FontType::M:
      return onMobileDevice ? 26 : 30;
    case FontType::Standard_M:
      return 26;
    case FontType::L:
      return onMobileDevice ? 36 : 38;
    case FontType::Standard_L:
      return 36;
    case FontType::XL:
      return 52;
    case FontType::Standard_XL:
      return 48;
    case FontType::XXL:
      return 72;
    case FontType::Standard_Variable:
    case FontType::Variable:
      return 9;
  }
  return 20;
}

float FontAdapter::IncreaseFactor(MobileSizeIncreaseType type, bool onMobileDevice) {
  if (!onMobileDevice) return 1.0f;
  switch (type) {
    case MobileSizeIncreaseType::L:
      return 1.6f;
    case MobileSizeIncreaseType::M:
      return 1.4f;
    case MobileSizeIncreaseType::S:
      return 1.2f;
    case MobileSizeIncreaseType::None:
      break;
  }
  return 1.0f;
}

// The device counts twice: it selects the base size and then switches the increase on. M with
// increase L on a mobile device gives 26 * 1.6 = 41.6, rounded to 42; elsewhere it stays 30.
int FontAdapter::FontSize(FontType font, MobileSizeIncreaseType mobile, bool onMobileDevice) {
  return FontSize(FontSize(font, onMobileDevice), mobile, onMobileDevice);
}

int FontAdapter::FontSize(int fontSize, MobileSizeIncreaseType mobile, bool onMobileDevice) {
  // Single-precision product, rounded halves to even as the default rounding mode does.
  float scaled = float(fontSize) * IncreaseFactor(mobile, onMobileDevice);
  return int(std::nearbyint(scaled));
}

bool FontAdapter::IsHandWritten(FontType font) {
  switch (font) {
    case FontType::XS:
    case FontType::S:
    case FontType::M:
    case FontType::L:
    case FontType::XL:
    case FontType::XXL:
    case FontType::Variable:
      return true;
    default:
      return false;
  }
}

std::string FontAdapter::FontAssetName(const std::string& languageCode, FontType font, bool onMobileDevice) {
  bool handWritten = IsHandWritten(font);
  // The language is tested before the type and the device: Japanese has one font for all types,
  // and Chinese only chooses between bold and plain. The hand-written font is thus left to the
  // other languages off mobile devices.
  if (languageCode == "JP") return JapaneseFontName;
  if (languageCode == "CN") return handWritten ? ChineseBoldFontName : ChinesePlainFontName;
  if (onMobileDevice || !handWritten) return PlainFontName;
  return HandWrittenFontName;
}

std::shared_ptr<FontAsset> FontAdapter::LoadFont(const std::string& fontName) {
  std::string bundle = PathUtil::Combine(PathUtil::StreamingAssetsPath(), FontsBundleName);
  if (auto font = AM::LoadResourceFromBundle<FontAsset>(bundle, fontName, true)) return font;
  // Only the hand-written font has a substitute in the bundle; any other font that fails to load
  // goes straight to the system font file, and without that file the result is null.
  if (fontName == HandWrittenFontName)
    if (auto plain = AM::LoadResourceFromBundle<FontAsset>(bundle, PlainFontName, true)) return plain;
  if (!PathUtil::FileExists(SystemFontFile)) return nullptr;
  auto system = std::make_shared<FontAsset>();
  system->name = PathUtil::FileName(SystemFontFile);
  system->filePath = SystemFontFile;
  return system;
}

void FontAdapter::UpdateFontSize() {
  TextElement* text = TextOf(*this);
  FontType type = GetFontType();
  // Standard_Variable leaves the element's size as it is, even though FontSize has a value for it.
  if (!text || type == FontType::Standard_Variable) return;
  text->SetFontSize(FontSize(type, _MobileSizeIncreaseType));
}

void FontAdapter::UpdateFontStyle() {
  TextElement* text = TextOf(*this);
  if (!text) return;
  std::string name = FontAssetName(L::LanguageCodeFromLocale(), GetFontType(), SystemUtil::isOnMobileDevice);
  auto font = LoadFont(name);
  // The hand-written font's glyphs need a margin round the text; any other font, one used in its
  // place included, needs none.
  bool handWrittenShown = font && font->name == HandWrittenFontName;
  text->SetFont(font);
  text->SetMargins(handWrittenShown ? 1.0f : 0.0f);
}

// Rules out the two languages for which FontAssetName has fonts of their own.
bool FontAdapter::UseBoldFormat() {
  std::string code = L::LanguageCodeFromLocale();
  return code != "JP" && code != "CN";
}
