/*
 * Turns a request for a captured hotspot into a showing popup, and groups the catalogue's hotspots
 * by destination. A request passes a filter against the current hotspot, is announced through the
 * shown event, and then either re-initialises the registered popup or asks the window manager to
 * open one. The current hotspot and popup are shared state: the popup sets and clears itself here,
 * and clearing it lets the same hotspot through again. The list is read when the asset is enabled,
 * before any grouping can use it.
 */
#include "game/shell/hotspots/hot_spots_manager.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/shell/hotspots/hot_spot_ar_popup.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::WindowManager;

void HotSpotsManager::Describe(engine::TypeBuilder<HotSpotsManager>& type) {
  type.Base<engine::Asset>()
      .Field("OnHotspotShownInfoRequest", &HotSpotsManager::OnHotspotShownInfoRequest)
      .Field("OnHotspotInfoShown", &HotSpotsManager::OnHotspotInfoShown)
      .Field("hotspotInfoPopup", &HotSpotsManager::hotspotInfoPopup)
      .Field("items", &HotSpotsManager::items)
      .Field("_hotspotsType", &HotSpotsManager::_hotspotsType)
      .Method("TryToShowHotspotInfo", &HotSpotsManager::TryToShowHotspotInfo);
}

void HotSpotsManager::OnEnabled() {
  currentHotspot = nullptr;
  if (OnHotspotShownInfoRequest._Event) {
    OnHotspotShownInfoRequest.AddEventListener({this, &HotSpotsManager::TryToShowHotspotInfo});
  }
  // Emptied first, so that a missing catalogue or an unlisted kind leaves no hotspots from an
  // earlier enabling.
  hotspots.clear();
  if (!items) return;
  if (auto listed = items->GetListByType<HotSpotGameItem>(_hotspotsType)) hotspots = *listed;
}

void HotSpotsManager::OnDisabled() {
  if (OnHotspotShownInfoRequest._Event) {
    OnHotspotShownInfoRequest.RemoveEventListener({this, &HotSpotsManager::TryToShowHotspotInfo});
  }
}

void HotSpotsManager::CurrentPopup(engine::Ref<HotSpotArPopUp> popup) {
  currentPopup = popup;
  if (!popup) currentHotspot = nullptr;
}

const std::vector<HotSpotsManager::EnvironmentHotspots>& HotSpotsManager::HotspotsByEnvironment() {
  if (!hotspotsByEnvironment_.empty()) return hotspotsByEnvironment_;
  for (const engine::Ref<HotSpotGameItem>& hotspot : hotspots) {
    const engine::Ref<EnvironmentGameItem> environment = hotspot ? hotspot->EnvironmentGameItem() : nullptr;
    if (!environment) continue;
    // Searched linearly in a vector rather than keyed in a map, which keeps first-seen order:
    // hotspots a1, b1, a2 of destinations A, B, A give A with a1 and a2, then B with b1.
    auto group = std::find_if(hotspotsByEnvironment_.begin(), hotspotsByEnvironment_.end(),
                              [&](const EnvironmentHotspots& entry) { return entry.first == environment; });
    if (group == hotspotsByEnvironment_.end()) {
      hotspotsByEnvironment_.push_back({environment, {}});
      // Fetched again because the push may have reallocated the vector and invalidated the
      // iterator.
      group = std::prev(hotspotsByEnvironment_.end());
    }
    group->second.push_back(hotspot);
  }
  return hotspotsByEnvironment_;
}

const std::vector<engine::Ref<HotSpotGameItem>>& HotSpotsManager::HotspotsOf(
    const engine::Ref<EnvironmentGameItem>& environment) {
  // Static because a reference is returned: a local list would be gone by the time the caller
  // reads it.
  static const std::vector<engine::Ref<HotSpotGameItem>> none;
  for (const EnvironmentHotspots& entry : HotspotsByEnvironment()) {
    if (entry.first == environment) return entry.second;
  }
  return none;
}

void HotSpotsManager::TryToShowHotspotInfo(engine::Ref<HotSpotGameItem> hotspot) {
  if (!hotspot || hotspot == currentHotspot) return;
  ShowHotspotInfo(hotspot);
}

void HotSpotsManager::ShowHotspotInfo(engine::Ref<HotSpotGameItem> hotspot) {
  WindowManager* windows = WindowManager::Instance().Get();
  // Leaves before the hotspot becomes current, so that a later request for it is not ignored as a
  // repeat.
  if (!windows) return;
  // Set before the event is raised, so that a listener requesting the same hotspot again is
  // stopped by the filter in TryToShowHotspotInfo.
  currentHotspot = hotspot;
  if (HotspotGameItemGameEvent* shown = OnHotspotInfoShown.Get()) shown->Raise(hotspot);
  if (HotSpotArPopUp* popup = currentPopup.Get()) {
    popup->Init(hotspot);
    return;
  }
  // The popup picks the hotspot up itself when its view is made.
  if (hotspotInfoPopup) windows->NavigateTo(hotspotInfoPopup, std::nullopt, NavigationActionPriority::ExecuteWhenReady, 0);
}

}  // namespace nelva
