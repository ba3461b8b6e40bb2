#pragma once
// A developer overlay of the frame time: it smooths the real frame time every frame and gives the label text,
// "16.7 ms (60 fps)". The engine has no immediate-mode interface yet, so nothing draws the label; whoever adds
// one draws `LabelText()` at the top left, in a row of a fiftieth of the screen height.

#include <string>

#include "engine/scene/component.h"

namespace nelva {

class FramesCounter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FramesCounter>& type);

  std::string LabelText() const;

  float deltaTime = 0;  ///< the smoothed real frame time, in seconds

 protected:
  void OnFrame() override;
};

}  // namespace nelva
