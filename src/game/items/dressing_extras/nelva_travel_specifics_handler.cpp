/*
 * Applies a dressing request's body mask, leg visibility and morph links to the character, and
 * swaps an addon when the animation-states plug-in reports a change. `OnSetData` fetches the
 * sibling plug-ins from the unit and then attaches the state listener, which `OnDisabled` takes
 * off again. `DoTravelSpecifics` starts a routine that collects the request's presets, asks for
 * their masks, waits until `pendingMasks_` is back at zero, then writes materials and blend shapes
 * and completes the sequence step. Mask loads sit in `loadingMasks_` while asked for and move to
 * `heldMasks_` once applied; destruction gives back both lists.
 */
#include "game/items/dressing_extras/nelva_travel_specifics_handler.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/common/extension_methods.h"
#include "game/items/dressing/unit.h"

namespace nelva {

void NelvaTravelSpecificsHandler::AnimAddonData::Describe(engine::TypeBuilder<AnimAddonData>& type) {
  type.Field("animStateAsset", &AnimAddonData::animStateAsset).Field("addonGameItem", &AnimAddonData::addonGameItem);
}

// The name "HandleChangeAnimState" is more than a label: `AddAnimEvents` looks the method up by it
// and `OnDisabled` compares against it. Renaming it in one place alone would leave the listener
// unattached or never removed.
void NelvaTravelSpecificsHandler::Describe(engine::TypeBuilder<NelvaTravelSpecificsHandler>& type) {
  type.Base<UnitPlugin>()
      .Field("_bodyMaskMaterial", &NelvaTravelSpecificsHandler::_bodyMaskMaterial)
      .Field("_bodyMaskParameter", &NelvaTravelSpecificsHandler::_bodyMaskParameter)
      .Field("_bodyBottomMaterial", &NelvaTravelSpecificsHandler::_bodyBottomMaterial)
      .Field("_visibleLegsParameter", &NelvaTravelSpecificsHandler::_visibleLegsParameter)
      .Field("_leftLegParameter", &NelvaTravelSpecificsHandler::_leftLegParameter)
      .Field("_rightLegParameter", &NelvaTravelSpecificsHandler::_rightLegParameter)
      .Field("_animStateHandler", &NelvaTravelSpecificsHandler::_animStateHandler)
      .Field("_addonsHandler", &NelvaTravelSpecificsHandler::_addonsHandler)
      .Field("_addonDatas", &NelvaTravelSpecificsHandler::_addonDatas)
      .Field("_currentAddons", &NelvaTravelSpecificsHandler::_currentAddons)
      .Field("_eventsAdded", &NelvaTravelSpecificsHandler::_eventsAdded)
      .Field("obj", &NelvaTravelSpecificsHandler::obj)
      .Field("_sequence", &NelvaTravelSpecificsHandler::_sequence)
      .Field("_maskTextureBody", &NelvaTravelSpecificsHandler::_maskTextureBody)
      .Method("DoTravelSpecifics", &NelvaTravelSpecificsHandler::DoTravelSpecifics)
      .Method("OnEnadble", &NelvaTravelSpecificsHandler::OnEnadble)
      .Method("HandleChangeAnimState", &NelvaTravelSpecificsHandler::HandleChangeAnimState);
}

void NelvaTravelSpecificsHandler::OnWake() { GetMaterials(); }

void NelvaTravelSpecificsHandler::OnDisabled() {
  if (AnimationStatesHandler* states = _animStateHandler.Get(); states && _eventsAdded) {
    std::vector<engine::CallbackEntry>& entries = states->_onChange.entries;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
      // The entry is recognised by both target and method name, so other listeners, and other
      // methods bound to this same component, stay in the list.
      if (entry->target == Id() && entry->method && entry->method->name == "HandleChangeAnimState") {
        entries.erase(entry);
        // Erasing invalidates the iterator, so the loop has to end here; `_eventsAdded` lets
        // `AddAnimEvents` add one entry at a time, so one removal is enough.
        break;
      }
    }
  }
  // Cleared even when the states plug-in is already gone, so that the next feeding after a
  // re-enable attaches the listener again.
  _eventsAdded = false;
}

