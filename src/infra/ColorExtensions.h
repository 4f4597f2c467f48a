// A colour with some of its channels replaced.
#pragma once

#include <optional>

#include "infra/Color.h"

class ColorExtensions {
 public:
  // A copy of `orig` in which each given channel replaces its own.
  static constexpr Color With(const Color& orig, std::optional<float> r = std::nullopt,
                              std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                              std::optional<float> a = std::nullopt) {
    return Color(r.value_or(orig.r), g.value_or(orig.g), b.value_or(orig.b), a.value_or(orig.a));
  }
};
