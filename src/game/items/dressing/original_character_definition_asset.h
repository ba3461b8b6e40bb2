#pragma once
// A definition with the outfit to return to: the tutorial's reset dresses the character in its original data
// again. The original data is a record of its own, sharing nothing with the current data unless code makes it.

#include "game/items/dressing/character_definition_asset.h"

namespace nelva {

class OriginalCharacterDefinitionAsset : public CharacterDefinitionAsset {
 public:
  static void Describe(engine::TypeBuilder<OriginalCharacterDefinitionAsset>& type);

  CharacterDefinitionData& OriginalData() { return _originalData; }

  CharacterDefinitionData _originalData;
};

}  // namespace nelva
