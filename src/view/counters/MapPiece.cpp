// Map counters: their layer, their place among containers, and the land and naval kinds.
#include "view/counters/MapPiece.h"

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "map/HexCellView.h"
#include "state/GD.h"
#include "state/GameEntity.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "view/counters/CounterFace.h"
#include "view/counters/MapPieceContainer.h"
#include "view/counters/MapPieceMoved.h"
#include "view/counters/MapPieceUI.h"

namespace {

template <class I>
I* NearestAncestor(const engine::SceneObject* object) {
  for (const engine::SceneObject* at = object; at; at = at->Parent())
    for (const auto& component : at->Components())
      if (auto* found = dynamic_cast<I*>(component.get())) return found;
  return nullptr;
}

template <class C>
C* FirstBelow(const engine::SceneObject* object) {
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<C>(object);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void MapPieceLayer::Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const {
  auto* piece = NearestAncestor<MapPiece>(Object());
  if (!piece || !piece->GetEntity()) return;
  auto* view = FirstBelow<MapPieceUIBase>(piece->Object());
  if (!view || !view->Object()) return;
  MapCounterCanvas canvas(camera, frame, *this, piece->mapPosition() + localPosition, TileSize);
  CounterFace::Paint(*view->Object(), canvas);
}

void MapPiece::Awake() {
  layer();
  InitAwake();
}

MapPieceLayer* MapPiece::layer() const {
  if (!layer_ && Object()) layer_ = FirstBelow<MapPieceLayer>(Object());
  return layer_;
}

void MapPiece::Destroy() {
  if (Object()) Object()->Destroy();
}

IHexCellView* MapPiece::HexCellView() const {
  if (!Object()) return nullptr;
  if (auto* container = NearestAncestor<IMapPieceContainer>(Object()); container && container->hexCellView())
    return container->hexCellView();
  if (auto* holder = NearestAncestor<MapPieceMoved>(Object()))
    if (IMapPieceContainer* from = holder->lastCellClicked.Get()) return from->hexCellView();
  return nullptr;
}

IMapPieceContainer* MapPiece::Container() const {
  return Object() ? NearestAncestor<IMapPieceContainer>(Object()) : nullptr;
}

engine::Vec3 MapPiece::Position() const {
  IMapPieceContainer* container = Container();
  return container ? container->WorldPosition() : engine::Vec3{};
}

engine::Vec3 MapPiece::mapPosition() const { return Position() + localPosition; }

SideType MapPiece::GetSide() const {
  auto entity = GetEntity();
  return entity ? entity->GetSide() : SideType::None;
}

void MapPiece::SetPositionOffset(float x, float y, float z) {
  if (MapPieceLayer* drawn = layer()) drawn->localPosition = {x, y, z};
}

engine::Vec3 MapPiece::GetLocalPositionOffset() const {
  MapPieceLayer* drawn = layer();
  return drawn ? drawn->localPosition : engine::Vec3{};
}

void MapPiece::SetSortOrder(int count) {
  if (MapPieceLayer* drawn = layer(); drawn && count >= 0) drawn->sortingOrder = count;
}

int MapPiece::SortOrder() const {
  MapPieceLayer* drawn = layer();
  return drawn ? drawn->sortingOrder : 0;
}

MapPieceUIForce* MapPieceForce::GetUI() const {
  if (!_Force && Object()) _Force = FirstBelow<MapPieceUIForce>(Object());
  return _Force;
}

void MapPieceForce::Set(const std::shared_ptr<LandForce>& force) {
  if (MapPieceUIForce* view = GetUI()) view->Set(force);
}

std::shared_ptr<LandForce> MapPieceForce::Get() const {
  MapPieceUIForce* view = GetUI();
  return view ? view->Get() : nullptr;
}

std::shared_ptr<GameEntity> MapPieceForce::GetEntity() const { return Get(); }

void MapPieceForce::UpdateView() {
  if (MapPieceUIForce* view = GetUI()) view->UpdateUI();
}

void MapPieceForce::OnContainerPointerEnter() {
  IHexCellView* hex = HexCellView();
  auto map = GD::mapView();
  if (hex && map) map->ShowDistance(hex->hexNumber());
}

MapPieceUINavalForce* MapPieceNavalForce::GetUI() const {
  if (!_NavalForce && Object()) _NavalForce = FirstBelow<MapPieceUINavalForce>(Object());
  return _NavalForce;
}

void MapPieceNavalForce::Set(const std::shared_ptr<NavalForce>& force) {
  if (MapPieceUINavalForce* view = GetUI()) view->Set(force);
}

std::shared_ptr<NavalForce> MapPieceNavalForce::Get() const {
  MapPieceUINavalForce* view = GetUI();
  return view ? view->Get() : nullptr;
}

std::shared_ptr<GameEntity> MapPieceNavalForce::GetEntity() const { return Get(); }

void MapPieceNavalForce::UpdateView() {
  if (MapPieceUINavalForce* view = GetUI()) view->UpdateUI();
}
