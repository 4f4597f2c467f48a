// Conversions and stepping of enumerations, over the one enum name mechanism.
#pragma once

#include <tsl/ordered_map.h>

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "infra/Enum.h"
#include "infra/SystemUtil.h"

// "All values" below are the members in ascending order of their numbers.
template <NamedEnum T>
class EnumUtil {
 public:
  static std::vector<T> ToArray() { return EnumValues<T>(); }
  static std::vector<T> Enum2ValuesArray() { return EnumValues<T>(); }
  static std::vector<T> ToList() { return EnumValues<T>(); }

  // The names of all values; without the first one (conventionally None) when excludeNone.
  static std::vector<std::string> ToString(bool excludeNone) {
    std::vector<std::string> names;
    bool skip = excludeNone;
    for (const auto& entry : EnumTraits<T>::entries) {
      if (skip) {
        skip = false;
        continue;
      }
      names.emplace_back(entry.name);
    }
    return names;
  }

  // Number to name; a number beyond 32 bits is skipped, and of two names of one number the later stays.
  static tsl::ordered_map<int, std::string> Enum2Dictionary() {
    tsl::ordered_map<int, std::string> names;
    for (const auto& entry : EnumTraits<T>::entries) {
      auto number = ToUnderlying(entry.value);
      if (!FitsInt(number)) continue;
      names[int(number)] = std::string(entry.name);
    }
    return names;
  }

  static int EnumType2Int(T v) { return int(ToUnderlying(v)); }
  // The value of that number, named or not.
  static T Int2EnumType(int v) { return T(std::underlying_type_t<T>(v)); }

  // A name (case significant, surrounding blanks ignored), a signed decimal number, or names joined
  // by commas for their union; defaultVal for anything else. Saved games are read back with it.
  static T Str2EnumType(std::string_view v, T defaultVal) { return ParseEnum<T>(v, defaultVal); }
  static T Str2EnumType(const char* v, T defaultVal) {
    return v == nullptr ? defaultVal : ParseEnum<T>(std::string_view(v), defaultVal);
  }

  // A value drawn uniformly among all values, from the global generator.
  static T Random() {
    const auto& entries = EnumTraits<T>::entries;
    return entries[SystemUtil::RandomRange(0, int(std::size(entries)) - 1)].value;
  }

  // The value after `current`; after the last comes the first, or the second when excludeNone.
  // A value that is not a member counts as the first.
  static T Next(T current, bool excludeNone) {
    const auto& entries = EnumTraits<T>::entries;
    int count = int(std::size(entries));
    int p = PositionOf(current);
    if (p == count - 1) return entries[excludeNone && count > 1 ? 1 : 0].value;
    return entries[p + 1].value;
  }

  // The value before `current`; before the first (or a value that is not a member) comes the last.
  // Before the second comes the first, or the last when excludeNone, mirroring Next.
  static T Previous(T current, bool excludeNone) {
    const auto& entries = EnumTraits<T>::entries;
    int count = int(std::size(entries));
    int p = PositionOf(current);
    if (p >= 2) return entries[p - 1].value;
    if (p == 1 && !excludeNone) return entries[0].value;
    return entries[count - 1].value;
  }

 private:
  static int PositionOf(T value) {
    const auto& entries = EnumTraits<T>::entries;
    for (std::size_t i = 0; i < std::size(entries); ++i)
      if (entries[i].value == value) return int(i);
    return 0;
  }

  template <class N>
  static constexpr bool FitsInt(N number) {
    if constexpr (std::is_signed_v<N>) {
      long long n = number;
      return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    } else {
      unsigned long long n = number;
      return n <= unsigned(std::numeric_limits<int>::max());
    }
  }
};
