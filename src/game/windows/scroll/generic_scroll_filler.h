#pragma once
// Fills a list with an authored list of data items when `Fill` is called (bound in authored data, or by a screen).
// `scroll` may be null; `Fill` then does nothing.

#include <vector>

#include "engine/content/describe.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nelva {

template <class TItem, class T2, class TMgr>
class GenericScrollFiller : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GenericScrollFiller>& type) {
    type.template Base<engine::Component>()
        .Field("itemsToFill", &GenericScrollFiller::itemsToFill)
        .Field("scroll", &GenericScrollFiller::scroll)
        .Method("Fill", &GenericScrollFiller::Fill);
  }

  void Fill() {
    if (TMgr* list = scroll.Get()) list->FillWithList(itemsToFill);
  }

  std::vector<TItem> itemsToFill;
  engine::Ref<TMgr> scroll;
};

}  // namespace nelva
