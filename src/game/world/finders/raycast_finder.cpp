/*
 * Casts the per-frame ray and compares its result with `colliderOnFocus` to find the moments when
 * focus is gained or lost. `FinderUpdate` changes together with that flag, and subclasses react
 * through the virtual hooks. The camera reference lives in the engine's state, so all finders
 * share one lookup.
 */
#include "game/world/finders/raycast_finder.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/world/finders/finder_config.h"

namespace nelva {

namespace {

// The finders' shared camera: class-wide, so it lives with the running engine.
struct FinderMainCamera {
  engine::Ref<engine::SceneObject> transform;
};

}  // namespace

void RaycastFinder::Describe(engine::TypeBuilder<RaycastFinder>& type) {
  type.Base<engine::Component>()
      .Field("config", &RaycastFinder::config)
      .Field("colliderOnFocus", &RaycastFinder::colliderOnFocus)
      .Field("color", &RaycastFinder::color);
}

engine::SceneObject* RaycastFinder::MainCamera() {
  // Asks for the state only while an engine runs; unlike `FindMainCamera`, it does not look for a
  // camera.
  return engine::Engine::Running() ? engine::Engine::Current().State<FinderMainCamera>().transform.Get() : nullptr;
}

engine::SceneObject* RaycastFinder::FindMainCamera() {
  // Held by reference so that the assignment below updates the shared state, not a local copy.
  engine::Ref<engine::SceneObject>& stored = engine::Engine::Current().State<FinderMainCamera>().transform;
  if (engine::SceneObject* live = stored.Get()) return live;
  if (engine::Camera* main = engine::Camera::Main()) stored = main->OwnerRef();
  return stored.Get();
}

void RaycastFinder::OnWake() {
  FindMainCamera();
  FinderUpdate = &RaycastFinder::UpdateNotFocus;
  if (!config) engine::Log::Error("{}: a finder without a config casts nothing", DebugName());
}

void RaycastFinder::OnFrame() {
  const FinderConfig* settings = config.Get();
  engine::SceneObject* camera = FindMainCamera();
  // Leaves the focus as it was: losing the camera or config raises no focus loss.
  if (!settings || !camera) return;
  // The length is measured from this shifted origin: at unit scale, a minimum of 0.5 and a maximum
  // of 10 reach 10.5 ahead of the camera.
  const engine::Vector3 origin = camera->TransformPoint({0, 0, settings->minDistance});
  engine::RaycastHit hit;
  const bool found = engine::Physics::Current().Raycast(origin, camera->Forward(), settings->maxDistance, settings->layer, hit);
  if (found == colliderOnFocus) {
    (this->*FinderUpdate)(hit);
    return;
  }
  // Called before the flag changes, so an override must use its argument; `colliderOnFocus` still
  // holds the old value here.
  OnFocusChanged(found);
  colliderOnFocus = found;
  if (found) {
    FinderUpdate = &RaycastFinder::UpdateOnFocus;
    Focused(hit);
  } else {
    FinderUpdate = &RaycastFinder::UpdateNotFocus;
    FocusLost(hit);
  }
}

void RaycastFinder::OnDisabled() {
  if (!colliderOnFocus) return;
  // Cleared so that the first hit after enabling counts as a new gain and calls `Focused` again.
  colliderOnFocus = false;
  OnFocusChanged(false);
  FinderUpdate = &RaycastFinder::UpdateNotFocus;
  FocusLost(engine::RaycastHit{});
}

// Empty defaults let a subclass override just the hooks it needs.
void RaycastFinder::UpdateOnFocus(const engine::RaycastHit&) {}
void RaycastFinder::UpdateNotFocus(const engine::RaycastHit&) {}
void RaycastFinder::OnFocusChanged(bool) {}
void RaycastFinder::FocusLost(const engine::RaycastHit&) {}
void RaycastFinder::Focused(const engine::RaycastHit&) {}

}  // namespace nelva
