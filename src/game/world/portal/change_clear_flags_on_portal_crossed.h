#pragma once
// Sits on a camera and changes how it clears when the portal is crossed: outside it keeps the phone's picture,
// inside it clears to the destination's sky (both modes authored).

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"

namespace nelva {

class ChangeClearFlagsOnPortalCrossed : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeClearFlagsOnPortalCrossed>& type);

  void SetVrClearFlags();
  void SetArClearFlags();

  BoolGameEventHandle OnPortalCrossed;
  engine::ClearMode _ArCameraClearFlags = engine::ClearMode::DepthOnly;  ///< outside the portal
  engine::ClearMode _VrCameraClearFlags = engine::ClearMode::Skybox;     ///< inside
  engine::Ref<engine::Camera> camera;                                    ///< its own, taken when it wakes

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void Crossed(bool inside);
};

}  // namespace nelva
