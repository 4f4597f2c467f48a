// The naval battle window: both sides' squadrons and transports, the odds and the loss codes of the
// round, the die that resolves the round (losses pre-selected, logged and saved at once), then on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forces/NavalForceGroup.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "screens/decisions/BattleViewController.h"
#include "widgets/BaseViewController.h"

// Declares the round's battle window and the view used for either side of it. The window holds the
// battle and points to an attacker view and a defender view, and a mode switches it between the
// main battle and the modifiers text. Each side view keeps one root object for squadrons, one for
// transports and one for the leader, and its getters read back whatever pieces those roots show at
// that moment. State questions are therefore answered from the widgets on screen, not from the
// battle.
class NavalBattle;
class NavalUnitGroup;

class NavalBattleViewSide : public engine::Component {
 public:
  void Set(const std::shared_ptr<NavalBattle>& battle, const NavalForceGroup& forces, SideType aSide);
  // One ship-stack counter per stack under the root: pieces reused, more made, the rest hidden.
  static void FillList(const std::vector<std::shared_ptr<NavalUnitGroup>>& stacks, engine::SceneObject* root);
  static int Columns();
  std::vector<StackPiece*> Squadrons() const { return DecisionWidgets::ShownStackPieces(_SquadronRoot); }
  std::vector<StackPiece*> Transports() const { return DecisionWidgets::ShownStackPieces(_TransportRoot); }
  bool FiguresShown() const;
  // Follows the leader root's shown pieces, so it is false both when there is no leader and before
  // anything has been filled in.
  bool LeaderShown() const { return !DecisionWidgets::ShownStackPieces(_LeaderRoot).empty(); }
  void OnDestroy() override;

  int combatSteps = 0;
  int morale = 0;
  SideType side = SideType::None;

  engine::SceneObject* _SquadronRoot = nullptr;
  engine::SceneObject* _TransportRoot = nullptr;
  engine::SceneObject* _LeaderRoot = nullptr;
  UITextLabel* _CombatSteps = nullptr;
  UITextLabel* _Morale = nullptr;
};

class NavalBattleViewController : public BaseViewController {
 public:
  void Set(const std::shared_ptr<NavalBattle>& aBattle);
  void SetMode(BattleModeType mode);
  void ShowMainBattle() { SetMode(BattleModeType::MainBattle); }
  void ShowModifiersInfo() { SetMode(BattleModeType::Info); }
  // Plays the round once (NavalBattle::PlayRound); later presses do nothing.
  void DieRoll();
  void OnNext();
  void NextScreen();
  void ShowMap();
  void SetEmphasizeOnNextButton(bool state);

  void InitData() override;
  void UpdateView() override;
  void OnEnable() override;
  void OnDestroy() override;

  bool Shown(const UIButton* button) const { return button && button->Object()->ActiveSelf(); }
  // Text left in a hidden box is not reported: the result is empty unless the box exists, is
  // active and has a label.
  std::string InfoText() const { return _InfoBox && _InfoBox->ActiveSelf() && _Info ? _Info->text : std::string(); }
  bool InfoShown() const { return _InfoBox && _InfoBox->ActiveSelf(); }
  std::string FlagShown() const;
  const std::string& lastSound() const { return lastSound_; }

  // Shared ownership: the battle stays alive at least as long as the window holds it here.
  std::shared_ptr<NavalBattle> battle;
  BattleModeType battleMode = BattleModeType::MainBattle;

  // These pointers start null, and the inline queries above test theirs before use.
  NavalBattleViewSide* _Attacker = nullptr;
  NavalBattleViewSide* _Defender = nullptr;
  BattleViewResult* _Result = nullptr;
  UIPanel* _Background = nullptr;
  UIButton* _Dice = nullptr;
  UIButton* _Map = nullptr;
  UIButton* _Next = nullptr;
  UITextLabel* _Title = nullptr;
  UITextLabel* _Location = nullptr;
  engine::SceneObject* _BattleField = nullptr;
  engine::SceneObject* _InfoBox = nullptr;
  UITextLabel* _Info = nullptr;
  UIImage* _Flag = nullptr;

  static NavalBattleViewController* Build(engine::SceneObject* windows);

 private:
  void UpdateInfo();
  bool subscribed_ = false;
  std::string lastSound_;
};
