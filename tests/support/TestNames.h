// Names for the cases of a parameterised test, made of letters, digits and "_" only: gtest takes no
// other marks in a name, and a name that holds the case's printed value changes with it.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "infra/Enum.h"

namespace test_support {

// The text with every run of other marks made one "_": "battle, one step" is "battle_one_step",
// "-2" is "minus2", "0.5" is "0_5".
inline std::string PlainText(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c)) {
      name += char(c);
    } else if (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
               (name.empty() || name.back() == '_')) {
      name += "minus";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "Empty" : name;
}

// A text, a named enumerator or a number, made plain.
template <class T>
std::string PlainName(const T& value) {
  static_assert(!std::is_same_v<T, bool>, "name a flag by a word of what it means");
  if constexpr (NamedEnum<T>) {
    return PlainText(EnumName(value));
  } else if constexpr (std::is_integral_v<T>) {
    return PlainText(std::to_string(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return PlainText(text);
  } else {
    return PlainText(std::string_view(value));
  }
}

// The parts made plain and joined by "_": PlainNames("Solo", SideType::Both, 3) is "Solo_Both_3".
template <class... Parts>
std::string PlainNames(const Parts&... parts) {
  std::string name;
  ((name += (name.empty() ? "" : "_") + PlainName(parts)), ...);
  return name;
}

}  // namespace test_support
