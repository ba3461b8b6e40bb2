/*
 * Changes what a character wears, one request at a time. StartRequest makes a DressingData record,
 * CompilePresetsList works out what comes off, what to load and which defaults fill the gaps,
 * LoadPresetsAsync starts one handler per preset, and FinishDressItem swaps the pieces and raises
 * the events. An authored sequence drives the steps or, without one, they follow each other
 * directly. The record marks a request as running: while it exists, Request queues newcomers in
 * _waiting. The worn state is spread over currentPresets, presetObjByName and
 * occupiedBodySlotByPreset, which RemovePreset and DressWith must change together.
 */
#include "game/items/dressing/dressable_entity.h"

#include <algorithm>
#include <utility>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/common/routine_helper.h"

namespace nelva {
namespace {

using Ids = std::vector<std::string>;

bool Contains(const Ids& list, const std::string& id) { return std::find(list.begin(), list.end(), id) != list.end(); }

/// Keeps the first occurrence of every identifier, in order.
void Distinct(Ids& list) {
  // The membership test has to come before the move, because a moved-from string no longer holds
  // its identifier. [b, a, b] becomes [b, a].
  Ids seen;
  seen.reserve(list.size());
  for (std::string& id : list) {
    if (!Contains(seen, id)) seen.push_back(std::move(id));
  }
  list = std::move(seen);
}

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const engine::Ref<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void DressableEntity::DressingData::Describe(engine::TypeBuilder<DressingData>& type) {
  type.Field("presetsBeforeChange", &DressingData::presetsBeforeChange)
      .Field("presetsAfterChange", &DressingData::presetsAfterChange)
      .Field("presetTemplatesList", &DressingData::presetTemplatesList)
      .Field("allPresets", &DressingData::allPresets)
      .Field("items", &DressingData::items)
      .Field("presetTemplates", &DressingData::presetTemplates)
      .Field("presetsToRemove", &DressingData::presetsToRemove)
      .Field("presetLink", &DressingData::presetLink);
}

void DressableEntity::Describe(engine::TypeBuilder<DressableEntity>& type) {
  type.Base<UnitPlugin>()
      .Field("_onFinishDress", &DressableEntity::_onFinishDress)
      .Field("_singlePresetDressedEvt", &DressableEntity::_singlePresetDressedEvt)
      .Field("_dressableEntityCompletedDressingEvt", &DressableEntity::_dressableEntityCompletedDressingEvt)
      .Field("_mainBone", &DressableEntity::_mainBone)
      .Field("_bonesObtained", &DressableEntity::_bonesObtained)
      .Field("_bones", &DressableEntity::_bones)
      .Field("_bodySlots", &DressableEntity::_bodySlots)
      .Field("currentPresets", &DressableEntity::currentPresets)
      .Field("_dressSequence", &DressableEntity::_dressSequence)
      .Field("_loadingState", &DressableEntity::_loadingState)
      .Field("allBones", &DressableEntity::allBones)
      .Field("_presetsListAsset", &DressableEntity::_presetsListAsset)
      .Field("_autoBonesInit", &DressableEntity::_autoBonesInit)
      .Field("_bonesPrepared", &DressableEntity::_bonesPrepared)
      .Field("_singleItemList", &DressableEntity::_singleItemList)
      .Field("doCheckForDuplicateSet", &DressableEntity::doCheckForDuplicateSet)
      .Field("_blitMat", &DressableEntity::_blitMat)
      .Field("_dressHandlerTemplate", &DressableEntity::_dressHandlerTemplate)
      .Field("_characterDefinition", &DressableEntity::_characterDefinition)
      .Method("DressWithPresets", &DressableEntity::DressWithPresets)
      .Method("DressWithPreset", &DressableEntity::DressWithPreset)
      .Method("ResetWithPresets", &DressableEntity::ResetWithPresets)
      .Method("SetDefinition", &DressableEntity::SetDefinition)
      .Method("StartSequenceItem", &DressableEntity::StartSequenceItem)
      .Method("CompilePresetsList", &DressableEntity::CompilePresetsList)
      .Method("LoadPresetsAsync", &DressableEntity::LoadPresetsAsync)
      .Method("EndSequenceItem", &DressableEntity::EndSequenceItem)
      .Method("FinishDressItem", &DressableEntity::FinishDressItem)
      .Method("PrepareBones", &DressableEntity::PrepareBones);
}

// Lifecycle.

void DressableEntity::OnWake() {
  _loadingState = LoadingState::NOT_LOADED;
  _singleItemList.assign(1, std::string());
  // Without the automatic start, the first Load or StartRequest prepares the bones instead.
  if (_autoBonesInit) PrepareBones();
}

void DressableEntity::OnEnabled() {
  // Made once: a copy per enabling would pile up for as long as the engine runs.
  if (const engine::Material* source = _blitMat.Get(); source && !_blitMatRuntime) _blitMatRuntime = source->Instantiate();
}

void DressableEntity::OnDestroyed() {
  if (!engine::Engine::Running()) return;
  engine::Engine& running = engine::Engine::Current();
  if (_blitMatRuntime) running.objects.Remove(_blitMatRuntime.Id());
  // Presets loaded for a request that will never be applied wait at the scene root, outside this object.
  if (_results) {
    // Entries whose preset has not arrived yet are null and are passed over.
    for (const engine::Ref<PresetObject>& loaded : *_results) {
      if (PresetObject* live = loaded.Get()) running.Destroy(&live->Owner());
    }
  }
  _waiting.clear();
}

// Requests.

void DressableEntity::Load(LoadCallback callback) {
  PrepareBones();
  // A missing definition counts as an empty list, not as an error.
  const CharacterDefinitionAsset* definition = _characterDefinition.Get();
  Request({definition ? definition->Data().Presets() : Ids{}, false, callback});
}

void DressableEntity::DressWithPresets(std::vector<std::string> pTemplates) { Request({std::move(pTemplates)}); }

void DressableEntity::DressWithPreset(std::string preset) {
  // A single preset is dropped, not queued, while another request runs or waits, and also before
  // the first request has finished, since only then does the state become READY.
  if (_loadingState != LoadingState::READY || _currentDressingData || !_waiting.empty()) return;
  _singleItemList.clear();
  _singleItemList.push_back(std::move(preset));
  DressWithPresets(_singleItemList);
}

void DressableEntity::ResetWithPresets(std::vector<std::string> ids) { Request({std::move(ids), true}); }

void DressableEntity::Request(PendingRequest request) {
  // A request made while another runs (its event listeners included) must not replace the running record,
  // which the steps still read; it waits for its turn.
  if (_currentDressingData || !_waiting.empty()) {
    // Checking _waiting as well as the record keeps arrival order: between two requests the record
    // is already gone while older requests still wait for their frame.
    _waiting.push_back(std::move(request));
    return;
  }
  StartRequest(std::move(request));
}

void DressableEntity::StartRequest(PendingRequest request) {
  PrepareBones();
  // A reset skips this test, so it reloads even a set that is already worn.
  if (!request.reset && doCheckForDuplicateSet && DressedWith(request.ids)) {
    // Nothing to do, and so nothing raised; a caller of `Load` is still answered rather than left waiting.
    if (request.callback) request.callback(this);
    return;
  }
  _callback = request.callback;
  _resetRequest = request.reset;
  _currentDressingData = std::make_unique<DressingData>();
  _currentDressingData->presetTemplatesList = std::move(request.ids);
  // Taken before any step runs, because the completed event reports this list beside the one after
  // the change.
  _currentDressingData->presetsBeforeChange = WornIds();
  if (Sequence* sequence = _dressSequence.Get()) {
    sequence->Run();
  } else {
    // Without an authored sequence the three steps run by themselves.
    CompilePresetsList();
    LoadPresetsAsync();
  }
}

engine::Routine DressableEntity::RunQueued(engine::Ref<DressableEntity> entity) {
  // A frame later, so that the request that finished is out of its sequence's step before a new run starts.
  co_await engine::NextFrame{};
  // The entity may be destroyed during the wait, so it is looked up again through its reference.
  if (DressableEntity* live = entity.Get()) live->RunWaiting();
}

void DressableEntity::RunWaiting() {
  _waitingScheduled = false;
  // A request whose presets are already worn returns from StartRequest without a record, and the
  // loop goes on to the next one. A request that finishes within the call schedules a new routine
  // if others wait, and _waitingScheduled then stops the loop so that the two do not both drain
  // the queue.
  while (!_currentDressingData && !_waiting.empty() && !_waitingScheduled) {
    PendingRequest next = std::move(_waiting.front());
    _waiting.pop_front();
    StartRequest(std::move(next));
  }
}

void DressableEntity::AnswerLoad() {
  // The stored callback is cleared before the call, so one Load is answered once. The running
  // record still exists at this point, so a request made from inside the callback is queued.
  const LoadCallback callback = _callback;
  _callback = {};
  callback(this);
}

// Tests whether the worn presets cover the request, not whether the two are equal. With A and B
// worn, a request for A passes and a request for A, A fails, because the first A uses up the only
// match. An empty request passes.
bool DressableEntity::DressedWith(const std::vector<std::string>& pTemplates) const {
  Ids worn = WornIds();
  for (const std::string& id : pTemplates) {
    auto found = std::find(worn.begin(), worn.end(), id);
    if (found == worn.end()) return false;
    // Each worn preset covers one occurrence.
    worn.erase(found);
  }
  return true;
}

bool DressableEntity::ContainPreset(engine::Ref<PresetGameItem> preset) const {
  return std::any_of(currentPresets.begin(), currentPresets.end(),
                     [&](const engine::Ref<PresetObject>& worn) { return worn && worn->PresetGameItem() == preset; });
}

// The scene object's name serves as the preset's identifier. The name map and the occupied slots
// use the same name, so renaming a worn object would break every later match. Destroyed objects
// are left out.
std::vector<std::string> DressableEntity::WornIds() const {
  Ids ids;
  ids.reserve(currentPresets.size());
  for (const engine::Ref<PresetObject>& worn : currentPresets) {
    if (const PresetObject* live = worn.Get()) ids.push_back(live->Owner().Name());
  }
  return ids;
}

// The dress sequence's steps.

void DressableEntity::StartSequenceItem() { engine::Log::Info("started sequence item"); }

void DressableEntity::EndSequenceItem() {
  engine::Log::Info("ended sequence item");
  // With a sequence the step only reports itself complete; without one, control goes straight on
  // to the finish.
  if (Sequence* sequence = _dressSequence.Get()) {
    sequence->ItemComplete();
  } else {
    FinishDressItem();
  }
}

void DressableEntity::CompilePresetsList() {
  DressingData* data = _currentDressingData.get();
  if (!data) {
    engine::Log::Warning("{}: CompilePresetsList outside a request", DebugName());
    return;
  }
  _loadingState = LoadingState::LOADING;
  OnStartDressWithPresets();
  Ids& request = data->presetTemplatesList;
  Distinct(request);
  // This must come before the slot work below, because isLinked reads the presetLink list filled
  // here.
  PopulateWithLinked();
  data->allPresets.clear();
  data->presetsToRemove.clear();
  const PresetsListAsset& catalogue = *_presetsListAsset;
  auto isLinked = [&](const PresetGameItem* preset) { return Holds(data->presetLink, engine::Ref<PresetGameItem>(preset)); };

  // Slot conflicts: what occupies a slot that a requested preset needs comes off, with its linked presets.
  if (_resetRequest) {
    // Pieces that are requested again come off too and are loaded afresh: DropPresetsWornTwice
    // lets a worn identifier through when it is listed for removal.
    data->presetsToRemove = WornIds();
  } else {
    for (const std::string& id : request) {
      const PresetGameItem* preset = catalogue.GetPresetGameItem(id);
      // Linked presets take no part in slot conflicts. An unknown identifier is only skipped here;
      // GetPresetInstances reports it later and fails the request.
      if (!preset || isLinked(preset)) continue;
      presetsResult.clear();
      Ids occupants;
      for (const engine::Ref<BodySlotAsset>& slot : preset->UsedSlots()) {
        auto occupied = occupiedBodySlotByPreset.find(slot);
        if (occupied == occupiedBodySlotByPreset.end() || !occupied->second) continue;
        // A worn preset may hold several of the needed slots; the set lets it through once, while
        // the vector keeps the order in which the occupants were found.
        if (presetsResult.insert(*occupied->second).second) occupants.push_back(*occupied->second);
      }
      for (std::string& occupant : occupants) {
        if (!Contains(data->presetsToRemove, occupant)) data->presetsToRemove.push_back(std::move(occupant));
      }
    }
    // The count is fixed before the loop because the loop appends to the same list. Links are
    // therefore followed one level deep: with [coat] listed and coat linked to buttons, the list
    // becomes [coat, buttons] and buttons is not expanded.
    const std::size_t removed = data->presetsToRemove.size();
    for (std::size_t i = 0; i < removed; ++i) {
      const PresetGameItem* preset = catalogue.GetPresetGameItem(data->presetsToRemove[i]);
      if (!preset) continue;
      for (const engine::Ref<PresetGameItem>& linked : preset->Linked()) {
        if (linked) data->presetsToRemove.push_back(linked->GameItemID());
      }
    }
    Distinct(data->presetsToRemove);

    // Kept: a worn preset that is requested again stays on and is not loaded again.
    for (std::size_t i = data->presetsToRemove.size(); i-- > 0;) {
      // Walking backwards keeps the remaining indices valid after an erase. With removals [hat,
      // coat, boots] and a request for [coat, belt], coat leaves both lists: hat and boots come
      // off, and only belt is still to load.
      auto requested = std::find(request.begin(), request.end(), data->presetsToRemove[i]);
      if (requested == request.end()) continue;
      request.erase(requested);
      data->presetsToRemove.erase(data->presetsToRemove.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // The full outfit starts with what stays on; LoadPresetsAsync appends what it is about to load.
  for (std::string& id : WornIds()) {
    if (!Contains(data->presetsToRemove, id)) data->allPresets.push_back(std::move(id));
  }

  // Occupied slots after the request: those of the worn presets, less those of the presets coming off, plus those
  // of the requested ones.
  std::vector<engine::Ref<BodySlotAsset>> occupied;
  // Slots are added once per worn preset, duplicates included, so that taking a preset out below
  // erases just its own share. If two worn presets cover one slot and one of them comes off, the
  // slot still counts as occupied.
  for (const engine::Ref<PresetObject>& worn : currentPresets) {
    const PresetObject* live = worn.Get();
    const PresetGameItem* preset = live ? live->PresetGameItem().Get() : nullptr;
    if (preset) occupied.insert(occupied.end(), preset->UsedSlots().begin(), preset->UsedSlots().end());
  }
  for (const std::string& id : data->presetsToRemove) {
    // The worn object's own item is preferred, and the catalogue serves identifiers that have no
    // live object, such as a linked preset that is not worn.
    auto worn = presetObjByName.find(id);
    const PresetGameItem* preset =
        worn != presetObjByName.end() && worn->second ? worn->second->PresetGameItem().Get() : catalogue.GetPresetGameItem(id);
    if (!preset) continue;
    for (const engine::Ref<BodySlotAsset>& slot : preset->UsedSlots()) {
      if (auto found = std::find(occupied.begin(), occupied.end(), slot); found != occupied.end()) occupied.erase(found);
    }
  }
  for (const std::string& id : request) {
    const PresetGameItem* preset = catalogue.GetPresetGameItem(id);
    if (!preset || isLinked(preset)) continue;
    for (const engine::Ref<BodySlotAsset>& slot : preset->UsedSlots()) {
      if (!Holds(occupied, slot)) occupied.push_back(slot);
    }
  }

  // Defaults for the slots that would stay empty; one default covering several of them is taken once.
  PresetList defaults;
  for (const engine::Ref<BodySlotAsset>& slot : _bodySlots) {
    // If torso and legs are both empty and one default is returned for both, it enters the list
    // for torso and is skipped for legs. A slot without a default simply stays empty.
    if (Holds(occupied, slot)) continue;
    engine::Ref<PresetGameItem> preset = _presetsListAsset->GetDefaultPresetForSlot(slot);
    if (preset && !Holds(defaults, preset)) defaults.push_back(preset);
  }
  if (!defaults.empty()) {
    engine::Log::Info("missing items: {}", defaults.size());
    for (const engine::Ref<PresetGameItem>& preset : defaults) request.push_back(preset->GameItemID());
  }
  // A default may already be in the request or still be worn, so the list is filtered again after
  // the defaults were added.
  DropPresetsWornTwice();
}

void DressableEntity::PopulateWithLinked() {
  DressingData& data = *_currentDressingData;
  const PresetsListAsset& catalogue = *_presetsListAsset;
  // New identifiers are collected apart, because appending to presetTemplatesList inside the loop
  // could invalidate the iteration. They are added after it, so the links of linked presets are
  // not followed.
  Ids noted;
  for (const std::string& id : data.presetTemplatesList) {
    const PresetGameItem* preset = catalogue.GetPresetGameItem(id);
    if (!preset) continue;
    for (const engine::Ref<PresetGameItem>& linked : preset->Linked()) {
      const PresetGameItem* live = linked.Get();
      if (!live) {
        engine::Log::Error("Missing linked preset in preset {}", id);
        continue;
      }
      // This is reported but not refused: the preset is still recorded as a link, and its slots
      // are ignored when conflicts are worked out.
      if (!live->UsedSlots().empty()) {
        engine::Log::Error(
            "{}: Linked Presets must not contain slots. The occupied slots must be declared in the main preset ({}).",
            live->GameItemID(), id);
      }
      // A linked preset stays a link when it is also asked for by name (a reset lists every piece worn), and one
      // shared by two requested presets is loaded once.
      if (!Holds(data.presetLink, linked)) data.presetLink.push_back(linked);
      if (Contains(data.presetTemplatesList, live->GameItemID()) || Contains(noted, live->GameItemID())) continue;
      noted.push_back(live->GameItemID());
    }
  }
  data.presetTemplatesList.insert(data.presetTemplatesList.end(), noted.begin(), noted.end());
}

void DressableEntity::DropPresetsWornTwice() {
  // One object per identifier: a preset that stays worn is never loaded a second time, whichever step added it.
  DressingData& data = *_currentDressingData;
  Distinct(data.presetTemplatesList);
  const Ids worn = WornIds();
  // With A and B worn, B listed for removal and a request for A, B and C, this leaves B and C: A
  // stays on as it is, while B is replaced by a new object.
  std::erase_if(data.presetTemplatesList,
                [&](const std::string& id) { return Contains(worn, id) && !Contains(data.presetsToRemove, id); });
}

void DressableEntity::LoadPresetsAsync() {
  DressingData* data = _currentDressingData.get();
  if (!data) {
    engine::Log::Warning("{}: LoadPresetsAsync outside a request", DebugName());
    return;
  }
  DropPresetsWornTwice();
  // Nothing is left to load, so the step ends here without handlers or a waiting routine.
  if (data->presetTemplatesList.empty()) {
    EndSequenceItem();
    return;
  }
  for (const std::string& id : data->presetTemplatesList) {
    // Completed before loading starts, so each per-preset event carries the whole intended outfit
    // and not just the pieces put on so far.
    if (!Contains(data->allPresets, id)) data->allPresets.push_back(id);
  }
  if (!GetPresetInstances()) {
    engine::Log::Error("{}{}", _resetRequest ? "Error resetting character " : "Error dressing character ", Owner().Name());
    // The request ends with nothing loaded, so that nothing worn changes and whoever waits is answered.
    EndSequenceItem();
  }
}

bool DressableEntity::GetPresetInstances() {
  DressingData& data = *_currentDressingData;
  PresetList presets;
  bool complete = true;
  for (const std::string& id : data.presetTemplatesList) {
    PresetGameItem* preset = id.empty() ? nullptr : _presetsListAsset->GetPresetGameItem(id);
    if (!preset) {
      if (!id.empty()) engine::Log::Error("Preset {} not found.", id);
      // The loop runs on after a failure so that every missing identifier is logged. An empty
      // identifier fails the request as well, but silently. No handler has been started at this
      // point, so there is nothing to undo.
      complete = false;
    }
    presets.emplace_back(preset);
  }
  if (!complete) return false;

  data.items = presets;
  _results = std::make_shared<std::vector<engine::Ref<PresetObject>>>(presets.size());
  // The count is set before the first Init, so that a handler reporting back at once lowers the
  // full number.
  _presetsLoading = static_cast<int>(presets.size());
  _requestHandlers.clear();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    PresetDressHandler* handler = GetDressHandler();
    _requestHandlers.emplace_back(handler);
    handler->Owner().SetName("preset handler (" + presets[i]->GameItemID() + ")");
    // All handlers share one result list, each with its own index. FinishDressItem pairs items[i]
    // with the object at index i, so the two lists must keep the same order whichever preset
    // finishes first.
    handler->Init(presets[i], _results, static_cast<int>(i), {this, &DressableEntity::PresetLoaded});
  }
  Extensions::StartRoutine(WaitForPresets(this));
  return true;
}

void DressableEntity::PresetLoaded() { --_presetsLoading; }

engine::Routine DressableEntity::WaitForPresets(engine::Ref<DressableEntity> entity) {
  while (true) {
    DressableEntity* live = entity.Get();
    // The routine checks once a frame and gives up when the entity is destroyed or the request has
    // already ended.
    if (!live || !live->_currentDressingData) co_return;
    if (live->_presetsLoading <= 0) {
      // The results are copied into the record before the step ends, because FinishDressItem
      // judges and dresses from that copy.
      live->_currentDressingData->presetTemplates = *live->_results;
      live->EndSequenceItem();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

PresetDressHandler* DressableEntity::GetDressHandler() {
  // Handlers returned earlier are reused first, the latest one first; those destroyed in the
  // meantime are dropped from the pool as they turn up.
  while (!unusedDressHandlers.empty()) {
    engine::Ref<PresetDressHandler> pooled = unusedDressHandlers.back();
    unusedDressHandlers.pop_back();
    if (PresetDressHandler* live = pooled.Get()) return live;
  }
  engine::Engine& running = engine::Engine::Current();
  if (const engine::Template* source = _dressHandlerTemplate.Get()) {
    engine::SceneObject* made = running.Instantiate(*source, &Owner());
    if (auto* handler = made->GetComponent<PresetDressHandler>()) return handler;
    engine::Log::Error("{}: the handler template {} has no PresetDressHandler at its root", DebugName(), source->Name());
    running.Destroy(made);
  }
  // A handler without steps runs its three steps by itself.
  return running.CreateObject("preset handler", &Owner())->AddComponent<PresetDressHandler>();
}

void DressableEntity::ReturnHandler(engine::Ref<PresetDressHandler> handler) {
  PresetDressHandler* live = handler.Get();
  // A second return is ignored; if the pool held a handler twice, two presets could be given the
  // same one.
  if (!live || Holds(unusedDressHandlers, handler)) return;
  live->Owner().SetName("preset handler unused");
  unusedDressHandlers.push_back(handler);
}

bool DressableEntity::MayBeWorn(const PresetObject& presetObject) const {
  const engine::Ref<PresetGameItem> preset = presetObject.PresetGameItem();
  if (!preset) return false;
  // A linked preset is accepted whatever its slots. Any other needs at least one slot, and all of
  // them must belong to this character: a preset using torso and legs is refused where only torso
  // exists.
  if (Holds(_currentDressingData->presetLink, preset)) return true;
  const auto& slots = preset->UsedSlots();
  return !slots.empty() &&
         std::all_of(slots.begin(), slots.end(), [&](const engine::Ref<BodySlotAsset>& slot) { return Holds(_bodySlots, slot); });
}

void DressableEntity::Discard(const std::vector<engine::Ref<PresetObject>>& loaded) {
  for (const engine::Ref<PresetObject>& presetObject : loaded) {
    if (PresetObject* live = presetObject.Get()) engine::Engine::Current().Destroy(&live->Owner());
  }
  // A worn preset gives its handler back in RemovePreset; these presets were never worn, so their
  // handlers have to go back here.
  for (const engine::Ref<PresetDressHandler>& handler : _requestHandlers) ReturnHandler(handler);
}

void DressableEntity::FinishDressItem() {
  DressingData* data = _currentDressingData.get();
  if (!data) {
    engine::Log::Warning("{}: FinishDressItem outside a request", DebugName());
    return;
  }
  const std::vector<engine::Ref<PresetObject>>& loaded = data->presetTemplates;
  const bool allLoaded =
      std::all_of(loaded.begin(), loaded.end(), [](const engine::Ref<PresetObject>& presetObject) { return bool(presetObject); });
  if (!allLoaded) engine::Log::Error("Error dressing character {}", Owner().Name());
  // One unfit piece rejects the whole request. The check runs before anything is taken off, so a
  // refused request leaves the worn set untouched. The allLoaded test comes first because the
  // lambda dereferences each reference.
  const bool wearable =
      allLoaded && std::all_of(loaded.begin(), loaded.end(),
                               [&](const engine::Ref<PresetObject>& presetObject) { return MayBeWorn(*presetObject); });
  if (allLoaded && !wearable) {
    engine::Log::Warning("{}: a loaded preset fits none of the character's body slots; nothing is changed", DebugName());
  }
  if (!loaded.empty() && wearable) {
    // Old pieces come off before new ones go on. Both steps write the same slot and name entries,
    // so in the other order a reset would remove the object it had just put on under the same
    // identifier.
    for (const std::string& id : data->presetsToRemove) RemovePreset(id);
    for (std::size_t i = 0; i < loaded.size(); ++i) DressWith(data->items[i], *loaded[i], data->allPresets);
  } else {
    // Nothing of the request is worn, so whatever it loaded goes now rather than waiting hidden for ever.
    Discard(loaded);
  }
  _requestHandlers.clear();
  _results.reset();

  // The finish event comes before the state turns READY and before a Load callback is answered;
  // the completed event with the two lists comes last.
  if (DressableEntityGameEvent* finished = _onFinishDress.Get()) finished->Raise(engine::Ref<DressableEntity>(this));
  OnFinishDressWithPresets(data->presetTemplates);
  data->presetsAfterChange = WornIds();
  if (DressableEntityCompletedGameEvent* completed = _dressableEntityCompletedDressingEvt.Get()) {
    completed->Raise(engine::Ref<DressableEntity>(this), data->presetsBeforeChange, data->presetsAfterChange);
  }
  // The record goes only after all listeners have run, so requests they make are queued and data
  // stays valid throughout.
  _currentDressingData.reset();
  _resetRequest = false;
  // The flag allows one pending routine at a time; RunWaiting clears it when that routine arrives.
  if (!_waiting.empty() && !_waitingScheduled) {
    _waitingScheduled = true;
    Extensions::StartRoutine(RunQueued(this));
  }
}

void DressableEntity::OnFinishDressWithPresets(const std::vector<engine::Ref<PresetObject>>&) {
  _loadingState = LoadingState::READY;
  if (_callback) AnswerLoad();
}

// Skeleton, handlers, taking off and putting on.

void DressableEntity::PrepareBones() {
  if (_bonesPrepared) return;
  // Set before the walk, so later calls return at once. A repeat would also clear the slot table
  // and forget which presets occupy the slots.
  _bonesPrepared = true;
  allBones.clear();
  boneMap.clear();
  std::vector<engine::SceneObject*> stack;
  if (engine::SceneObject* root = _mainBone.Get()) stack.push_back(root);
  while (!stack.empty()) {
    engine::SceneObject* bone = stack.back();
    stack.pop_back();
    allBones.emplace_back(bone);
    // An existing entry is not overwritten, so when two bones share a name, the one visited first
    // is used.
    boneMap.emplace(bone->Name(), bone);
    const auto& children = bone->Children();
    // Children are pushed in reverse so that the first is popped first. A root with children A and
    // B, where A has child A1, is visited as root, A, A1, B.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (engine::SceneObject* live = child->Get()) stack.push_back(live);
    }
  }
  occupiedBodySlotByPreset.clear();
  // The table's keys are exactly the character's slots. Later code only looks keys up, so slots
  // the character lacks are never recorded.
  for (const engine::Ref<BodySlotAsset>& slot : _bodySlots) occupiedBodySlotByPreset[slot] = std::nullopt;
}

void DressableEntity::RemovePreset(const std::string& id) {
  auto found = presetObjByName.find(id);
  // The removal list may name linked presets that are not worn; those end here.
  if (found == presetObjByName.end()) return;
  // Copied out first, because erasing the map entry ends the life of the reference stored in it.
  const engine::Ref<PresetObject> worn = found->second;
  presetObjByName.erase(found);
  std::erase(currentPresets, worn);
  PresetObject* live = worn.Get();
  if (!live) return;
  if (const PresetGameItem* preset = live->PresetGameItem().Get()) {
    for (const engine::Ref<BodySlotAsset>& slot : preset->UsedSlots()) {
      if (auto occupied = occupiedBodySlotByPreset.find(slot); occupied != occupiedBodySlotByPreset.end()) {
        // The slot is cleared without checking who holds it, which is another reason for removals
        // to finish before new pieces claim slots.
        occupied->second.reset();
      }
    }
  }
  // A handler stays with its preset while that is worn and becomes free for reuse only now.
  ReturnHandler(live->handler);
  // Hidden now, since the object itself goes only at the end of the frame, after this frame was drawn.
  live->Visible(false);
  engine::Engine::Current().Destroy(&live->Owner());
}

void DressableEntity::DressWith(engine::Ref<PresetGameItem> item, PresetObject& presetObject,
                                const std::vector<std::string>& allPresets) {
  engine::SceneObject& object = presetObject.Owner();
  object.SetParent(&Owner(), false);
  // The local transform is reset after the parent is set, so the piece sits at the character's
  // origin whatever placement it was loaded with.
  object.localPosition = engine::Vector3{0};
  object.localRotation = engine::Quaternion{1, 0, 0, 0};
  object.localScale = engine::Vector3{1};
  // Bones and colour are applied before the piece is shown, so it does not appear half prepared.
  presetObject.Dress(boneMap);
  presetObject.SetColor(item->baseColor());
  presetObject.Visible(true);
  const std::string& id = object.Name();
  for (const engine::Ref<BodySlotAsset>& slot : item->UsedSlots()) {
    if (auto occupied = occupiedBodySlotByPreset.find(slot); occupied != occupiedBodySlotByPreset.end()) {
      occupied->second = id;
    }
  }
  // Keyed by the object's name, the same identifier that WornIds reports and RemovePreset looks
  // up.
  presetObjByName[id] = &presetObject;
  currentPresets.emplace_back(&presetObject);
  // Raised once the piece is fully registered, so a listener that asks ContainPreset already finds
  // it.
  if (DressableEntityDressGameEvent* dressed = _singlePresetDressedEvt.Get()) {
    dressed->Raise(engine::Ref<PresetObject>(&presetObject), allPresets);
  }
}

}  // namespace nelva
