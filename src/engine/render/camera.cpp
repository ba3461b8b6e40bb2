/*
 * Turns a camera's settings and its object's pose into view and projection matrices, a frustum,
 * cull distances and conversions between pixels and world points. ViewMatrix takes the pose
 * without its scale; the scale enters through the clip planes and layer distances instead, which
 * feed ProjectionMatrix and then ViewFrustum and InView. Pixel sizes come from the target or the
 * screen and set the aspect that the projection uses. The cameras flagged as main are kept in a
 * list in the engine's state, which enabling and disabling maintain and Main reads.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/content/describe.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Component>()
      .Field("clearMode", &Camera::clearMode)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("targetTexture", &Camera::targetTexture)
      .Field("drawsInterface", &Camera::drawsInterface)
      .Field("isMain", &Camera::isMain)
      .Field("layerCullDistances", &Camera::layerCullDistances);
}

namespace {

// The main cameras enabled now, in the order they were enabled: looking one up costs no walk of the scenes.
struct MainCameras {
  std::vector<Ref<Camera>> enabled;
};

}  // namespace

// The list is in enabling order, so the first reference that still resolves wins; one whose camera
// is gone is passed over.
Camera* Camera::Main() {
  if (!Engine::Running()) return nullptr;
  for (const Ref<Camera>& camera : Engine::Current().State<MainCameras>().enabled) {
    if (Camera* found = camera.Get()) return found;
  }
  return nullptr;
}

void Camera::OnEnabled() {
  // The flag is read at this moment: setting isMain on a camera that is already enabled does not
  // put it in the list.
  if (isMain) Engine::Current().State<MainCameras>().enabled.emplace_back(this);
}

// Erases without asking isMain, so a camera whose flag was cleared while it was enabled still
// leaves the list.
void Camera::OnDisabled() { std::erase(Engine::Current().State<MainCameras>().enabled, Ref<Camera>(this)); }

int Camera::PixelWidth() const {
  if (RenderTarget* target = targetTexture.Get()) return target->width;
  return Engine::Running() ? Screen::Of(Engine::Current()).width : Screen{}.width;
}

int Camera::PixelHeight() const {
  if (RenderTarget* target = targetTexture.Get()) return target->height;
  return Engine::Running() ? Screen::Of(Engine::Current()).height : Screen{}.height;
}

glm::mat4 Camera::ViewMatrix() const {
  const SceneObject& owner = Owner();
  const glm::mat4 pose = glm::translate(glm::mat4(1), owner.Position()) * glm::mat4_cast(owner.Rotation());
  return glm::inverse(pose);
}

namespace {

// Measures how long the object's unit z axis is in the world, parents included. At a scale of 2 a
// near plane of 0.3 becomes 0.6.
float WorldScale(const SceneObject& object) {
  const float scale = glm::length(object.TransformPoint({0, 0, 1}) - object.Position());
  // A camera scaled to nothing would have no depth range at all.
  return std::isfinite(scale) && scale > 0 ? scale : 1.0f;
}

}  // namespace

float Camera::WorldNear() const { return nearClipPlane * WorldScale(Owner()); }
float Camera::WorldFar() const { return farClipPlane * WorldScale(Owner()); }

// With distances {0, 50} and a world scale of 2, layer 1 is cut at 100, while layer 0 (given as 0)
// and layer 5 (beyond the list) fall back to WorldFar.
float Camera::WorldCullDistance(int layer) const {
  const float given = layer >= 0 && static_cast<std::size_t>(layer) < layerCullDistances.size()
                          ? layerCullDistances[static_cast<std::size_t>(layer)]
                          : 0.0f;
  return given > 0 ? given * WorldScale(Owner()) : WorldFar();
}

glm::mat4 Camera::ProjectionMatrix() const {
  // Left-handed camera space (z forward) maps to GL's clip space as it is: its depth also grows forward.
  const float nearPlane = WorldNear(), farPlane = WorldFar();
  if (orthographic) {
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Frustum Camera::ViewFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }

bool Camera::InView(const Bounds& bounds, int layer, const Frustum& frustum) const {
  // The distance is taken to the box's centre, so a large box is dropped once its centre is too
  // far, even if its near side is closer.
  return frustum.Touches(bounds) && glm::distance(bounds.Center(), Owner().Position()) <= WorldCullDistance(layer);
}

// Clip coordinates from -1 to 1 become 0 to the picture's size: on an 800 by 600 target a point
// straight ahead lands at (400, 300). The z comes from view space, as ScreenToWorldPoint expects
// it, not from the projected depth.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = ProjectionMatrix() * view;
  const float w = orthographic ? 1.0f : clip.w;
  return {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(PixelWidth()),
          (clip.y / w * 0.5f + 0.5f) * static_cast<float>(PixelHeight()), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float ndcX = screen.x / static_cast<float>(PixelWidth()) * 2 - 1;
  const float ndcY = screen.y / static_cast<float>(PixelHeight()) * 2 - 1;
  glm::vec3 view;
  if (orthographic) {
    view = {ndcX * orthographicSize * Aspect(), ndcY * orthographicSize, screen.z};
  } else {
    // Half the view's height at that depth: with a field of view of 60 and z = 10, tan(30°) * 10
    // is about 5.77, so the top edge of the picture lies 5.77 above the axis.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
    view = {ndcX * halfHeight * Aspect(), ndcY * halfHeight, screen.z};
  }
  return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1));
}

}  // namespace engine
