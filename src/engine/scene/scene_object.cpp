/*
 * Implements an object's place in the hierarchy, its transform and the adding of components. Links
 * to parents and children are Ref handles, which walks resolve with Get before use. World poses
 * are worked out from the local ones by climbing the parents at each call, so their cost grows
 * with depth. A change of flag or parent compares ActiveInHierarchy before and after, and only a
 * real difference reaches Lifecycle.
 */
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include <atomic>

#include "engine/core/type.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy_revision.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Relaxed order is enough for comparing numbers; it does not publish the hierarchy edits
// themselves to other threads.
std::atomic<std::uint64_t> hierarchyRevision{0};

}  // namespace

std::uint64_t HierarchyRevision() { return hierarchyRevision.load(std::memory_order_relaxed); }
void HierarchyChanged() { hierarchyRevision.fetch_add(1, std::memory_order_relaxed); }

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* at = this; at; at = at->parent_.Get()) {
    if (!at->active_ || at->destroyed_) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  // Taken before the flag changes. Under an inactive parent both readings are false, so Lifecycle
  // is not called.
  const bool was = ActiveInHierarchy();
  active_ = active;
  HierarchyChanged();
  const bool now = ActiveInHierarchy();
  if (!was && now) {
    SceneObject* self = this;
    Lifecycle::Activate(std::span<SceneObject* const>(&self, 1));
  } else if (was && !now) {
    Lifecycle::Deactivate(*this);
  }
}

namespace {

glm::mat4 LocalMatrix(const SceneObject& object) {
  // Applied right to left: scale, rotation, translation. With scale 2, no rotation and position
  // (1,0,0), the point (1,0,0) goes to (3,0,0).
  return glm::translate(glm::mat4(1), object.localPosition) * glm::mat4_cast(object.localRotation) *
         glm::scale(glm::mat4(1), object.localScale);
}

glm::mat4 WorldMatrix(const SceneObject& object) {
  glm::mat4 matrix = LocalMatrix(object);
  for (const SceneObject* at = object.Parent(); at; at = at->Parent()) matrix = LocalMatrix(*at) * matrix;
  return matrix;
}

void MoveToScene(SceneObject& object, Scene scene) {
  Lifecycle::SetScene(object, scene);
  for (const Ref<SceneObject>& child : object.Children()) {
    if (SceneObject* live = child.Get()) MoveToScene(*live, scene);
  }
}

}  // namespace

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_.Get()) return;
  // Meeting this object on the way up would close a loop, and the walks over parents would then
  // never end.
  for (SceneObject* at = parent; at; at = at->Parent()) {
    if (at == this) return;  // under itself: refused
  }
  const bool wasActive = ActiveInHierarchy();
  // Read while the old parent is still linked, since both walk up through it. Scale is not carried
  // over: localScale stays, so the world size can change.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  SceneManager& scenes = Engine::Current().scenes;
  HierarchyChanged();
  if (SceneObject* old = parent_.Get()) {
    std::erase(old->children_, Ref<SceneObject>(this));
  } else {
    scenes.ForgetRoot(*this);
  }
  parent_ = Ref<SceneObject>(parent);
  if (parent) {
    parent->children_.emplace_back(this);
    MoveToScene(*this, parent->scene_);
  } else if (!destroyed_) {
    scenes.AddRoot(*this);
  }
  if (keepWorldPose) {
    // Works against the new parent: world (5,0,0) under an unrotated, unscaled root at (2,0,0)
    // becomes localPosition (3,0,0).
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  const bool nowActive = ActiveInHierarchy();
  if (!wasActive && nowActive) {
    SceneObject* self = this;
    Lifecycle::Activate(std::span<SceneObject* const>(&self, 1));
  } else if (wasActive && !nowActive) {
    Lifecycle::Deactivate(*this);
  }
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  // Each turn takes one name: "a/b" looks for "a", then for "b" under it. The first live child of
  // that name is final, so a later "a" is not tried when the first lacks "b". An empty path gives
  // this object.
  while (!path.empty() && at) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const Ref<SceneObject>& child : at->children_) {
      if (SceneObject* live = child.Get(); live && live->Name() == name) {
        next = live;
        break;
      }
    }
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  std::string path = Name();
  for (const SceneObject* at = Parent(); at; at = at->Parent()) path.insert(0, 1, '/').insert(0, at->Name());
  return path;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto* component = dynamic_cast<Component*>(type.create());
  if (!component) return nullptr;
  Engine& engine = Engine::Current();
  engine.objects.Add(std::unique_ptr<Component>(component), &type);
  Lifecycle::Attach(*component, *this);
  // Only the new component wakes and is enabled: the object's others may be waiting for their own enable, when a
  // component adds another while a load wakes.
  if (ActiveInHierarchy()) Lifecycle::ActivateAdded(*component);
  return component;
}

Vector3 SceneObject::Position() const { return TransformPoint({0, 0, 0}); }

void SceneObject::SetPosition(Vector3 position) {
  SceneObject* parent = Parent();
  localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion SceneObject::Rotation() const {
  Quaternion rotation = localRotation;
  for (const SceneObject* at = Parent(); at; at = at->Parent()) rotation = at->localRotation * rotation;
  return rotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
  SceneObject* parent = Parent();
  // Undoes the parent's world rotation, so that Rotation(), which multiplies it back on the left,
  // returns the value given.
  localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const { return Vector3(WorldMatrix(*this) * glm::vec4(local, 1)); }

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  return Vector3(glm::inverse(WorldMatrix(*this)) * glm::vec4(world, 1));
}

// Rotation only: position and scale have no effect on a direction.
Vector3 SceneObject::TransformDirection(Vector3 local) const { return Rotation() * local; }

}  // namespace engine
