#pragma once
// The picture of an item's destination on an item's card or popup: shown only once the item has been found, with
// the destination's item picture. Nothing without the image.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/unlock/ui_game_item.h"

namespace nelva {

inline void ShowItemPlacePicture(UI_GameItem<ItemGameItem>& view, const engine::Ref<engine::ui::Image>& place) {
  engine::ui::Image* image = place.Get();
  if (!image || !view.CurrentItem()) return;
  const engine::Ref<EnvironmentGameItem> environment = view.CurrentItem()->Environment();
  const bool shown = view.GameItemAvailable() && environment;
  image->Owner().SetActive(shown);
  if (shown) view.LoadReferencedSprite(environment->ThumbnailItem(), place);
}

}  // namespace nelva
