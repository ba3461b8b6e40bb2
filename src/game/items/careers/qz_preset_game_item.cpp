/*
 * Describes the preset and its two nested morph records to the engine. A preset holds a list of
 * MorphValueData, each of which holds a list of SpecificMorphData, and these refer back to another
 * preset.
 */
#include "game/items/careers/qz_preset_game_item.h"

#include "engine/content/describe.h"

namespace nelva {

void QZPresetGameItem::SpecificMorphData::Describe(engine::TypeBuilder<SpecificMorphData>& type) {
  type.Field("otherPreset", &SpecificMorphData::otherPreset)
      .Field("selfValue", &SpecificMorphData::selfValue)
      .Field("otherPresetValue", &SpecificMorphData::otherPresetValue);
}

// `direction` is an enum whose names and numbers come from EnumNames in the header. A new
// direction must be added there as well, and the array size raised.
void QZPresetGameItem::MorphValueData::Describe(engine::TypeBuilder<MorphValueData>& type) {
  type.Field("morph", &MorphValueData::morph)
      .Field("morphID", &MorphValueData::morphID)
      .Field("direction", &MorphValueData::direction)
      .Field("value", &MorphValueData::value)
      .Field("specificDatas", &MorphValueData::specificDatas);
}

// The record types used by `_morphs` have Describe methods of their own and are registered
// separately in RegisterCareersTypes.
void QZPresetGameItem::Describe(engine::TypeBuilder<QZPresetGameItem>& type) {
  type.Base<PresetGameItem>()
      .Field("_morphs", &QZPresetGameItem::_morphs)
      .Field("_bodyMask", &QZPresetGameItem::_bodyMask)
      .Field("_leftLegVisibility", &QZPresetGameItem::_leftLegVisibility)
      .Field("_rightLegVisibility", &QZPresetGameItem::_rightLegVisibility)
      .Field("_legsVisible", &QZPresetGameItem::_legsVisible)
      .Field("_addons", &QZPresetGameItem::_addons)
      .Field("_tags", &QZPresetGameItem::_tags)
      .Field("_presetTags", &QZPresetGameItem::_presetTags);
}

}  // namespace nelva
