// What the game state reaches of the interface: the map view, its port and sea-area boxes, the HUD, the counters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "state/HudMapSelector.h"
#include "state/IQuitCurrentGame.h"
#include "state/MapSelector.h"
#include "state/NationType.h"
#include "state/SideType.h"

class ForcedMarchingMoveOption;

// The actions a tutorial still allows while the interface is blocked.
enum class HUDAuthorizationType {
  TFMove = 0,
  MapSelector = 1,
  TFSelection = 2,
  BattleDie = 3,
  BattleSiege = 4,
  OrganizeForce = 5,
  OrganizeForce_Validate = 6,
  Interception = 7,
  NoAttack = 8
};
PELLMOOR_ENUM_NAMES(HUDAuthorizationType, TFMove, MapSelector, TFSelection, BattleDie, BattleSiege, OrganizeForce,
                    OrganizeForce_Validate, Interception, NoAttack);

class HexGrid;
class IHexCellView;
class LandForce;
class LandForceGroup;
class LandBattle;
class LossChoiceRequest;
class NavalBattle;
class NavalForce;
class Reinforcement;
enum class SeaAreaName;

// The drawn hex map; it holds the map model of the game.
class IMapView {
 public:
  virtual ~IMapView() = default;
  virtual std::shared_ptr<HexGrid> map() const = 0;
  virtual void SetMap(std::shared_ptr<HexGrid> map) = 0;
  // Forgets every counter and clears every cell's stack.
  virtual void ResetMapPieces() = 0;
  // Draws the grid of its map model over the following frames, raising the loading progress.
  virtual void Create() = 0;
  // The cell view among the map view's children whose object bears that name; none when absent.
  virtual std::shared_ptr<IHexCellView> FindCellView(const std::string& name) = 0;
  // Makes the view of the cell with that number and links it to the cell (SetView of the cell).
  virtual void InitView(int hexNumber) = 0;
  // Selects the next counter the current segment gives the player something to do with.
  virtual void SelectNextMapPiece() = 0;
  // Redraws the winter overlays of the map.
  virtual void DisplayWeather() = 0;
  // Clears the move and selection highlights of every hex.
  virtual void ResetAllMoveHexes() = 0;
  // The view of the hex, made when it has none yet; none without a drawn map.
  virtual std::shared_ptr<IHexCellView> GetOrCreateHexCellView(int hexNumber) = 0;
  // The arrows of the forced-march paths still offered to the player.
  virtual void ShowForcedMarchPaths(const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>& paths) = 0;
  virtual void HideForcedMarchPaths() = 0;
  // The game's hex picker; none without a drawn map.
  virtual std::shared_ptr<IMapSelector> MapSelector_() = 0;
  // Colours the hexes by the country that owns them, or back to the plain map.
  virtual void ShowCountries(bool show) = 0;
  // A nation changed side: the map's colours of owners and sides are drawn again, once for every
  // change made before the next frame.
  virtual void OnAlignmentChanged() = 0;
  // A right click or long click on a counter: no counter drag starts until the pointer is released.
  virtual void DisableNextDragUntilPointerUp() = 0;
  // Labels every hex with its distance from the hex (only while the distance filter is on).
  virtual void ShowDistance(int hexNumber) = 0;

  // The map's marks that scenarios change during a game.
  // Redraws the star marks of the hexes the scenario emphasises.
  virtual void DisplayStarHexes() = 0;
  // Redraws every hex's token units after they may have changed side.
  virtual void UpdateTokenUnits() = 0;
  // Centres the camera on the hex nearest the middle of the hexes.
  virtual void CenterOnBaryCenterHex(const std::vector<int>& hexes) = 0;

  // The map input's requests.
  // The counters the current segment still gives the player something to do with (the command
  // panel's count); 0 without a drawn map.
  virtual int CountActivableMapPieces() const = 0;
  // A command chosen by a tap that starts hex picking: the release of that tap is not a pick.
  virtual void DisableNextPointerUp(bool state) = 0;
};

