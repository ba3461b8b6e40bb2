#pragma once
// A target judged by its renderers rather than by its position: under `IndicatorManagerRender` it is in view
// while one of `renders` is seen by an enabled camera (its bounds meet the camera's view and the camera draws its
// layer). Null renderers count as unseen. Its position, for the markers, is its own object's.

#include <vector>

#include "engine/core/ref.h"
#include "game/world/indicators/indicator_target.h"

namespace engine {
class MeshRenderer;
}

namespace nelva {

class IndicatorTargetRender : public IndicatorTarget {
 public:
  static void Describe(engine::TypeBuilder<IndicatorTargetRender>& type);

  const std::vector<engine::Ref<engine::MeshRenderer>>& GetlistRenders() const { return renders; }

  std::vector<engine::Ref<engine::MeshRenderer>> renders;
};

/// Whether an enabled camera that draws the renderer's layer has any of its world bounds in view.
bool IsVisibleToAnyCamera(const engine::MeshRenderer& renderer);

}  // namespace nelva
