#pragma once
// A pool of preset entries for the preset test screen: entries given back are hidden under the pool's object and
// handed out again, the last one given back first, before a new one is made from the template. Lives on the
// screen; the template must be set before the first entry is made.

#include <vector>

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressing/preset_game_item.h"
#include "game/items/dressup/presets_scroll.h"

namespace nelva {

class PresetsScroll;

class PresetButtonPool : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PresetButtonPool>& type);

  /// A free entry or a new one, under `parent` at scale one, initialised with `preset` for `list`.
  engine::Ref<PresetScrollItem> CreateItem(engine::Ref<PresetGameItem> preset, engine::SceneObject* parent,
                                           engine::Ref<PresetsScroll> list);
  /// Hides the entry and keeps it for the next `CreateItem`.
  void Clear(engine::Ref<PresetScrollItem> entry);

  engine::Ref<engine::Template> _listItemTemplate;  ///< a template whose root carries a PresetScrollItem
  std::vector<engine::Ref<PresetScrollItem>> _availableItems;
};

}  // namespace nelva
