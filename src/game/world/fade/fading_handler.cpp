/*
 * Computes the overlay's opacity from two sources that meet in `_color`. Each frame spent outside,
 * the penetration test stores its alpha in `_color` and `_lastColor` without touching the image.
 * `BlackByInside` then writes the image, choosing full black or that stored alpha, so penetration
 * shows only through its calls.
 */
#include "game/world/fade/fading_handler.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/world/fade/collider_overlap_queries.h"

namespace nelva {

void FadingHandler::Describe(engine::TypeBuilder<FadingHandler>& type) {
  type.Base<engine::Component>()
      .Field("setCollider", &FadingHandler::setCollider)
      .Field("fadeCollider", &FadingHandler::fadeCollider)
      .Field("avoidanceLayers", &FadingHandler::avoidanceLayers)
      .Field("_minMaxRange", &FadingHandler::_minMaxRange)
      .Field("_color", &FadingHandler::_color)
      .Field("_penetrationIntensityMultiplier", &FadingHandler::_penetrationIntensityMultiplier)
      .Field("_lastColor", &FadingHandler::_lastColor)
      .Field("isInside", &FadingHandler::isInside)
      .Field("disabling", &FadingHandler::disabling)
      .Field("blackImage", &FadingHandler::blackImage)
      .Method("SetCollider", &FadingHandler::SetCollider)
      .Method("BlackByInside", &FadingHandler::BlackByInside)
      .Method("BlackByPenetration", &FadingHandler::BlackByPenetration);
}

void FadingHandler::OnEnabled() {
  disabling = false;
  setCollider.AddEventListener({this, &FadingHandler::SetCollider});
}

void FadingHandler::OnDisabled() {
  // Set so that a `BlackByInside(false)` arriving after this cannot put the stored penetration
  // alpha back on the image cleared below.
  disabling = true;
  _color.w = 0;
  if (engine::ui::Image* image = blackImage.Get()) image->color = _color;
  setCollider.RemoveEventListener({this, &FadingHandler::SetCollider});
}

void FadingHandler::OnFrame() {
  if (!isInside) BlackByPenetration();
}

void FadingHandler::BlackByInside(bool b) {
  isInside = b;
  // `_lastColor` is not changed here, so on leaving a closed part the alpha last measured outside
  // returns until the next penetration test.
  _color.w = b ? 1.0f : _lastColor.w;
  if (disabling) return;
  if (engine::ui::Image* image = blackImage.Get()) image->color = _color;
}

void FadingHandler::BlackByPenetration() {
  float alpha = 0;
  const engine::Collider* own = fadeCollider.Get();
  int found = 0;
  // A null collider, or one of another shape, fails both casts: `found` stays 0 and the alpha ends
  // at 0. Hence `own` is not null once `found` is positive.
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(own)) {
    found = ColliderOverlapQueries::OverlapBoxNonAlloc(*box, results, avoidanceLayers);
  } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(own)) {
    found = ColliderOverlapQueries::OverlapSphereNonAlloc(*sphere, results, avoidanceLayers);
  }
  if (found > 0) {
    float deepest = -1;
    bool other = false;
    const engine::SceneObject& mine = own->Owner();
    // Only the first `found` entries belong to this query; later ones may be left from earlier
    // frames.
    for (int i = 0; i < found; ++i) {
      const engine::Collider* hit = results[static_cast<std::size_t>(i)].Get();
      // The query can return the fade collider itself. If nothing else is hit, `other` stays false
      // and the overlay clear.
      if (!hit || hit == own) continue;
      other = true;
      engine::Vector3 direction{0};
      float distance = 0;
      const engine::SceneObject& theirs = hit->Owner();
      if (engine::Physics::Current().ComputePenetration(*own, mine.Position(), mine.Rotation(), *hit, theirs.Position(),
                                                        theirs.Rotation(), direction, distance)) {
        // Depths are compared, not summed, so touching several colliders is no darker than the
        // deepest one alone.
        deepest = std::max(deepest, glm::length(direction * distance));
      }
    }
    if (other) {
      // With the range 0 to 1 and multiplier 100, a depth of 0.005 gives 0.5, half opaque.
      alpha = engine::maths::InverseLerp(_minMaxRange.x, _minMaxRange.y, deepest * _penetrationIntensityMultiplier);
    }
  }
  _color.w = alpha;
  if (_color != _lastColor) _lastColor = _color;
}

}  // namespace nelva
