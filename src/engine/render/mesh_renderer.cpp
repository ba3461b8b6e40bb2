/*
 * Works out where a mesh stands in the world, which material serves each sub-mesh and which GPU
 * mesh is drawn. The methods that read or write weights go through Weights, which first fits them
 * to the current mesh; a change only marks the blended copy as out of date, and GpuFor does the
 * blending when a GPU mesh is asked for. WorldBounds grows by BlendReach, so culling allows for
 * the blended shape. Private materials are made on request, put into the slots that drawing reads,
 * and removed in OnDestroyed.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The blend shape weights of one renderer and, once one of them is not 0, its blended copy of the mesh.
struct MeshRenderer::Blend {
  // Together with meshVersion this records what the weights were last fitted to; Weights compares
  // both to notice a swapped or edited mesh.
  const Mesh* mesh = nullptr;
  std::uint64_t meshVersion = 0;
  std::vector<float> weights;
  bool dirty = true;  ///< the blended vertices are out of date
  std::vector<MeshVertex> vertices;
  std::shared_ptr<GpuMesh> gpu;
  // The device that gpu was created on; GpuFor makes a new copy when it is asked for another one.
  RenderDevice* device = nullptr;
};

// Walks up to the root, storing the levels, then multiplies them back down. The fixed array avoids
// allocating. For an object 70 levels deep the nearest 64 are stored, and the recursive call
// supplies the product of the other 6 as the starting matrix.
glm::mat4 LocalToWorldOf(const SceneObject& object) {
  // Parents first: world = parent's world * local translation * rotation * scale.
  const SceneObject* chain[64];
  std::size_t depth = 0;
  glm::mat4 matrix{1};
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (depth == std::size(chain)) {
      // Deeper than any model's tree: the rest is worked out one level at a time.
      matrix = LocalToWorldOf(*at);
      break;
    }
    chain[depth++] = at;
  }
  while (depth > 0) {
    const SceneObject& level = *chain[--depth];
    matrix = glm::translate(matrix, level.localPosition) * glm::mat4_cast(level.localRotation);
    matrix = glm::scale(matrix, level.localScale);
  }
  return matrix;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Component>().Field("mesh", &MeshRenderer::mesh).Field("materials", &MeshRenderer::materials);
}

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

// An index outside the list is clamped: with 2 materials, index 5 gives slot 1 and index -1 gives
// slot 0. The slot found may itself be empty, so null is possible with a filled list too.
Material* MeshRenderer::MaterialAt(int index) const {
  if (materials.empty()) return nullptr;
  const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), materials.size() - 1);
  return materials[at].Get();
}

glm::mat4 MeshRenderer::LocalToWorld() const { return LocalToWorldOf(Owner()); }

Bounds MeshRenderer::WorldBounds() const {
  const Mesh* drawn = mesh.Get();
  if (!drawn) return {};
  Bounds local = drawn->bounds;
  // The reach is in mesh units, so the box is widened before the transform and the object's scale
  // applies to it as well. Empty bounds stay empty instead of growing into a box.
  if (const float reach = BlendReach(); reach > 0 && !local.Empty()) {
    local.min -= Vector3{reach};
    local.max += Vector3{reach};
  }
  return local.Transformed(LocalToWorld());
}

bool MeshRenderer::IsVisible() const {
  const Mesh* drawn = mesh.Get();
  // Engine::Running is tested before Engine::Current is used below, so asking without an engine
  // answers false.
  if (!IsActiveAndEnabled() || !drawn || drawn->indices.empty() || !Engine::Running()) return false;
  const int layer = Owner().layer;
  const Bounds bounds = WorldBounds();
  for (const Camera* camera : Engine::Current().FindAll<Camera>()) {
    if (camera->IsActiveAndEnabled() && camera->Sees(layer) && camera->InView(bounds, layer, camera->ViewFrustum())) return true;
  }
  return false;
}

// Const readers call this too, hence the mutable blend_. Code that holds a Blend from here can
// index the mesh's blendShapes by weight index, because the two lists have the same length after
// the fit.
MeshRenderer::Blend& MeshRenderer::Weights() const {
  if (!blend_) blend_ = std::make_unique<Blend>();
  Blend& blend = *blend_;
  const Mesh* current = mesh.Get();
  if (blend.mesh != current || (current && blend.meshVersion != current->Version())) {
    // The same mesh changed in place keeps the weights it still has room for; another mesh starts at its defaults.
    const bool same = blend.mesh == current && current && blend.weights.size() == current->blendShapes.size();
    blend.mesh = current;
    blend.meshVersion = current ? current->Version() : 0;
    if (!same) {
      blend.weights.clear();
      if (current) {
        for (const Mesh::BlendShape& shape : current->blendShapes) blend.weights.push_back(shape.defaultWeight);
      }
    }
    blend.dirty = true;
    // An edited mesh may have other vertex or index counts, so the GPU copy is dropped and not
    // merely updated; GpuFor creates it afresh from the new source.
    blend.gpu.reset();
  }
  return blend;
}

int MeshRenderer::BlendShapeCount() const { return static_cast<int>(Weights().weights.size()); }

int MeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  const Mesh* current = mesh.Get();
  return current ? current->BlendShapeIndex(name) : -1;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
  const Blend& blend = Weights();
  if (index < 0 || static_cast<std::size_t>(index) >= blend.weights.size())
    throw std::out_of_range(DebugName() + ": there is no blend shape " + std::to_string(index));
  return blend.weights[static_cast<std::size_t>(index)];
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  Blend& blend = Weights();
  if (index < 0 || static_cast<std::size_t>(index) >= blend.weights.size())
    throw std::out_of_range(DebugName() + ": there is no blend shape " + std::to_string(index));
  float& held = blend.weights[static_cast<std::size_t>(index)];
  // Setting the same value again costs no new blend, so a caller may set weights each frame.
  if (held == weight) return;
  held = weight;
  blend.dirty = true;
}

// Adds up what each shape can do alone, which no vertex can exceed even if all shapes push it the
// same way. Weights of 100 and -50 on shapes with reaches 0.2 and 0.1 give 0.2 + 0.05 = 0.25.
float MeshRenderer::BlendReach() const {
  const Blend& blend = Weights();
  if (!blend.mesh) return 0;
  float reach = 0;
  for (std::size_t i = 0; i < blend.weights.size(); ++i) {
    reach += std::abs(blend.weights[i]) / 100 * blend.mesh->blendShapes[i].reach;
  }
  return reach;
}

GpuMesh& MeshRenderer::GpuFor(RenderDevice& device) {
  Blend& blend = Weights();
  Mesh& source = *mesh;
  const bool any = std::any_of(blend.weights.begin(), blend.weights.end(), [](float weight) { return weight != 0; });
  // With all weights at 0 the shared GPU mesh is enough. An existing blended copy is kept for the
  // next weight that is not 0.
  if (!any) return source.Gpu(device);
  if (!blend.gpu || blend.device != &device) {
    // Copying the whole vertices brings along texture coordinates and colours; the loop below
    // rewrites positions and normals only.
    blend.vertices = source.vertices;
    blend.gpu = device.CreateMesh(
        blend.vertices, source.indices,
        source.skin.size() == source.vertices.size() ? std::span<const SkinVertex>(source.skin) : std::span<const SkinVertex>());
    blend.device = &device;
    blend.dirty = true;
  }
  if (blend.dirty) {
    blend.dirty = false;
    for (std::size_t v = 0; v < source.vertices.size(); ++v) {
      // Each blend starts from the source vertex, not from the last result, so repeated changes do
      // not add up errors.
      const MeshVertex& rest = source.vertices[v];
      Vector3 position{rest.px, rest.py, rest.pz}, normal{rest.nx, rest.ny, rest.nz};
      bool turned = false;
      for (std::size_t s = 0; s < blend.weights.size(); ++s) {
        const float weight = blend.weights[s] / 100;
        if (weight == 0) continue;
        const Mesh::BlendShape& shape = source.blendShapes[s];
        if (v < shape.positions.size()) position += shape.positions[v] * weight;
        if (v < shape.normals.size()) {
          normal += shape.normals[v] * weight;
          turned = true;
        }
      }
      // Only normals that a shape changed are brought back to length 1; offsets that cancel the
      // normal out leave zero, which cannot be normalised.
      if (turned && glm::length(normal) > 0) normal = glm::normalize(normal);
      MeshVertex& out = blend.vertices[v];
      out.px = position.x;
      out.py = position.y;
      out.pz = position.z;
      out.nx = normal.x;
      out.ny = normal.y;
      out.nz = normal.z;
    }
    device.UpdateMeshVertices(*blend.gpu, blend.vertices);
  }
  return *blend.gpu;
}

Material* MeshRenderer::GetMaterialInstance(int index) {
  if (index < 0) throw std::out_of_range(DebugName() + ": there is no material slot " + std::to_string(index));
  // With 1 slot and index 2 the list grows to 3, and slots 1 and 2 begin empty.
  if (materials.size() <= static_cast<std::size_t>(index)) materials.resize(static_cast<std::size_t>(index) + 1);
  Ref<Material>& slot = materials[static_cast<std::size_t>(index)];
  // A slot that already holds one of this renderer's own copies is returned as it is. If a shared
  // material has been assigned to the slot since, a new copy is made from that one.
  if (slot && std::find(instances_.begin(), instances_.end(), slot) != instances_.end()) return slot.Get();
  Material* made;
  if (Material* shared = slot.Get()) {
    made = shared->Instantiate();
  } else {
    Material plain;
    plain.SetName("Lit");
    plain.shader = "Lit";
    made = plain.Instantiate();
  }
  slot = made;
  instances_.emplace_back(made);
  return made;
}

std::vector<Material*> MeshRenderer::GetMaterialInstances() {
  std::vector<Material*> all;
  // An empty list still counts as one slot, which GetMaterialInstance then creates.
  const std::size_t count = std::max<std::size_t>(materials.size(), 1);
  for (std::size_t i = 0; i < count; ++i) all.push_back(GetMaterialInstance(static_cast<int>(i)));
  return all;
}

void MeshRenderer::OnBuiltAhead() {
  Renderer* renderer = Engine::Current().Service<Renderer>();
  const Mesh* shape = mesh.Get();
  if (!renderer || !shape || shape->indices.empty()) return;
  // Goes through GpuFor, so a renderer with weights set gets its blended copy made here and not at
  // its first draw.
  GpuFor(renderer->Device());
  // As drawing decides: with bones only a skinned renderer whose mesh has a whole skin.
  const bool skinned =
      dynamic_cast<const SkinnedMeshRenderer*>(this) && shape->skin.size() == shape->vertices.size() && !shape->bindPoses.empty();
  for (int index = 0; index < shape->SubMeshCount(); ++index) {
    if (Material* material = MaterialAt(index)) {
      material->PrepareForMeshes(skinned);
    } else {
      renderer->Device().PrepareMeshDraw(nullptr, DrawStateOf(nullptr), skinned);
    }
  }
}

void MeshRenderer::OnDestroyed() {
  // Without a running engine there is no object registry to remove the copies from. Shared
  // materials are left alone, as only instances_ is walked.
  if (!Engine::Running()) return;
  for (const Ref<Material>& instance : instances_) {
    if (instance) Engine::Current().objects.Remove(instance.Id());
  }
  instances_.clear();
}

}  // namespace engine
