/*
 * Works out which part of a texture a sprite covers, first in pixels and then as fractions of the
 * texture's size.
 */
#include "engine/ui/sprite.h"

#include "engine/content/describe.h"
#include "engine/render/image.h"

namespace engine::ui {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Base<Asset>().Field("texture", &Sprite::texture).Field("rect", &Sprite::rect).Field("border", &Sprite::border);
}

Rect Sprite::PixelRect() const {
  // Both sides must be positive for the rectangle to count: {8, 8, 32, 0} falls through to the
  // whole texture.
  if (rect.z > 0 && rect.w > 0) return {rect.x, rect.y, rect.z, rect.w};
  Texture* picture = texture.Get();
  if (!picture) return {0, 0, 1, 1};
  const Image& pixels = picture->Pixels();
  return {0, 0, static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

Rect Sprite::UvRect() const {
  const Rect pixels = PixelRect();
  Texture* picture = texture.Get();
  // Without a texture PixelRect may still return the stored rectangle, but there is no size to
  // divide it by.
  if (!picture) return {0, 0, 1, 1};
  const float width = static_cast<float>(picture->Width()), height = static_cast<float>(picture->Height());
  return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

}  // namespace engine::ui
