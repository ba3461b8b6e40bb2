/*
 * Turns the movement of a navigation agent into animator parameters in two steps of a frame.
 * `OnFrame` measures the velocity into `cVel` and decides whether a turn is to be reported;
 * `OnLateFrame` then sends the measured values. Both steps give up without an agent, and nothing
 * is then sent to the parameters.
 */
#include "game/items/characters/movement_animation_handler.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/movement_handler.h"

namespace nelva {

void MovementAnimationHandler::Describe(engine::TypeBuilder<MovementAnimationHandler>& type) {
  type.Base<UnitPlugin>()
      .Field("_animStatesHandler", &MovementAnimationHandler::_animStatesHandler)
      .Field("_locomotionAnimState", &MovementAnimationHandler::_locomotionAnimState)
      .Field("_velXParameter", &MovementAnimationHandler::_velXParameter)
      .Field("_velYParameter", &MovementAnimationHandler::_velYParameter)
      .Field("_velXYParameter", &MovementAnimationHandler::_velXYParameter)
      .Field("_rotationParameter", &MovementAnimationHandler::_rotationParameter)
      .Field("_agent", &MovementAnimationHandler::_agent)
      .Field("multi", &MovementAnimationHandler::multi)
      .Field("_maxVel", &MovementAnimationHandler::_maxVel)
      .Field("_stopDist", &MovementAnimationHandler::_stopDist)
      .Field("cVel", &MovementAnimationHandler::cVel)
      .Field("minMagToTurn", &MovementAnimationHandler::minMagToTurn)
      .Field("checkRot", &MovementAnimationHandler::checkRot);
}

float MovementAnimationHandler::TurnSign(engine::Quaternion from, engine::Quaternion to) {
  const engine::Vector3 forward{0, 0, 1};
  // Turning from +z towards +x gives a cross product with y = 1 and so 1; towards -x gives -1.
  // Equal directions give y = 0, which counts as 1.
  return glm::cross(from * forward, to * forward).y < 0 ? -1.0f : 1.0f;
}

void MovementAnimationHandler::SetFloat(engine::Ref<AnimationParameterAsset> parameter, float value) {
  if (AnimationStatesHandler* states = _animStatesHandler.Get()) states->SetFloat(parameter, value);
}

void MovementAnimationHandler::OnFrame() {
  engine::NavMeshAgent* agent = _agent.Get();
  if (!agent) return;
  cVel = MovementHandler::LocalVelocity(*agent, multi);
  const engine::Quaternion rotation = agent->Owner().localRotation;
  const float magnitude = glm::length(cVel);
  // `checkRot` arms the report: with a threshold of 0.1, a magnitude of 0.05 arms it, 0.3 sends
  // the sign and disarms it, and 0.5 then sends nothing until the magnitude has dropped below 0.1
  // again.
  if (magnitude > minMagToTurn && checkRot) {
    SetFloat(_rotationParameter, TurnSign(lastRotation, rotation));
    checkRot = false;
  } else if (magnitude < minMagToTurn) {
    checkRot = true;
  }
  // Stored last, because `TurnSign` above needs the rotation of the previous run.
  lastRotation = rotation;
}

void MovementAnimationHandler::OnLateFrame() {
  if (!_agent) return;
  SetFloat(_velXParameter, cVel.x);
  SetFloat(_velYParameter, cVel.z);
  SetFloat(_velXYParameter, glm::length(cVel));
}

}  // namespace nelva
