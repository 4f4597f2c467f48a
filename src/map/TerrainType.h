// The kinds of terrain a hex carries and the features of a hex side, both flag sets.
#pragma once

#include "infra/Enum.h"

// The terrain of a hex is a flag set; terrains of one category exclude each other in a hex.
enum class TerrainType {
  None = 0,
  Clear = 1,
  ClearDesert = 2,
  Forest = 4,
  Sand = 8,
  Swamp = 16,
  Lake = 32,
  LowMountain = 64,
  HighMountain = 128,
  RiverTail = 256,
  City = 512,
  MajorCity = 1024,
  Capital = 2048,
  Port = 4096,
  Hidden = 16384
};
PELLMOOR_FLAG_NAMES(TerrainType, None, Clear, ClearDesert, Forest, Sand, Swamp, Lake, LowMountain, HighMountain,
                    RiverTail, City, MajorCity, Capital, Port, Hidden);
PELLMOOR_FLAG_OPERATORS(TerrainType)

// The features of one hex side; a side may carry several.
enum class HexSideType {
  None = 0,
  MountainPass = 1,
  River = 2,
  SeaCrossing = 4,
  Bridge = 8,
  AllSea = 16,
  LandOnly = 32
};
PELLMOOR_FLAG_NAMES(HexSideType, None, MountainPass, River, SeaCrossing, Bridge, AllSea, LandOnly);
PELLMOOR_FLAG_OPERATORS(HexSideType)
