/*
 * Replaces only the last step of the base's refresh, so a world target that is out of range, or
 * has no main camera to be seen through, is settled before its renderers are asked.
 */
#include "game/world/indicators/indicator_manager_render.h"

#include "engine/content/describe.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/indicators/indicator_target_render.h"

namespace nelva {

void IndicatorManagerRender::Describe(engine::TypeBuilder<IndicatorManagerRender>& type) { type.Base<IndicatorManager>(); }

void IndicatorManagerRender::RefreshTargetFromScreenPosition(IndicatorTarget& target, engine::Vector3 p) {
  auto* rendered = dynamic_cast<IndicatorTargetRender*>(&target);
  if (!rendered) {
    IndicatorManager::RefreshTargetFromScreenPosition(target, p);
    return;
  }
  const auto& renders = rendered->GetlistRenders();
  if (renders.empty()) {
    // Storing the state over itself clears `HasChanged`, so an earlier change is not announced
    // again on this pass.
    target.CurrentState(target.CurrentState());
    return;
  }
  bool seen = false;
  for (const engine::Ref<engine::MeshRenderer>& renderer : renders) {
    if (const engine::MeshRenderer* live = renderer.Get(); live && live->IsVisible()) {
      seen = true;
      break;
    }
  }
  target.CurrentState(seen ? IndicatorTarget::TargetState::OnCamera : IndicatorTarget::TargetState::OutOfCamera);
}

}  // namespace nelva
