// The organise window's checklist row.
#include "screens/organize/OrganizeForceRulesEntity.h"

#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/LogUtil.h"
#include "state/GD.h"
#include "state/SceneViews.h"

// Turns the organise channel into the inputs of the shared checks and lets a checklist row judge
// itself by them. Validate gathers the mode, the forces or fleets and the two selections, asks for
// the row's own rule type, then stores and shows the verdict. Without a channel the mode reads as
// Merge and the row stays as it was.
OrganizeTFModeType OrganizeForceRulesEntity::mode() const {
  auto channel = GE::Get<OrganizeForceGameEvent>();
  return channel ? channel->mode() : OrganizeTFModeType::Merge;
}

// Left is handed over as the source and right as the target, whichever way units last moved. The
// fields of the other kind stay unset.
OrganizeForceRuleInputs OrganizeForceRulesEntity::Inputs(const OrganizeForceGameEvent& channel) {
  OrganizeForceRuleInputs in;
  in.mode = channel.mode();
  if (channel.IsLand()) {
    in.forces = channel.GetAllForces();
    if (auto* left = channel.selectedForceLeft()) in.forceFrom = left->landForce();
    if (auto* right = channel.selectedForceRight()) in.forceTo = right->landForce();
  }
  if (channel.IsNaval()) {
    in.fleets = channel.GetAllNavalForces();
    if (auto* left = channel.selectedNavalForceLeft()) in.fleetLeft = left->navalForce();
    if (auto* right = channel.selectedNavalForceRight()) in.fleetRight = right->navalForce();
  }
  in.detachingFleet = channel.detachingNavalForce();
  return in;
}

void OrganizeForceRulesEntity::Validate() {
  if (!GameRunning() || !_Data) return;
  auto channel = GE::Get<OrganizeForceGameEvent>();
  if (!channel) {
    LogUtil::LogMessage("OrganizeForceRulesEntity validate error no organise channel");
    return;
  }
  auto check = OrganizeForceRules::Check(_Data->ruleType, Inputs(*channel));
  // No answer only redraws the stored verdict.
  if (!check) {
    ShowValid(_Data->isValid);
    return;
  }
  if (check->Failed()) {
    LogUtil::LogMessage("OrganizeForceRulesEntity validate error " + check->missing);
    return;
  }
  _Data->isValid = check->valid;
  ShowValid(_Data->isValid);
}

bool OrganizeForceRulesHandler::MayValidate() const {
  auto hud = GD::hud();
  // Without a HUD nothing forbids validating.
  return !hud || hud->IsActionAuthorized(HUDAuthorizationType::OrganizeForce_Validate);
}
