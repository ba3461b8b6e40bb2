/*
 * Carries one preset load through a chain of steps, each ending in `StepComplete`, which either
 * advances the authored sequence or calls the next step directly. Waiting is done by routines that
 * look once a frame, so no step blocks. A failed load does not break the chain: `_result` stays
 * null, and `FinishLoad` still stores it and calls back. The members filled by `Init` are the only
 * link between the steps, so a run has to start there.
 */
#include "game/items/dressing/preset_dress_handler.h"

#include <exception>
#include <string>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/common/extension_methods.h"
#include "game/items/dressing/preset_object.h"

namespace nelva {

void PresetDressHandler::Describe(engine::TypeBuilder<PresetDressHandler>& type) {
  type.Base<Sequence>()
      .Method("LoadTemplate", &PresetDressHandler::LoadTemplate)
      .Method("LoadMask", &PresetDressHandler::LoadMask)
      .Method("FinishLoad", &PresetDressHandler::FinishLoad);
}

void PresetDressHandler::Init(engine::Ref<PresetGameItem> item, PresetResults results, int i, engine::Callback<> callback) {
  Clear();
  _targetItem = item;
  _results = std::move(results);
  _resultIdx = i;
  _callback = callback;
  // A handler without authored steps runs the three steps in their order by itself.
  if (_items.empty()) {
    LoadTemplate();
  } else {
    Run();
  }
}

void PresetDressHandler::Clear() {
  // A failed load is counted too, so the reference is released whatever came of it.
  if (_heldTemplate.RuntimeKeyIsValid()) _heldTemplate.ReleaseAsset();
  // With the reference emptied, a late answer to the earlier load fails its comparison in
  // `LoadTemplate` and is dropped.
  _heldTemplate = {};
  _templateAnswered = false;
  loadedContent = nullptr;
  _callback = {};
  _results.reset();
  _targetItem = nullptr;
  _result = nullptr;
  _resultIdx = -1;
}

void PresetDressHandler::LoadTemplate() {
  const PresetGameItem* item = _targetItem.Get();
  if (!item || !ExtensionMethods::HasContent(item->Template())) {
    engine::Log::Error("Preset {} has no template.", item ? item->GameItemID() : std::string("(none)"));
    // `_result` is still null from `Clear`, so `LoadMask` passes straight on to `FinishLoad`.
    StepComplete(&PresetDressHandler::LoadMask);
    return;
  }
  _heldTemplate = item->Template();
  // Reset before asking: an answer given inside the call below would otherwise be wiped out and
  // the wait would never end.
  _templateAnswered = false;
  // The answer may come after this handler is gone or started again; it then writes nothing.
  const engine::Ref<PresetDressHandler> self(this);
  const engine::AssetReference asked = _heldTemplate;
  _heldTemplate.LoadAssetAsync([self, asked](engine::AsyncOperationStatus, engine::Object* asset) {
    PresetDressHandler* live = self.Get();
    if (!live || live->_heldTemplate != asked || live->_templateAnswered) return;
    live->_templateAnswered = true;
    live->loadedContent = asset;
  });
  StartRoutine(WaitForTemplate());
}

engine::Routine PresetDressHandler::WaitForTemplate() {
  while (!_templateAnswered) co_await engine::NextFrame{};
  TemplateLoaded();
}

void PresetDressHandler::TemplateLoaded() {
  const std::string id = _targetItem ? _targetItem->GameItemID() : std::string();
  // A null asset and an asset of another type both give null here and share the error path.
  const auto* source = dynamic_cast<const engine::Template*>(loadedContent.Get());
  engine::SceneObject* instance = nullptr;
  if (!source) {
    engine::Log::Error("Preset {}: template {} could not be loaded.", id, _heldTemplate.RuntimeKey());
  } else {
    try {
      instance = engine::Engine::Current().Instantiate(*source);
    } catch (const std::exception& error) {
      // A broken template must still end the load, or the request that waits for it never would.
      engine::Log::Error("Preset {}: {}", id, error.what());
    }
  }
  PresetObject* result = instance ? instance->GetComponent<PresetObject>() : nullptr;
  if (instance && !result) {
    engine::Log::Error("Preset {}: template {} has no PresetObject at its root.", id, _heldTemplate.RuntimeKey());
    // Nothing else refers to this instance, so it would stay in the scene for good.
    engine::Engine::Current().Destroy(instance);
  }
  if (result) {
    result->Visible(false);
    result->handler = this;
    result->SetGameItem(_targetItem);
    instance->SetName(id);
  }
  _result = result;
  StepComplete(&PresetDressHandler::LoadMask);
}

void PresetDressHandler::LoadMask() {
  PresetObject* result = _result.Get();
  if (result && _targetItem && ExtensionMethods::HasContent(_targetItem->MaskTexture())) {
    result->StartRoutine(result->LoadMask(_targetItem->MaskTexture()));
    StartRoutine(WaitForMask());
  } else {
    StepComplete(&PresetDressHandler::FinishLoad);
  }
}

engine::Routine PresetDressHandler::WaitForMask() {
  // The mask routine runs on the loaded object, so that it ends with it; this only watches it.
  while (_result && _result->_maskLoading) co_await engine::NextFrame{};
  StepComplete(&PresetDressHandler::FinishLoad);
}

void PresetDressHandler::FinishLoad() {
  // With three results, indices 0 to 2 are stored; the -1 left by `Clear` is not. Storing comes
  // before the callback, so whoever is called finds the entry filled.
  if (_results && _resultIdx >= 0 && static_cast<std::size_t>(_resultIdx) < _results->size()) {
    (*_results)[static_cast<std::size_t>(_resultIdx)] = _result;
  }
  // Called through a copy, because the callback may start or clear this handler and so reset
  // `_callback` during the call.
  const engine::Callback<> callback = _callback;
  callback();
  StepComplete(nullptr);
}

void PresetDressHandler::StepComplete(void (PresetDressHandler::*next)()) {
  // With authored steps the sequence picks what follows and `next` is ignored. Without them,
  // `LoadTemplate` leads to `LoadMask`, then to `FinishLoad`, whose null ends the chain.
  if (!_items.empty()) {
    ItemComplete();
  } else if (next) {
    (this->*next)();
  }
}

void PresetDressHandler::OnDestroyed() {
  // The template load is given back only while the engine is running.
  if (engine::Engine::Running()) Clear();
}

}  // namespace nelva
