#include "bare_frame.h"

#include "desktop/phone_window.h"
#include "engine/render/image.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace bench {

BareFrame::BareFrame(desktop::PhoneWindow& window) : window_(window) {
  engine::RenderDevice& device = window.Renderer().Device();
  target_ = device.CreateTarget(540, 960, true);
  // A picture with something in every pixel, so that the driver cannot take a short way with it.
  engine::Image picture(256, 256);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.SetPixel(x, y, static_cast<std::uint32_t>(x) << 24 | static_cast<std::uint32_t>(y) << 16 | 0x80FFu);
    }
  }
  texture_ = device.CreateTexture(picture, true);
}

BareFrame::~BareFrame() = default;

void BareFrame::Draw() {
  engine::RenderDevice& device = window_.Renderer().Device();
  device.BindTarget(target_.get());
  window_.Renderer().Blit(*texture_);
  device.Finish();
}

}  // namespace bench
