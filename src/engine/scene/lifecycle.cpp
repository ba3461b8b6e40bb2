/*
 * Moves components through their lives, calling hooks through Guarded so that a failing one does
 * not stop the rest. The flags for waking, running, first frame and destruction change before
 * their hooks run, so a hook that throws or re-enters this code is not run twice. Since a hook can
 * destroy what is being walked, the walks that wake, enable, disable and destroy use copies of
 * refs and look each one up again. Enable feeds the engine's update lists.
 */
#include "engine/scene/lifecycle.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy_revision.h"

namespace engine {

template <class F>
void Guarded(const Object& where, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, fmt::format("{} (in {} of {})", error.what(), hook, where.DebugName()));
  } catch (...) {
    Log::Write(LogLevel::Exception, fmt::format("unknown exception (in {} of {})", hook, where.DebugName()));
  }
}

namespace {

/// A copy of the list, since hooks may add and remove components and children.
std::vector<Ref<Component>> Copy(const std::vector<Ref<Component>>& list) { return list; }
std::vector<Ref<SceneObject>> Copy(const std::vector<Ref<SceneObject>>& list) { return list; }

}  // namespace

// Parents wake before their children; a component added by a hook is not in the copy and is not
// woken by this loop.
void Lifecycle::Wake(SceneObject& object) {
  if (!object.active_ || object.destroyed_) return;
  for (const Ref<Component>& ref : Copy(object.components_)) {
    Component* component = ref.Get();
    // One that deactivates its object while waking leaves the rest of it asleep.
    if (!component || component->woke_ || !object.ActiveInHierarchy()) continue;
    component->woke_ = true;
    Guarded(*component, "OnWake", [&] { component->OnWake(); });
  }
  for (const Ref<SceneObject>& child : Copy(object.children_)) {
    if (SceneObject* live = child.Get(); live && object.ActiveInHierarchy()) Wake(*live);
  }
}

void Lifecycle::EnableUnder(SceneObject& object) {
  if (!object.ActiveInHierarchy() || object.destroyed_) return;
  for (const Ref<Component>& ref : Copy(object.components_)) {
    Component* component = ref.Get();
    // Activity is asked again for each component, because the OnEnabled before it may have
    // switched the object off.
    if (component && component->woke_ && component->enabled_ && !component->running_ && object.ActiveInHierarchy()) {
      Enable(*component);
    }
  }
  for (const Ref<SceneObject>& child : Copy(object.children_)) {
    if (SceneObject* live = child.Get()) EnableUnder(*live);
  }
}

void Lifecycle::Activate(std::span<SceneObject* const> roots) {
  // Two passes over the roots: A and B both wake before either is enabled, so an OnEnabled under A
  // can use what an OnWake under B set up.
  std::vector<Ref<SceneObject>> held(roots.begin(), roots.end());
  for (const Ref<SceneObject>& root : held) {
    if (SceneObject* live = root.Get(); live && live->ActiveInHierarchy()) Wake(*live);
  }
  for (const Ref<SceneObject>& root : held) {
    if (SceneObject* live = root.Get()) EnableUnder(*live);
  }
}

// Wakes without asking whether the owner is active, which is left to the caller. enabled_ is read
// after OnWake, so a component that switches itself off there is not enabled.
void Lifecycle::ActivateAdded(Component& component) {
  const Ref<Component> held(&component);
  if (!component.woke_) {
    component.woke_ = true;
    Guarded(component, "OnWake", [&] { component.OnWake(); });
  }
  SceneObject* owner = component.owner_.Get();
  if (held && owner && owner->ActiveInHierarchy() && component.enabled_) Enable(component);
}

