// Whether the HUD's current window is of one of the kinds the counters look for.
#include "widgets/WindowKinds.h"

#include "widgets/BaseViewController.h"
#include "widgets/IHudOperations.h"

namespace {

template <class Kind>
bool Shown() {
  auto hud = IHudOperations::Registered();
  return hud && dynamic_cast<const Kind*>(hud->CurrentWindow()) != nullptr;
}

}  // namespace

bool WindowKinds::LogShown() { return Shown<LogWindowKind>(); }
bool WindowKinds::OrganizeTaskForceShown() { return Shown<OrganizeTaskForceWindowKind>(); }
bool WindowKinds::ProductionShown() { return Shown<ProductionWindowKind>(); }
