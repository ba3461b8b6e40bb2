#pragma once
// The discovery mechanic: the finder of collectibles (the scene objects of hotspots). It announces every focus
// change and, when the ray reaches a collectible after a frame without a hit, whether that hotspot is available
// already; while the focus lasts, every press of the camera button captures the hotspot after `delayToShowInfo`
// frames. Events, the camera button and the availability service are authored and may be null: a missing event is
// not raised, and without the service no hotspot counts as available.
//
// Since focus is a flag, a ray that slides from collectible A straight onto B keeps A: a press then captures A.
// The capture sequence raises, in order: captured (hotspot), shot, found (available now), show-info (hotspot).

#include "engine/core/ref.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/travel/travel_game_events.h"
#include "game/world/finders/raycast_finder.h"

namespace nelva {

class GameItemAvailabilityAsset;
class HotSpotGameItem;

class CollectiblesFinder : public RaycastFinder {
 public:
  static void Describe(engine::TypeBuilder<CollectiblesFinder>& type);

  bool CollectibleWasUnlocked(engine::Ref<HotSpotGameItem> collectibleToCheck) const;
  /// Starts one capture routine (the camera button's callback while a collectible is in focus).
  void DelayedCollectibleWasCaptured();
  /// Raises the capture sequence for `collectibleFound`.
  void CollectibleWasCaptured();

  engine::Ref<BoolGameEvent> OnCollectibleFocused;
  engine::Ref<BoolGameEvent> OnCollectibleFound;
  engine::Ref<HotspotGameItemGameEvent> OnCollectibleCaptured;
  engine::Ref<GameEvent> OnCollectibleShot;
  GameEventHandle OnPressedCameraButton;
  engine::Ref<HotspotGameItemGameEvent> OnHotspotShownInfoRequestEvt;
  engine::Ref<GameItemAvailabilityAsset> gameItemAvailabilityAsset;
  engine::Ref<HotSpotGameItem> collectibleFound;  ///< the hotspot in focus
  float delayToShowInfo = 0.5f;                   ///< frames: the capture waits while a count from 0 is below it

 protected:
  void OnFocusChanged(bool focus) override;
  void Focused(const engine::RaycastHit& hit) override;
  void FocusLost(const engine::RaycastHit& hit) override;

 private:
  engine::Routine WaitForCollectibleWasCaptured();

  bool listeningToButton_ = false;  ///< the camera-button callback is added: one removal per addition
};

}  // namespace nelva
