#pragma once
// A scroll view that shows one item view per data item, built from an item view template. Lives on the scroll
// view's object, for the life of that object.
//
// A fill builds the new views under a hidden holder ("dummyContainer", next to the content, made on the first
// fill) for at most `_budget` milliseconds a frame, then swaps the finished set in at once, so that the list
// never stalls a frame and never shows an empty one. A fill asked for while one runs is dropped: the caller fills
// again after `OnFinishFillEvt` when it needs newer data. A fill that is cut short (its object deactivated or
// destroyed) destroys what it had built and leaves the list free to fill again.
//
// In endless mode the content wraps round through an endless scroll component, and the physics-step re-centring
// keeps its coordinate near the origin. Every referenced component may be null until authored; a fill asked for
// without one of them logs an error naming it and changes nothing.
//
// TItem is the data item (compared with ==; a default-made one is "none"), T2 the item view (derived from
// GenericScrollItem<TItem, TMgr>), TMgr the concrete list deriving from this class.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/endless_scroll.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/foundation/common/routine_helper.h"
#include "game/windows/scroll/i_generic_scroll.h"
#include "game/windows/scroll/stopwatch.h"
#include "game/windows/scroll/ui_ext.h"

namespace nelva {

template <class TItem, class T2, class TMgr>
class GenericDataScrollBase : public engine::Component, public IGenericScroll<TItem> {
 public:
  static void Describe(engine::TypeBuilder<GenericDataScrollBase>& type) {
    type.template Base<engine::Component>()
        .Field("_onFinishFillEvt", &GenericDataScrollBase::_onFinishFillEvt)
        .Field("_container", &GenericDataScrollBase::_container)
        .Field("_listItemTemplate", &GenericDataScrollBase::_listItemTemplate)
        .Field("_scrollArea", &GenericDataScrollBase::_scrollArea)
        .Field("_layoutGroup", &GenericDataScrollBase::_layoutGroup)
        .Field("_contentSizeFitter", &GenericDataScrollBase::_contentSizeFitter)
        .Field("_items", &GenericDataScrollBase::_items)
        .Field("_listItems", &GenericDataScrollBase::_listItems)
        .Field("_listItemsToRemove", &GenericDataScrollBase::_listItemsToRemove)
        .Field("_itemsToRemove", &GenericDataScrollBase::_itemsToRemove)
        .Field("_infinite", &GenericDataScrollBase::_infinite)
        .Field("_infiniteScroll", &GenericDataScrollBase::_infiniteScroll)
        .Field("dummyContainer", &GenericDataScrollBase::dummyContainer)
        .Field("_budget", &GenericDataScrollBase::_budget)
        .Field("_minItemsToScroll", &GenericDataScrollBase::_minItemsToScroll)
        .Field("_autoFixPosition", &GenericDataScrollBase::_autoFixPosition)
        .Field("_num", &GenericDataScrollBase::_num)
        .Field("filling", &GenericDataScrollBase::filling)
        .Method("TestFix", &GenericDataScrollBase::TestFix)
        .Method("SetInfinite", &GenericDataScrollBase::SetInfinite);
  }

  /// Raised at the end of every fill, after the authored `_onFinishFillEvt`; screens act on the new views here.
  engine::Signal<>& OnFinishFillEvt() { return onFinishFill_; }
  const std::vector<engine::Ref<T2>>& ListItems() const { return _listItems; }
  engine::Ref<engine::ui::ScrollRect> ScrollArea() const override { return _scrollArea; }

  /// Starts a fill with `newItems` unless one runs; a call during a fill is ignored.
  void FillWithList(const std::vector<TItem>& newItems) {
    if (filling) return;
    if (const char* missing = MissingReference()) {
      engine::Log::Error("{} cannot fill its list: {} is not set", DebugName(), missing);
      return;
    }
    StartRoutine(DoFill(newItems));
  }

  /// Nothing in the base: a list that acts on presses overrides it.
  void Pressed(TItem /*item*/) override {}

  void SetTarget(TItem item, float f) override {
    (void)f;
    // The views of a fresh fill have no rectangles before a layout pass.
    engine::ui::ForceUpdateCanvases();
    float n = 0;
    if (GetNormalizedPosForItem(std::move(item), n)) UIExt::SetScrollNormal(*_scrollArea, n);
  }

