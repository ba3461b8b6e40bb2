/*
 * Ties each collider to the physics world while it is enabled, and describes the shapes' fields.
 * Enabling adds it to the current world; disabling or destroying removes it through the pointer
 * that the world itself sets and clears.
 */
#include "engine/physics/collider.h"

#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) { type.Base<Component>().Field("isTrigger", &Collider::isTrigger); }

Collider::~Collider() {
  // Null once disabled or once the world has gone, so a collider may outlive its world.
  if (physics_) physics_->Remove(*this);
}

void Collider::OnEnabled() { Physics::Current().Add(*this); }

void Collider::OnDisabled() {
  if (physics_) physics_->Remove(*this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

Vector3 LossyScale(const SceneObject& object) {
  Vector3 scale{1};
  // A child scaled (1, 2, 1) under a parent scaled (3, 1, 1) gives (3, 2, 1).
  for (const SceneObject* at = &object; at; at = at->Parent()) scale *= at->localScale;
  return scale;
}

}  // namespace engine
