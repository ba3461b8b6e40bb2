#pragma once
// Opens the unlock popups: the new-career popup when a career has been completed (and then gives back the tags
// that the unlock withdrew from the default enabled ones), and the item-unlocked popup `waitItem` seconds after a
// chest gave an item. Each opening hears the window manager from before its request until its window comes, once
// however many requests wait, and hands the popup what it remembered. Lives from its creation to its destruction.
//
// Only careers reach the career path and only collectible items the item path; an item already waiting for its
// popup is not queued again, so that a chest's item gets one popup. The windows may be unset.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/tags/tags_game_event.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class UI_PopupItemUnlockedLauncher : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_PopupItemUnlockedLauncher>& type);

  void OnOutfitUnlockedReaction(engine::Ref<GameItem> item);
  void OnItemUnlockedReaction(engine::Ref<GameItem> item);
  void InitPopUp(trelvix::window_manager::Window* window, bool forward);
  void InitPopup(trelvix::window_manager::Window* window, bool forward);

  GameItemEvtGameEventHandle OnItemUnlocked;
  GameItemEvtGameEventHandle OnOutfitUnlocked;
  engine::Ref<TagsGameEvent> OnAddTagsToDefaultEnabled;
  engine::Ref<trelvix::window_manager::WindowIDAsset> gameItemUnlockedPopoup;
  engine::Ref<GameItem> _gameItem;  ///< run time: the item whose popup is on its way
  float waitItem = 0.5f;
  engine::Ref<trelvix::window_manager::WindowIDAsset> CareerUnlocked;
  engine::Ref<OutfitGameItem> outfitUnlocked;  ///< run time
  TagAssetList tagsToRestore;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void ShowPopUp();
  engine::Routine WaitItem();
};

}  // namespace nelva
