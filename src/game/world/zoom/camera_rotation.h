#pragma once
// Sits on the AR origin and applies rotation requests by turning the origin about the point under the middle of
// the screen, so that the board seems to turn there. The transform of a request is not used: the pivot is
// always what the middle of the view looks at. Nothing under it, no turn.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/events/game_value_events.h"

namespace nelva {

class CameraRotation : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraRotation>& type);

  virtual void RotateAroundTransform(engine::Ref<engine::SceneObject> transformToRotateAround, float degreesRotated);

  TransformFloatGameEventHandle OnRotationChangedEvent;
  engine::Ref<GameEvent> OnRotationDetected;         ///< may be none
  engine::Ref<engine::SceneObject> m_SessionOrigin;  ///< authored; without it a turn logs an error

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

}  // namespace nelva
