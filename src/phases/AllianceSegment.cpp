// The alliance segment of a side (x520): the alliance roll, the diplomacy screen, and on leaving
// the committed pools, the production die cleared and every automatic victory tested.
#include <memory>

#include "eventlog/MonthlyLogEvents.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "scenario/AllianceHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "scenario/VictoryHooks.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"

// Runs a side's alliance step: it saves the game, refreshes map control, makes the alliance roll
// where the scenario asks for one and answers whether to stop on the diplomacy screen. Roll
// changes the scenario's counters and calls its hooks, so AfterAllianceCheck comes after it and
// sees the outcome. On leaving, pending losses are applied before victory is tested.
bool AllianceSegment::PrepareRun() {
  GD::Save();
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  Roll();
  auto scenario = GD::scenario();
  if (!scenario) return false;
  hooks::Alliance(scenario)->AfterAllianceCheck();
  return hooks::Alliance(scenario)->DiplomacyInUse() && hooks::Alliance(scenario)->StopOnDiplomacyScreen();
}

// The roll and diplomacy exclude each other: with diplomacy in use nothing is rolled or logged.
void AllianceSegment::Roll() {
  auto scenario = GD::scenario();
  if (!scenario || hooks::Alliance(scenario)->DiplomacyInUse() || !hooks::Alliance(scenario)->AllianceInUse() ||
      !hooks::Alliance(scenario)->AllianceMaySideRoll(side))
    return;
  const int die = DiceUtil::D6();
  const int modifier = hooks::Alliance(scenario)->AllianceDRM();
  auto entry = std::make_shared<AllianceLogEvent>();
  entry->dieRoll = die;
  entry->modifier = modifier;
  entry->rollingSide = side;
  GD::AddLogEvent(entry);
  const int total = die + modifier;
  // Die 1 with modifier -1 gives 0 and takes the first branch, 6 with +1 gives 7 and takes the
  // second; totals from 1 to 6 change nothing. The counter goes up before the hook, so the hook
  // sees this roll included.
  if (total < 1) {
    ++hooks::Core(scenario)->allianceZero;
    hooks::Alliance(scenario)->AllianceOnZero();
  } else if (total >= 7) {
    ++hooks::Core(scenario)->allianceSeven;
    hooks::Alliance(scenario)->AllianceOnSeven();
  }
}

void AllianceSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  GD::hud()->ShowAllianceWindow();
}

void AllianceSegment::BeforeNextSegment() {
  GD::ApplyTempLossAndForcePool();
  ProductionSegment::ResetDieRoll();
  auto scenario = GD::scenario();
  if (!scenario) return;
  // The sequence schedules the final segment once one of these holds.
  for (SideType sideToCheck : {hooks::Core(scenario)->Side(0), hooks::Core(scenario)->Side(1), SideType::None}) {
    // Tested before each check, so the first victory found keeps later sides from being examined.
    if (hooks::SetUp(scenario)->HasImmediateVictory()) break;
    hooks::Victory(scenario)->CheckAutomaticVictory(sideToCheck);
  }
}
