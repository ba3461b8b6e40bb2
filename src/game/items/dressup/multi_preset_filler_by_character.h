#pragma once
// The dress-up list's filler: whatever the category, it fills the list with the current character's outfit of
// every career, in career order, leaving out careers that have no outfit for that character. The character is the
// one the popup handed over, else the spawner's current character. Lives beside its list; the careers must be set.

#include "engine/core/ref.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressup/multi_preset_filler.h"

namespace nelva {

class MultiPresetFillerByCharacter : public MultiPresetFiller {
 public:
  static void Describe(engine::TypeBuilder<MultiPresetFillerByCharacter>& type);

  void PrepareAndFill(engine::Ref<PresetCategoryAsset> category) override;

  engine::Ref<GameItemCharacterSpawner> _nvCharSpawner;  ///< may be unset
  engine::Ref<OutfitsManager> _outfitsManager;
  engine::Ref<GameItem> _character;  ///< the current character's item, set by the popup
};

}  // namespace nelva
