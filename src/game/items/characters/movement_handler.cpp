/*
 * Steers a navigation agent by writing its destination, speed and stopped flag, and reads its
 * state back from it. Both `SetDestination` forms start a walk and choose between a fixed point
 * and a followed object through `_targetObject`; `OnFrame` then tends the speed and renews the
 * destination for a followed object. `Stop` and `Resume` halt and release the agent without
 * touching that target.
 */
#include "game/items/characters/movement_handler.h"

#include <cmath>
#include <limits>

#include "engine/content/describe.h"
#include "engine/navigation/nav_mesh.h"

namespace nelva {

void MovementHandler::Describe(engine::TypeBuilder<MovementHandler>& type) {
  type.Base<UnitPlugin>()
      .Field("_animStatesHandler", &MovementHandler::_animStatesHandler)
      .Field("_locomotionAnimState", &MovementHandler::_locomotionAnimState)
      .Field("_agent", &MovementHandler::_agent)
      .Field("_targetObject", &MovementHandler::_targetObject)
      .Field("multi", &MovementHandler::multi)
      .Field("_maxVel", &MovementHandler::_maxVel)
      .Field("_stopDist", &MovementHandler::_stopDist)
      .Field("cVel", &MovementHandler::cVel)
      .Field("minMagToTurn", &MovementHandler::minMagToTurn)
      .Field("checkRot", &MovementHandler::checkRot)
      .Method("Stop", &MovementHandler::Stop)
      .Method("Resume", &MovementHandler::Resume)
      .Method("SetAgentSpeed", &MovementHandler::SetAgentSpeed)
      .Method("WalkOnArea", &MovementHandler::WalkOnArea)
      .Method("ClearDestination", &MovementHandler::ClearDestination);
}

// The two pieces meet at `stopDist`: with `maxVel` 1 and `stopDist` 0.2, a distance of 0.5 gives
// 1, 0.1 gives 0.5 and 0 gives 0.
float MovementHandler::EasedSpeed(float distance, float maxVel, float stopDist) {
  if (distance > stopDist) return maxVel;
  // With no easing distance the agent stands on its destination here.
  return stopDist > 0 ? maxVel * distance / stopDist : 0;
}

engine::Vector3 MovementHandler::LocalVelocity(const engine::NavMeshAgent& agent, float multi) {
  const engine::Quaternion rotation = agent.Owner().Rotation();
  // The inverse rotation takes the world velocity into the agent's space, so an agent turned to
  // face +x and moving along +x gets a positive z.
  return glm::inverse(rotation) * agent.velocity() * multi;
}

void MovementHandler::SetLocomotion() {
  if (AnimationStatesHandler* states = _animStatesHandler.Get()) states->SetAnimState(_locomotionAnimState);
}

void MovementHandler::SetDestination(engine::Vector3 point) {
  engine::NavMeshAgent* agent = _agent.Get();
  if (agent && agent->isOnNavMesh()) {
    // Cleared so that `OnFrame` does not replace the point with the position of an object followed
    // before.
    _targetObject = nullptr;
    agent->SetDestination(point);
  }
  SetLocomotion();
}

void MovementHandler::SetDestination(engine::Ref<engine::SceneObject> target) {
  // Stored even when the agent is off the mesh, so that `OnFrame` can take up the chase once it is
  // on it.
  _targetObject = target;
  engine::NavMeshAgent* agent = _agent.Get();
  if (agent && agent->isOnNavMesh() && target) agent->SetDestination(target->Position());
  SetLocomotion();
}

void MovementHandler::Stop() {
  engine::NavMeshAgent* agent = _agent.Get();
  if (!agent || !agent->isOnNavMesh()) return;
  agent->SetDestination(Owner().Position());
  agent->isStopped = true;
}

void MovementHandler::Resume() {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->isStopped = false;
}

bool MovementHandler::IsStopped() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  // Asks for a velocity of exactly zero, not for the agent's `isStopped` flag; a missing agent
  // counts as stopped.
  return !agent || agent->velocity() == engine::Vector3(0);
}

engine::Vector3 MovementHandler::GetTarget() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent ? agent->destination() : engine::Vector3(0);
}

float MovementHandler::GetAgentSpeed() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent ? agent->speed : 0;
}

void MovementHandler::SetAgentSpeed(float speed) {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->speed = speed;
}

void MovementHandler::WalkOnArea(int areaMask) {
  // The cast keeps the bit pattern: -1 becomes a mask with all 32 bits set.
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->areaMask = static_cast<std::uint32_t>(areaMask);
}

void MovementHandler::OnFrame() {
  engine::NavMeshAgent* agent = _agent.Get();
  if (!agent) return;
  cVel = LocalVelocity(*agent, multi);
  // The agent moves at step 4, after this hook: its next position is where it stands now.
  const float distance = glm::distance(agent->destination(), agent->Owner().Position());
  agent->speed = EasedSpeed(distance, _maxVel, _stopDist);
  lastRotation = agent->Owner().localRotation;

  const engine::SceneObject* target = _targetObject.Get();
  if (!target || !agent->isOnNavMesh()) return;
  const float remaining = agent->remainingDistance();
  const engine::NavMeshPathStatus status = agent->pathStatus();
  // `PathComplete` counts as done whatever distance is left, so with that status a target that
  // moves is chased anew even while the agent is still 5 metres away.
  const bool pathDone = std::isinf(remaining) || status == engine::NavMeshPathStatus::PathComplete ||
                        status == engine::NavMeshPathStatus::PathInvalid || remaining == 0;
  // The comparison spares the agent a new request while the object stands exactly where the
  // destination already is.
  if (pathDone && target->Position() != agent->destination()) agent->SetDestination(target->Position());
}

}  // namespace nelva
