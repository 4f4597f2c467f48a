// The tables of the counter templates and their registration.
#include "view/counters/CounterTemplates.h"

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/AssetManager.h"
#include "view/counters/CounterMoveParts.h"
#include "view/counters/CounterStatusParts.h"
#include "view/counters/CounterSymbolParts.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceComponent.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"

namespace {

using Part = CounterPartRow::Part;
using E = CounterElementRow;

// The shadow lies under the tile, a little down and to the right; the frames cover the tile. The
// face's parts stand under the front: the flag top left, the lights along the top, a portrait top
// right; the symbol in the middle with the battle markers and marks on its sides; morale,
// strength and allowance along the bottom. Marks that rarely meet share a place.
const std::vector<CounterPartRow> kForceParts = {
    {Part::Shadow, 0.06f, 0.06f, 1.06f, 1.06f, "Counter_Shadow"},
    {Part::Front, 0, 0, 1, 1, "", {}, true},
    {Part::Flag, 0.05f, 0.05f, 0.33f, 0.23f, ""},
    {Part::SymbolCombatUnit, 0.22f, 0.16f, 0.78f, 0.6f, ""},
    {Part::SymbolCombatUnit2Mini, 0.06f, 0.22f, 0.48f, 0.56f, "", {{false, 0.52f, 0.22f, 0.94f, 0.56f, ""}}},
    {Part::SymbolLeader, 0.64f, 0.03f, 0.96f, 0.35f, ""},
    // The leader's number stands under the portrait in a row as tall as its letters: the map's
    // tilt shortens the rows but not the letters, which rose into the portrait drawn over them.
    {Part::Leadership, 0.64f, 0.35f, 0.96f, 0.59f, "", {}, false, 0.22f},
    {Part::MoveStatusTop, 0.36f, 0.03f, 0.46f, 0.13f, "Counter_LightTop"},
    {Part::MoveStatus, 0.46f, 0.03f, 0.56f, 0.13f, "Counter_LightMiddle"},
    {Part::MoveStatusBottom, 0.56f, 0.03f, 0.66f, 0.13f, "Counter_LightBottom"},
    {Part::Battle, 0.03f, 0.26f, 0.25f, 0.44f, "", {{false, 0.03f, 0.26f, 0.25f, 0.44f, "Counter_Battle"}}},
    {Part::BattleHex, 0.75f, 0.48f, 0.97f, 0.66f, "", {{false, 0.75f, 0.48f, 0.97f, 0.66f, "Counter_Battle"}}},
    {Part::Entrenched, 0.03f, 0.44f, 0.25f, 0.62f, "Counter_Entrenched"},
    {Part::Expeditionary, 0.05f, 0.23f, 0.2f, 0.4f, "Counter_Expeditionary"},
    {Part::ExpeditionaryLeadership, 0.05f, 0.23f, 0.2f, 0.4f, "Counter_ExpeditionaryLeadership"},
    {Part::OutOfSupply, 0.26f, 0.44f, 0.44f, 0.62f, "Counter_OutOfSupply"},
    {Part::OutOfSupplyAtTheStartOftheMovementPhase, 0.26f, 0.44f, 0.44f, 0.62f, "Counter_OutOfSupplyAtStart"},
    {Part::InCity,
     0.56f,
     0.44f,
     0.74f,
     0.62f,
     "",
     {{false, 0.4f, 0.44f, 0.56f, 0.6f, ""}, {false, 0.56f, 0.42f, 0.74f, 0.62f, "Counter_Siege"}}},
    {Part::Siege, 0.56f, 0.44f, 0.74f, 0.62f, "", {{false, 0.56f, 0.42f, 0.74f, 0.62f, "Counter_Besieging"}}},
    {Part::Demoralized, 0.75f, 0.3f, 0.95f, 0.48f, "", {{false, 0.75f, 0.3f, 0.95f, 0.48f, "Counter_Demoralized"}}},
    {Part::Morale, 0.04f, 0.64f, 0.3f, 0.94f, ""},
    {Part::UnitCount, 0.3f, 0.62f, 0.7f, 0.96f, ""},
    {Part::MovementAllowance, 0.7f, 0.64f, 0.96f, 0.94f, ""},
    {Part::HexSetUp,
     0.7f,
     0.7f,
     0.98f,
     0.98f,
     "",
     {{false, 0.7f, 0.7f, 0.98f, 0.98f, "Counter_SetUp"}, {true, 0.7f, 0.7f, 0.98f, 0.98f, ""}},
     true},
    {Part::Stamps,
     0,
     0,
     1,
     1,
     "",
     {{false, 0.02f, 0.02f, 0.22f, 0.22f, ""},
      {false, 0.78f, 0.02f, 0.98f, 0.22f, ""},
      {false, 0.02f, 0.78f, 0.22f, 0.98f, ""},
      {false, 0.78f, 0.78f, 0.98f, 0.98f, ""}},
     true},
    {Part::NameCount,
     0,
     0,
     1,
     1,
     "",
     {{true, 0.1f, 0.35f, 0.9f, 0.65f, ""},
      {true, 0.1f, 0.02f, 0.9f, 0.2f, ""},
      {true, 0.1f, 0.62f, 0.9f, 0.8f, ""},
      {true, 0.1f, 0.8f, 0.9f, 0.98f, ""}},
     true},
    {Part::TextUnder, 0, 1.0f, 1, 1.22f, ""},
    {Part::Back, 0, 0, 1, 1, ""},
    {Part::Warning, 0.72f, 0.04f, 0.96f, 0.28f, "Counter_Warning"},
    {Part::Selection, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Selection"},
};

// Keeps the land table's rectangles for symbol, lights, battle markers, morale, strength and
// allowance, so a change to one of those in a single table makes fleets and land stacks differ.
// The interception number takes the top left corner, where the land table has its flag, and the
// blockade mark takes the place of the entrenchment.
const std::vector<CounterPartRow> kFleetParts = {
    {Part::Shadow, 0.06f, 0.06f, 1.06f, 1.06f, "Counter_Shadow"},
    {Part::Front, 0, 0, 1, 1, "", {}, true},
    {Part::SymbolCombatUnit, 0.2f, 0.14f, 0.8f, 0.6f, ""},
    {Part::SymbolLeader, 0.64f, 0.03f, 0.96f, 0.35f, ""},
    {Part::MoveStatusTop, 0.36f, 0.03f, 0.46f, 0.13f, "Counter_LightTop"},
    {Part::MoveStatus, 0.46f, 0.03f, 0.56f, 0.13f, "Counter_LightMiddle"},
    {Part::MoveStatusBottom, 0.56f, 0.03f, 0.66f, 0.13f, "Counter_LightBottom"},
    {Part::Battle, 0.03f, 0.26f, 0.25f, 0.44f, "", {{false, 0.03f, 0.26f, 0.25f, 0.44f, "Counter_Battle"}}},
    {Part::BattleHex, 0.75f, 0.48f, 0.97f, 0.66f, "", {{false, 0.75f, 0.48f, 0.97f, 0.66f, "Counter_Battle"}}},
    {Part::HasIntercepted, 0.03f, 0.03f, 0.25f, 0.25f, ""},
    {Part::BlockadedAtPort, 0.03f, 0.44f, 0.25f, 0.62f, "Counter_Blockaded"},
    {Part::Morale, 0.04f, 0.64f, 0.3f, 0.94f, ""},
    {Part::UnitCount, 0.3f, 0.62f, 0.7f, 0.96f, ""},
    {Part::MovementAllowance, 0.7f, 0.64f, 0.96f, 0.94f, ""},
    {Part::Back, 0, 0, 1, 1, ""},
    {Part::Warning, 0.72f, 0.04f, 0.96f, 0.28f, "Counter_Warning"},
    {Part::Selection, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Selection"},
};

// One unit per counter, so the portrait may use the middle: it overlaps the combat symbol, and the
// leader's name and number overlap the type. The strength moves to the bottom right, where a force
// shows its movement allowance. Status works the other way round from the battle markers: its
// picture is the part's own element and the text, with smaller letters of 0.18, is the extra one.
const std::vector<CounterPartRow> kUnitParts = {
    {Part::Shadow, 0.06f, 0.06f, 1.06f, 1.06f, "Counter_Shadow"},
    {Part::Front, 0, 0, 1, 1, "", {}, true},
    {Part::Background, 0.06f, 0.06f, 0.94f, 0.94f, "Counter_Ground"},
    {Part::Flag, 0.05f, 0.05f, 0.33f, 0.23f, ""},
    {Part::Flag2, 0.36f, 0.05f, 0.64f, 0.23f, ""},
    {Part::SymbolCombatUnit, 0.22f, 0.16f, 0.78f, 0.6f, ""},
    {Part::SymbolLeader, 0.2f, 0.08f, 0.8f, 0.56f, ""},
    {Part::Expeditionary, 0.05f, 0.25f, 0.2f, 0.42f, "Counter_Expeditionary"},
    {Part::ExpeditionaryLeadership, 0.05f, 0.25f, 0.2f, 0.42f, "Counter_ExpeditionaryLeadership"},
    {Part::OutOfSupply, 0.76f, 0.26f, 0.96f, 0.46f, "Counter_OutOfSupply"},
    {Part::Type, 0.3f, 0.62f, 0.7f, 0.94f, ""},
    {Part::LeaderName, 0.04f, 0.56f, 0.96f, 0.72f, ""},
    {Part::Leadership, 0.3f, 0.72f, 0.7f, 0.96f, ""},
    {Part::Morale, 0.04f, 0.64f, 0.3f, 0.94f, ""},
    {Part::UnitCount, 0.7f, 0.64f, 0.96f, 0.94f, ""},
    {Part::CargoValue, 0.7f, 0.02f, 0.96f, 0.22f, ""},
    {Part::Destroyed, 0.1f, 0.1f, 0.9f, 0.9f, "Counter_Destroyed"},
    {Part::Status, 0.04f, 0.38f, 0.96f, 0.62f, "Counter_Status", {{true, 0.04f, 0.38f, 0.96f, 0.62f, "", 0.18f}}},
    {Part::TextUnder, 0, 1.0f, 1, 1.22f, ""},
    {Part::Back, 0, 0, 1, 1, ""},
    {Part::Selection, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Selection"},
    {Part::Dashed, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Dashed"},
};

// Pairs of marks share one rectangle: Cargo with CargoFull, and Damaged with
// DamagedBeforeCasualty. Moving one of a pair means moving the other. The bottom edge follows the
// land unit table, so type, leadership, morale and strength stand in the same places on ships and
// land units.
const std::vector<CounterPartRow> kShipParts = {
    {Part::Shadow, 0.06f, 0.06f, 1.06f, 1.06f, "Counter_Shadow"},
    {Part::Front, 0, 0, 1, 1, "", {}, true},
    {Part::Background, 0.06f, 0.06f, 0.94f, 0.94f, "Counter_Ground"},
    {Part::Flag, 0.05f, 0.05f, 0.33f, 0.23f, ""},
    {Part::SymbolCombatUnit, 0.2f, 0.14f, 0.8f, 0.6f, ""},
    {Part::SymbolLeader, 0.2f, 0.08f, 0.8f, 0.56f, ""},
    {Part::AdmiralSymbol, 0.7f, 0.04f, 0.94f, 0.28f, "Counter_Admiral"},
    {Part::Cargo, 0.7f, 0.28f, 0.94f, 0.5f, "Counter_Cargo"},
    {Part::CargoFull, 0.7f, 0.28f, 0.94f, 0.5f, "Counter_CargoFull"},
    {Part::Damaged, 0.04f, 0.3f, 0.26f, 0.52f, "Counter_Damaged"},
    {Part::DamagedBeforeCasualty, 0.04f, 0.3f, 0.26f, 0.52f, "Counter_DamagedBeforeCasualty"},
    {Part::Type, 0.3f, 0.62f, 0.7f, 0.94f, ""},
    {Part::LeaderName, 0.04f, 0.56f, 0.96f, 0.72f, ""},
    {Part::Leadership, 0.3f, 0.72f, 0.7f, 0.96f, ""},
    {Part::Morale, 0.04f, 0.64f, 0.3f, 0.94f, ""},
    {Part::UnitCount, 0.7f, 0.64f, 0.96f, 0.94f, ""},
    {Part::Destroyed, 0.1f, 0.1f, 0.9f, 0.9f, "Counter_Destroyed"},
    {Part::TextUnder, 0, 1.0f, 1, 1.22f, ""},
    {Part::Back, 0, 0, 1, 1, ""},
    {Part::Selection, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Selection"},
    {Part::Dashed, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Dashed"},
};

// Decides whether a part's own element is a CounterText or a CounterImage, and with it the letter
// size, the object's name and whether the element needs a child of its own. Extra elements ignore
// this answer and go by their own flag, so Status or NameCount count as pictures here and still
// carry texts. A part not listed gets a picture, so a new text part has to be added.
bool IsText(Part part) {
  switch (part) {
    case Part::ShortName:
    case Part::UnitCount:
    case Part::Type:
    case Part::Name:
    case Part::LeaderName:
    case Part::Leadership:
    case Part::Morale:
    case Part::Demoralized:
    case Part::TextUnder:
    case Part::MovementAllowance:
    // The battle, siege and city parts count as texts because their own element is the number; the
    // marker under it comes from the row's extras.
    case Part::Battle:
    case Part::BattleHex:
    case Part::HasIntercepted:
    case Part::Siege:
    case Part::InCity:
    case Part::CargoValue:
      return true;
    default:
      return false;
  }
}

// Parts drawn beside the face, not hidden with it on the back side.
bool BesideTheFace(Part part) {
  // Front is in the list so that it hangs on the counter itself and never inside a face. Back has
  // to be here as well: under the face it would vanish together with the parts it replaces.
  return part == Part::Shadow || part == Part::Back || part == Part::Warning || part == Part::Selection ||
         part == Part::Dashed || part == Part::Front;
}

// Adds one drawable component to the given object and nothing else; the caller decides whether
// that object is the part or a child of it. The rectangle is copied as fractions of the counter's
// side, so values outside 0 to 1 are kept: the selection frame runs from -0.06 to 1.06 and stands
// out over the edge.
void AddElement(engine::SceneObject& object, const CounterElementRow& row) {
  if (row.text) {
    auto* shown = object.AddComponent<CounterText>();
    // For a text the row's value is only what it starts with; for a picture the same field is the
    // name to look up.
    shown->text = row.value;
    shown->x0 = row.x0, shown->y0 = row.y0, shown->x1 = row.x1, shown->y1 = row.y1;
    shown->size = row.size;
    shown->bold = true;
  } else {
    auto* shown = object.AddComponent<CounterImage>();
    // Ships and fleets ask the same bundle as land counters, so a new picture for either has to be
    // found there. The row's size is not used for pictures.
    shown->bundle = "land";
    shown->name = row.value;
    shown->x0 = row.x0, shown->y0 = row.y0, shown->x1 = row.x1, shown->y1 = row.y1;
  }
}

// Gives the part's object the component that will fill its elements from an entity. The switch has
// no default, so a compiler that checks enum switches can point out a new Part without a case;
// such a part would get its elements but no component to drive them.
void AddPart(engine::SceneObject& object, Part part) {
  switch (part) {
    // clang-format off
    case Part::Front: object.AddComponent<MapPieceComponentFront>(); break;
    case Part::Back: object.AddComponent<MapPieceComponentBack>(); break;
    case Part::Selection: object.AddComponent<MapPieceComponentSelection>(); break;
    case Part::Dashed: object.AddComponent<MapPieceComponentDashed>(); break;
    case Part::Shadow: object.AddComponent<MapPieceComponentShadow>(); break;
    case Part::Warning: object.AddComponent<MapPieceComponentWarning>(); break;
    case Part::ShortName: object.AddComponent<MapPieceComponentShortName>(); break;
    case Part::SymbolCombatUnit: object.AddComponent<MapPieceComponentSymbolCombatUnit>(); break;
    case Part::SymbolCombatUnit2Mini: object.AddComponent<MapPieceComponentSymbolCombatUnit2Mini>(); break;
    case Part::SymbolLeader: object.AddComponent<MapPieceComponentSymbolLeader>(); break;
    case Part::UnitCount: object.AddComponent<MapPieceComponentUnitCount>(); break;
    case Part::Type: object.AddComponent<MapPieceComponentType>(); break;
    case Part::Name: object.AddComponent<MapPieceComponentName>(); break;
    case Part::LeaderName: object.AddComponent<MapPieceComponentLeaderName>(); break;
    case Part::Leadership: object.AddComponent<MapPieceComponentLeadership>(); break;
    case Part::Morale: object.AddComponent<MapPieceComponentMorale>(); break;
    case Part::Demoralized: object.AddComponent<MapPieceComponentDemoralized>(); break;
    case Part::TextUnder: object.AddComponent<MapPieceComponentTextUnder>(); break;
    case Part::MovementAllowance: object.AddComponent<MapPieceComponentMovementAllowance>(); break;
    case Part::MoveStatusTop: object.AddComponent<MapPieceComponentMoveStatusTop>(); break;
    case Part::MoveStatus: object.AddComponent<MapPieceComponentMoveStatus>(); break;
    case Part::MoveStatusBottom: object.AddComponent<MapPieceComponentMoveStatusBottom>(); break;
    case Part::Battle: object.AddComponent<MapPieceComponentBattle>(); break;
    case Part::BattleHex: object.AddComponent<MapPieceComponentBattleHex>(); break;
    case Part::HasIntercepted: object.AddComponent<MapPieceComponentHasIntercepted>(); break;
    case Part::Background: object.AddComponent<MapPieceComponentBackground>(); break;
    case Part::Flag: object.AddComponent<MapPieceComponentFlag>(); break;
    case Part::Flag2: object.AddComponent<MapPieceComponentFlag2>(); break;
    case Part::Expeditionary: object.AddComponent<MapPieceComponentExpeditionary>(); break;
    case Part::ExpeditionaryLeadership: object.AddComponent<MapPieceComponentExpeditionaryLeadership>(); break;
    case Part::Entrenched: object.AddComponent<MapPieceComponentEntrenched>(); break;
    case Part::OutOfSupply: object.AddComponent<MapPieceComponentOutOfSupply>(); break;
    case Part::OutOfSupplyAtTheStartOftheMovementPhase:
      object.AddComponent<MapPieceComponentOutOfSupplyAtTheStartOftheMovementPhase>(); break;
    case Part::Siege: object.AddComponent<MapPieceComponentSiege>(); break;
    case Part::InCity: object.AddComponent<MapPieceComponentInCity>(); break;
    case Part::BlockadedAtPort: object.AddComponent<MapPieceComponentBlockadedAtPort>(); break;
    case Part::AdmiralSymbol: object.AddComponent<MapPieceComponentAdmiralSymbol>(); break;
    case Part::Cargo: object.AddComponent<MapPieceComponentCargo>(); break;
    case Part::CargoFull: object.AddComponent<MapPieceComponentCargoFull>(); break;
    case Part::CargoValue: object.AddComponent<MapPieceComponentCargoValue>(); break;
    case Part::Damaged: object.AddComponent<MapPieceComponentDamaged>(); break;
    case Part::DamagedBeforeCasualty: object.AddComponent<MapPieceComponentDamagedBeforeCasualty>(); break;
    case Part::Destroyed: object.AddComponent<MapPieceComponentDestroyed>(); break;
    case Part::Status: object.AddComponent<MapPieceComponentStatus>(); break;
    case Part::HexSetUp: object.AddComponent<MapPieceComponentHexSetUp>(); break;
    case Part::Stamps: object.AddComponent<MapPieceComponentStamps>(); break;
    case Part::NameCount: object.AddComponent<MapPieceComponentNameCount>(); break;
      // clang-format on
  }
}

}  // namespace

// These hand out the tables themselves, not copies, and the references stay good for the life of
// the program. The vectors are filled during static initialisation, so they are not to be read
// from another file's static initialiser, which may run earlier.
const std::vector<CounterPartRow>& CounterTemplates::LandForceParts() { return kForceParts; }
const std::vector<CounterPartRow>& CounterTemplates::NavalForceParts() { return kFleetParts; }
const std::vector<CounterPartRow>& CounterTemplates::LandUnitParts() { return kUnitParts; }
const std::vector<CounterPartRow>& CounterTemplates::NavalUnitParts() { return kShipParts; }

// Works through the rows in order, and that order becomes the order of the siblings. For each row
// it creates the part's object, then the extra elements, then the part's own element, and adds the
// component last. Morale in the land force table, for instance, lands under the Front object as a
// text with no extras, so its CounterText sits directly on the part's object with letters of 0.26.
void CounterTemplates::BuildParts(engine::SceneObject& counter, const std::vector<CounterPartRow>& rows) {
  // A plain pointer that outlives the handle it was taken from, as do the element pointers below.
  // It relies on the parent keeping its children alive once the local handle is gone.
  engine::SceneObject* face = nullptr;
  for (const CounterPartRow& row : rows) {
    // The face is known only after the Front row has been met, so a row placed before Front goes
    // on the counter and would not be hidden with the face. That is why Front stands near the top
    // of the tables, with just the shadow before it.
    engine::SceneObject* parent = face && !BesideTheFace(row.part) ? face : &counter;
    auto object = engine::SceneObject::Create("Part", parent);
    bool text = IsText(row.part);
    // Frames switch their picture, not themselves, so the picture sits on a child of its own; a
    // number drawn over a marker comes after it.
    bool framed = row.part == Part::Selection || row.part == Part::Dashed;
    // A text with extras may not sit on the part's own object, because the marker is a child of
    // that object. As a later child the number comes after the marker: for Battle the children are
    // first Counter_Battle, then the number.
    bool behind = text && !row.extra.empty();
    for (const CounterElementRow& extra : row.extra)
      AddElement(*engine::SceneObject::Create("Element", object.get()), extra);
    // A front of no element of its own holds the face's parts; one with an element shows the
    // entity's plain symbol.
    if (row.part == Part::Front && row.extraOnly) face = object.get();
    // Stamps, NameCount and HexSetUp skip this step: they consist of their extras alone, and the
    // component still goes on the part's object.
    if (!row.extraOnly) {
      engine::SceneObject* element =
          framed || behind ? engine::SceneObject::Create("Element", object.get()).get() : object.get();
      // Three cases: a picture gets 0.22, which AddElement ignores; a text with a size of its own
      // keeps it, as the land force's Leadership with 0.22; any other text gets 0.26. Zero
      // therefore means "usual size" and cannot ask for letters of no height.
      float size = !text ? 0.22f : row.textSize > 0 ? row.textSize : 0.26f;
      AddElement(*element, {text, row.x0, row.y0, row.x1, row.y1, row.picture, size});
    }
    // The component goes on the part's object even when the picture or number sits on a child, so
    // for frames and marked numbers the two are on different objects.
    AddPart(*object, row.part);
    // The warning waits for whoever has something to warn of.
    if (row.part == Part::Warning) object->SetActive(false);
    // The name tells the parts apart in the object tree: the shadow becomes "Picture
    // Counter_Shadow". A row that names no picture falls back to "part", so names are not unique
    // and do not serve to find a part.
    object->SetName(std::string(text ? "Text " : "Picture ") + (row.picture.empty() ? "part" : row.picture));
  }
}

// Fills the asset manager with eight templates under one folder: two map pieces, four single
// counters and two piles. The templates hold builders, so the parts are made when a builder runs
// and not here.
void CounterTemplates::Register() {
  const std::string folder = "AutoLoadPrefabs/Counters/";
  // One name stands for the whole set. If it is already there, nothing below runs, so a template
  // added to this method is skipped along with the rest.
  if (AssetManager::BuiltInTemplate(folder + "MapPieceForce")) return;
  // Wraps a table in a builder that puts the parts straight on the template's own object. The
  // capture refers to the table and not to the parameter, so the builder may outlive this call,
  // but only with a table that lives as long as the template; a temporary vector would leave it
  // dangling.
  auto views = [](const std::vector<CounterPartRow>& rows) {
    return [&rows](engine::SceneObject& object) { BuildParts(object, rows); };
  };
  // Builder for a counter on the map, which is nested deeper: the piece's object holds a Layer
  // with MapPieceLayer, and that holds the Counter with parts and view. A generic lambda cannot be
  // handed a bare type as an ordinary argument, so an empty type_identity value carries the view
  // class in and only its type is read.
  auto piece = [](auto viewTag, const std::vector<CounterPartRow>& rows) {
    using View = typename decltype(viewTag)::type;
    return [&rows](engine::SceneObject& object) {
      auto layer = engine::SceneObject::Create("Layer", &object);
      layer->AddComponent<MapPieceLayer>();
      auto view = engine::SceneObject::Create("Counter", layer.get());
      BuildParts(*view, rows);
      // The view comes after BuildParts, so the parts are already standing under its object when
      // it is added.
      view->AddComponent<View>();
    };
  };
  // This is the name the check at the top looks for; renaming it in one place only would let every
  // later call register the whole set again.
  AssetManager::RegisterTemplate(
      folder + "MapPieceForce",
      PrefabTemplate::Of<MapPieceForce>("MapPieceForce", piece(std::type_identity<MapPieceUIForce>{}, kForceParts)));
  AssetManager::RegisterTemplate(
      folder + "MapPieceNavalForce",
      PrefabTemplate::Of<MapPieceNavalForce>("MapPieceNavalForce",
                                             piece(std::type_identity<MapPieceUINavalForce>{}, kFleetParts)));
  // Uses the same table as the force on the map, so a rectangle moved for one moves for the other
  // too. The fleet view below shares its table in the same way.
  AssetManager::RegisterTemplate(folder + "MapPieceUIForce",
                                 PrefabTemplate::Of<MapPieceUIForce>("MapPieceUIForce", views(kForceParts)));
  AssetManager::RegisterTemplate(folder + "MapPieceUINavalForce",
                                 PrefabTemplate::Of<MapPieceUINavalForce>("MapPieceUINavalForce", views(kFleetParts)));
  AssetManager::RegisterTemplate(folder + "MapPieceUILandUnit",
                                 PrefabTemplate::Of<MapPieceUILandUnit>("MapPieceUILandUnit", views(kUnitParts)));
  AssetManager::RegisterTemplate(folder + "MapPieceUINavalUnit",
                                 PrefabTemplate::Of<MapPieceUINavalUnit>("MapPieceUINavalUnit", views(kShipParts)));
  // A pile gets no parts of its own here, only its group component with the limit of visible
  // pieces set to PileLevels, which is 3.
  AssetManager::RegisterTemplate(
      folder + "MapPieceUILandUnitGroup",
      PrefabTemplate::Of<MapPieceUILandUnitGroup>("MapPieceUILandUnitGroup", [](engine::SceneObject& object) {
        object.AddComponent<MapPieceUILandUnitGroup>()->_MaxVisiblePieces = PileLevels;
      }));
  // Built like the land pile and with the same limit, so a change to PileLevels reaches both.
  AssetManager::RegisterTemplate(
      folder + "MapPieceUINavalUnitGroup",
      PrefabTemplate::Of<MapPieceUINavalUnitGroup>("MapPieceUINavalUnitGroup", [](engine::SceneObject& object) {
        object.AddComponent<MapPieceUINavalUnitGroup>()->_MaxVisiblePieces = PileLevels;
      }));
}