void NelvaTravelSpecificsHandler::OnSetData() {
  // A body built by a model instance below this object has no renderers yet when this plug-in wakes, since an
  // object wakes before its children; by the first feeding it has. Fields already replaced match nothing again.
  GetMaterials();
  if (nelva::Unit* unit = Unit().Get()) {
    _animStateHandler = unit->GetPlugin<AnimationStatesHandler>();
    _addonsHandler = unit->GetPlugin<AddonsHandler>();
    obj = unit->GetPlugin<DressableEntity>();
  }
  // Has to come after the lookups, since it needs `_animStateHandler`. On a repeated feeding
  // `_eventsAdded` keeps a second entry out of the list.
  AddAnimEvents();
}

void NelvaTravelSpecificsHandler::AddAnimEvents() {
  AnimationStatesHandler* states = _animStateHandler.Get();
  if (!states || _eventsAdded) return;
  // The plug-in's change list is an authored callback list; the listener joins it as content would bind it.
  const engine::MethodInfo* method = engine::TypeOf<NelvaTravelSpecificsHandler>().FindMethod("HandleChangeAnimState");
  if (!method) return;
  engine::CallbackEntry entry;
  entry.target = Id();
  entry.method = method;
  entry.arguments = engine::CallbackEntry::Arguments::Given;
  states->_onChange.entries.push_back(entry);
  _eventsAdded = true;
}

// The old addons go before the new one is looked up, so a state without an entry in `_addonDatas`
// leaves the character with none of them. Setting the same state twice takes its addon off and
// puts it on again. Afterwards `_currentAddons` holds at most one entry.
void NelvaTravelSpecificsHandler::HandleChangeAnimState(engine::Ref<AnimationStateAsset> state) {
  AddonsHandler* addons = _addonsHandler.Get();
  if (addons) {
    for (const engine::Ref<AddonGameItem>& addon : _currentAddons) addons->RemoveAddon(addon);
  }
  _currentAddons.clear();
  const AnimAddonData* data = GetAddonData(state);
  if (!data || !addons) return;
  addons->AddAddon(data->addonGameItem);
  _currentAddons.push_back(data->addonGameItem);
}

// The result points into `_addonDatas`, so it must not be kept across a change to that vector.
const NelvaTravelSpecificsHandler::AnimAddonData* NelvaTravelSpecificsHandler::GetAddonData(
    const engine::Ref<AnimationStateAsset>& state) const {
  for (const AnimAddonData& data : _addonDatas) {
    if (data.animStateAsset == state) return &data;
  }
  return nullptr;
}

// Matching goes by name: an authored material called "Skin" is replaced by the first instance
// called "Skin (Instance)". After that the search would need "Skin (Instance) (Instance)", which
// is why calling this both on waking and on each feeding does not reset the parameters again.
void NelvaTravelSpecificsHandler::GetMaterials() {
  for (engine::MeshRenderer* renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    for (engine::Material* instance : renderer->GetMaterialInstances()) {
      // Once replaced, a field's own name ends in " (Instance)" and later renderers no longer match it.
      if (_bodyMaskMaterial && instance->Name() == _bodyMaskMaterial->Name() + " (Instance)") {
        // Done only at the moment of replacement: the body starts unmasked and stays so until a
        // dressing step sets a mask.
        instance->SetTexture(_bodyMaskParameter, nullptr);
        _bodyMaskMaterial = instance;
      }
      if (_bodyBottomMaterial && instance->Name() == _bodyBottomMaterial->Name() + " (Instance)") {
        instance->SetFloat(_leftLegParameter, 1);
        _bodyBottomMaterial = instance;
      }
    }
  }
}

