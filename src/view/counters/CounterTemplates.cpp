// The tables of the counter templates and their registration.
#include "view/counters/CounterTemplates.h"

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/AssetManager.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceComponent.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"

namespace {

using Part = CounterPartRow::Part;

// The shadow lies under the tile, a little down and to the right; the frames cover the tile.
// The front's symbol fills the upper part of the tile and the short text (a strength, a kind, a
// leader's name) the band below it.
const std::vector<CounterPartRow> kForceParts = {
    {Part::Shadow, 0.06f, 0.06f, 1.06f, 1.06f, "Shadow"},
    {Part::Front, 0.14f, 0.08f, 0.86f, 0.66f, ""},
    {Part::ShortName, 0.05f, 0.66f, 0.95f, 0.94f, ""},
    {Part::Back, 0, 0, 1, 1, ""},
    {Part::Warning, 0.72f, 0.04f, 0.96f, 0.28f, "Warning"},
    {Part::Selection, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Selection"},
};

const std::vector<CounterPartRow> kUnitParts = {
    {Part::Shadow, 0.06f, 0.06f, 1.06f, 1.06f, "Shadow"},
    {Part::Front, 0.14f, 0.08f, 0.86f, 0.66f, ""},
    {Part::Back, 0, 0, 1, 1, ""},
    {Part::ShortName, 0.05f, 0.66f, 0.95f, 0.94f, ""},
    {Part::Selection, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Selection"},
    {Part::Dashed, -0.06f, -0.06f, 1.06f, 1.06f, "Counter_Dashed"},
};

template <class P>
MapPieceComponent* AddPart(engine::SceneObject& object) {
  return object.AddComponent<P>();
}

}  // namespace

const std::vector<CounterPartRow>& CounterTemplates::LandForceParts() { return kForceParts; }
const std::vector<CounterPartRow>& CounterTemplates::NavalForceParts() { return kForceParts; }
const std::vector<CounterPartRow>& CounterTemplates::LandUnitParts() { return kUnitParts; }
const std::vector<CounterPartRow>& CounterTemplates::NavalUnitParts() { return kUnitParts; }

void CounterTemplates::BuildParts(engine::SceneObject& counter, const std::vector<CounterPartRow>& rows) {
  for (const CounterPartRow& row : rows) {
    auto object = engine::SceneObject::Create("Part", &counter);
    bool text = row.part == Part::ShortName;
    // Frames switch their picture, not themselves, so the picture sits on a child of its own.
    bool framed = row.part == Part::Selection || row.part == Part::Dashed;
    engine::SceneObject* element = framed ? engine::SceneObject::Create("Picture", object.get()).get() : object.get();
    if (text) {
      auto* shown = element->AddComponent<CounterText>();
      shown->x0 = row.x0, shown->y0 = row.y0, shown->x1 = row.x1, shown->y1 = row.y1;
      shown->size = 0.24f;
    } else {
      auto* shown = element->AddComponent<CounterImage>();
      shown->bundle = "land";
      shown->name = row.picture;
      shown->x0 = row.x0, shown->y0 = row.y0, shown->x1 = row.x1, shown->y1 = row.y1;
    }
    switch (row.part) {
      case Part::Front:
        AddPart<MapPieceComponentFront>(*object);
        break;
      case Part::Back:
        AddPart<MapPieceComponentBack>(*object);
        break;
      case Part::Selection:
        AddPart<MapPieceComponentSelection>(*object);
        break;
      case Part::Dashed:
        AddPart<MapPieceComponentDashed>(*object);
        break;
      case Part::Shadow:
        AddPart<MapPieceComponentShadow>(*object);
        break;
      case Part::Warning:
        AddPart<MapPieceComponentWarning>(*object);
        break;
      case Part::ShortName:
        AddPart<MapPieceComponentShortName>(*object);
        break;
    }
    object->SetName(std::string(text ? "Text " : "Picture ") + (row.picture.empty() ? "part" : row.picture));
  }
}

void CounterTemplates::Register() {
  const std::string folder = "AutoLoadPrefabs/Counters/";
  if (AssetManager::BuiltInTemplate(folder + "MapPieceForce")) return;
  auto views = [](const std::vector<CounterPartRow>& rows) {
    return [&rows](engine::SceneObject& object) { BuildParts(object, rows); };
  };
  auto piece = [](auto viewTag, const std::vector<CounterPartRow>& rows) {
    using View = typename decltype(viewTag)::type;
    return [&rows](engine::SceneObject& object) {
      auto layer = engine::SceneObject::Create("Layer", &object);
      layer->AddComponent<MapPieceLayer>();
      auto view = engine::SceneObject::Create("Counter", layer.get());
      BuildParts(*view, rows);
      view->AddComponent<View>();
    };
  };
  AssetManager::RegisterTemplate(
      folder + "MapPieceForce",
      PrefabTemplate::Of<MapPieceForce>("MapPieceForce", piece(std::type_identity<MapPieceUIForce>{}, kForceParts)));
  AssetManager::RegisterTemplate(
      folder + "MapPieceNavalForce",
      PrefabTemplate::Of<MapPieceNavalForce>("MapPieceNavalForce",
                                             piece(std::type_identity<MapPieceUINavalForce>{}, kForceParts)));
  AssetManager::RegisterTemplate(folder + "MapPieceUIForce",
                                 PrefabTemplate::Of<MapPieceUIForce>("MapPieceUIForce", views(kForceParts)));
  AssetManager::RegisterTemplate(folder + "MapPieceUINavalForce",
                                 PrefabTemplate::Of<MapPieceUINavalForce>("MapPieceUINavalForce", views(kForceParts)));
  AssetManager::RegisterTemplate(folder + "MapPieceUILandUnit",
                                 PrefabTemplate::Of<MapPieceUILandUnit>("MapPieceUILandUnit", views(kUnitParts)));
  AssetManager::RegisterTemplate(folder + "MapPieceUINavalUnit",
                                 PrefabTemplate::Of<MapPieceUINavalUnit>("MapPieceUINavalUnit", views(kUnitParts)));
  AssetManager::RegisterTemplate(
      folder + "MapPieceUILandUnitGroup",
      PrefabTemplate::Of<MapPieceUILandUnitGroup>("MapPieceUILandUnitGroup", [](engine::SceneObject& object) {
        object.AddComponent<MapPieceUILandUnitGroup>()->_MaxVisiblePieces = PileLevels;
      }));
  AssetManager::RegisterTemplate(
      folder + "MapPieceUINavalUnitGroup",
      PrefabTemplate::Of<MapPieceUINavalUnitGroup>("MapPieceUINavalUnitGroup", [](engine::SceneObject& object) {
        object.AddComponent<MapPieceUINavalUnitGroup>()->_MaxVisiblePieces = PileLevels;
      }));
}
