// The game-mode choice of the new-game window: one player taking both sides, against the computer, or online.
#pragma once

#include <array>

#include "engine/SceneObject.h"
#include "hud/SubWindowViewController.h"
#include "infra/InterfaceRef.h"
#include "state/GameType.h"

class UIButton;
class UITextLabel;

// Each mode is offered as far as the selected scenario allows it. Online play is offered only
// when a cloud service is set up; otherwise its entry stays disabled and says so.
class GameModeSubwindow : public SubWindowViewController {
 public:
  static constexpr std::array<GameType, 3> Modes{GameType::Solo, GameType::SoloAI, GameType::Online};

  void Start() override;
  void OnEnableView() override;

  // Whether the mode may be chosen for the scenario of the new-game window.
  static bool IsOffered(GameType type);
  // Sets the type on the game channel, with notification; online first makes the new game's header,
  // or announces that the user has too many online games.
  void Choose(GameType type);
  void ChooseSolo() { Choose(GameType::Solo); }
  void ChooseSoloAI() { Choose(GameType::SoloAI); }
  void ChooseOnline() { Choose(GameType::Online); }

  std::array<InterfaceRef<UIButton>, 3> _Buttons;
  InterfaceRef<UITextLabel> _OnlineNote;
};