void Lifecycle::Enable(Component& component) {
  if (component.running_ || component.destroyed_) return;
  component.running_ = true;
  Engine& engine = Engine::Current();
  // listed_ outlives Disable until the end of the frame, so enabling again before then adds no
  // second entry.
  if (!component.listed_ && WantsUpdates(component)) {  // running_ is set, so this asks about the hooks
    component.listed_ = true;
    engine.updating_.emplace_back(&component);
  }
  if (!component.firstFrameDone_) engine.firstFrame_.emplace_back(&component);
  Guarded(component, "OnEnabled", [&] { component.OnEnabled(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.running_) return;
  // Cleared first, so OnDisabled already sees IsActiveAndEnabled() as false. Routines go on here;
  // Deactivate and destruction stop them.
  component.running_ = false;
  Guarded(component, "OnDisabled", [&] { component.OnDisabled(); });
}

void Lifecycle::Deactivate(SceneObject& root) {
  for (const Ref<Component>& ref : Copy(root.components_)) {
    if (Component* component = ref.Get()) {
      Disable(*component);
      Engine::Current().routines.StopAllOwnedBy(component->Id());
    }
  }
  for (const Ref<SceneObject>& child : Copy(root.children_)) {
    // Children that were inactive already have nothing enabled; their routines ended when they were deactivated.
    if (SceneObject* live = child.Get(); live && live->active_) Deactivate(*live);
  }
}

void Lifecycle::CallDestroyHooks(SceneObject& object) {
  for (const Ref<Component>& ref : Copy(object.components_)) {
    Component* component = ref.Get();
    // A component that never woke gets no OnDestroyed, and destroyed_ keeps a second destruction
    // started from a hook from calling it again.
    if (component && component->woke_ && !component->destroyed_) {
      component->destroyed_ = true;
      Guarded(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
    }
  }
  for (const Ref<SceneObject>& child : Copy(object.children_)) {
    if (SceneObject* live = child.Get()) CallDestroyHooks(*live);
  }
}

void Lifecycle::Free(SceneObject& object) {
  for (const Ref<SceneObject>& child : Copy(object.children_)) {
    if (SceneObject* live = child.Get()) Free(*live);
  }
  HierarchyChanged();
  ObjectTable& objects = Engine::Current().objects;
  for (const Ref<Component>& component : object.components_) objects.Remove(component.Id());
  objects.Remove(object.Id());
}

// Hooks under the object may destroy it themselves, so held is tested after each round of them,
// before object is used again.
void Lifecycle::DestroyNow(SceneObject& object) {
  Ref<SceneObject> held(&object);
  Deactivate(object);
  std::vector<Ref<SceneObject>> stack{held};
  while (!stack.empty()) {
    SceneObject* next = stack.back().Get();
    stack.pop_back();
    if (!next) continue;
    // From here on Wake and EnableUnder refuse the whole subtree. This loop also reaches inactive
    // children, which Deactivate passes over, and stops routines that OnDisabled hooks started.
    next->destroyed_ = true;
    for (const Ref<Component>& component : next->components_) Engine::Current().routines.StopAllOwnedBy(component.Id());
    stack.insert(stack.end(), next->children_.begin(), next->children_.end());
  }
  if (!held) return;
  CallDestroyHooks(object);
  if (!held) return;
  object.SetParent(nullptr, false);
  Engine::Current().scenes.ForgetRoot(object);
  Free(object);
}

void Lifecycle::DestroyNow(Component& component) {
  Ref<Component> held(&component);
  Disable(component);
  Engine::Current().routines.StopAllOwnedBy(component.Id());
  if (held && component.woke_ && !component.destroyed_) {
    component.destroyed_ = true;
    Guarded(component, "OnDestroyed", [&] { component.OnDestroyed(); });
  }
  if (!held) return;
  HierarchyChanged();
  if (SceneObject* owner = component.owner_.Get()) std::erase(owner->components_, held);
  Engine::Current().objects.Remove(component.Id());
}

void Lifecycle::Attach(Component& component, SceneObject& owner) {
  HierarchyChanged();
  component.owner_ = Ref<SceneObject>(&owner);
  owner.components_.emplace_back(&component);
}

// A new component has all three flags set, so its first enable lists it. Each base hook clears its
// own flag when called: from a fresh clock at 0.01 s frames, the first physics step comes in the
// second frame, so a component with no per-frame hooks stays listed until then.
bool Lifecycle::WantsUpdates(const Component& component) {
  return component.running_ && (component.wantsFrame_ || component.wantsLateFrame_ || component.wantsPhysicsStep_);
}

// Reaches inactive objects too. The lists are walked live here, so an OnBuiltAhead must not add or
// remove components or children.
void Lifecycle::RunBuiltAhead(SceneObject& root) {
  for (const Ref<Component>& ref : root.Components()) {
    if (Component* component = ref.Get()) Guarded(*component, "OnBuiltAhead", [&] { component->OnBuiltAhead(); });
  }
  for (const Ref<SceneObject>& child : root.Children()) {
    if (SceneObject* object = child.Get()) RunBuiltAhead(*object);
  }
}

void Lifecycle::RunFirstFrame(Component& component) {
  component.firstFrameDone_ = true;
  Guarded(component, "OnFirstFrame", [&] { component.OnFirstFrame(); });
}

void Lifecycle::RunFrame(Component& component) {
  // The base hook clears wantsFrame_, so a component without an override is called here once.
  if (component.wantsFrame_) Guarded(component, "OnFrame", [&] { component.OnFrame(); });
}

void Lifecycle::RunLateFrame(Component& component) {
  if (component.wantsLateFrame_) Guarded(component, "OnLateFrame", [&] { component.OnLateFrame(); });
}

void Lifecycle::RunPhysicsStep(Component& component) {
  if (component.wantsPhysicsStep_) Guarded(component, "OnPhysicsStep", [&] { component.OnPhysicsStep(); });
}

}  // namespace engine
