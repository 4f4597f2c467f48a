// The two roll dialogs of a country row: bringing the country over, and asking it for an
// expeditionary force. The first confirmation rolls, applies and saves; the second closes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "state/NationType.h"
#include "state/SideType.h"
#include "widgets/SubWindowViewController.h"
#include "widgets/UIToolkit.h"

class LandUnitGroup;

// One face of the outcome table: its text over the rolling nation's colour.
struct AlignCountryCell {
  engine::Handle<engine::SceneObject> object;
  UITextLabel* text = nullptr;
  UIImage* image = nullptr;
};

class AlignCountrySubWindow : public SubWindowViewController {
 public:
  void Set(NationType type, SideType side);
  void UpdateView(bool success);
  void FillTable();
  void OnConfirm() override;
  void OnCancel() override;
  void Align();
  void OnDestroy() override;

  int mode = 0;
  int dieRoll = 0;
  UITextLabel* Subtitle = nullptr;
  std::array<AlignCountryCell, 6> Table;
  engine::Handle<engine::SceneObject> PanelProba;
  engine::Handle<engine::SceneObject> PanelResult;
  UIButton* ButtonOK = nullptr;
  UIButton* ButtonCancel = nullptr;
  UITextLabel* TextResult = nullptr;
  UITextLabel* TextWarning = nullptr;
  UIImage* Flag = nullptr;
  NationType nationType = NationType::Undefined;
  SideType bySide = SideType::None;
  bool success = false;
};

// A size of expeditionary force: its label or the built "S - |a| = r", and its units as stacks.
class ExpForceSizeEntity : public engine::Component {
 public:
  void Set(const std::string& text, const std::shared_ptr<LandUnitGroup>& units);
  void OnDestroy() override { _Text = nullptr; }

  UITextLabel* _Text = nullptr;
  engine::Handle<engine::SceneObject> _Units;
  std::shared_ptr<LandUnitGroup> units;
};

class ExpForceSubWindow : public SubWindowViewController {
 public:
  void Set(NationType type);
  void UpdateView();
  void FillTable(int index);
  int DRM() const;
  static std::shared_ptr<LandUnitGroup> ExpedtionaryForceUnits(int strength, NationType type);
  std::shared_ptr<LandUnitGroup> ExpedtionaryForceUnits() const;
  void OnConfirm() override;
  void OnCancel() override;
  void OnDestroy() override;

  int dieRoll = 0;
  int dieRollStrength = 0;
  int mode = 0;
  // The modifier the roll used; the redraw after the roll shows it.
  int rolledModifier = 0;
  NationType nationType = NationType::Undefined;
  UITextLabel* Subtitle = nullptr;
  UITextLabel* TextWarning = nullptr;
  UIButton* ButtonOK = nullptr;
  UIButton* ButtonCancel = nullptr;
  std::array<ExpForceSizeEntity*, 3> sizes{nullptr, nullptr, nullptr};
};
