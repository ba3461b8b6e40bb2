/*
 * One function binds the component, asset and nested data types of the dressing extras to text
 * names. The names are written out by hand, so renaming a C++ class or moving it to another
 * namespace leaves its registered name as it was.
 */
#include "engine/content/describe.h"
#include "game/items/dressing_extras/nelva_travel_specifics_handler.h"
#include "game/items/dressing_extras/nv_game_character.h"
#include "game/items/dressing_extras/nv_game_item_character_spawner.h"
#include "game/items/dressing_extras/nv_missing_hair_replacer.h"
#include "game/items/dressing_extras/nv_simple_missing_hair_replacer.h"

namespace nelva {

void RegisterDressingExtrasTypes() {
  engine::Register<NelvaTravelSpecificsHandler>("NelvaTravel.Dressing.NelvaTravelSpecificsHandler");
  engine::Register<NelvaTravelSpecificsHandler::AnimAddonData>("NelvaTravel.Dressing.NelvaTravelSpecificsHandler.AnimAddonData");
  engine::Register<NVGameCharacter>("NelvaTravel.GameCharacterSystem.NVGameCharacter");
  engine::Register<NVGameItemCharacterSpawner>("NelvaTravel.GameCharacterSystem.NVGameItemCharacterSpawner");
  engine::Register<NVMissingHairReplacer>("NelvaTravel.GameCharacterSystem.NVMissingHairReplacer");
  // A nested type is registered separately from its owner, with the owner's name as prefix. The
  // prefix keeps these two apart from the types of the same short names in
  // `NVSimpleMissingHairReplacer`, which are different C++ types with different fields.
  engine::Register<NVMissingHairReplacer::DefaultHairPresetByDefinition>(
      "NelvaTravel.GameCharacterSystem.NVMissingHairReplacer.DefaultHairPresetByDefinition");
  engine::Register<NVMissingHairReplacer::HairPresetPair>("NelvaTravel.GameCharacterSystem.NVMissingHairReplacer.HairPresetPair");
  engine::Register<NVSimpleMissingHairReplacer>("NelvaTravel.GameCharacterSystem.NVSimpleMissingHairReplacer");
  engine::Register<NVSimpleMissingHairReplacer::DefaultHairPresetByDefinition>(
      "NelvaTravel.GameCharacterSystem.NVSimpleMissingHairReplacer.DefaultHairPresetByDefinition");
  engine::Register<NVSimpleMissingHairReplacer::HairPresetPair>(
      "NelvaTravel.GameCharacterSystem.NVSimpleMissingHairReplacer.HairPresetPair");
}

}  // namespace nelva
