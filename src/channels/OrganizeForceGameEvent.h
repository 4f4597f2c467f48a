// The organise-force window's working state: the counters on each side, the unit groups picked to move across, the
// mode.
#pragma once

#include <memory>
#include <vector>

#include "channels/MapPieceInterfaces.h"
#include "forces/LandForceGroup.h"
#include "infra/CallbackList.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "state/GameEntityRulesGameEvent.h"
#include "state/LandUnitType.h"
#include "state/OrganizeTFModeType.h"

class LandUnitGroup;
class NavalDummyUnit;
class NavalForceGroup;
class NavalUnitGroup;

// Each side holds its own picks: a new counter on a side drops that side's picks only.
class OrganizeForceGameEvent : public GameEntityRulesGameEvent {
 public:
  using LandPicks = std::vector<std::shared_ptr<LandUnitGroup>>;
  using NavalPicks = std::vector<std::shared_ptr<NavalUnitGroup>>;

  // Selections: nothing when the counter is the one already on that side.
  void SetLeftForce(InterfaceRef<ILandForceCounter> force);
  void SetRightForce(InterfaceRef<ILandForceCounter> force);
  void SetLeftNavalForce(InterfaceRef<INavalForceCounter> force);
  void SetRightNavalForce(InterfaceRef<INavalForceCounter> force);
  void SetLeftNavalUnit(InterfaceRef<INavalUnitCounter> unit);
  void SetRightNavalUnit(InterfaceRef<INavalUnitCounter> unit);
  // No counters and no picks on either side; raises nothing.
  void ClearForces();

  // Picks. The first group of a side's list also announces a new selection on that side.
  void AddTransferLandUnitFromLeft(std::shared_ptr<LandUnitGroup> group);
  void AddTransferLandUnitFromRight(std::shared_ptr<LandUnitGroup> group);
  void AddTransferNavalUnitFromLeft(std::shared_ptr<NavalUnitGroup> group);
  void AddTransferNavalUnitFromRight(std::shared_ptr<NavalUnitGroup> group);
  // Removing a group that was not picked still announces the change, once the list exists.
  void RemoveTransferLandUnitFromLeft(const std::shared_ptr<LandUnitGroup>& group);
  void RemoveTransferLandUnitFromRight(const std::shared_ptr<LandUnitGroup>& group);
  void RemoveTransferNavalnitFromLeft(const std::shared_ptr<NavalUnitGroup>& group);
  void RemoveTransferNavalUnitFromRight(const std::shared_ptr<NavalUnitGroup>& group);
  void ClearTransferUnitsFromLeft();
  void ClearTransferUnitsFromRight();
  // The listeners move the picks across while they are still there; then they are cleared.
  void ConfirmTransfertFromLeft();
  void ConfirmTransfertFromRight();
  // A transfer was applied: raises this class's own onUpdate, not the inherited one.
  void FinalizeTransfer() { onUpdate.Raise(); }

  // Mode and context.
  void SetMode(OrganizeTFModeType mode);
  bool IsLand() const { return IsLandMode(_mode); }
  bool IsNaval() const { return IsNavalMode(_mode); }
  bool IsLoadOrUnload() const { return IsCargoMode(_mode); }
  void SetDetachingForce(std::shared_ptr<LandForce> force) { _DetachingForce = std::move(force); }
  void SetDetachingNavalForce(std::shared_ptr<NavalForce> force) { _DetachingNavalForce = std::move(force); }
  // Changing the stacking regroups the units, so both sides' picks are dropped.
  void SetStackingMode(OrganizeForceStackingType type);
  // The hex being organised; -1 when nothing tells it.
  int HexNumber() const;
  // The land forces concerned, in a new group.
  std::shared_ptr<LandForceGroup> GetAllForces() const;
  // The forces of the played side on the hex selected on the map that hold units and pass the
  // test, in stack order.
  static std::shared_ptr<LandForceGroup> ForcesOfSelectedHex(bool (LandForce::*test)() const);
  // The fleets concerned, in a new group: in NavalMerge those of the detaching fleet's side in its
  // place, itself included; in NavalMergePickUp the same without it; in NavalDetach, Load and
  // Unload the detaching fleet alone; empty otherwise.
  std::shared_ptr<NavalForceGroup> GetAllNavalForces() const;
  // The port counter of the cargo modes: what stands ashore and may be taken aboard.
  void SetPort(std::shared_ptr<NavalDummyUnit> port) { _port = std::move(port); }
  // The supply and production units made for the port leave the game with it; the port is forgotten.
  void ClearPort();
  const std::shared_ptr<NavalDummyUnit>& port() const { return _port; }
  // The player confirmed the window.
  void SendValidate() { onValidate.Raise(); }
  // Show the counters on their other face.
  void FlipCounters() { onFlip.Raise(); }

