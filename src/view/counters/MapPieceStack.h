// The pile of counters of one hex or naval box: its draw order, its fan, and its top counter.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"
#include "map/HexCellView.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceContainer.h"

class GameEntity;

// The pieces are exactly the children of the stack's object, in child order: the stack keeps no
// list of its own, so re-parenting a piece is all it takes to move it between stacks.
class MapPieceStack : public engine::Component, public IMapPieceStack, public IMapPieceStackContents {
 public:
  engine::Vec3 localPosition;

  void Add(MapPiece* piece);
  // Destroys the piece unless it outlives its stack (a fleet) and the removal is not forced; a
  // piece kept is left without a parent for the caller to place. The stack is re-laid in any case.
  void Remove(MapPiece* piece, bool forcedRemoval = false);
  void RemoveAll();
  int count() const;
  int Count() const { return count(); }
  MapPiece* operator[](int index) const;
  MapPiece* GetTop() const;
  MapPiece* Get(const std::shared_ptr<GameEntity>& entity) const;
  MapPieceForce* GetFirst(const std::shared_ptr<LandForce>& force) const;
  MapPieceNavalForce* GetFirst(const std::shared_ptr<NavalForce>& force) const;
  template <class T>
  bool Contains(const std::shared_ptr<GameEntity>& entity) const;
  // Every T under the stack; with a predicate, none when nothing is under the stack or nothing passes.
  template <class T>
  std::optional<std::vector<T*>> GetAll(const std::function<bool(T*)>& predicate = {}) const;
  void SetOnTop(const std::shared_ptr<GameEntity>& entity);
  void UpdateMapPieceView(bool keepSorting) override;

  std::vector<engine::Handle<engine::SceneObject>> MapPieces() const override;
  engine::Handle<engine::SceneObject> TopMapPiece() const override;

 private:
  std::vector<MapPiece*> Pieces() const;
};

template <class T>
bool MapPieceStack::Contains(const std::shared_ptr<GameEntity>& entity) const {
  if (!entity) return false;
  auto pieces = Pieces();
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    auto shown = (*it)->GetEntity();
    if (std::dynamic_pointer_cast<T>(shown) && shown == entity) return true;
  }
  return false;
}

template <class T>
std::optional<std::vector<T*>> MapPieceStack::GetAll(const std::function<bool(T*)>& predicate) const {
  std::vector<T*> all;
  if (Object())
    for (const auto& child : Object()->Children()) {
      auto below = engine::SceneObjectExtensions::GetComponentsInChildren<T>(child.get());
      all.insert(all.end(), below.begin(), below.end());
    }
  if (!predicate) return all;
  if (all.empty()) return std::nullopt;
  std::vector<T*> passed;
  for (T* item : all)
    if (predicate(item)) passed.push_back(item);
  if (passed.empty()) return std::nullopt;
  return passed;
}

template <class T>
std::optional<std::vector<T*>> IMapPieceContainer::GetAll(const std::function<bool(T*)>& predicate) const {
  MapPieceStack* pile = stack();
  if (!pile) return std::nullopt;
  return pile->GetAll<T>(predicate);
}
