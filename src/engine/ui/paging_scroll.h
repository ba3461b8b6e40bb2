#pragma once
// Makes the horizontal scroll view on its object page by page: each active child of the content is a page as
// wide as the view. Let go, the view eases to the nearest page, or to the next one in the direction of a quick
// flick. Needs a ScrollRect on the same object; without one it does nothing.

#include "engine/core/signal.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class ScrollRect;

class PagingScroll : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<PagingScroll>& type);

  float snapSpeed = 12;    ///< the easing's rate a second: higher settles sooner
  float flickSpeed = 400;  ///< pixels a second at release that turn a page however little it moved
  CallbackList<int> onPageChanged;
  Signal<int> pageChanged;  ///< for code, after onPageChanged

  int PageCount() const;
  /// The page shown, or being eased to.
  int CurrentPage() const { return target_; }
  bool Snapping() const { return snapping_; }
  void GoToPage(int page, bool animate = true);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent&) override {}
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void OnLateFrame() override;

 private:
  ScrollRect* Scroll() const;
  int NearestPage() const;
  float PagePosition(int page) const;
  void Settle(int page);

  int page_ = 0;
  int target_ = 0;
  int dragStartPage_ = 0;
  bool snapping_ = false;
};

}  // namespace engine::ui
