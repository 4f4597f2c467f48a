// The production segment of a side (x540): the production die of the half, and the production
// window for a person whose nations have points to spend on the force pool.
#include <string>
#include <vector>

#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

// Rolls and saves the production die, then opens the purchase window if the side has something to
// buy and something to buy it with. PrepareRun does its housekeeping in either case and its answer
// tells whether there is work, while PlayerRun only gathers the buyers for the window. Both ask
// the same hooks for the side's nations and minor groups.
bool AnyPoints(const ProductionTriple& points) { return points.general > 0 || points.landwehr > 0 || points.naval > 0; }

}  // namespace

std::string ProductionSegment::Title() const { return L::Str("Step_Production"); }

bool ProductionSegment::PrepareRun() {
  GD::CleanForcePool();
  // Zero means not rolled yet: a die of 4 already there is kept. The roll comes before the save so
  // that the saved game holds it.
  if (dieRoll == 0) dieRoll = DiceUtil::DX(6);
  GD::Save();
  if (auto grid = GD::map()) {
    grid->ResetReplacementsPerHex();
    grid->GlobalControlCheck();
  }
  auto scenario = GD::scenario();
  return scenario && hooks::Reinforcements(scenario)->UseForcePool() && SomethingToDoThisSegment();
}

bool ProductionSegment::SomethingToDoThisSegment() const {
  auto scenario = GD::scenario();
  auto pool = GD::LandForcePoolUncloned();
  if (!scenario || !pool) return false;
  bool sideInPool = false;
  // Points are of no use without a unit of this side in the pool, so this cheaper test comes
  // first.
  for (const auto& unit : *pool)
    if (unit && unit->GetSide() == side) {
      sideInPool = true;
      break;
    }
  if (!sideInPool) return false;
  auto sequence = GD::GameSequence();
  const YearMonth now = sequence ? YearMonth(sequence->year, sequence->month) : YearMonth();
  // One nation or group with points of a single kind is enough, such as 0 general, 0 landwehr and
  // 1 naval.
  for (NationType nation : hooks::Reinforcements(scenario)->NationsWithIndivualProduction(side))
    if (AnyPoints(hooks::Reinforcements(scenario)->ProductionPoints(nation, now))) return true;
  for (MinorNationGroupType group : hooks::Reinforcements(scenario)->MinorNationsGroups(side, true))
    if (AnyPoints(hooks::Reinforcements(scenario)->ProductionPoints(group, side, now))) return true;
  return false;
}

void ProductionSegment::PlayerRun() {
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  auto scenario = GD::scenario();
  std::vector<NationType> nations;
  std::vector<MinorNationGroupType> groups;
  if (scenario) {
    nations = hooks::Reinforcements(scenario)->NationsWithIndivualProduction(side);
    groups = hooks::Reinforcements(scenario)->MinorNationsGroups(side, true);
  }
  GD::hud()->ShowProductionWindow(nations, groups);
}
