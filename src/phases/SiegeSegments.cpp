// The siege segments of the active side: the siege values and dice (x800), then the sieges
// resolved against the stored dice, with the siege window for a person (x805).
#include <memory>
#include <string>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "eventlog/SiegeLogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/AllianceHooks.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "scenario/VictoryHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"

namespace {

// Resolves sieges in two steps that share die rolls stored in the scenario by hex number. The roll
// segment stores a die for the hexes of besieged enemy forces; the siege segment later reads it
// and compares it with each force's siege value. Both refresh the besieged state before relying on
// it. The forces resolved are kept in besiegedForces for the player's window, and leaving the
// segment cleans up the besieged forces and the fleets in port.
bool MayBeBesiegedAt(const Scenario* scenario, int hex) {
  return scenario && hooks::Battles(scenario)->CityMayBeBesieged(hex);
}

}  // namespace

std::string SiegeRollSegment::Title() const { return L::Str("Step_Siege_Roll"); }

bool SiegeRollSegment::PrepareRun() {
  LandForce::RegroupAllLandForcesPerHexAndPerSide(false);
  auto scenario = GD::scenario();
  for (const auto& force : GD::GetForces(false)) {
    force->CheckBesiegedState();
    // Without a scenario the last test fails for every force, so the store below is reached only
    // when there is one.
    if (!force->IsBesieged() || force->side() == side || !MayBeBesiegedAt(scenario.get(), force->hexNumber())) continue;
    // The die belongs to the hex, not the force: forces sharing a hex would all be judged by the
    // last roll stored there.
    hooks::Core(scenario)->SetSiegeDieRoll(force->hexNumber(), DiceUtil::DX(6));
  }
  return false;
}

std::string SiegeSegment::Title() const { return L::Str("Step_Siege"); }

bool SiegeSegment::PrepareRun() {
  GD::Save();
  auto scenario = GD::scenario();
  auto grid = GD::map();
  besiegedForces = std::make_shared<LandForceGroup>();
  // Candidates are gathered before any siege is resolved, so surrenders cannot disturb the pass
  // that selects them.
  LandForceGroup candidates;
  for (const auto& force : GD::GetForces(false)) {
    force->CheckBesiegedState();
    if (force->IsBesieged() && force->side() != side && MayBeBesiegedAt(scenario.get(), force->hexNumber()))
      candidates.Add(force);
  }
  for (const auto& force : GD::GetForces(false)) force->CheckInCityStatus();

  for (const auto& force : candidates) {
    const int hex = force->hexNumber();
    const int roll = hooks::Core(scenario)->GetSiegeDieRoll(hex);
    // A garrison whose city was never rolled for (a save from before its siege began, say) would
    // read 0 and surrender at once; it waits for its roll instead.
    if (roll < 1) {
      LogUtil::LogMessage("Siege of force " + std::to_string(force->number) + " at hex " + std::to_string(hex) +
                          " not resolved: no siege roll stored");
      continue;
    }
    // Added before the outcome is known, so the window also receives the forces that surrender
    // below.
    besiegedForces->Add(force);
    auto entry = std::make_shared<SiegeLogEvent>();
    entry->dieRoll = roll;
    // Copied before a possible surrender, so the log shows the value the die was compared with.
    entry->siegeValue = force->siegeValue;
    entry->rollingSide = side;
    entry->cityName = grid ? grid->GetNameAtHex(hex) : std::string();
    GD::AddLogEvent(entry);
    // A tie goes to the besieger. With a siege value of 3, rolls of 1 to 3 bring surrender and 4
    // to 6 let the force hold; a value of 0 never falls, as rolls below 1 were skipped above.
    if (force->siegeValue >= roll) force->Surrender();
  }

  LandForce::GlobalCleanUp();
  if (scenario)
    for (SideType sideToCheck : {hooks::Core(scenario)->Side(0), hooks::Core(scenario)->Side(1), SideType::None}) {
      // Tested before each check, so once an immediate victory stands the remaining sides are not
      // examined.
      if (hooks::SetUp(scenario)->HasImmediateVictory()) break;
      hooks::Victory(scenario)->CheckAutomaticVictory(sideToCheck);
    }
  // Surrenders may have changed who holds a hex, so control is settled before supply is traced.
  if (grid) grid->GlobalControlCheck();
  // The cache is reset on both sides of the supply check, so the check does not start from earlier
  // entries and its own do not outlast it.
  LandForce::ResetLimitedSupplySourceCache();
  LandForce::GlobalSupplyCheck();
  LandForce::ResetLimitedSupplySourceCache();
  return besiegedForces->Count() > 0;
}

void SiegeSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  // The old snapshots go first, so the one recorded next is the state at the start of the player's
  // phase.
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  GD::EmptyLogsSnapshots();
  GD::RecordLogsSnapshot();
  GD::hud()->ShowSiegeWindow(besiegedForces);
}

bool SiegeSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  if (!mapPiece) return false;
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const ILandForceCounter*>(component.get())) {
      auto force = counter->landForce();
      // The first land counter found decides, even when it has no force; later components are not
      // looked at.
      return force && force->IsBesieged() && force->side() != GD::SidePlayedByHumanPlayerOnThisDevice();
    }
  return false;
}

void SiegeSegment::BeforeNextSegment() {
  for (const auto& force : GD::GetForces(false)) {
    if (force->side() == side || !force->IsBesieged()) continue;
    // A besieged force with no combat steps left has its siege reset before its clean-up.
    if (force->NonDestroyedCombatSteps() == 0) force->Resetsiege();
    force->CleanUp(true);
  }
  CheckFleetsInPort();
  if (auto scenario = GD::scenario()) hooks::Alliance(scenario)->ResetAllianceCache();
  GD::ApplyTempLossAndForcePool();
}
