// How a hex shows its state: the highlight a move status calls for, and the colour of each highlight.
#pragma once

#include "infra/Color.h"
#include "infra/Enum.h"
#include "map/HexGridTypes.h"

// What a retreat into the hex would do.
enum class CellRetreatStatusType { None = 0, OK = 1, EnemyHex = 2, City = 4, CityOverstacking = 8, Eliminated = 16 };
PELLMOOR_FLAG_NAMES(CellRetreatStatusType, None, OK, EnemyHex, City, CityOverstacking, Eliminated);
PELLMOOR_FLAG_OPERATORS(CellRetreatStatusType)

class CellDisplayManager {
 public:
  // Only single statuses colour a hex (an overrun whatever comes with it): a combination such as
  // a move into a city is left plain.
  static CellSelectStatusType Move2SelectStatus(CellMoveStatusType status);
  static CellSelectStatusType Retreat2SelectStatus(CellRetreatStatusType status);
  // The fill of a hex whose top highlight is the status; transparent white for none.
  static Color CellInnerColor(CellSelectStatusType cellStatus);
  static Color CellBorderColor(CellSelectStatusType cellStatus);
  // Every flag of status2 is in status1.
  static bool HasMoveStatus(CellMoveStatusType status1, CellMoveStatusType status2);
};
