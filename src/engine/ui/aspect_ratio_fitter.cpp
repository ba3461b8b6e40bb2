/*
 * Resizes a widget from its aspect ratio and mode. Fit reads the current rectangle, picks the side
 * that decides and stores the result relative to the anchors; HashLayout feeds both settings to
 * the layout hash.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include "engine/content/describe.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
  type.Base<Component>()
      .Field("aspectMode", &AspectRatioFitter::aspectMode)
      .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::HashLayout(LayoutHash& hash) const {
  hash.Add(static_cast<int>(aspectMode));
  hash.Add(aspectRatio);
}

void AspectRatioFitter::Fit(RectTransform& rect, const Rect& parent) const {
  // A zero or negative ratio leaves the rectangle as it is and keeps the divisions below defined.
  if (aspectRatio <= 0) return;
  const Vector2 parentSize{parent.width, parent.height};
  const Vector2 own{rect.RectIn(parent).width, rect.RectIn(parent).height};
  auto setSize = [&](int axis, float size) {
    // sizeDelta is what the size adds to the anchors' span: in a parent 200 wide with anchors 0
    // and 1, a width of 150 is stored as -50.
    rect.sizeDelta[axis] = size - parentSize[axis] * (rect.anchorMax[axis] - rect.anchorMin[axis]);
  };
  switch (aspectMode) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight: setSize(1, own.x / aspectRatio); return;
    case AspectMode::HeightControlsWidth: setSize(0, own.y * aspectRatio); return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      if (parentSize.y <= 0) return;
      const bool parentWider = parentSize.x / parentSize.y > aspectRatio;
      // Fitting is limited by the shorter side of the parent, covering by the longer one.
      const bool byHeight = (aspectMode == AspectMode::FitInParent) == parentWider;
      // With ratio 1 in a 200 by 100 parent, fitting gives 100 by 100 and covering gives 200 by
      // 200.
      const Vector2 size =
          byHeight ? Vector2{parentSize.y * aspectRatio, parentSize.y} : Vector2{parentSize.x, parentSize.x / aspectRatio};
      rect.anchorMin = Vector2{0};
      rect.anchorMax = Vector2{1};
      rect.anchoredPosition = Vector2{0};
      rect.sizeDelta = size - parentSize;
      return;
    }
  }
}

}  // namespace engine::ui
