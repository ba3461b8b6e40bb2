#pragma once
// A sprite: a texture, the part of it that the sprite shows, and the borders that a sliced image keeps at their
// size while it stretches the middle. An asset, alive for the whole run. The texture may be null: the sprite is
// then plain white, so that a panel can be drawn without a picture.

#include "engine/content/asset.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Sprite : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  Ref<Texture> texture;
  /// The part shown, in texture pixels from the bottom left: x, y, width, height. A zero size shows all of it.
  Vector4 rect{0};
  /// Borders in texture pixels: left, bottom, right, top.
  Vector4 border{0};

  /// The rectangle shown in texture pixels, and the same in texture coordinates.
  Rect PixelRect() const;
  Rect UvRect() const;
  Vector2 Size() const { return {PixelRect().width, PixelRect().height}; }
  bool HasBorder() const { return border != Vector4{0}; }
};

}  // namespace engine::ui
