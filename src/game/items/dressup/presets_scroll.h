#pragma once
// The data-bound list of presets, with its entry, filler and focus handler. The list's own operations are the
// base list's; screens derive from it to act on presses. Lives on its scroll view's object.
//
// An entry shows its preset's name and thumbnail and hands the preset to the list when pressed. The list builds
// it and calls `Init`; the thumbnail texture it loads is its own from the finished load until the entry is
// destroyed. The name text and the raw image may be unset; a preset without a thumbnail reference starts no load.

#include <string>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/items/dressing/preset_game_item.h"
#include "game/items/unlock/game_item_scroll_base.h"
#include "game/windows/scroll/generic_scroll_filler.h"
#include "game/windows/scroll/generic_scroll_focus_handler_base.h"

namespace nelva {

class PresetsScroll;

class PresetScrollItem : public GameItemScrollItemBase<engine::Ref<PresetGameItem>, PresetsScroll> {
 public:
  static void Describe(engine::TypeBuilder<PresetScrollItem>& type);

  void Init(engine::Ref<PresetGameItem> item, engine::Ref<PresetsScroll> list) override;
  /// Hands the preset to the list, once per press.
  void Pressed() override;
  /// The thumbnail arrived: shown in the raw image.
  void Finished(engine::Ref<engine::Texture> texture);

  engine::Ref<engine::Text> _textName;
  engine::Ref<engine::ui::RawImage> _img;
  engine::Ref<engine::Texture> _texture;

 protected:
  void OnDestroyed() override;

 private:
  engine::AssetReference load_;  ///< the thumbnail load, released with the entry
};

class PresetsScroll : public GameItemScrollBase<engine::Ref<PresetGameItem>, PresetScrollItem, PresetsScroll> {
 public:
  static void Describe(engine::TypeBuilder<PresetsScroll>& type) { type.Base<GameItemScrollBase>(); }
};

class PresetScrollFiller : public GenericScrollFiller<engine::Ref<PresetGameItem>, PresetScrollItem, PresetsScroll> {
 public:
  static void Describe(engine::TypeBuilder<PresetScrollFiller>& type) { type.Base<GenericScrollFiller>(); }
};

class PresetScrollFocusHandle
    : public GenericScrollFocusHandlerBase<engine::Ref<PresetGameItem>, PresetScrollItem, PresetsScroll> {
 public:
  static void Describe(engine::TypeBuilder<PresetScrollFocusHandle>& type) { type.Base<GenericScrollFocusHandlerBase>(); }
};

}  // namespace nelva
