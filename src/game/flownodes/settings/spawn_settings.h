#pragma once
// The settings that spawn a character when their use's window opens. While a character loads, the global INT
// variable `_loadingCharactersVar` counts it: 1 is added before the spawner is asked and taken off when the
// spawner reports the character dressed, which also shows it. A spawn that never completes leaves the count up.
// Graphs wait for the count with EvalVarIntCondition.

#include "engine/core/ref.h"
#include "game/flow/graph/state_setting_asset.h"
#include "game/flow/timeline/scene_action_reference_list_asset.h"
#include "game/flow/variables/var_asset.h"
#include "game/flownodes/content_parameter.h"
#include "game/items/careers/character_config.h"
#include "game/items/characters/game_character_spawner.h"
#include "game/items/characters/game_item_character_spawner.h"

namespace nelva {

/// Spawns the template in values[0] dressed by the definition in values[1], at the pose of the scene object
/// values[3] names and under the one values[2] names; both are looked up in `_sceneActionList`.
class LoadCharacterSetting : public StateSettingAsset {
 public:
  static void Describe(engine::TypeBuilder<LoadCharacterSetting>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  void EnterExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                           float nTime) override;

  ContentParameters _params{ContentParameter(VarType::OBJECT, "GameCharacter", false, {}),
                            AssetParameter("CharacterDefinitionAsset", "CharacterDefinitionAsset"),
                            AssetParameter("SceneActionReferenceIDAsset", "SceneActionReferenceIDAsset")};
  engine::Ref<GameCharacterSpawner> _charSpawner;
  engine::Ref<SceneActionReferenceListAsset> _sceneActionList;
  engine::Ref<VarAsset> _loadingCharactersVar;

 private:
  void OnCharacterReady(engine::Ref<DressableEntity> entity);
};

/// Spawns the character that `_charSpawner` holds as current through `_selected`, at the position of the scene
/// object `_content` names, with no rotation, under it.
class SpawnCharNSK : public StateSettingAsset {
 public:
  static void Describe(engine::TypeBuilder<SpawnCharNSK>& type);
  std::span<IContentParameter* const> Parameters() override { return _params.View(); }
  void EnterExecutionRange(SMNodeBase& node, ISMPlayer& data, const UseValues& values, const TimeRangeData& window, float time,
                           float nTime) override;

  engine::Ref<GameItemCharacterSpawner> _selected;
  engine::Ref<CharacterConfig> _charSpawner;
  engine::Ref<CharacterGameItem> currentCharacter;  ///< not used
  engine::Ref<SceneActionReferenceListAsset> _sceneActionList;
  engine::Ref<SceneActionReferenceIDAsset> _content;
  ContentParameters _params{};
  engine::Ref<VarAsset> _loadingCharactersVar;

 private:
  void OnCharacterReady(engine::Ref<DressableEntity> entity);
};

}  // namespace nelva
