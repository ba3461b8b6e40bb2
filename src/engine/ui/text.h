#pragma once
// A text element: the UTF-8 text a widget shows, the font it shows it in, and how it is set in its rectangle.
// Game code writes them; drawing reads them. The font may be null, and then the text is drawn in the game's own
// face. The text layout service shapes it in the user interface's language (UiSystem::SetLanguage) into a
// picture the size of the rectangle in the window's own pixels, so that it stays sharp however large the
// window; the picture is drawn as one quad over the rectangle, tinted by `color` and faded by canvas groups.
//
// Laying out and uploading cost: both happen only in a frame where something the picture depends on changed
// (the fields, the rectangle's size, the language, the window's pixel scale). Fading `color`'s alpha is free.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/text_layout.h"

namespace engine {

class GpuTexture;
class RenderDevice;

class Text : public ui::Graphic, public ui::LayoutSource {
 public:
  static void Describe(TypeBuilder<Text>& type);

  std::string text;
  Ref<Font> font;
  float fontSize = 28;  ///< pixels
  ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
  /// Left and right follow the paragraph's direction: a left-aligned Arabic text starts at the right.
  bool naturalAlignment = false;
  bool wrap = true;        ///< lines break at the rectangle's width; otherwise they run on
  bool bestFit = false;    ///< shrinks the size from `maxSize` down to `minSize` until the text fits its rectangle
  float minSize = 10;      ///< for best fit
  float maxSize = 40;      ///< for best fit
  bool richText = false;   ///< reads <b>, <i>, <color=#RRGGBB>, <size=N> and <link> tags
  bool upperCase = false;  ///< shown in capitals as the language writes them
  float lineSpacing = 1;   ///< of the font's line height

  Text();
  ~Text() override;

  void Populate(ui::UiPainter& painter, const Rect& rect) override;
  void AddLayoutSizes(ui::LayoutSizes& sizes) const override;
  void HashLayout(ui::LayoutHash& hash) const override;

  /// The id of the link under `screenPoint` (screen pixels from the bottom left); empty when there is none.
  /// Reads the layout last drawn, laying out first when the text has not been drawn as it is now.
  std::string LinkAt(Vector2 screenPoint);

  /// The layout behind the picture, as last drawn.
  const TextLayout& Layout() const { return layout_; }
  /// Pictures handed to the GPU since the component was made.
  std::uint64_t Uploads() const { return uploads_; }

 private:
  /// What the layout service is asked for a rectangle of `size` logical pixels; box sides of 0 are unbounded.
  TextInput Input(Vector2 size, bool bounded) const;

  TextLayout layout_;
  /// For measuring, apart from the drawn layout so that layout passes do not undo its cache.
  mutable TextLayout unwrapped_;
  mutable TextLayout wrapped_;
  mutable float measuredWidth_ = -1;  ///< the rectangle's width when last measured
  std::shared_ptr<GpuTexture> picture_;
  RenderDevice* pictureDevice_ = nullptr;
  std::uint64_t uploadedRebuild_ = 0;
  std::uint64_t uploads_ = 0;
};

}  // namespace engine
