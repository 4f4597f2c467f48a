// The land battle window: both sides with their counters, steps and morale, the odds and modifier,
// the dice and losses after the roll, the modifier breakdown and the two combat tables, and the
// buttons that roll, decline, lay siege, look at the map or go on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forces/LandForceGroup.h"
#include "infra/Color.h"
#include "infra/Enum.h"
#include "operations/BattleReadings.h"
#include "state/SideType.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIToolkit.h"

class Battle;
class LandBattle;
class NavalBattle;
class Leader;
class MapPieceUILandUnit;
class StackPiece;

enum class BattleModeType { MainBattle = 0, Info = 1, Table = 2, TableLoss = 3 };
PELLMOOR_ENUM_NAMES(BattleModeType, MainBattle, Info, Table, TableLoss);

// One side of the battle: its leader, its counters (lost units shown as losses), its steps,
// morale, losses and tactical choices.
class BattleViewSide : public engine::Component {
 public:
  void Set(const std::shared_ptr<LandBattle>& battle, const LandForceGroup& forces,
           const std::shared_ptr<Leader>& leader, SideType side);
  void SetLoss(int n);
  void SetMoraleLoss(int n);
  void OnDestroy() override;
  // Counters per grid row.
  static int Columns();

  // The stacks shown, for the view and the tests.
  std::vector<StackPiece*> Pieces() const;

  int combatSteps = 0;
  int morale = 0;
  SideType side = SideType::None;

  engine::SceneObject* _ListRoot = nullptr;
  UIGridLayout* _Grid = nullptr;
  MapPieceUILandUnit* _Leader = nullptr;
  UITextLabel* _CombatSteps = nullptr;
  UITextLabel* _CombatLoss = nullptr;
  UITextLabel* _Morale = nullptr;
  UITextLabel* _MoraleLoss = nullptr;
  std::vector<UIImage*> _TacticalChoices;
};

// The odds and modifier, the dice and, for naval rounds, the loss codes; shared with the naval window.
class BattleViewResult : public engine::Component {
 public:
  void Set(const std::shared_ptr<Battle>& battle);
  void RatioAndModifier();
  void UpdateNavalLosses();
  void SetDieRoll(int d1, int d2);
  void OnDestroy() override;
  static std::string RatioAndModifierText(const Battle& battle, bool forLog) {
    return ::RatioAndModifierText(battle, forLog);
  }
  // The naval battle's die colour drawn from the look's own generator, so that redraws never
  // move the game's dice: one of the larger side's main colours, Austria's when it has none.
  static ::Color NavalDieColor(const NavalBattle& battle);
  // The middle column of a battle window: odds, dice and loss codes, under the parent.
  static BattleViewResult* Build(engine::SceneObject* parent);

  std::shared_ptr<Battle> battle;
  engine::SceneObject* _DicePanel = nullptr;
  UIImage* _Die1 = nullptr;
  UIImage* _Die2 = nullptr;
  UITextLabel* _RatioAndModifier = nullptr;
  UITextLabel* _AttackerLoss = nullptr;
  UITextLabel* _DefenderLoss = nullptr;
};

// The backdrop of a battle window: the picture by name, and the colour drawn in place of the
// pictures the game does not ship.
class BattleViewBackground {
 public:
  static void Set(UIPanel* panel, const std::string& picture);
};

// One row of the modifier breakdown.
class LandBattleModifierInfoEntity : public engine::Component {
 public:
  void Set(const LandBattleModifierInfoData& data);
  UITextLabel* _Title = nullptr;
  UITextLabel* _Attacker = nullptr;
  UITextLabel* _Defender = nullptr;
};

class LandBattleModifierSubView : public engine::Component {
 public:
  void UpdateView();
  static std::vector<LandBattleModifierInfoData> GetData(const LandBattle& battle) {
    return LandBattleModifierRows(battle);
  }
  std::vector<LandBattleModifierInfoEntity*> Rows() const;

  engine::SceneObject* _ListRoot = nullptr;
  UIImage* _AttackerFlag = nullptr;
  UIImage* _DefenderFlag = nullptr;
  UITextLabel* _Notes = nullptr;
};

// A rule table drawn from the rules' own figures.
class BattleRuleTableView : public UIElement {
 public:
  enum class Kind { LandCombat, CombatLoss, Attrition };
  Kind kind = Kind::LandCombat;
  void Paint(UIPaintContext& context) override;
};

class BattleViewController : public BaseViewController {
 public:
  void Set(const std::shared_ptr<LandBattle>& battle);
  void SetReplay(std::function<void()> callback);
  void StopReplay();
  void SetMode(BattleModeType mode);
  void ShowMainBattle() { SetMode(BattleModeType::MainBattle); }
  void ShowModifiersInfo() { SetMode(BattleModeType::Info); }
  void ShowTable() { SetMode(BattleModeType::Table); }
  void ShowTableLoss() { SetMode(BattleModeType::TableLoss); }
  // Rolls the round once; a second press after the roll does nothing.
  void DieRoll();
  void OnNext();
  void Decline();
  void ShowMap();
  void SetEmphasizeOnNextButton(bool state);

  void InitData() override;
  void Hide(bool withAnimation) override;
  void UpdateView() override;
  void OnEnable() override;
  void OnDestroy() override;

  // What the window shows, for the tests.
  bool Shown(const UIButton* button) const { return button && button->Object()->ActiveSelf(); }
  std::string InfoText() const { return _Info && _Info->Object()->ActiveSelf() ? _Info->text : std::string(); }
  // The ambience or result sound chosen at the last redraw.
  const std::string& lastSound() const { return lastSound_; }

  std::shared_ptr<LandBattle> landBattle;
  BattleModeType battleMode = BattleModeType::MainBattle;
  bool isReplay = false;
  std::function<void()> replayCallBack;

  BattleViewSide* _Attacker = nullptr;
  BattleViewSide* _Defender = nullptr;
  BattleViewResult* _Result = nullptr;
  UIPanel* _Background = nullptr;
  UIButton* _Dice = nullptr;
  UIButton* _Map = nullptr;
  UIButton* _Next = nullptr;
  UIButton* _DeclineButton = nullptr;
  UIButton* _Siege = nullptr;
  UIButton* _TableButton = nullptr;
  UIButton* _LossTableButton = nullptr;
  UIButton* _InfoButton = nullptr;
  UIButton* _MainButton = nullptr;
  UITextLabel* _Title = nullptr;
  UITextLabel* _Location = nullptr;
  UITextLabel* _Info = nullptr;
  engine::SceneObject* _BattleField = nullptr;
  LandBattleModifierSubView* _Details = nullptr;
  engine::SceneObject* _TableView = nullptr;
  engine::SceneObject* _LossTableView = nullptr;

  // The window under the HUD's windows.
  static BattleViewController* Build(engine::SceneObject* windows);

 private:
  void SetBackground();
  void UpdateBattleResult();
  void PlaySound();
  ::Color DiceButtonColor() const;
  bool subscribed_ = false;
  std::string lastSound_;
  // The ambience of a round is chosen once, not at every redraw.
  int soundedRound_ = -1;
  bool soundedAfterRoll_ = false;
};
