// The command rows of a land force's context-menu page: organisation, movement, battle, information and undo.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/commands/ContextMenuActionComponent.h"
#include "state/OrganizeTFModeType.h"

class HUDManager;
class LandBattle;
class LandForce;
class MapSelector;

// A row bound to a land force. A row that changes the game is offered only where the device may
// change it; a row without a force is never offered.
class ContextMenuLandRow : public ContextMenuActionComponent {
 public:
  using ContextMenuActionComponent::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  bool ShouldBeVisible() const final;
  std::shared_ptr<LandForce> Force() const { return _Force.lock(); }

  std::weak_ptr<LandForce> _Force;

 protected:
  // The row's own conditions, for a force that is there.
  virtual bool Offered(LandForce& force) const = 0;
  // Whether a tap changes the model (false for the rows that only show something).
  virtual bool ChangesTheGame() const { return true; }
  // What the row prepares for its cell once the offer is known (dice, options, toggle state).
  virtual void Prepare(LandForce&, bool /*offered*/) {}

  static bool IsHumanSide(const LandForce& force);
  // The side that moves the force's main nation is the one played here.
  static bool MovementSideIsHuman(const LandForce& force);
  // The map selector has been started.
  static bool Picking();
  static bool AuthorizedToOrganize();
  static HUDManager* Hud();
  static MapSelector* Selector();
  static void HideMenu();
  static void HideArrows();
  static void Redraw(const std::shared_ptr<LandForce>& force);
  static void RedrawCommitted(const LandBattle& battle);
  static void RefreshLandMenu();
  // The organize window in that mode; the detaching force is set after the mode, which clears it.
  static void OpenOrganize(OrganizeTFModeType mode, const std::shared_ptr<LandForce>& detaching);
  // The lowest roll that succeeds, tinted with the colour of the force's nation.
  static ContextMenuRowDie DieFor(const LandForce& force, int neededRoll);
};

// A row that lets the player pick a hex on the map: its candidates are marked while the selector
// runs, a pick the row accepts runs its action, and the stop leaves the map unmarked and the page
// refreshed.
class ContextMenuLandPickingRow : public ContextMenuLandRow {
 public:
  void StartPicking();
  void OnStartSelector();
  void OnSelect(int hex);
  void OnStopSelector();

 protected:
  virtual std::vector<int> Candidates() const = 0;
  virtual std::string MessageKey() const = 0;
  virtual bool Accepts(int hex) const = 0;
  virtual void Act(int hex) = 0;
  virtual std::string StopSound() const;
};

// --- Information and organisation ------------------------------------------------------------

class ContextMenuActionTFName : public ContextMenuLandRow {
 public:
  // The leader on the counter, else the main nation, and the place of the hex.
  std::string Caption() const override;

 protected:
  bool Offered(LandForce& force) const override;
  bool ChangesTheGame() const override { return false; }
};

class ContextMenuActionDemoralized : public ContextMenuLandRow {
 public:
  std::string Caption() const override { return _Title; }
  std::string _Title;

 protected:
  bool Offered(LandForce& force) const override;
  bool ChangesTheGame() const override { return false; }
  void Prepare(LandForce& force, bool offered) override;
};

class ContextMenuActionFlip : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
  bool ChangesTheGame() const override { return false; }
};

class ContextMenuActionDetach : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionMerge : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionCity : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionSiege : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionEndMove : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionMobilize : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
  void Prepare(LandForce& force, bool offered) override;
};

class ContextMenuActionDisband : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionFlightToParis : public ContextMenuLandRow {
 public:
  static constexpr const char* kEventKey = "GCG_NAPO_FLIGHT";
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionSupplyPath : public ContextMenuLandRow {
 public:
  void OnClick() override;
  // The paths drawn for the force: each stored path of a nation of its colours, then its own hex.
  static std::vector<std::vector<int>> PathsToDraw(const LandForce& force);

 protected:
  bool Offered(LandForce& force) const override;
  bool ChangesTheGame() const override { return false; }
};

class ContextMenuActionSupplyCheck : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce&) const override { return false; }
};

