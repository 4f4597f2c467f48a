// The countries of the game and the enumerations of the nation model.
#pragma once

#include "infra/Enum.h"

// Member names are written in saved games and in keys built from them.
enum class NationType {
  Undefined = 0,
  Minor = 1,
  AU = 2,
  Ba = 3,
  Bd = 4,
  Br = 5,
  Da = 6,
  De = 7,
  Ei = 8,
  Ha = 9,
  He = 10,
  Ho = 11,
  EN = 12,
  FR = 13,
  It = 14,
  Na = 15,
  Mn = 16,
  Pm = 17,
  Po = 18,
  Pt = 19,
  PR = 20,
  Rc = 21,
  RU = 22,
  Sa = 23,
  SP = 24,
  Sw = 25,
  Sz = 26,
  TU = 27,
  Us = 28,
  We = 29,
  Wu = 30
};
PELLMOOR_ENUM_NAMES(NationType, Undefined, Minor, AU, Ba, Bd, Br, Da, De, Ei, Ha, He, Ho, EN, FR, It, Na, Mn, Pm, Po,
                    Pt, PR, Rc, RU, Sa, SP, Sw, Sz, TU, Us, We, Wu);

// How a nation reached its current side.
enum class AlignmentType { Diplomacy = 0, Invasion = 1, None = 2 };
PELLMOOR_ENUM_NAMES(AlignmentType, Diplomacy, Invasion, None);

enum class MinorNationGroupType {
  None = 0,
  Baltic = 1,
  Western = 2,
  Italian = 3,
  German = 4,
  Portugual = 5,
  AllFR = 6
};
PELLMOOR_ENUM_NAMES(MinorNationGroupType, None, Baltic, Western, Italian, German, Portugual, AllFR);
