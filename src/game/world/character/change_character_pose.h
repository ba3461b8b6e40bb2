#pragma once
// Plays the character's poses on request. A random request (`OnPoseChanged`, or `ChangePose()`) draws one of the
// poses not yet played in the current round, so that every pose is played once before any repeats; a request for
// a given pose plays that one. While a pose plays the character is posing (it does not walk) and further requests
// are ignored; `timeBetweenPoses` seconds later it is idle and a new pose may start. A character deactivated
// during a pose ends the wait without becoming available; enabling the component makes it available again.
// The states handler and the character state are authored and may be null; a random request without poses does
// nothing.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/characters/animation_state_asset.h"

namespace nelva {

class AnimationStatesHandler;
class NVGameCharState;

class ChangeCharacterPose : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeCharacterPose>& type);

  /// A random pose of those not yet played in this round.
  void ChangePose();
  void ChangePose(engine::Ref<AnimationStateAsset> asset);
  void ChangePoseToAsset(engine::Ref<AnimationStateAsset> asset);
  /// Ends the pose: available again, and the character idle.
  void SetAvailable();

  bool GetChangeAvailability() const { return available_; }
  void GetChangeAvailability(bool available) { available_ = available; }

  GameEventHandle OnPoseChanged;
  engine::Ref<AnimationStatesHandler> _animationStatesHandler;
  std::vector<engine::Ref<AnimationStateAsset>> _stateAssets;           ///< the poses
  std::vector<engine::Ref<AnimationStateAsset>> _availableStateAssets;  ///< not yet played in this round
  float timeBetweenPoses = 2;                                           ///< seconds
  engine::Ref<NVGameCharState> _charState;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void OnPoseChangedReaction() { ChangePose(); }
  /// False when a pose is playing; otherwise starts posing.
  bool BeginPose();
  engine::Routine WaitForNextPose();

  bool available_ = true;
};

}  // namespace nelva
