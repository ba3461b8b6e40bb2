#pragma once
// The character's plug-in that applies, inside every dressing request, what the game's presets carry beyond their
// objects: the body mask of the loaded presets on the body material, the legs' visibility on the lower body
// material and the morph links between presets; besides, it wears an addon while an animation state is set.
// `DoTravelSpecifics` is a step of the authored dress sequence,
// placed after the presets are loaded and before they are put on; it completes the step itself once the masks
// have arrived. Lives on the character for as long as the character.
//
// The two body materials are authored as shared materials and replaced, when the component wakes, by their
// instances on the character's renderers; one that matches no renderer stays the shared one, and either may be
// null (nothing is then set on it). The sequence must be set for the step to complete.

#include <map>
#include <string>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/foundation/flow/sequence.h"
#include "game/items/careers/qz_preset_game_item.h"
#include "game/items/characters/addon_game_item.h"
#include "game/items/characters/addons_handler.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class NelvaTravelSpecificsHandler : public UnitPlugin {
 public:
  /// The addon worn while one animation state is set.
  struct AnimAddonData {
    static void Describe(engine::TypeBuilder<AnimAddonData>& type);

    engine::Ref<AnimationStateAsset> animStateAsset;
    engine::Ref<AddonGameItem> addonGameItem;
  };

  static void Describe(engine::TypeBuilder<NelvaTravelSpecificsHandler>& type);

  /// The sequence step: starts the routine that applies the request's extras and completes the step.
  void DoTravelSpecifics();
  /// Attaches the animation-state listener, as the unit's feeding does.
  void OnEnadble() { AddAnimEvents(); }
  /// Listens to the animation-states plug-in once; nothing without one.
  void AddAnimEvents();
  /// Takes off the previous state's addons and puts on the addon of `state`, when it has one.
  void HandleChangeAnimState(engine::Ref<AnimationStateAsset> state);
  /// The first entry for `state`; null when there is none.
  const AnimAddonData* GetAddonData(const engine::Ref<AnimationStateAsset>& state) const;
  /// Takes the instances of the two body materials from the renderers under the plug-in's object.
  void GetMaterials();
  /// Every blend shape of the object's mesh back to 0.
  static void DefaultMorphs(PresetObject& presetObject);
  /// The first object of the list that shows `preset`; null when none does.
  static engine::Ref<PresetObject> GetPresetObject(const std::vector<engine::Ref<PresetObject>>& presetObjects,
                                                   const engine::Ref<QZPresetGameItem>& preset);
  /// The blend-shape name of the first record of `morph`; null when the list has none.
  static engine::Ref<MorphIDAsset> GetMorphId(const std::vector<QZPresetGameItem::MorphValueData>& morphs,
                                              const engine::Ref<MorphGameItem>& morph);
  /// Sets `morph` on the object's mesh to `value` (0 to 100), by the blend-shape name its preset gives it.
  static void SetMorphValue(const engine::Ref<PresetObject>& presetObject, const engine::Ref<MorphGameItem>& morph, float value);
  /// The first blend shape of that name takes the value; a mesh without it is left alone.
  static void SetSkinnedMeshMorphValue(engine::SkinnedMeshRenderer& renderer, const MorphIDAsset& morphId, float value);

  void OnSetData() override;

  engine::Ref<engine::Material> _bodyMaskMaterial;    ///< authored; its instance after waking
  std::string _bodyMaskParameter;                     ///< texture property of the body mask
  engine::Ref<engine::Material> _bodyBottomMaterial;  ///< authored; its instance after waking
  std::string _visibleLegsParameter;                  ///< 1 when the legs show, else 0
  std::string _leftLegParameter;
  std::string _rightLegParameter;
  engine::Ref<AnimationStatesHandler> _animStateHandler;  ///< taken from the unit
  engine::Ref<AddonsHandler> _addonsHandler;              ///< taken from the unit
  std::vector<AnimAddonData> _addonDatas;
  std::vector<engine::Ref<AddonGameItem>> _currentAddons;  ///< attached for the current state
  bool _eventsAdded = false;
  engine::Ref<DressableEntity> obj;               ///< the unit's dressable entity
  engine::Ref<Sequence> _sequence;                ///< the dress sequence whose step this completes
  engine::Ref<engine::Texture> _maskTextureBody;  ///< the mask loaded last, until applied

 protected:
  void OnWake() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  static engine::Routine DoTravelSpecificsRoutine(engine::Ref<NelvaTravelSpecificsHandler> self);
  /// The request's own loaded object of `preset` first, since the step runs before they are worn, then the worn
  /// one, for a preset that the request keeps on.
  engine::Ref<PresetObject> RequestObject(const DressableEntity::DressingData& request,
                                          const engine::Ref<QZPresetGameItem>& preset) const;
  void MaskLoaded(engine::Ref<engine::Texture> texture);

  /// Gives back the loads of the masks that the body no longer shows.
  void ReleaseMasks(std::vector<engine::AssetReference>& masks);

  int pendingMasks_ = 0;
  std::vector<engine::AssetReference> loadingMasks_;  ///< the masks the running step asked for
  std::vector<engine::AssetReference> heldMasks_;     ///< the loads behind the mask that the body shows
};

}  // namespace nelva
