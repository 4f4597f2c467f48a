// List helpers with exact edge behaviour: comparison, copying, ordering, shuffling and text forms.
#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "infra/Enum.h"
#include "infra/NumberText.h"

namespace list_detail {

template <class T>
concept HasToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept PointerLike = requires(const T& value) {
  *value;
  value == nullptr;
};

// The text of one element: texts as they are, enumerations by name, numbers locale-free, objects
// by their own ToString, a null pointer as empty text.
template <class T>
std::string TextForm(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_convertible_v<const T&, const char*>) {
    const char* text = value;
    return text == nullptr ? std::string() : std::string(text);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return number_text::FormatFloat(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return number_text::FormatDouble(double(value));
  } else if constexpr (HasToString<T>) {
    return std::string(value.ToString());
  } else if constexpr (PointerLike<T>) {
    return value == nullptr ? std::string() : TextForm(*value);
  } else {
    static_assert(HasToString<T>, "the element kind has no text form");
    return {};
  }
}

}  // namespace list_detail

class ListExtensions {
 public:
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
  }

  // Same count, and every element of l1 found in l2; multiplicity is not compared, so (a, a, b)
  // and (a, b, b) count as the same. Lists of different element kinds never match, even empty.
  template <class A, class B>
  static bool HaveSameElements(const std::vector<A>& l1, const std::vector<B>& l2) {
    if constexpr (!std::is_same_v<A, B>) {
      return false;
    } else {
      if (l1.size() != l2.size()) return false;
      for (const A& item : l1)
        if (std::find(l2.begin(), l2.end(), item) == l2.end()) return false;
      return true;
    }
  }

  template <class A, class B>
  static bool HaveCommonElements(const std::vector<A>& l1, const std::vector<B>& l2) {
    if constexpr (!std::is_same_v<A, B>) {
      return false;
    } else {
      for (const A& item : l1)
        if (std::find(l2.begin(), l2.end(), item) != l2.end()) return true;
      return false;
    }
  }

  // A new list of the non-null elements in order; the input is unchanged.
  template <class T>
  requires list_detail::PointerLike<T>
  static std::vector<T> RemoveNullItems(const std::vector<T>& list) {
    std::vector<T> kept;
    for (const T& item : list)
      if (item != nullptr) kept.push_back(item);
    return kept;
  }

  // "{a, b}"; "{}" for an empty list.
  template <class T>
  static std::string ToString(const std::vector<T>& list) {
    return "{" + JoinTexts(list, ", ") + "}";
  }

  template <class T>
  static std::string Join(const std::vector<T>& list, char separator) {
    return JoinTexts(list, std::string_view(&separator, 1));
  }

  template <class T>
  static void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
  }

  // The index of the first largest value; -1 for an empty list, and also when every value is the
  // smallest int, since only a strictly greater value is taken.
  static int IndexOfMax(const std::vector<int>& list);

  // A new list of the first min(number, count) elements; empty when number is 0 or less.
  template <class T>
  static std::vector<T> FirstItems(const std::vector<T>& list, int number) {
    if (number <= 0) return {};
    std::size_t taken = std::min(std::size_t(number), list.size());
    return std::vector<T>(list.begin(), list.begin() + std::ptrdiff_t(taken));
  }

  // The last element; the kind's default (null, 0) for an empty list.
  template <class T>
  static T LastItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }

  // A copy of the list with list[i] put at newOrder[i]; an entry outside the list is skipped (its
  // position keeps the copied element) and of two entries naming one position the later wins.
  // No list when the counts differ.
  template <class T>
  static std::optional<std::vector<T>> Reorder(const std::vector<T>& list, const std::vector<int>& newOrder) {
    if (list.size() != newOrder.size()) return std::nullopt;
    std::vector<T> result = list;
    for (std::size_t i = 0; i < list.size(); ++i) {
      int position = newOrder[i];
      if (position < 0 || std::size_t(position) >= list.size()) continue;
      result[std::size_t(position)] = list[i];
    }
    return result;
  }

  // Fisher-Yates in place with the shuffle generator; nothing is drawn for fewer than 2 elements.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = int(list.size()); n >= 2; --n) {
      int k = RngRange(0, n);
      std::swap(list[std::size_t(k)], list[std::size_t(n - 1)]);
    }
  }

  // Shuffles the last nLast elements in place; the elements before them never move. Each draw
  // covers the whole tail, not only the part not yet visited, so nLast 1 still draws once.
  template <class T>
  static void ShuffleEnd(std::vector<T>& list, int nLast) {
    if (list.empty() || nLast <= 0) return;
    int count = int(list.size());
    nLast = std::min(nLast, count);
    if (nLast == count) {
      Shuffle(list);
      return;
    }
    for (int j = count - 1; j >= count - nLast; --j) {
      int k = RngRange(count - nLast, count);
      std::swap(list[std::size_t(k)], list[std::size_t(j)]);
    }
  }

  // The keys of an int-valued dictionary by decreasing value; ties keep enumeration order, and a
  // key whose value is the smallest int is left out.
  template <class Map>
  static std::vector<typename Map::key_type> SortKeysByDecreasingValue(const Map& dict) {
    std::vector<typename Map::key_type> keys;
    std::vector<int> values;
    for (const auto& [key, value] : dict) {
      keys.push_back(key);
      values.push_back(int(value));
    }
    std::vector<typename Map::key_type> sorted;
    for (std::size_t n = 0; n < keys.size(); ++n) {
      int best = IndexOfMax(values);
      if (best < 0) break;
      sorted.push_back(keys[std::size_t(best)]);
      values[std::size_t(best)] = kSmallestInt;
    }
    return sorted;
  }

  // A draw of the shuffle generator in [low, highExclusive).
  static int RngRange(int low, int highExclusive);

 private:
  static constexpr int kSmallestInt = -2147483647 - 1;

  template <class T>
  static std::string JoinTexts(const std::vector<T>& list, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += separator;
      text += list_detail::TextForm(list[i]);
    }
    return text;
  }
};
