/*
 * Drives a unit's animator and blend shapes. Both ways of setting a state end in ApplyState, which
 * checks the layer's record, moves the animator, updates the record and then tells the listeners.
 * SetFloat and SetMorphValue keep no record and write straight through. OnSetData finds the
 * animator and the mesh that the rest work on.
 */
#include "game/items/characters/animation_states_handler.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressing/skinned_renderer_plugin.h"
#include "game/items/dressing/unit.h"

namespace nelva {

void AnimationStatesHandler::AnimationLayerData::Describe(engine::TypeBuilder<AnimationLayerData>& type) {
  type.Field("currentAnim", &AnimationLayerData::currentAnim);
}

void AnimationStatesHandler::Describe(engine::TypeBuilder<AnimationStatesHandler>& type) {
  type.Base<UnitPlugin>()
      .Field("_onChange", &AnimationStatesHandler::_onChange)
      .Field("_anim", &AnimationStatesHandler::_anim)
      .Field("_skinnedMesh", &AnimationStatesHandler::_skinnedMesh)
      .Field("layerDatas", &AnimationStatesHandler::layerDatas)
      .Method("SetAnimState", &AnimationStatesHandler::SetAnimState)
      .Method("SetCinematicAnimState", &AnimationStatesHandler::SetCinematicAnimState)
      .Method("SetMorphValue", &AnimationStatesHandler::SetMorphValue);
}

void AnimationStatesHandler::SetAnimState(engine::Ref<AnimationStateAsset> state) { ApplyState(state); }

void AnimationStatesHandler::SetCinematicAnimState(engine::Ref<AnimationStateAsset> state) { ApplyState(state); }

void AnimationStatesHandler::ApplyState(engine::Ref<AnimationStateAsset> state) {
  const AnimationStateAsset* asset = state.Get();
  if (!asset) return;
  const int layer = asset->AnimLayer();
  // With two records, layers 0 and 1 pass, while -1 and 2 are ignored without a callback.
  if (layer < 0 || layer >= static_cast<int>(layerDatas.size())) return;
  AnimationLayerData& data = layerDatas[layer];
  if (data.currentAnim == state && !asset->AlwaysCall()) return;
  // Only the animator call depends on the animator: without one, the state still becomes current
  // and the listeners still hear it.
  if (engine::Animator* animator = _anim.Get()) {
    if (asset->AnmType() == AnimationStateAsset::AnimType::TRIGGER) {
      animator->SetTrigger(asset->AnimName());
    } else {
      animator->Play(asset->AnimName(), layer);
    }
  }
  // Recorded before the listeners run, so a listener that sets the same state again is stopped by
  // the check above, unless the state is marked to be applied always.
  data.currentAnim = state;
  _onChange.Invoke(state);
}

void AnimationStatesHandler::SetFloat(engine::Ref<AnimationParameterAsset> parameter, float value) {
  const AnimationParameterAsset* asset = parameter.Get();
  engine::Animator* animator = _anim.Get();
  if (!asset || !animator) return;
  if (!asset->limitValues) {
    animator->SetFloat(asset->AnimParamName(), value);
    return;
  }
  // std::clamp needs a lower bound no greater than the upper one, which std::max ensures. Bounds
  // of 0 and 1 turn 1.4 into 1; bounds authored as 2 and 0 become 2 and 2, so the result is 2 for
  // 1.4 as well.
  const float clamped = std::clamp(value, asset->MinValue, std::max(asset->MinValue, asset->MaxValue));
  animator->SetFloat(asset->AnimParamName(), clamped, 0.1f, engine::Engine::Current().time.deltaTime);
}

void AnimationStatesHandler::SetMorphValue(const std::string& name, float value) {
  engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get();
  if (!mesh) return;
  const int index = mesh->GetBlendShapeIndex(name);
  // A negative index means that the mesh has no shape of that name, and the call is dropped.
  if (index >= 0) mesh->SetBlendShapeWeight(index, value);
}

void AnimationStatesHandler::OnSetData() {
  // An animator that is already set is kept, whereas the mesh is taken again on each call if the
  // unit has the renderer plug-in.
  if (!_anim) _anim = Unit()->Owner().GetComponent<engine::Animator>();
  if (SkinnedRendererPlugin* renderer = Unit()->GetPlugin<SkinnedRendererPlugin>()) _skinnedMesh = renderer->SkinnedMesh();
}

}  // namespace nelva
