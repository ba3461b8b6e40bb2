/*
 * Shows a career with the outfit that belongs to the current character: the spawner gives the
 * character, the career gives the outfit for it, and the outfit gives the large picture. The
 * career itself must be set before the pictures are loaded.
 */
#include "game/shell/careers/ui_popup_new_career.h"

#include "engine/content/describe.h"

namespace nelva {

void UI_Popup_New_Career::Describe(engine::TypeBuilder<UI_Popup_New_Career>& type) {
  type.Base<UI_Popup_GameItemInfo<OutfitGameItem>>()
      .Field("_nvCharSpawner", &UI_Popup_New_Career::_nvCharSpawner)
      .Field("_careerInfo", &UI_Popup_New_Career::_careerInfo)
      .Field("_foreground", &UI_Popup_New_Career::_foreground)
      .Field("_background", &UI_Popup_New_Career::_background);
}

engine::Ref<GameItem> UI_Popup_New_Career::CurrentCharacter() const {
  return _nvCharSpawner ? engine::Ref<GameItem>(_nvCharSpawner->CurrentCharacter().Get()) : nullptr;
}

engine::Ref<NVPresetGameItem> UI_Popup_New_Career::PresetGameItem() const {
  return gameItem ? gameItem->GetOutfit(CurrentCharacter()) : nullptr;
}

void UI_Popup_New_Career::SetThumbnail() {
  // Without an outfit this picture is left alone, while the career's foreground and background are
  // still loaded.
  if (const NVPresetGameItem* outfit = PresetGameItem().Get()) LoadReferencedSprite(outfit->LargeThumbnail(), m_thumbnail);
  LoadReferencedSprite(gameItem->Foreground(), _foreground);
  LoadReferencedSprite(gameItem->Background(), _background);
}

void UI_Popup_New_Career::OnInitializationFinished() {
  if (UI_Career_Info* badge = _careerInfo.Get()) badge->Init(gameItem);
}

}  // namespace nelva
