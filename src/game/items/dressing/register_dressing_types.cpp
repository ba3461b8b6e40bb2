/*
 * Registers the dressing's types one after another, each under a fixed string name. Plain types go
 * through Register and the event types through RegisterEventFamily.
 */
#include "game/items/dressing/register_dressing_types.h"

#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/default_preset_game_item.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/items/dressing/original_character_definition_asset.h"
#include "game/items/dressing/preset_category_asset.h"
#include "game/items/dressing/preset_category_button.h"
#include "game/items/dressing/preset_dress_handler.h"
#include "game/items/dressing/preset_game_item.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing/presets_list_asset.h"
#include "game/items/dressing/skinned_renderer_plugin.h"
#include "game/items/dressing/unit.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

// The names are written out by hand and do not follow the C++ namespace, so renaming a class
// leaves its registered name alone, while editing a string changes the name the type is known by.
// Fields and methods are listed in the types' own Describe functions, so adding one needs no
// change here; a new type does.
void RegisterDressingTypes() {
  engine::Register<Unit>("com.ZEK.Units.Unit");
  engine::Register<UnitPlugin>("com.ZEK.Units.UnitPlugin");
  engine::Register<SkinnedRendererPlugin>("com.ZEK.Units.SkinnedRendererPlugin");

  engine::Register<BodySlotAsset>("NelvaTeam.PresetsSystem.BodySlotAsset");
  engine::Register<PresetCategoryAsset>("NelvaTeam.PresetsSystem.PresetCategoryAsset");
  engine::Register<PresetGameItem>("NelvaTeam.PresetsSystem.PresetGameItem");
  engine::Register<DefaultPresetGameItem>("NelvaTeam.PresetsSystem.DefaultPresetGameItem");
  engine::Register<CharacterDefinitionAsset>("NelvaTeam.PresetsSystem.CharacterDefinitionAsset");
  // A nested type is registered separately from the class around it, with the outer name, a dot
  // and its own name; DressingData below follows the same pattern.
  engine::Register<CharacterDefinitionAsset::CharacterDefinitionData>(
      "NelvaTeam.PresetsSystem.CharacterDefinitionAsset.CharacterDefinitionData");
  engine::Register<OriginalCharacterDefinitionAsset>("NelvaTeam.PresetsSystem.OriginalCharacterDefinitionAsset");
  engine::Register<PresetsListAsset>("NelvaTeam.PresetsSystem.PresetsListAsset");
  engine::Register<PresetCategoryButton>("NelvaTeam.PresetsSystem.PresetCategoryButton");

  engine::Register<DressableEntity>("NelvaTeam.PresetsSystem.DressableEntity");
  engine::Register<DressableEntity::DressingData>("NelvaTeam.PresetsSystem.DressableEntity.DressingData");
  // The three event types are registered as families, each call taking the event type and one name
  // for it.
  RegisterEventFamily<DressableEntityGameEvent>("NelvaTeam.PresetsSystem.GameEvents.DressableEntityGameEvent");
  RegisterEventFamily<DressableEntityDressGameEvent>("NelvaTeam.PresetsSystem.GameEvents.DressableEntityDressGameEvent");
  RegisterEventFamily<DressableEntityCompletedGameEvent>("NelvaTeam.PresetsSystem.GameEvents.DressableEntityCompletedGameEvent");
  engine::Register<PresetObject>("NelvaTeam.PresetsSystem.PresetObject");
  engine::Register<PresetDressHandler>("NelvaTeam.PresetsSystem.PresetDressHandler");
}

}  // namespace nelva
