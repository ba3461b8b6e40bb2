#include "engine/render/blob_shadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/content/describe.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type) {
  type.Base<Component>()
      .Field("size", &BlobShadow::size)
      .Field("opacity", &BlobShadow::opacity)
      .Field("groundHeight", &BlobShadow::groundHeight)
      .Field("fadeHeight", &BlobShadow::fadeHeight);
}

glm::mat4 BlobShadow::GroundPose(float& alpha) const {
  const SceneObject& object = Owner();
  const Vector3 position = object.Position();
  // The world scale along x and z, so that a model shrunk by its parents keeps a blob of its own size.
  const float scaleX = glm::length(object.TransformPoint({1, 0, 0}) - position);
  const float scaleZ = glm::length(object.TransformPoint({0, 0, 1}) - position);
  const Vector3 forward = object.Forward();
  const float heading = std::atan2(forward.x, forward.z);
  const float height = std::max(position.y - groundHeight, 0.0f);
  alpha = opacity * (fadeHeight > 0 ? 1 - maths::Clamp01(height / fadeHeight) : 1.0f);
  // Lifted a hair above the ground, in proportion to its size so that it stays clear of the ground at any scale.
  const float lift = 0.002f * std::max(size.x * scaleX, size.y * scaleZ);
  glm::mat4 pose = glm::translate(glm::mat4(1), {position.x, groundHeight + lift, position.z});
  pose = glm::rotate(pose, heading, {0, 1, 0});
  return glm::scale(pose, {size.x * scaleX, 1, size.y * scaleZ});
}

void BlobShadow::OnBuiltAhead() {
  Engine& engine = Engine::Current();
  if (Renderer* renderer = engine.Service<Renderer>()) PrepareBlobShadowDraw(engine, renderer->Device(), *this);
}

}  // namespace engine
