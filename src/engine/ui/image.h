#pragma once
// A sprite drawn over the widget's rectangle: stretched (simple), with its borders kept at their size (sliced),
// or partly (filled, along x, along y or round the centre as a clock hand sweeps), tinted, and optionally in grey
// (desaturated, for what cannot be had yet). Without a sprite it is a plain rectangle of its colour.
// Its preferred size is the sprite's size in pixels.

#include <array>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
constexpr std::array<EnumName, 3> EnumNames(ImageType) { return {{{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}}}; }

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
constexpr std::array<EnumName, 3> EnumNames(FillMethod) { return {{{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}}}; }

class Image : public Graphic, public LayoutSource {
 public:
  static void Describe(TypeBuilder<Image>& type);

  Ref<Sprite> sprite;  ///< null: a plain rectangle
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  ///< simple and filled: the sprite keeps its proportions, centred in the rectangle
  bool fillCenter = true;       ///< sliced: whether the middle is drawn
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  ///< 0 to 1
  /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  /// 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool desaturated = false;

  void Populate(UiPainter& painter, const Rect& rect) override;
  void AddLayoutSizes(LayoutSizes& sizes) const override;
  void HashLayout(LayoutHash& hash) const override;

 private:
  void Sliced(UiPainter& painter, const Rect& rect, const Sprite& shown, GpuTexture* texture, Color tint);
  void Filled(UiPainter& painter, const Rect& rect, const Rect& uv, GpuTexture* texture, Color tint);
};

/// The texture as drawn, in colour or in grey; the grey copy is made once a texture and run.
GpuTexture& UiTexture(Texture& texture, RenderDevice& device, bool grey);

}  // namespace engine::ui
