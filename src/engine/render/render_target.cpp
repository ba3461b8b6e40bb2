/*
 * Keeps a framebuffer in step with the asset's size and depth flag, reads it back through the
 * device that made it, and packs RGBA pixels into RGB.
 */
#include "engine/render/render_target.h"

#include "engine/content/describe.h"
#include "engine/render/render_device.h"

namespace engine {

void RenderTarget::Describe(TypeBuilder<RenderTarget>& type) {
  type.Base<Asset>()
      .Field("width", &RenderTarget::width)
      .Field("height", &RenderTarget::height)
      .Field("depth", &RenderTarget::depth);
}

GpuTarget& RenderTarget::Gpu(RenderDevice& device) {
  // Remaking replaces gpu_, so a reference from an earlier call must not be kept.
  if (!gpu_ || gpuDevice_ != &device || gpu_->Width() != width || gpu_->Height() != height || gpu_->HasDepth() != depth) {
    gpu_ = device.CreateTarget(width, height, depth);
    gpuDevice_ = &device;
  }
  return *gpu_;
}

Image RenderTarget::ReadPixels() {
  if (!gpu_) return {};
  return gpuDevice_->ReadPixels(*gpu_);
}

std::vector<std::uint8_t> RgbOf(const Image& image) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * image.height * 3);
  // A 2 x 1 image has 8 bytes in and gives 6 out.
  for (std::size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
    rgb[j] = image.rgba[i];
    rgb[j + 1] = image.rgba[i + 1];
    rgb[j + 2] = image.rgba[i + 2];
  }
  return rgb;
}

}  // namespace engine
