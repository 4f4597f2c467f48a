// The two halves of the organise-task-force window: the list of forces, fleets or ships of a side, and the grid of
// unit stacks of the one selected in it.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "widgets/UIToolkit.h"

class LandForce;
class MapPieceUIBase;
class MapPieceUIForce;
class MapPieceUINavalForce;
class MapPieceUINavalUnit;
class NavalDummyUnit;
class NavalForce;
class NavalUnit;
class OrganizeForceGameEvent;
class StackPiece;

enum class OrganizeTaskForceListType { Left = 0, Right = 1 };

// A column that stands beside others as one block: a side of the window, the transfer arrows.
class OrganizeColumn : public UIElement {
 public:
  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;
  float spacing = 8;
  // The column keeps this width while it shows little: the two sides stay where they are.
  float minWidth = 0;
};

// The list keeps no organisation of its own: what it shows and selects lives on the organise
// channel; it only owns the forces and fleets it made for the window until they are put in play.
class OrganizeForceTaskForceList : public engine::Component {
 public:
  // Draws the list for the channel's mode and selects the side's default counter.
  void UpdateView();
  // The pointer was released on one of the list's counters.
  void OnTaskForceSelected(MapPieceUIForce* counter);
  void OnNavalForceSelected(MapPieceUINavalForce* counter);
  void OnNavalUnitSelected(MapPieceUINavalUnit* counter);
  // The other side's selection changed: what it shows may not be chosen here.
  void OnOtherSideSelected();
  // Redraws every counter shown.
  void UpdateTF();
  void UpdateTextUnder();
  void Subscribe();
  void Unsubscribe();
  void OnDestroy() override;

  // The counters shown, in list order.
  std::vector<MapPieceUIBase*> Counters() const;

  engine::SceneObject* _ListRoot = nullptr;
  UITextLabel* _Title = nullptr;
  OrganizeTaskForceListType listType = OrganizeTaskForceListType::Left;
  std::vector<MapPieceUIForce*> _mpUIForces;
  std::vector<MapPieceUINavalForce*> _mpUINavalForces;
  std::vector<MapPieceUINavalUnit*> _mpUINavalUnits;
  // A new force or fleet made for this side, not in play until the window is confirmed.
  std::shared_ptr<LandForce> _NewForce;
  std::shared_ptr<NavalForce> _NewFleet;

 private:
  bool IsLeft() const { return listType == OrganizeTaskForceListType::Left; }
  void ShowForces(const std::vector<std::shared_ptr<LandForce>>& forces);
  void ShowFleets(const std::vector<std::shared_ptr<NavalForce>>& fleets);
  void ShowShips(const std::vector<std::shared_ptr<NavalUnit>>& ships);
  std::shared_ptr<LandForce> NewForce(OrganizeForceGameEvent& channel);
  std::shared_ptr<NavalDummyUnit> BuildPort(OrganizeForceGameEvent& channel, const std::shared_ptr<NavalForce>& fleet);
  void SelectDefault();
  bool subscribed_ = false;
};

// The stacks of the force, fleet or ship selected on a side; the player picks the stacks to move.
class OrganizeForceUnitsList : public engine::Component {
 public:
  void UpdateView(const std::shared_ptr<LandForce>& force);
  void UpdateView(const std::shared_ptr<NavalForce>& fleet);
  void UpdateView(const std::shared_ptr<NavalUnit>& ship);
  // Redraws what it shows in the mode's kind.
  void UpdateView();
  // A tap on a stack: picked or put back.
  void OnStackTapped(StackPiece* piece);
  // The selection of its own side changed.
  void OnOwnSideSelected();
  // The other side started picking: picks exist on one side at a time.
  void OnOtherSideNewSelection();
  void Unmark();
  void OnFlipCounters();
  void SetGridConstraints(int count);
  void Subscribe();
  void Unsubscribe();
  void OnDestroy() override;

  // The stacks shown, in grid order.
  std::vector<StackPiece*> Pieces() const;

  engine::SceneObject* _ListRoot = nullptr;
  OrganizeTaskForceListType _ListType = OrganizeTaskForceListType::Left;
  std::weak_ptr<LandForce> _Force;
  std::weak_ptr<NavalForce> _NavalForce;
  std::weak_ptr<NavalUnit> _NavalUnit;
  bool flipped = false;

 private:
  bool IsLeft() const { return _ListType == OrganizeTaskForceListType::Left; }
  template <class Stack>
  void ShowStacks(const std::vector<std::shared_ptr<Stack>>& stacks, bool naval);
  bool subscribed_ = false;
};
