#pragma once
// An object of a hotspot: shown by the hotspot's availability (a `GameItemActivation` whose item is the hotspot),
// shown again when its hotspot is unlocked, and able to ask for the hotspot's information. It hears unlocks of
// hotspots instead of the base's item unlocks, from waking until destroyed. The request event may be null.

#include "engine/core/ref.h"
#include "game/items/availability/game_item_activation.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class HotSpotGameItem;

class HotSpotBehaviour : public GameItemActivation {
 public:
  static void Describe(engine::TypeBuilder<HotSpotBehaviour>& type);

  /// The activation's item when it is a hotspot, else null.
  engine::Ref<HotSpotGameItem> HotSpot() const;
  /// Raises the information request with `HotSpot` (bound to a control of the hotspot object).
  void ShowInfo();

  engine::Ref<HotspotGameItemGameEvent> OnHotspotShownInfoRequest;
  HotspotGameItemGameEventHandle OnHotspotUnlocked;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void HandleUnlocked(engine::Ref<HotSpotGameItem> unlocked);
};

}  // namespace nelva