  bool GetNormalizedPosForItem(TItem item, float& n) override {
    n = -1;
    for (const engine::Ref<T2>& view : _listItems) {
      T2* shown = view.Get();
      if (!shown || !(shown->Item() == item)) continue;
      n = UIExt::GetScrollCenterToTransform(*_scrollArea, *shown->Owner().template GetComponent<engine::ui::RectTransform>());
      return true;
    }
    return false;
  }

  void SetInfinite(bool v) override {
    if (v) TestFix();
    if (engine::ui::EndlessScroll* endless = _infiniteScroll.Get()) endless->SetEnabled(v);
  }

  /// Moves the content back towards the origin once it has drifted beyond `_num`, moving every view the other
  /// way, so that nothing moves on screen and an endlessly scrolled content stays within float precision.
  void TestFix() {
    if (filling) return;
    engine::ui::ScrollRect* area = _scrollArea.Get();
    engine::ui::RectTransform* content = _container.Get();
    if (!area || !content) return;
    int axis;
    if (area->vertical) {
      axis = 1;
    } else if (area->horizontal) {
      axis = 0;
    } else {
      return;
    }
    const float at = content->Owner().localPosition[axis];
    if (at >= -_num && at <= _num) return;
    const float shift = at < -_num ? _num : -_num;
    Shift(content->Owner(), axis, shift);
    for (const engine::Ref<T2>& view : _listItems) {
      if (T2* shown = view.Get()) Shift(shown->Owner(), axis, -shift);
    }
  }

 protected:
  /// The fill, frame by frame; see the header comment.
  virtual engine::Routine DoFill(std::vector<TItem> newItems) {
    Stopwatch stopwatch;
    stopwatch.Start();
    filling = true;
    // The new views; held by the guard until they are handed to the list.
    FillGuard newListItems{engine::Ref<GenericDataScrollBase>(this)};
    if (!dummyContainer) {
      engine::SceneObject* holder = engine::Engine::Current().CreateObject("dummyContainer", _container->Owner().Parent());
      holder->SetActive(false);
      dummyContainer = holder;
    }

    for (std::size_t i = 0; i < newItems.size(); ++i) {
      newListItems.views.push_back(CreateItem(newItems[i], dummyContainer.Get()));
      // At least one view a frame, however slow: the budget is checked after each one.
      if (stopwatch.ElapsedMilliseconds() > _budget) {
        co_await engine::NextFrame{};
        stopwatch.Restart();
      }
    }

    // The old views go only now, so that the list never shows an empty frame.
    if (!_items.empty()) {
      Extensions::FillWith(_listItemsToRemove, _listItems);
      Extensions::FillWith(_itemsToRemove, _items);
      ClearItems();
      _items.clear();
      _listItems.clear();
    }
    if (engine::ui::EndlessScroll* endless = _infiniteScroll.Get()) engine::Engine::Current().Destroy(endless);
    _layoutGroup->SetEnabled(true);
    Extensions::FillWith(_items, newItems);
    _listItems = std::move(newListItems.views);
    newListItems.views.clear();
    for (const engine::Ref<T2>& view : _listItems) {
      if (T2* shown = view.Get()) shown->Owner().SetParent(&_container->Owner(), false);
    }

    co_await engine::NextFrame{};

    _scrollArea->SetEnabled(true);
    if (_infinite) {
      _layoutGroup->SetEnabled(false);
      _contentSizeFitter->SetEnabled(false);
      _infiniteScroll = Owner().template AddComponent<engine::ui::EndlessScroll>();
    } else {
      _contentSizeFitter->SetEnabled(true);
      _layoutGroup->SetEnabled(true);
    }
    filling = false;
    _scrollArea->SetHorizontalNormalizedPosition(1);
    _scrollArea->SetVerticalNormalizedPosition(1);
    stopwatch.Stop();
    if (static_cast<int>(_listItems.size()) <= _minItemsToScroll) {
      _scrollArea->SetEnabled(false);
      _layoutGroup->SetEnabled(false);
    }
    _onFinishFillEvt.Invoke();
    onFinishFill_();
  }

