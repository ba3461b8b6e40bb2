/*
 * Turns one tap into a stored position and a state request. Activating the object starts the
 * listening through `OnEnabled`; `Place` or a deactivation ends it, and both go through `Listen`,
 * which keeps `listening_` in step with the event.
 */
#include "game/world/placement/area_pointer_hud.h"

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/sound/sound_event.h"
#include "game/items/travel/environment_game_item.h"

namespace nelva {

void AreaPointerHUD::Describe(engine::TypeBuilder<AreaPointerHUD>& type) {
  type.Base<engine::Component>()
      .Field("OnTapRegistered", &AreaPointerHUD::OnTapRegistered)
      .Field("OnEnqueuedGameStateChangeRequest", &AreaPointerHUD::OnEnqueuedGameStateChangeRequest)
      .Field("backgroundsConfig", &AreaPointerHUD::backgroundsConfig)
      .Field("environment", &AreaPointerHUD::environment)
      .Field("state", &AreaPointerHUD::state)
      .Method("Enable", &AreaPointerHUD::Enable)
      .Method("Disable", &AreaPointerHUD::Disable);
}

void AreaPointerHUD::Enable() { Owner().SetActive(true); }

void AreaPointerHUD::Disable() { Owner().SetActive(false); }

void AreaPointerHUD::Listen(bool listen) {
  // Makes repeated calls harmless: after a tap has ended the listening, the later `OnDisabled`
  // finds nothing to remove.
  if (listen == listening_) return;
  // Names the base method, but it is virtual, so a portal pointer gets its own override called.
  const engine::Callback<engine::Vector2, bool> callback{this, &AreaPointerHUD::OnTapRegisteredReaction};
  if (listen) {
    OnTapRegistered.AddEventListener(callback);
  } else {
    OnTapRegistered.RemoveEventListener(callback);
  }
  listening_ = listen;
}

void AreaPointerHUD::OnEnabled() { Listen(true); }

void AreaPointerHUD::OnDisabled() { Listen(false); }

engine::Vector3 AreaPointerHUD::GetHUDPosition() const {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vector3 position = Owner().Position();
  // Without a main camera the world position is returned unchanged.
  return camera ? camera->Owner().InverseTransformPoint(position) : position;
}

bool AreaPointerHUD::Place() {
  if (!Owner().ActiveInHierarchy()) return false;
  // Stops before anything is raised, so a tap arriving while the request is handled cannot place
  // twice.
  Listen(false);
  // Stored ahead of the request, so that whatever reacts to the new state already finds the
  // position.
  if (BackgroundsConfig* config = backgroundsConfig.Get()) config->PositionOfPortal(GetHUDPosition());
  if (GameStateBooleanGameEvent* request = OnEnqueuedGameStateChangeRequest.Get()) request->Raise(state, true);
  return true;
}

void AreaPointerHUD::OnTapRegisteredReaction(engine::Vector2, bool) { Place(); }

void PortalHUD::Describe(engine::TypeBuilder<PortalHUD>& type) {
  type.Base<AreaPointerHUD>()
      .Field("_playSoundGameEvent", &PortalHUD::_playSoundGameEvent)
      .Field("soundEvent", &PortalHUD::soundEvent);
}

void PortalHUD::OnTapRegisteredReaction(engine::Vector2, bool) {
  // An ignored tap must stay silent, so the sound depends on the result of `Place`.
  if (!Place()) return;
  if (SendSoundEventGameEvent* play = _playSoundGameEvent.Get()) play->Raise(soundEvent, OwnerRef());
}

}  // namespace nelva
