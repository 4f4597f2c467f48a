// The channel of the game being set up or played online, holding the current game's header.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "infra/CallbackList.h"
#include "infra/GameEvent.h"
#include "state/GameType.h"
#include "state/SideType.h"

class GameHeader;
class Player;
class Scenario;

class GameGameEvent : public GameEvent {
 public:
  void SetGameHeader(std::shared_ptr<GameHeader> header) { _GameHeader = std::move(header); }
  void ResetGameHeader() { _GameHeader.reset(); }
  void SelectOpponent(std::shared_ptr<Player> player);
  void ResetSelectedOpponent();
  // Any type but Online also forgets the header.
  void SetGameType(GameType newType, bool notify);
  // The header's type, else this channel's, else the current scenario's; Undefined otherwise.
  ::GameType GameType() const;
  void ActivateMultiPlayer(bool state);
  void SetAsSolo();
  // Listeners hear the selection before the options are applied.
  void SelectScenario(std::shared_ptr<Scenario> scenario);
  SideType SidePlayedByHumanPlayerOnThisDevice() const;
  // "" without a header; none when the header has no opponent.
  std::optional<std::string> OpponentEmail() const;
  void OpponentToPlay();
  // Finishes the header of an online game, by surrender or by the scenario's result, and saves.
  void EndOnlineGame(bool surrender);
  void OnLineGamesLimitReached() { onTooManyOnlineGamesStarted.Raise(); }
  void SendMyOnlineGmaesUpdated() { onMyOnlineGamesUpdated.Raise(); }
  // Forgets the selected scenario, the header and the opponent; the game type stays.
  void Reset() override;

  std::shared_ptr<GameHeader> gameHeader() const { return _GameHeader; }
  std::shared_ptr<Player> selectedOpponent() const { return _SelectedOpponent; }

  std::shared_ptr<Scenario> selectedScenario;
  CallbackList onMultiPlayerActivated, onMultiPlayerDeActivated, onOpponentToPlay, onOpponentSelected, onSurrender,
      onTooManyOnlineGamesStarted, onScenarioSelected, onGameTypeSelected, onMyOnlineGamesUpdated;
  ::GameType type = ::GameType::Undefined;

 private:
  std::shared_ptr<GameHeader> _GameHeader;
  std::shared_ptr<Player> _SelectedOpponent;
};