void NelvaTravelSpecificsHandler::OnDestroyed() {
  // This list is filled only while a step is still waiting for its masks, so a character destroyed
  // in the middle of a dressing gives those loads back too.
  ReleaseMasks(loadingMasks_);
  ReleaseMasks(heldMasks_);
}

// Entries are not merged: a mask shared by two presets is listed twice and released twice, once
// for each time it was asked for. When the engine is not running, nothing is released and the list
// keeps its entries.
void NelvaTravelSpecificsHandler::ReleaseMasks(std::vector<engine::AssetReference>& masks) {
  if (!engine::Engine::Running()) return;
  for (engine::AssetReference& mask : masks) mask.ReleaseAsset();
  masks.clear();
}

void NelvaTravelSpecificsHandler::DoTravelSpecifics() { StartRoutine(DoTravelSpecificsRoutine(this)); }

void NelvaTravelSpecificsHandler::MaskLoaded(engine::Ref<engine::Texture> texture) {
  // Counts down whatever texture arrives, because the routine waits for the number of answers and
  // not for a particular mask.
  --pendingMasks_;
  // The last mask to arrive wins, as the presets' order gives no better choice.
  _maskTextureBody = texture;
}

// Runs in two halves around the wait. The first only gathers presets and starts loads; the second
// does all the visible changes without another suspension, so mask, legs and morphs change
// together.
engine::Routine NelvaTravelSpecificsHandler::DoTravelSpecificsRoutine(engine::Ref<NelvaTravelSpecificsHandler> self) {
  self->_maskTextureBody = nullptr;
  self->pendingMasks_ = 0;
  bool bodyMask = false;
  std::vector<engine::Ref<QZPresetGameItem>> presets;
  // Null without a dressable entity or a current request. The routine still goes on in that case,
  // so that the sequence step gets completed.
  DressableEntity::DressingData* request = self->obj ? self->obj->CurrentDressingData() : nullptr;
  if (request) {
    for (const engine::Ref<PresetObject>& loaded : request->presetTemplates) {
      if (!loaded) continue;
      auto* preset = dynamic_cast<QZPresetGameItem*>(loaded->PresetGameItem().Get());
      if (!preset) continue;
      presets.emplace_back(preset);
      if (!preset->HasBodyMask()) continue;
      bodyMask = true;
      ++self->pendingMasks_;
      engine::AssetReference mask = preset->BodyMask();
      // Recorded before the load is started, so `OnDestroyed` can release it even if the mask has
      // not arrived yet.
      self->loadingMasks_.push_back(mask);
      ExtensionMethods::HoldReferencedAsset<engine::Texture>(mask, {self.Get(), &NelvaTravelSpecificsHandler::MaskLoaded});
    }
  }
  // At least one frame passes even when no preset has a mask, so the step never completes inside
  // the call that started it.
  co_await engine::NextFrame{};
  while (bodyMask && self->pendingMasks_ > 0) co_await engine::NextFrame{};

  // The request record lives until the finishing step, which waits for this one.
  request = self->obj ? self->obj->CurrentDressingData() : nullptr;
  engine::Material* maskMaterial = self->_bodyMaskMaterial.Get();
  if (self->_maskTextureBody && maskMaterial) maskMaterial->SetTexture(self->_bodyMaskParameter, self->_maskTextureBody.Get());
  self->_maskTextureBody = nullptr;
  // The masks of the last dressing are no longer shown: their loads go back, and this one's are kept instead.
  self->ReleaseMasks(self->heldMasks_);
  // `ReleaseMasks` has just emptied `heldMasks_`, so the swap also leaves `loadingMasks_` empty
  // for the next request.
  self->heldMasks_.swap(self->loadingMasks_);

  // A single preset that hides the legs is enough to hide them. For each leg the highest value
  // wins: presets with 0.25 and 0.75 for the left leg give 0.75, and with no preset at all it
  // stays 0.
  bool legsVisible = true;
  float left = 0;
  float right = 0;
  if (request) {
    for (const engine::Ref<PresetObject>& loaded : request->presetTemplates) {
      if (!loaded) continue;
      // Comes before the type check, so the objects of other preset kinds are reset too, and
      // before the morph passes below, which would otherwise be wiped. Worn objects outside the
      // request are not reset.
      DefaultMorphs(*loaded);
      const auto* preset = dynamic_cast<const QZPresetGameItem*>(loaded->PresetGameItem().Get());
      if (!preset) continue;
      if (!preset->LegsVisible()) legsVisible = false;
      left = std::max(left, preset->LeftLegVisibility());
      right = std::max(right, preset->RightLegVisibility());
    }
  }
  // Without a mask in the request nothing above touched the texture, so the mask of the previous
  // dressing has to be taken off here.
  if (!bodyMask && maskMaterial) maskMaterial->SetTexture(self->_bodyMaskParameter, nullptr);
  if (engine::Material* bottom = self->_bodyBottomMaterial.Get()) {
    bottom->SetFloat(self->_visibleLegsParameter, legsVisible ? 1.0f : 0.0f);
    if (legsVisible) {
      bottom->SetFloat(self->_leftLegParameter, left);
      bottom->SetFloat(self->_rightLegParameter, right);
    }
  }

  if (request) {
    // The comparator is a plain function pointer and must be handed to the constructor, since a
    // default-built map would hold a null one. Ids sort by index, then generation: (3,1), (3,2),
    // (4,0).
    std::map<engine::ObjectId, float, bool (*)(engine::ObjectId, engine::ObjectId)> outputs{
        [](engine::ObjectId a, engine::ObjectId b) {
          return a.index != b.index ? a.index < b.index : a.generation < b.generation;
        }};
    for (const engine::Ref<QZPresetGameItem>& preset : presets) {
      for (const QZPresetGameItem::MorphValueData& record : preset->Morphs()) {
        if (!record.morph) {
          // The record is passed over; the request still completes.
          engine::Log::Error("Morph null in preset {}", preset->Name());
          continue;
        }
        // A later record for the same morph overwrites an earlier one: with 40 from the first
        // preset and 70 from the second, the inputs hear 70.
        if (record.direction != QZPresetGameItem::MorphDirection::INPUT) outputs[record.morph.Id()] = record.value;
      }
    }
    // The inputs of what stays worn hear the new outputs too: a tucked hair kept from one hat to the next takes the
    // new hat's press, not the old one's.
    std::vector<engine::Ref<QZPresetGameItem>> receivers = presets;
    if (self->obj) {
      for (const engine::Ref<PresetObject>& worn : self->obj->CurrentPresets()) {
        const PresetObject* live = worn.Get();
        auto* kept = live ? dynamic_cast<QZPresetGameItem*>(live->PresetGameItem().Get()) : nullptr;
        // A preset can be both in the request and already worn; it is listed once, so its inputs
        // are set once.
        if (kept && std::find(receivers.begin(), receivers.end(), engine::Ref<QZPresetGameItem>(kept)) == receivers.end()) {
          receivers.push_back(kept);
        }
      }
    }
    for (const engine::Ref<QZPresetGameItem>& preset : receivers) {
      for (const QZPresetGameItem::MorphValueData& record : preset->Morphs()) {
        if (!record.morph || record.direction != QZPresetGameItem::MorphDirection::INPUT) continue;
        auto output = outputs.find(record.morph.Id());
        // The receiver takes the output's value and not the one in its own record. A morph that no
        // preset in the request puts out is left as it is.
        if (output != outputs.end()) SetMorphValue(self->RequestObject(*request, preset), record.morph, output->second);
      }
    }
    // Runs after the input pass so that a value for a specific pair overrides the general one: a
    // hair set to 70 by a hat's output ends at 100 if the pair says 100. Both presets must belong
    // to this request; a merely kept one does not count.
    for (const engine::Ref<QZPresetGameItem>& preset : presets) {
      for (const QZPresetGameItem::MorphValueData& record : preset->Morphs()) {
        if (!record.morph || record.direction != QZPresetGameItem::MorphDirection::OUTPUT_ADVANCED) continue;
        for (const QZPresetGameItem::SpecificMorphData& specific : record.specificDatas) {
          if (!specific.otherPreset || std::find(presets.begin(), presets.end(), specific.otherPreset) == presets.end()) continue;
          SetMorphValue(self->RequestObject(*request, preset), record.morph, specific.selfValue);
          SetMorphValue(self->RequestObject(*request, specific.otherPreset), record.morph, specific.otherPresetValue);
        }
      }
    }
  }
  if (Sequence* sequence = self->_sequence.Get()) sequence->ItemComplete();
}

