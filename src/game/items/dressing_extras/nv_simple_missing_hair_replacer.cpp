/*
 * The component checks that its entity and catalogue are set, then hands its one record to the
 * template shared with `NVMissingHairReplacer`, which does the search and changes the request. No
 * lookup by character definition takes place, so the record type has no definition field.
 */
#include "game/items/dressing_extras/nv_simple_missing_hair_replacer.h"

#include "engine/content/describe.h"
#include "game/items/dressing_extras/nv_missing_hair_replacer.h"

namespace nelva {

void NVSimpleMissingHairReplacer::HairPresetPair::Describe(engine::TypeBuilder<HairPresetPair>& type) {
  type.Field("outfit", &HairPresetPair::outfit).Field("hair", &HairPresetPair::hair);
}

void NVSimpleMissingHairReplacer::DefaultHairPresetByDefinition::Describe(
    engine::TypeBuilder<DefaultHairPresetByDefinition>& type) {
  type.Field("specificHairsByPresets", &DefaultHairPresetByDefinition::specificHairsByPresets)
      .Field("defaultHairPreset", &DefaultHairPresetByDefinition::defaultHairPreset);
}

void NVSimpleMissingHairReplacer::Describe(engine::TypeBuilder<NVSimpleMissingHairReplacer>& type) {
  type.Base<engine::Component>()
      .Field("_hairsByDef", &NVSimpleMissingHairReplacer::_hairsByDef)
      .Field("_hairSlot", &NVSimpleMissingHairReplacer::_hairSlot)
      .Field("_dressable", &NVSimpleMissingHairReplacer::_dressable)
      .Field("_presetsListAsset", &NVSimpleMissingHairReplacer::_presetsListAsset)
      .Method("SetHairIfMissing", &NVSimpleMissingHairReplacer::SetHairIfMissing);
}

void NVSimpleMissingHairReplacer::SetHairIfMissing() {
  if (!_dressable || !_presetsListAsset) return;
  // The address of a member is never null, so the template's exit for a missing record cannot be
  // taken here. With an empty pair list the default hair is still added when the slot would be
  // empty.
  missing_hair::SetHairIfMissing(*_dressable, *_presetsListAsset, _hairSlot, &_hairsByDef.specificHairsByPresets,
                                 _hairsByDef.defaultHairPreset);
}

}  // namespace nelva