// The boxes of the ports, or of the sea areas, of a map model.
class IMapBoxesView {
 public:
  virtual ~IMapBoxesView() = default;
  virtual void Create(const HexGrid& map) = 0;
  virtual void Clear() = 0;
  // Centres the map on the sea area's box.
  virtual void CenterMapOn(SeaAreaName sea) = 0;
};

// A map view that draws nothing: it holds the map model it is given, finds no cell view, has no
// hex picker and counts no counter. The stand-ins of the tests and benchmarks build on it.
class NullMapView : public IMapView {
 public:
  std::shared_ptr<HexGrid> map() const override { return map_; }
  void SetMap(std::shared_ptr<HexGrid> map) override { map_ = std::move(map); }
  void ResetMapPieces() override {}
  void Create() override {}
  std::shared_ptr<IHexCellView> FindCellView(const std::string&) override { return nullptr; }
  void InitView(int) override {}
  void SelectNextMapPiece() override {}
  void DisplayWeather() override {}
  void ResetAllMoveHexes() override {}
  std::shared_ptr<IHexCellView> GetOrCreateHexCellView(int) override { return nullptr; }
  void ShowForcedMarchPaths(const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>&) override {}
  void HideForcedMarchPaths() override {}
  std::shared_ptr<IMapSelector> MapSelector_() override { return nullptr; }
  void ShowCountries(bool) override {}
  void OnAlignmentChanged() override {}
  void DisableNextDragUntilPointerUp() override {}
  void ShowDistance(int) override {}
  void DisplayStarHexes() override {}
  void UpdateTokenUnits() override {}
  void CenterOnBaryCenterHex(const std::vector<int>&) override {}
  int CountActivableMapPieces() const override { return 0; }
  void DisableNextPointerUp(bool) override {}

 private:
  std::shared_ptr<HexGrid> map_;
};

// Boxes of ports or sea areas that draw nothing.
class NullMapBoxesView : public IMapBoxesView {
 public:
  void Create(const HexGrid&) override {}
  void Clear() override {}
  void CenterMapOn(SeaAreaName) override {}
};

// The root of the in-game interface. Every request is pure: the HUD answers each, and a game
// without interface answers through NullHud.
class IHud {
 public:
  virtual ~IHud() = default;
  virtual void UpdateView() = 0;
  virtual void HideCurrentWindow() = 0;
  // Redraws the list of the log window.
  virtual void UpdateLogs() = 0;
  // Redraws the flag of the side to play.
  virtual void UpdateFlag() = 0;
  // Shows the current segment's title and details, where the interface allows it.
  virtual void ShowStepIndicator() = 0;
  // False blocks every player action until it is called again with true.
  virtual void EnableUIInteractions(bool state) = 0;
  // The banner that opens a side's half of the month.
  virtual void ShowNewTurnWindow(SideType side) = 0;
  // The scenario information window on its information tab (the first turn after set-up).
  virtual void ShowScenarioInformation() = 0;
  // A warning that only informs: no confirm and no cancel.
  virtual void ShowBlockingMessage(const std::string& header, const std::string& message) = 0;
  // Confirm calls onConfirm; cancel does nothing.
  virtual void AskConfirmation(const std::string& message, std::function<void()> onConfirm) = 0;
  // Closes the tooltips, dialogs, menus, arrows and hex picker of the phase being left.
  virtual void ClearForNextPhase() = 0;
  // Rebuilds the land part of the open map context menu, after the battles it offers changed.
  virtual void RefreshContextalMenuLand() = 0;
  // Redraws the map button of the command panel with the number of forces still to move.
  virtual void UpdateMoveBadge() = 0;
  // False hides the command panel.
  virtual void ShowCommandPanel(bool state) = 0;
  // The forced-march window on the force and the chosen path; its rules are ForcedMarchChoice's.
  virtual void ShowForcedMarchWindow(const std::shared_ptr<LandForce>& force,
                                     const std::shared_ptr<ForcedMarchingMoveOption>& path) = 0;
  // The loss window on the request; validating it runs LossChoiceRequest::Validate.
  virtual void ShowLossChoice(const std::shared_ptr<LossChoiceRequest>& request) = 0;
  // The siege window on the garrisons whose siege was just resolved, held or surrendered.
  virtual void ShowSiegeWindow(const std::shared_ptr<LandForceGroup>& forces) = 0;
  // The alliance and diplomacy screen.
  virtual void ShowAllianceWindow() = 0;
  // The production window on the side's producing nations and minor groups; its confirmation
  // runs the sequence on.
  virtual void ShowProductionWindow(const std::vector<NationType>& nations,
                                    const std::vector<MinorNationGroupType>& groups) = 0;
  // The naval battle window on the battle; its die roll runs NavalBattle::PlayRound.
  virtual void ShowNavalBattleWindow(const std::shared_ptr<NavalBattle>& battle) = 0;
  // The naval move window on the fleet.
  virtual void ShowNavalMoveWindow(const std::shared_ptr<NavalForce>& fleet) = 0;
  // The interception dialog on the fleet: a stationary interception, or in a pursuit segment a pursuit roll.
  virtual void ShowInterceptionWindow(const std::shared_ptr<NavalForce>& fleet) = 0;
  // The run-the-blockade dialog of the moving fleet against the blockaders of the port.
  virtual void ShowBlockadeWindow(const std::shared_ptr<NavalForce>& moving,
                                  const std::shared_ptr<NavalForce>& blockading) = 0;
  // The information sub-window of a land force or a fleet, opened modal by a counter's right click.
  virtual void ShowForceInfo(const std::shared_ptr<LandForce>& force) = 0;
  virtual void ShowNavalForceInfo(const std::shared_ptr<NavalForce>& fleet) = 0;
  // Rebuilds the sea part of the open map context menu, after the naval battles it offers changed.
  virtual void RefreshContextalMenuSea() = 0;
  // The battle window on the battle of the round; it rolls the dice or declines the round.
  virtual void ShowBattleWindow(const std::shared_ptr<LandBattle>& battle) = 0;

