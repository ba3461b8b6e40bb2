#pragma once
// A component: behaviour attached to a scene object. The engine calls its hooks:
//   OnBuiltAhead  once, when a scene loaded ahead has built it, before anything of that scene wakes and while the
//                 scene is not open yet. Not for scenes loaded at once, nor for components added at run time
//   OnWake        once, when its object first becomes active (all components of a load wake before any is enabled)
//   OnEnabled     each time it becomes active and enabled
//   OnFirstFrame  once, before its first OnFrame
//   OnFrame, OnLateFrame, OnPhysicsStep   while active and enabled (only components that override them are visited)
//   OnDisabled    each time it stops being active and enabled, also before it is destroyed
//   OnDestroyed   once, at the end of the frame in which it was destroyed, if it woke
// A component enabled during a frame's updates gets its first update in the next frame.

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;
template <class T>
class TypeBuilder;

class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  /// The scene object that carries this component; null only while it is being created.
  SceneObject& Owner() const;
  Ref<SceneObject> OwnerRef() const { return owner_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Its object is active in the hierarchy and it is enabled, and its enable hook has run.
  bool IsActiveAndEnabled() const { return running_; }
  bool Woke() const { return woke_; }

  /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed.
  /// A component whose object is inactive cannot start one: that is logged and nothing runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// The object's path and this component's type, for logs.
  std::string DebugName() const override;

 protected:
  /// For what its first frames would make otherwise (a renderer prepares its draws).
  virtual void OnBuiltAhead() {}
  virtual void OnWake() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() { wantsFrame_ = false; }
  virtual void OnLateFrame() { wantsLateFrame_ = false; }
  virtual void OnPhysicsStep() { wantsPhysicsStep_ = false; }
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  friend class Lifecycle;

  Ref<SceneObject> owner_;
  bool enabled_ = true;
  bool woke_ = false;
  bool running_ = false;  ///< the enable hook has run and the disable hook not yet
  bool firstFrameDone_ = false;
  bool destroyed_ = false;
  bool listed_ = false;  ///< in the engine's list of components to update
  // Cleared by the base hooks when they are first called: a component that does not override a per-frame hook
  // is then no longer visited for it.
  bool wantsFrame_ = true;
  bool wantsLateFrame_ = true;
  bool wantsPhysicsStep_ = true;
};

}  // namespace engine
