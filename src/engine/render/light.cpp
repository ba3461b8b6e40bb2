/*
 * Publishes one light's values as the global shader properties that lit materials read. The first
 * active and enabled light found wins and the others are ignored; without one, a
 * default-constructed light supplies the same set. Each call writes the whole set, so nothing from
 * an earlier light lingers.
 */
#include "engine/render/light.h"

#include "engine/content/describe.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
  type.Base<Component>()
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("ambientSky", &Light::ambientSky)
      .Field("ambientGround", &Light::ambientGround)
      .Field("fogColor", &Light::fogColor)
      .Field("fogDensity", &Light::fogDensity)
      .Field("moonColor", &Light::moonColor)
      .Field("nightAmbient", &Light::nightAmbient);
}

void Light::ApplyGlobals(Engine& engine) {
  const Light* light = nullptr;
  for (Light* found : engine.FindAll<Light>()) {
    if (found->IsActiveAndEnabled()) {
      light = found;
      break;
    }
  }
  // It has no owner, so only its fields may be read; the direction is chosen separately. Changing
  // a default in the class therefore also changes scenes without a light.
  static const Light fallback;
  // The default sun comes from above, a little from the left and behind the viewer.
  const Vector3 direction = light ? light->Owner().Forward() : glm::normalize(Vector3{0.35f, -1, 0.45f});
  const Light& from = light ? *light : fallback;
  ShaderGlobals& globals = ShaderGlobals::Current();
  globals.SetColor("_LightDirection", Color{direction, 0});
  // Intensity scales the colour but not w: the defaults give (0.75, 0.7275, 0.675, 1).
  globals.SetColor("_LightColor", Color{Vector3(from.color) * from.intensity, 1});
  globals.SetColor("_AmbientSky", from.ambientSky);
  globals.SetColor("_AmbientGround", from.ambientGround);
  globals.SetColor("_FogColor", from.fogColor);
  globals.SetFloat("_FogDensity", from.fogDensity);
  globals.SetColor("_MoonColor", from.moonColor);
  globals.SetColor("_NightAmbient", from.nightAmbient);
}

}  // namespace engine
