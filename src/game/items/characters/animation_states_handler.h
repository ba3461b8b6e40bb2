#pragma once
// The character plug-in that drives its animator by named states, one record per animator layer, and its body's
// blend shapes by name. A state is applied only on a layer that has a record, and only when it is not already
// that layer's current state (unless it is to be applied always); `OnChange` then hears it. The animator and the
// skinned mesh are found when the unit feeds the plug-in and may stay null: floats, states and morphs then do
// nothing.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/callback_list.h"
#include "game/items/characters/animation_parameter_asset.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class AnimationStatesHandler : public UnitPlugin {
 public:
  using CallbackList = engine::CallbackList<engine::Ref<AnimationStateAsset>>;

  class AnimationLayerData {
   public:
    static void Describe(engine::TypeBuilder<AnimationLayerData>& type);
    engine::Ref<AnimationStateAsset> currentAnim;  ///< the state last applied; may be authored as the first
  };

  static void Describe(engine::TypeBuilder<AnimationStatesHandler>& type);

  const CallbackList& OnChange() const { return _onChange; }

  void SetAnimState(engine::Ref<AnimationStateAsset> state);
  /// The form that timeline clips use; it applies the state as `SetAnimState` does.
  void SetCinematicAnimState(engine::Ref<AnimationStateAsset> state);
  /// An unlimited parameter is set at once; a limited one is clamped and eased over 0.1 s.
  void SetFloat(engine::Ref<AnimationParameterAsset> parameter, float value);
  /// The blend shape of that name gets the weight (0 to 100).
  void SetMorphValue(const std::string& name, float value);

  void OnSetData() override;

  CallbackList _onChange;
  engine::Ref<engine::Animator> _anim;                    ///< authored, or the unit's own
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMesh;  ///< the unit's visibility plug-in's mesh
  std::vector<AnimationLayerData> layerDatas;             ///< one per animator layer, in layer order

 private:
  void ApplyState(engine::Ref<AnimationStateAsset> state);
};

}  // namespace nelva
