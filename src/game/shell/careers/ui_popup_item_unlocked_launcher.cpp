/*
 * Turns unlock events into popups along two separate paths, one for careers and one for items.
 * Each path remembers what was unlocked, starts to listen for windows about to show and asks the
 * window manager for its window. When that window comes, the path stops listening, hands the
 * remembered item to the popup component on the window's view and forgets it. The two window
 * callbacks differ only in the case of one letter, InitPopUp for careers and InitPopup for items,
 * so take care which one a line names.
 */
#include "game/shell/careers/ui_popup_item_unlocked_launcher.h"

#include "engine/content/describe.h"
#include "game/items/travel/item_game_item.h"
#include "game/shell/careers/ui_popup_item_unlocked.h"
#include "game/shell/careers/ui_popup_new_career.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

namespace {

/// Hears the pre-show of the next windows with `callback`, once, then asks for `id`.
void OpenHeard(const engine::Ref<trelvix::window_manager::WindowIDAsset>& id, const engine::Callback<Window*, bool>& callback) {
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows || !id) return;
  // The callback goes on before the request, as a window shown during the call itself would
  // otherwise be missed. The check keeps it on the list once when a second request comes before
  // the first window.
  if (!windows->OnWindowPreShow.Contains(callback)) windows->OnWindowPreShow.Add(callback);
  windows->NavigateTo(id, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

engine::SceneObject* ViewOf(Window* window, const engine::Ref<trelvix::window_manager::WindowIDAsset>& id,
                            const engine::Callback<Window*, bool>& callback) {
  // Other windows come through the same signal; they give null here and leave the callback in
  // place, so it goes on waiting for its own window.
  if (!window || !id || window->WindowId != id) return nullptr;
  if (WindowManager* windows = WindowManager::Instance().Get()) windows->OnWindowPreShow.Remove(callback);
  return window->ViewObject.Get();
}

}  // namespace

void UI_PopupItemUnlockedLauncher::Describe(engine::TypeBuilder<UI_PopupItemUnlockedLauncher>& type) {
  type.Base<engine::Component>()
      .Field("OnItemUnlocked", &UI_PopupItemUnlockedLauncher::OnItemUnlocked)
      .Field("OnOutfitUnlocked", &UI_PopupItemUnlockedLauncher::OnOutfitUnlocked)
      .Field("OnAddTagsToDefaultEnabled", &UI_PopupItemUnlockedLauncher::OnAddTagsToDefaultEnabled)
      .Field("gameItemUnlockedPopoup", &UI_PopupItemUnlockedLauncher::gameItemUnlockedPopoup)
      .Field("waitItem", &UI_PopupItemUnlockedLauncher::waitItem)
      .Field("CareerUnlocked", &UI_PopupItemUnlockedLauncher::CareerUnlocked)
      .Field("tagsToRestore", &UI_PopupItemUnlockedLauncher::tagsToRestore);
}

void UI_PopupItemUnlockedLauncher::OnWake() {
  OnItemUnlocked.AddEventListener({this, &UI_PopupItemUnlockedLauncher::OnItemUnlockedReaction});
  OnOutfitUnlocked.AddEventListener({this, &UI_PopupItemUnlockedLauncher::OnOutfitUnlockedReaction});
}

void UI_PopupItemUnlockedLauncher::OnDestroyed() {
  OnItemUnlocked.RemoveEventListener({this, &UI_PopupItemUnlockedLauncher::OnItemUnlockedReaction});
  OnOutfitUnlocked.RemoveEventListener({this, &UI_PopupItemUnlockedLauncher::OnOutfitUnlockedReaction});
  // A popup may still be on its way, so both window callbacks come off; otherwise the manager
  // could call a destroyed launcher.
  if (WindowManager* windows = WindowManager::Instance().Get()) {
    windows->OnWindowPreShow.Remove({this, &UI_PopupItemUnlockedLauncher::InitPopUp});
    windows->OnWindowPreShow.Remove({this, &UI_PopupItemUnlockedLauncher::InitPopup});
  }
}

void UI_PopupItemUnlockedLauncher::OnOutfitUnlockedReaction(engine::Ref<GameItem> item) {
  // The cast gives null for an empty item as well as for one of another kind.
  auto* career = dynamic_cast<OutfitGameItem*>(item.Get());
  if (!career) return;
  outfitUnlocked = engine::Ref<OutfitGameItem>(career);
  ShowPopUp();
}

void UI_PopupItemUnlockedLauncher::ShowPopUp() { OpenHeard(CareerUnlocked, {this, &UI_PopupItemUnlockedLauncher::InitPopUp}); }

void UI_PopupItemUnlockedLauncher::InitPopUp(Window* window, bool /*forward*/) {
  engine::SceneObject* view = ViewOf(window, CareerUnlocked, {this, &UI_PopupItemUnlockedLauncher::InitPopUp});
  if (!view) return;
  if (auto* popup = view->GetComponent<UI_Popup_New_Career>()) popup->Init(outfitUnlocked);
  // The tags go back even when the view has no new-career component.
  if (TagsGameEvent* restore = OnAddTagsToDefaultEnabled.Get()) restore->Raise(TagList(tagsToRestore));
  outfitUnlocked = nullptr;
}

void UI_PopupItemUnlockedLauncher::OnItemUnlockedReaction(engine::Ref<GameItem> item) {
  // _gameItem stays set from here until InitPopup clears it, so the same item raised twice in that
  // time starts one wait.
  if (!dynamic_cast<ItemGameItem*>(item.Get()) || item == _gameItem) return;
  _gameItem = item;
  StartRoutine(WaitItem());
}

engine::Routine UI_PopupItemUnlockedLauncher::WaitItem() {
  co_await engine::Seconds{waitItem};
  OpenHeard(gameItemUnlockedPopoup, {this, &UI_PopupItemUnlockedLauncher::InitPopup});
}

void UI_PopupItemUnlockedLauncher::InitPopup(Window* window, bool /*forward*/) {
  engine::SceneObject* view = ViewOf(window, gameItemUnlockedPopoup, {this, &UI_PopupItemUnlockedLauncher::InitPopup});
  if (!view) return;
  if (auto* popup = view->GetComponent<UI_Popup_ItemUnlocked>()) {
    popup->Init(engine::Ref<ItemGameItem>(dynamic_cast<ItemGameItem*>(_gameItem.Get())));
  }
  // Cleared so that the same item can be announced again later.
  _gameItem = nullptr;
}

}  // namespace nelva
