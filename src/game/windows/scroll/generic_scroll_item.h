#pragma once
// The base of an item view of a data-bound list: the data item it shows and the list that built it. The list
// calls `Init` right after instantiating the view, while it still sits under the list's hidden holder; the view's
// button calls `Pressed` (bound in authored data). `_mgr` is null until `Init`, and again once the list is gone.

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/windows/scroll/i_generic_scroll.h"

namespace nelva {

template <class TItem, class TMgr>
class GenericScrollItem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GenericScrollItem>& type) {
    type.template Base<engine::Component>()
        .Field("_item", &GenericScrollItem::_item)
        .Field("_mgr", &GenericScrollItem::_mgr)
        .Method("Pressed", &GenericScrollItem::Pressed);
  }

  const TItem& Item() const { return _item; }

  virtual void Init(TItem item, engine::Ref<TMgr> mgr) {
    _item = std::move(item);
    _mgr = mgr;
  }

  /// Hands the item to the list, once per press.
  virtual void Pressed() {
    if (TMgr* mgr = _mgr.Get()) static_cast<IGenericScroll<TItem>&>(*mgr).Pressed(Item());
  }

 protected:
  TItem _item{};
  engine::Ref<TMgr> _mgr;
};

}  // namespace nelva
