/*
 * Builds simple shapes, keeps the data derived from a mesh's geometry, and hands the geometry to
 * the GPU. The shape builders replace the vertices and indices, turn the triangles outward and
 * finish with Changed, which recomputes bounds and raises the version. Gpu compares that version
 * with the one it last uploaded, so geometry edited by hand reaches the screen only after Changed.
 * Normals, bounds and blend shape reaches are all computed on the CPU.
 */
#include "engine/render/mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& transform) const {
  // An empty box holds opposite infinities whose centre would be NaN, so it is returned as it is.
  if (Empty()) return *this;
  // The centre moves; the half size becomes the sum of the absolute axes (Arvo's method), exact for boxes.
  const Vector3 center = glm::vec3(transform * glm::vec4(Center(), 1));
  const Vector3 half = Size() * 0.5f;
  Vector3 extent{0};
  // Column `axis` is where that axis lands. A quarter turn about y makes a 2 x 1 x 6 box 6 x 1 x
  // 2; absolute values keep mirrored axes from shrinking it.
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(transform[axis])) * half[axis];
  Bounds moved;
  moved.min = center - extent;
  moved.max = center + extent;
  return moved;
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Base<Asset>().Field("shape", &Mesh::shape).Field("size", &Mesh::size).Field("segments", &Mesh::segments);
}

Mesh* Mesh::Create(std::string name) {
  // The new mesh has no shape and no geometry; the caller fills it and then calls Changed.
  Mesh* mesh = Engine::Current().objects.Add(std::make_unique<Mesh>(), &TypeOf<Mesh>());
  mesh->SetName(std::move(name));
  return mesh;
}

void Mesh::OnEnabled() {
  const Color white{1};
  // None leaves loaded or hand-made geometry alone. The sphere takes size.x as its diameter and
  // the quad takes x and z, so the size {2, 1, 3} gives a quad of 2 by 3.
  switch (shape) {
    case MeshShape::None: break;
    case MeshShape::Box: MakeBox(size, white); break;
    case MeshShape::Sphere: MakeSphere(size.x, segments, white); break;
    case MeshShape::Quad: MakeQuad({size.x, size.z}, white); break;
  }
}

void Mesh::Changed() {
  bounds = {};
  for (const MeshVertex& vertex : vertices) bounds.Encapsulate({vertex.px, vertex.py, vertex.pz});
  // Starts every bone with an empty box, so a bone that moves no vertex stays empty.
  boneBounds.assign(bindPoses.size(), Bounds{});
  for (std::size_t i = 0; i < skin.size() && i < vertices.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      // Unused influences have weight 0 and would otherwise stretch the box of whichever bone they
      // name. A vertex weighted 0.7 and 0.3 widens both bones' boxes in full; bones without a bind
      // pose are skipped.
      if (skin[i].weights[k] > 0 && skin[i].bones[k] < boneBounds.size()) {
        boneBounds[skin[i].bones[k]].Encapsulate({vertices[i].px, vertices[i].py, vertices[i].pz});
      }
    }
  }
  for (BlendShape& shape : blendShapes) {
    shape.reach = 0;
    for (const Vector3& offset : shape.positions) shape.reach = std::max(shape.reach, glm::length(offset));
  }
  // Marks the GPU copy as stale; nothing is uploaded until the next call of Gpu.
  ++version_;
}

int Mesh::BlendShapeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < blendShapes.size(); ++i) {
    if (blendShapes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

Mesh::SubMesh Mesh::SubMeshAt(int index) const {
  // Without sub-meshes any index gives the whole range. Otherwise a bad index throws from at(), a
  // negative one too, since it becomes a huge unsigned number.
  if (subMeshes.empty()) return {0, static_cast<int>(indices.size())};
  return subMeshes.at(static_cast<std::size_t>(index));
}

namespace {

Vector3 PositionOf(const MeshVertex& vertex) { return {vertex.px, vertex.py, vertex.pz}; }

MeshVertex MakeVertex(Vector3 position, Vector3 normal, Vector2 uv, Color color) {
  // Clamps before rounding, so 1.2 is stored as 255 instead of wrapping; 0.5 becomes 128.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(maths::Clamp01(channel) * 255)); };
  return {position.x, position.y, position.z,    normal.x,      normal.y,      normal.z,
          uv.x,       uv.y,       byte(color.x), byte(color.y), byte(color.z), byte(color.w)};
}

/// Makes every triangle face the way its vertices' normals point, whatever order the shape was built in.
void FaceOutward(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Vector3 face = glm::cross(PositionOf(b) - PositionOf(a), PositionOf(c) - PositionOf(a));
    const Vector3 normal{a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz};
    // Only the sign matters, so neither vector is normalised. Swapping the last two corners
    // reverses the winding and leaves the vertices untouched.
    if (glm::dot(face, normal) < 0) std::swap(indices[i + 1], indices[i + 2]);
  }
}

}  // namespace

void Mesh::SmoothNormals(std::span<MeshVertex> vertices, std::span<const std::uint32_t> indices) {
  // Faces are summed per vertex index, so vertices at one position with different indices keep
  // separate normals and a hard edge between them. Only normals are written; a mesh still needs
  // Changed afterwards.
  std::vector<Vector3> sums(vertices.size(), Vector3{0});
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Clockwise fronts: this cross product points out of the front, with the triangle's doubled area as length.
    const Vector3 face =
        glm::cross(PositionOf(vertices[b]) - PositionOf(vertices[a]), PositionOf(vertices[c]) - PositionOf(vertices[a]));
    sums[a] += face;
    sums[b] += face;
    sums[c] += face;
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const float length = glm::length(sums[i]);
    // A vertex used by no triangle, or only by degenerate ones, has a zero sum and gets an upward
    // normal instead of a division by zero.
    const Vector3 normal = length > 0 ? sums[i] / length : Vector3{0, 1, 0};
    vertices[i].nx = normal.x;
    vertices[i].ny = normal.y;
    vertices[i].nz = normal.z;
  }
}

