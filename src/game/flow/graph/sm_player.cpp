/*
 * Drives one graph state from node to node, in frames or in physics steps depending on the play
 * type. Each update takes the time from the engine clock, whole or in substeps, and hands it to
 * ExecuteStep, which updates the node, asks for a move and carries it out through Exit, Init and
 * ResetTime. The graph state lives in the component behind `_cdata`, while the player keeps the
 * clocks and play flags. The stepping methods need that component to be there.
 */
#include "game/flow/graph/sm_player.h"

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/flow/graph/sm_graph.h"

namespace nelva {

using engine::Ref;

namespace {

float Now() { return static_cast<float>(engine::Engine::Current().time.time); }

}  // namespace

void SMPlayer::Describe(engine::TypeBuilder<SMPlayer>& type) {
  type.Base<engine::Component>()
      .Field("_playType", &SMPlayer::_playType)
      .Field("currentPlayType", &SMPlayer::currentPlayType)
      .Field("_autoPlay", &SMPlayer::_autoPlay)
      .Field("_playing", &SMPlayer::_playing)
      .Field("_cdata", &SMPlayer::_cdata)
      .Field("currentTime", &SMPlayer::currentTime)
      .Field("targetTime", &SMPlayer::targetTime)
      .Field("lastTime", &SMPlayer::lastTime)
      .Field("updateStepTime", &SMPlayer::updateStepTime)
      .Field("fixedUpdateStepTime", &SMPlayer::fixedUpdateStepTime)
      .Method("Play", &SMPlayer::Play);
}

ISMPlayer* SMPlayer::cdata() const {
  engine::Component* data = _cdata.Get();
  if (!data) return nullptr;
  if (auto* player = dynamic_cast<ISMPlayer*>(data)) return player;
  // A reference to a component names its object; the data need not be the object's first component.
  return data->Owner().GetComponent<ISMPlayer>();
}

float SMPlayer::Elapsed() const { return Now() - cdata()->nodeInitTime(); }

void SMPlayer::OnEnabled() {
  if (_autoPlay) Play();
}

void SMPlayer::Play() {
  // Without a graph state, or without a node in it, there is nothing to enter: refused instead of crashing.
  ISMPlayer* data = cdata();
  if (!data) {
    engine::Log::Error("{} cannot play: its _cdata is not a graph state", DebugName());
    return;
  }
  if (!data->currentNode()) {
    engine::Log::Error("{} cannot play: its data has no current node", DebugName());
    return;
  }
  _playing = true;
  // The play type is copied here, so a change to `_playType` takes effect at the next Play.
  currentPlayType = _playType;
  Init(cdata()->currentNode());
}

// `node` must not be null. The start time is stored before SetNode and Enter, because
// SMNode::Enter subtracts it from now to decide which windows open at once.
void SMPlayer::Init(Ref<SMNodeBase> node) {
  ISMPlayer& data = *cdata();
  data.currentNode(node);
  data.actionGraph(node ? node->graph().As<SMGraph>() : nullptr);
  data.nodeInitTime(Now());
  node->SetNode(data);
  node->Enter(data);
}

void SMPlayer::ResetTime() { currentTime = targetTime = Elapsed(); }

void SMPlayer::SetNode(Ref<SMNodeBase> node) {
  if (!node) {
    engine::Log::Error("Tried to change to null node");
    return;
  }
  if (!cdata()) {
    engine::Log::Error("{} cannot change node: its _cdata is not a graph state", DebugName());
    return;
  }
  ISMPlayer& data = *cdata();
  // The old node leaves while the data still hold its start time and `currentTime` still counts
  // from it; Init replaces the first and ResetTime the second.
  if (SMNodeBase* current = data.currentNode().Get()) current->Exit(data, currentTime);
  Init(node);
  ResetTime();
}

void SMPlayer::ExecuteStep() {
  ISMPlayer& data = *cdata();
  SMNodeBase* current = data.currentNode().Get();
  if (current) current->FixedUpdateBeforeConditions(data, currentTime);
  const Ref<SMNodeBase> next = current ? current->GetNextNode(data) : nullptr;
  // A node may name itself as the next: it is then left and entered afresh, with its time
  // restarted.
  if (next) {
    if (current) current->Exit(data, currentTime);
    Init(next);
    // The new node started at this very game time, so both become 0.
    ResetTime();
  }
  // The current node is read again, so after a move the new node gets this call.
  if (SMNodeBase* now = data.currentNode().Get()) now->FixedUpdateAfterConditions(data, currentTime);
}

void SMPlayer::ExecuteStep(float) { throw engine::NotImplementedError("SMPlayer.ExecuteStep(float) is not implemented"); }

// Splits a long gap into steps of dt plus a shorter last one. With dt 0.02, `lastTime` 0.10 and
// 0.15 elapsed, it steps at 0.12, 0.14 and 0.15; with 0.115 elapsed, it makes one step at 0.115.
// dt must be above 0, as it is what moves `t` on.
void SMPlayer::ExecuteDeterministicSteps(float dt) {
  const float elapsed = Elapsed();
  if (elapsed - lastTime > dt) {
    targetTime = elapsed;
    float t = lastTime;
    // A move resets currentTime and targetTime to 0, which ends the loop at once.
    do {
      currentTime = t + dt;
      ExecuteStep();
      t = currentTime;
    } while (t < targetTime - dt);
    if (t < targetTime) {
      currentTime = targetTime;
      ExecuteStep();
    }
  } else {
    targetTime = currentTime = elapsed;
    ExecuteStep();
  }
  // Taken after the steps, since a move has by then set `targetTime` to the new node's time.
  lastTime = targetTime;
}

void SMPlayer::PlainStep() {
  currentTime = targetTime = Elapsed();
  ExecuteStep();
  lastTime = targetTime;
}

// Handles two of the play types and leaves the two physics ones to OnPhysicsStep, so a player is
// not stepped from both.
void SMPlayer::OnFrame() {
  if (!_playing) return;
  if (currentPlayType == SMPlayType::UPD) {
    PlainStep();
  } else if (currentPlayType == SMPlayType::UPD_DET) {
    ExecuteDeterministicSteps(updateStepTime);
  }
}

void SMPlayer::OnPhysicsStep() {
  if (!_playing) return;
  if (currentPlayType == SMPlayType::FIXEDUPD) {
    PlainStep();
  } else if (currentPlayType == SMPlayType::FIXEDUPD_DET) {
    ExecuteDeterministicSteps(fixedUpdateStepTime);
  }
}

}  // namespace nelva
