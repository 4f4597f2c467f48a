// What the game state reaches of the interface: the map view, its port and sea-area boxes, the HUD.
#pragma once

#include <memory>
#include <string>

#include "state/IQuitCurrentGame.h"

class HexGrid;
class IHexCellView;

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
  virtual std::shared_ptr<IHexCellView> FindCellView(const std::string&) { return nullptr; }
  // Makes the view of the cell with that number and links it to the cell (SetView of the cell).
  virtual void InitView(int) {}
};

// The boxes of the ports, or of the sea areas, of a map model.
class IMapBoxesView {
 public:
  virtual ~IMapBoxesView() = default;
  virtual void Create(const HexGrid& map) = 0;
  virtual void Clear() = 0;
};

// The root of the in-game interface.
class IHud {
 public:
  virtual ~IHud() = default;
  virtual void UpdateView() = 0;
  virtual void HideCurrentWindow() = 0;
  // Redraws the list of the log window.
  virtual void UpdateLogs() = 0;
};

// The HUD of a game without interface: the computer's games and the tests.
class NullHud : public IHud {
 public:
  void UpdateView() override {}
  void HideCurrentWindow() override {}
  void UpdateLogs() override {}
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

  static std::shared_ptr<IMapView> MapView() { return Slots().mapView.lock(); }
  static std::shared_ptr<IMapBoxesView> PortsView() { return Slots().portsView.lock(); }
  static std::shared_ptr<IMapBoxesView> SeaAreasView() { return Slots().seaAreasView.lock(); }
  static std::shared_ptr<IHud> Hud() { return Slots().hud.lock(); }
  static std::shared_ptr<IQuitCurrentGame> QuitCurrentGame() { return Slots().quit.lock(); }

  static void ResetForTests() { Slots() = {}; }

 private:
  struct Registered {
    std::weak_ptr<IMapView> mapView;
    std::weak_ptr<IMapBoxesView> portsView;
    std::weak_ptr<IMapBoxesView> seaAreasView;
    std::weak_ptr<IHud> hud;
    std::weak_ptr<IQuitCurrentGame> quit;
  };
  static Registered& Slots() {
    static Registered registered;
    return registered;
  }
};
