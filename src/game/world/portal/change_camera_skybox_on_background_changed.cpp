/*
 * Switches the main camera between drawing a destination's sky and leaving the background
 * uncleared. Choosing a destination swaps the material but leaves the sky off; `OnShowSkybox`
 * turns it on or off, and crossing the portal only changes a stencil setting in the material. The
 * state lives in the shared `cameraSkybox`, its material and the camera's clear mode, not in this
 * component.
 */
#include "game/world/portal/change_camera_skybox_on_background_changed.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "game/items/travel/environment_game_item.h"

namespace nelva {

namespace {

void SetMainCameraClear(engine::ClearMode mode) {
  // The main camera is looked up on each call, and without one the change is dropped, not kept for
  // later.
  if (engine::Camera* camera = engine::Camera::Main()) camera->clearMode = mode;
}

}  // namespace

void ChangeCameraSkyboxOnBackgroundChanged::Describe(engine::TypeBuilder<ChangeCameraSkyboxOnBackgroundChanged>& type) {
  type.Base<engine::Component>()
      .Field("OnEnvironmentChosen", &ChangeCameraSkyboxOnBackgroundChanged::OnEnvironmentChosen)
      .Field("OnPortalCrossed", &ChangeCameraSkyboxOnBackgroundChanged::OnPortalCrossed)
      .Field("OnBackgroundUnloaded", &ChangeCameraSkyboxOnBackgroundChanged::OnBackgroundUnloaded)
      .Field("OnShowSkybox", &ChangeCameraSkyboxOnBackgroundChanged::OnShowSkybox)
      .Field("cameraSkybox", &ChangeCameraSkyboxOnBackgroundChanged::cameraSkybox)
      .Method("ChangeCameraSkybox", &ChangeCameraSkyboxOnBackgroundChanged::ChangeCameraSkybox)
      .Method("PrepareMaterial", &ChangeCameraSkyboxOnBackgroundChanged::PrepareMaterial)
      .Method("EnableSkybox", &ChangeCameraSkyboxOnBackgroundChanged::EnableSkybox)
      .Method("DisableSkybox", &ChangeCameraSkyboxOnBackgroundChanged::DisableSkybox);
}

void ChangeCameraSkyboxOnBackgroundChanged::OnWake() {
  OnEnvironmentChosen.AddEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::ChangeCameraSkybox});
  OnPortalCrossed.AddEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::PrepareMaterial});
  OnBackgroundUnloaded.AddEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::Unloaded});
  OnShowSkybox.AddEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::Show});
}

// Mirrors `OnWake` pair by pair; a listener added there has to be removed here as well.
void ChangeCameraSkyboxOnBackgroundChanged::OnDestroyed() {
  OnEnvironmentChosen.RemoveEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::ChangeCameraSkybox});
  OnPortalCrossed.RemoveEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::PrepareMaterial});
  OnBackgroundUnloaded.RemoveEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::Unloaded});
  OnShowSkybox.RemoveEventListener({this, &ChangeCameraSkyboxOnBackgroundChanged::Show});
}

// Logs on each failed lookup, so it serves the paths that need the sky. `PrepareMaterial` reads
// the reference directly and stays quiet.
engine::Skybox* ChangeCameraSkyboxOnBackgroundChanged::Sky() const {
  engine::Skybox* sky = cameraSkybox.Get();
  if (!sky) engine::Log::Error("{} has no cameraSkybox; the camera keeps the phone's picture", DebugName());
  return sky;
}

void ChangeCameraSkyboxOnBackgroundChanged::ChangeCameraSkybox(engine::Ref<EnvironmentGameItem> environment) {
  engine::Skybox* sky = Sky();
  if (!sky) return;
  // Assigned first, because `PrepareMaterial` writes into whichever material the sky holds at that
  // moment. No destination clears the material.
  sky->material = environment ? environment->Skybox() : nullptr;
  PrepareMaterial(false);
  DisableSkybox();
}

void ChangeCameraSkyboxOnBackgroundChanged::PrepareMaterial(bool inside) {
  const engine::Skybox* sky = cameraSkybox.Get();
  // The value stays in the material until the next call, so it outlasts hiding and showing the
  // sky. Without a sky or a material nothing is written.
  if (engine::Material* material = sky ? sky->material.Get() : nullptr) material->SetFloat("_StencilComp", inside ? 8.0f : 3.0f);
}

void ChangeCameraSkyboxOnBackgroundChanged::EnableSkybox() {
  engine::Skybox* sky = Sky();
  if (!sky) return;
  // Reached only with a sky present; otherwise the clear mode stays untouched.
  SetMainCameraClear(engine::ClearMode::Skybox);
  // A sky without a material stays disabled even though the camera is already in skybox mode. The
  // stencil setting is left as the last `PrepareMaterial` call made it.
  sky->SetEnabled(static_cast<bool>(sky->material));
}

void ChangeCameraSkyboxOnBackgroundChanged::DisableSkybox() {
  // Puts the material back to its outside setting, so that the next showing does not start with
  // the inside one.
  PrepareMaterial(false);
  Unloaded();
}

void ChangeCameraSkyboxOnBackgroundChanged::Unloaded() {
  // Done before the sky is looked up, so the camera leaves skybox mode even when `cameraSkybox` is
  // missing. Unlike `DisableSkybox`, this leaves the material alone.
  SetMainCameraClear(engine::ClearMode::DepthOnly);
  if (engine::Skybox* sky = Sky()) sky->SetEnabled(false);
}

void ChangeCameraSkyboxOnBackgroundChanged::Show(bool show) {
  if (show) {
    EnableSkybox();
  } else {
    DisableSkybox();
  }
}

}  // namespace nelva
