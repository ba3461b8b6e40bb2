#pragma once
// Runs one state-machine graph for one entity, whose graph state and variables live in the data component
// `_cdata`. Once played it steps the current node every frame or every physics step, at the time that has passed
// or in fixed increments, by its play kind; it never steps the manual kinds, and a player that has not played is
// not stepped at all. A step runs the current node's before-settings, asks it for the next node, moves there when
// it answers (the new node is entered at time 0), then runs the after-settings of the node current afterwards.
// At most one move happens per step. Stepping allocates nothing (contents aside).
//
// `_cdata` is authored and must hold an ISMPlayer; `cdata` reads null otherwise. A player whose data is missing or
// has no current node refuses to play (and to jump) with a logged error, and is then never stepped.

#include "engine/scene/component.h"
#include "game/flow/graph/i_sm_player.h"
#include "game/flow/graph/sm_node_base.h"

namespace nelva {

enum class SMPlayType { FIXEDUPD = 0, UPD = 1, MANUAL = 2, FIXEDUPD_DET = 3, UPD_DET = 4, MANUAL_DET = 5 };

constexpr std::array<engine::EnumName, 6> EnumNames(SMPlayType) {
  return {{{"FIXEDUPD", 0}, {"UPD", 1}, {"MANUAL", 2}, {"FIXEDUPD_DET", 3}, {"UPD_DET", 4}, {"MANUAL_DET", 5}}};
}

class SMPlayer : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SMPlayer>& type);

  /// The data as a graph state, or null.
  ISMPlayer* cdata() const;

  void Play();
  /// Makes `node` current and enters it.
  void Init(engine::Ref<SMNodeBase> node);
  void ResetTime();
  /// An explicit jump: leaves the current node and enters `node`; a null node is refused with a logged error.
  void SetNode(engine::Ref<SMNodeBase> node);
  virtual void ExecuteDeterministicSteps(float dt);
  virtual void ExecuteStep();
  /// Not supported: throws.
  void ExecuteStep(float time);

  SMPlayType _playType = SMPlayType::FIXEDUPD;
  SMPlayType currentPlayType = SMPlayType::FIXEDUPD;
  bool _autoPlay = false;
  bool _playing = false;
  engine::Ref<engine::Component> _cdata;  ///< the first ISMPlayer component of the named object
  float currentTime = 0;                  ///< the stepped time of the current step, seconds since the node's start
  float targetTime = 0;                   ///< the time the current call steps up to
  float lastTime = 0;                     ///< the time reached by the previous call
  float updateStepTime = 0.015f;
  float fixedUpdateStepTime = 0.02f;

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void PlainStep();
  float Elapsed() const;
};

}  // namespace nelva
