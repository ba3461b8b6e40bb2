/*
 * Shows a career in two steps: `Init` sets the name and colours at once and requests the icon, and
 * `IconLoaded` puts the sprite on both images when it arrives. `load_` is swapped by each `Init`
 * that gets a career.
 */
#include "game/items/dressup/ui_career_info.h"

#include <utility>

#include "engine/content/describe.h"
#include "game/foundation/common/extension_methods.h"

namespace nelva {

void UI_Career_Info::Describe(engine::TypeBuilder<UI_Career_Info>& type) {
  type.Base<engine::Component>()
      .Field("careerName", &UI_Career_Info::careerName)
      .Field("icon", &UI_Career_Info::icon)
      .Field("picture", &UI_Career_Info::picture)
      .Field("tintableGraphics", &UI_Career_Info::tintableGraphics);
}

void UI_Career_Info::Init(engine::Ref<GameItem> career) {
  auto* shown = dynamic_cast<OutfitGameItem*>(career.Get());
  // Nothing has been changed yet, so a null or other kind of item leaves the earlier career and
  // its load in place.
  if (!shown) return;
  _career = shown;
  if (NVLocalizedText* name = careerName.Get()) name->SetKey(shown->GetNameKey());
  // One load is held: the earlier career's goes back once the new one is taken.
  engine::AssetReference earlier = std::exchange(load_, {});
  // With no image to fill or no icon to load, `load_` stays empty, yet the earlier hold is still
  // given back below.
  if ((icon || picture) && shown->Icon().RuntimeKeyIsValid()) {
    load_ = shown->Icon();
    ExtensionMethods::HoldReferencedAsset<engine::ui::Sprite>(load_, {this, &UI_Career_Info::IconLoaded});
  }
  earlier.ReleaseAsset();
  for (const engine::Ref<engine::ui::Graphic>& graphic : tintableGraphics) {
    if (engine::ui::Graphic* tinted = graphic.Get()) tinted->color = shown->BaseColor();
  }
}

void UI_Career_Info::IconLoaded(engine::Ref<engine::ui::Sprite> sprite) {
  if (!sprite) return;
  for (engine::ui::Image* image : {icon.Get(), picture.Get()}) {
    if (image) image->sprite = sprite;
  }
}

void UI_Career_Info::OnDestroyed() {
  load_.ReleaseAsset();
  // Emptied so that the released reference is not kept.
  load_ = {};
}

}  // namespace nelva
