#pragma once
// An item whose condition, once met, makes other items available: when every unlocker is available, the unlocked
// items are too. The unlockable itself counts as available only when forced (or when everything is unlocked).
// Careers derive from it. Entries of both lists are authored and never null.

#include <vector>

#include "engine/core/ref.h"
#include "game/items/catalogue/game_item.h"

namespace nelva {

class GameItemUnlockable : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<GameItemUnlockable>& type);

  const std::vector<engine::Ref<GameItem>>& Unlockers() const { return _unlockers; }
  const std::vector<engine::Ref<GameItem>>& Unlocked() const { return _unlocked; }

  /// Every unlocker is in `availables`; an empty unlocker list counts as unlocked.
  virtual bool IsUnlocked(const std::vector<engine::Ref<GameItem>>& availables) const;

  std::vector<engine::Ref<GameItem>> _unlockers;
  std::vector<engine::Ref<GameItem>> _unlocked;
};

}  // namespace nelva
