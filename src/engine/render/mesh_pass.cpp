#include "engine/render/mesh_pass.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kTransparentQueue = 2500;
constexpr int kBlobQueue = 2900;

int FloatAsInt(const Material& material, const char* name, int fallback, int low, int high) {
  return std::clamp(static_cast<int>(material.GetFloat(name, static_cast<float>(fallback))), low, high);
}

struct Draw {
  GpuMesh* mesh;
  int first, count;
  glm::mat4 model;
  const Material* material;
  MeshDrawState state;
  int queue;
  float depth;                       ///< of the bounds' centre in front of the camera
  std::span<const glm::mat4> bones;  ///< of a skinned renderer, held by it until the next camera
};

/// What blob shadows share in one run: the quad, and a material for each blob drawn in a frame (they differ
/// in opacity).
struct BlobResources {
  Mesh quad;
  std::vector<std::unique_ptr<Material>> materials;
  BlobResources() { quad.MakeQuad({1, 1}); }
};

/// The blob material of the `index`th blob drawn in a frame, made the first time so many are drawn.
Material& BlobMaterial(BlobResources& resources, std::size_t index) {
  while (resources.materials.size() <= index) {
    auto made = std::make_unique<Material>();
    made->shader = "Blob";
    resources.materials.push_back(std::move(made));
  }
  return *resources.materials[index];
}

MeshDrawState BlobStateOf(const BlobShadow& blob) {
  MeshDrawState state;
  // The shadow is drawn where what casts it is: through a portal's door when its model's material is.
  if (const MeshRenderer* caster = blob.Owner().GetComponentInChildren<MeshRenderer>()) {
    const MeshDrawState cast = DrawStateOf(caster->MaterialAt(0));
    state.stencilCompare = cast.stencilCompare;
    state.stencilReference = cast.stencilReference;
    state.stencilReadMask = cast.stencilReadMask;
  }
  state.blend = BlendMode::Alpha;
  state.depthWrite = false;
  state.cull = CullMode::Off;
  return state;
}

}  // namespace

MeshDrawState DrawStateOf(const Material* material) {
  MeshDrawState state;
  if (!material) return state;
  const int mode = FloatAsInt(*material, "_Mode", 0, 0, 3);
  if (mode >= 2) {
    state.blend = mode == 2 ? BlendMode::Alpha : BlendMode::Additive;
    state.depthWrite = false;
  }
  state.depthWrite = material->GetFloat("_ZWrite", state.depthWrite ? 1.0f : 0.0f) != 0;
  state.cull = static_cast<CullMode>(FloatAsInt(*material, "_Cull", 2, 0, 2));
  state.colorWrite = material->GetFloat("_ColorMask", 15) != 0;
  state.stencilCompare = static_cast<StencilCompare>(FloatAsInt(*material, "_StencilComp", 0, 0, 8));
  state.stencilPass = static_cast<StencilOp>(FloatAsInt(*material, "_StencilOp", 0, 0, 7));
  state.stencilReference = FloatAsInt(*material, "_StencilRef", 0, 0, 255);
  state.stencilReadMask = FloatAsInt(*material, "_StencilReadMask", 255, 0, 255);
  state.stencilWriteMask = FloatAsInt(*material, "_StencilWriteMask", 255, 0, 255);
  return state;
}

int RenderQueueOf(const Material* material) {
  if (!material) return 2000;
  const int mode = FloatAsInt(*material, "_Mode", 0, 0, 3);
  const int fallback = mode >= 2 ? 3000 : mode == 1 ? 2450 : 2000;
  return static_cast<int>(material->GetFloat("_Queue", static_cast<float>(fallback)));
}

