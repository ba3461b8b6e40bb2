/*
 * Spawns the characters of timeline clips in two variants, one by definition and one by character
 * item. A clip's `Fill` copies the shared placement fields into a record and ends with
 * `FillCharacter`, which adds the variant's own. When the clip is entered, the base mixer lets
 * `SpawnPlacement::Of` turn the record into a pose and a parent and hands them to the variant's
 * `SpawnCharacter`, which asks its spawner and passes `Spawned` along to hear of the dressed
 * character.
 */
#include "game/items/characters/spawn_character_tracks.h"

namespace nelva {
namespace {

/// The world pose of an object, or the origin when it is gone.
void PoseOf(const engine::SceneObject* object, SpawnPlacement& placement) {
  // Leaves the placement's defaults: position 0 and the identity rotation.
  if (!object) return;
  placement.position = object->Position();
  placement.rotation = object->Rotation();
}

engine::Ref<engine::SceneObject> Referenced(const SpawnCharacterBaseBehaviour& record,
                                            const engine::Ref<SceneActionReferenceIDAsset>& id) {
  SceneActionReferenceListAsset* list = record.sceneActionRefList.Get();
  // Yields null unless the registry and the id are both given and the id is listed; `GetTransform`
  // is asked only for a listed id.
  return list && id && list->Exists(id) ? list->GetTransform(id) : nullptr;
}

}  // namespace

SpawnPlacement SpawnPlacement::Of(const SpawnCharacterBaseBehaviour& record) {
  SpawnPlacement placement;
  // Parent and pivot are chosen independently: a character can stand at the pose of one object and
  // hang under another. A parent mode of `VECTOR3` matches neither test and leaves no parent.
  if (record.parentMode == PivotMode::TRANSFORM) placement.parent = record.parentTransform;
  if (record.parentMode == PivotMode::SCENEACTIONREF) placement.parent = Referenced(record, record.parentSceneRef);
  switch (record.pivotMode) {
    case PivotMode::TRANSFORM: PoseOf(record.pivotTransform.Get(), placement); break;
    // A point brings no rotation, so a `worldPosition` of (2, 0, 3) gives that position with the
    // identity rotation.
    case PivotMode::VECTOR3: placement.position = record.worldPosition; break;
    case PivotMode::SCENEACTIONREF: PoseOf(Referenced(record, record.pivotSceneRef).Get(), placement); break;
  }
  return placement;
}

void SpawnCharacterDefinitionClip::Describe(engine::TypeBuilder<SpawnCharacterDefinitionClip>& type) {
  type.Base<SpawnCharacterBaseClip<SpawnCharacterDefinitionBehaviour>>()
      .Field("characterTemplate", &SpawnCharacterDefinitionClip::characterTemplate)
      .Field("spawner", &SpawnCharacterDefinitionClip::spawner)
      .Field("charDef", &SpawnCharacterDefinitionClip::charDef);
}

void SpawnCharacterDefinitionClip::FillCharacter(SpawnCharacterDefinitionBehaviour& record) {
  record.spawner = spawner;
  record.charDef = charDef;
  record.characterTemplate = characterTemplate;
}

engine::Ref<GameCharacter> SpawnCharacterDefinitionMixerBehaviour::SpawnCharacter(SpawnCharacterDefinitionBehaviour& input,
                                                                                  engine::Vector3 position,
                                                                                  engine::Quaternion rotation,
                                                                                  engine::Ref<engine::SceneObject> parent,
                                                                                  bool& asyncLoad) {
  // Set before the early return: the mixer passes in `asyncLoadingCharacter`, which starts as true
  // and keeps its value from clip to clip.
  asyncLoad = false;
  GameCharacterSpawner* spawner = input.spawner.Get();
  if (!spawner) return nullptr;
  // The callback is bound to this mixer, whose `Spawned` ends the wait for the character and shows
  // it.
  return spawner->SpawnCharacter(input.characterTemplate, input.charDef, position, rotation, parent,
                                 {this, &SpawnCharacterDefinitionMixerBehaviour::Spawned}, asyncLoad);
}

void SpawnCharacterDefinitionTrack::Describe(engine::TypeBuilder<SpawnCharacterDefinitionTrack>& type) {
  type.Base<SpawnCharacterBaseTrack<SpawnCharacterDefinitionClip, SpawnCharacterDefinitionMixerBehaviour,
                                    SpawnCharacterDefinitionBehaviour>>();
}

void SpawnCharacterGameItemClip::Describe(engine::TypeBuilder<SpawnCharacterGameItemClip>& type) {
  type.Base<SpawnCharacterBaseClip<SpawnCharacterGameItemBehaviour>>()
      .Field("spawner", &SpawnCharacterGameItemClip::spawner)
      .Field("charDef", &SpawnCharacterGameItemClip::charDef);
}

void SpawnCharacterGameItemClip::FillCharacter(SpawnCharacterGameItemBehaviour& record) {
  record.spawner = spawner;
  record.charDef = charDef;
}

engine::Ref<GameCharacter> SpawnCharacterGameItemMixerBehaviour::SpawnCharacter(SpawnCharacterGameItemBehaviour& input,
                                                                                engine::Vector3 position,
                                                                                engine::Quaternion rotation,
                                                                                engine::Ref<engine::SceneObject> parent,
                                                                                bool& asyncLoad) {
  asyncLoad = false;
  GameItemCharacterSpawner* spawner = input.spawner.Get();
  if (!spawner) return nullptr;
  // No template is handed over, since this clip has none; the spawner finds it by the item.
  return spawner->SpawnCharacter(input.charDef, position, rotation, parent,
                                 {this, &SpawnCharacterGameItemMixerBehaviour::Spawned}, asyncLoad);
}

void SpawnCharacterGameItemTrack::Describe(engine::TypeBuilder<SpawnCharacterGameItemTrack>& type) {
  type.Base<SpawnCharacterBaseTrack<SpawnCharacterGameItemClip, SpawnCharacterGameItemMixerBehaviour,
                                    SpawnCharacterGameItemBehaviour>>();
}

}  // namespace nelva
