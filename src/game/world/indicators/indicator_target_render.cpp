#include "game/world/indicators/indicator_target_render.h"

#include <array>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void IndicatorTargetRender::Describe(engine::TypeBuilder<IndicatorTargetRender>& type) {
  type.Base<IndicatorTarget>().Field("renders", &IndicatorTargetRender::renders);
}

namespace {

/// A box lies outside the view when all of it is behind one of the view's six planes.
bool OutsideView(const glm::mat4& viewProjection, const engine::Bounds& bounds) {
  const glm::mat4 rows = glm::transpose(viewProjection);
  const std::array<glm::vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                        rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (const glm::vec4& plane : planes) {
    const engine::Vector3 corner{plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                                 plane.z >= 0 ? bounds.max.z : bounds.min.z};
    if (glm::dot(engine::Vector3(plane), corner) + plane.w < 0) return true;
  }
  return false;
}

}  // namespace

bool IsVisibleToAnyCamera(const engine::MeshRenderer& renderer) {
  if (!renderer.IsActiveAndEnabled() || !renderer.mesh) return false;
  const engine::Bounds bounds = renderer.WorldBounds();
  for (engine::Camera* camera : engine::Engine::Current().FindAll<engine::Camera>()) {
    if (!camera->IsActiveAndEnabled() || !camera->Sees(renderer.Owner().layer)) continue;
    if (!OutsideView(camera->ProjectionMatrix() * camera->ViewMatrix(), bounds)) return true;
  }
  return false;
}

}  // namespace nelva
