/*
 * Recycles preset entries: Clear hides one and pushes it on a stack, and CreateItem takes from the
 * top before it instantiates the template. Both ways end in Init, so a reused entry is bound to
 * its new preset and list.
 */
#include "game/items/dressup/preset_button_pool.h"

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/scene/engine.h"

namespace nelva {

void PresetButtonPool::Describe(engine::TypeBuilder<PresetButtonPool>& type) {
  type.Base<engine::Component>()
      .Field("_listItemTemplate", &PresetButtonPool::_listItemTemplate)
      .Field("_availableItems", &PresetButtonPool::_availableItems);
}

engine::Ref<PresetScrollItem> PresetButtonPool::CreateItem(engine::Ref<PresetGameItem> preset, engine::SceneObject* parent,
                                                           engine::Ref<PresetsScroll> list) {
  PresetScrollItem* entry = nullptr;
  // An entry destroyed with its old parent reads as null and is passed over.
  while (!entry && !_availableItems.empty()) {
    entry = _availableItems.back().Get();
    // Popped even when the entry is dead, so the loop ends and dead references leave the pool.
    _availableItems.pop_back();
  }
  if (entry) {
    entry->Owner().SetParent(parent, false);
    entry->Owner().localScale = engine::Vector3{1};
    entry->Owner().SetActive(true);
  } else {
    engine::SceneObject* made = engine::Engine::Current().Instantiate(*_listItemTemplate, parent);
    made->localScale = engine::Vector3{1};
    entry = made->GetComponent<PresetScrollItem>();
    if (!entry) {
      // Destroyed before the throw, so that no object without an entry stays under the parent.
      engine::Engine::Current().Destroy(made);
      throw engine::NullReferenceError(_listItemTemplate->Name() + " has no preset entry at its root");
    }
  }
  entry->Init(preset, list);
  return entry;
}

void PresetButtonPool::Clear(engine::Ref<PresetScrollItem> entry) {
  PresetScrollItem* kept = entry.Get();
  if (!kept) return;
  // Stays inactive in the pool until CreateItem activates it again.
  kept->Owner().SetActive(false);
  _availableItems.push_back(entry);
  kept->Owner().SetParent(&Owner(), false);
}

}  // namespace nelva
