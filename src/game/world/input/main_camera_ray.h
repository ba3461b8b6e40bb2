#pragma once
// The ray that world input casts under a screen point: from the main camera through the point. Taps, drags,
// pinch zoom and the board's rotation all ask the same question of the physics world.

#include <cstdint>

#include "engine/core/maths.h"
#include "engine/physics/physics.h"

namespace nelva {

/// Casts a ray from the main camera through a screen point (pixels from the bottom left) for `distance` world
/// units (infinity: unbounded); false when there is no main camera or nothing is hit.
bool RaycastFromMainCamera(engine::Vector2 screenPoint, float distance, std::uint32_t layerMask, engine::RaycastHit& hit,
                           engine::TriggerHits triggers = engine::TriggerHits::Include);

}  // namespace nelva
