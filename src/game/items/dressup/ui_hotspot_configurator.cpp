/*
 * Fills a hotspot's card and opens its popup through the window manager. `ShowPopUp` adds
 * `InitPopup` to the pre-show event and then asks for the window; when that window is about to
 * show, `InitPopup` takes itself off the event and hands over `gameItem`. The text, thumbnail and
 * finishing steps need `gameItem` to be set.
 */
#include "game/items/dressup/ui_hotspot_configurator.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/items/unlock/ui_popup_game_item_info.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void UI_Hotspot_Configurator::Describe(engine::TypeBuilder<UI_Hotspot_Configurator>& type) {
  type.Base<UI_GameItem<HotSpotGameItem>>()
      .Field("ShowPopUpEvent", &UI_Hotspot_Configurator::ShowPopUpEvent)
      .Field("tagged", &UI_Hotspot_Configurator::tagged)
      .Field("_careerInfo", &UI_Hotspot_Configurator::_careerInfo)
      .Field("windowIdAsset", &UI_Hotspot_Configurator::windowIdAsset)
      .Field("tutorialHand", &UI_Hotspot_Configurator::tutorialHand)
      .Field("ftueTag", &UI_Hotspot_Configurator::ftueTag)
      .Field("desaturate", &UI_Hotspot_Configurator::desaturate)
      .Method("ShowPopUp", &UI_Hotspot_Configurator::ShowPopUp);
}

void UI_Hotspot_Configurator::SetText() {
  const std::string& key = gameItem->GetNameKey();
  // An empty key leaves the name text as it was.
  if (!key.empty() && m_name) m_name->SetKey(key);
}

void UI_Hotspot_Configurator::SetThumbnail() {
  if (!m_thumbnail) return;
  UI_GameItem::SetThumbnail();
  // Set after the base step and in both cases, so an unlocked hotspot loses the grey; with no grey
  // material both cases assign null.
  m_thumbnail->material = GameItemAvailable() ? nullptr : desaturate;
}

void UI_Hotspot_Configurator::OnInitializationFinished() {
  if (UI_Career_Info* badge = _careerInfo.Get()) badge->Init(gameItem->OutfitGameItem());
  if (!ftueTag || !tagged) return;
  const std::vector<engine::Ref<TagAsset>> tags = gameItem->Tags();
  // Of the hotspot's tags only `ftueTag` is passed on, and only if the hotspot carries it.
  if (std::find(tags.begin(), tags.end(), ftueTag) != tags.end()) tagged->AddTag(ftueTag);
}

void UI_Hotspot_Configurator::ShowPopUp() {
  if (!GameItemAvailable()) return;
  // Raised before the window manager is looked up, so its listeners are called even when there is
  // no manager.
  ShowPopUpEvent.Invoke();
  WindowManager* windows = WindowManager::Instance().Get();
  if (!windows) return;
  // A second tap before the popup shows must not initialise it twice.
  const engine::Callback<Window*, bool> init{this, &UI_Hotspot_Configurator::InitPopup};
  // Added before the navigation request, so the listener is in place even if the window shows
  // during that call.
  if (!windows->OnWindowPreShow.Contains(init)) windows->OnWindowPreShow.Add(init);
  windows->NavigateTo(windowIdAsset, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

void UI_Hotspot_Configurator::InitPopup(Window* window, bool /*forward*/) {
  // The event also reports other windows; those are passed over and the listener stays on until
  // its own window comes.
  if (!window || !windowIdAsset || window->WindowId != windowIdAsset) return;
  // Taken off once its window has come, so a later showing opened by another card does not receive
  // this card's hotspot.
  if (WindowManager* windows = WindowManager::Instance().Get())
    windows->OnWindowPreShow.Remove({this, &UI_Hotspot_Configurator::InitPopup});
  engine::SceneObject* view = window->ViewObject.Get();
  if (auto* popup = view ? view->GetComponent<UI_Popup_GameItemInfo<HotSpotGameItem>>() : nullptr) popup->Init(gameItem);
}

}  // namespace nelva
