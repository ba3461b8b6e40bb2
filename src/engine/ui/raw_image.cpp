/*
 * Draws the widget as a single quad, textured with a render target's color or, failing that, a
 * plain texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/content/describe.h"
#include "engine/render/render_device.h"
#include "engine/ui/ui_painter.h"

namespace engine::ui {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Base<Graphic>()
      .Field("texture", &RawImage::texture)
      .Field("renderTarget", &RawImage::renderTarget)
      .Field("uvRect", &RawImage::uvRect);
}

void RawImage::Populate(UiPainter& painter, const Rect& rect) {
  GpuTexture* shown = nullptr;
  if (RenderTarget* target = renderTarget.Get()) {
    shown = &target->Gpu(painter.Device()).Color();
  } else if (Texture* picture = texture.Get()) {
    shown = &picture->Gpu(painter.Device());
  }
  if (!shown) return;
  // The quad takes two corners where uvRect holds a corner and a size: {0.25, 0, 0.5, 1} shows
  // from (0.25, 0) to (0.75, 1).
  painter.RectQuad(rect.Min(), rect.Max(), {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}, color, shown,
                   material.Get());
}

}  // namespace engine::ui
