/*
 * Fills a list entry from its preset and sends presses back to the list. `Init` sets the name and
 * starts the thumbnail load, and `Finished` takes the texture through a callback, possibly after
 * the entry has moved on to another preset. `load_` is the hold for the current preset and
 * `_texture` the picture on display.
 */
#include "game/items/dressup/presets_scroll.h"

#include <utility>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/common/extension_methods.h"

namespace nelva {

void PresetScrollItem::Describe(engine::TypeBuilder<PresetScrollItem>& type) {
  type.Base<GameItemScrollItemBase>()
      .Field("_textName", &PresetScrollItem::_textName)
      .Field("_img", &PresetScrollItem::_img)
      .Field("_texture", &PresetScrollItem::_texture)
      .Method("Pressed", &PresetScrollItem::Pressed);
}

void PresetScrollItem::Init(engine::Ref<PresetGameItem> item, engine::Ref<PresetsScroll> list) {
  GameItemScrollItemBase::Init(item, list);
  const PresetGameItem* preset = item.Get();
  // A null preset leaves the earlier name, picture and load in place, as only the base part has
  // run.
  if (!preset) return;
  if (engine::Text* name = _textName.Get()) {
    name->text = preset->Name();
    Owner().SetName(preset->Name());
  }
  // A pooled entry shown again drops its earlier preset's picture and gives back its load.
  engine::AssetReference earlier = std::exchange(load_, {});
  // A null texture passes the name check in `Finished`, so this clears both `_texture` and the raw
  // image.
  if (_texture) Finished(nullptr);
  if (_img && preset->Thumbnail().RuntimeKeyIsValid()) {
    load_ = preset->Thumbnail();
    ExtensionMethods::HoldReferencedAsset<engine::Texture>(load_, {this, &PresetScrollItem::Finished});
  }
  // Released only after the new hold is requested, so a preset shown again keeps a hold on its
  // thumbnail throughout. On the first `Init` this reference is empty.
  earlier.ReleaseAsset();
}

void PresetScrollItem::Pressed() {
  if (PresetsScroll* list = _mgr.Get()) static_cast<IGenericScroll<engine::Ref<PresetGameItem>>&>(*list).Pressed(Item());
}

void PresetScrollItem::Finished(engine::Ref<engine::Texture> texture) {
  // A late picture of the preset this entry showed before it was reused is not this one's.
  const PresetGameItem* preset = Item().Get();
  // If the entry went from preset A to B, `Item()` is B, so a texture named after A's key differs
  // from B's and is dropped.
  if (texture && (!preset || texture->Name() != preset->Thumbnail().RuntimeKey())) return;
  _texture = texture;
  if (engine::ui::RawImage* image = _img.Get()) image->texture = texture;
}

void PresetScrollItem::OnDestroyed() {
  load_.ReleaseAsset();
  _texture = nullptr;
}

}  // namespace nelva