engine::Ref<PresetObject> NelvaTravelSpecificsHandler::RequestObject(const DressableEntity::DressingData& request,
                                                                     const engine::Ref<QZPresetGameItem>& preset) const {
  // With a new hat over a kept hair, the hat is found in the request's list and the hair only
  // among the worn presets. If neither list has the preset the result is null, and `SetMorphValue`
  // then does nothing.
  if (engine::Ref<PresetObject> loaded = GetPresetObject(request.presetTemplates, preset)) return loaded;
  return obj ? GetPresetObject(obj->CurrentPresets(), preset) : nullptr;
}

void NelvaTravelSpecificsHandler::DefaultMorphs(PresetObject& presetObject) {
  engine::SkinnedMeshRenderer* renderer = presetObject.skinnedMesh().Get();
  if (!renderer) return;
  for (int i = 0; i < renderer->BlendShapeCount(); ++i) renderer->SetBlendShapeWeight(i, 0);
}

engine::Ref<PresetObject> NelvaTravelSpecificsHandler::GetPresetObject(
    const std::vector<engine::Ref<PresetObject>>& presetObjects, const engine::Ref<QZPresetGameItem>& preset) {
  for (const engine::Ref<PresetObject>& presetObject : presetObjects) {
    if (presetObject && presetObject->PresetGameItem().Get() == preset.Get()) return presetObject;
  }
  return nullptr;
}

