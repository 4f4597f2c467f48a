// The computer's own map of land supply for one side: the worker's tables and its facade.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <utility>
#include <vector>

#include "state/NationType.h"
#include "state/SideType.h"

struct NationDepthHash {
  std::size_t operator()(const std::pair<NationType, int>& key) const {
    return std::size_t(key.first) * 1000003u ^ std::size_t(key.second);
  }
};

class AISupplyManagerSingleton {
 public:
  using HexList = std::shared_ptr<std::vector<int>>;
  using PerNation = tsl::ordered_map<NationType, HexList>;
  using PerNationAnd = tsl::ordered_map<std::pair<NationType, int>, HexList, NationDepthHash>;

  static AISupplyManagerSingleton& Instance();

  // The model of no side: a new game or a load must not read the last game's supply.
  void Reset();
  SideType side = SideType::None;
  PerNation mainSupplySourcesPerNationType;
  PerNation mainSuppliedHexesPerNationType;
  PerNation mainSuppliedHexesPerNationType_OuterRing;
  PerNationAnd virtualSuppliedHexesPerNationType;
  PerNationAnd virtualSuppliedHexesPerNationType_OuterRing;
  PerNationAnd directSupplyingHexes;
  PerNation supplyDepotCache;
  tsl::ordered_map<std::pair<NationType, int>, int, NationDepthHash> supplyDepotValueCache;
  PerNation forceHexes;
};

class AISupplyManager {
 public:
  // Air distance in hexes from a nation's combat force within which its main sources lie.
  static constexpr int MAINSOURCE_MAXDISTANCE = 6;
};
