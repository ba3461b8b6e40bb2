#pragma once
// Eases a list towards the view of one item: `SetTarget` aims at the normalised position that centres that view,
// and every frame the position moves there by smooth damping, re-aiming as the views move. While it eases, the
// canvas group stops touches (presses on the list are ignored) and the list's endless mode is switched off; the
// handler does not switch it back on. Lives on the list's screen as long as the list; `_scroll` and
// `_canvasGroup` may be null (no list: nothing eases; no group: touches are left alone).

#include <cmath>

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/windows/scroll/i_generic_scroll.h"
#include "game/windows/scroll/ui_ext.h"

namespace nelva {

template <class TItem, class T2, class TMgr>
class GenericScrollFocusHandlerBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GenericScrollFocusHandlerBase>& type) {
    type.template Base<engine::Component>()
        .Field("_target", &GenericScrollFocusHandlerBase::_target)
        .Field("_time", &GenericScrollFocusHandlerBase::_time)
        .Field("_scroll", &GenericScrollFocusHandlerBase::_scroll)
        .Field("_normalTarget", &GenericScrollFocusHandlerBase::_normalTarget)
        .Field("_tweening", &GenericScrollFocusHandlerBase::_tweening)
        .Field("maxVel", &GenericScrollFocusHandlerBase::maxVel)
        .Field("currentVel", &GenericScrollFocusHandlerBase::currentVel)
        .Field("smoothTime", &GenericScrollFocusHandlerBase::smoothTime)
        .Field("minDist", &GenericScrollFocusHandlerBase::minDist)
        .Field("_canvasGroup", &GenericScrollFocusHandlerBase::_canvasGroup);
  }

  /// The item eased to; a default-made item while idle.
  const TItem& Target() const { return _target; }
  /// Authored for the screens' use; the easing runs on `smoothTime` and `maxVel`.
  float Time() const { return _time; }
  bool Tweening() const { return _tweening; }

  /// Starts easing to the view of `t`; does nothing when the list shows no view of it.
  void SetTarget(TItem t) {
    if (!_scroll) return;
    float n = 0;
    if (!List().GetNormalizedPosForItem(t, n)) return;
    _target = std::move(t);
    _tweening = true;
    _normalTarget = n;
  }

 protected:
  void OnWake() override {
    // Content has no editor to fill this in on reset, so the group of its own object stands in when unset.
    if (!_canvasGroup) _canvasGroup = Owner().template GetComponent<engine::ui::CanvasGroup>();
  }

  void OnEnabled() override {
    if (!_scroll) return;
    if (engine::ui::ScrollRect* area = List().ScrollArea().Get()) _normalTarget = Current(*area);
  }

  void OnFrame() override {
    if (!_scroll || !List().HasContent() || _target == TItem{}) return;
    if (!_tweening) return;
    IGenericScroll<TItem>& list = List();
    engine::ui::ScrollRect* area = list.ScrollArea().Get();
    if (!area) return;
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
    if (list.InfiniteEnabled()) list.SetInfinite(false);
    // The views may have moved (wrapped round, laid out again). A target whose view is gone aims at -1, the
    // list's answer for "none", and the easing then ends there.
    list.GetNormalizedPosForItem(_target, _normalTarget);
    const float current = Current(*area);
    if (std::abs(std::abs(_normalTarget) - std::abs(current)) > minDist) {
      const float step = engine::Engine::Current().time.deltaTime;
      UIExt::SetScrollNormal(*area,
                             engine::maths::SmoothDamp(current, _normalTarget, currentVel, smoothTime, step, maxVel * step));
    } else {
      UIExt::SetScrollNormal(*area, _normalTarget);
      _tweening = false;
      _target = TItem{};
      if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
    }
  }

  TItem _target{};
  float _time = 0;
  engine::Ref<TMgr> _scroll;
  float _normalTarget = 0;  ///< the normalised position to reach
  bool _tweening = false;
  float maxVel = 3;  ///< times the frame time, the highest speed of the easing
  float currentVel = 0;
  float smoothTime = 1;  ///< seconds, roughly, that the easing takes
  float minDist = 0.1f;  ///< of normalised position: closer than this, the position jumps to the aim
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

 private:
  IGenericScroll<TItem>& List() const { return static_cast<IGenericScroll<TItem>&>(*_scroll); }
  static float Current(const engine::ui::ScrollRect& area) {
    return area.horizontal ? area.HorizontalNormalizedPosition() : area.VerticalNormalizedPosition();
  }
};

}  // namespace nelva
