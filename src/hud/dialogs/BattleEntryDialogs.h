// The join-battle and pincer-attack dialogs: which faces of one die let the force enter the battle,
// the roll (saved at once), and the result applied when the player confirms or closes.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "widgets/SubWindowViewController.h"

class LandBattle;
class LandForce;
class MoveOption;
class Nation;
class UIButton;
class UIImage;
class UITextLabel;

// One face of the die in a dialog's table, shared by the battle-entry and the naval die dialogs.
struct DieTableCell {
  engine::SceneObject* cell = nullptr;
  UITextLabel* text = nullptr;
  UIImage* image = nullptr;

  // The six faces' cells, three to a row, in a new table under the parent.
  static std::vector<DieTableCell> BuildTable(engine::SceneObject* parent);
};

// What every die dialog shows below its title, on land and at sea: the faces that succeed before
// the roll, the face rolled after it, the result, a warning, and the confirming and cancelling
// buttons.
struct DieDialogParts {
  UITextLabel* Subtitle = nullptr;
  UITextLabel* TextResult = nullptr;
  UITextLabel* TextWarning = nullptr;
  std::vector<DieTableCell> Table;
  engine::SceneObject* PanelProba = nullptr;
  engine::SceneObject* PanelResult = nullptr;
  UIButton* ButtonOK = nullptr;
  UIButton* ButtonCancel = nullptr;

  // What the table shows, for the tests.
  bool CellShown(int face) const;
  std::string CellText(int face) const;

 protected:
  // Before the roll every face with whether it succeeds, after it the rolled face alone; the dice
  // take the colour of the rolling side's nation.
  void FillFaces(const std::array<bool, 6>& faces, int mode, int dieRoll, const std::shared_ptr<Nation>& nation);
  // The parts, under the window's object after its title; the buttons answer the window.
  void BuildParts(SubWindowViewController* window, engine::SceneObject* object, const char* confirmTooltip,
                  const char* cancelTooltip);
  void ClearParts();
};

// The shape both dialogs share; each says what succeeds, what it rolls and what it applies.
class BattleEntrySubWindow : public SubWindowViewController, public DieDialogParts {
 public:
  void Set(const std::shared_ptr<LandForce>& force, const std::shared_ptr<LandBattle>& battle);
  void UpdateView();
  void FillTable();
  bool Success() const;
  // First press rolls once; second press closes and applies.
  void OnConfirm() override;
  // Before the roll nothing changes; after it the result is applied all the same.
  void OnCancel() override;
  void OnDestroy() override;

  bool CancelShown() const;

  int mode = 0;
  int dieRoll = 0;
  std::shared_ptr<LandForce> force;
  std::shared_ptr<LandBattle> battle;

 protected:
  virtual std::string KeyPrefix() const = 0;
  virtual std::array<bool, 6> SucceedingFaces() const = 0;
  virtual int Roll() = 0;
  virtual void Apply() = 0;
  virtual std::string Warning() const;
  virtual void OnSet() {}
  // Redraws the counters of the battle and the land part of the context menu.
  void Synch();
  static void BuildInto(BattleEntrySubWindow* window, engine::SceneObject* object, const std::string& titleKey);

 private:
  void PlaceBesideForce();
  bool applied_ = false;
};

class JoinBattleSubWindow : public BattleEntrySubWindow {
 public:
  void Join();
  void MoveTo(int hex);
  void OnStartSelector();
  // The hex picked on the map: only one of the offered hexes is taken.
  void OnSelect(int hex);
  void OnStopSelector();

  std::vector<std::shared_ptr<MoveOption>> options;

  static JoinBattleSubWindow* Build(engine::SceneObject* subWindows);

 protected:
  std::string KeyPrefix() const override { return "JoinBattle"; }
  std::array<bool, 6> SucceedingFaces() const override;
  int Roll() override;
  void Apply() override { Join(); }
  std::string Warning() const override;
  void OnSet() override { options.clear(); }
};

class PincerAttackSubWindow : public BattleEntrySubWindow {
 public:
  void SetModifier();
  void PincerAttempt();

  int modifier = 0;

  static PincerAttackSubWindow* Build(engine::SceneObject* subWindows);

 protected:
  std::string KeyPrefix() const override { return "PincerAttack"; }
  std::array<bool, 6> SucceedingFaces() const override;
  int Roll() override;
  void Apply() override { PincerAttempt(); }
  void OnSet() override { SetModifier(); }
};
