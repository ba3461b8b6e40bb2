#pragma once
// A text element: the UTF-8 text a widget shows, the font it shows it in, and how it is set in its rectangle.
// Game code writes them; drawing reads them. The font may be null, and then the text is drawn in the platform's
// default face. Text is shaped and drawn by the platform's text layout service; until a run has one, a text
// takes its place in layout with no size of its own and draws nothing.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_source.h"

namespace engine {

class Text : public ui::Graphic, public ui::LayoutSource {
 public:
  static void Describe(TypeBuilder<Text>& type);

  std::string text;
  Ref<Font> font;
  float fontSize = 28;  ///< pixels
  ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
  bool wrap = true;       ///< lines break at the rectangle's width; otherwise they run on
  bool bestFit = false;   ///< shrinks the size down to `minSize` until the text fits its rectangle
  float minSize = 10;     ///< for best fit
  float maxSize = 40;     ///< for best fit
  bool richText = false;  ///< reads <b>, <i>, <color=#RRGGBB> and <size=N> tags
  float lineSpacing = 1;  ///< of the font's line height

  void Populate(ui::UiPainter& painter, const Rect& rect) override;
  void AddLayoutSizes(ui::LayoutSizes& sizes) const override;
  void HashLayout(ui::LayoutHash& hash) const override;
};

}  // namespace engine
