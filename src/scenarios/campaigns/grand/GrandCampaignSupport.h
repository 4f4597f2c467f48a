// Small questions the grand campaign's rule files share: the turn, places by name, steps on a
// nation's land and scenario log entries.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "infra/Color.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandUnit;
class ScenarioLogEvent;

namespace grand_campaign {

// The current absolute turn; 0 without a sequence.
int Now();
// The hex of the place; -1 when the map does not know it or no map is loaded.
int Hex(std::string_view place);
// The side controlling the named place; None when there is none.
SideType ControllerOf(std::string_view place);
// France's counter colour: units drawn in it count as French.
::Color FrenchColor();
// The combat steps of the side's land forces standing in the nation's home territory.
int StepsOnTerritory(SideType side, NationType nationType);
// The combat steps of French-coloured units of the side's land forces standing in that territory.
int FrenchStepsOnTerritory(SideType side, NationType nationType);
// Enemy combat steps stand on the nation's land (its enemy: the side opposite to its own).
bool IsInvaded(NationType nationType);
// A unit of the nation: owned by it, or of it and owned by none.
bool BelongsTo(const LandUnit& unit, NationType nationType);
// The English ports a pro-French army may land at from across the Channel.
std::vector<int> ChannelLandingZone();
// Whether the unit is the leader of that name.
bool IsNamed(const std::shared_ptr<LandUnit>& unit, LeaderName name);
// A scenario log entry for both sides, not yet added.
std::shared_ptr<ScenarioLogEvent> Entry(const std::string& message, NationType nationType, bool major);

}  // namespace grand_campaign
