#pragma once
// The data-bound lists of game items and presets (the dress-up screen's lists) and their item views: the list
// tells whether it scrolls endlessly and whether it shows anything, and can drop the views of its previous fill.

#include "engine/content/describe.h"
#include "engine/ui/endless_scroll.h"
#include "game/windows/scroll/generic_data_scroll_base.h"
#include "game/windows/scroll/generic_scroll_item.h"

namespace nelva {

template <class TItem, class T2, class TMgr>
class GameItemScrollBase : public GenericDataScrollBase<TItem, T2, TMgr> {
 public:
  static void Describe(engine::TypeBuilder<GameItemScrollBase>& type) {
    type.template Base<GenericDataScrollBase<TItem, T2, TMgr>>().Method("ClearAllItems", &GameItemScrollBase::ClearAllItems);
  }

  /// The endless-scroll component is there and enabled; it exists only after a fill in endless mode.
  bool InfiniteEnabled() const override {
    const engine::ui::EndlessScroll* endless = this->_infiniteScroll.Get();
    return endless && endless->Enabled();
  }
  /// The last fill made at least one item view.
  bool HasContent() const override { return !this->_listItems.empty(); }

  /// Destroys the views of the previous fill, as a fill does once its new views are ready.
  virtual void ClearAllItems() { this->ClearItems(); }
};

template <class TItem, class TMgr>
class GameItemScrollItemBase : public GenericScrollItem<TItem, TMgr> {
 public:
  static void Describe(engine::TypeBuilder<GameItemScrollItemBase>& type) {
    type.template Base<GenericScrollItem<TItem, TMgr>>();
  }
};

}  // namespace nelva
