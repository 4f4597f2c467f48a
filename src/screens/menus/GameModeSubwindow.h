// The game-mode choice of the new-game window: one player taking both sides, against the computer, or online.
#pragma once

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "state/GameType.h"
#include "widgets/SubWindowViewController.h"

class UIButton;
class UITextLabel;

// Each mode is offered as far as the selected scenario allows it. Online play is offered only
// when a cloud service is set up; otherwise its entry stays disabled and says so.
class GameModeSubwindow : public SubWindowViewController {
 public:
  void Start() override;
  void OnEnableView() override;
  void OnDestroy() override;

  // The buttons follow the selected scenario; without one the dialog stays as it was.
  void UpdateView();
  // Whether the mode may be chosen for the scenario of the new-game window.
  static bool IsOffered(GameType type);
  void SetSolo() { SetGameMode(GameType::Solo); }
  void SetSoloAI() { SetGameMode(GameType::SoloAI); }
  // Makes the new game's header first, or announces that the user has too many online games.
  void SetOnline();
  // Sets the type on the game channel, with notification, and closes.
  void SetGameMode(GameType type);

  InterfaceRef<UIButton> buttonSolo;
  InterfaceRef<UIButton> buttonAI;
  InterfaceRef<UIButton> buttonMulti;
  InterfaceRef<UITextLabel> textAI;
  InterfaceRef<UITextLabel> _OnlineNote;

 private:
  bool subscribed_ = false;
};
