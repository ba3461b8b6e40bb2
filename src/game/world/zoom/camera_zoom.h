#pragma once
// Sits on the AR origin and applies zoom values by scaling the origin about the point under the pinch, so that
// the board seems to grow and shrink while nothing on it changes. A value of 0 or less gives the smallest board
// (the origin's largest scale), above 1 the origin's own scale of 1, and anything between follows the zoom curve
// from the smallest to the largest board. The initialisation of the menu state puts the scale back to 1.
// A value that needs a missing config or curve, or a curve whose time is not above 0, logs an error and is not
// applied.

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/world/input/input_game_events.h"

namespace nelva {

class AnimationCurveAsset;
class BackgroundsConfig;

class CameraZoom : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraZoom>& type);

  /// The origin's scale that shows the smallest board: 40 with the default arena scales.
  engine::Vector3 MinScale() const;
  /// The origin's scale that shows the largest board: 10 with the default arena scales.
  engine::Vector3 MaxScale() const;

  /// The origin's own scale becomes 1.
  void ResetScale();
  /// Resets when `state` is the menu.
  void ChackStateLoaded(engine::Ref<GameState> state);
  virtual void OnZoomChangedReaction(engine::Vector2 position, float zoom);
  virtual void ChangeScale(engine::Vector2 position, float zoom);

  Vector2FloatGameEventHandle OnZoomChanged;
  GameStateGameEventHandle OnMenuInitialized;
  engine::Ref<GameEvent> OnZoomDetected;  ///< raised after every applied value; may be none
  engine::Ref<BackgroundsConfig> _backgroundsConfig;
  engine::Ref<AnimationCurveAsset> zoomCurve;
  engine::Ref<engine::SceneObject> m_SessionOrigin;  ///< its own object, taken when it wakes
  engine::Vector3 scaleVector{1, 1, 1};
  engine::Ref<GameState> Menu;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  /// What applying `zoom` needs and is missing, or null.
  const char* MissingFor(float zoom) const;
};

}  // namespace nelva
