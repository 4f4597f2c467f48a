// The player's next-phase command, which the HUD's button calls to end a phase of a side played on this device.
#pragma once

class NextPhaseCommand {
 public:
  // Nothing in read-only mode. A blocking warning of the segment, then of the scenario, is shown
  // and nothing else happens; a segment that asks for a confirmation ends the phase only once the
  // player confirms; otherwise the phase ends at once.
  static void GoToNextPhase();
  // The player confirmed: the segment's own reaction, then the end of the phase.
  static void AfterConfirmation();
  // Clears the phase's highlights and dialogs, blocks the interface, announces the next phase and
  // runs the sequence on.
  static void FinalizeGoToNextPhase();
};
