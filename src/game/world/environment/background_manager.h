#pragma once
// Places a camp or board scene that has just been loaded: its root (raised by the scene's
// `PortalPositionController`) is shown at the position the placement pointer stored in `config`, by moving the AR
// origin (`AdvancedVRTransformAllocator::ShowContentAt`), and the AR origin is then turned to the negative yaw of
// the main camera. The AR origin is `m_SessionOrigin`, or the tracking rig's origin when that is not set. Without
// an origin, a root or a configuration nothing is placed, with a warning.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/game_value_events.h"
#include "game/world/environment/backgrounds_config.h"

namespace nelva {

class BackgroundManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BackgroundManager>& type);

  void HandleOnPortalSceneLoaded(engine::Ref<engine::SceneObject> parent);
  void HandleOnArenaSceneLoaded(engine::Ref<engine::SceneObject> parent);

  TransformGameEventHandle OnArenaSceneLoaded;
  TransformGameEventHandle OnPortalSceneLoaded;
  engine::Ref<BackgroundsConfig> config;
  engine::Scene currentSceneLoaded;                  ///< not used
  engine::Ref<engine::SceneObject> m_SessionOrigin;  ///< the AR origin; null: the tracking rig's origin

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void Place(engine::Ref<engine::SceneObject> parent);
};

}  // namespace nelva
