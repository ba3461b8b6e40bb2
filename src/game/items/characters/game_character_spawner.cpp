/*
 * Turns a template into a placed character and starts its load. The copy stays inactive until
 * `Load` activates it, so position, parent and definition are set before its own code runs.
 * `asyncLoad` tells the caller that a load was started, not that it is still going on.
 */
#include "game/items/characters/game_character_spawner.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {

void GameCharacterSpawner::Describe(engine::TypeBuilder<GameCharacterSpawner>& type) { type.Base<DescribedAsset>(); }

engine::Ref<GameCharacter> GameCharacterSpawner::SpawnCharacter(engine::Ref<engine::Template> characterTemplate,
                                                                engine::Ref<CharacterDefinitionAsset> definition,
                                                                engine::Vector3 position, engine::Quaternion rotation,
                                                                engine::Ref<engine::SceneObject> parent, Spawned spawned,
                                                                bool& asyncLoad) {
  // Cleared up front, so that both null returns below report that no load was started.
  asyncLoad = false;
  const engine::Template* source = characterTemplate.Get();
  if (!source) return nullptr;
  engine::Engine& engine = engine::Engine::Current();
  // Built under an inactive holder, the copy wakes only when it is loaded, as a deactivated original's copy would.
  engine::SceneObject* holder = engine.CreateObject("SpawnHolder");
  holder->SetActive(false);
  engine::SceneObject* copy = engine.Instantiate(*source, holder);
  // The copy must be inactive in its own right before it leaves the holder; under an active parent
  // it would otherwise wake without a definition.
  copy->SetActive(false);
  copy->SetParent(parent.Get(), false);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  engine.Destroy(holder);
  GameCharacter* character = copy->GetComponent<GameCharacter>();
  if (!character) {
    engine::Log::Error("Character template {} has no GameCharacter at its root.", source->Name());
    engine.Destroy(copy);
    return nullptr;
  }
  character->Load(definition, spawned);
  // `parent` serves only for placing and loading; the character ends up under the spawner's own
  // `Parent`.
  copy->SetParent(Parent.Get(), true);
  asyncLoad = true;
  return character;
}

}  // namespace nelva
