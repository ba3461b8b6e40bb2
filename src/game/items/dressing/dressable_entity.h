#pragma once
// The unit plug-in that dresses a character. A request is a list of preset identifiers: the entity completes it
// with linked presets, works out which worn presets must come off because a requested one needs their body slots,
// keeps worn presets that are requested again, fills slots that would stay empty with default presets, loads the
// rest through a pool of loading handlers, and then takes off the replaced presets and puts on the loaded ones.
// The request runs through the authored dress sequence, whose steps call `CompilePresetsList`,
// `LoadPresetsAsync` (waiting for its completion) and `FinishDressItem`; product steps in between work on the
// request record (`CurrentDressingData`, null outside a request).
//
// Every request that starts also ends: one that cannot be loaded (a preset that does not exist, a template that
// fails) logs why, changes nothing worn and still raises its events and answers `Load`. A request made while
// another is running, or from one of its event listeners, waits and runs after it, in the order made. The entity
// wears at most one object per preset identifier. Worn preset objects and the idle handlers live under the
// entity's object and go with it.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/flow/sequence.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/items/dressing/preset_dress_handler.h"
#include "game/items/dressing/preset_game_item.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing/presets_list_asset.h"
#include "game/items/dressing/unit_plugin.h"

namespace nelva {

class DressableEntity : public UnitPlugin {
 public:
  enum class LoadingState { NOT_LOADED = 0, LOADING = 1, READY = 2 };

  /// One request's record, made when it starts and dropped when it has been applied.
  class DressingData {
   public:
    static void Describe(engine::TypeBuilder<DressingData>& type);

    std::vector<std::string> presetsBeforeChange;  ///< worn when the request started, in wearing order
    std::vector<std::string> presetsAfterChange;   ///< worn when it finished
    /// To load: the request, completed by linked and default presets, less the presets kept.
    std::vector<std::string> presetTemplatesList;
    std::vector<std::string> allPresets;                     ///< worn after the request: presets kept plus presets to load
    std::vector<engine::Ref<PresetGameItem>> items;          ///< the presets loaded, in load order
    std::vector<engine::Ref<PresetObject>> presetTemplates;  ///< their loaded objects, in the same order
    std::vector<std::string> presetsToRemove;                ///< worn presets to take off
    std::vector<engine::Ref<PresetGameItem>> presetLink;     ///< linked presets added to this request
  };

  /// Body slots compare by object id, which stays fixed while the slot asset lives.
  struct SlotOrder {
    bool operator()(const engine::Ref<BodySlotAsset>& a, const engine::Ref<BodySlotAsset>& b) const {
      return a.Id().index != b.Id().index ? a.Id().index < b.Id().index : a.Id().generation < b.Id().generation;
    }
  };
  using LoadCallback = engine::Callback<engine::Ref<DressableEntity>>;

  static void Describe(engine::TypeBuilder<DressableEntity>& type);

  void SetDefinition(engine::Ref<CharacterDefinitionAsset> definition) { _characterDefinition = definition; }
  engine::Ref<CharacterDefinitionAsset> CharacterDefinition() const { return _characterDefinition; }

  /// Keeps `callback`, prepares the skeleton and requests the definition's presets. The callback is answered
  /// once, at the end of the next request that ends, or at once when nothing is to be done (everything worn).
  virtual void Load(LoadCallback callback);
  /// Starts a request, or queues it behind the running one. Skipped when everything is worn already and
  /// `doCheckForDuplicateSet` is set.
  void DressWithPresets(std::vector<std::string> pTemplates);
  /// Requests one preset, only while `READY` and no request waits; otherwise nothing happens.
  void DressWithPreset(std::string preset);
  /// Every identifier, counted with its multiplicity, is worn; an empty list counts as worn.
  bool DressedWith(const std::vector<std::string>& pTemplates) const;
  bool ContainPreset(engine::Ref<PresetGameItem> preset) const;
  /// Takes off everything worn and puts on `ids`, worn presets included; queued like a request while one runs.
  void ResetWithPresets(std::vector<std::string> ids);

  const std::vector<engine::Ref<PresetObject>>& CurrentPresets() const { return currentPresets; }
  /// The running request's record; null outside a request.
  DressingData* CurrentDressingData() const { return _currentDressingData.get(); }
  LoadingState loadingState() const { return _loadingState; }

  // The dress sequence's step actions.
  void StartSequenceItem();
  void CompilePresetsList();
  void LoadPresetsAsync();
  void EndSequenceItem();
  void FinishDressItem();

