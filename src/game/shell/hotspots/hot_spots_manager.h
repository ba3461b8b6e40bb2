#pragma once
// The end of the capture road: the hotspot-information request names the hotspot just captured, and the manager
// shows it in the small hotspot popup, re-using the popup that is open or opening its window. It also serves the
// catalogue's hotspots grouped by destination to the guide and the destination popup. A data asset that lives for
// the run; it hears the request from its load to the end of the run.
//
// The current hotspot is forgotten when the asset loads and whenever the small popup goes away, so that the same
// hotspot captured again after its popup closed shows again, while a repeated request during its showing is
// ignored. The popup registers and unregisters itself (`CurrentPopup`). The catalogue, the kind and the window
// may be unset: there are then no hotspots, or no window to open.

#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/items/catalogue/game_item_type.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/travel/travel_game_events.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class HotSpotArPopUp;

class HotSpotsManager : public engine::Asset {
 public:
  using EnvironmentHotspots = std::pair<engine::Ref<EnvironmentGameItem>, std::vector<engine::Ref<HotSpotGameItem>>>;

  static void Describe(engine::TypeBuilder<HotSpotsManager>& type);

  engine::Ref<HotSpotArPopUp> CurrentPopup() const { return currentPopup; }
  /// Setting none also forgets the current hotspot.
  void CurrentPopup(engine::Ref<HotSpotArPopUp> popup);
  engine::Ref<HotSpotGameItem> CurrentHotspot() const { return currentHotspot; }
  /// The hotspots that have a destination, grouped by it: destinations in order of their first hotspot, each
  /// with its hotspots in catalogue order. Built on the first call that finds it empty.
  const std::vector<EnvironmentHotspots>& HotspotsByEnvironment();
  /// The hotspots of `environment`; an empty list for a destination that has none.
  const std::vector<engine::Ref<HotSpotGameItem>>& HotspotsOf(const engine::Ref<EnvironmentGameItem>& environment);

  /// The request handler: ignores no hotspot and the one already current.
  void TryToShowHotspotInfo(engine::Ref<HotSpotGameItem> hotspot);
  void ShowHotspotInfo(engine::Ref<HotSpotGameItem> hotspot);

  void OnEnabled() override;
  void OnDisabled() override;

  HotspotGameItemGameEventHandle OnHotspotShownInfoRequest;
  engine::Ref<HotspotGameItemGameEvent> OnHotspotInfoShown;
  engine::Ref<trelvix::window_manager::WindowIDAsset> hotspotInfoPopup;  ///< the small popup's window
  engine::Ref<HotSpotGameItem> currentHotspot;                           ///< run time
  engine::Ref<HotSpotArPopUp> currentPopup;                              ///< run time: set by the popup itself
  engine::Ref<GameItemsAsset> items;
  engine::Ref<GameItemType> _hotspotsType;
  std::vector<engine::Ref<HotSpotGameItem>> hotspots;  ///< run time: the catalogue's, in its order

 private:
  std::vector<EnvironmentHotspots> hotspotsByEnvironment_;
};

}  // namespace nelva
