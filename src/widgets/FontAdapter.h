// Font and size of a text element by font type, language and device.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "infra/AssetManager.h"
#include "infra/Enum.h"
#include "infra/SystemUtil.h"

// The members without "Standard" ask for the hand-written style, the "Standard" ones for the plain style.
enum class FontType {
  Standard_XXS = 0,
  XS = 1,
  Standard_XS = 2,
  S = 3,
  Standard_S = 4,
  M = 5,
  Standard_M = 6,
  L = 7,
  Standard_L = 8,
  XL = 9,
  Standard_XL = 10,
  XXL = 11,
  Standard_Variable = 12,
  Variable = 13
};
PELLMOOR_ENUM_NAMES(FontType, Standard_XXS, XS, Standard_XS, S, Standard_S, M, Standard_M, L, Standard_L, XL,
                    Standard_XL, XXL, Standard_Variable, Variable);

// How much larger a text is drawn on a mobile device.
enum class MobileSizeIncreaseType { None = 0, S = 1, M = 2, L = 3 };
PELLMOOR_ENUM_NAMES(MobileSizeIncreaseType, None, S, M, L);

// The component on a text element that gives it the font and size of the current language and
// device. The interface's text widget draws with what it is given.
class FontAdapter : public engine::Component {
 public:
  // The type is given at creation, so that an adapter added to a shown element starts right.
  explicit FontAdapter(FontType fontType = FontType::Standard_M,
                       MobileSizeIncreaseType mobileSizeIncrease = MobileSizeIncreaseType::None)
      : _FontType(fontType), _MobileSizeIncreaseType(mobileSizeIncrease) {}

  FontType _FontType;
  MobileSizeIncreaseType _MobileSizeIncreaseType;

  // Whether the user turned the hand-written font off (the user settings install it).
  static inline std::function<bool()> noHandFont;
  // Makes noHandFont follow the user settings (done once when the interface starts).
  static void ReadUserSettings();

  // The bundle and font-asset names; the hand-written font is part of the screens' design.
  static constexpr const char* FontsBundleName = "fonts";
  static constexpr const char* PlainFontName = "SystemUIStd SDF";
  static constexpr const char* HandWrittenFontName = "HandWritten SDF";
  static constexpr const char* JapaneseFontName = "SoukouMincho SDF";
  static constexpr const char* ChinesePlainFontName = "SourceHanSerifCN-SemiBold SDF";
  static constexpr const char* ChineseBoldFontName = "SourceHanSerifCN-Bold SDF";
  // The font of the system, found at run time, when no font of the bundle serves.
  static constexpr const char* SystemFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  void OnEnable() override;
  void OnDisable() override;

  // The element's font type; with the hand-written font turned off, the plain counterpart.
  FontType GetFontType() const;
  // Sets the size of the element's text, unless its type is Standard_Variable.
  void UpdateFontSize();
  // Gives the element's text the font of the current language and its margins.
  void UpdateFontStyle();

  // The base size of a font type.
  static int FontSize(FontType font) { return FontSize(font, SystemUtil::isOnMobileDevice); }
  static int FontSize(FontType font, bool onMobileDevice);
  // The base size times the factor, to the nearest integer (a half to the even one).
  static int FontSize(FontType font, MobileSizeIncreaseType mobile) {
    return FontSize(font, mobile, SystemUtil::isOnMobileDevice);
  }
  static int FontSize(FontType font, MobileSizeIncreaseType mobile, bool onMobileDevice);
  static int FontSize(int fontSize, MobileSizeIncreaseType mobile) {
    return FontSize(fontSize, mobile, SystemUtil::isOnMobileDevice);
  }
  static int FontSize(int fontSize, MobileSizeIncreaseType mobile, bool onMobileDevice);
  static float IncreaseFactor(MobileSizeIncreaseType type) {
    return IncreaseFactor(type, SystemUtil::isOnMobileDevice);
  }
  static float IncreaseFactor(MobileSizeIncreaseType type, bool onMobileDevice);

  // The name of the font asset for a language code and font type.
  static std::string FontAssetName(const std::string& languageCode, FontType font, bool onMobileDevice);
  // The font asset of that name from the fonts bundle; the hand-written font falls back to the
  // plain one, and a font missing from the bundle to the system font. Null when none exists.
  static std::shared_ptr<FontAsset> LoadFont(const std::string& fontName);
  static bool IsHandWritten(FontType font);
  // Bold mark-up suits every language but Japanese and Chinese.
  static bool UseBoldFormat();

 private:
  void Subscribe(bool subscribe);
};
