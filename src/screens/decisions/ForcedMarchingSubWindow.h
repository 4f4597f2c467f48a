// The forced-march dialog: what each die face would give, the French modifiers, the roll and the result per group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channels/ForcedMarchChoice.h"
#include "infra/Enum.h"
#include "widgets/SubWindowViewController.h"

class ForcedMarchingMoveOption;
class LandForce;
class LandUnit;
class MapPieceUILandUnit;
class Toggle;
class UIButton;
class UIGridLayout;
class UIImage;
class UITextLabel;

enum class ForcedMarchingSubWindowMode { Probabilities = 0, Result = 1 };
PELLMOOR_ENUM_NAMES(ForcedMarchingSubWindowMode, Probabilities, Result);

// One face of the table: its text, its die picture and the counter of the units it applies to.
struct ForcedMarchingCellView {
  engine::SceneObject* cell = nullptr;
  UITextLabel* text = nullptr;
  UIImage* image = nullptr;
  MapPieceUILandUnit* counter = nullptr;
};

// The attempt goes to the move controller as soon as the die is rolled, which applies it and saves
// the game; closing the window afterwards hands nothing more, so a rolled die can never be rolled
// again by quitting and reloading.
class ForcedMarchingSubWindow : public SubWindowViewController {
 public:
  // False, with a log line, for a path that is missing or tries for other than 1 to 3 points: the
  // window is then not to be shown.
  bool Set(const std::shared_ptr<LandForce>& force, const std::shared_ptr<ForcedMarchingMoveOption>& path);
  void UpdateView();
  void OnConfirm() override;
  void OnCancel() override;
  void OnFrenchOption();
  void OnFrenchGuardOption();
  void AdaptToMobileFormat();
  void OnDestroy() override;

  // What the table shows, for the view and the tests.
  bool CellShown(int k) const;
  std::string CellText(int k) const;
  // The unit whose counter the cell shows; none when it shows none.
  std::shared_ptr<LandUnit> CellUnit(int k) const;
  int Columns() const { return columns_; }
  bool CancelShown() const;
  bool FrenchToggleShown() const;
  bool GuardToggleShown() const;

  ForcedMarchingSubWindowMode mode = ForcedMarchingSubWindowMode::Probabilities;
  int dieRoll = 0;
  std::shared_ptr<LandForce> force;
  std::shared_ptr<ForcedMarchingMoveOption> path;
  bool useFrenchModifier = false;
  bool useFrenchGuardModifier = false;

  UITextLabel* Subtitle = nullptr;
  UITextLabel* TextWarning = nullptr;
  std::vector<ForcedMarchingCellView> Table;
  UIGridLayout* TableGrid = nullptr;
  engine::SceneObject* PanelProba = nullptr;
  engine::SceneObject* PanelResult = nullptr;
  Toggle* OptionFrench = nullptr;
  Toggle* OptionFrenchGuard = nullptr;
  UIButton* ButtonOK = nullptr;
  UIButton* ButtonCancel = nullptr;

  // The dialog under the HUD's sub-windows.
  static ForcedMarchingSubWindow* Build(engine::SceneObject* subWindows);

 private:
  void FillTable();
  // Hands the attempt to the move controller through the land-move channel; once per roll.
  void Move();

  ForcedMarchChoice choice_;
  int columns_ = 6;
};