  // The HUD root's gates.
  // While the interface is blocked, only the actions a tutorial step allows.
  virtual bool IsActionAuthorized(HUDAuthorizationType auth) const = 0;
  // False on a device that only watches an online game: no command may change the game there.
  virtual bool MayChangeTheGame() const = 0;
  // The reinforcement notification window: what arrived on its own, and the reinforcements the
  // player places or chooses through ReinforcementNotification.
  virtual void ShowReinforcementNotification(const std::vector<std::shared_ptr<Reinforcement>>& automatic,
                                             const std::vector<std::shared_ptr<Reinforcement>>& choices) = 0;
  // The placement bar while a reinforcement is placed; none without an interface.
  virtual std::shared_ptr<IHudMapSelector> HUDMapSelector() = 0;
};

// The sound effects the rules play (an overrun, a move).
class ISoundEffects {
 public:
  virtual ~ISoundEffects() = default;
  // A duration of -1 plays the effect to its end.
  virtual void PlayAudioClip(const std::string& name, float duration) = 0;
};

// The HUD of a game without interface: the computer's games and the tests. It shows nothing,
// blocks nothing and lets every action through.
class NullHud : public IHud {
 public:
  void UpdateView() override {}
  void HideCurrentWindow() override {}
  void UpdateLogs() override {}
  void UpdateFlag() override {}
  void ShowStepIndicator() override {}
  void EnableUIInteractions(bool) override {}
  void ShowNewTurnWindow(SideType) override {}
  void ShowScenarioInformation() override {}
  void ShowBlockingMessage(const std::string&, const std::string&) override {}
  void AskConfirmation(const std::string&, std::function<void()>) override {}
  void ClearForNextPhase() override {}
  void RefreshContextalMenuLand() override {}
  void UpdateMoveBadge() override {}
  void ShowCommandPanel(bool) override {}
  void ShowForcedMarchWindow(const std::shared_ptr<LandForce>&,
                             const std::shared_ptr<ForcedMarchingMoveOption>&) override {}
  void ShowLossChoice(const std::shared_ptr<LossChoiceRequest>&) override {}
  void ShowSiegeWindow(const std::shared_ptr<LandForceGroup>&) override {}
  void ShowAllianceWindow() override {}
  void ShowProductionWindow(const std::vector<NationType>&, const std::vector<MinorNationGroupType>&) override {}
  void ShowNavalBattleWindow(const std::shared_ptr<NavalBattle>&) override {}
  void ShowNavalMoveWindow(const std::shared_ptr<NavalForce>&) override {}
  void ShowInterceptionWindow(const std::shared_ptr<NavalForce>&) override {}
  void ShowBlockadeWindow(const std::shared_ptr<NavalForce>&, const std::shared_ptr<NavalForce>&) override {}
  void ShowForceInfo(const std::shared_ptr<LandForce>&) override {}
  void ShowNavalForceInfo(const std::shared_ptr<NavalForce>&) override {}
  void RefreshContextalMenuSea() override {}
  void ShowBattleWindow(const std::shared_ptr<LandBattle>&) override {}
  bool IsActionAuthorized(HUDAuthorizationType) const override { return true; }
  bool MayChangeTheGame() const override { return true; }
  void ShowReinforcementNotification(const std::vector<std::shared_ptr<Reinforcement>>&,
                                     const std::vector<std::shared_ptr<Reinforcement>>&) override {}
  std::shared_ptr<IHudMapSelector> HUDMapSelector() override { return nullptr; }
};

