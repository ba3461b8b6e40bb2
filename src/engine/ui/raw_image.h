#pragma once
// A texture drawn over the widget's rectangle as it is, with no sprite: a picture made at run time, or what a
// camera drew into a render target (a photo preview). Either may be null; with neither it draws nothing.

#include "engine/core/ref.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  Ref<Texture> texture;
  Ref<RenderTarget> renderTarget;  ///< drawn when set, instead of the texture
  Vector4 uvRect{0, 0, 1, 1};      ///< the part shown in texture coordinates: x, y, width, height

  void Populate(UiPainter& painter, const Rect& rect) override;
};

}  // namespace engine::ui
