#pragma once
// A scene-action handler that fires a trigger of its animator (`_anim`, authored, required).

#include <string>

#include "engine/animation/animator.h"
#include "game/flow/timeline/scene_action_reference_handler.h"

namespace nelva {

class AnimSceneActionReferenceHandler : public SceneActionReferenceHandler {
 public:
  static void Describe(engine::TypeBuilder<AnimSceneActionReferenceHandler>& type);

  using SceneActionReferenceHandler::Execute;
  void Execute(const std::string& trigger) { _anim->SetTrigger(trigger); }

  engine::Ref<engine::Animator> _anim;
};

}  // namespace nelva
