#include "game/items/dressup/nv_presets_scroll.h"

#include "engine/content/describe.h"
#include "game/items/dressup/preset_dresser.h"

namespace nelva {

void NVPresetsScroll::Describe(engine::TypeBuilder<NVPresetsScroll>& type) {
  type.Base<PresetsScroll>()
      .Field("_pool", &NVPresetsScroll::_pool)
      .Field("_PresetDresser", &NVPresetsScroll::_PresetDresser)
      .Method("ClearItems", &NVPresetsScroll::ClearItems);
}

void NVPresetsScroll::Pressed(engine::Ref<PresetGameItem> preset) {
  PresetsScroll::Pressed(preset);
  if (PresetDresser* dresser = _PresetDresser.Get(); dresser && preset) dresser->DressWith(preset->GameItemID());
}

void NVPresetsScroll::ClearItems() {
  _listItemsToRemove.clear();
  _itemsToRemove.clear();
  // During a fill the entries still listed are the old ones: they go back to the pool rather than being destroyed.
  for (const engine::Ref<PresetScrollItem>& entry : _listItems) _pool->Clear(entry);
  _listItems.clear();
}

engine::Ref<PresetScrollItem> NVPresetsScroll::CreateItem(engine::Ref<PresetGameItem> preset, engine::SceneObject* parent) {
  return _pool->CreateItem(preset, parent, engine::Ref<PresetsScroll>(this));
}

}  // namespace nelva
