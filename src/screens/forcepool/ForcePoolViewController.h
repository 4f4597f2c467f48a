// The force pool window: what stands outside the map, the units the pool will receive in the coming
// months, and the captured land units. It only shows; nothing is chosen here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "widgets/BaseViewController.h"
#include "widgets/WindowKinds.h"

class LandUnitGroup;
class NavalUnitGroup;
class ReinforcementMonthEntity;
class StackPiece;
class UIBackground;
class UIButton;
class UITextLabel;

enum class ForcePoolViewMode { Main = 0, Addition = 1, Prison = 2 };
PELLMOOR_ENUM_NAMES(ForcePoolViewMode, Main, Addition, Prison);

class ForcePoolViewController : public BaseViewController, public ForcePoolWindowKind {
 public:
  void InitData() override;
  void Show(bool state, bool withAnimation) override;
  using BaseViewController::Show;
  // The panels follow a mode change or an opening only, not what changes while the window is open.
  void UpdateView() override;
  bool MayEscape() const override { return true; }
  bool AllowsKeyShortcuts() const override { return true; }
  void OnDestroy() override;

  void Set() { SetMode(ForcePoolViewMode::Main); }
  void SetAddtion() { SetMode(ForcePoolViewMode::Addition); }
  void SetPrison() { SetMode(ForcePoolViewMode::Prison); }
  void SetMode(ForcePoolViewMode value);
  ForcePoolViewMode mode() const { return mode_; }

  // The shown counters of a panel, and the shown month rows of the additions.
  static std::vector<StackPiece*> ShownPieces(const engine::SceneObject* root);
  std::vector<ReinforcementMonthEntity*> ShownMonths() const;

  engine::SceneObject* _ListRoot = nullptr;
  engine::SceneObject* _ListRootAddition = nullptr;
  engine::SceneObject* _ListRootPrison = nullptr;
  engine::SceneObject* PanelMain = nullptr;
  engine::SceneObject* PanelAddition = nullptr;
  engine::SceneObject* PanelPrison = nullptr;
  UIButton* ButtonMain = nullptr;
  UIButton* ButtonAddition = nullptr;
  UIButton* ButtonPrison = nullptr;
  UITextLabel* Title = nullptr;
  UIBackground* BackgroundReinfrocement = nullptr;
  UIBackground* BackgroundPrison = nullptr;

  static ForcePoolViewController* Build(engine::SceneObject* windows);

 private:
  void UpdateMain();
  void UpdateAddition();
  void UpdatePrison();
  // The title stands on the band of the mode: both bands carry it.
  void SetTitle(const std::string& text);

  ForcePoolViewMode mode_ = ForcePoolViewMode::Main;
  UITextLabel* titlePrison_ = nullptr;
};
