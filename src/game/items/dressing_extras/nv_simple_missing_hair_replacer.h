#pragma once
// The missing-hair step of a character that has one set of hairs whatever its definition: the same rule as
// `NVMissingHairReplacer`, with its single record in place of the record of the entity's definition. Lives on
// the character; the slot, the entity and the catalogue must be set for the step to act.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/careers/qz_preset_game_item.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_game_item.h"
#include "game/items/dressing/presets_list_asset.h"

namespace nelva {

class NVSimpleMissingHairReplacer : public engine::Component {
 public:
  struct HairPresetPair {
    static void Describe(engine::TypeBuilder<HairPresetPair>& type);

    engine::Ref<PresetGameItem> outfit;
    engine::Ref<PresetGameItem> hair;
  };

  struct DefaultHairPresetByDefinition {
    static void Describe(engine::TypeBuilder<DefaultHairPresetByDefinition>& type);

    std::vector<HairPresetPair> specificHairsByPresets;
    engine::Ref<QZPresetGameItem> defaultHairPreset;
  };

  static void Describe(engine::TypeBuilder<NVSimpleMissingHairReplacer>& type);

  void SetHairIfMissing();

  DefaultHairPresetByDefinition _hairsByDef;
  engine::Ref<BodySlotAsset> _hairSlot;
  engine::Ref<DressableEntity> _dressable;
  engine::Ref<PresetsListAsset> _presetsListAsset;
};

}  // namespace nelva
