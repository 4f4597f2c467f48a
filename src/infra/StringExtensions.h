// Failure-free parsing of attribute and resource texts into numbers, booleans, identifiers and enums.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "infra/EnumUtil.h"

// A 128-bit unique identifier, kept as its 16 bytes in the order its text writes them.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};
  bool operator==(const Guid&) const = default;
  // The hyphenated 8-4-4-4-12 form in lower case.
  std::string ToString() const;
};

// Each parser answers its fallback for text it cannot read, and never throws. A text that is
// absent altogether (a null pointer) is not a failure for the number and boolean parsers: it reads
// as 0, 0.0 or false. Numbers are read with "." as the decimal point whatever the machine's
// locale, so that a file written on one machine reads the same on every other.
class StringExtensions {
 public:
  static bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
  static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
  static bool IsNotNullOrEmpty(const char* s) { return !IsNullOrEmpty(s); }
  static bool IsNotNullOrEmpty(std::string_view s) { return !s.empty(); }

  // Optional blanks, optional sign, decimal digits, optional blanks; the value must fit 32 bits.
  static int ToInt(std::string_view s, int defaultValue);
  static int ToInt(const char* s, int defaultValue) { return s ? ToInt(std::string_view(s), defaultValue) : 0; }

  // A decimal number with optional sign and exponent, blanks around allowed; out of range fails.
  static float ToFloat(std::string_view s, float defaultValue);
  static float ToFloat(const char* s, float defaultValue) { return s ? ToFloat(std::string_view(s), defaultValue) : 0; }
  static double ToDouble(std::string_view s, double defaultValue);
  static double ToDouble(const char* s, double defaultValue) {
    return s ? ToDouble(std::string_view(s), defaultValue) : 0;
  }

  // "True" or "False" in any letter case, blanks around ignored. "YES" is not a boolean here.
  static bool ToBoolean(std::string_view s, bool defaultValue);
  static bool ToBoolean(const char* s, bool defaultValue) {
    return s ? ToBoolean(std::string_view(s), defaultValue) : false;
  }

  // 32 hexadecimal digits, plain or hyphenated 8-4-4-4-12, optionally inside braces or
  // parentheses; an absent text also gives the fallback.
  static Guid ToGuid(std::string_view s, const Guid& defaultValue);
  static Guid ToGuid(const char* s, const Guid& defaultValue) {
    return s ? ToGuid(std::string_view(s), defaultValue) : defaultValue;
  }

  // A member name, a number or comma-joined flag names, as every enumeration is read.
  template <NamedEnum T>
  static T ToEnum(std::string_view s, T defaultValue) {
    return EnumUtil<T>::Str2EnumType(s, defaultValue);
  }
  template <NamedEnum T>
  static T ToEnum(const char* s, T defaultValue) {
    return EnumUtil<T>::Str2EnumType(s, defaultValue);
  }
};
