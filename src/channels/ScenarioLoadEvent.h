// The request to load or unload a map: what to open, and how far the map view has got.
#pragma once

#include <memory>

#include "infra/CallbackList.h"
#include "infra/GameEvent.h"

class GameHeader;
class SavedGameSummary;
class Scenario;

// A request is replaced, not edited: the caller removes the registered one and adds a new one.
class ScenarioLoadEvent : public GameEvent {
 public:
  ScenarioLoadEvent() = default;
  ScenarioLoadEvent(std::shared_ptr<Scenario> scenario, bool loadPreferredOptions);
  ScenarioLoadEvent(int slot, std::shared_ptr<Scenario> scenario, bool loadPreferredOptions);
  ScenarioLoadEvent(std::shared_ptr<GameHeader> gameHeader, std::shared_ptr<Scenario> scenario,
                    bool loadPreferredOptions);
  // A game from the online lists: the scenario is built from the header's title and options.
  explicit ScenarioLoadEvent(std::shared_ptr<GameHeader> gameHeader);

  void SetScenario(std::shared_ptr<Scenario> scenario, bool loadPreferredOptions);
  // Also becomes the header of the game channel.
  void SetGameHeader(std::shared_ptr<GameHeader> gameHeader);
  void SetSavedGameSummary(std::shared_ptr<SavedGameSummary> summary) { _SavedGameSummary = std::move(summary); }
  void SetProgress(float value);
  void SendOnMapGridInitiated() { onMapGridInitiated.Raise(); }
  void SendMapCreated();
  void SendLoadingMap();
  void SendUnloadingMap();
  void SendUpdate() { onUpdate.Raise(); }
  void ResetSelection() { ClearRequest(); }
  void Reset() override { ClearRequest(); }

  bool IsGameWaitingForOpponent() const;
  bool IsNewGame() const;
  bool IsTutorial() const;

  std::shared_ptr<Scenario> scenario() const { return _Scenario; }
  std::shared_ptr<GameHeader> gameHeader() const { return _GameHeader; }
  std::shared_ptr<SavedGameSummary> savedGameSummary() const { return _SavedGameSummary; }
  // The solo save slot to load; -1 for none.
  int slot() const { return _Slot; }
  float progress() const { return _Progress; }
  bool mapCreated() const { return _MapCreated; }
  bool unloading() const { return _Unloading; }

  CallbackList onLoadingMapProgress, onUpdate, onMapGridInitiated, onMapCreated;

 private:
  void ClearRequest();

  std::shared_ptr<Scenario> _Scenario;
  std::shared_ptr<GameHeader> _GameHeader;
  std::shared_ptr<SavedGameSummary> _SavedGameSummary;
  int _Slot = -1;
  float _Progress = 0;
  bool _MapCreated = false;
  bool _Unloading = false;
};
