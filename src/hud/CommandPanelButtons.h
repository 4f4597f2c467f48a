// The buttons of the command panel (windows they toggle, the map, the phase, the date) and its map filters.
#pragma once

#include <memory>
#include <string>

#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "infra/InterfaceRef.h"
#include "widgets/BaseViewController.h"
#include "widgets/Tooltips.h"
#include "widgets/WindowKinds.h"

class GameHeader;
class HexGridView;
class Toggle;
class UIButtonActionShowView;
class UIImage;
class UITextLabel;

// Whether the HUD exists and its current window is a W (the class, one derived from it, or a
// window of the kind W marks).
template <class W>
bool IsWindowCurrent() {
  HUDManager* hud = HUDManager::Instance();
  return hud && dynamic_cast<const W*>(hud->CurrentWindow()) != nullptr;
}

// The first window of the HUD's window stack that is a W; null when the scene has none.
template <class W>
BaseViewController* FindWindowOf() {
  HUDManager* hud = HUDManager::Instance();
  GameViewController* stack = hud ? hud->_ViewsController.Get() : nullptr;
  if (!stack) return nullptr;
  for (int i = 0; i < stack->count(); ++i)
    if (BaseViewController* view = stack->Item(i); dynamic_cast<W*>(view)) return view;
  return nullptr;
}

// A button that opens its window of the window stack, and closes it on a second press. While the
// stack holds no such window the button stays hidden, rather than offer a press that opens nothing.
class CommandPanelWindowButton : public CommandPanelButton {
 public:
  void OnLeftClick() override;

 protected:
  virtual bool WindowCurrent() const = 0;
  virtual BaseViewController* Window() const = 0;
  // Shows the button exactly when shown holds and the stack holds its window; false when hidden.
  bool ShowWhen(bool shown);
};

template <class W>
class CommandPanelWindowToggle : public CommandPanelWindowButton {
 protected:
  bool WindowCurrent() const override { return IsWindowCurrent<W>(); }
  BaseViewController* Window() const override { return FindWindowOf<W>(); }
};

// The alliance window, with the die face of the next alliance roll.
class CommandPanelAlliance : public CommandPanelWindowToggle<AllianceWindowKind> {
 public:
  void UpdateView() override;
  void ReactToNextPhase() override { UpdateView(); }
  void OnDestroy() override;

  InterfaceRef<UIImage> _Dice;
};

// The event log, with the number of entries this device's side has not read yet.
class CommandPanelEvents : public CommandPanelWindowToggle<LogWindowKind> {
 public:
  void Awake() override;
  void UpdateView() override;
  // The entries visible in the log that the side should read and has not been shown.
  static int UnreadCount(SideType side);
};

class CommandPanelForcePool : public CommandPanelWindowToggle<ForcePoolWindowKind> {
 public:
  void UpdateView() override;
  void ReactToNextPhase() override { UpdateView(); }
};

class CommandPanelReinforcement : public CommandPanelWindowToggle<ReinforcementWindowKind> {
 public:
  void UpdateView() override;
  void ReactToNextPhase() override { UpdateView(); }
};

class CommandPanelRules : public CommandPanelWindowToggle<RulePageWindowKind> {
 public:
  void Awake() override;
  void UpdateView() override;
};

// The date and weather; it opens the scenario information.
class CommandPanelScenarioInfos : public CommandPanelWindowToggle<ScenarioInfoWindowKind> {
 public:
  void UpdateView() override;
  void ReactToNextPhase() override { UpdateView(); }
  void OnDestroy() override;

  InterfaceRef<UITextLabel> _Month;
  InterfaceRef<UITextLabel> _Year;
  InterfaceRef<UIImage> _BackgroundImg;
  std::string _SpriteClear = "Date_Clear";
  std::string _SpriteWinter = "Date_Winter";
};

// Back to the map: closes the current window, else centres on the next counter with something to
// do; its long press or right click opens the legend of all terrains.
class CommandPanelMap : public CommandPanelButton {
 public:
  void Awake() override;
  void UpdateView() override;
  void OnLeftClick() override;
  void OnRightClick() override;
};

