#pragma once
// A pack of arbitrary game items: forcing the pack makes every member available, members of nested packs too.

#include "game/items/catalogue/group_game_item.h"

namespace nelva {

class PackGameItem : public GroupGameItem<GameItem> {
 public:
  static void Describe(engine::TypeBuilder<PackGameItem>& type) { type.Base<GroupGameItem<GameItem>>(); }
};

}  // namespace nelva
