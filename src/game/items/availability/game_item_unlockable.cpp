/*
 * Tests an unlockable by looking up its unlockers one by one in the list the caller passes, so the
 * answer is only as current as that list.
 */
#include "game/items/availability/game_item_unlockable.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace nelva {
namespace {

bool Holds(const std::vector<engine::Ref<GameItem>>& list, const engine::Ref<GameItem>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void GameItemUnlockable::Describe(engine::TypeBuilder<GameItemUnlockable>& type) {
  type.Base<GameItem>().Field("_unlockers", &GameItemUnlockable::_unlockers).Field("_unlocked", &GameItemUnlockable::_unlocked);
}

bool GameItemUnlockable::IsUnlocked(const std::vector<engine::Ref<GameItem>>& availables) const {
  // Stops at the first unlocker that is missing; items in `availables` that are not unlockers have
  // no effect.
  return std::all_of(_unlockers.begin(), _unlockers.end(),
                     [&](const engine::Ref<GameItem>& unlocker) { return Holds(availables, unlocker); });
}
}  // namespace nelva
