/*
 * Spawns characters for a graph and keeps a shared count of those still loading. Both settings
 * follow the same path: check the references, find the scene object, add 1 through `Count`, ask
 * the spawner, and let `OnCharacterReady` take the 1 off and show the character. Since the count
 * lives in the global store, several uses that name the same variable add up: two loads take it
 * from 0 to 2, and it is back at 0 once both have reported.
 */
#include "game/flownodes/settings/spawn_settings.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/flow/variables/global_data_save.h"
#include "game/flownodes/use_values.h"

namespace nelva {
namespace {

// Without a variable or a global store the change is dropped silently, and the spawn goes on
// uncounted.
void Count(const engine::Ref<VarAsset>& loading, int change) {
  engine::Ref<GlobalDataSave> store = GlobalDataSave::Instance();
  if (loading && store) store->AddValue(loading, change);
}

// The count drops before the entity is looked at, so a report with no entity, or with a unit that
// is not a `GameCharacter`, still releases a graph that waits for it.
void ShowReady(const engine::Ref<VarAsset>& loading, const engine::Ref<DressableEntity>& entity) {
  Count(loading, -1);
  if (!entity) return;
  if (auto* character = dynamic_cast<GameCharacter*>(entity->Unit().Get())) character->SetVisible(true);
}

/// The transform that `id` names, or null with an error when the list has none under it.
engine::Ref<engine::SceneObject> Transform(const engine::Object& setting, const engine::Ref<SceneActionReferenceListAsset>& list,
                                           const engine::Ref<SceneActionReferenceIDAsset>& id) {
  if (list && id && list->Exists(id)) return list->GetTransform(id);
  engine::Log::Error("{} finds no scene object for {}", setting.DebugName(), id ? id->Name() : std::string("none"));
  return nullptr;
}

}  // namespace

void LoadCharacterSetting::Describe(engine::TypeBuilder<LoadCharacterSetting>& type) {
  type.Base<StateSettingAsset>()
      .Field("_charSpawner", &LoadCharacterSetting::_charSpawner)
      .Field("_sceneActionList", &LoadCharacterSetting::_sceneActionList)
      .Field("_loadingCharactersVar", &LoadCharacterSetting::_loadingCharactersVar);
}

void LoadCharacterSetting::EnterExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues& values, const TimeRangeData&, float,
                                               float) {
  if (!_charSpawner) return;
  engine::Ref<engine::SceneObject> parent = Transform(*this, _sceneActionList, ObjectAt<SceneActionReferenceIDAsset>(values, 2));
  engine::Ref<engine::SceneObject> pose = Transform(*this, _sceneActionList, ObjectAt<SceneActionReferenceIDAsset>(values, 3));
  // Both lookups have run by now, so two bad identifiers give two errors. Leaving before the count
  // is raised matters: no report would come to lower it again.
  if (!parent || !pose) return;
  // Must come before the spawn call: if the spawner reported from inside that call, the count
  // would otherwise dip below its true value.
  Count(_loadingCharactersVar, 1);
  bool asyncLoad = false;
  _charSpawner->SpawnCharacter(ObjectAt<engine::Template>(values, 0), ObjectAt<CharacterDefinitionAsset>(values, 1),
                               pose->Position(), pose->Rotation(), parent,
                               GameCharacterSpawner::Spawned(this, &LoadCharacterSetting::OnCharacterReady), asyncLoad);
}

void LoadCharacterSetting::OnCharacterReady(engine::Ref<DressableEntity> entity) { ShowReady(_loadingCharactersVar, entity); }

void SpawnCharNSK::Describe(engine::TypeBuilder<SpawnCharNSK>& type) {
  type.Base<StateSettingAsset>()
      .Field("_selected", &SpawnCharNSK::_selected)
      .Field("_charSpawner", &SpawnCharNSK::_charSpawner)
      .Field("currentCharacter", &SpawnCharNSK::currentCharacter)
      .Field("_sceneActionList", &SpawnCharNSK::_sceneActionList)
      .Field("_content", &SpawnCharNSK::_content)
      .Field("_loadingCharactersVar", &SpawnCharNSK::_loadingCharactersVar);
}

void SpawnCharNSK::EnterExecutionRange(SMNodeBase&, ISMPlayer&, const UseValues&, const TimeRangeData&, float, float) {
  // The values of the use are ignored here; everything comes from the authored fields, which is
  // why `_params` is empty.
  if (!_selected || !_charSpawner) return;
  engine::Ref<engine::SceneObject> place = Transform(*this, _sceneActionList, _content);
  if (!place) return;
  // Raised only once the place is known, for the same reason as in `LoadCharacterSetting`.
  Count(_loadingCharactersVar, 1);
  bool asyncLoad = false;
  _selected->SpawnCharacter(_charSpawner->CurrentChar(), place->Position(), engine::Quaternion(1, 0, 0, 0), place,
                            GameCharacterSpawner::Spawned(this, &SpawnCharNSK::OnCharacterReady), asyncLoad);
}

void SpawnCharNSK::OnCharacterReady(engine::Ref<DressableEntity> entity) { ShowReady(_loadingCharactersVar, entity); }

}  // namespace nelva
