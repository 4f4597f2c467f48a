// The mesh of one hex: a transparent hexagon in a faint border ring, red and wider on each featured side.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Drawing.h"
#include "infra/Color.h"
#include "infra/Vector.h"
#include "map/HexDirectionGroup.h"

// Every hex with the same featured sides shows the same mesh, kept in a cache shared by all hexes.
// Pointer hits find their hex through the ground point under the pointer, so the mesh needs no collider.
class HexMesh {
 public:
  // The featured sides; set before the mesh is built. The key of the shared mesh.
  HexDirectionGroup _HexDirections{HexDirection::None};
  // The centre of the hex in its object's frame.
  Vector3 localPosition;

  std::vector<Vector3> _Vertices;
  std::vector<Color> _Colors;
  std::vector<int> _Triangles;
  std::array<Color, 6> _InnerColor{};
  std::array<Color, 6> _OuterColor{};
  std::array<float, 6> _SolidFactor{};

  // Prepares colours, solid factors, the lists and the shared mesh of the key.
  void Initialize();
  // Builds the vertices, colours and triangles and writes them into the shared mesh.
  void Triangulate();
  // Kept for the cell view's visibility calls; there is no collider to switch.
  void Visible(bool) {}

  // The mesh shown for this hex's key; null before Initialize.
  std::shared_ptr<engine::Mesh> mesh() const;

  static std::size_t CachedMeshCount();
  static void ResetCacheForTests();

 private:
  bool initialized_ = false;
  static std::unordered_map<HexDirectionGroup, std::shared_ptr<engine::Mesh>>& Meshes();
};
