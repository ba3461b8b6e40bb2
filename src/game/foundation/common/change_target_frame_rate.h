#pragma once
// Sets the engine's target frame rate on its first frame.

#include "engine/scene/component.h"

namespace nelva {

class ChangeTargetFrameRate : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeTargetFrameRate>& type);

  int targetFrameRate = 60;  ///< authored, frames per second

 protected:
  void OnFirstFrame() override;
};

}  // namespace nelva
