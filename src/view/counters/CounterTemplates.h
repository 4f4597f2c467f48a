// The counter templates, built in code: which parts each kind of counter carries and where, one
// table per kind, registered for the template manager.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"

// An element of a part beyond its own: a second picture (a shadow, the right mini symbol, a die,
// a marker behind a number) or a text, in fractions of the counter's side.
struct CounterElementRow {
  bool text = false;
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  // The picture's name, or the text written there.
  std::string value;
  float size = 0.22f;
};

// One part of a counter's template: the part, its element and its rectangle in fractions of the
// counter's side (x right, y down).
struct CounterPartRow {
  enum class Part {
    Front,
    Back,
    Selection,
    Dashed,
    Shadow,
    Warning,
    ShortName,
    // What the counter is.
    SymbolCombatUnit,
    SymbolCombatUnit2Mini,
    SymbolLeader,
    UnitCount,
    Type,
    Name,
    LeaderName,
    Leadership,
    Morale,
    Demoralized,
    TextUnder,
    // Movement and battle.
    MovementAllowance,
    MoveStatusTop,
    MoveStatus,
    MoveStatusBottom,
    Battle,
    BattleHex,
    HasIntercepted,
    // Status marks.
    Background,
    Flag,
    Flag2,
    Expeditionary,
    ExpeditionaryLeadership,
    Entrenched,
    OutOfSupply,
    OutOfSupplyAtTheStartOftheMovementPhase,
    Siege,
    InCity,
    BlockadedAtPort,
    AdmiralSymbol,
    Cargo,
    CargoFull,
    CargoValue,
    Damaged,
    DamagedBeforeCasualty,
    Destroyed,
    Status,
    HexSetUp,
    Stamps,
    NameCount
  };
  Part part;
  float x0, y0, x1, y1;
  // The picture the element asks for (or the text a text part starts with); empty for a part that
  // names its picture from the entity.
  std::string picture;
  // Elements after the part's own, in order.
  std::vector<CounterElementRow> extra = {};
  // The part's own element is left out: its elements are all in `extra`.
  bool extraOnly = false;
  // The height of a text part's letters in fractions of the counter's side; 0 for the usual size.
  float textSize = 0;
};

class CounterTemplates {
 public:
  static const std::vector<CounterPartRow>& LandForceParts();
  static const std::vector<CounterPartRow>& NavalForceParts();
  static const std::vector<CounterPartRow>& LandUnitParts();
  static const std::vector<CounterPartRow>& NavalUnitParts();
  // How many levels a pile of like units shows.
  static constexpr int PileLevels = 3;

  // Builds the parts of the table under the counter's object. The parts of the face stand under
  // the Front part, so the back side hides them all; the others stand beside it.
  static void BuildParts(engine::SceneObject& counter, const std::vector<CounterPartRow>& rows);
  // Registers the map pieces, the six counter views and the pile views once; later calls do nothing.
  static void Register();
};
