#include "engine/ui/text.h"

#include "engine/content/describe.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<ui::Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("maxSize", &Text::maxSize)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing);
}

void Text::Populate(ui::UiPainter&, const Rect&) {}

void Text::AddLayoutSizes(ui::LayoutSizes&) const {}

void Text::HashLayout(ui::LayoutHash& hash) const {
  hash.Add(text);
  hash.Add(font.Id());
  hash.Add(Vector4{fontSize, minSize, maxSize, lineSpacing});
  hash.Add(Vector4{static_cast<float>(alignment), static_cast<float>(wrap), static_cast<float>(bestFit),
                   static_cast<float>(richText)});
}

}  // namespace engine
