// The begin-turn segment x100: the save at the start of each side's half, control, unmoved forces,
// the end of the game, the new-turn banner, and on leaving the force pool and the healing of leaders.
#include "channels/GameGameEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/ComputerHooks.h"
#include "scenario/Reinforcement.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/VictoryHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"

bool BeginTurnSegment::PrepareRun() {
  auto sequence = GD::GameSequence();
  LogUtil::LogMessage("YEAR - MONTH - Side =" + std::to_string(sequence->year) + "-" + std::to_string(sequence->month) +
                      "-" + EnumName(side));
  GD::Save();
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  MarkUnitsAsUnmoved();
  NavalForce::ResetLastMoving();
  for (const auto& force : LandForce::Forces(side)) force->hexBeforePlayerMove = force->hexNumber();
  for (const auto& fleet : NavalForce::NavalForces(side)) fleet->hexBeforePlayerMove = fleet->hexNumber();
  if (side == SideType::ProFrench)
    if (auto view = GD::mapView()) view->DisplayWeather();
  auto scenario = GD::scenario();
  if (sequence->GameEnds()) {
    if (scenario) {
      hooks::Victory(scenario)->LastTurnCleanUp();
      UD::AddAchievementAndSave(EnumName(hooks::Core(scenario)->title));
    }
    sequence->StopFastAdvanceMode();
    GD::Save();
    auto header = GD::GameHeader();
    if (header && header->gameType == GameType::Online) {
      auto channel = GE::GetOrCreate<GameGameEvent>();
      channel->EndOnlineGame(false);
      channel->OpponentToPlay();
    }
  } else if (scenario && GD::IsAIGame() && GD::AISide() == side) {
    hooks::Computer(scenario)->UpdateAIStrategy();
  }
  return true;
}

// The first turn after set-up opens on the scenario's information instead of the banner.
void BeginTurnSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  auto sequence = GD::GameSequence();
  bool tutorial = ScenarioCore::IsTutorial(hooks::Core(GD::scenario()));
  if (tutorial || !sequence->SetUpDone() || sequence->AbsoluteTurn(0) != 1)
    GD::hud()->ShowNewTurnWindow(side);
  else
    GD::hud()->ShowScenarioInformation();
}

// Leaders and admirals heal once a month, at the first side's begin-turn.
void BeginTurnSegment::BeforeNextSegment() {
  ForcePoolAddition();
  auto scenario = GD::scenario();
  if (scenario && side == hooks::Core(scenario)->Side(0)) {
    GD::HeaLLeaders();
    GD::HealAdmirals();
  }
  GD::Save();
}

// Once a month, whichever side plays first: the month's ships and units for the force pools.
// Entries that offer a choice are left alone.
void BeginTurnSegment::ForcePoolAddition() {
  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  if (!scenario || !sequence || !hooks::Reinforcements(scenario)->UseForcePool() || side != SideType::ProFrench) return;
  auto list = hooks::Reinforcements(scenario)->TurnReinforcement(sequence->GetYearMonth(0));
  ReinforcementHooks::CleanReinforcementForUnavailabaleLambdaLeaders(list, nullptr);
  for (int i = int(list.size()) - 1; i >= 0; --i)
    if (!list[std::size_t(i)] || list[std::size_t(i)]->type != ReinforcementType::ForcePool)
      list.erase(list.begin() + i);
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->PlaceAutomaticallyOnMap();
}
