// The runtime channel's operations.
#include "sequence/RuntimeGameEvent.h"

#include "infra/LogUtil.h"
#include "persistence/GameHeader.h"
#include "state/GD.h"

void RuntimeGameEvent::SendNextSegment() {
  LogUtil::LogMessage("Send Next Segment");
  onNextSegment.Raise();
}

void RuntimeGameEvent::SendNextPhase() {
  LogUtil::LogMessage("Send Next Game");
  onNextPhase.Raise();
}

void RuntimeGameEvent::SendPlayerPhase() {
  LogUtil::LogMessage("Send Player Phase");
  onPlayerPhase.Raise();
}

void RuntimeGameEvent::SendBeginGame() {
  LogUtil::LogMessage("Send Begin Game");
  // Set before the header is started and the listeners are told, so code they call already finds
  // gameBegan() true.
  _GameBegan = true;
  if (GD::IsMultiPlayerGame())
    if (auto header = GD::GameHeader()) header->StartGame();
  onBeginGame.Raise();
  GD::OnBeginGame();
}

// Neither flag changes, so a paused game still counts as begun.
void RuntimeGameEvent::SendPauseGame() {
  LogUtil::LogMessage("Send Pause Game");
  onPauseGame.Raise();
}

void RuntimeGameEvent::SendEndGame() {
  LogUtil::LogMessage("Send End Game");
  onEndGame.Raise();
  // The game stays loaded through _GameEnded until QuitCurrentGame, although it no longer counts
  // as begun.
  _GameBegan = false;
  _GameEnded = true;
  if (GD::IsMultiPlayerGame())
    if (auto header = GD::GameHeader()) header->EndGame();
}

// Clears both flags, whichever was set, so no game counts as loaded. It raises no event, so
// listeners are not told.
void RuntimeGameEvent::QuitCurrentGame() {
  LogUtil::LogMessage("Quit Current Game");
  _GameBegan = false;
  _GameEnded = false;
}

void RuntimeGameEvent::SendReadWriteError() {
  LogUtil::LogMessage("SendReadWriteError", engine::LogType::Error);
  onReadWriteError.Raise();
}
