#pragma once
// A target judged by its renderers rather than by its position: under `IndicatorManagerRender` it is in view
// while one of `renders` is drawn by an enabled camera (`MeshRenderer::IsVisible`). Null renderers count as
// unseen. Its position, for the markers, is its own object's.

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

}  // namespace nelva
