// Every choice of k elements of a list, enumerated lazily in lexicographic order of positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

// The loss rules try every set of units that could take a loss and stop as soon as enough good
// sets are found; with 10 of 40 units there are some 850 million sets, so they are produced one
// at a time rather than listed. For (a, b, c, d) and k = 2 the order is (a, b), (a, c), (a, d),
// (b, c), (b, d), (c, d); each combination keeps source order.
template <class T>
class Combinations {
 public:
  // Nothing to enumerate when aLength is 0 or less, or above the number of items.
  Combinations(std::vector<T> aItems, int aLength) : m_Items(std::move(aItems)), m_Length(aLength) {}

  // Steps to the next combination; false once every combination has been seen.
  bool MoveNext() {
    if (finished) return false;
    const std::size_t n = m_Items.size();
    if (!started) {
      started = true;
      if (m_Length <= 0 || std::size_t(m_Length) > n) {
        finished = true;
        return false;
      }
      const std::size_t k = std::size_t(m_Length);
      positions.resize(k);
      current.clear();
      for (std::size_t i = 0; i < k; ++i) {
        positions[i] = i;
        current.push_back(m_Items[i]);
      }
      return true;
    }
    const std::size_t k = positions.size();
    // The rightmost place that can still move on, leaving enough items for the places after it.
    std::size_t place = k;
    while (place > 0 && positions[place - 1] == n - k + (place - 1)) --place;
    if (place == 0) {
      finished = true;
      return false;
    }
    --place;
    ++positions[place];
    current[place] = m_Items[positions[place]];
    for (std::size_t j = place + 1; j < k; ++j) {
      positions[j] = positions[j - 1] + 1;
      current[j] = m_Items[positions[j]];
    }
    return true;
  }

  // The combination reached by the last successful MoveNext.
  const std::vector<T>& Current() const { return current; }

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::vector<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::vector<T>*;
    using reference = const std::vector<T>&;

    Iterator() = default;
    explicit Iterator(Combinations* owner) : owner_(owner) {}
    reference operator*() const { return owner_->Current(); }
    pointer operator->() const { return &owner_->Current(); }
    Iterator& operator++() {
      if (!owner_->MoveNext()) owner_ = nullptr;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return owner_ == other.owner_; }

   private:
    Combinations* owner_ = nullptr;
  };

  // Single pass: begin steps to the first combination not yet seen.
  Iterator begin() { return MoveNext() ? Iterator(this) : Iterator(); }
  Iterator end() { return Iterator(); }

  // Every combination as one list: only for inputs whose count is known to be small.
  static std::vector<std::vector<T>> GetCombinations(const std::vector<T>& aItems, int aLength) {
    std::vector<std::vector<T>> result;
    Combinations combinations(aItems, aLength);
    while (combinations.MoveNext()) result.push_back(combinations.Current());
    return result;
  }

  // How many combinations an enumeration of k out of n gives, without enumerating them: C(n, k),
  // 0 for k of 0 or less (as the enumeration gives none), the largest 64-bit value when too large.
  static std::uint64_t CombinationCount(int n, int k) {
    if (k <= 0 || n < k) return 0;
    int smaller = k < n - k ? k : n - k;
    std::uint64_t count = 1;
    for (int i = 1; i <= smaller; ++i) {
      std::uint64_t factor = std::uint64_t(n - smaller + i);
      // count * factor is divisible by i at every step, so dividing first by their gcd keeps exactness.
      std::uint64_t g = Gcd(count, std::uint64_t(i));
      std::uint64_t reducedCount = count / g;
      std::uint64_t reducedI = std::uint64_t(i) / g;
      std::uint64_t reducedFactor = factor / reducedI;
      if (reducedFactor != 0 && reducedCount > std::numeric_limits<std::uint64_t>::max() / reducedFactor)
        return std::numeric_limits<std::uint64_t>::max();
      count = reducedCount * reducedFactor;
    }
    return count;
  }

 private:
  static std::uint64_t Gcd(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
      std::uint64_t t = a % b;
      a = b;
      b = t;
    }
    return a;
  }

  std::vector<T> m_Items;
  int m_Length;
  std::vector<std::size_t> positions;
  std::vector<T> current;
  bool started = false;
  bool finished = false;
};
