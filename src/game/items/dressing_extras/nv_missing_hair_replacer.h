#pragma once
// A step of the dress sequence that keeps a character from losing its hair: when a request would leave the hair
// slot empty (nothing kept on uses it and nothing to load does), it adds a hair to the request, the one paired
// with an outfit being loaded or else the default hair of the character's definition. Must run after the
// request's lists are compiled and before the presets load, since it changes the list to load. Lives on the
// character.
//
// `_hairsByDef` is authored per character definition; a definition without a record gets no hair. The slot, the
// entity and the catalogue must be set for the step to act.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/careers/qz_preset_game_item.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_game_item.h"
#include "game/items/dressing/presets_list_asset.h"

namespace nelva {

class NVMissingHairReplacer : public engine::Component {
 public:
  /// The hair that comes with one outfit.
  struct HairPresetPair {
    static void Describe(engine::TypeBuilder<HairPresetPair>& type);

    engine::Ref<PresetGameItem> outfit;
    engine::Ref<PresetGameItem> hair;
  };

  /// The hairs of one character definition: per outfit, and the one for any other outfit.
  struct DefaultHairPresetByDefinition {
    static void Describe(engine::TypeBuilder<DefaultHairPresetByDefinition>& type);

    engine::Ref<CharacterDefinitionAsset> definition;
    std::vector<HairPresetPair> specificHairsByPresets;
    engine::Ref<QZPresetGameItem> defaultHairPreset;
  };

  static void Describe(engine::TypeBuilder<NVMissingHairReplacer>& type);

  /// The sequence step; see the header comment.
  void SetHairIfMissing();

  std::vector<DefaultHairPresetByDefinition> _hairsByDef;
  engine::Ref<BodySlotAsset> _hairSlot;
  engine::Ref<DressableEntity> _dressable;
  engine::Ref<PresetsListAsset> _presetsListAsset;
};

/// What both hair steps share: whether a request needs hair, and adding the hair of one record.
namespace missing_hair {

/// Adds the hair of `pairs` (or `defaultHair`) to the running request of `dressable` when it would lose its hair.
template <class Pair>
void SetHairIfMissing(DressableEntity& dressable, PresetsListAsset& presets, const engine::Ref<BodySlotAsset>& hairSlot,
                      const std::vector<Pair>* pairs, const engine::Ref<QZPresetGameItem>& defaultHair);

bool UsesSlot(const PresetGameItem* preset, const engine::Ref<BodySlotAsset>& slot);

}  // namespace missing_hair

}  // namespace nelva