void DrawCameraScene(Engine& engine, RenderDevice& device, Camera& camera) {
  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 projection = camera.ProjectionMatrix();
  const glm::mat4 viewProjection = projection * view;

  if (camera.clearMode == ClearMode::Skybox) {
    // The sky turns with the camera but never moves: only the view's rotation reaches it.
    if (const Material* sky = Skybox::For(engine, camera)) {
      device.DrawBackground(*sky, glm::inverse(projection * glm::mat4(glm::mat3(view))));
    }
  }

  std::vector<MeshRenderer*> renderers = engine.FindAll<MeshRenderer>();
  std::vector<BlobShadow*> blobs = engine.FindAll<BlobShadow>();
  std::vector<ParticleEmitter*> emitters = engine.FindAll<ParticleEmitter>();
  if (renderers.empty() && blobs.empty() && emitters.empty()) return;

  Light::ApplyGlobals(engine);
  const Vector3 eye = camera.Owner().Position();
  ShaderGlobals::Current().SetColor("_CameraPosition", Color{eye, 1});
  const Frustum frustum = camera.ViewFrustum();
  const auto depthOf = [&view](Vector3 point) { return (view * glm::vec4(point, 1)).z; };

  std::vector<Draw> draws;
  RenderStats& stats = device.Stats();
  for (MeshRenderer* renderer : renderers) {
    if (!renderer->IsActiveAndEnabled() || !camera.Sees(renderer->Owner().layer)) continue;
    Mesh* mesh = renderer->mesh.Get();
    if (!mesh || mesh->indices.empty()) continue;
    glm::mat4 model = renderer->LocalToWorld();
    const Bounds bounds = renderer->WorldBounds();
    if (!camera.InView(bounds, renderer->Owner().layer, frustum)) {
      ++stats.culled;
      continue;
    }
    ++stats.meshes;
    std::span<const glm::mat4> bones;
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer);
    if (skinned && mesh->skin.size() == mesh->vertices.size() && !mesh->bindPoses.empty()) {
      bones = skinned->SkinMatrices();
      model = bones[0];  // the winding of its faces goes by how the bones turn it
    }
    GpuMesh& gpu = renderer->GpuFor(device);
    const float depth = depthOf(bounds.Center());
    for (int index = 0; index < mesh->SubMeshCount(); ++index) {
      const Mesh::SubMesh part = mesh->SubMeshAt(index);
      const Material* material = renderer->MaterialAt(index);
      draws.push_back(
          {&gpu, part.first, part.count, model, material, DrawStateOf(material), RenderQueueOf(material), depth, bones});
    }
  }

  BlobResources& blobResources = engine.State<BlobResources>();
  std::size_t blobCount = 0;
  for (BlobShadow* blob : blobs) {
    if (!blob->IsActiveAndEnabled() || !camera.Sees(blob->Owner().layer)) continue;
    float alpha = 0;
    const glm::mat4 model = blob->GroundPose(alpha);
    if (alpha <= 0) continue;
    if (!frustum.Touches(blobResources.quad.bounds.Transformed(model))) continue;
    Material& material = BlobMaterial(blobResources, blobCount++);
    // A cool, dark blue-grey reads as shade on a bright ground where black would look like a hole.
    material.SetColor("_Color", Color{0.12f, 0.14f, 0.24f, alpha});
    const MeshDrawState state = BlobStateOf(*blob);
    draws.push_back({&blobResources.quad.Gpu(device), 0, 6, model, &material, state, kBlobQueue, depthOf(Vector3(model[3])), {}});
  }

  for (ParticleEmitter* emitter : emitters) {
    if (!emitter->IsActiveAndEnabled() || !camera.Sees(emitter->Owner().layer) || emitter->ParticleCount() == 0) continue;
    const Bounds bounds = emitter->WorldBounds();
    if (!camera.InView(bounds, emitter->Owner().layer, frustum)) {
      ++stats.culled;
      continue;
    }
    // Laid out now for this camera: its draws all go out before the next camera lays them out again.
    int count = 0;
    GpuMesh& gpu = emitter->LayOut(device, camera, count);
    const Material& material = emitter->DrawMaterial();
    MeshDrawState state = DrawStateOf(&material);
    state.cull = CullMode::Off;
    draws.push_back({&gpu, 0, count, glm::mat4(1), &material, state, RenderQueueOf(&material), depthOf(bounds.Center()), {}});
  }

  std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Opaque ones nearest first, so that hidden pixels fail the depth test early; blended ones farthest first.
    return a.queue < kTransparentQueue ? a.depth < b.depth : a.depth > b.depth;
  });
  for (const Draw& draw : draws) {
    device.DrawMesh(*draw.mesh, draw.first, draw.count, draw.model, viewProjection, draw.material, draw.state, draw.bones);
  }
}

void PrepareBlobShadowDraw(Engine& engine, RenderDevice& device, const BlobShadow& blob) {
  BlobResources& resources = engine.State<BlobResources>();
  resources.quad.Gpu(device);
  // Every blob's material has the same shader and no texture: the first one stands for them all.
  device.PrepareMeshDraw(&BlobMaterial(resources, 0), BlobStateOf(blob), false);
}

}  // namespace engine
