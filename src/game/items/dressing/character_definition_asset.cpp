/*
 * Registers a character definition with the content system and replaces or copies the references
 * its data record holds.
 */
#include "game/items/dressing/character_definition_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void CharacterDefinitionAsset::CharacterDefinitionData::Describe(engine::TypeBuilder<CharacterDefinitionData>& type) {
  type.Field("_presets", &CharacterDefinitionData::_presets)
      .Field("_features", &CharacterDefinitionData::_features)
      .Field("_skinColor", &CharacterDefinitionData::_skinColor);
}

void CharacterDefinitionAsset::CharacterDefinitionData::PopulateWithPresets(SharedStringList presets) {
  // A null list is ignored, so the pointer that Presets() dereferences unchecked is not replaced
  // by null.
  if (presets) _presets = std::move(presets);
}

void CharacterDefinitionAsset::CharacterDefinitionData::PopulateWithFeatures(SharedStringList features) {
  if (features) _features = std::move(features);
}

void CharacterDefinitionAsset::CharacterDefinitionData::PopulateSkinColor(engine::Ref<ColorGameItem> color) {
  // Unlike the lists, a null colour is stored and clears the one held before.
  _skinColor = color;
}

void CharacterDefinitionAsset::Describe(engine::TypeBuilder<CharacterDefinitionAsset>& type) {
  type.Base<DescribedAsset>()
      .Field("_data", &CharacterDefinitionAsset::_data)
      .Field("_charType", &CharacterDefinitionAsset::_charType);
}

void CharacterDefinitionAsset::CopyTo(CharacterDefinitionAsset& placeToCopy) const {
  // Only these four values are copied; whatever the target holds in its DescribedAsset base stays
  // as it was.
  placeToCopy._charType = _charType;
  placeToCopy._data.PopulateWithPresets(_data._presets);
  placeToCopy._data.PopulateWithFeatures(_data._features);
  placeToCopy._data.PopulateSkinColor(_data._skinColor);
}

}  // namespace nelva