  ILandForceCounter* selectedForceLeft() const { return _SelectedForceLeft.Get(); }
  ILandForceCounter* selectedForceRight() const { return _SelectedForceRight.Get(); }
  INavalForceCounter* selectedNavalForceLeft() const { return _SelectedNavalForceLeft.Get(); }
  INavalForceCounter* selectedNavalForceRight() const { return _SelectedNavalForceRight.Get(); }
  INavalUnitCounter* selectedNavalUnitLeft() const { return _SelectedNavalUnitLeft.Get(); }
  INavalUnitCounter* selectedNavalUnitRight() const { return _SelectedNavalUnitRight.Get(); }
  // Null until the side's first pick of that kind.
  const std::shared_ptr<LandPicks>& selectedLandUnitsFromLeft() const { return _LeftTransferLandUnits; }
  const std::shared_ptr<LandPicks>& selectedLandUnitsFromRight() const { return _RightTransferLandUnits; }
  const std::shared_ptr<NavalPicks>& selectedNavalUnitsFromLeft() const { return _LeftTransferNavalUnits; }
  const std::shared_ptr<NavalPicks>& selectedNavalUnitsFromRight() const { return _RightTransferNavalUnits; }
  OrganizeForceStackingType stackingType() const { return _stackingType; }
  OrganizeTFModeType mode() const { return _mode; }
  const std::shared_ptr<LandForce>& detachingForce() const { return _DetachingForce; }
  const std::shared_ptr<NavalForce>& detachingNavalForce() const { return _DetachingNavalForce; }

  CallbackList onSelectedForceLeftChange, onSelectedForceRightChange, onTransferFromLeft, onTransferFromRight,
      onLandUnitFromLeftValueChanged, onLandUnitFromRightValueChanged, onNewSelectionLeft, onNewSelectionRight,
      onModeChanged;
  // Hides the inherited list of the same name: FinalizeTransfer raises this one, SendUpdate the
  // inherited one (GameEntityRulesGameEvent::onUpdate); each subscriber chooses.
  CallbackList onUpdate;
  CallbackList onFlip, onStackingChanged, onValidate;

 private:
  InterfaceRef<ILandForceCounter> _SelectedForceLeft, _SelectedForceRight;
  std::shared_ptr<LandPicks> _LeftTransferLandUnits, _RightTransferLandUnits;
  InterfaceRef<INavalForceCounter> _SelectedNavalForceLeft, _SelectedNavalForceRight;
  std::shared_ptr<NavalPicks> _LeftTransferNavalUnits, _RightTransferNavalUnits;
  InterfaceRef<INavalUnitCounter> _SelectedNavalUnitLeft, _SelectedNavalUnitRight;
  OrganizeForceStackingType _stackingType = OrganizeForceStackingType::Mixed;
  OrganizeTFModeType _mode = OrganizeTFModeType::Merge;
  std::shared_ptr<LandForce> _DetachingForce;
  std::shared_ptr<NavalForce> _DetachingNavalForce;
  std::shared_ptr<NavalDummyUnit> _port;
};
