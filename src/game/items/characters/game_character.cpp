/*
 * Drives a character through two plug-ins: one dresses it and holds its definition, the other
 * decides the layer it is drawn on. `Load` leads from a definition to the start of dressing, while
 * the enable and disable hooks keep the character list in step. The engine's hooks are final and
 * forward to the `OnCharacter...` ones, so subclasses extend those.
 */
#include "game/items/characters/game_character.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/game_character_list_asset.h"

namespace nelva {

void GameCharacter::Describe(engine::TypeBuilder<GameCharacter>& type) {
  type.Base<Unit>()
      .Field("_gameCharacterList", &GameCharacter::_gameCharacterList)
      .Field("_charType", &GameCharacter::_charType)
      .Field("_dressablePlugin", &GameCharacter::_dressablePlugin)
      .Field("_skinnedMeshPlugin", &GameCharacter::_skinnedMeshPlugin)
      .Method("SetVisible", &GameCharacter::SetVisible);
}

engine::Ref<CharacterDefinitionAsset> GameCharacter::CharacterDefinition() const {
  const DressableEntity* dressable = _dressablePlugin.Get();
  return dressable ? dressable->CharacterDefinition() : nullptr;
}

void GameCharacter::SetDefinition(engine::Ref<CharacterDefinitionAsset> charDef) {
  // A null definition keeps the former kind but is still handed to the dressing plug-in.
  if (const CharacterDefinitionAsset* definition = charDef.Get()) _charType = definition->characterType();
  if (DressableEntity* dressable = _dressablePlugin.Get()) dressable->SetDefinition(charDef);
}

void GameCharacter::Load(engine::Ref<CharacterDefinitionAsset> charDef, LoadCallback callback) {
  // The definition goes in before activation, because activating can run the enable hook, which
  // lists the character and feeds its plug-ins; they then meet the new kind and definition. Hiding
  // comes before dressing, so that a half-dressed character is not seen.
  SetDefinition(charDef);
  Owner().SetActive(true);
  SetVisible(false);
  Init();
  // Without a dressing plug-in nothing is loaded and `callback` is not called.
  if (DressableEntity* dressable = _dressablePlugin.Get()) dressable->Load(callback);
}

void GameCharacter::SetVisible(bool v) {
  SkinnedRendererPlugin* visibility = _skinnedMeshPlugin.Get();
  // Without this plug-in there is no layer to follow, so the garments are not moved either.
  if (!visibility) return;
  visibility->SetVisible(v);
  // The garments are worn on the dressing plug-in's object, beside the body: they show and hide with it.
  if (DressableEntity* dressable = _dressablePlugin.Get()) {
    // Reads the layer the body has after the call above, so it must come second.
    SkinnedRendererPlugin::MoveToLayer(dressable->Owner(), visibility->_currentLayer);
  }
}

void GameCharacter::OnWake() { OnCharacterWake(); }
void GameCharacter::OnEnabled() { OnCharacterEnabled(); }
void GameCharacter::OnDisabled() { OnCharacterDisabled(); }

void GameCharacter::OnCharacterWake() {
  // Visible from the first frame until a load hides it.
  if (SkinnedRendererPlugin* visibility = _skinnedMeshPlugin.Get()) visibility->Init();
}

void GameCharacter::OnCharacterEnabled() {
  if (GameCharacterListAsset* list = _gameCharacterList.Get()) list->Register(this);
  FeedPlugins();
}

void GameCharacter::OnCharacterDisabled() {
  if (GameCharacterListAsset* list = _gameCharacterList.Get()) list->Unregister(this);
}

}  // namespace nelva
