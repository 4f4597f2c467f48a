// The hash of keys packed into one integer, and of pairs of hexes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

// The hash tables find a key's bucket from the low bits of its hash alone. A key packed by
// shifting (a hex above a side, a nation or a leadership, or above another hex) keeps much of its
// variety in the high bits, and the standard hash of an integer is the integer itself: such keys
// fall into a few buckets and every look-up walks the whole run. The packed key is mixed first (the
// finaliser of MurmurHash3), so every bit of it reaches the low bits.
inline std::size_t MixedHash(std::uint64_t packed) {
  packed ^= packed >> 33;
  packed *= 0xff51afd7ed558ccdULL;
  packed ^= packed >> 33;
  packed *= 0xc4ceb9fe1a85ec53ULL;
  packed ^= packed >> 33;
  return std::size_t(packed);
}

// A pair of hexes, or a hex and another small number.
struct HexPairHash {
  std::size_t operator()(const std::pair<int, int>& pair) const noexcept {
    return MixedHash((std::uint64_t(std::uint32_t(pair.first)) << 32) | std::uint32_t(pair.second));
  }
};
