#pragma once
// At the root of each camp and board scene: when it wakes it raises `_onSceneLoaded` with its own object, so that
// the scene is placed as soon as its root exists (the camp's is the portal-scene-loaded event, the board's the
// arena-scene-loaded event, both heard by `BackgroundManager`).

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_value_events.h"

namespace nelva {

class PortalPositionController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PortalPositionController>& type);

  engine::Ref<TransformGameEvent> _onSceneLoaded;

 protected:
  void OnWake() override;
};

}  // namespace nelva
