// The reinforcement schedule window and the placement panel, built from the month and units widgets.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "sequence/GameSequence.h"
#include "state/HudMapSelector.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"
#include "state/SideType.h"
#include "widgets/BaseViewController.h"
#include "widgets/WindowKinds.h"

class LandUnitGroup;
class NavalUnitGroup;
class Reinforcement;
class StackPiece;
class UIButton;
class UIElement;
class UITextLabel;

// One reinforcement: its units, a second composition when it offers one, and where it arrives.
class ReinforcementUnitsEntity : public engine::Component {
 public:
  void Set(const std::shared_ptr<Reinforcement>& reinforcement, OrganizeForceStackingType stackingType);
  void SelectFirstUnit();
  void SelectFirstGroup();
  // The picked stacks of the first list, then of the second.
  std::vector<std::shared_ptr<LandUnitGroup>> SelectedMapPieces() const;
  std::vector<std::shared_ptr<NavalUnitGroup>> SelectedNavalMapPieces() const;
  // The combat steps of the picked land stacks, destroyed units counted.
  int SelectedSP() const;
  bool IsNaval() const;
  void ClearUnitsLists();
  // Stack columns per row for the screen's shape.
  static int MaxItemsOneSingleRow();
  float UnitListWidth(int alternative) const;
  // A tap on a stack piece of list 0 or 1.
  void OnLandUnitsSelected(StackPiece* piece, int list);
  void OnNavalUnitsSelected(StackPiece* piece, int list);
  void OnDestroy() override;

  // The pieces shown in a list.
  std::vector<StackPiece*> Pieces(int list) const;
  std::string LocationText() const;
  bool AlternativeShown() const;

  engine::SceneObject* _ListRoot = nullptr;
  engine::SceneObject* _Main = nullptr;
  engine::SceneObject* _ListRootAlternative = nullptr;
  engine::SceneObject* _Alternative = nullptr;
  engine::SceneObject* _Separator = nullptr;
  UITextLabel* _Location = nullptr;
  std::shared_ptr<Reinforcement> reinforcement;
  OrganizeForceStackingType stackingType = OrganizeForceStackingType::Compact;
  StackPiece* mpGroup = nullptr;
  StackPiece* mpNavalGroup = nullptr;
  int alternative = 0;

  static constexpr float kCellSize = 90;
  static constexpr float kSpacing = 10;
  static constexpr float kPadding = 10;

  static ReinforcementUnitsEntity* Build(engine::SceneObject* parent);

 private:
  void SetUnitList(const std::vector<std::shared_ptr<LandUnitGroup>>& stacks, int list);
  void SetUnitList(const std::vector<std::shared_ptr<NavalUnitGroup>>& stacks, int list);
  template <class Group>
  void FillList(const std::vector<std::shared_ptr<Group>>& stacks, int list, bool naval);
  void Deselect(int list);
  engine::SceneObject* List(int list) const { return list == 0 ? _ListRoot : _ListRootAlternative; }
  bool Tappable(StackPiece* piece) const;
};

// One month of the schedule.
class ReinforcementMonthEntity : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  // The month's valid reinforcements (those of the force pool with forcePool), without the unnamed
  // leaders the table says are used up; hidden when none is left.
  void Set(const YearMonth& yearMonth, bool forcePool, std::map<NationType, int>* unnamedLeadersPerNation);
  void UpdatePanelsRect();
  std::vector<ReinforcementUnitsEntity*> Entries() const;

  engine::SceneObject* _ListRoot = nullptr;
  UITextLabel* _Date = nullptr;
  std::vector<UIElement*> _Layout;
  YearMonth _YearMonth;

  static ReinforcementMonthEntity* Build(engine::SceneObject* parent);

 private:
  bool subscribed_ = false;
};

// The schedule window: month by month what the scenario still has in store for a side.
class ReinforcementViewController : public BaseViewController, public ReinforcementWindowKind {
 public:
  void InitData() override;
  void Show(bool state, bool withAnimation) override;
  using BaseViewController::Show;
  // The framework's redraw at player phases: the schedule keeps what it showed when it opened.
  void UpdateView() override {}
  // The schedule's own rebuild from the remaining months.
  void UpdateScheduleView();
  void Set(SideType aSide);
  bool MayEscape() const override { return true; }
  bool AllowsKeyShortcuts() const override { return true; }
  void OnDestroy() override;

  std::vector<ReinforcementMonthEntity*> Months() const;

  engine::SceneObject* _ListRoot = nullptr;
  UITextLabel* _SubTitle = nullptr;
  SideType side = SideType::ProFrench;

  static ReinforcementViewController* Build(engine::SceneObject* windows);
};

// The placement panel of the map-selector bar: the reinforcement being placed and the player's pick.
class ReinforcementSelectorEntity : public engine::Component {
 public:
  void Set(const std::shared_ptr<Reinforcement>& reinforcement);
  std::vector<std::shared_ptr<LandUnitGroup>> SelectedMapPieces() const;
  std::vector<std::shared_ptr<NavalUnitGroup>> SelectedNavalMapPieces() const;
  int SelectedSP() const;
  void SetText(const std::string& text);
  void OnValidate();
  void OnGlobalUndol();
  void OnDestroy() override;

  ReinforcementUnitsEntity* _Entity = nullptr;
  UIButton* _ValidateButton = nullptr;
  UIButton* _UndoButton = nullptr;
  UITextLabel* _GeneralText = nullptr;
  // The bar that shows the panel; closed by validate.
  engine::Handle<engine::SceneObject> _Bar;

  static ReinforcementSelectorEntity* Build(engine::SceneObject* bar);
};

// What the placement reads through the HUD: the panel's pick, or nothing once the panel is gone.
class ReinforcementPanelSelection : public IHudMapSelector {
 public:
  explicit ReinforcementPanelSelection(ReinforcementSelectorEntity* panel) : panel_(panel) {}
  std::vector<std::shared_ptr<LandUnitGroup>> SelectedMapPieces() const override;
  std::vector<std::shared_ptr<NavalUnitGroup>> SelectedNavalMapPieces() const override;
  int SelectedSP() const override;

 private:
  InterfaceRef<ReinforcementSelectorEntity> panel_;
};
