#include "widgets/WindowKinds.h"

#include "hud/HUDManager.h"

namespace {

template <class Kind>
bool Shown() {
  auto* hud = HUDManager::Instance();
  return hud && dynamic_cast<const Kind*>(hud->CurrentWindow()) != nullptr;
}

}  // namespace

bool WindowKinds::LogShown() { return Shown<LogWindowKind>(); }
bool WindowKinds::OrganizeTaskForceShown() { return Shown<OrganizeTaskForceWindowKind>(); }
bool WindowKinds::ProductionShown() { return Shown<ProductionWindowKind>(); }
