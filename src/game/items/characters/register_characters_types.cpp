/*
 * Ties the C++ types of the characters to the names by which content knows them. A single function
 * makes the registrations, grouped into plug-ins and animator assets, game characters, character
 * items with their spawners, and timeline clips and tracks. The names are plain strings,
 * independent of the C++ names: renaming a class leaves its content name as it was, while a
 * changed string no longer matches content written with the old one.
 */
#include "game/items/characters/register_characters_types.h"

#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/items/characters/addon_game_item.h"
#include "game/items/characters/addons_handler.h"
#include "game/items/characters/animation_parameter_asset.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/characters/break_idle_system.h"
#include "game/items/characters/character_action_track.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/character_game_item_register.h"
#include "game/items/characters/character_game_item_spawn_handler.h"
#include "game/items/characters/game_character.h"
#include "game/items/characters/game_character_game_event.h"
#include "game/items/characters/game_character_list_asset.h"
#include "game/items/characters/game_character_spawner.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/characters/movement_animation_handler.h"
#include "game/items/characters/movement_handler.h"
#include "game/items/characters/nv_game_char_state.h"
#include "game/items/characters/scene_action_wait_init_track.h"
#include "game/items/characters/spawn_character_tracks.h"

namespace nelva {

void RegisterCharactersTypes() {
  engine::Register<MovementHandler>("NelvaTeam.MovementSystem.MovementHandler");
  engine::Register<MovementAnimationHandler>("NelvaTeam.MovementSystem.MovementAnimationHandler");
  engine::Register<AnimationStateAsset>("NelvaTeam.AnimationStatesSystem.AnimationStateAsset");
  engine::Register<AnimationParameterAsset>("NelvaTeam.AnimationStatesSystem.AnimationParameterAsset");
  engine::Register<AnimationStatesHandler>("NelvaTeam.AnimationStatesSystem.AnimationStatesHandler");
  // A nested class has a registration of its own, and its content name joins the outer and the
  // inner name with a dot.
  engine::Register<AnimationStatesHandler::AnimationLayerData>(
      "NelvaTeam.AnimationStatesSystem.AnimationStatesHandler.AnimationLayerData");
  engine::Register<AddonPivotAsset>("NelvaTeam.Addons.AddonPivotAsset");
  engine::Register<AddonGameItem>("NelvaTeam.Addons.AddonGameItem");
  engine::Register<AddonsHandler>("NelvaTeam.Addons.AddonsHandler");
  engine::Register<AddonsHandler::AddonData>("NelvaTeam.Addons.AddonsHandler.AddonData");
  // The state switch and the idle breaker, with their nested records, go without the dotted prefix
  // that the other names carry; adding it would give them different content names.
  engine::Register<NVGameCharState>("NVGameCharState");
  engine::Register<NVGameCharState::StateData>("NVGameCharState.StateData");
  engine::Register<BreakIdleSystem>("BreakIdleSystem");
  engine::Register<BreakIdleSystem::BreakIdleData>("BreakIdleSystem.BreakIdleData");

  engine::Register<GameCharacter>("NelvaTeam.GameCharacter.GameCharacter");
  engine::Register<GameCharacterListAsset>("NelvaTeam.GameCharacter.GameCharacterListAsset");
  // Event types go through `RegisterEventFamily` with one name for the family, not through
  // `engine::Register`.
  RegisterEventFamily<GameCharacterGameEvent>("NelvaTeam.GameCharacter.GameCharacterGameEvent");

  engine::Register<CharacterGameItem>("NelvaTeam.CharacterGameItemsFlow.CharacterGameItem");
  RegisterEventFamily<CharacterGameItemGameEvent>("NelvaTeam.CharacterGameItemsFlow.CharacterGameItemGameEvent");
  engine::Register<CharacterGameItemRegister>("NelvaTeam.CharacterGameItemsFlow.CharacterGameItemRegister");
  engine::Register<CharacterGameItemRegisterAsset>("NelvaTeam.CharacterGameItemsFlow.CharacterGameItemRegisterAsset");
  // The base spawner is registered under the definitions' group and its item-based subclass under
  // the items' group, each as a type of its own: definition clips refer to the first, item clips
  // to the second.
  engine::Register<GameCharacterSpawner>("NelvaTeam.CharacterDefinitionsFlow.GameCharacterSpawner");
  engine::Register<GameItemCharacterSpawner>("NelvaTeam.CharacterGameItemsFlow.GameItemCharacterSpawner");
  // The element type of `characterDatas`, the authored list that pairs items with templates.
  engine::Register<GameItemCharacterSpawner::TemplateByGameItem>(
      "NelvaTeam.CharacterGameItemsFlow.GameItemCharacterSpawner.TemplateByGameItem");
  engine::Register<CharacterGameItemSpawnHandler>("NelvaTeam.CharacterGameItemsFlow.CharacterGameItemSpawnHandler");

  // Clips and tracks are registered in pairs. The mixers and behaviours of the spawning and
  // waiting tracks have no lines here: they are template arguments of their tracks, and each
  // behaviour record is filled in code by its clip.
  engine::Register<SpawnCharacterDefinitionClip>("NelvaTeam.CharacterDefinitionsFlow.SpawnCharacterDefinitionClip");
  engine::Register<SpawnCharacterDefinitionTrack>("NelvaTeam.CharacterDefinitionsFlow.SpawnCharacterDefinitionTrack");
  engine::Register<SceneActionWaitInitClip>("NelvaTeam.CharacterDefinitionsFlow.SceneActionWaitInitClip");
  engine::Register<SceneActionWaitInitTrack>("NelvaTeam.CharacterDefinitionsFlow.SceneActionWaitInitTrack");
  engine::Register<SpawnCharacterGameItemClip>("NelvaTeam.CharacterGameItemsFlow.SpawnCharacterGameItemClip");
  engine::Register<SpawnCharacterGameItemTrack>("NelvaTeam.CharacterGameItemsFlow.SpawnCharacterGameItemTrack");
  engine::Register<CharacterActionClip>("NelvaTeam.CharacterGameItemsFlow.CharacterActionClip");
  engine::Register<CharacterActionTrack>("NelvaTeam.CharacterGameItemsFlow.CharacterActionTrack");
}

}  // namespace nelva
