#include "engine/render/register_render_types.h"

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {

void RegisterRenderTypes() {
  Register<Texture>("Engine.Texture");
  Register<RenderTarget>("Engine.RenderTarget");
  Register<Material>("Engine.Material");
  Register<Camera>("Engine.Camera");
}

}  // namespace engine
