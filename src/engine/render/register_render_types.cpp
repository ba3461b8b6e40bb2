/*
 * Puts the drawing layer's assets and components under fixed "Engine." names, with one Register
 * call for each type.
 */
#include "engine/render/register_render_types.h"

#include "engine/content/describe.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/model_instance.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_target.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"

namespace engine {

// Each string is written out apart from the C++ type beside it, so renaming a class leaves its
// registered name as it was. A new type needs its own line here and the include of its header.
void RegisterRenderTypes() {
  Register<Texture>("Engine.Texture");
  Register<RenderTarget>("Engine.RenderTarget");
  Register<Material>("Engine.Material");
  Register<Camera>("Engine.Camera");
  Register<Mesh>("Engine.Mesh");
  Register<Model>("Engine.Model");
  Register<MeshRenderer>("Engine.MeshRenderer");
  Register<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer");
  Register<ModelInstance>("Engine.ModelInstance");
  Register<Light>("Engine.Light");
  Register<Skybox>("Engine.Skybox");
  Register<BlobShadow>("Engine.BlobShadow");
  Register<ParticleEmitter>("Engine.ParticleEmitter");
}

}  // namespace engine
