// The hashes of the computer's packed table keys: the tables pick a bucket from the low bits, so
// keys that differ in any part must spread over them.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "map/HexPairHash.h"

namespace {

// How many of the 1024 buckets of a table that size the keys reach.
template <class Key, class Hash>
std::size_t BucketsReached(const std::vector<Key>& keys, Hash hash) {
  std::set<std::size_t> buckets;
  for (const Key& key : keys) buckets.insert(hash(key) & 1023u);
  return buckets.size();
}

struct Case {
  std::string name;
  std::function<std::size_t()> reached;
};

// 600 hexes as the map numbers them (column * 100 + row), one side, nation or leadership: a hash
// that reads only the low bits of a packed key puts them all in one or a few buckets.
TEST(AIKeyHashTest, KeysThatDifferOnlyInTheirHexSpreadOverTheBuckets) {
  std::vector<int> hexes;
  for (int column = 10; column < 30; ++column)
    for (int row = 10; row < 40; ++row) hexes.push_back(column * 100 + row);
  const std::vector<Case> cases{
      {"hex and side",
       [&] {
         std::vector<std::pair<int, SideType>> keys;
         for (int hex : hexes) keys.emplace_back(hex, SideType::AntiFrench);
         return BucketsReached(keys, HexSideHash{});
       }},
      {"hex and nation",
       [&] {
         std::vector<HexNation> keys;
         for (int hex : hexes) keys.emplace_back(hex, NationType::AU);
         return BucketsReached(keys, HexNationHash{});
       }},
      {"leader score",
       [&] {
         std::vector<LeaderScoreKey> keys;
         for (int hex : hexes) keys.push_back(LeaderScoreKey{hex, 3, NationType::FR});
         return BucketsReached(keys, LeaderScoreKeyHash{});
       }},
      {"attack and defence hexes",
       [&] {
         std::vector<std::pair<int, int>> keys;
         for (int hex : hexes) keys.emplace_back(hex, 2530);
         return BucketsReached(keys, HexPairHash{});
       }},
      {"nation and depth",
       [&] {
         std::vector<std::pair<NationType, int>> keys;
         for (int hex : hexes) keys.emplace_back(NationType::FR, hex);
         return BucketsReached(keys, NationDepthHash{});
       }},
  };
  // 600 keys thrown at random into 1024 buckets reach about 460 of them.
  for (const Case& c : cases) EXPECT_GT(c.reached(), 400u) << c.name;
}

}  // namespace
