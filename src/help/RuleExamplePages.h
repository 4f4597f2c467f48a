// The example pages of the rulebook: real units, leaders, ships, forces and fleets, built when the page comes
// alive and shown on the very counters the map draws, with the marks of the rule the page explains.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "help/RulePages.h"
#include "infra/Enum.h"

class GameEntity;
class LandForce;
class LandUnit;
class LandUnitGroup;
class MapPieceUIForce;
class MapPieceUILandUnit;
class MapPieceUILandUnitGroup;
class MapPieceUINavalForce;
class MapPieceUINavalUnit;
class MapPieceUINavalUnitGroup;
class NavalForce;
class NavalUnit;
class NavalUnitGroup;

// The six kinds of counter an example page may hold.
enum class ExampleCounterKind { Force, NavalForce, LandUnit, LandUnitGroup, NavalUnit, NavalUnitGroup };
PELLMOOR_ENUM_NAMES(ExampleCounterKind, Force, NavalForce, LandUnit, LandUnitGroup, NavalUnit, NavalUnitGroup);

// One counter of a page's template: its kind and the line of counters it stands in, the first line 0; a line
// shows its counters left to right in the order of the table.
struct ExampleCounterSlot {
  ExampleCounterKind kind;
  int line = 0;
};

class RuleExamplePage;

// What a page's builder gives its examples to: each goes to the next counter of its kind, in the order of the
// table. An example for which the template holds no counter is left out, and the page is still built.
class ExampleCounters {
 public:
  explicit ExampleCounters(RuleExamplePage& page) : page_(page) {}
  void Force(const std::shared_ptr<LandForce>& force);
  void Fleet(const std::shared_ptr<NavalForce>& fleet);
  void Unit(const std::shared_ptr<LandUnit>& unit);
  void Stack(const std::shared_ptr<LandUnitGroup>& stack);
  void Ship(const std::shared_ptr<NavalUnit>& ship);
  void ShipStack(const std::shared_ptr<NavalUnitGroup>& stack);

 private:
  std::size_t& Next(ExampleCounterKind kind) { return next_[std::size_t(kind)]; }

  RuleExamplePage& page_;
  std::size_t next_[6] = {};
};

// A page whose content is example counters. The examples stand on no map and belong to no game: they are not
// in the game's forces, fleets or pools, take no force number and are never saved.
class RuleExamplePage : public RulePage {
 public:
  using Builder = void (*)(ExampleCounters&);

  // Finds the counters among the page's children, builds the examples and hands them over, once per page.
  void InitForces() override;
  // A page first shown while no game could be started builds its examples once a game exists.
  void OnEnable() override;
  void OnDestroy() override;

  // The page's builder; none leaves the counters empty.
  Builder builder = nullptr;
  // The counters found, each kind in child order.
  std::vector<MapPieceUIForce*> landForces;
  std::vector<MapPieceUINavalForce*> navalForces;
  std::vector<MapPieceUILandUnit*> landUnits;
  std::vector<MapPieceUILandUnitGroup*> units;
  std::vector<MapPieceUINavalUnit*> navalUnits;
  std::vector<MapPieceUINavalUnitGroup*> navalUnitGroups;
  // A counter holds its entity weakly: the page keeps its examples alive for as long as it lives.
  std::vector<std::shared_ptr<GameEntity>> examples;
  // The legend of unit or ship types beside the counters, on the two description pages.
  InterfaceRef<UITextLabel> textType;
};

// One example page: its kind, the counters of its template and its builder.
struct ExamplePageDefinition {
  SceneType kind;
  std::vector<ExampleCounterSlot> slots;
  RuleExamplePage::Builder builder;
};

class RuleExamplePages {
 public:
  static constexpr float kCounterSide = 84;

  // The fifty-two example pages.
  static const std::vector<ExamplePageDefinition>& All();
  // The definition of a kind; null for a kind without examples.
  static const ExamplePageDefinition* Of(SceneType kind);
  // Adds the counters of the slots under the page's object, one line of counters per slot line.
  static void AddCounters(RuleExamplePage& page, const std::vector<ExampleCounterSlot>& slots);
  // The legends of the two description pages.
  static std::string UnitTypesLegend();
  static std::string ShipTypesLegend();
};
