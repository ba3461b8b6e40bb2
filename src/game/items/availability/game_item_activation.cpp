/*
 * Shows or hides its own object according to whether a game item is available. SetActive asks the
 * availability asset, while an unlock event for the same item forces the available state through
 * Refresh without asking. The listener stays from OnWake to OnDestroyed, not just while enabled,
 * because a hidden object must still hear the unlock that shows it.
 */
#include "game/items/availability/game_item_activation.h"

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/catalogue/game_item.h"

namespace nelva {

void GameItemActivation::Describe(engine::TypeBuilder<GameItemActivation>& type) {
  type.Base<engine::Component>()
      .Field("OnItemUnlocked", &GameItemActivation::OnItemUnlocked)
      .Field("_gameItemAvailHandler", &GameItemActivation::_gameItemAvailHandler)
      .Field("gameItem", &GameItemActivation::gameItem)
      .Field("activeOnLocked", &GameItemActivation::activeOnLocked)
      .Field("wasForced", &GameItemActivation::wasForced);
}

void GameItemActivation::Init(engine::Ref<GameItem> item) {
  gameItem = item;
  SetActive();
}

void GameItemActivation::SetActive() {
  const GameItemAvailabilityAsset* service = _gameItemAvailHandler.Get();
  const bool available = gameItem && service && service->IsAvailable(gameItem);
  // A missing item or service counts as locked. With activeOnLocked set the result is inverted:
  // locked gives false != true, so the object shows.
  Owner().SetActive(available != activeOnLocked);
}

void GameItemActivation::Refresh(bool forceAvailable) {
  if (!forceAvailable) {
    SetActive();
    return;
  }
  // Set before the object is activated, because enabling it runs OnEnabled, which then skips its
  // own check once and cannot undo the forced state.
  wasForced = true;
  Owner().SetActive(!activeOnLocked);
}

void GameItemActivation::OnWake() { OnItemUnlocked.AddEventListener({this, &GameItemActivation::HandleItemUnlocked}); }

void GameItemActivation::OnEnabled() {
  if (wasForced) {
    wasForced = false;
    return;
  }
  SetActive();
}

void GameItemActivation::OnDestroyed() { OnItemUnlocked.RemoveEventListener({this, &GameItemActivation::HandleItemUnlocked}); }

void GameItemActivation::HandleItemUnlocked(engine::Ref<GameItem> item) {
  if (item && item == gameItem) Refresh(true);
}

}  // namespace nelva
