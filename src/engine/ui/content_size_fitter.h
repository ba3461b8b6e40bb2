#pragma once
// Sizes its own widget to what it measures (its min or preferred size) on the axes it fits: a list's content
// grows with its items, a label's background with its text. The layout pass applies it before the widget's
// group arranges the children.

#include <array>

#include "engine/content/serializer.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
constexpr std::array<EnumName, 3> EnumNames(FitMode) { return {{{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}}}; }

class ContentSizeFitter : public Component, public LayoutInput {
 public:
  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  /// The size to give on an axis, or a negative number to leave it.
  float FittedSize(int axis, const LayoutSizes& measured) const;
  void HashLayout(LayoutHash& hash) const override;
};

}  // namespace engine::ui
