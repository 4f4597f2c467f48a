// The modes of the organise-task-force window, named by the channel that holds them and the rules that check them.
#pragma once

#include "infra/Enum.h"

// The land modes are Merge to Production, the naval modes NavalDetach to NavalMergePickUp, the
// cargo modes Load and Unload.
enum class OrganizeTFModeType {
  Merge = 0,
  Detach = 1,
  CityDetach = 2,
  CityMerge = 3,
  SiegeDetach = 4,
  Production = 5,
  NavalDetach = 6,
  NavalMerge = 7,
  NavalMergePickUp = 8,
  Load = 9,
  Unload = 10
};
PELLMOOR_ENUM_NAMES(OrganizeTFModeType, Merge, Detach, CityDetach, CityMerge, SiegeDetach, Production, NavalDetach,
                    NavalMerge, NavalMergePickUp, Load, Unload);

inline bool IsLandMode(OrganizeTFModeType mode) { return int(mode) <= int(OrganizeTFModeType::Production); }
inline bool IsNavalMode(OrganizeTFModeType mode) {
  return mode == OrganizeTFModeType::NavalDetach || mode == OrganizeTFModeType::NavalMerge ||
         mode == OrganizeTFModeType::NavalMergePickUp;
}
inline bool IsCargoMode(OrganizeTFModeType mode) {
  return mode == OrganizeTFModeType::Load || mode == OrganizeTFModeType::Unload;
}
