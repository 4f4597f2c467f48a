// The 1812 computer side's advance after combat: the Austrian and Prussian contingents keep to
// their leash, leaving a depot behind when they go on or staying behind when they may not.
#include <algorithm>
#include <vector>

#include "ai/AISupplyManager.h"
#include "forces/LandForceAI.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "scenarios/later/CampaignInRussiaComputerSupport.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "units/LandUnit.h"

using namespace russia_computer;

namespace {

// Steps up to this many advance whole; a larger stack spreads to lessen attrition.
constexpr int ADVANCE_MAXSTEPS = 5;

struct Contingents {
  int austrian = 0;
  int prussian = 0;
  int others = 0;
};

Contingents CountCombatUnits(const LandForce& force) {
  Contingents counts;
  for (const auto& unit : force.GetLandUnits()) {
    if (!unit || !unit->IsCombat()) continue;
    if (unit->nationType() == NationType::AU)
      ++counts.austrian;
    else if (unit->nationType() == NationType::PR)
      ++counts.prussian;
    else
      ++counts.others;
  }
  return counts;
}

// The force stands in the outer ring of the nation's main supply: it leaves a depot as it goes on.
bool InOuterSupplyRing(NationType nation, int hex) {
  auto& ring = AISupplyManagerSingleton::Instance().mainSuppliedHexesPerNationType_OuterRing;
  auto found = ring.find(nation);
  if (found == ring.end() || !found->second) return false;
  return std::find(found->second->begin(), found->second->end(), hex) != found->second->end();
}

}  // namespace

void TheCampaignInRussia::AIAdvanceAfterCombat(const LandBattle* battle) {
  if (!battle) return;
  LogUtil::LogMessage("AI Advance after combat begin");
  LandForceGroup forces = battle->CommittedForces(Computer());
  forces.Shuffle();
  for (int i = forces.Count() - 1; i >= 0; --i) {
    auto force = forces[i];
    if (!force || !force->MayAdvanceAfterCombat(false)) continue;
    std::vector<int> options = force->AdvanceAfterCombatOptions();
    if (options.empty()) continue;
    const int hex = DiceUtil::RandomItemFromCollection(options);
    const Contingents before = CountCombatUnits(*force);
    if (before.austrian > 0 || before.prussian > 0) {
      LogUtil::LogMessage("AI AdvanceAU PR");
      if (ForceMayMoveIntoHex(*force, hex)) {
        if (before.austrian > 0 && InOuterSupplyRing(NationType::AU, force->hexNumber()))
          force->DetachSupplyDepot(NationColor(NationType::AU), -1);
        if (before.prussian > 0 && InOuterSupplyRing(NationType::PR, force->hexNumber()))
          force->DetachSupplyDepot(NationColor(NationType::PR), -1);
      } else {
        if (before.austrian > 0) force->DetachAllUnitsFromColor(NationColor(NationType::AU));
        if (before.prussian > 0) force->DetachAllUnitsFromColor(NationColor(NationType::PR));
        // A contingent on its own has gone whole into the stacks left behind: what remains has no
        // troops to advance with and leaves play if it is empty.
        if (force->CombatSteps(false) == 0) {
          if (force->Count() == 0) force->CleanUp(true);
          continue;
        }
      }
      const Contingents after = CountCombatUnits(*force);
      if (after.others > 0 && (after.austrian > 0 || after.prussian > 0)) {
        MoveManager::AdvanceAfterCombat(force, hex);
        continue;
      }
    }
    if (force->CombatSteps(false) <= ADVANCE_MAXSTEPS) {
      MoveManager::AdvanceAfterCombat(force, hex);
    } else {
      options.push_back(force->hexNumber());
      land_force_ai::AIDetachToLessenAttrition(*force, options, true);
    }
  }
  LogUtil::LogMessage("AI Advance after combat end");
}
