#pragma once
// The career badge of cards, widgets and popups: the career's name, its icon and its colour on the graphics that
// take it, and the icon again on a popup's large picture of the career. Every part may be unset and is then
// skipped; a career without an icon leaves the sprites as they were. The icon it loads is released when the badge
// is destroyed. Lives on its card or widget.

#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/travel/career_info_view.h"

namespace nelva {

class UI_Career_Info : public engine::Component, public ICareerInfoView {
 public:
  static void Describe(engine::TypeBuilder<UI_Career_Info>& type);

  /// Shows `career`; anything that is not a career is ignored.
  void Init(engine::Ref<GameItem> career) override;
  /// The career shown last; null before the first.
  engine::Ref<OutfitGameItem> Career() const { return _career; }

  engine::Ref<NVLocalizedText> careerName;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> picture;
  std::vector<engine::Ref<engine::ui::Graphic>> tintableGraphics;

 protected:
  void OnDestroyed() override;

 private:
  void IconLoaded(engine::Ref<engine::ui::Sprite> sprite);

  engine::Ref<OutfitGameItem> _career;
  engine::AssetReference load_;  ///< the icon load started by the last Init, if any
};

}  // namespace nelva
