#pragma once
// One colour: the base colour of a preset, or a skin colour.

#include "engine/core/maths.h"
#include "game/items/catalogue/game_item.h"

namespace nelva {

class ColorGameItem : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<ColorGameItem>& type);

  const engine::Color& ColorValue() const { return _colorValue; }

  engine::Color _colorValue{1, 1, 1, 1};  ///< r, g, b, a
};

}  // namespace nelva
