// The next-phase command: the segment's and the scenario's warnings, the confirmation, and the end of the phase.
#include "phases/NextPhaseCommand.h"

#include "channels/HUDGameEvent.h"
#include "infra/GameEvent.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SegmentHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/SceneViews.h"

// Decides whether the phase may end and, if so, hands control on to the sequence. The checks run
// from the strictest to the mildest, and the first that applies returns, so a player is not asked
// to confirm a phase that is still blocked. Without a current segment or a scenario their checks
// are skipped and the phase can still end. Both the direct path and the confirmed one meet in
// FinalizeGoToNextPhase.
void NextPhaseCommand::GoToNextPhase() {
  if (GD::ReadOnlyMode()) return;
  auto sequence = GD::GameSequence();
  auto segment = sequence->CurrentSegment();
  auto hud = GD::hud();
  if (segment && segment->BlockingWarningBeforeNextSegment()) {
    hud->ShowBlockingMessage("", segment->BlockingMessageBeforeNextSegment());
    return;
  }
  auto scenario = GD::scenario();
  if (scenario && hooks::Segments(scenario)->BlockingWarningBeforeNextSegment()) {
    hud->ShowBlockingMessage(hooks::Segments(scenario)->BlockingHeaderMessageBeforeNextSegment(),
                             hooks::Segments(scenario)->BlockingMessageBeforeNextSegment());
    return;
  }
  if (segment && segment->ShouldAskConfirmationBeforeNextSegment()) {
    hud->AskConfirmation(segment->ConfirmationMessageBeforeNextSegment(), [] { AfterConfirmation(); });
    return;
  }
  FinalizeGoToNextPhase();
}

void NextPhaseCommand::AfterConfirmation() {
  // The segment is fetched again, since this runs later, from the dialog's callback.
  if (auto segment = GD::GameSequence()->CurrentSegment()) segment->AfterConfirmation();
  FinalizeGoToNextPhase();
}

void NextPhaseCommand::FinalizeGoToNextPhase() {
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  auto hud = GD::hud();
  hud->ClearForNextPhase();
  hud->EnableUIInteractions(false);
  GE::GetOrCreate<HUDGameEvent>()->SendNextPhase();
  auto sequence = GD::GameSequence();
  // Scheduling is started before the run; the interface is already blocked by then.
  sequence->StartScheduling();
  sequence->Run();
}
