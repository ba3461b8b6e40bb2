/*
 * Makes the outfit to return to a described field, in addition to what the base definition type
 * describes.
 */
#include "game/items/dressing/original_character_definition_asset.h"

#include "engine/content/describe.h"

namespace nelva {

void OriginalCharacterDefinitionAsset::Describe(engine::TypeBuilder<OriginalCharacterDefinitionAsset>& type) {
  type.Base<CharacterDefinitionAsset>().Field("_originalData", &OriginalCharacterDefinitionAsset::_originalData);
}

}  // namespace nelva
