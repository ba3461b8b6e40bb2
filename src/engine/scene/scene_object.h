#pragma once
// A scene object: a named node of a scene's hierarchy with a transform, a layer and components.
// Created by scene loads, template instantiation or `Engine::CreateObject`; destroyed at the end of the frame
// in which `Engine::Destroy` was called, with its children and components.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class TypeInfo;

/// The engine's handle of a loaded scene; 0 is none.
struct Scene {
  int handle = 0;
  explicit operator bool() const { return handle != 0; }
  friend bool operator==(Scene, Scene) = default;
};

class SceneObject final : public Object {
 public:
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  /// Activating wakes and then enables what is under it; deactivating disables it and ends its routines.
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_.Get(); }
  const std::vector<Ref<SceneObject>>& Children() const { return children_; }
  /// Moves it under `parent` (null: a root of its scene). The world pose stays unless `keepWorldPose` is false.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  /// A descendant by a path of names separated by "/"; null when there is none.
  SceneObject* Find(std::string_view path) const;
  /// Names from the root, separated by "/".
  std::string Path() const;
  std::string DebugName() const override { return Path(); }

  const std::vector<Ref<Component>>& Components() const { return components_; }
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
  }
  /// The first component that is a T, or null.
  template <class T>
  T* GetComponent() const {
    for (const Ref<Component>& component : components_) {
      if (T* found = dynamic_cast<T*>(component.Get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;
  /// Every T on this object and those under it, in hierarchy order; inactive objects only when asked.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  Scene GetScene() const { return scene_; }

  // The transform, relative to the parent.
  Vector3 localPosition{0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1};
  int layer = 0;
  std::string tag;

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  /// Scale included.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 Forward() const { return TransformDirection({0, 0, 1}); }

 private:
  friend class Lifecycle;
  friend class Engine;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;

  bool active_ = true;
  bool destroyed_ = false;
  Ref<SceneObject> parent_;
  std::vector<Ref<SceneObject>> children_;
  std::vector<Ref<Component>> components_;
  Scene scene_;
};

template <class T>
T* SceneObject::GetComponentInChildren() const {
  if (T* own = GetComponent<T>()) return own;
  for (const Ref<SceneObject>& child : children_) {
    if (SceneObject* live = child.Get()) {
      if (T* found = live->GetComponentInChildren<T>()) return found;
    }
  }
  return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
  if (!includeInactive && !active_) return;
  for (const Ref<Component>& component : components_) {
    if (T* match = dynamic_cast<T*>(component.Get())) found.push_back(match);
  }
  for (const Ref<SceneObject>& child : children_) {
    if (const SceneObject* live = child.Get()) live->CollectInChildren(found, includeInactive);
  }
}

}  // namespace engine
