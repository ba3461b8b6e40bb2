#pragma once
// The unit of a dressable character: it knows its kind, is listed in its character list exactly while enabled
// (so a disabled character is never found there), and loads itself from a character definition by dressing.
// `Load` hides the character before it dresses; only an explicit `SetVisible(true)` shows it again. Hiding moves
// the body and what the dressing plug-in's object wears to the invisible layer. Each time it
// is enabled it first registers and then feeds its plug-ins. The dressing and visibility plug-ins are authored;
// a character without them is an authoring fault, and what needs them is then skipped. The list may be null.

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/skinned_renderer_plugin.h"
#include "game/items/dressing/unit.h"

namespace nelva {

class GameCharacterListAsset;

class GameCharacter : public Unit {
 public:
  using LoadCallback = DressableEntity::LoadCallback;

  static void Describe(engine::TypeBuilder<GameCharacter>& type);

  CharacterDefinitionAsset::CharacterType characterType() const { return _charType; }
  engine::Ref<CharacterDefinitionAsset> CharacterDefinition() const;
  engine::Ref<DressableEntity> DressablePlugin() const { return _dressablePlugin; }

  /// Takes the definition's kind and hands the definition to the dressing plug-in.
  void SetDefinition(engine::Ref<CharacterDefinitionAsset> charDef);
  /// Sets the definition, activates the character, hides it, initialises the unit and dresses it in the
  /// definition's presets; `callback` hears the dressing plug-in when that has finished.
  void Load(engine::Ref<CharacterDefinitionAsset> charDef, LoadCallback callback);
  void SetVisible(bool v);

  engine::Ref<GameCharacterListAsset> _gameCharacterList;
  CharacterDefinitionAsset::CharacterType _charType = CharacterDefinitionAsset::CharacterType::AI;
  engine::Ref<DressableEntity> _dressablePlugin;
  engine::Ref<SkinnedRendererPlugin> _skinnedMeshPlugin;

 protected:
  void OnWake() final;
  void OnEnabled() final;
  void OnDisabled() final;
  /// The character's own work when it wakes, is enabled and is disabled; subclasses call these when they
  /// override them.
  virtual void OnCharacterWake();
  virtual void OnCharacterEnabled();
  virtual void OnCharacterDisabled();
};

}  // namespace nelva
