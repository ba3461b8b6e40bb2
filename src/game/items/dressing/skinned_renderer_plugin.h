#pragma once
// Shows or hides a unit's body mesh by moving the mesh's object and everything under it to a render layer: the
// visible layer, or one that no camera draws. The mesh is authored and may be null, and then nothing moves.

#include "engine/core/ref.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class SkinnedRendererPlugin : public UnitPlugin {
 public:
  static void Describe(engine::TypeBuilder<SkinnedRendererPlugin>& type);

  /// The body mesh.
  engine::Ref<engine::SkinnedMeshRenderer> SkinnedMesh() const { return _skinnedMesh; }

  /// Stores the wish and applies the layers.
  void SetVisible(bool v);
  /// Applies the visible or the invisible layer to the mesh's hierarchy.
  void SetVisibleLayers();
  /// Sets `layer` on `root` and all its descendants, depth first in child order.
  static void MoveToLayer(engine::SceneObject& root, int layer);

  void OnSetData() override {}
  void Init() override;

  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMesh;  ///< authored
  int _visibleLayer = 0;                                  ///< authored
  int _invisibleLayer = 0;                                ///< authored; a layer that the cameras do not draw
  bool _visible = true;
  int _currentLayer = 0;  ///< the layer last applied
};

}  // namespace nelva
