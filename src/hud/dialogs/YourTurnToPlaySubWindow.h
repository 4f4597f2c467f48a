// The notice that the opponent has played and it is now the player's turn in the online game being watched.
#pragma once

#include "widgets/SubWindowViewController.h"

class GameHeader;

class YourTurnToPlaySubWindow : public SubWindowViewController {
 public:
  // The dialog, hidden, under the HUD's sub-windows.
  static YourTurnToPlaySubWindow* Build(engine::SceneObject* subWindows);

  void Awake() override;
  void OnDestroy() override;
  // Checks again; a failure of the check hides the notice.
  void OnEnableView() override;
  // Shows the notice when it is the player's turn in the game being played; hides it otherwise.
  virtual void MyTurn();
  // Reloads the game being played, which now holds the opponent's turn.
  void OnConfirm() override;
  void OnCancel() override;

  // Whether the listed online game is the one being played: two games may carry the same
  // name, so the cloud ids decide when both headers have one.
  static bool IsSameGame(const GameHeader& listed, const GameHeader& played);
  // Whether the refreshed list of games awaiting this player holds the game being played.
  static bool IsMyTurnInThisGame();

 private:
  bool subscribed_ = false;
};
