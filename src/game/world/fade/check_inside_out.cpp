#include "game/world/fade/check_inside_out.h"

#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/world/fade/fading_handler.h"

namespace nelva {

namespace {

// More crossings than any scenery has: a pass that reaches it has met a surface it cannot leave.
constexpr int kMostCrossings = 64;

/// Counts the surfaces on the way from `start` to `end`, stepping `step` past each hit.
int CountPass(engine::Vector3 start, engine::Vector3 end, engine::Vector3 step, std::uint32_t layerMask) {
  int count = 0;
  const engine::Vector3 along = end - start;
  engine::Vector3 at = start;
  engine::RaycastHit hit;
  // The pass is over once `at` is no longer short of `end` along the line (approximately equal counts as there).
  while (glm::dot(end - at, along) > 1e-10f && glm::distance(at, end) > 1e-5f && count < kMostCrossings) {
    if (!engine::Physics::Current().Linecast(at, end, layerMask, hit)) break;
    ++count;
    at = hit.point + step;
  }
  return count;
}

}  // namespace

void CheckInsideOut::Describe(engine::TypeBuilder<CheckInsideOut>& type) {
  type.Base<engine::Component>()
      .Field("offset", &CheckInsideOut::offset)
      .Field("_fading", &CheckInsideOut::_fading)
      .Field("color", &CheckInsideOut::color)
      .Field("fadeColliderLayer", &CheckInsideOut::fadeColliderLayer)
      .Field("triggerToFind", &CheckInsideOut::triggerToFind)
      .Field("_triggerObject", &CheckInsideOut::_triggerObject);
}

int CheckInsideOut::CountCrossings(engine::Vector3 from, engine::Vector3 to) const {
  if (glm::distance(from, to) < 1e-5f) return 0;
  const engine::Vector3 d = glm::normalize(to - from);
  return CountPass(from + d / 200.0f, to, d / 100.0f, fadeColliderLayer) + CountPass(to, from, -d / 100.0f, fadeColliderLayer);
}

void CheckInsideOut::OnFrame() {
  if (!_triggerObject) _triggerObject = engine::Engine::Current().scenes.FindActive(triggerToFind);
  FadingHandler* fading = _fading.Get();
  const engine::SceneObject* marker = _triggerObject.Get();
  if (!marker || !marker->ActiveInHierarchy()) {
    if (fading) fading->BlackByInside(false);
    return;
  }
  const int count = CountCrossings(Owner().Position() + offset, marker->Position());
  if (fading) fading->BlackByInside(count % 2 == 0);
}

void CheckInsideOut::OnDisabled() {
  if (FadingHandler* fading = _fading.Get()) fading->BlackByInside(false);
}

}  // namespace nelva
