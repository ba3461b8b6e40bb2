#pragma once
// The placement pointers: the board's (`AreaPointerHUD`) and the portal's (`PortalHUD`). While enabled, a
// pointer waits for one tap anywhere. That tap writes the pointer's position, in the main camera's local
// coordinates, into the backgrounds config and requests the pointer's state. The pointer then stops listening
// until it is enabled again. The portal pointer also plays its sound.

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/sound/sound_game_events.h"
#include "game/world/environment/backgrounds_config.h"
#include "game/world/input/input_game_events.h"

namespace nelva {

class EnvironmentGameItem;
class GameState;
class SoundEvent;

class AreaPointerHUD : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AreaPointerHUD>& type);

  engine::Ref<EnvironmentGameItem> Environment() const { return environment; }

  /// Activates its object; `Disable` deactivates it.
  virtual void Enable();
  virtual void Disable();
  /// Places the environment where the pointer is, whatever was tapped; ignored while its object is inactive.
  virtual void OnTapRegisteredReaction(engine::Vector2 screenPositionTap, bool touchableTouched);
  /// Its world position in the main camera's local coordinates.
  engine::Vector3 GetHUDPosition() const;

  Vector2BoolGameEventHandle OnTapRegistered;
  engine::Ref<GameStateBooleanGameEvent> OnEnqueuedGameStateChangeRequest;
  engine::Ref<BackgroundsConfig> backgroundsConfig;
  engine::Ref<EnvironmentGameItem> environment;  ///< the destination whose template this pointer comes from
  engine::Ref<GameState> state;                  ///< requested by a tap

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  /// The reaction itself; false when the tap was ignored.
  bool Place();

 private:
  void Listen(bool listen);

  bool listening_ = false;
};

class PortalHUD : public AreaPointerHUD {
 public:
  static void Describe(engine::TypeBuilder<PortalHUD>& type);

  void OnTapRegisteredReaction(engine::Vector2 screenPositionTap, bool touchableTouched) override;

  engine::Ref<SendSoundEventGameEvent> _playSoundGameEvent;
  engine::Ref<SoundEvent> soundEvent;
};

}  // namespace nelva