class ContextMenuActionUndoMove : public ContextMenuLandRow {
 public:
  void OnClick() override;
  // The force of the page that holds the row.
  std::shared_ptr<LandForce> PageForce() const;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionUndoAllMoves : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

// --- Battle rows -------------------------------------------------------------------------------

class ContextMenuActionLandAttack : public ContextMenuLandPickingRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
  std::vector<int> Candidates() const override;
  std::string MessageKey() const override { return "MapSelector_LandCombat"; }
  bool Accepts(int hex) const override;
  void Act(int hex) override;
  std::string StopSound() const override { return "SND_Ship_Bell"; }
};

class ContextMenuActionCancelLandAttack : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionJoinLandBattle : public ContextMenuLandPickingRow {
 public:
  void OnClick() override;
  // The battles in play the force may join, in the order of the game's table.
  std::vector<std::shared_ptr<LandBattle>> JoinableBattles() const;

 protected:
  bool Offered(LandForce& force) const override;
  void Prepare(LandForce& force, bool offered) override;
  std::vector<int> Candidates() const override;
  std::string MessageKey() const override { return "MapSelector_JoinBattle"; }
  bool Accepts(int hex) const override;
  void Act(int hex) override;
};

class ContextMenuActionManoeuvreSurLesArrieres : public ContextMenuLandPickingRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
  void Prepare(LandForce& force, bool offered) override;
  std::vector<int> Candidates() const override;
  std::string MessageKey() const override { return "MapSelector_Pincer"; }
  bool Accepts(int hex) const override;
  void Act(int hex) override;
  std::string StopSound() const override { return "SND_Ship_Bell"; }
};

class ContextMenuActionCounterAttack : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionCancelCounterAttack : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

// A toggle on the committed battle; the state drawn is the battle's, read at each bind.
class ContextMenuLandBattleToggle : public ContextMenuLandRow {
 public:
  void OnClick() override { OnValueChanged(!state_); }
  // The state argument is not used: the battle's state is toggled.
  void OnValueChanged(bool state);
  bool IsToggle() const override { return true; }
  bool ToggleState() const override { return state_; }

 protected:
  void Prepare(LandForce& force, bool offered) override;
  virtual bool BattleState(const LandForce& force, const LandBattle& battle) const = 0;
  virtual void Toggle(const LandForce& force, LandBattle& battle) = 0;

 private:
  bool state_ = false;
};

class ContextMenuActionCavalryCharge : public ContextMenuLandBattleToggle {
 protected:
  bool Offered(LandForce& force) const override;
  bool BattleState(const LandForce& force, const LandBattle& battle) const override;
  void Toggle(const LandForce& force, LandBattle& battle) override;
};

class ContextMenuActionFrenchImperialGuard : public ContextMenuLandBattleToggle {
 protected:
  bool Offered(LandForce& force) const override;
  bool BattleState(const LandForce& force, const LandBattle& battle) const override;
  void Toggle(const LandForce& force, LandBattle& battle) override;
};

class ContextMenuActionWithdraw : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionWithdrawBySea : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
};

class ContextMenuActionAdvanceAfterCombat : public ContextMenuLandPickingRow {
 public:
  void OnClick() override;
  std::vector<int> options;

 protected:
  bool Offered(LandForce& force) const override;
  void Prepare(LandForce& force, bool offered) override;
  std::vector<int> Candidates() const override { return options; }
  std::string MessageKey() const override { return "MapSelector_AdvanceAfterCombat"; }
  bool Accepts(int hex) const override;
  void Act(int hex) override;
};

class ContextMenuActionLossChoice : public ContextMenuLandRow {
 public:
  void OnClick() override { PlayClick(); }

 protected:
  bool Offered(LandForce& force) const override;
  bool ChangesTheGame() const override { return false; }
};

class ContextMenuActionLandBattleResult : public ContextMenuLandRow {
 public:
  void OnClick() override;

 protected:
  bool Offered(LandForce& force) const override;
  bool ChangesTheGame() const override { return false; }
};

// The land rows of a page, one cell each, in the order the page shows them.
class ContextMenuLandRows {
 public:
  static void AddTo(engine::SceneObject* actions);
};
