#pragma once
// A scene-action handler whose action is an authored callback list.

#include "engine/scene/callback_list.h"
#include "game/flow/timeline/scene_action_reference_handler.h"

namespace nelva {

class CallbackSceneActionReferenceHandler : public SceneActionReferenceHandler {
 public:
  static void Describe(engine::TypeBuilder<CallbackSceneActionReferenceHandler>& type);

  void Execute() override { _callbacks.Invoke(); }

  engine::CallbackList<> _callbacks;
};

}  // namespace nelva
