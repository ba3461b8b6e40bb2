/*
 * Picks the sky material for a camera: its own object's first, then the scenes'.
 */
#include "engine/render/sky.h"

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Skybox::Describe(TypeBuilder<Skybox>& type) { type.Base<Component>().Field("material", &Skybox::material); }

const Material* Skybox::For(Engine& engine, const Camera& camera) {
  // An own sky that is inactive or has no material does not count, and the search goes on to the
  // other skies.
  if (const Skybox* own = camera.Owner().GetComponent<Skybox>(); own && own->IsActiveAndEnabled() && own->material) {
    return own->material.Get();
  }
  for (Skybox* sky : engine.FindAll<Skybox>()) {
    if (sky->IsActiveAndEnabled() && sky->material) return sky->material.Get();
  }
  return nullptr;
}

}  // namespace engine
