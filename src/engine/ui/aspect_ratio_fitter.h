#pragma once
// Keeps its widget at a ratio of width to height: one side follows the other, or the widget fits inside its
// parent's rectangle, or covers it (a photo that fills the screen and is cut at two sides). The fitting modes
// drive its anchors, anchored position and size.

#include <array>

#include "engine/content/serializer.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class RectTransform;

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
constexpr std::array<EnumName, 5> EnumNames(AspectMode) {
  return {{{"None", 0}, {"WidthControlsHeight", 1}, {"HeightControlsWidth", 2}, {"FitInParent", 3}, {"EnvelopeParent", 4}}};
}

class AspectRatioFitter : public Component, public LayoutInput {
 public:
  static void Describe(TypeBuilder<AspectRatioFitter>& type);

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;  ///< width / height

  /// Applies the mode to its own rectangle, with `parent` the parent's rectangle.
  void Fit(RectTransform& rect, const Rect& parent) const;
  void HashLayout(LayoutHash& hash) const override;
};

}  // namespace engine::ui
