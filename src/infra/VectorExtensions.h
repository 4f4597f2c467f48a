// A vector with some of its components replaced.
#pragma once

#include <optional>

#include "infra/Vector.h"

class VectorExtensions {
 public:
  // A copy of `orig` in which each given component replaces its own.
  static constexpr Vector2 With(const Vector2& orig, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt) {
    return Vector2(x.value_or(orig.x), y.value_or(orig.y));
  }
  static constexpr Vector3 With(const Vector3& orig, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt) {
    return Vector3(x.value_or(orig.x), y.value_or(orig.y), z.value_or(orig.z));
  }
};
