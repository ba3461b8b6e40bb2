/*
 * Picks the measured size that each axis's fit mode asks for, and feeds both modes to the layout
 * hash.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/content/describe.h"

namespace engine::ui {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Base<Component>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

float ContentSizeFitter::FittedSize(int axis, const LayoutSizes& measured) const {
  switch (axis == 0 ? horizontalFit : verticalFit) {
    case FitMode::MinSize: return measured.min[axis];
    case FitMode::PreferredSize: return measured.preferred[axis];
    case FitMode::Unconstrained: break;
  }
  // Zero could not mark an unfitted axis, because a measured size may itself be zero.
  return -1;
}

void ContentSizeFitter::HashLayout(LayoutHash& hash) const {
  hash.Add(static_cast<int>(horizontalFit));
  hash.Add(static_cast<int>(verticalFit));
}

}  // namespace engine::ui
