// A defensive zone of the computer opponent: hexes it holds with a capacity in combat steps per hex.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

class Hedgehog {
 public:
  Hedgehog() = default;
  Hedgehog(std::vector<int> zoneHexes, int stepsPerHex) : hexes(std::move(zoneHexes)), capacity(stepsPerHex) {}
  // A zone of size class M: every hex holds up to 5 combat steps.
  static constexpr int SIZE_M = 5;
  explicit Hedgehog(std::vector<int> zoneHexes) : Hedgehog(std::move(zoneHexes), SIZE_M) {}

  bool ContainsHex(int hex) const { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); }
  // Whether any hedgehog of the list holds the hex.
  static bool ContainsHex(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs, int hex) {
    return std::any_of(hedgehogs.begin(), hedgehogs.end(),
                       [hex](const std::shared_ptr<Hedgehog>& zone) { return zone && zone->ContainsHex(hex); });
  }

  // Every hex of the zones, zone by zone.
  static std::vector<int> AllHexes(const std::vector<std::shared_ptr<Hedgehog>>& hedgehogs) {
    std::vector<int> all;
    for (const auto& zone : hedgehogs)
      if (zone) all.insert(all.end(), zone->hexes.begin(), zone->hexes.end());
    return all;
  }

  std::vector<int> hexes;
  int capacity = 0;
};
