// The channel of the run of a game: begun, paused, ended, next segment and phase, file errors.
#pragma once

#include "infra/CallbackList.h"
#include "infra/GameEvent.h"

// A game is loaded while gameBegan or gameEnded is set.
class RuntimeGameEvent : public GameEvent {
 public:
  void SendNextSegment();
  void SendNextPhase();
  void SendPlayerPhase();
  // Marks the game as begun, starts an online game's header, tells the listeners, and only
  // then has the game state run or resume its sequence.
  void SendBeginGame();
  void SendPauseGame();
  // Listeners hear the end while the game still counts as begun.
  void SendEndGame();
  void QuitCurrentGame();
  void SendReadWriteError();

  bool gameBegan() const { return _GameBegan; }
  bool gameEnded() const { return _GameEnded; }

  CallbackList onBeginGame, onPauseGame, onEndGame, onNextSegment, onNextPhase, onPlayerPhase, onReadWriteError;

 private:
  bool _GameBegan = false;
  bool _GameEnded = false;
};
