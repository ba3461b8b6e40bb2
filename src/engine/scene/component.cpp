/*
 * Lets a component be switched on and off and run routines, leaving the hook calls to Lifecycle
 * and the routines to the running engine's scheduler, which files them under the component's id.
 */
#include "engine/scene/component.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>&) {}

SceneObject& Component::Owner() const { return *owner_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneObject* owner = owner_.Get();
  // The flag alone is kept while the object is inactive or the component has not woken;
  // Lifecycle::EnableUnder reads it later.
  if (!owner || !owner->ActiveInHierarchy() || !woke_) return;
  if (enabled) {
    Lifecycle::Enable(*this);
  } else {
    Lifecycle::Disable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  SceneObject* owner = owner_.Get();
  // enabled_ is not asked, so a disabled component on an active object can still start one.
  if (!owner || !owner->ActiveInHierarchy() || destroyed_) {
    Log::Error("a routine cannot be started by {}, whose object is inactive", DebugName());
    return {};
  }
  return Engine::Current().routines.Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().routines.Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().routines.StopAllOwnedBy(Id()); }

std::string Component::DebugName() const {
  const std::string type = Type() ? std::string(Type()->ShortName()) : "Component";
  SceneObject* owner = owner_.Get();
  return (owner ? owner->Path() : std::string("(no object)")) + " (" + type + ")";
}

}  // namespace engine
