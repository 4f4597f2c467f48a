// A row of the production window's naval repair page: one port, its stacks of damaged ships that the
// active side may repair, the stacks picked and what they cost.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

#include "channels/ProductionGameEvent.h"
#include "engine/SceneObject.h"
#include "infra/Vector.h"
#include "state/NationType.h"

class NavalUnitGroup;
class StackPiece;
class UIGridLayout;
class UIElement;
class UITextLabel;

class NavalRepairEntity : public engine::Component, public INavalRepairEntity {
 public:
  // The hexes of the ports where a fleet in port holds a ship the active side may repair, each once,
  // in the order of the fleets.
  static std::vector<int> AllPortsWithReparableNavalUnits();
  // The ships of the port that the active side may repair: damaged ones of the fleets lying in the
  // port (not those at sea on its hex), of nations whose production it controls.
  static std::shared_ptr<NavalUnitGroup> ReparableNavalUnits(int portHex);

  // Fills the row for the port; true when it shows at least one stack.
  bool Set(int portHex);
  // The pointer released on one of the row's stacks: picked or dropped, and the production recounts.
  void OnNavalUnitsSelected(StackPiece* counter);
  tsl::ordered_map<NationType, int> NavalRepairPerNation() const override;
  void Repair() override;
  // Forgets the stacks of the row.
  void Clear();
  void OnDestroy() override;
  // Stacks on one line of the grid, as for the production entries.
  static int MaxItemsOneSingleRow();
  // The row's preferred size for that many stacks on the current screen.
  static Vector2 PreferredSize(int stacks);

  engine::SceneObject* _ListRoot = nullptr;
  UIElement* _Layout = nullptr;
  UIGridLayout* _GridLayout = nullptr;
  UITextLabel* _Hex = nullptr;
  int portHex = -1;
  std::vector<StackPiece*> mapPiecesNaval;

  // A row under the window's repair list.
  static NavalRepairEntity* Build(engine::SceneObject* parent);
};
