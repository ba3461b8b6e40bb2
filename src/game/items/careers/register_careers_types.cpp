/*
 * Registers the career, preset, morph and tag types with the engine, each under a fixed dotted
 * name. The names are spelled out as strings and do not follow the C++ namespace, so renaming a
 * class here leaves its registered name as it was.
 */
#include "engine/content/describe.h"
#include "game/items/careers/add_tag_from_outfit.h"
#include "game/items/careers/ar_tag_manager_asset.h"
#include "game/items/careers/character_config.h"
#include "game/items/careers/morph_game_item.h"
#include "game/items/careers/morph_id_asset.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/careers/qz_preset_game_item.h"
#include "game/items/dressing/dressable_entity.h"

namespace nelva {

void RegisterCareersTypes() {
  engine::Register<OutfitGameItem>("NelvaTravel.Dressing.OutfitGameItem");
  engine::Register<OutfitsManager>("NelvaTravel.Dressing.OutfitsManager");
  engine::Register<MorphGameItem>("NelvaTravel.Dressing.MorphGameItem");
  engine::Register<MorphIDAsset>("NelvaTravel.Dressing.MorphIDAsset");
  engine::Register<QZPresetGameItem>("NelvaTravel.Dressing.QZPresetGameItem");
  // The nested records are registered on their own, with the outer type as part of the name.
  engine::Register<QZPresetGameItem::MorphValueData>("NelvaTravel.Dressing.QZPresetGameItem.MorphValueData");
  engine::Register<QZPresetGameItem::SpecificMorphData>("NelvaTravel.Dressing.QZPresetGameItem.SpecificMorphData");
  engine::Register<NVPresetGameItem>("NelvaTravel.Dressing.NVPresetGameItem");

  // These three belong to other name groups than Dressing, and the last one also has a different
  // first part.
  engine::Register<CharacterConfig>("NelvaTravel.GameCharacterSystem.CharacterConfig");
  engine::Register<ARTagManagerAsset>("NelvaTravel.AR.ARTagManagerAsset");
  engine::Register<AddTagFromOutfit>("NelvaTeam.ArTags.AddTagFromOutfit");
}

}  // namespace nelva
