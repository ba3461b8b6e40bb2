#pragma once
// The root of the gesture controllers. On its first frame it makes the recognisers of the controllers among its
// active children in order of their `Order`, links them in the same order, and installs the capture rule of
// the engine's gesture set: an object whose name starts with "PassThrough" lets a finger through to the world
// behind it, one whose name starts with "NoPass" keeps it, and any other leaves it to the set's default.

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace nelva {

class InputSystem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<InputSystem>& type);

  static std::optional<bool> CaptureGestureHandler(const engine::SceneObject& object);

 protected:
  void OnFirstFrame() override;
};

}  // namespace nelva
