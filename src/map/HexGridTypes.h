// The enumerations of the map model: map variants, neighbour slots and the layout of the cell array.
#pragma once

#include "infra/Enum.h"

enum class MapType { MapEurope = 0, MapEuropeWithEgypt = 1, MapeuropeWithWorld = 2, Undefined = 3 };
PELLMOOR_ENUM_NAMES(MapType, MapEurope, MapEuropeWithEgypt, MapeuropeWithWorld, Undefined);

// The six neighbour slots of a cell, clockwise from the north-east; None names no slot.
enum class HexDirection { NE = 0, E = 1, SE = 2, SW = 3, W = 4, NW = 5, None = 6 };
PELLMOOR_ENUM_NAMES(HexDirection, NE, E, SE, SW, W, NW, None);

// The slot on the other side of the shared edge; None stays None.
constexpr HexDirection Opposite(HexDirection direction) {
  int d = int(direction);
  if (d < 0 || d > 5) return HexDirection::None;
  return HexDirection(d < 3 ? d + 3 : d - 3);
}

// BottomLeft: the cell array runs westward and southward from the north-east corner; TopRight
// mirrors every neighbour link of that layout.
enum class HexOffsetType { TopRight = 0, BottomLeft = 1 };
PELLMOOR_ENUM_NAMES(HexOffsetType, TopRight, BottomLeft);

// Which rows of the array (odd array row index) are shifted half a hex, and to which side.
enum class HexGridTopology { PeakNS_OddRowToTheRight = 0, PeakNS_OddRowToTheLeft = 1 };
PELLMOOR_ENUM_NAMES(HexGridTopology, PeakNS_OddRowToTheRight, PeakNS_OddRowToTheLeft);

// Which rows are one hex shorter: their first cell in the array is Hidden.
enum class HexGridRowDifference { OneMoreHexOnOddRow = 0, OneMoreHexOnEvenRow = 1, Same = 2 };
PELLMOOR_ENUM_NAMES(HexGridRowDifference, OneMoreHexOnOddRow, OneMoreHexOnEvenRow, Same);

enum class MapCameraProfilType { None = 0, SmallMap = 1 };
PELLMOOR_ENUM_NAMES(MapCameraProfilType, None, SmallMap);

// Map marks shown by the map view.
enum class CellStatusType {
  None = 0,
  LandForce = 1,
  VictoryPFR = 2,
  VictoryAFR = 4,
  StarHex = 8,
  AtSeaHex = 16,
  Flag = 32
};
PELLMOOR_FLAG_NAMES(CellStatusType, None, LandForce, VictoryPFR, VictoryAFR, StarHex, AtSeaHex, Flag);
PELLMOOR_FLAG_OPERATORS(CellStatusType)

// Results of a move check: what a force reaching the hex would do there.
enum class CellMoveStatusType {
  None = 0,
  MoveOK = 1,
  NoMove = 2,
  MoveOrigin = 4,
  Overrun = 8,
  ForcedMarch1 = 16,
  ForcedMarch2 = 32,
  ForcedMarch3 = 64,
  MoveError = 128,
  MoveErrorProhibited = 256,
  Battle = 512,
  EnemyHex = 1024,
  City = 2048,
  CityOverstacking = 4096,
  BySea = 8192
};
PELLMOOR_FLAG_NAMES(CellMoveStatusType, None, MoveOK, NoMove, MoveOrigin, Overrun, ForcedMarch1, ForcedMarch2,
                    ForcedMarch3, MoveError, MoveErrorProhibited, Battle, EnemyHex, City, CityOverstacking, BySea);
PELLMOOR_FLAG_OPERATORS(CellMoveStatusType)

// One highlight state; a cell keeps a stack of them and shows the last.
enum class CellSelectStatusType {
  None = 0,
  Action = 1,
  Focus = 2,
  OK = 3,
  LightOK = 4,
  Error = 5,
  LightError = 6,
  Warning = 7,
  LightWarning = 8,
  Info = 9,
  LightInfo = 10,
  Option = 11,
  Battle = 12,
  LightOption = 13,
  ForcedMarch1 = 14,
  ForcedMarch2 = 15,
  ForcedMarch3 = 16,
  Loss = 17,
  CountrySideProFR = 18,
  CountrySideAntiFR = 19,
  CountryNeutral = 20
};
PELLMOOR_ENUM_NAMES(CellSelectStatusType, None, Action, Focus, OK, LightOK, Error, LightError, Warning, LightWarning,
                    Info, LightInfo, Option, Battle, LightOption, ForcedMarch1, ForcedMarch2, ForcedMarch3, Loss,
                    CountrySideProFR, CountrySideAntiFR, CountryNeutral);