// The counters of the land forces: game logic changes a force, then has its counter follow.
class ILandForceDisplay {
 public:
  virtual ~ILandForceDisplay() = default;
  // Moves, redraws, creates or removes the counter so that it shows the force as it is now;
  // refreshWholeUI also redraws its marks (supply, moves left).
  virtual void Synchronize(const std::shared_ptr<LandForce>& force, bool refreshWholeUI) = 0;
  virtual void SetOnTop(const std::shared_ptr<LandForce>& force) = 0;
  // Drops every land counter and builds one for each force in play (an undo replaced them all).
  virtual void RebuildAll() = 0;

  // Whole-map and per-counter requests.
  // Takes the force's counter off the map.
  virtual void Remove(const std::shared_ptr<LandForce>& force) = 0;
  // Hides or shows the force's counter (a replay draws its own while it plays).
  virtual void Hide(const std::shared_ptr<LandForce>& force) = 0;
  virtual void Show(const std::shared_ptr<LandForce>& force) = 0;
  virtual void DisplayAll() = 0;
  virtual void RemoveAll() = 0;
  // The selected look of the counter of that force number.
  virtual void SetEmphasize(int forceNumber, bool state) = 0;
  // Repairs the counters' lookup from the map, then cleans up and synchronises every force.
  virtual void MapPiecesRefresh() = 0;
  // While held, a synchronisation only notes the force: a segment changes the same forces again and
  // again, and each counter then follows once, when the last hold is let go or before the view is
  // next read, as it would stand had it followed every change.
  virtual void HoldSynchronization() = 0;
  virtual void ReleaseSynchronization() = 0;
};

// The counters of the fleets, on hexes, in port boxes and in sea-area boxes.
class INavalForceDisplay {
 public:
  virtual ~INavalForceDisplay() = default;
  virtual void Synchronize(const std::shared_ptr<NavalForce>& fleet, bool refreshWholeUI) = 0;
  virtual void SetOnTop(const std::shared_ptr<NavalForce>& fleet) = 0;
  // Synchronises every fleet's counter.
  virtual void DisplayAll() = 0;
  // Takes every fleet's counter off the map.
  virtual void RemoveAll() = 0;

  // Whole-map and per-counter requests.
  virtual void RemoveNavalForce(const std::shared_ptr<NavalForce>& fleet) = 0;
  virtual void RebuildAll() = 0;
  virtual void SetEmphasize(int forceNumber, bool state) = 0;
  virtual void MapPiecesRefresh() = 0;
};

