// The checklist of the organise-task-force window: its row, which asks the organise checks of the forces as the
// player arranged them, and its handler.
#pragma once

#include "channels/OrganizeForceGameEvent.h"
#include "operations/OrganizeForceRules.h"
#include "widgets/GameEntityRulesEntity.h"
#include "widgets/GameEntityRulesHandler.h"

class OrganizeForceRulesEntity : public GameEntityRulesEntity {
 public:
  // A check that finds something missing is logged and leaves the row as it was.
  void Validate() override;
  OrganizeTFModeType mode() const;

  // What the checks read of the channel.
  static OrganizeForceRuleInputs Inputs(const OrganizeForceGameEvent& channel);
};

// Re-checks after each transfer: it listens to the channel's own update, not the common one.
class OrganizeForceRulesHandler : public GameEntityRulesHandler<OrganizeForceRulesEntity, OrganizeForceGameEvent> {
 public:
  bool MayValidate() const override;

 protected:
  CallbackList& UpdateCallback(OrganizeForceGameEvent& channel) override { return channel.onUpdate; }
};
