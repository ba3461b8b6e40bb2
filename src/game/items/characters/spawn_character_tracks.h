#pragma once
// The timeline tracks that spawn a character when their clip is entered, by definition or by character item, at a
// pose and under a parent given as a scene object, a point, or a scene reference. A clip holds its timeline at
// its end until the character it spawned has dressed; a character that the spawner reuses is reported at once
// and does not hold. Every spawned character is shown when it has dressed. A spawner that answers with nothing
// logs "c is null" and does not hold. The pivot and parent objects and the references may be null: the origin,
// or no parent, is used.

#include <map>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/flow/timeline/base_timeline_clip.h"
#include "game/flow/timeline/base_timeline_mixer_behaviour.h"
#include "game/flow/timeline/base_timeline_track.h"
#include "game/flow/timeline/scene_action_reference_id_asset.h"
#include "game/flow/timeline/scene_action_reference_list_asset.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/game_character.h"
#include "game/items/characters/game_character_spawner.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressing/character_definition_asset.h"

namespace nelva {

enum class PivotMode { TRANSFORM = 0, VECTOR3 = 1, SCENEACTIONREF = 2 };

constexpr std::array<engine::EnumName, 3> EnumNames(PivotMode) {
  return {{{"TRANSFORM", 0}, {"VECTOR3", 1}, {"SCENEACTIONREF", 2}}};
}

class SpawnCharacterBaseBehaviour : public BaseTimelineBehaviour {
 public:
  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
  engine::Ref<engine::SceneObject> parentTransform;
  PivotMode parentMode = PivotMode::TRANSFORM;
  engine::Ref<SceneActionReferenceIDAsset> parentSceneRef;
  engine::Ref<engine::SceneObject> pivotTransform;
  PivotMode pivotMode = PivotMode::TRANSFORM;
  engine::Vector3 worldPosition{0};
  engine::Ref<SceneActionReferenceIDAsset> pivotSceneRef;
};

/// The clip's scene objects are names of the timeline player's scene references, resolved per build.
template <class T>
class SpawnCharacterBaseClip : public BaseTimelineClip<T> {
 public:
  static void Describe(engine::TypeBuilder<SpawnCharacterBaseClip>& type) {
    type.template Base<BaseTimelineClip<T>>()
        .Field("sceneActionRefList", &SpawnCharacterBaseClip::sceneActionRefList)
        .Field("parentTransform", &SpawnCharacterBaseClip::parentTransform)
        .Field("parentMode", &SpawnCharacterBaseClip::parentMode)
        .Field("parentSceneRef", &SpawnCharacterBaseClip::parentSceneRef)
        .Field("pivotTransform", &SpawnCharacterBaseClip::pivotTransform)
        .Field("pivotSceneRef", &SpawnCharacterBaseClip::pivotSceneRef)
        .Field("worldPosition", &SpawnCharacterBaseClip::worldPosition)
        .Field("pivotMode", &SpawnCharacterBaseClip::pivotMode);
  }

  void Fill(T& record, const engine::TimelineClip&, engine::TimelinePlayer& resolver) override {
    record.sceneActionRefList = sceneActionRefList;
    record.parentTransform = parentTransform.empty() ? nullptr : resolver.GetReferenceValue(parentTransform);
    record.parentMode = parentMode;
    record.parentSceneRef = parentSceneRef;
    record.pivotTransform = pivotTransform.empty() ? nullptr : resolver.GetReferenceValue(pivotTransform);
    record.pivotMode = pivotMode;
    record.worldPosition = worldPosition;
    record.pivotSceneRef = pivotSceneRef;
    FillCharacter(record);
  }
  /// Copies the fields of the concrete clip.
  virtual void FillCharacter(T& record) = 0;

  engine::Ref<SceneActionReferenceListAsset> sceneActionRefList;
  std::string parentTransform;  ///< a scene reference's name
  PivotMode parentMode = PivotMode::TRANSFORM;
  engine::Ref<SceneActionReferenceIDAsset> parentSceneRef;
  std::string pivotTransform;  ///< a scene reference's name
  engine::Ref<SceneActionReferenceIDAsset> pivotSceneRef;
  engine::Vector3 worldPosition{0};
  PivotMode pivotMode = PivotMode::TRANSFORM;
};

/// Works out the parent and the pose of a clip; the parts shared by every spawning mixer.
struct SpawnPlacement {
  engine::Vector3 position{0};
  engine::Quaternion rotation{1, 0, 0, 0};
  engine::Ref<engine::SceneObject> parent;
  static SpawnPlacement Of(const SpawnCharacterBaseBehaviour& record);
};

template <class T>
class SpawnCharacterBaseMixerBehaviour : public BaseTimelineMixerBehaviour<T> {
 public:
  using Frame = typename BaseTimelineMixerBehaviour<T>::Frame;
  using Controller = typename BaseTimelineMixerBehaviour<T>::Controller;

  void EnterClipPlayMode(int index, const Frame&, Controller&) override {
    T& record = this->GetInput(index);
    if (record.firstFrameExecuted) return;
    record.firstFrameExecuted = true;
    const SpawnPlacement placement = SpawnPlacement::Of(record);
    dressedDuringSpawn = nullptr;
    const engine::Ref<GameCharacter> character =
        SpawnCharacter(record, placement.position, placement.rotation, placement.parent, asyncLoadingCharacter);
    if (!character) engine::Log::Error("c is null");
    // A character with nothing to put on answers within the spawn: it has dressed already and is not waited for.
    if (asyncLoadingCharacter && character && character != dressedDuringSpawn) WaitFor(index, character);
    engine::Log::Info("add event");
  }

