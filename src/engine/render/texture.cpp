/*
 * Decodes a picture on demand and keeps its GPU copy current. Pixels and SetPixels raise version_
 * when they change the image, and Gpu uploads again when the version it last sent differs.
 */
#include "engine/render/texture.h"

#include <filesystem>

#include "engine/content/asset_database.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace engine {

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Base<Asset>()
      .Field("file", &Texture::file)
      .Field("width", &Texture::width)
      .Field("height", &Texture::height)
      .Field("smooth", &Texture::smooth)
      .Field("wrap", &Texture::wrap);
}

const Image& Texture::Pixels() {
  if (decoded_ || !image_.Empty()) return image_;
  // Set before the attempt, so that a file that fails is not read again at each call.
  decoded_ = true;
  if (file.empty()) return image_;
  std::filesystem::path path(file);
  if (AssetDatabase::Current()) path = AssetDatabase::Current()->FilePath(file);
  DecodedImage decoded = DecodeImageFile(path.string(), width, height);
  if (decoded) {
    image_ = std::move(decoded.image);
  } else {
    Log::Error("texture {}: {} cannot be decoded: {}", Name(), file, decoded.error);
    image_ = Image(2, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 2; ++x) image_.SetPixel(x, y, 0xFF00FFFF);
    }
  }
  ++version_;
  return image_;
}

void Texture::SetPixels(Image image) {
  image_ = std::move(image);
  // Marks the pixels as settled, so that Pixels does not load the file over them, even when the
  // image given is empty.
  decoded_ = true;
  ++version_;
}

void Texture::Prepare() {
  if (Renderer* renderer = Engine::Current().Service<Renderer>()) {
    Gpu(renderer->Device());
  } else {
    Pixels();
  }
}

GpuTexture& Texture::Gpu(RenderDevice& device) {
  // Must come before the version check, since decoding here raises version_.
  const Image& pixels = Pixels();
  if (!gpu_ || gpuDevice_ != &device || gpuVersion_ != version_) {
    gpu_ = device.CreateTexture(pixels, smooth, wrap);
    gpuDevice_ = &device;
    gpuVersion_ = version_;
  }
  return *gpu_;
}

}  // namespace engine
