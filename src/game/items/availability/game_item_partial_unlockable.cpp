/*
 * Decides a partial unlock by counting the unlockers found in the given list and comparing that
 * count with the required number.
 */
#include "game/items/availability/game_item_partial_unlockable.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace nelva {

void GameItemPartialUnlockable::Describe(engine::TypeBuilder<GameItemPartialUnlockable>& type) {
  type.Base<GameItemUnlockable>().Field("_num", &GameItemPartialUnlockable::_num);
}

bool GameItemPartialUnlockable::IsUnlocked(const std::vector<engine::Ref<GameItem>>& availables) const {
  // With `Num` 3 and two unlockers held, 3 - 2 = 1 and it stays locked; a third gives 0 and
  // unlocks it.
  return Num() - GetUnlocked(availables) <= 0;
}

int GameItemPartialUnlockable::GetUnlocked(const std::vector<engine::Ref<GameItem>>& availables) const {
  return static_cast<int>(std::count_if(_unlockers.begin(), _unlockers.end(), [&](const engine::Ref<GameItem>& unlocker) {
    return std::find(availables.begin(), availables.end(), unlocker) != availables.end();
  }));
}

}  // namespace nelva
