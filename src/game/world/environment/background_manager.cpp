/*
 * Brings a newly loaded scene root into view by moving the AR origin rather than choosing a place
 * for the root itself. The portal and arena events both end in Place, which checks its inputs,
 * hands the stored pose to the allocator and then corrects the origin's yaw. The listeners last
 * from waking to destruction.
 */
#include "game/world/environment/background_manager.h"

#include "device/tracking.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/world/placement/advanced_vr_transform_allocator.h"

namespace nelva {

namespace {

// Null when there is no tracking service; Place then reports a missing AR origin and leaves
// everything where it is.
engine::SceneObject* TrackingOrigin() {
  const device::Tracking* tracking = engine::Engine::Current().Service<device::Tracking>();
  return tracking ? tracking->RigOrigin() : nullptr;
}

}  // namespace

void BackgroundManager::Describe(engine::TypeBuilder<BackgroundManager>& type) {
  type.Base<engine::Component>()
      .Field("OnArenaSceneLoaded", &BackgroundManager::OnArenaSceneLoaded)
      .Field("OnPortalSceneLoaded", &BackgroundManager::OnPortalSceneLoaded)
      .Field("config", &BackgroundManager::config)
      .Field("m_SessionOrigin", &BackgroundManager::m_SessionOrigin)
      .Method("HandleOnPortalSceneLoaded", &BackgroundManager::HandleOnPortalSceneLoaded)
      .Method("HandleOnArenaSceneLoaded", &BackgroundManager::HandleOnArenaSceneLoaded);
}

void BackgroundManager::OnWake() {
  OnArenaSceneLoaded.AddEventListener({this, &BackgroundManager::HandleOnArenaSceneLoaded});
  OnPortalSceneLoaded.AddEventListener({this, &BackgroundManager::HandleOnPortalSceneLoaded});
}

void BackgroundManager::OnDestroyed() {
  OnArenaSceneLoaded.RemoveEventListener({this, &BackgroundManager::HandleOnArenaSceneLoaded});
  OnPortalSceneLoaded.RemoveEventListener({this, &BackgroundManager::HandleOnPortalSceneLoaded});
}

void BackgroundManager::HandleOnPortalSceneLoaded(engine::Ref<engine::SceneObject> parent) { Place(parent); }

void BackgroundManager::HandleOnArenaSceneLoaded(engine::Ref<engine::SceneObject> parent) { Place(parent); }

void BackgroundManager::Place(engine::Ref<engine::SceneObject> parent) {
  engine::SceneObject* origin = m_SessionOrigin ? m_SessionOrigin.Get() : TrackingOrigin();
  engine::SceneObject* content = parent.Get();
  const BackgroundsConfig* settings = config.Get();
  if (!origin || !content || !settings) {
    // Names only the first thing missing, in the order origin, root, configuration, so another may
    // show up once that one is supplied.
    engine::Log::Warning("{} places nothing: it has no {}", DebugName(),
                         !origin    ? "AR origin"
                         : !content ? "scene root"
                                    : "backgrounds configuration");
    return;
  }
  AdvancedVRTransformAllocator::ShowContentAt(*origin, *content, settings->PositionOfPortal(), settings->RotationOfPortal());
  if (const engine::Camera* camera = engine::Camera::Main()) {
    // The camera's local rotation is used, so the turn of its parents is not counted. A yaw of 30
    // sets the origin to -30, with pitch and roll at zero. This has to follow the placement,
    // because it replaces the origin's rotation; without a main camera the rotation stays as the
    // placement left it.
    const float yaw = engine::maths::EulerAngles(camera->Owner().localRotation).y;
    origin->SetRotation(engine::maths::Euler({0, -yaw, 0}));
  }
}

}  // namespace nelva