// Counters of land forces and of fleets that draw nothing.
class NullLandForceDisplay : public ILandForceDisplay {
 public:
  void Synchronize(const std::shared_ptr<LandForce>&, bool) override {}
  void SetOnTop(const std::shared_ptr<LandForce>&) override {}
  void RebuildAll() override {}
  void Remove(const std::shared_ptr<LandForce>&) override {}
  void Hide(const std::shared_ptr<LandForce>&) override {}
  void Show(const std::shared_ptr<LandForce>&) override {}
  void DisplayAll() override {}
  void RemoveAll() override {}
  void SetEmphasize(int, bool) override {}
  void MapPiecesRefresh() override {}
  void HoldSynchronization() override {}
  void ReleaseSynchronization() override {}
};

class NullNavalForceDisplay : public INavalForceDisplay {
 public:
  void Synchronize(const std::shared_ptr<NavalForce>&, bool) override {}
  void SetOnTop(const std::shared_ptr<NavalForce>&) override {}
  void DisplayAll() override {}
  void RemoveAll() override {}
  void RemoveNavalForce(const std::shared_ptr<NavalForce>&) override {}
  void RebuildAll() override {}
  void SetEmphasize(int, bool) override {}
  void MapPiecesRefresh() override {}
};

// The interface registers its objects here when its scenes create them; the game state only
// refers to them, so a view that goes away with its scene is simply found missing.
class SceneViews {
 public:
  static void SetMapView(std::weak_ptr<IMapView> view) { Slots().mapView = std::move(view); }
  static void SetPortsView(std::weak_ptr<IMapBoxesView> view) { Slots().portsView = std::move(view); }
  static void SetSeaAreasView(std::weak_ptr<IMapBoxesView> view) { Slots().seaAreasView = std::move(view); }
  static void SetHud(std::weak_ptr<IHud> hud) { Slots().hud = std::move(hud); }
  static void SetQuitCurrentGame(std::weak_ptr<IQuitCurrentGame> quit) { Slots().quit = std::move(quit); }
  static void SetLandForceDisplay(std::weak_ptr<ILandForceDisplay> display) { Slots().landForces = std::move(display); }
  static void SetNavalForceDisplay(std::weak_ptr<INavalForceDisplay> display) {
    Slots().navalForces = std::move(display);
  }
  static void SetSoundEffects(std::weak_ptr<ISoundEffects> sounds) { Slots().sounds = std::move(sounds); }

  static std::shared_ptr<IMapView> MapView() { return Slots().mapView.lock(); }
  static std::shared_ptr<IMapBoxesView> PortsView() { return Slots().portsView.lock(); }
  static std::shared_ptr<IMapBoxesView> SeaAreasView() { return Slots().seaAreasView.lock(); }
  static std::shared_ptr<IHud> Hud() { return Slots().hud.lock(); }
  static std::shared_ptr<IQuitCurrentGame> QuitCurrentGame() { return Slots().quit.lock(); }
  static std::shared_ptr<ILandForceDisplay> LandForceDisplay() { return Slots().landForces.lock(); }
  static std::shared_ptr<INavalForceDisplay> NavalForceDisplay() { return Slots().navalForces.lock(); }
  static std::shared_ptr<ISoundEffects> SoundEffects() { return Slots().sounds.lock(); }
  // Plays the effect when the interface registered its player; nothing otherwise.
  static void PlayAudioClip(const std::string& name, float duration) {
    if (auto sounds = SoundEffects()) sounds->PlayAudioClip(name, duration);
  }

  static void ResetForTests() { Slots() = {}; }

 private:
  struct Registered {
    std::weak_ptr<IMapView> mapView;
    std::weak_ptr<IMapBoxesView> portsView;
    std::weak_ptr<IMapBoxesView> seaAreasView;
    std::weak_ptr<IHud> hud;
    std::weak_ptr<IQuitCurrentGame> quit;
    std::weak_ptr<ILandForceDisplay> landForces;
    std::weak_ptr<INavalForceDisplay> navalForces;
    std::weak_ptr<ISoundEffects> sounds;
  };
  static Registered& Slots() {
    static Registered registered;
    return registered;
  }
};