  bool DoPauseClipOnEnd() override { return charByIndex.contains(this->selectedIndex); }

  /// The spawn itself; the base spawns nothing.
  virtual engine::Ref<GameCharacter> SpawnCharacter(T& /*input*/, engine::Vector3 /*position*/, engine::Quaternion /*rotation*/,
                                                    engine::Ref<engine::SceneObject> /*parent*/, bool& asyncLoad) {
    asyncLoad = false;
    return nullptr;
  }

  /// Hears a character that has dressed: it is no longer waited for, and is shown.
  void Spawned(engine::Ref<DressableEntity> dressable) {
    const DressableEntity* entity = dressable.Get();
    auto* character = entity && entity->Unit() ? dynamic_cast<GameCharacter*>(entity->Unit().Get()) : nullptr;
    if (!character) return;
    const engine::Ref<GameCharacter> ref(character);
    dressedDuringSpawn = ref;
    if (auto found = indexByChar.find(ref); found != indexByChar.end()) {
      charByIndex.erase(found->second);
      indexByChar.erase(found);
      std::erase(waitsForChar, ref);
    }
    character->SetVisible(true);
  }

  /// Noinline: inlined into the spawn, GCC 12 takes the copied reference for a dangling pointer.
  [[gnu::noinline]] void WaitFor(int index, engine::Ref<GameCharacter> character) {
    waitsForChar.push_back(character);
    indexByChar.insert_or_assign(character, index);
    charByIndex.insert_or_assign(index, character);
  }

  struct CharacterOrder {
    bool operator()(const engine::Ref<GameCharacter>& a, const engine::Ref<GameCharacter>& b) const {
      return a.Id().index != b.Id().index ? a.Id().index < b.Id().index : a.Id().generation < b.Id().generation;
    }
  };

  std::vector<engine::Ref<GameCharacter>> waitsForChar;
  std::map<int, engine::Ref<GameCharacter>> charByIndex;
  std::map<engine::Ref<GameCharacter>, int, CharacterOrder> indexByChar;
  bool asyncLoadingCharacter = true;
  engine::Ref<GameCharacter> dressedDuringSpawn;  ///< the character that dressed last, for a spawn that answers at once
};

template <class T, class T2, class T3>
class SpawnCharacterBaseTrack : public BaseTimelineTrack<T, T2, T3> {
 public:
  static void Describe(engine::TypeBuilder<SpawnCharacterBaseTrack>& type) { type.template Base<BaseTimelineTrack<T, T2, T3>>(); }
  bool HoldsAtClipEnd() const override { return true; }
};

// Spawning by definition.
class SpawnCharacterDefinitionBehaviour : public SpawnCharacterBaseBehaviour {
 public:
  engine::Ref<GameCharacterSpawner> spawner;
  engine::Ref<CharacterDefinitionAsset> charDef;
  engine::Ref<engine::Template> characterTemplate;
};

class SpawnCharacterDefinitionClip : public SpawnCharacterBaseClip<SpawnCharacterDefinitionBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SpawnCharacterDefinitionClip>& type);
  void FillCharacter(SpawnCharacterDefinitionBehaviour& record) override;

  engine::Ref<engine::Template> characterTemplate;
  engine::Ref<GameCharacterSpawner> spawner;
  engine::Ref<CharacterDefinitionAsset> charDef;
};

class SpawnCharacterDefinitionMixerBehaviour : public SpawnCharacterBaseMixerBehaviour<SpawnCharacterDefinitionBehaviour> {
 public:
  engine::Ref<GameCharacter> SpawnCharacter(SpawnCharacterDefinitionBehaviour& input, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Ref<engine::SceneObject> parent,
                                            bool& asyncLoad) override;
};

class SpawnCharacterDefinitionTrack
    : public SpawnCharacterBaseTrack<SpawnCharacterDefinitionClip, SpawnCharacterDefinitionMixerBehaviour,
                                     SpawnCharacterDefinitionBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SpawnCharacterDefinitionTrack>& type);
};

// Spawning by character item.
class SpawnCharacterGameItemBehaviour : public SpawnCharacterBaseBehaviour {
 public:
  engine::Ref<GameItemCharacterSpawner> spawner;
  engine::Ref<CharacterGameItem> charDef;
};

class SpawnCharacterGameItemClip : public SpawnCharacterBaseClip<SpawnCharacterGameItemBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SpawnCharacterGameItemClip>& type);
  void FillCharacter(SpawnCharacterGameItemBehaviour& record) override;

  engine::Ref<GameItemCharacterSpawner> spawner;
  engine::Ref<CharacterGameItem> charDef;
};

class SpawnCharacterGameItemMixerBehaviour : public SpawnCharacterBaseMixerBehaviour<SpawnCharacterGameItemBehaviour> {
 public:
  engine::Ref<GameCharacter> SpawnCharacter(SpawnCharacterGameItemBehaviour& input, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Ref<engine::SceneObject> parent,
                                            bool& asyncLoad) override;
};

class SpawnCharacterGameItemTrack
    : public SpawnCharacterBaseTrack<SpawnCharacterGameItemClip, SpawnCharacterGameItemMixerBehaviour,
                                     SpawnCharacterGameItemBehaviour> {
 public:
  static void Describe(engine::TypeBuilder<SpawnCharacterGameItemTrack>& type);
};

}  // namespace nelva
