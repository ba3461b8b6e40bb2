#pragma once
// The popup of a career just completed: the career's outfit for the current character in its large picture, over
// the career's own foreground and background, with the career badge. Opened by the unlock launcher, which hands it
// the career. The outfit information popup of the guide derives from it. The spawner, the badge and the two
// pictures may be unset; without a current character no outfit shows.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/unlock/ui_popup_game_item_info.h"

namespace nelva {

class UI_Popup_New_Career : public UI_Popup_GameItemInfo<OutfitGameItem> {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_New_Career>& type);

  engine::Ref<GameItem> CurrentCharacter() const;
  /// The career's outfit for the current character; null when it has none.
  engine::Ref<NVPresetGameItem> PresetGameItem() const;

  void SetThumbnail() override;
  void OnInitializationFinished() override;

  engine::Ref<GameItemCharacterSpawner> _nvCharSpawner;  ///< the game's spawner, or the product's
  engine::Ref<UI_Career_Info> _careerInfo;
  engine::Ref<engine::ui::Image> _foreground;
  engine::Ref<engine::ui::Image> _background;
};

}  // namespace nelva