// The morph item is what presets share, while the returned name belongs to the preset whose
// records are passed. A hat and a hair linked by one morph can therefore move blend shapes with
// different names.
engine::Ref<MorphIDAsset> NelvaTravelSpecificsHandler::GetMorphId(const std::vector<QZPresetGameItem::MorphValueData>& morphs,
                                                                  const engine::Ref<MorphGameItem>& morph) {
  for (const QZPresetGameItem::MorphValueData& record : morphs) {
    if (record.morph == morph) return record.morphID;
  }
  return nullptr;
}

// Any missing link in the chain (object, preset, record or mesh) ends the call quietly, so callers
// may pass the result of a failed lookup.
void NelvaTravelSpecificsHandler::SetMorphValue(const engine::Ref<PresetObject>& presetObject,
                                                const engine::Ref<MorphGameItem>& morph, float value) {
  PresetObject* shown = presetObject.Get();
  if (!shown) return;
  const auto* preset = dynamic_cast<const QZPresetGameItem*>(shown->PresetGameItem().Get());
  if (!preset) return;
  const engine::Ref<MorphIDAsset> id = GetMorphId(preset->Morphs(), morph);
  engine::SkinnedMeshRenderer* renderer = shown->skinnedMesh().Get();
  if (id && renderer) SetSkinnedMeshMorphValue(*renderer, *id, value);
}

void NelvaTravelSpecificsHandler::SetSkinnedMeshMorphValue(engine::SkinnedMeshRenderer& renderer, const MorphIDAsset& morphId,
                                                           float value) {
  const int index = renderer.GetBlendShapeIndex(morphId.MorphId());
  // The index is negative when the mesh has no blend shape of that name.
  if (index >= 0) renderer.SetBlendShapeWeight(index, value);
}

}  // namespace nelva
