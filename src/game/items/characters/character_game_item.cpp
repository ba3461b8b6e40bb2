/*
 * Describes the character item to the engine, adding its definition to what `GameItem` describes.
 */
#include "game/items/characters/character_game_item.h"

#include "engine/content/describe.h"

namespace nelva {

void CharacterGameItem::Describe(engine::TypeBuilder<CharacterGameItem>& type) {
  type.Base<GameItem>().Field("_characterDefinition", &CharacterGameItem::_characterDefinition);
}

}  // namespace nelva
