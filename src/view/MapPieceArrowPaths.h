// The move-path arrows of the map: one arrow along each of a list of hex paths (a force's supply paths, its
// forced-march paths), pooled so that redraws reuse the arrows.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "view/Arrow.h"

class ArrowPath;
class ForcedMarchingMoveOption;

class MapPieceArrowPaths : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Stores the paths and shows their arrows; no path hides the whole object.
  void Set(const std::vector<std::vector<int>>& paths);
  void Set(const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>& options);
  void Show(bool state = true);
  void Hide() { Show(false); }
  // Arrow i draws path i; arrows beyond the paths are hidden, never destroyed.
  void UpdateArrows(const std::vector<std::vector<int>>* paths);
  // No path: every arrow hidden while the object stays shown.
  void Reset();

  // The arrows, in child order, hidden ones included.
  std::vector<ArrowPath*> Arrows() const;
  const std::vector<std::vector<int>>& paths() const { return _Paths; }

 private:
  ArrowPath* NewArrow();

  std::vector<std::vector<int>> _Paths;
  std::shared_ptr<ArrowModel> _ArrowModel;
};
