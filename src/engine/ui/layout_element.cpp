/*
 * Writes a widget's authored size overrides over the sizes gathered so far, and feeds all its
 * fields to the layout digest so that editing one is noticed.
 */
#include "engine/ui/layout_element.h"

#include "engine/content/describe.h"

namespace engine::ui {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Base<Component>()
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutElement::AddLayoutSizes(LayoutSizes& sizes) const {
  // Zero is a real override: a preferred width of 64 from an image becomes 0 when given 0, and
  // stays 64 when given -1.
  auto set = [](float& value, float given) {
    if (given >= 0) value = given;
  };
  set(sizes.min.x, minWidth);
  set(sizes.min.y, minHeight);
  set(sizes.preferred.x, preferredWidth);
  set(sizes.preferred.y, preferredHeight);
  set(sizes.flexible.x, flexibleWidth);
  set(sizes.flexible.y, flexibleHeight);
}

void LayoutElement::HashLayout(LayoutHash& hash) const {
  // Toggling this changes the parent's arrangement even when no size changes.
  hash.Add(ignoreLayout);
  hash.Add(Vector4{minWidth, minHeight, preferredWidth, preferredHeight});
  hash.Add(Vector2{flexibleWidth, flexibleHeight});
}

}  // namespace engine::ui
