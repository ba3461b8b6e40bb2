#pragma once
// The card of one career in the careers tab and the dress-up list: the outfit's thumbnail for the current
// character (greyed for a locked career), the career badge, the career's tags for the tutorial, and the career's
// information popup, which only an unlocked career opens. Built by its list, which calls `Init`; with
// `defaultOutfit` set it shows that career by itself on its first frame.
//
// The badge, the tagged component, the popup template and the grey material may be unset and are then skipped.
// The current character is the item whose outfit the thumbnail shows: the one its list set, else the spawner's;
// none shows no thumbnail.

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressup/ui_career_info.h"
#include "game/items/tags/tags_component.h"
#include "game/items/unlock/ui_game_item.h"
#include "game/items/unlock/ui_popup_game_item_info.h"

namespace nelva {

class UI_Career_Configurator : public UI_GameItem<OutfitGameItem> {
 public:
  static void Describe(engine::TypeBuilder<UI_Career_Configurator>& type);

  /// The character whose outfit the card shows; set by whoever knows the current character.
  engine::Ref<GameItem> CurrentCharacter() const {
    if (currentCharacter || !_nvCharSpawner) return currentCharacter;
    return engine::Ref<GameItem>(_nvCharSpawner->CurrentCharacter().Get());
  }
  void SetCurrentCharacter(engine::Ref<GameItem> character) { currentCharacter = character; }

  /// The availability service holds the career as unlocked.
  bool GameItemAvailable() const override;
  /// The popup opened last, while it lives; the template itself is no object.
  engine::Ref<UI_Popup_GameItemInfo<OutfitGameItem>> Popup() const override;
  void SetThumbnail() override;
  void OnInitializationFinished() override;
  /// Opens a copy of the popup under the card's popup parent, for an unlocked career only.
  void ShowPopUp() override;

  engine::Ref<OutfitGameItem> defaultOutfit;
  engine::Ref<TagsComponent> tagged;
  engine::Ref<UI_Career_Info> _careerInfo;
  engine::Ref<GameItemCharacterSpawner> _nvCharSpawner;  ///< may be unset
  engine::Ref<engine::Template> popup;                   ///< its root carries the career's information popup
  engine::Ref<engine::Material> desaturate;
  engine::Ref<GameItem> currentCharacter;

 protected:
  void OnFirstFrame() override;

 private:
  engine::Ref<UI_Popup_GameItemInfo<OutfitGameItem>> popupShown_;
};

}  // namespace nelva