  /// Takes every transform under the main bone into the bone map; runs once per entity.
  void PrepareBones();
  /// An idle handler from the pool, or a new one under the entity.
  PresetDressHandler* GetDressHandler();
  /// Takes off the worn preset of that identifier; an identifier that is not worn is passed over.
  void RemovePreset(const std::string& id);
  void DressWith(engine::Ref<PresetGameItem> item, PresetObject& presetObject, const std::vector<std::string>& allPresets);

  void OnSetData() override {}

  std::unique_ptr<DressingData> _currentDressingData;
  engine::Ref<DressableEntityGameEvent> _onFinishDress;                                 ///< authored
  engine::Ref<DressableEntityDressGameEvent> _singlePresetDressedEvt;                   ///< authored
  engine::Ref<DressableEntityCompletedGameEvent> _dressableEntityCompletedDressingEvt;  ///< authored
  engine::Ref<engine::SceneObject> _mainBone;                                           ///< authored
  bool _bonesObtained = false;                                                          ///< no operation reads it
  std::vector<engine::Ref<engine::SceneObject>> _bones;                                 ///< no operation reads it
  std::vector<engine::Ref<BodySlotAsset>> _bodySlots;                                   ///< authored, in order
  std::vector<engine::Ref<PresetObject>> currentPresets;                                ///< in the order put on
  engine::Ref<Sequence> _dressSequence;                                                 ///< authored
  LoadingState _loadingState = LoadingState::NOT_LOADED;
  std::vector<engine::Ref<engine::SceneObject>> allBones;  ///< the main bone first, then its descendants
  BoneMap boneMap;
  std::map<std::string, engine::Ref<PresetObject>, std::less<>> presetObjByName;  ///< worn objects by identifier
  engine::Ref<PresetsListAsset> _presetsListAsset;                                ///< authored
  bool _autoBonesInit = false;                                                    ///< authored
  bool _bonesPrepared = false;
  /// Per body slot, the identifier of the preset occupying it; no value when it is free.
  std::map<engine::Ref<BodySlotAsset>, std::optional<std::string>, SlotOrder> occupiedBodySlotByPreset;
  std::vector<std::string> _singleItemList;
  bool doCheckForDuplicateSet = true;
  engine::Ref<engine::Material> _blitMat;            ///< authored; no operation reads it
  engine::Ref<engine::Material> _blitMatRuntime;     ///< its run-time copy, made once when first enabled
  std::set<std::string, std::less<>> presetsResult;  ///< scratch of the slot-conflict computation
  std::vector<engine::Ref<PresetDressHandler>> unusedDressHandlers;
  engine::Ref<engine::Template> _dressHandlerTemplate;  ///< authored: a template whose root is a handler
  engine::Ref<CharacterDefinitionAsset> _characterDefinition;
  LoadCallback _callback;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  /// At the start of every request, before anything is compiled; empty here.
  virtual void OnStartDressWithPresets() {}
  /// After a request has been applied: sets `READY` and answers a waiting `Load`.
  virtual void OnFinishDressWithPresets(const std::vector<engine::Ref<PresetObject>>& presetTemplates);

 private:
  struct PendingRequest {
    std::vector<std::string> ids;
    bool reset = false;
    LoadCallback callback;  ///< the caller of `Load`, when the request is its
  };

  void Request(PendingRequest request);
  void StartRequest(PendingRequest request);
  void RunWaiting();
  void AnswerLoad();
  std::vector<std::string> WornIds() const;
  void DropPresetsWornTwice();
  void PopulateWithLinked();
  /// Starts the loading handlers; false, after logging, when a preset of the request does not exist.
  bool GetPresetInstances();
  void PresetLoaded();
  bool MayBeWorn(const PresetObject& presetObject) const;
  void Discard(const std::vector<engine::Ref<PresetObject>>& loaded);
  void ReturnHandler(engine::Ref<PresetDressHandler> handler);
  static engine::Routine WaitForPresets(engine::Ref<DressableEntity> entity);
  static engine::Routine RunQueued(engine::Ref<DressableEntity> entity);

  std::deque<PendingRequest> _waiting;  ///< requests made during a request, in order
  bool _waitingScheduled = false;       ///< the next frame starts the first waiting request
  bool _resetRequest = false;           ///< the running request takes off everything worn
  int _presetsLoading = 0;
  PresetResults _results;
  std::vector<engine::Ref<PresetDressHandler>> _requestHandlers;  ///< the handlers that load the running request
};

constexpr std::array<engine::EnumName, 3> EnumNames(DressableEntity::LoadingState) {
  return {{{"NOT_LOADED", 0}, {"LOADING", 1}, {"READY", 2}}};
}

}  // namespace nelva
