#pragma once
// Sits on the camera and gives it the chosen destination's sky: drawn only through the door while outside
// ("_StencilComp" 3), everywhere once inside (8), and shown or hidden on request. While the sky is hidden the
// camera keeps the phone's picture (it clears depth only). A destination without a sky is not an error: the sky
// simply stays off; a missing `cameraSkybox` is, logged each time the sky is asked for.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/travel/travel_game_events.h"

namespace engine {
class Skybox;
}

namespace nelva {

class ChangeCameraSkyboxOnBackgroundChanged : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeCameraSkyboxOnBackgroundChanged>& type);

  void ChangeCameraSkybox(engine::Ref<EnvironmentGameItem> environment);
  void PrepareMaterial(bool inside);
  void EnableSkybox();
  void DisableSkybox();

  EnvironmentGameItemGameEventHandle OnEnvironmentChosen;
  BoolGameEventHandle OnPortalCrossed;
  GameEventHandle OnBackgroundUnloaded;
  BoolGameEventHandle OnShowSkybox;
  engine::Ref<engine::Skybox> cameraSkybox;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  /// The camera's sky, or none with an error.
  engine::Skybox* Sky() const;
  void Unloaded();
  void Show(bool show);
};

}  // namespace nelva
