#pragma once
// Geometry to draw: vertices, triangles as 32-bit indices, and sub-meshes (index ranges, one per material of a
// renderer). A mesh comes from a model file, from code (the shapes below), or from content as a simple shape
// ("shape": "Sphere"). Owned by the engine like any asset; the GPU copy is made on first draw and again after
// every `Changed`.
//
// A skinned mesh also has a `skin` (bones and weights a vertex) and `bindPoses`, one a bone: the inverse of
// the bone's world pose when the mesh was bound, so that a bone in that pose leaves its vertices where they are.
// Blend shapes are named offsets of every vertex, laid over it by a weight each (see MeshRenderer).
//
// Triangles are wound clockwise as seen from their front, the engine's left-handed convention.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/serializer.h"
#include "engine/core/maths.h"
#include "engine/render/render_device.h"

namespace engine {

template <class T>
class TypeBuilder;

/// An axis-aligned box; an empty one has min above max.
struct Bounds {
  Vector3 min{std::numeric_limits<float>::infinity()};
  Vector3 max{-std::numeric_limits<float>::infinity()};

  bool Empty() const { return min.x > max.x; }
  void Encapsulate(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  /// The box around this one moved by `transform`.
  Bounds Transformed(const glm::mat4& transform) const;
};

enum class MeshShape { None = 0, Box = 1, Sphere = 2, Quad = 3 };
constexpr std::array<EnumName, 4> EnumNames(MeshShape) { return {{{"None", 0}, {"Box", 1}, {"Sphere", 2}, {"Quad", 3}}}; }

class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  /// A range of `indices` drawn with one material.
  struct SubMesh {
    int first = 0;
    int count = 0;
  };

  // Authored: a built-in shape, made when the asset is enabled.
  MeshShape shape = MeshShape::None;
  Vector3 size{1};    ///< of the box, sphere or quad, in metres
  int segments = 16;  ///< around the sphere; it has half as many rings

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;  ///< empty: one sub-mesh of every index
  Bounds bounds;                   ///< of the vertices, kept by Changed

  /// A named offset of every vertex, applied in full at weight 100.
  struct BlendShape {
    std::string name;
    std::vector<Vector3> positions;  ///< one a vertex
    std::vector<Vector3> normals;    ///< one a vertex, or empty: the normals stay
    float defaultWeight = 0;         ///< what a renderer starts with, 0 to 100
    float reach = 0;                 ///< the longest of its position offsets, kept by Changed
  };

  std::vector<SkinVertex> skin;      ///< empty, or one a vertex: the mesh is then drawn by its bones
  std::vector<glm::mat4> bindPoses;  ///< one a bone that `skin` names
  std::vector<BlendShape> blendShapes;
  std::vector<Bounds> boneBounds;  ///< of the vertices each bone moves, kept by Changed

  /// The index of the blend shape of that name, or -1.
  int BlendShapeIndex(std::string_view name) const;

  /// Made in the running engine's object table, unnamed among the assets.
  static Mesh* Create(std::string name);

  /// Call after changing vertices, indices, skin or blend shapes: recomputes the bounds and remakes the GPU copy
  /// at the next draw.
  void Changed();
  /// Smooth normals from the triangles, each vertex the area-weighted mean of the faces that share it.
  void RecalculateNormals() { SmoothNormals(vertices, indices); }
  /// The same over any vertices; indices out of range are ignored.
  static void SmoothNormals(std::span<MeshVertex> vertices, std::span<const std::uint32_t> indices);
  int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh SubMeshAt(int index) const;

  /// Replace the geometry with a shape centred on the origin, in one colour.
  void MakeBox(Vector3 extent, Color color = Color{1});
  void MakeSphere(float diameter, int segments, Color color = Color{1});
  /// A square in the xz plane, facing up, texture coordinates 0 to 1.
  void MakeQuad(Vector2 extent, Color color = Color{1});

  GpuMesh& Gpu(RenderDevice& device);
  /// Counts the changes, so that a renderer's blended copy knows when to start again.
  std::uint64_t Version() const { return version_; }

  void OnEnabled() override;

 private:
  std::uint64_t version_ = 0;
  std::uint64_t gpuVersion_ = ~std::uint64_t{0};
  RenderDevice* gpuDevice_ = nullptr;
  std::shared_ptr<GpuMesh> gpu_;
};

}  // namespace engine
