// The segment protocol: one run of a segment, its defaults, its steps, and the end-of-turn and final segments.
#include "sequence/Segment.h"

#include <algorithm>

#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "persistence/UserData.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/VictoryHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"

// A device that only watches an online game runs no segment but the final one: it announces
// the player phase and waits for the opponent's document.
void Segment::Run() {
  auto sequence = GD::GameSequence();
  if (Skip()) {
    sequence->Run();
    return;
  }
  LogUtil::LogMessage("Segment " + ClassName());
  if (auto hud = GD::hud()) hud->UpdateFlag();
  if (GD::ReadOnlyMode() && !dynamic_cast<FinalSegment*>(this)) {
    GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
    return;
  }
  if (!PrepareRun()) {
    sequence->Run();
    return;
  }
  if (GD::IsSidePlayedByComputer(side)) {
    AIRun();
    return;
  }
  if (SwitchSide()) return;
  PlayerRun();
}

void Segment::AIRun() { GD::GameSequence()->Run(); }

void Segment::PlayerRun() { GD::GameSequence()->Run(); }

void Segment::StepPerformed(SegmentStepType step) {
  if (!HasStepBeenPerformed(step)) performedSteps.push_back(step);
}

bool Segment::HasStepBeenPerformed(SegmentStepType step) const {
  return std::find(performedSteps.begin(), performedSteps.end(), step) != performedSteps.end();
}

std::string Segment::DisplayTitle() const {
  if (GD::IsMultiPlayerGame() && GD::ReadOnlyMode() && !GD::GameSequence()->GameEnds())
    return Title() + "\n" + L::Str("OnlineGame_OpponentToPlay");
  return Title();
}

std::string SetUpSegment::Title() const { return L::Str("SetUp_Title"); }

std::string SetUpSegment::Details() const { return L::Str("SetUp_Details"); }

std::string BeginTurnSegment::Title() const { return L::Str("Step_BeginTurn"); }

// Number 0 is no key, so the sequence runs on without calling any BeforeNextSegment, sees the
// new month in its end-of-game test, and starts the month at 40.
bool EndOfTurnSegment::PrepareRun() {
  ForeignWars();
  GD::GameSequence()->RecordNewTurn();
  return false;
}

bool FinalSegment::PrepareRun() {
  auto sequence = GD::GameSequence();
  if (auto scenario = sequence->Scenario()) {
    hooks::Victory(scenario)->LastTurnCleanUp();
    UD::AddAchievementAndSave(EnumName(hooks::Core(scenario)->title));
  }
  sequence->StopFastAdvanceMode();
  GD::Save();
  GE::GetOrCreate<RuntimeGameEvent>()->SendEndGame();
  return true;
}
