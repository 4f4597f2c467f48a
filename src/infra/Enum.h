// The one name mechanism of every enumeration: exact name tables, EnumName and ParseEnum.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "infra/EnumMacros.h"

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialised for each enumeration by PELLMOOR_ENUM_NAMES or PELLMOOR_FLAG_NAMES, which list
// the members in declaration order (ascending numbers), spelled exactly as saved files write them.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumTraits<E>::entries;
};

namespace enum_detail {
template <class E>
constexpr bool Ascending() {
  const auto& entries = EnumTraits<E>::entries;
  for (std::size_t i = 1; i < std::size(entries); ++i)
    if (static_cast<long long>(entries[i - 1].value) > static_cast<long long>(entries[i].value)) return false;
  return true;
}
bool ParseSignedDecimal(std::string_view text, long long& out);
std::string_view Trim(std::string_view text);
}  // namespace enum_detail

#define PELLMOOR_ENUM_ENTRY(E, member) EnumEntry<E>{E::member, #member},
#define PELLMOOR_ENUM_TABLE(E, flags, ...)                                                                 \
  template <>                                                                                              \
  struct EnumTraits<E> {                                                                                   \
    static constexpr bool isFlags = flags;                                                                 \
    static constexpr EnumEntry<E> entries[] = {PELLMOOR_PP_FOR_EACH(PELLMOOR_ENUM_ENTRY, E, __VA_ARGS__)}; \
  };                                                                                                       \
  static_assert(enum_detail::Ascending<E>(), #E " names must be listed in ascending order")

// Names of a plain enumeration, in declaration order.
#define PELLMOOR_ENUM_NAMES(E, ...) PELLMOOR_ENUM_TABLE(E, false, __VA_ARGS__)
// Names of a flag set: a combination is written as its number, and read back from that number or
// from its member names joined by commas.
#define PELLMOOR_FLAG_NAMES(E, ...) PELLMOOR_ENUM_TABLE(E, true, __VA_ARGS__)

// Bit operators for flag sets.
#define PELLMOOR_FLAG_OPERATORS(E)                                                                           \
  constexpr E operator|(E a, E b) { return E(std::underlying_type_t<E>(a) | std::underlying_type_t<E>(b)); } \
  constexpr E operator&(E a, E b) { return E(std::underlying_type_t<E>(a) & std::underlying_type_t<E>(b)); } \
  constexpr E operator^(E a, E b) { return E(std::underlying_type_t<E>(a) ^ std::underlying_type_t<E>(b)); } \
  constexpr E operator~(E a) { return E(~std::underlying_type_t<E>(a)); }                                    \
  constexpr E& operator|=(E& a, E b) { return a = a | b; }                                                   \
  constexpr E& operator&=(E& a, E b) { return a = a & b; }

template <class E>
constexpr auto ToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

// True when every bit of `flags` is set in `value`.
template <class E>
constexpr bool HasAllFlags(E value, E flags) {
  return (ToUnderlying(value) & ToUnderlying(flags)) == ToUnderlying(flags);
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
  return std::size(EnumTraits<E>::entries);
}

// Every member in ascending order of its number.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTraits<E>::entries) values.push_back(entry.value);
  return values;
}

// The member name; any other value, a combination of flags included, as its number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& entry : EnumTraits<E>::entries)
    if (entry.value == value) return std::string(entry.name);
  return std::to_string(static_cast<long long>(ToUnderlying(value)));
}

// A member name (case significant, blanks around ignored), a signed decimal number, or
// comma-joined names giving the union of their numbers; anything else gives `fallback`.
template <NamedEnum E>
E ParseEnum(std::string_view text, E fallback) {
  using U = std::underlying_type_t<E>;
  std::string_view trimmed = enum_detail::Trim(text);
  if (trimmed.empty()) return fallback;
  for (const auto& entry : EnumTraits<E>::entries)
    if (entry.name == trimmed) return entry.value;
  long long number = 0;
  if (enum_detail::ParseSignedDecimal(trimmed, number)) return E(U(number));
  if (trimmed.find(',') == std::string_view::npos) return fallback;
  long long combined = 0;
  std::size_t start = 0;
  while (start <= trimmed.size()) {
    std::size_t comma = trimmed.find(',', start);
    std::string_view piece = enum_detail::Trim(
        trimmed.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    bool found = false;
    for (const auto& entry : EnumTraits<E>::entries)
      if (entry.name == piece) {
        combined |= static_cast<long long>(entry.value);
        found = true;
        break;
      }
    if (!found && !enum_detail::ParseSignedDecimal(piece, number)) return fallback;
    if (!found) combined |= number;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return E(U(combined));
}
