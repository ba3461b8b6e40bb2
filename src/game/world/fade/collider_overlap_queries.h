#pragma once
// Overlap queries in the shape of a box or sphere collider as it stands in the world (its centre, size, turn and
// the object's scale), into a caller's fixed buffer: nothing is allocated, and colliders beyond the buffer's
// size are left out.

#include <span>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace nelva::ColliderOverlapQueries {

int OverlapBoxNonAlloc(const engine::BoxCollider& box, std::span<engine::Ref<engine::Collider>> results, std::uint32_t layerMask);
int OverlapSphereNonAlloc(const engine::SphereCollider& sphere, std::span<engine::Ref<engine::Collider>> results,
                          std::uint32_t layerMask);

}  // namespace nelva::ColliderOverlapQueries
