// The loss rule check: whether the units marked as lost satisfy one row of a loss checklist.
#pragma once

#include <memory>

#include "state/GameEntityRulesData.h"

class LandForceGroup;
class NavalForceGroup;

// What a loss window hands the check: the forces it shows, which replace the loss channel's forces
// when set. Null groups mean "use the channel's".
class ILossRulesHandler {
 public:
  virtual ~ILossRulesHandler() = default;
  virtual std::shared_ptr<LandForceGroup> landForces() const = 0;
  virtual std::shared_ptr<NavalForceGroup> navalForces() const = 0;
};

// The same check binds the player's window, the automatic loss choice and the computer: it reads
// only the row, the handler's groups, the loss channel, the loss marks of the units, the battles'
// figures and the current segment, and writes only the row's isValid, so that trial marks may be
// checked again and again.
class LossRulesEntity {
 public:
  // Judges the row against the units currently marked, writes isValid and answers it. Without a
  // running game the answer is false while the row is left marked valid.
  static bool Validate(GameEntityRulesData& data, const ILossRulesHandler* handler);
};
