// The fixed colours of the interface: selection and highlight marks, forced-march marks, theme and side colours.
#pragma once

#include "infra/Color.h"

// Holds the interface's colours as compile-time constants, each given as red, green, blue and
// alpha from 0 to 1. Nothing here has state, so the values can be used in any order and from
// anywhere.
class ImageUtil {
 public:
  static constexpr Color colorSelectFocus{0.0f, 0.270436615f, 0.349056602f, 0.3f};
  // A Light mark and its plain partner share the same red, green and blue and differ only in
  // alpha, here 0.3 against 0.7; change both together to keep the hue matched.
  static constexpr Color colorSelectLightOK{0.0f, 1.0f, 0.0f, 0.3f};
  static constexpr Color colorSelectOK{0.0f, 1.0f, 0.0f, 0.7f};
  static constexpr Color colorSelectLightError{0.1f, 0.0f, 0.0f, 0.2f};
  static constexpr Color colorSelectError{0.1f, 0.0f, 0.0f, 0.7f};
  static constexpr Color colorSelectLightWarning{1.0f, 0.75f, 0.0f, 0.2f};
  static constexpr Color colorSelectWarning{1.0f, 0.75f, 0.0f, 0.7f};
  static constexpr Color colorSelectLightInfo{1.0f, 1.0f, 1.0f, 0.3f};
  static constexpr Color colorSelectInfo{1.0f, 1.0f, 1.0f, 0.7f};
  static constexpr Color colorSelectOption{0.0f, 0.0f, 1.0f, 0.7f};
  static constexpr Color colorSelectLightOption{0.0f, 0.0f, 1.0f, 0.2f};
  static constexpr Color colorBlueBattleMovement{0.04f, 1.0f, 0.99f, 0.5f};
  // The three steps lower only green, 1 to 0.5 to 0, going from yellow through orange to red at
  // equal alpha.
  static constexpr Color colorForcedMarch1{1.0f, 1.0f, 0.0f, 0.3f};
  static constexpr Color colorForcedMarch2{1.0f, 0.5f, 0.0f, 0.3f};
  static constexpr Color colorForcedMarch3{1.0f, 0.0f, 0.0f, 0.3f};
  static constexpr Color colorMainThemeOrange{0.894f, 0.584f, 0.047f, 1.0f};
  static constexpr Color colorMainThemeBrown{0.192f, 0.039f, 0.008f, 1.0f};
  static constexpr Color colorCountryNeutral{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr Color colorCountrySide1{0.0f, 0.0f, 1.0f, 0.5f};
  static constexpr Color colorCountrySide2{1.0f, 0.0f, 0.0f, 0.5f};

  static constexpr Color mediumBlueColor() { return {0.176f, 0.525f, 0.808f, 1.0f}; }
  static constexpr Color darkBlueColor() { return {0.102f, 0.169f, 0.247f, 1.0f}; }
  // White with zero alpha: invisible when alpha-blended, yet raising only the alpha gives white,
  // not black.
  static constexpr Color transparentColor() { return {1.0f, 1.0f, 1.0f, 0.0f}; }
};
