/*
 * Describes a target that adds one field to its base: the renderers `IndicatorManagerRender` looks
 * through.
 */
#include "game/world/indicators/indicator_target_render.h"

#include "engine/content/describe.h"
#include "engine/render/mesh_renderer.h"

namespace nelva {

void IndicatorTargetRender::Describe(engine::TypeBuilder<IndicatorTargetRender>& type) {
  type.Base<IndicatorTarget>().Field("renders", &IndicatorTargetRender::renders);
}

}  // namespace nelva
