// The fleet in battle: its commitment to a naval battle and the clean-up that cancels one.
#include "forces/NavalForce.h"
#include "operations/NavalBattle.h"
#include "sequence/CurrentSegment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"

void NavalForce::StartBattle(const NavalBattle& battle) { battleNumber = battle.number; }

std::shared_ptr<NavalBattle> NavalForce::CommittedBattle() const {
  for (const auto& [number, battle] : GD::navalBattles())
    if (battle && battle->number == battleNumber) return battle;
  return nullptr;
}

void NavalForce::CleanUp(bool synchView) {
  auto self = std::const_pointer_cast<NavalForce>(weak_from_this().lock());
  RemoveDestroyedUnits();
  if (Count() < 1) {
    if (segment_rules::CurrentSegmentIs<DeclareCombatSegment>())
      if (auto battle = CommittedBattle()) battle->Cancel();
    if (self) GD::RemoveNavalForceFromPlay(self);
  }
  if (synchView) NavalForceDisplayManager::Synchronize(self, true);
}
