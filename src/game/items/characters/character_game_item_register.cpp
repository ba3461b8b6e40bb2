/*
 * Finds the live character of an item by way of the plug-in registered under that item.
 * `OnSetData` stores the plug-in's unit as a character, and `GetCharacter` returns that stored
 * reference.
 */
#include "game/items/characters/character_game_item_register.h"

#include "engine/content/describe.h"

namespace nelva {

void CharacterGameItemRegisterAsset::Describe(engine::TypeBuilder<CharacterGameItemRegisterAsset>& type) {
  type.Base<AssetRegisterer<CharacterGameItemRegister, CharacterGameItem>>();
}

engine::Ref<GameCharacter> CharacterGameItemRegisterAsset::GetCharacter(engine::Ref<CharacterGameItem> item) const {
  // Checked first, so that `GetInstance` is asked only for items that are registered.
  if (!item || !Exists(item)) return nullptr;
  const CharacterGameItemRegister* registered = GetInstance<CharacterGameItemRegister>(item).Get();
  return registered ? registered->GameCharacter() : nullptr;
}

void CharacterGameItemRegister::Describe(engine::TypeBuilder<CharacterGameItemRegister>& type) {
  type.Base<UnitPluginRegistered<CharacterGameItemRegisterAsset, CharacterGameItemRegister, CharacterGameItem>>().Field(
      "_gameCharacter", &CharacterGameItemRegister::_gameCharacter);
}

// The cast gives null for another kind of unit, so an item can be registered and still have no
// character.
void CharacterGameItemRegister::OnSetData() { _gameCharacter = dynamic_cast<nelva::GameCharacter*>(Unit().Get()); }

}  // namespace nelva
