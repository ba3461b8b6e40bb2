#include "game/items/dressup/presets_scroll.h"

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
  if (!preset) return;
  if (engine::Text* name = _textName.Get()) {
    name->text = preset->Name();
    Owner().SetName(preset->Name());
  }
  if (_img && preset->Thumbnail().RuntimeKeyIsValid()) {
    load_ = preset->Thumbnail();
    ExtensionMethods::LoadReferencedAsset<engine::Texture>(load_, {this, &PresetScrollItem::Finished});
  }
}

void PresetScrollItem::Pressed() {
  if (PresetsScroll* list = _mgr.Get()) static_cast<IGenericScroll<engine::Ref<PresetGameItem>>&>(*list).Pressed(Item());
}

void PresetScrollItem::Finished(engine::Ref<engine::Texture> texture) {
  _texture = texture;
  if (engine::ui::RawImage* image = _img.Get()) image->texture = texture;
}

void PresetScrollItem::OnDestroyed() {
  load_.ReleaseAsset();
  _texture = nullptr;
}

}  // namespace nelva
