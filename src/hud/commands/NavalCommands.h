// The command rows of a fleet's page of the map context menu: moving and organising fleets and
// cargo, interception and pursuit, retreat, the blockade, the undo commands and the Irish landing.
#pragma once

#include <memory>

#include "hud/commands/ContextMenuActionComponent.h"
#include "state/OrganizeTFModeType.h"

class HUDContextMenuMap;
class NavalForce;

// A naval row: bound to the fleet, offered when its test holds for it.
class NavalContextMenuAction : public ContextMenuActionComponent {
 public:
  void Set(const std::shared_ptr<NavalForce>& force) override;
  std::shared_ptr<NavalForce> _Force;

 protected:
  // The fleet's side is the one played on this device.
  bool HumanFleet() const;
  // The rows that organise fleets: neither a watching device nor a blocked interface.
  static bool AuthorizedToOrganize();
  static bool Picking();
  // The organize window on the fleet in the mode, which clears the fleet it carries.
  void OpenOrganize(OrganizeTFModeType mode) const;
  static void HideMenu();
};

class ContextMenuActionNavalMove : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionNavalDetach : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionNavalMerge : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionNavalEnRoutePickUp : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionLoad : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionUnload : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override { return false; }
  void OnClick() override;
};
class ContextMenuActionNavalInterceptionSettings : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
// The two rows that roll against the lowest interception roll show it on their die.
class NavalInterceptionRollAction : public NavalContextMenuAction {
 public:
  void Set(const std::shared_ptr<NavalForce>& force) override;
};
class ContextMenuActionStationaryInterception : public NavalInterceptionRollAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionPursuit : public NavalInterceptionRollAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionNavalRetreat : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionRunTheBlockade : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionAttackTheBlockade : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionIrishRebellion : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
// The undo rows look at no fleet: they undo the phase's naval moves of the side whose phase runs.
class ContextMenuActionUndoNavalMove : public NavalContextMenuAction {
 public:
  bool ShouldBeVisible() const override;
  void OnClick() override;
};
class ContextMenuActionUndoAllNavalMoves : public NavalContextMenuAction {
 public:
  void Set(const std::shared_ptr<NavalForce>& force) override;
  bool ShouldBeVisible() const override;
  void OnClick() override;
};

class NavalCommands {
 public:
  // The fifteen rows, in the menu's order, under the fleet page's actions.
  static void AddRows(engine::SceneObject* actions);
  // The rows on the fleet page of the built menu.
  static void AddRowsTo(HUDContextMenuMap* menu);
};
