/*
 * Registers a picture's fields for content and ties its byte buffer to its size.
 */
#include "engine/content/texture.h"

#include "engine/content/describe.h"

namespace engine {

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Base<Asset>().Field("width", &Texture::width).Field("height", &Texture::height).Field("pixels", &Texture::pixels);
}

void Texture::Resize(int newWidth, int newHeight) {
  width = newWidth > 0 ? newWidth : 0;
  height = newHeight > 0 ? newHeight : 0;
  // Each side is widened before multiplying, so the product isn't computed in int; 2 × 3 gives 24
  // bytes.
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

bool Texture::Valid() const {
  return width >= 0 && height >= 0 && pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace engine
