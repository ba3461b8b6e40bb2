/*
 * The component's step finds the hair record for the entity's character definition and passes it
 * to the `missing_hair` template, which reads the request in progress and appends at most one hair
 * id to it. The template body lives here, not in the header, so each pair type that uses it needs
 * its own explicit instantiation below. A pair type only has to offer `outfit` and `hair`.
 */
#include "game/items/dressing_extras/nv_missing_hair_replacer.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/items/dressing_extras/nv_simple_missing_hair_replacer.h"

namespace nelva {

namespace missing_hair {

// A null preset counts as not using the slot, so the caller can pass a lookup or cast result
// without checking it.
bool UsesSlot(const PresetGameItem* preset, const engine::Ref<BodySlotAsset>& slot) {
  if (!preset) return false;
  const auto& slots = preset->UsedSlots();
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

template <class Pair>
void SetHairIfMissing(DressableEntity& dressable, PresetsListAsset& presets, const engine::Ref<BodySlotAsset>& hairSlot,
                      const std::vector<Pair>* pairs, const engine::Ref<QZPresetGameItem>& defaultHair) {
  DressableEntity::DressingData* request = dressable.CurrentDressingData();
  if (!request) return;
  for (const std::string& kept : request->allPresets) {
    if (UsesSlot(dynamic_cast<QZPresetGameItem*>(presets.GetPresetGameItem(kept)), hairSlot)) return;
  }
  // These pointers serve to match the outfits of the pairs. The whole list is read before a hair
  // is chosen, because a later preset may fill the slot itself.
  std::vector<const PresetGameItem*> loading;
  for (const std::string& id : request->presetTemplatesList) {
    const PresetGameItem* preset = presets.GetPresetGameItem(id);
    if (!preset) continue;
    if (UsesSlot(preset, hairSlot)) return;
    loading.push_back(preset);
  }
  engine::Log::Info("hair is needed");
  // No record for the character: it has no hair to be given.
  if (!pairs) return;
  std::string hair;
  // The order of the pairs decides, not the order of the request: with pairs (A, h1), (B, h2) and
  // a request for B then A, the hair is h1. A pair without a hair is passed over, and one without
  // an outfit never matches, since `loading` holds no null.
  for (const Pair& pair : *pairs) {
    if (pair.hair && std::find(loading.begin(), loading.end(), pair.outfit.Get()) != loading.end()) {
      hair = pair.hair->GameItemID();
      break;
    }
  }
  if (hair.empty() && defaultHair) hair = defaultHair->GameItemID();
  if (!hair.empty()) request->presetTemplatesList.push_back(hair);
  engine::Log::Info("found hair");
}

template void SetHairIfMissing(DressableEntity&, PresetsListAsset&, const engine::Ref<BodySlotAsset>&,
                               const std::vector<NVMissingHairReplacer::HairPresetPair>*, const engine::Ref<QZPresetGameItem>&);
// The simple replacer calls the template from another source file, so linking depends on this
// instantiation.
template void SetHairIfMissing(DressableEntity&, PresetsListAsset&, const engine::Ref<BodySlotAsset>&,
                               const std::vector<NVSimpleMissingHairReplacer::HairPresetPair>*,
                               const engine::Ref<QZPresetGameItem>&);

}  // namespace missing_hair

void NVMissingHairReplacer::HairPresetPair::Describe(engine::TypeBuilder<HairPresetPair>& type) {
  type.Field("outfit", &HairPresetPair::outfit).Field("hair", &HairPresetPair::hair);
}

void NVMissingHairReplacer::DefaultHairPresetByDefinition::Describe(engine::TypeBuilder<DefaultHairPresetByDefinition>& type) {
  type.Field("definition", &DefaultHairPresetByDefinition::definition)
      .Field("specificHairsByPresets", &DefaultHairPresetByDefinition::specificHairsByPresets)
      .Field("defaultHairPreset", &DefaultHairPresetByDefinition::defaultHairPreset);
}

void NVMissingHairReplacer::Describe(engine::TypeBuilder<NVMissingHairReplacer>& type) {
  type.Base<engine::Component>()
      .Field("_hairsByDef", &NVMissingHairReplacer::_hairsByDef)
      .Field("_hairSlot", &NVMissingHairReplacer::_hairSlot)
      .Field("_dressable", &NVMissingHairReplacer::_dressable)
      .Field("_presetsListAsset", &NVMissingHairReplacer::_presetsListAsset)
      .Method("SetHairIfMissing", &NVMissingHairReplacer::SetHairIfMissing);
}

void NVMissingHairReplacer::SetHairIfMissing() {
  if (!_dressable || !_presetsListAsset) return;
  const DefaultHairPresetByDefinition* record = nullptr;
  // The first record of a definition wins. With none, the null list makes the template return
  // without using a default.
  for (const DefaultHairPresetByDefinition& byDefinition : _hairsByDef) {
    if (byDefinition.definition == _dressable->CharacterDefinition()) {
      record = &byDefinition;
      break;
    }
  }
  missing_hair::SetHairIfMissing(*_dressable, *_presetsListAsset, _hairSlot, record ? &record->specificHairsByPresets : nullptr,
                                 record ? record->defaultHairPreset : nullptr);
}

}  // namespace nelva
