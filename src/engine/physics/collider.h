#pragma once
// Colliders: the shapes that physics queries see. A collider takes part in queries while it is enabled on an
// active object; it follows its object's world pose and scale, read again before every query, so a query sees
// a move or an activation made earlier in the same frame. Its layer is its object's `layer` (0 to 31).
//
// Scale: a box's size is multiplied by the object's scale per axis; a sphere's radius by the largest scale
// component; a capsule's height by the scale along its axis and its radius by the larger of the two others.
// Shapes cannot skew: the scale is the product of the local scales up the hierarchy.

#include <cstdint>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;
class Physics;
class SceneObject;

enum class ColliderKind { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);
  ~Collider() override;

  /// A trigger is found by queries (unless they ignore triggers) and reports the colliders that overlap it
  /// through `TriggerListener`.
  bool isTrigger = false;

  virtual ColliderKind Kind() const = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Physics;
  Physics* physics_ = nullptr;  ///< the world it is in while enabled on an active object
  std::uint32_t body_ = ~0u;    ///< its slot there
};

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);
  ColliderKind Kind() const override { return ColliderKind::Box; }

  Vector3 center{0};  ///< in the object's local space
  Vector3 size{1};    ///< full edge lengths, local
};

class SphereCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);
  ColliderKind Kind() const override { return ColliderKind::Sphere; }

  Vector3 center{0};
  float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& type);
  ColliderKind Kind() const override { return ColliderKind::Capsule; }

  Vector3 center{0};
  float radius = 0.5f;
  float height = 2;   ///< end to end, caps included; below 2 * radius the capsule is a sphere
  int direction = 1;  ///< the axis of its length: 0 x, 1 y, 2 z
};

/// Components that implement this hear, in every physics step, of each collider that overlaps a trigger on
/// their object, and of each trigger that overlaps a collider on their object. Only enabled components on
/// active objects are called.
class TriggerListener {
 public:
  virtual void OnTriggerStay(Collider& other) = 0;

 protected:
  ~TriggerListener() = default;
};

/// The object's world scale, as colliders use it: the product of the local scales up the hierarchy.
Vector3 LossyScale(const SceneObject& object);

}  // namespace engine
