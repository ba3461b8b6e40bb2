#pragma once
// The character plug-in that walks it over the navigation meshes: to a point, or after an object that may move.
// Every frame it eases the agent's speed from `_maxVel` down to 0 over the last `_stopDist` metres, and while it
// follows an object whose path has run out it sets the destination again to where the object now is. Giving a
// destination always sets the locomotion state, also when the agent is off the mesh and stays where it is.
// The agent, the states handler, the state and the target may be null; what needs one then does nothing.

#include <cstdint>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class MovementHandler : public UnitPlugin {
 public:
  static void Describe(engine::TypeBuilder<MovementHandler>& type);

  void SetDestination(engine::Vector3 point);
  /// Follows `target`: walks to it now and again whenever its path has run out and it has moved.
  void SetDestination(engine::Ref<engine::SceneObject> target);
  void Stop();
  void Resume();
  bool IsStopped() const;
  engine::Vector3 GetTarget() const;
  bool HasTargetObject() const { return static_cast<bool>(_targetObject); }
  float GetAgentSpeed() const;
  void SetAgentSpeed(float speed);
  void WalkOnArea(int areaMask);
  /// Kept for the callers that clear a destination; the agent walks on.
  void ClearDestination() {}

  void OnSetData() override {}

  engine::Ref<AnimationStatesHandler> _animStatesHandler;  ///< where the locomotion state is set
  engine::Ref<AnimationStateAsset> _locomotionAnimState;   ///< set whenever a destination is given
  engine::Ref<engine::NavMeshAgent> _agent;
  engine::Ref<engine::SceneObject> _targetObject;  ///< the object followed; none when walking to a point
  float multi = 1;                                 ///< factor on the local velocity
  float _maxVel = 1;                               ///< metres a second away from the destination
  float _stopDist = 0.2f;                          ///< metres before the destination where the speed eases to 0
  engine::Vector3 cVel{0};                         ///< the agent's velocity in its own space, times `multi`
  float minMagToTurn = 0.1f;
  bool checkRot = false;
  engine::Quaternion lastRotation{0, 0, 0, 0};  ///< the agent's local rotation at the end of the last frame

  /// The agent's speed for a distance left to the destination.
  static float EasedSpeed(float distance, float maxVel, float stopDist);
  /// The agent's world velocity in its own space, times `multi`.
  static engine::Vector3 LocalVelocity(const engine::NavMeshAgent& agent, float multi);

 protected:
  void OnFrame() override;

 private:
  void SetLocomotion();
};

}  // namespace nelva
