/*
 * Turns an object towards the camera's view each frame, and can scale it and change its image's
 * depth test. Waking stores the initial scale, the first frame starts a routine that waits for a
 * main camera, and `OnFrame` does nothing until that routine has finished.
 */
#include "game/shell/screens/ui_billboard.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void UI_Billboard::Describe(engine::TypeBuilder<UI_Billboard>& type) {
  type.Base<engine::Component>()
      .Field("minScale", &UI_Billboard::minScale)
      .Field("maxScale", &UI_Billboard::maxScale)
      .Field("applyOverlay", &UI_Billboard::applyOverlay)
      .Field("m_Image", &UI_Billboard::m_Image)
      .Field("scaleByDistance", &UI_Billboard::scaleByDistance)
      .Field("comparison", &UI_Billboard::comparison);
}

// Each later scale is computed from this value; multiplying the current scale instead would
// compound from frame to frame.
void UI_Billboard::OnWake() { initialScale = Owner().localScale; }

// With the default limits, 1 metre gives 0.25, raised to 0.5; 8 metres give 2; 20 metres give 5,
// cut to 4. `minScale` must not exceed `maxScale`, which `std::clamp` requires.
float UI_Billboard::ScaleFor(float distance) const { return std::clamp(distance * 0.25f, minScale, maxScale); }

engine::Routine UI_Billboard::FindCamera() {
  while (!engine::Camera::Main()) co_await engine::NextFrame{};
  mainCamera = engine::Camera::Main();
  set = true;
}

void UI_Billboard::OnFrame() {
  engine::Camera* camera = mainCamera.Get();
  if (!set || !camera) return;
  engine::SceneObject& self = Owner();
  const engine::Vector3 position = self.Position();
  // The direction comes out as the object's offset from the camera plus the camera's forward: with
  // the camera at z 0 looking along z and the object at z 5, the target is at 11 and the direction
  // is 6 along z.
  const engine::Vector3 target = 2.0f * position - camera->Owner().Position() + camera->Owner().Forward();
  const engine::Vector3 direction = target - position;
  // An object exactly one unit behind the camera gives a zero direction, which cannot be
  // normalised; the old rotation then stays.
  if (glm::dot(direction, direction) > 1e-12f) {
    self.SetRotation(glm::quatLookAtLH(glm::normalize(direction), camera->Owner().TransformDirection({0, 1, 0})));
  }
  if (scaleByDistance) ScaleByDistance();
  if (applyOverlay) {
    // Cleared at once so that later frames do not copy the material again.
    applyOverlay = false;
    // An image without a material is drawn by the interface's own pass, after the world, already on top.
    engine::ui::Image* image = m_Image.Get();
    if (image && image->material) {
      engine::Material* copy = image->material->Instantiate();
      copy->SetFloat("_DepthTest", static_cast<float>(comparison));
      image->material = copy;
    }
  }
}

void UI_Billboard::ScaleByDistance() {
  const float distance = glm::distance(mainCamera->Owner().Position(), Owner().Position());
  Owner().localScale = initialScale * ScaleFor(distance);
}

}  // namespace nelva
