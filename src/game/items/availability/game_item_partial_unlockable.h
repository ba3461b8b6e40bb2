#pragma once
// An unlockable whose condition needs only some of its unlockers: the career whose progress counts captures.

#include <vector>

#include "engine/core/ref.h"
#include "game/items/availability/game_item_unlockable.h"

namespace nelva {

/// An unlockable that needs only `Num` of its unlockers. With `Num` at -1 (the default) or 0 it always holds.
class GameItemPartialUnlockable : public GameItemUnlockable {
 public:
  static void Describe(engine::TypeBuilder<GameItemPartialUnlockable>& type);

  int Num() const { return _num; }

  bool IsUnlocked(const std::vector<engine::Ref<GameItem>>& availables) const override;
  /// How many unlockers are in `availables`; an unlocker listed twice counts twice.
  virtual int GetUnlocked(const std::vector<engine::Ref<GameItem>>& availables) const;

  int _num = -1;
};

}  // namespace nelva
