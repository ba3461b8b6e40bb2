/*
 * The override builds the items from the careers instead of the catalogue, then joins the base
 * class's path at `Subscribe`.
 */
#include "game/items/dressup/multi_preset_filler_by_character.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/items/careers/nv_preset_game_item.h"

namespace nelva {

void MultiPresetFillerByCharacter::Describe(engine::TypeBuilder<MultiPresetFillerByCharacter>& type) {
  type.Base<MultiPresetFiller>()
      .Field("_nvCharSpawner", &MultiPresetFillerByCharacter::_nvCharSpawner)
      .Field("_outfitsManager", &MultiPresetFillerByCharacter::_outfitsManager)
      .Field("_character", &MultiPresetFillerByCharacter::_character);
}

void MultiPresetFillerByCharacter::PrepareAndFill(engine::Ref<PresetCategoryAsset> /*category*/) {
  // Items are appended below, so those of the last fill must go first.
  itemsToFill.clear();
  // The spawner's character is kept once found; a later change of character needs `_character` to
  // be set again.
  if (!_character && _nvCharSpawner) _character = engine::Ref<GameItem>(_nvCharSpawner->CurrentCharacter().Get());
  for (const engine::Ref<OutfitGameItem>& career : _outfitsManager->Outfits()) {
    if (const engine::Ref<NVPresetGameItem> outfit = career->GetOutfit(_character)) itemsToFill.emplace_back(outfit.Get());
  }
  if (itemsToFill.empty()) engine::Log::Warning("There are not items to fill");
  Subscribe();
}

}  // namespace nelva
