#pragma once
// The availability service: tells, for any item, whether the player may use it. It keeps two lists in memory: the
// computed list (what the catalogue makes available by default, expanded through packs and unlockables, rebuilt
// by `ComputeAvailables`) and the forced list (the player's unlocks, fed from the saved progress by the
// availability manager, which also saves every change). Nothing here is written to disk. Both lists are emptied
// whenever the asset is loaded, and the computed list stays empty until the first `ComputeAvailables`.
// The catalogue and the list-updated event are authored and may be null.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/foundation/events/game_event.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/catalogue/game_item_type.h"

namespace nelva {

class GameItemsAsset;
class GameItemUnlockable;
class GameItemPartialUnlockable;

class GameItemAvailabilityAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<GameItemAvailabilityAsset>& type);

  /// `allUnlocked` is set, or `g` is in the computed or the forced list.
  bool IsAvailable(const engine::Ref<GameItem>& g) const;
  /// `allUnlocked` is set, or `g`'s condition holds against the computed list.
  bool IsUnlockableUnlocked(const GameItemUnlockable& g) const;
  /// How many of `g`'s unlockers the computed list holds; `allUnlocked` is not consulted.
  int GetPartialUnlockableUnlockedNum(const GameItemPartialUnlockable& g) const;
  /// Adds `gi` to or removes it from the forced list, and recomputes only when the list changed.
  void SetGameItemAvailable(const engine::Ref<GameItem>& gi, bool available);
  /// Appends each given item that the forced list does not hold yet, in the given order. It neither recomputes
  /// nor raises: the caller runs `ComputeAvailables` once it has forced everything.
  void SetForcedAvailables(const std::vector<engine::Ref<GameItem>>& items);
  /// Rebuilds the computed list and raises the list-updated event.
  void ComputeAvailables();
  /// The names of the computed list's items of kind `t`, in computed-list order (forced items and `allUnlocked`
  /// are not consulted).
  std::vector<std::string> GetAvailableGameItemsStringList(const engine::Ref<GameItemType>& t) const;

  /// Removes every unavailable element of `list`, walking from its last element to its first; returns `list`.
  template <class T>
  std::vector<engine::Ref<T>>& ValidateAvailables(std::vector<engine::Ref<T>>& list) const {
    for (std::size_t i = list.size(); i-- > 0;) {
      if (!IsAvailable(engine::Ref<GameItem>(list[i].Get()))) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return list;
  }

  const std::vector<engine::Ref<GameItem>>& Availables() const { return _availables; }
  const std::vector<engine::Ref<GameItem>>& ForcedAvailables() const { return _forcedAvailables; }

  /// A load (also a second one within a run) starts with empty lists and tells the listeners so.
  void OnEnabled() override;

  engine::Ref<GameItemsAsset> _gameItemsList;
  bool allUnlocked = false;  ///< authored: every item counts as available
  std::vector<engine::Ref<GameItem>> _availables;
  std::vector<engine::Ref<GameItem>> _forcedAvailables;
  engine::Ref<GameEvent> _availabilityListUpdatedEvt;

 private:
  void RaiseUpdated();
};

}  // namespace nelva
