#pragma once
// The portal effect of the character in the world. The character is drawn everywhere until the camp state starts,
// then only through the door until the portal is crossed inwards, another state starts or the environment is
// unloaded. Its materials are the ones its clothes bring, so they are collected again after every finished
// dressing and given the current drawing. `ShowThroughPortalOnPortalInstantiated` and
// `ShowEverythingOnArenaInstantiated` are for authored listeners of the scenes being shown.

#include "engine/core/ref.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/world/portal/portal_effect.h"

namespace nelva {

class NelvaPortalEffect : public PortalEffect {
 public:
  static void Describe(engine::TypeBuilder<NelvaPortalEffect>& type);

  void ShowThroughPortalOnPortalInstantiated(engine::Vector3) { ShowThroughPortal(); }
  void ShowEverythingOnArenaInstantiated(engine::Vector3) { ShowEverything(); }

  GameStateGameEventHandle OnGameStateStarted;
  GameEventHandle OnBackgroundUnloaded;
  DressableEntityGameEventHandle OnFinishingDressing;
  engine::Ref<GameState> camp;

 protected:
  void OnWake() override;
  void OnEnabled() override {}
  void OnFirstFrame() override { ShowEverything(); }
  void OnDestroyed() override;

 private:
  void OnStateStarted(engine::Ref<GameState> state);
  void OnUnloaded() { ShowEverything(); }
  void Refresh(engine::Ref<DressableEntity>);
};

}  // namespace nelva
