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
