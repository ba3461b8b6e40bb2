#pragma once
// A spawner of characters by definition: instantiates a character template, loads it with a definition and keeps
// every character it made under `Parent`. The copy starts inactive, so that nothing of it runs before its
// definition is set; it is shown by whoever hears `spawned`. `Parent` is set at run time and may be null (the
// characters then stay at the scene's root).

#include "engine/content/template.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/common/described_asset.h"
#include "game/items/characters/game_character.h"
#include "game/items/dressing/character_definition_asset.h"

namespace nelva {

class GameCharacterSpawner : public DescribedAsset {
 public:
  using Spawned = GameCharacter::LoadCallback;

  static void Describe(engine::TypeBuilder<GameCharacterSpawner>& type);

  /// The new character, or null (and `asyncLoad` false) without a template or when its root is no game
  /// character. `spawned` hears the character's dressing plug-in once it has dressed.
  engine::Ref<GameCharacter> SpawnCharacter(engine::Ref<engine::Template> characterTemplate,
                                            engine::Ref<CharacterDefinitionAsset> definition, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Ref<engine::SceneObject> parent, Spawned spawned,
                                            bool& asyncLoad);

  engine::Ref<engine::SceneObject> Parent;  ///< run time
};

}  // namespace nelva
