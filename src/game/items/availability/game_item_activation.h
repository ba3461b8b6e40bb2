#pragma once
// Shows or hides its own object by the availability of one item: shown while the item is available, or, with
// `activeOnLocked`, while it is locked. The unlock event for its item shows the unlocked look at once, before
// availability has been recomputed elsewhere; the next enable then keeps that look once instead of asking the
// service. Item and service are authored or set by `Init` and may be null: then the item counts as locked.
// The collectible icons and the hotspot behaviours derive from it.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/catalogue/game_item_evt_game_event.h"

namespace nelva {

class GameItem;
class GameItemAvailabilityAsset;

class GameItemActivation : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameItemActivation>& type);

  /// Sets the item and applies its availability.
  void Init(engine::Ref<GameItem> item);
  /// Shows the look the item's availability asks for.
  virtual void SetActive();
  /// false: as `SetActive`; true: shows the available look whatever the service says.
  void Refresh(bool forceAvailable);

  GameItemEvtGameEventHandle OnItemUnlocked;
  engine::Ref<GameItemAvailabilityAsset> _gameItemAvailHandler;
  engine::Ref<GameItem> gameItem;
  bool activeOnLocked = false;  ///< authored
  bool wasForced = false;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void HandleItemUnlocked(engine::Ref<GameItem> item);
};

}  // namespace nelva
