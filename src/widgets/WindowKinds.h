// The kinds of full-screen window that the counters look for while they decide what to show: a
// window class of such a kind derives from its mark as well as from its window base.
#pragma once

class BaseViewController;

// The event log: fleets show neither battle numbers nor movement lights behind it.
class LogWindowKind {
 public:
  virtual ~LogWindowKind() = default;
};
// The organize-task-force window: force counters carry their cost line there.
class OrganizeTaskForceWindowKind {
 public:
  virtual ~OrganizeTaskForceWindowKind() = default;
};
// The production window: unit-group counters show their cost there.
class ProductionWindowKind {
 public:
  virtual ~ProductionWindowKind() = default;
};
// The settings window: the HUD opens it from a game's command panel without knowing its class.
class SettingsWindowKind {
 public:
  virtual ~SettingsWindowKind() = default;
};

// The windows the command panel opens whose own classes come with other parts of the game.
class ForcePoolWindowKind {
 public:
  virtual ~ForcePoolWindowKind() = default;
};
class RulePageWindowKind {
 public:
  virtual ~RulePageWindowKind() = default;
};
class ScenarioInfoWindowKind {
 public:
  virtual ~ScenarioInfoWindowKind() = default;
};
class ObjectivesWindowKind {
 public:
  virtual ~ObjectivesWindowKind() = default;
};
// The alliance window and the reinforcement schedule, which command-panel buttons toggle.
class AllianceWindowKind {
 public:
  virtual ~AllianceWindowKind() = default;
};
class ReinforcementWindowKind {
 public:
  virtual ~ReinforcementWindowKind() = default;
};
// The main menu: it has no game to command, so it covers the command panel.
class MainMenuWindowKind {
 public:
  virtual ~MainMenuWindowKind() = default;
};
// The loading screen: a load that fails goes back to the window it was started from, which the
// HUD hands it as it shows the screen.
class LoadingScreenWindowKind {
 public:
  virtual ~LoadingScreenWindowKind() = default;
  virtual void SetReturnWindow(BaseViewController* window) = 0;
};
// The menu of ways to pass the phase.
class NextPhasePassWindowKind {
 public:
  virtual ~NextPhasePassWindowKind() = default;
};
// The dialog in which a mobile device changes the map filters.
class MapFilterWindowKind {
 public:
  virtual ~MapFilterWindowKind() = default;
};

// Whether the HUD exists and its current window is of that kind.
class WindowKinds {
 public:
  static bool LogShown();
  static bool OrganizeTaskForceShown();
  static bool ProductionShown();
};
