// The naval move window: the sea areas a fleet can reach and the coastal hexes it can sail to, and
// for a port of its own side under blockade the choice of attacking the blockaders or running past.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "map/SeaArea.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIToolkit.h"

class MoveOption;
class NavalForce;
class StackPiece;

enum class NavalMoveSubWindowMode { Main = 0, BlockadedPortEntry = 1 };
PELLMOOR_ENUM_NAMES(NavalMoveSubWindowMode, Main, BlockadedPortEntry);

// One sea area of a list: its name, and a mark while it is the one chosen.
class SeaAreaUIEntity : public engine::Component {
 public:
  void Set(SeaAreaName aName);
  void SetSelected(bool state);
  bool isSelected() const { return _Selected && _Selected->Object()->ActiveSelf(); }
  void OnAction();
  void OnDestroy() override;

  SeaAreaName name = SeaAreaName::None;
  std::function<void()> onClick;
  UIButton* _Button = nullptr;
  UIImage* _Selected = nullptr;
};

class NavalMoveViewController : public BaseViewController {
 public:
  void Set(const std::shared_ptr<NavalForce>& aForce);
  // The fleet's own sea area at sea; in port the last sea area of the map whose coast holds it.
  static SeaAreaName DefaultSelectedSeaArea(const NavalForce& fleet);
  void SelectSeaArea(SeaAreaName sea);
  void DefaultSelectedCoastalHex() { selectedCoastalHex = -1; }
  void SetMode(NavalMoveSubWindowMode aMode);
  void MoveToSelectedSeaArea();
  void PickCoastalHex();
  void ShowMap();
  void AttackPortBlockaders();
  void RunTheblockade();
  void CancelPortEntry();
  void MoveTo(int hex);
  void FinalizeMoveToHex();
  void LaunchBattleOnCoastalHex();
  void DoNothing() {}
  void Close();
  // The fleet carries cargo at sea and still has somewhere to land it: the window stays open.
  bool CannotClose() const;

  void InitData() override;
  bool MayEscape() const override { return false; }
  void UpdateView() override;
  void OnDestroy() override;

  // What the window shows, for the tests.
  std::vector<SeaAreaUIEntity*> Rows() const;
  bool CoastalShown() const { return _CoastalButton && _CoastalButton->Object()->ActiveSelf(); }
  bool CloseShown() const { return _CloseButton && _CloseButton->Object()->ActiveSelf(); }
  bool InfoShown() const { return _InfoBox && _InfoBox->ActiveSelf(); }
  bool PortEntryShown() const { return _PortEntryPanel && _PortEntryPanel->ActiveSelf(); }
  bool BlockadeRowsShown() const;

  NavalMoveSubWindowMode mode = NavalMoveSubWindowMode::Main;
  std::shared_ptr<NavalForce> force;
  SeaAreaName selectedSeaAreaName = SeaAreaName::None;
  int selectedCoastalHex = -1;
  tsl::ordered_map<int, std::shared_ptr<MoveOption>> coastalHexes;

  engine::SceneObject* _ListRoot = nullptr;
  UIButton* _CloseButton = nullptr;
  UIButton* _CoastalButton = nullptr;
  UIButton* _MoveButton = nullptr;
  UIButton* _MapButton = nullptr;
  UIButton* _AttackButton = nullptr;
  UIButton* _RunButton = nullptr;
  engine::SceneObject* _MainPanel = nullptr;
  engine::SceneObject* _PortEntryPanel = nullptr;
  engine::SceneObject* _InfoBox = nullptr;
  UITextLabel* _Info = nullptr;
  UITextLabel* _Title = nullptr;
  StackPiece* _ForceCounter = nullptr;

  static NavalMoveViewController* Build(engine::SceneObject* windows);

 private:
  void OnStartCoastalPick();
  void OnCoastalPick(int hex);
  void OnStopCoastalPick();
  // The fleet blockading the chosen port; null (with a log line) when the blockade has gone.
  std::shared_ptr<NavalForce> PortBlockaders(const char* where) const;
};
