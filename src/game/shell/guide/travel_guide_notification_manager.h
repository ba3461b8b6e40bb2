#pragma once
// The notification counters behind the guide's tabs: new hotspots, careers and items. Each counter is stored in
// the preferences under its asset's name. `Init` (called at start-up, before the first badge is enabled) reads
// the three; afterwards every request stores one counter and announces it to the badges. A data asset that
// hears the request from its load to the end of the run. Unset counters and events are skipped.

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/common/generic_variable_asset.h"

namespace nelva {

class TravelGuideNotificationManager : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<TravelGuideNotificationManager>& type);

  void Init();
  /// Stores the counter's current value and raises `OnNotificationSet` with it.
  void SetNotification(engine::Ref<IntAsset> counter);

  void OnEnabled() override;
  void OnDisabled() override;

  IntAssetGameEventHandle OnSetNotificationRequest;
  engine::Ref<IntAssetGameEvent> OnNotificationSet;
  engine::Ref<IntAsset> hotspotNotification;
  engine::Ref<IntAsset> outfitNotification;
  engine::Ref<IntAsset> itemNotification;

 private:
  static void LoadNotification(const engine::Ref<IntAsset>& counter);
};

}  // namespace nelva
