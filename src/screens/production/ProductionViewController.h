// The production window: one entry per producing nation or minor-nation group with its points, the offered stacks
// and its checklist, the window's budget checklist, the production die and the confirmation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "operations/ProductionEntity.h"
#include "widgets/BaseViewController.h"
#include "widgets/WindowKinds.h"

class ProductionRulesHandler;
class StackPiece;
class UIButton;
class UIGridLayout;
class UIImage;
class UITextLabel;

enum class ProductionViewControllerMode { Main = 0, NavalRepair = 1 };
PELLMOOR_ENUM_NAMES(ProductionViewControllerMode, Main, NavalRepair);

// A view over one entry of the production channel: what it draws is the entry's, and a tap on a
// stack changes the entry's selection and raises the channel's update.
class ProductionEntityView : public engine::Component {
 public:
  // Draws the entry: the heading, the point texts, one piece per offered stack with its cost under
  // it (pieces reused by position, surplus hidden) and the checklist.
  void Set(const std::shared_ptr<ProductionEntity>& entry);
  void UpdateProductionPointText();
  void OnLandUnitsSelected(StackPiece* piece);
  void OnNavalUnitsSelected(StackPiece* piece);
  void UpdateRules();
  bool AllValid() const;
  void OnDestroy() override;

  // Columns of stacks: 15 on a wide screen, 13 on a narrow one, else 14; one less on a mobile device.
  static int MaxItemsOneSingleRow();
  // The shown stack pieces, land first.
  std::vector<StackPiece*> Pieces() const;
  // The cost button under each shown piece, in the same order: Enter on it selects the stack.
  std::vector<UIButton*> CostButtons() const;

  std::shared_ptr<ProductionEntity> entry;
  UIImage* _Flag = nullptr;
  UITextLabel* _MinorGroupText = nullptr;
  UITextLabel* ProductionPoints_1 = nullptr;
  UITextLabel* ProductionPoints_2 = nullptr;
  UITextLabel* ProductionPoints_3 = nullptr;
  UITextLabel* ProductionTypeImage_1 = nullptr;
  UITextLabel* ProductionTypeImage_2 = nullptr;
  UITextLabel* ProductionTypeImage_3 = nullptr;
  engine::SceneObject* _ListRoot = nullptr;
  UIGridLayout* _GridLayout = nullptr;
  ProductionRulesHandler* rulesHandler = nullptr;

  static ProductionEntityView* Build(engine::SceneObject* parent);

 private:
  void Tap(StackPiece* piece);
};

class ProductionViewController : public BaseViewController, public ProductionWindowKind {
 public:
  using Mode = ProductionViewControllerMode;

  void Show(bool state, bool withAnimation) override;
  using BaseViewController::Show;
  void InitData() override;
  void UpdateView() override;
  bool MayEscape() const override { return false; }
  bool AllowsKeyShortcuts() const override { return false; }
  void OnDestroy() override;

  void Set(const std::vector<NationType>& nations, const std::vector<MinorNationGroupType>& groups);
  void Clear();
  void Validate();
  void AfterConfirmation();
  void OnProductionUpdate();
  void GoToNavalRepair();
  void GoToMain();
  void GoToMap();
  void Cancel();

  // The shown entries, in display order.
  std::vector<ProductionEntityView*> Entries() const;
  Mode mode() const { return mode_; }

  std::vector<NationType> nationTypes;
  std::vector<MinorNationGroupType> minorNationGroups;
  ProductionRulesHandler* rulesHandler = nullptr;
  UIButton* ButtonValid = nullptr;
  UIButton* ButtonCancel = nullptr;
  UIButton* ButtonNavalRepair = nullptr;
  UIButton* ButtonMain = nullptr;
  UIButton* ButtonMap = nullptr;
  engine::SceneObject* _ListRoot = nullptr;
  engine::SceneObject* _ListRootNavalRepair = nullptr;
  engine::SceneObject* panelMain = nullptr;
  engine::SceneObject* panelNavalRepair = nullptr;
  UIImage* Die = nullptr;
  UITextLabel* title = nullptr;
  bool hasBeenIntialized = false;

  // The window under the HUD's windows.
  static ProductionViewController* Build(engine::SceneObject* windows);

 private:
  void ApplyMode();
  void UpdateDie();
  void FillNavalRepair();
  void OnStartSelector();
  void OnStopSelector();
  void Unsubscribe();

  Mode mode_ = Mode::Main;
  bool refreshing_ = false;
};
