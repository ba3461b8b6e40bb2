#pragma once
// The game's character spawner: before a character is spawned or re-placed, the first preset of its definition
// becomes the outfit of the saved career for that character, so that every character appears in the career last
// chosen. The definition is changed in place: every later use of it sees the career outfit. A recorded instance
// that has been destroyed is forgotten, so that the next request spawns a new one. A data asset that lives for
// the run.

#include <string>

#include "engine/core/ref.h"
#include "game/items/characters/game_item_character_spawner.h"

namespace nelva {

class NVGameItemCharacterSpawner : public GameItemCharacterSpawner {
 public:
  static void Describe(engine::TypeBuilder<NVGameItemCharacterSpawner>& type);

  const std::vector<engine::Ref<CharacterGameItem>>& SpawnedCharacters() const { return _spawnedCharacters; }
  engine::Ref<GameCharacter> LastCharacter() const { return _lastCharacter; }
  const std::map<engine::Ref<CharacterGameItem>, engine::Ref<GameCharacter>, ItemOrder>& InstanceByGameItem() const {
    return _instanceByGameItem;
  }

  engine::Ref<GameCharacter> SpawnCharacter(engine::Ref<CharacterGameItem> item, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Ref<engine::SceneObject> parent, Spawned spawned,
                                            bool& asyncLoading) override;
  /// The outfit to wear: the saved career's outfit for the character, the definition's first preset when nothing
  /// is saved, and empty when the career or its outfit for the character is not found.
  std::string GetCurrentOutfit(const engine::Ref<CharacterGameItem>& item) const;

  engine::Ref<GameCharacter> _lastCharacter;
};

}  // namespace nelva
