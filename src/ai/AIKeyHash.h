// The hash of the computer's packed table keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

// The computer's tables find a key's bucket from the low bits of its hash alone. A key packed by
// shifting (a hex above a side, a nation or a leadership) keeps all its variety in the high bits,
// and the standard hash of an integer is the integer itself: such keys fall into a few buckets and
// every look-up walks the whole run, which grows with the number of forces. The packed key is
// mixed first (the finaliser of MurmurHash3), so every bit of it reaches the low bits.
inline std::size_t AIMixedHash(std::uint64_t packed) {
  packed ^= packed >> 33;
  packed *= 0xff51afd7ed558ccdULL;
  packed ^= packed >> 33;
  packed *= 0xc4ceb9fe1a85ec53ULL;
  packed ^= packed >> 33;
  return std::size_t(packed);
}

// A pair of hexes, or a hex and another small number.
struct AIHexPairHash {
  std::size_t operator()(const std::pair<int, int>& key) const noexcept {
    return AIMixedHash((std::uint64_t(std::uint32_t(key.first)) << 32) | std::uint32_t(key.second));
  }
};
