/*
 * Turns a released drag or a GoToPage call into a target page and brings the scroll view there.
 * GoToPage picks the target, OnLateFrame eases towards it frame by frame, and Settle ends the move
 * and tells the listeners. target_ is the page being headed for, page_ the one last settled on.
 */
#include "engine/ui/paging_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

void PagingScroll::Describe(TypeBuilder<PagingScroll>& type) {
  type.Base<Component>()
      .Field("snapSpeed", &PagingScroll::snapSpeed)
      .Field("flickSpeed", &PagingScroll::flickSpeed)
      .Field("onPageChanged", &PagingScroll::onPageChanged)
      .Method("GoToPage", &PagingScroll::GoToPage);
}

ScrollRect* PagingScroll::Scroll() const { return Owner().GetComponent<ScrollRect>(); }

int PagingScroll::PageCount() const {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) return 0;
  int count = 0;
  for (const Ref<SceneObject>& child : content->Owner().Children()) {
    if (SceneObject* live = child.Get(); live && live->ActiveSelf()) ++count;
  }
  return count;
}

// Five pages have four steps between them, so page 2 is at 2 / 4 = 0.5. A single page leaves no
// step to divide by and stays at 0.
float PagingScroll::PagePosition(int page) const {
  const int count = PageCount();
  return count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
}

int PagingScroll::NearestPage() const {
  const int count = PageCount();
  ScrollRect* scroll = Scroll();
  if (count <= 1 || !scroll) return 0;
  const float position = scroll->HorizontalNormalizedPosition();
  // The position can lie outside 0 to 1 while the content is pulled past an edge, hence the clamp.
  return std::clamp(static_cast<int>(std::lround(position * static_cast<float>(count - 1))), 0, count - 1);
}

void PagingScroll::GoToPage(int page, bool animate) {
  const int count = PageCount();
  if (count == 0) return;
  target_ = std::clamp(page, 0, count - 1);
  if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
  if (animate) {
    snapping_ = true;
  } else {
    if (ScrollRect* scroll = Scroll()) scroll->SetHorizontalNormalizedPosition(PagePosition(target_));
    Settle(target_);
  }
}

void PagingScroll::OnBeginDrag(PointerEvent&) {
  // Otherwise OnLateFrame would go on easing against the finger.
  snapping_ = false;
  dragStartPage_ = NearestPage();
}

void PagingScroll::OnEndDrag(PointerEvent&) {
  ScrollRect* scroll = Scroll();
  if (!scroll) return;
  int page = NearestPage();
  // Read before GoToPage, which stops the movement.
  const float speed = scroll->Velocity().x;
  // A flick turns the page even when it moved less than half of it; content moving left shows the next one.
  if (page == dragStartPage_ && std::abs(speed) > flickSpeed) page += speed < 0 ? 1 : -1;
  GoToPage(page, true);
}

void PagingScroll::OnLateFrame() {
  if (!snapping_) return;
  ScrollRect* scroll = Scroll();
  RectTransform* view = scroll ? scroll->View() : nullptr;
  if (!view || !scroll->content) {
    snapping_ = false;
    return;
  }
  const float dt = Engine::Current().time.unscaledDeltaTime;
  const float current = scroll->HorizontalNormalizedPosition(), aim = PagePosition(target_);
  // The exponential makes the pace independent of the frame rate: at snapSpeed 12 a frame of 1/60
  // s covers 1 - exp(-0.2), about 18% of the way left.
  float next = current + (aim - current) * (1 - std::exp(-snapSpeed * dt));
  const float hidden = scroll->ContentBounds().width - view->LocalRect().width;
  // Within half a pixel: there.
  if (std::abs(aim - next) * std::max(hidden, 1.0f) < 0.5f) next = aim;
  scroll->StopMovement();
  scroll->SetHorizontalNormalizedPosition(next);
  if (next == aim) Settle(target_);
}

void PagingScroll::Settle(int page) {
  // Cleared before the callbacks, so that a listener may call GoToPage and keep the easing that it
  // starts.
  snapping_ = false;
  if (page == page_) return;
  page_ = page;
  onPageChanged.Invoke(page);
  pageChanged(page);
}

}  // namespace engine::ui
