// The feature modules' memory: the user settings of this device, read and written.
#include "persistence/UserData.h"
#include "scenario/Option.h"

bool Option_LocalAttrition::SelectedBydefault() const { return UD::shared()->localAttrition; }

void Option_LocalAttrition::Select(bool state) { UD::SetLocalAttrition(state); }

bool Option_AutoLosses::SelectedBydefault() const { return UD::shared()->autoLosses; }

void Option_AutoLosses::Select(bool state) { UD::SetAutoLosses(state); }
