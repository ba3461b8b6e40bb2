#pragma once
// Makes the scroll view on its object endless: as the content scrolls, each child that falls more than half the
// row's length behind the view is moved to the other end of the row, so that the same few children go round
// and round. Children keep their order of spacing; the row's step is measured from their positions when the
// component starts (or when their number changes). The content's layout group must be off while it runs, and the
// scroll view's movement becomes unrestricted. Needs a ScrollRect on the same object; without one it does nothing.

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class RectTransform;
class ScrollRect;

class EndlessScroll : public Component {
 public:
  static void Describe(TypeBuilder<EndlessScroll>& type);

  /// A child that was moved to the other end, so that a data list can show another item in it.
  Signal<RectTransform*> itemWrapped;
  /// Children moved so far.
  int WrapCount() const { return wraps_; }
  /// Measures the row again (after children were added or moved by code).
  void Remeasure() { measuredCount_ = -1; }

 protected:
  void OnEnabled() override;
  void OnLateFrame() override;

 private:
  void Measure(ScrollRect& scroll);

  int axis_ = 1;
  float span_ = 0;
  int measuredCount_ = -1;
  int wraps_ = 0;
};

}  // namespace engine::ui
