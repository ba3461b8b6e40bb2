#pragma once
// The phone's back key as a request to the window manager: each press closes the top popup or goes back along
// the history. It asks with `ExecuteWhenReady`, so a press during a transition is queued rather than lost; a
// child who presses twice in a row gets both steps back.

#include "engine/content/describe.h"
#include "engine/scene/component.h"

namespace nelva::trelvix::window_manager {

class BackKey : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BackKey>& type);

 protected:
  void OnFrame() override;
};

}  // namespace nelva::trelvix::window_manager
