// The enumerations of the land unit model: kinds, loss causes, foreign wars, production uses, stackings.
#pragma once

#include "infra/Enum.h"

// A land unit's kind; saved by name.
enum class LandUnitType {
  None = 0,
  C = 1,
  CC = 2,
  GC = 3,
  CT = 4,
  CX = 5,
  I = 6,
  K = 7,
  IG = 8,
  GI = 9,
  L = 10,
  LB = 11,
  M = 12,
  P = 13,
  Leader = 14,
  Supply = 15,
  Production = 16,
  Production_Naval = 17,
  Production_Landwehr = 18,
  ForeignWarSupport = 19
};
PELLMOOR_ENUM_NAMES(LandUnitType, None, C, CC, GC, CT, CX, I, K, IG, GI, L, LB, M, P, Leader, Supply, Production,
                    Production_Naval, Production_Landwehr, ForeignWarSupport);

// Why a unit is destroyed; passed along, never stored.
enum class LandUnitLossCause {
  None = 0,
  Attrition = 1,
  Battle = 2,
  Disband = 3,
  Retreat = 4,
  Surrender = 5,
  Overrun = 6
};
PELLMOOR_ENUM_NAMES(LandUnitLossCause, None, Attrition, Battle, Disband, Retreat, Surrender, Overrun);

enum class ForeignWarType { None = 0, IrishRebellion = 1, RussoSwedish = 2, TurkoRussian = 3, American = 4 };
PELLMOOR_ENUM_NAMES(ForeignWarType, None, IrishRebellion, RussoSwedish, TurkoRussian, American);

// What production points may be spent on.
enum class ProductionCityType { None = 0, Production = 1, Landwehr = 2, Naval = 3 };
PELLMOOR_ENUM_NAMES(ProductionCityType, None, Production, Landwehr, Naval);

// How the organise-force, loss and list windows cut a group into stacks.
enum class OrganizeForceStackingType { Compact = 0, Losses = 1, Mixed = 2, Single = 3 };
PELLMOOR_ENUM_NAMES(OrganizeForceStackingType, Compact, Losses, Mixed, Single);
