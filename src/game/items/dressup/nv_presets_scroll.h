#pragma once
// The preset list of the preset test screen: a press dresses the screen's character, and its entries come from
// and go back to a pool instead of being made and destroyed at every fill. Lives on the list's scroll view; the
// pool must be set, the screen may be unset (a press then only reaches the base list).

#include "engine/core/ref.h"
#include "game/items/dressup/preset_button_pool.h"
#include "game/items/dressup/presets_scroll.h"

namespace nelva {

class PresetDresser;

class NVPresetsScroll : public PresetsScroll {
 public:
  static void Describe(engine::TypeBuilder<NVPresetsScroll>& type);

  void Pressed(engine::Ref<PresetGameItem> preset) override;
  /// Gives every entry back to the pool and forgets them, with the previous fill's.
  void ClearItems() override;

  engine::Ref<PresetButtonPool> _pool;
  engine::Ref<PresetDresser> _PresetDresser;

 protected:
  engine::Ref<PresetScrollItem> CreateItem(engine::Ref<PresetGameItem> preset, engine::SceneObject* parent) override;
};

}  // namespace nelva
