/*
 * Recycles a scroll view's children by shifting them whole row lengths along the scroll axis. Each
 * late frame lists the active children, measures the row again if their number differs from the
 * last measurement, and then moves those too far from the view's centre.
 */
#include "engine/ui/endless_scroll.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {
namespace {

std::vector<RectTransform*> Items(RectTransform& content) {
  std::vector<RectTransform*> items;
  for (const Ref<SceneObject>& child : content.Owner().Children()) {
    SceneObject* live = child.Get();
    if (!live || !live->ActiveSelf()) continue;
    if (RectTransform* rect = live->GetComponent<RectTransform>()) items.push_back(rect);
  }
  return items;
}

}  // namespace

void EndlessScroll::Describe(TypeBuilder<EndlessScroll>& type) { type.Base<Component>(); }

void EndlessScroll::OnEnabled() {
  // No child count equals -1, so the next late frame has to measure.
  measuredCount_ = -1;
  if (ScrollRect* scroll = Owner().GetComponent<ScrollRect>()) scroll->movementType = MovementType::Unrestricted;
}

void EndlessScroll::Measure(ScrollRect& scroll) {
  axis_ = scroll.vertical ? 1 : 0;
  std::vector<RectTransform*> items = Items(*scroll.content);
  measuredCount_ = static_cast<int>(items.size());
  if (items.empty()) {
    span_ = 0;
    return;
  }
  std::vector<float> positions;
  positions.reserve(items.size());
  for (RectTransform* item : items) positions.push_back(item->Owner().localPosition[axis_]);
  // Wrapped children are out of child order, so sorting is what puts the row's two ends at front
  // and back.
  std::sort(positions.begin(), positions.end());
  // The step between neighbours; a single child steps by its own size.
  const float step = items.size() > 1 ? (positions.back() - positions.front()) / static_cast<float>(items.size() - 1)
                                      : items.front()->Size()[axis_];
  // The span includes the gap from the last child round to the first: children at 0, 100, 200 and
  // 300 have step 100 and span 400, not 300.
  span_ = step * static_cast<float>(items.size());
}

void EndlessScroll::OnLateFrame() {
  ScrollRect* scroll = Owner().GetComponent<ScrollRect>();
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  RectTransform* view = scroll ? scroll->View() : nullptr;
  if (!content || !view) return;
  std::vector<RectTransform*> items = Items(*content);
  if (static_cast<int>(items.size()) != measuredCount_) Measure(*scroll);
  // Without children, or with all of them at one position, there is no row to wrap, and the
  // division below needs a nonzero span.
  if (span_ <= 0) return;
  // The view's centre in the content's space: children are kept within half a row of it on either side.
  const Vector3 viewCenter = view->Owner().TransformPoint({view->LocalRect().Center(), 0});
  const float center = content->Owner().InverseTransformPoint(viewCenter)[axis_];
  for (RectTransform* item : items) {
    const float position = item->Owner().localPosition[axis_];
    // With span 400 and centre 350, a child at 0 gives 0.875, rounds to 1 and moves to 400; one at
    // 200 gives 0.375 and stays. Rounding also covers a jump of several spans in one move.
    const float shift = std::round((center - position) / span_) * span_;
    if (shift == 0) continue;
    Vector2 anchored = item->anchoredPosition;
    anchored[axis_] += shift;
    item->SetAnchoredPosition(anchored);
    ++wraps_;
    itemWrapped(item);
  }
}

}  // namespace engine::ui
