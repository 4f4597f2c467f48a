// The siege window: each garrison tested this segment, where it stands, whether it held, the die and its units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "widgets/BaseViewController.h"

class LandForce;
class LandForceGroup;
class SiegeViewController;
class StackPiece;
class UIImage;
class UITextLabel;

// The outcome is applied before the window opens; it only shows it and lets the player look at the
// hex on the map.
class SiegeEntity : public engine::Component {
 public:
  void Set(const std::shared_ptr<LandForce>& force);
  void GoToMap();
  void OnDestroy() override;

  // What the entry shows, for the tests: the key of the result, the die face (0: none) and its tint.
  const std::string& resultKey() const { return resultKey_; }
  int dieFace() const { return dieFace_; }
  const ::Color& dieColor() const { return dieColor_; }
  // The stacks shown.
  std::vector<StackPiece*> Pieces() const;

  std::shared_ptr<LandForce> _BesiegedForce;
  UITextLabel* _Hex = nullptr;
  UITextLabel* _TextResult = nullptr;
  UIImage* _Chance = nullptr;
  engine::SceneObject* _ListRoot = nullptr;
  int hex = -1;
  SiegeViewController* _Window = nullptr;

 private:
  void OnStartSelector();
  void OnStopSelector();

  std::string resultKey_;
  int dieFace_ = 0;
  ::Color dieColor_{1, 1, 1, 1};
};

class SiegeViewController : public BaseViewController {
 public:
  void Set(const std::shared_ptr<LandForceGroup>& forces);
  void GoNext();
  void InitData() override;
  bool MayEscape() const override { return true; }
  bool AllowsKeyShortcuts() const override { return true; }
  void OnDestroy() override;

  // The entries shown, in the group's order.
  std::vector<SiegeEntity*> Entries() const;

  engine::SceneObject* _ListRoot = nullptr;
  std::shared_ptr<LandForceGroup> besiegedForces;

  // The window under the HUD's windows.
  static SiegeViewController* Build(engine::SceneObject* windows);

 private:
  SiegeEntity* NewEntry();
};
