// The movement arrows: a textured ribbon along a Catmull-Rom spline through points, its head at the
// last point, with the shape settings, the working lists of its mesh and the picture it is drawn with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "infra/Vector.h"

// What a ribbon is drawn with: the arrow picture and the colour that tints it.
struct ArrowMaterial {
  std::shared_ptr<engine::Texture> texture;
  Color color{1, 1, 1, 1};
};

// The arrow picture made by the program: the head over the upper half of v (tip at v 1), the shaft
// below it, white inside a dark outline so that the tint shows; none without a back end that draws.
std::shared_ptr<engine::Texture> ArrowTexture();

// The shape of an arrow.
struct ArrowModel {
  // The ribbon's sideways direction is the path direction crossed with this vector; perpendicular to
  // the map plane it gives a flat ribbon, and a unit one a half-width of exactly `width`.
  Vector3 intersectionVector{1, -1, 0};
  // Half-width of the ribbon, in map units.
  float width = 5;
  // Length from the tip over which the head part of the picture is laid, in map units.
  float head_size = 10;
  // Share of a segment over which the sideways direction turns from the previous segment's.
  float transitionSize = 0.3f;
  // Sampling step along the path, in map units.
  float precision = 0.1f;
  std::shared_ptr<ArrowMaterial> material;
  Color color{1, 1, 1, 1};

  // Sampling only ends for a positive step and head length.
  bool IsUsable() const;
  // The arrows of the map: flat on the map plane, in the arrow picture.
  static std::shared_ptr<ArrowModel> ForMap(const Color& color);
};

// The working lists of one rebuild of a mesh.
struct MeshModel {
  std::vector<Vector3> array_vertices;
  std::vector<Vector2> array_uv;
  std::vector<int> array_triangles;
  void Clear();
};

class Arrow : public engine::Component {
 public:
  static constexpr const char* ARROW_MESH_NAME = "ArrowMesh";

  std::shared_ptr<ArrowModel> pModel;
  std::unique_ptr<MeshModel> pMeshModel;
  engine::MeshRenderer* pMeshRenderer = nullptr;
  // The control points, head first.
  std::vector<Vector3> pControlPointsList;

  const std::shared_ptr<ArrowModel>& model() const { return pModel; }
  void setModel(std::shared_ptr<ArrowModel> model) { pModel = std::move(model); }
  // Tints the model's material and the ribbon drawn; nothing without a model or material.
  void setColor(const Color& color);

  // The control points become the path's points reversed (head first); then the ribbon is rebuilt.
  void set(const std::vector<Vector3>& pointList);
  void initComponents();
  void update();
  void setMaterial(const std::shared_ptr<ArrowMaterial>& material);
  int ClampListPos(int pos) const;
  static Vector3 ReturnCatmullRom(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3);
  // The ribbon as it was last built (in the object's frame); null before the first build.
  std::shared_ptr<const engine::Mesh> mesh() const { return mesh_; }

 private:
  void buildMesh();
  std::shared_ptr<engine::Mesh> mesh_;
  std::shared_ptr<ArrowMaterial> material_;
};

class ArrowBuilder {
 public:
  // The object's arrow (added when missing) with the model and its colour, set along the points
  // when there is at least one.
  static Arrow* Create(engine::SceneObject* object, const std::vector<Vector3>& points,
                       const std::shared_ptr<ArrowModel>& model);
};
