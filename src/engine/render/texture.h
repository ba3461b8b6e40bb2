#pragma once
// A picture that can be drawn: an asset read from a file of the content folder (PNG, JPEG or SVG drawn at
// `width` x `height`), or made at run time from pixels (a photo, a generated map). The file is decoded on first
// use and the GPU copy is made on first draw and again after every SetPixels. Owned by the engine like any asset.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/content/serializer.h"
#include "engine/render/image.h"
#include "engine/render/render_device.h"

namespace engine {

template <class T>
class TypeBuilder;

constexpr std::array<EnumName, 3> EnumNames(TextureWrap) { return {{{"Clamp", 0}, {"Repeat", 1}, {"Mirror", 2}}}; }

class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  std::string file;  ///< relative to the content folder; empty for a texture made at run time
  int width = 0;     ///< for SVG, the size to draw at in pixels (0: the document's own); for others read from the file
  int height = 0;
  bool smooth = true;                     ///< linear filtering; false for pixel art
  TextureWrap wrap = TextureWrap::Clamp;  ///< beyond coordinates 0 to 1: the edge, the picture again, or mirrored

  /// The pixels, decoding the file on first call. A file that cannot be decoded logs an error once and gives
  /// a 2x2 magenta picture, so that the fault shows on screen rather than stopping the game.
  const Image& Pixels();
  /// Replaces the pixels; the GPU copy follows at the next draw.
  void SetPixels(Image image);
  int Width() { return Pixels().width; }
  int Height() { return Pixels().height; }

  /// The GPU copy on `device`, made or refreshed as needed.
  GpuTexture& Gpu(RenderDevice& device);
  /// Decodes it, and sends it to the GPU when a renderer runs.
  void Prepare() override;

 private:
  Image image_;
  bool decoded_ = false;
  std::uint64_t version_ = 0;
  std::uint64_t gpuVersion_ = ~std::uint64_t{0};
  RenderDevice* gpuDevice_ = nullptr;
  std::shared_ptr<GpuTexture> gpu_;
};

}  // namespace engine