  /// The first reference a fill needs that is not set, or null.
  const char* MissingReference() const {
    if (!_container) return "_container";
    if (!_listItemTemplate) return "_listItemTemplate";
    if (!_scrollArea) return "_scrollArea";
    if (!_layoutGroup) return "_layoutGroup";
    if (!_contentSizeFitter) return "_contentSizeFitter";
    return nullptr;
  }

  /// Forgets the previous fill's items and destroys its views.
  virtual void ClearItems() {
    _itemsToRemove.clear();
    for (const engine::Ref<T2>& view : _listItemsToRemove) {
      if (T2* old = view.Get()) engine::Engine::Current().Destroy(&old->Owner());
    }
    _listItemsToRemove.clear();
  }

  void OnPhysicsStep() override {
    if (_autoFixPosition) TestFix();
  }

  /// Instantiates the item view template under `parent` and initialises the view with `p`.
  virtual engine::Ref<T2> CreateItem(TItem p, engine::SceneObject* parent) {
    engine::SceneObject* made = engine::Engine::Current().Instantiate(*_listItemTemplate, parent);
    T2* view = made->template GetComponent<T2>();
    if (!view) {
      engine::Engine::Current().Destroy(made);
      throw engine::NullReferenceError(_listItemTemplate->Name() + " has no item view at its root");
    }
    view->Init(std::move(p), engine::Ref<TMgr>(static_cast<TMgr*>(this)));
    return view;
  }

  engine::CallbackList<> _onFinishFillEvt;
  engine::Ref<engine::ui::RectTransform> _container;  ///< the content; item views are its children, in data order
  engine::Ref<engine::Template> _listItemTemplate;    ///< the item view template; its root carries a T2
  engine::Ref<engine::ui::ScrollRect> _scrollArea;
  engine::Ref<engine::ui::LinearLayoutGroup> _layoutGroup;  ///< of the content, a row or a column
  engine::Ref<engine::ui::ContentSizeFitter> _contentSizeFitter;
  std::vector<TItem> _items;                        ///< of the current fill
  std::vector<engine::Ref<T2>> _listItems;          ///< their views, same order
  std::vector<engine::Ref<T2>> _listItemsToRemove;  ///< the previous fill, held until destroyed
  std::vector<TItem> _itemsToRemove;
  bool _infinite = false;                                  ///< fill in endless mode
  engine::Ref<engine::ui::EndlessScroll> _infiniteScroll;  ///< only after a fill in endless mode
  engine::Ref<engine::SceneObject> dummyContainer;         ///< the hidden holder of views being built
  std::int64_t _budget = 12;                               ///< milliseconds of building a frame
  int _minItemsToScroll = 3;                               ///< with this many views or fewer, scrolling is off
  bool _autoFixPosition = false;                           ///< re-centre on physics steps
  float _num = 1000;                                       ///< drift limit and shift of the re-centring, in pixels
  bool filling = false;

 private:
  /// Lives in the fill's frame and holds the views it builds until they join the list. When the routine is
  /// stopped before it ends (its object deactivated or destroyed), the frame is freed: the list is then no longer
  /// stuck as filling, and the views built so far do not linger in the holder.
  struct FillGuard {
    explicit FillGuard(engine::Ref<GenericDataScrollBase> owner) : list(owner) {}
    FillGuard(const FillGuard&) = delete;
    FillGuard& operator=(const FillGuard&) = delete;
    ~FillGuard() {
      GenericDataScrollBase* owner = list.Get();
      if (!owner) return;
      owner->filling = false;
      for (const engine::Ref<T2>& view : views) {
        if (T2* abandoned = view.Get()) engine::Engine::Current().Destroy(&abandoned->Owner());
      }
    }

    engine::Ref<GenericDataScrollBase> list;
    std::vector<engine::Ref<T2>> views;
  };

  static void Shift(engine::SceneObject& object, int axis, float by) {
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
      engine::Vector2 position = rect->anchoredPosition;
      position[axis] += by;
      rect->SetAnchoredPosition(position);
    } else {
      object.localPosition[axis] += by;
    }
  }

  engine::Signal<> onFinishFill_;
};

}  // namespace nelva