void Mesh::MakeBox(Vector3 extent, Color color) {
  vertices.clear();
  indices.clear();
  subMeshes.clear();
  const Vector3 half = extent * 0.5f;
  // Each face has four vertices of its own, because a corner shared by three faces needs three
  // normals: 24 vertices and 36 indices in all.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 normal{0};
      normal[axis] = sign;
      // `u` must not be parallel to the normal, or the cross product below would be zero; y serves
      // the x and z faces, and x the y faces.
      const Vector3 u = axis == 1 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
      const Vector3 v = glm::cross(normal, u);
      const auto first = static_cast<std::uint32_t>(vertices.size());
      for (int corner = 0; corner < 4; ++corner) {
        // The corners go round the face as (-,-), (+,-), (+,+), (-,+), so that the triangles 0 1 2
        // and 0 2 3 cover it.
        const float su = corner == 1 || corner == 2 ? 1.0f : -1.0f;
        const float sv = corner >= 2 ? 1.0f : -1.0f;
        // Scaled axis by axis: for an extent of {2, 4, 6}, corner 0 of the +x face is (1, -1, -1)
        // * (1, 2, 3) = (1, -2, -3).
        const Vector3 position = (normal + u * su + v * sv) * half;
        vertices.push_back(MakeVertex(position, normal, {su * 0.5f + 0.5f, sv * 0.5f + 0.5f}, color));
      }
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  FaceOutward(vertices, indices);
  Changed();
}

void Mesh::MakeSphere(float diameter, int around, Color color) {
  vertices.clear();
  indices.clear();
  subMeshes.clear();
  // Three steps around and two rings are the least that enclose a volume; 3 / 2 alone would give a
  // single ring, from pole to pole.
  around = std::max(around, 3);
  const int rings = std::max(around / 2, 2);
  const float radius = diameter * 0.5f;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    // The last step repeats the position of the first with u at 1 instead of 0; sharing one vertex
    // would squeeze the whole texture backwards into the last strip.
    for (int step = 0; step <= around; ++step) {
      const float azimuth = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(around);
      const Vector3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      const Vector2 uv{static_cast<float>(step) / static_cast<float>(around),
                       1 - static_cast<float>(ring) / static_cast<float>(rings)};
      vertices.push_back(MakeVertex(normal * radius, normal, uv, color));
    }
  }
  const auto row = static_cast<std::uint32_t>(around + 1);
  for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
    for (std::uint32_t step = 0; step < static_cast<std::uint32_t>(around); ++step) {
      // `a` and `b` lie on this ring, `c` and `d` below them on the next. With 16 steps a row has
      // 17 vertices, so ring 1, step 0 gives 17, 18, 34 and 35.
      const std::uint32_t a = ring * row + step, b = a + 1, c = a + row, d = c + 1;
      // The poles' degenerate triangles are left out.
      if (ring != 0) indices.insert(indices.end(), {a, b, d});
      if (ring + 1 != static_cast<std::uint32_t>(rings)) indices.insert(indices.end(), {a, d, c});
    }
  }
  FaceOutward(vertices, indices);
  Changed();
}

void Mesh::MakeQuad(Vector2 extent, Color color) {
  vertices.clear();
  indices.clear();
  subMeshes.clear();
  const Vector2 half = extent * 0.5f;
  const Vector3 up{0, 1, 0};
  vertices.push_back(MakeVertex({-half.x, 0, -half.y}, up, {0, 0}, color));
  vertices.push_back(MakeVertex({half.x, 0, -half.y}, up, {1, 0}, color));
  vertices.push_back(MakeVertex({half.x, 0, half.y}, up, {1, 1}, color));
  vertices.push_back(MakeVertex({-half.x, 0, half.y}, up, {0, 1}, color));
  // This order faces down: the first triangle's cross product points along -y. FaceOutward turns
  // the two into 0 2 1 and 0 3 2.
  indices = {0, 1, 2, 0, 2, 3};
  FaceOutward(vertices, indices);
  Changed();
}

GpuMesh& Mesh::Gpu(RenderDevice& device) {
  // The initial version is one no new mesh has, and another device also forces an upload, since a
  // GPU copy belongs to the device that made it.
  if (!gpu_ || gpuDevice_ != &device || gpuVersion_ != version_) {
    gpu_ = device.CreateMesh(vertices, indices,
                             skin.size() == vertices.size() ? std::span<const SkinVertex>(skin) : std::span<const SkinVertex>());
    gpuDevice_ = &device;
    gpuVersion_ = version_;
  }
  return *gpu_;
}

}  // namespace engine
