#pragma once
// The engine's side of the component hooks: waking, enabling, disabling and destroying in the documented order.
// Only the scene layer uses it.

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/hierarchy_revision.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Engine;

class Lifecycle {
 public:
  /// Wakes every component under the roots that has not woken (skipping inactive objects), in hierarchy order,
  /// and then enables those that are still active and enabled.
  static void Activate(std::span<SceneObject* const> roots);
  /// Disables what is enabled under `root` and ends the routines of its components.
  static void Deactivate(SceneObject& root);
  /// Wakes and then enables one component added at run time to an active object.
  static void ActivateAdded(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  /// Disables, then calls the destroy hooks of components that woke, then frees the objects.
  static void DestroyNow(SceneObject& object);
  static void DestroyNow(Component& component);

  static void Attach(Component& component, SceneObject& owner);
  /// For writing the flag: the hierarchy's revision moves.
  static bool& Active(SceneObject& object) {
    HierarchyChanged();
    return object.active_;
  }
  static void SetScene(SceneObject& object, Scene scene) { object.scene_ = scene; }
  static bool& EnabledFlag(Component& component) { return component.enabled_; }

  /// Calls OnBuiltAhead on every component of the tree, depth first; logs what a hook throws.
  static void RunBuiltAhead(SceneObject& root);

  // Running the per-frame hooks; each catches and logs what a hook throws.
  static void RunFirstFrame(Component& component);
  static void RunFrame(Component& component);
  static void RunLateFrame(Component& component);
  static void RunPhysicsStep(Component& component);
  static bool WantsUpdates(const Component& component);
  static void Unlist(Component& component) { component.listed_ = false; }
  static bool ReadyForFrames(const Component& component) { return component.running_ && component.firstFrameDone_; }
  static bool NeedsFirstFrame(const Component& component) { return component.running_ && !component.firstFrameDone_; }

 private:
  static void Wake(SceneObject& object);
  static void EnableUnder(SceneObject& object);
  static void CallDestroyHooks(SceneObject& object);
  static void Free(SceneObject& object);
};

}  // namespace engine
