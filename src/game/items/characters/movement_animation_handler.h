#pragma once
// The character plug-in that feeds its walking into the animator: after every frame's updates the agent's local
// velocity goes to the sideways, forward and overall speed parameters, and each time the character starts to move
// the direction in which it turned (-1 or 1) goes once to the rotation parameter. The locomotion state, top speed
// and stopping distance mirror those of the movement handler and change nothing here. The agent, the states
// handler and the parameters may be null; a missing one is passed over.

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/items/characters/animation_parameter_asset.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class MovementAnimationHandler : public UnitPlugin {
 public:
  static void Describe(engine::TypeBuilder<MovementAnimationHandler>& type);

  void OnSetData() override {}

  engine::Ref<AnimationStatesHandler> _animStatesHandler;
  engine::Ref<AnimationStateAsset> _locomotionAnimState;
  engine::Ref<AnimationParameterAsset> _velXParameter;
  engine::Ref<AnimationParameterAsset> _velYParameter;
  engine::Ref<AnimationParameterAsset> _velXYParameter;
  engine::Ref<AnimationParameterAsset> _rotationParameter;
  engine::Ref<engine::NavMeshAgent> _agent;
  float multi = 1;
  float _maxVel = 1;
  float _stopDist = 0.2f;
  engine::Vector3 cVel{0};
  float minMagToTurn = 0.1f;
  bool checkRot = false;
  engine::Quaternion lastRotation{0, 0, 0, 0};

  /// -1 when turning from `from` to `to` goes right to left seen from above (negative y of the forward axes'
  /// cross product), else 1.
  static float TurnSign(engine::Quaternion from, engine::Quaternion to);

 protected:
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void SetFloat(engine::Ref<AnimationParameterAsset> parameter, float value);
};

}  // namespace nelva
