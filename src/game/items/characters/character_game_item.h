#pragma once
// A character the player can choose (Nelva or one of her friends), as a game item: it names the character's
// definition, and keys the registry of live characters. The definition may be null for a stand-in.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/common/id_asset.h"
#include "game/foundation/events/event_family.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/dressing/character_definition_asset.h"

namespace nelva {

class CharacterGameItem : public GameItem, public IRegistrableID {
 public:
  static void Describe(engine::TypeBuilder<CharacterGameItem>& type);

  engine::Ref<CharacterDefinitionAsset> CharacterDefinition() const { return _characterDefinition; }

  engine::Ref<CharacterDefinitionAsset> _characterDefinition;
};

class CharacterGameItemGameEvent : public GameEventOf<CharacterGameItemGameEvent, engine::Ref<CharacterGameItem>> {
 public:
  static constexpr std::array kLabels{"characterGameItem"};
};
NELVA_EVENT_COMPANIONS(CharacterGameItemGameEvent)

}  // namespace nelva
