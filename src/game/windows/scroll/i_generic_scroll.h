#pragma once
// What item views and focus handlers need of the list that owns them, whatever its concrete type: presses,
// centring on an item, and its endless mode. Implemented by the data-bound lists (`GenericDataScrollBase` and
// the game's lists over it); not an object itself, so it comes after `Object` among a list's bases.

#include "engine/core/ref.h"

namespace engine::ui {
class ScrollRect;
}  // namespace engine::ui

namespace nelva {

template <class TItem>
class IGenericScroll {
 public:
  virtual ~IGenericScroll() = default;

  /// An item view of `item` was pressed.
  virtual void Pressed(TItem item) = 0;
  /// Jumps to the view of `item`; `f` is kept for callers that pass a duration, and not used.
  virtual void SetTarget(TItem item, float f) = 0;
  /// The normalised position that centres the first view of `item`; false, with `n` at -1, when none shows it.
  virtual bool GetNormalizedPosForItem(TItem item, float& n) = 0;
  /// May be null while the list is not wired.
  virtual engine::Ref<engine::ui::ScrollRect> ScrollArea() const = 0;
  virtual bool InfiniteEnabled() const = 0;
  virtual void SetInfinite(bool v) = 0;
  virtual bool HasContent() const = 0;
};

}  // namespace nelva