// Jumps to another online game in which it is this player's turn.
class CommandPanelNextGame : public CommandPanelButton {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateView() override;
  void OnLeftClick() override;
  // The same online game: by cloud game id when both headers carry one, else by game name.
  static bool SameGame(const GameHeader& a, const GameHeader& b);

 private:
  bool joined_ = false;
};

// The next-phase symbol: a disc that fills clockwise from the top as the fraction grows.
class CommandPanelPhaseSymbol : public UIElement {
 public:
  float fillAmount = 1;
  void Paint(UIPaintContext& context) override;
};

// Ends the phase being played; its symbol fills while the computer or an animation works.
class CommandPanelNextPhase : public CommandPanelButton {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateView() override;
  void ReactToNextPhase() override { UpdateView(); }
  void OnLeftClick() override;
  void OnDestroy() override;
  void SchedulePhaseAdvance(int phases) { _EnforcedPhaseAdvance = phases; }
  int enforcedPhaseAdvance() const { return _EnforcedPhaseAdvance; }
  void NextPhaseMenu();
  void SetSymbolImage();
  // The fill fraction the symbol shows now.
  static float SymbolFill();

  InterfaceRef<CommandPanelPhaseSymbol> _ImagePlayerPhase;
  int _EnforcedPhaseAdvance = 0;

 private:
  bool joined_ = false;
};

// The view of the scenario's objectives.
class CommandPanelObjectives : public CommandPanelButton {
 public:
  void Awake() override;
  void UpdateView() override;
  void OnLeftClick() override;

  InterfaceRef<UIButtonActionShowView> _ShowView;
};

// Ends a tutorial; elsewhere opens the in-game menu, and closes it again. Reachable even while the
// interface is blocked.
class CommandPanelOptions : public CommandPanelButton {
 public:
  void Awake() override;
  void UpdateView() override;
  void OnLeftClick() override;

  InterfaceRef<UIButtonActionShowView> _ShowView;
};

// A toggle of the panel that switches a part of the map display on and off, following the map view.
class CommandPanelFilter : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  // The display state the toggle must show.
  virtual bool FilterValue() const { return true; }
  // The map view's operation, then the click and the notice that every filter follows.
  virtual void OnAction(bool state);
  void OnValueChanged(bool state);
  void Activate();
  void UpdateToggle();
  Toggle* toggle() const;

 protected:
  static HexGridView* MapView();

 private:
  bool started_ = false;
  int listener_ = 0;
};

class CommandPanelFilterCountry : public CommandPanelFilter {
 public:
  bool FilterValue() const override;
  void OnAction(bool state) override;
};
class CommandPanelFilterDistance : public CommandPanelFilter {
 public:
  void Start() override;
  bool FilterValue() const override;
  void OnAction(bool state) override;
};
class CommandPanelFilterForce : public CommandPanelFilter {
 public:
  bool FilterValue() const override;
  void OnAction(bool state) override;
};
class CommandPanelFilterHex : public CommandPanelFilter {
 public:
  bool FilterValue() const override;
  void OnAction(bool state) override;
};
class CommandPanelFilterNavalForce : public CommandPanelFilter {
 public:
  bool FilterValue() const override;
  void OnAction(bool state) override;
};

// The date block of the date button: the weather background with the month over the year.
class CommandPanelDateBlock : public UIButton {
 public:
  void Paint(UIPaintContext& context) override;
};

// The panel's buttons and filters, laid out as the game shows them, under the panel's column.
// How the five map filters are laid out: their toggles' size, where their tooltips open, and
// whether each toggle has its name beside it.
struct FilterLayout {
  float size = 36;
  TooltipPositionType tooltipSide = TooltipPositionType::Right;
  bool named = false;
};

class CommandPanelLayout {
 public:
  static void Build(engine::SceneObject* column);
  // The five filter toggles under the parent: on the command panel, and in the filter dialog.
  static void BuildFilters(engine::SceneObject* parent, const FilterLayout& layout);
};
