/*
 * Switches a body mesh between two render layers. Init and SetVisible both end in
 * SetVisibleLayers, which picks the layer from the stored wish and passes it down the hierarchy.
 */
#include "game/items/dressing/skinned_renderer_plugin.h"

#include "engine/content/describe.h"

namespace nelva {

void SkinnedRendererPlugin::Describe(engine::TypeBuilder<SkinnedRendererPlugin>& type) {
  type.Base<UnitPlugin>()
      .Field("_skinnedMesh", &SkinnedRendererPlugin::_skinnedMesh)
      .Field("_visibleLayer", &SkinnedRendererPlugin::_visibleLayer)
      .Field("_invisibleLayer", &SkinnedRendererPlugin::_invisibleLayer)
      .Field("_visible", &SkinnedRendererPlugin::_visible)
      .Field("_currentLayer", &SkinnedRendererPlugin::_currentLayer)
      .Method("SetVisible", &SkinnedRendererPlugin::SetVisible);
}

void SkinnedRendererPlugin::Init() { SetVisibleLayers(); }

void SkinnedRendererPlugin::SetVisible(bool v) {
  _visible = v;
  SetVisibleLayers();
}

void SkinnedRendererPlugin::SetVisibleLayers() {
  // Recorded even when there is no mesh to move.
  _currentLayer = _visible ? _visibleLayer : _invisibleLayer;
  if (engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get()) MoveToLayer(mesh->Owner(), _currentLayer);
}

void SkinnedRendererPlugin::MoveToLayer(engine::SceneObject& root, int layer) {
  // The former layers are not remembered, so showing the mesh again puts every live descendant on
  // the visible layer, whatever it had before.
  root.layer = layer;
  for (const engine::Ref<engine::SceneObject>& child : root.Children()) {
    if (engine::SceneObject* live = child.Get()) MoveToLayer(*live, layer);
  }
}

}  // namespace nelva
