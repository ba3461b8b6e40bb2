/*
 * Answers availability queries from the computed and forced lists, and rebuilds the computed one
 * in two passes. The first pass walks the catalogue, adds plain items and the members of packs,
 * and sets unlockables aside; the second tests those against the list built so far and appends
 * what they unlock. Changes to the forced list show in `IsAvailable` at once, but reach packs,
 * unlockables and the counts only through `ComputeAvailables`. The rebuild and the load both end
 * by raising the updated event, so listeners read finished lists.
 */
#include "game/items/availability/game_item_availability_asset.h"

#include "engine/content/describe.h"
#include "game/items/availability/game_item_partial_unlockable.h"
#include "game/items/availability/game_item_unlockable.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/catalogue/group_game_item.h"

namespace nelva {
namespace {

// Linear search by reference equality. The direct appends below test it first, so an item met
// twice is added once.
bool Holds(const std::vector<engine::Ref<GameItem>>& list, const engine::Ref<GameItem>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void GameItemAvailabilityAsset::Describe(engine::TypeBuilder<GameItemAvailabilityAsset>& type) {
  type.Base<engine::Asset>()
      .Field("_gameItemsList", &GameItemAvailabilityAsset::_gameItemsList)
      .Field("allUnlocked", &GameItemAvailabilityAsset::allUnlocked)
      .Field("_availables", &GameItemAvailabilityAsset::_availables)
      .Field("_forcedAvailables", &GameItemAvailabilityAsset::_forcedAvailables)
      .Field("_availabilityListUpdatedEvt", &GameItemAvailabilityAsset::_availabilityListUpdatedEvt)
      .Method("ComputeAvailables", &GameItemAvailabilityAsset::ComputeAvailables);
}

bool GameItemAvailabilityAsset::IsAvailable(const engine::Ref<GameItem>& g) const {
  // The forced list is searched too because a forced unlockable is not put in the computed list
  // for being forced; this lookup is what makes it available.
  return allUnlocked || Holds(_availables, g) || Holds(_forcedAvailables, g);
}

bool GameItemAvailabilityAsset::IsUnlockableUnlocked(const GameItemUnlockable& g) const {
  return allUnlocked || g.IsUnlocked(_availables);
}

int GameItemAvailabilityAsset::GetPartialUnlockableUnlockedNum(const GameItemPartialUnlockable& g) const {
  return g.GetUnlocked(_availables);
}

void GameItemAvailabilityAsset::SetGameItemAvailable(const engine::Ref<GameItem>& gi, bool available) {
  auto found = std::find(_forcedAvailables.begin(), _forcedAvailables.end(), gi);
  if (available && found == _forcedAvailables.end()) {
    _forcedAvailables.push_back(gi);
  } else if (!available && found != _forcedAvailables.end()) {
    _forcedAvailables.erase(found);
  } else {
    // Already in the requested state: returning here spares the rebuild and keeps the updated
    // event from being raised.
    return;
  }
  ComputeAvailables();
}

void GameItemAvailabilityAsset::SetForcedAvailables(const std::vector<engine::Ref<GameItem>>& items) {
  for (const engine::Ref<GameItem>& item : items) {
    if (!Holds(_forcedAvailables, item)) _forcedAvailables.push_back(item);
  }
}

void GameItemAvailabilityAsset::ComputeAvailables() {
  _availables.clear();
  std::vector<GameItemUnlockable*> unlockables;
  if (const GameItemsAsset* catalogue = _gameItemsList.Get()) {
    for (const GameItemsAsset::GameItemsGroup& group : catalogue->GameItems()) {
      for (const engine::Ref<GameItem>& ref : group.GameItems()) {
        GameItem* item = ref.Get();
        // An unlockable that is neither available by default nor forced is dropped here, so its
        // condition is not tested even when all its unlockers are available.
        if (!item || !(item->AvailableByDefault() || Holds(_forcedAvailables, ref))) continue;
        // This cast comes before the group cast, so an item that is both is handled as an
        // unlockable.
        if (auto* unlockable = dynamic_cast<GameItemUnlockable*>(item)) {
          // Judged once the plain items are in, in the order met.
          unlockables.push_back(unlockable);
        } else if (auto* pack = dynamic_cast<IGroupGameItem<GameItem>*>(item)) {
          // A group reached here counts as available, by default or forced, so it brings all its members.
          pack->GetAvailable(_availables, true);
        } else if (!Holds(_availables, ref)) {
          _availables.push_back(ref);
        }
      }
    }
  }
  // Each unlockable is tested once, against the list as it stands then: it sees what the ones before it added.
  for (const GameItemUnlockable* unlockable : unlockables) {
    // Order matters: let A unlock X and B need X. With A first in the catalogue, X is in the list
    // when B is tested and B holds; with B first, B fails and is not tried again.
    if (!unlockable->IsUnlocked(_availables)) continue;
    for (const engine::Ref<GameItem>& unlocked : unlockable->Unlocked()) {
      if (!Holds(_availables, unlocked)) _availables.push_back(unlocked);
    }
  }
  // Raised even when the rebuilt list equals the former one.
  RaiseUpdated();
}

std::vector<std::string> GameItemAvailabilityAsset::GetAvailableGameItemsStringList(const engine::Ref<GameItemType>& t) const {
  std::vector<std::string> names;
  for (const engine::Ref<GameItem>& ref : _availables) {
    if (const GameItem* item = ref.Get(); item && item->TypeID().Equals(engine::Ref<AssetValue>(t))) {
      names.push_back(item->GameItemID());
    }
  }
  return names;
}

void GameItemAvailabilityAsset::OnEnabled() {
  _availables.clear();
  _forcedAvailables.clear();
  RaiseUpdated();
}

void GameItemAvailabilityAsset::RaiseUpdated() {
  if (GameEvent* updated = _availabilityListUpdatedEvt.Get()) updated->Raise();
}

}  // namespace nelva
