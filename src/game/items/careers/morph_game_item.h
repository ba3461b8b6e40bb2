#pragma once
// A kind of morph (a blend-shape family such as the belly or the shoulders) that a preset sets or passes on. It
// has no fields of its own: presets compare morph kinds as items.

#include "engine/content/describe.h"
#include "game/items/catalogue/game_item.h"

namespace nelva {

class MorphGameItem : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<MorphGameItem>& type) { type.Base<GameItem>(); }
};

}  // namespace nelva
