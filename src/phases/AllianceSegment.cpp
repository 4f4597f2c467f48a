// The alliance segment of a side (x520): the alliance roll, the diplomacy screen, and on leaving
// the committed pools, the production die cleared and every automatic victory tested.
#include <memory>

#include "eventlog/MonthlyLogEvents.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"

bool AllianceSegment::PrepareRun() {
  GD::Save();
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  Roll();
  auto scenario = GD::scenario();
  if (!scenario) return false;
  scenario->AfterAllianceCheck();
  return scenario->DiplomacyInUse() && scenario->StopOnDiplomacyScreen();
}

void AllianceSegment::Roll() {
  auto scenario = GD::scenario();
  if (!scenario || scenario->DiplomacyInUse() || !scenario->AllianceInUse() || !scenario->AllianceMaySideRoll(side))
    return;
  const int die = DiceUtil::D6();
  const int modifier = scenario->AllianceDRM();
  auto entry = std::make_shared<AllianceLogEvent>();
  entry->dieRoll = die;
  entry->modifier = modifier;
  entry->rollingSide = side;
  GD::AddLogEvent(entry);
  const int total = die + modifier;
  if (total < 1) {
    ++scenario->allianceZero;
    scenario->AllianceOnZero();
  } else if (total >= 7) {
    ++scenario->allianceSeven;
    scenario->AllianceOnSeven();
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
  for (SideType sideToCheck : {scenario->Side(0), scenario->Side(1), SideType::None}) {
    if (scenario->HasImmediateVictory()) break;
    scenario->CheckAutomaticVictory(sideToCheck);
  }
}
