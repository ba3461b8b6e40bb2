#pragma once
// A picture that cameras draw into instead of the phone's canvas (a photo, a thumbnail, a mirror), with a depth
// buffer when asked for. An asset: authored with its size, or made at run time. Its GPU framebuffer is made on
// first use; its colour can be drawn like a texture and read back.

#include <memory>

#include "engine/content/asset.h"
#include "engine/render/image.h"

namespace engine {

class GpuTarget;
class RenderDevice;
template <class T>
class TypeBuilder;

class RenderTarget : public Asset {
 public:
  static void Describe(TypeBuilder<RenderTarget>& type);

  int width = 256;  ///< pixels
  int height = 256;
  bool depth = true;  ///< has a depth buffer

  /// The framebuffer on `device`, made on first use and remade when the size changed.
  GpuTarget& Gpu(RenderDevice& device);
  /// What was drawn into it, RGBA rows from the top; empty before it was first drawn into. Only while the
  /// device that drew it lives.
  Image ReadPixels();

 private:
  RenderDevice* gpuDevice_ = nullptr;
  std::shared_ptr<GpuTarget> gpu_;
};

/// The colours of an image without its alpha, three bytes a pixel, rows from the top.
std::vector<std::uint8_t> RgbOf(const Image& image);

}  // namespace engine
