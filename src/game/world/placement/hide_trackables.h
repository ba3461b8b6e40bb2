#pragma once
// Shows or hides the tracked feature points over the camera picture. The point clouds are the running engine's
// tracking service's.

#include "engine/scene/component.h"

namespace nelva {

class HideTrackables : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HideTrackables>& type);

  /// Sets the active flag of every tracked point cloud's object.
  void Show(bool showPoints);
};

}  // namespace nelva
