/*
 * Turns the frame's touches into pointer events on scene objects. A touch that begins is
 * hit-tested once, and the handlers found for press, click and drag are kept in a finger record
 * that later phases use. Movement past the threshold turns the press into a drag; the end sends
 * up, then perhaps a click, then the end of the drag. One event system per engine is current, and
 * the others ignore touches.
 */
#include "engine/ui/event_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <exception>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Kept as engine state, so each engine has its own current event system.
struct CurrentEventSystem {
  Ref<EventSystem> system;
};

/// The nearest object from `from` up that has an enabled component of handler type H.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
  for (SceneObject* at = from; at; at = at->Parent()) {
    for (const Ref<Component>& component : at->Components()) {
      Component* live = component.Get();
      if (live && live->IsActiveAndEnabled() && dynamic_cast<H*>(live)) return at;
    }
  }
  return nullptr;
}

/// Calls every enabled H of `object`. A handler that throws is logged with its object, and the others still hear.
template <class H, class F>
void Send(SceneObject* object, F call) {
  if (!object) return;
  // Iterates over a copy, so that a handler may add or remove components of this object during the
  // loop.
  const std::vector<Ref<Component>> components = object->Components();
  for (const Ref<Component>& component : components) {
    Component* live = component.Get();
    // Checked right before each call, because an earlier handler may have disabled or destroyed
    // this component.
    if (!live || !live->IsActiveAndEnabled()) continue;
    if (H* handler = dynamic_cast<H*>(live)) {
      try {
        call(*handler);
      } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, fmt::format("{} (in a pointer event of {})", error.what(), live->DebugName()));
      }
    }
  }
}

SceneObject* TopHit(Vector2 point) {
  const std::vector<Graphic*> hits = UiSystem::Of(Engine::Current()).RaycastAll(point);
  return hits.empty() ? nullptr : &hits.front()->Owner();
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.Base<Component>().Field("dragThreshold", &EventSystem::dragThreshold);
}

EventSystem* EventSystem::Current() {
  if (!Engine::Running()) return nullptr;
  return Engine::Current().State<CurrentEventSystem>().system.Get();
}

void EventSystem::OnEnabled() {
  Ref<EventSystem>& current = Engine::Current().State<CurrentEventSystem>().system;
  // The first one enabled stays current; a second does not take over.
  if (!current) current = this;
}

void EventSystem::OnDisabled() {
  Ref<EventSystem>& current = Engine::Current().State<CurrentEventSystem>().system;
  if (current.Get() == this) current = nullptr;
  // Fingers held down end as cancelled, so that no button stays pressed.
  for (Finger& finger : std::vector<Finger>(fingers_)) {
    Touch gone;
    gone.fingerId = finger.id;
    // The last known position makes the delta in Ended zero.
    gone.position = finger.event.position;
    Ended(finger, gone, true);
  }
  fingers_.clear();
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
  for (const Finger& finger : fingers_) {
    // Decided when the touch began, so sliding on or off a graphic later does not change it.
    if (finger.id == fingerId) return finger.overUi;
  }
  return false;
}

void EventSystem::OnFrame() {
  if (Current() != this) return;
  const std::vector<Touch> touches = Engine::Current().input.Touches();
  for (const Touch& touch : touches) {
    auto finger = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == touch.fingerId; });
    switch (touch.phase) {
      case TouchPhase::Began:
        // Keeps at most one record per finger id when an id begins again.
        if (finger != fingers_.end()) fingers_.erase(finger);
        Began(touch);
        break;
      case TouchPhase::Moved:
        if (finger != fingers_.end()) Moved(*finger, touch);
        break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (finger != fingers_.end()) {
          // Copied and erased before the handlers run, so they already see the finger as gone and
          // cannot invalidate the record in use.
          Finger ending = *finger;
          fingers_.erase(finger);
          Ended(ending, touch, touch.phase == TouchPhase::Canceled);
        }
        break;
    }
  }
}

void EventSystem::Began(const Touch& touch) {
  Finger finger;
  finger.id = touch.fingerId;
  finger.event.fingerId = touch.fingerId;
  finger.event.position = finger.event.pressPosition = touch.position;
  SceneObject* hit = TopHit(touch.position);
  finger.overUi = hit != nullptr;
  // The three searches are independent and may stop at different objects: for a button inside a
  // scrolling list, press and click can be the button while drag is the list.
  finger.press = FindHandler<PointerDownHandler>(hit);
  finger.click = FindHandler<PointerClickHandler>(hit);
  finger.drag = FindHandler<DragHandler>(hit);
  finger.event.pressed = finger.press ? finger.press : finger.click;
  // Stored before the handlers are called, so IsPointerOverUi already answers for this finger
  // inside OnPointerDown.
  fingers_.push_back(finger);
  // Handlers share this copy; what they change in it does not reach the stored record.
  PointerEvent event = finger.event;
  Send<PointerDownHandler>(finger.press.Get(), [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::Moved(Finger& finger, const Touch& touch) {
  finger.event.delta = touch.position - finger.event.position;
  finger.event.position = touch.position;
  // Distance is measured from the press position, not from the last frame, so slow movement adds
  // up to a drag too.
  if (!finger.event.dragging && finger.drag && glm::length(touch.position - finger.event.pressPosition) >= dragThreshold) {
    finger.event.dragging = true;
    // The drag takes over: a button under a scrolling list lets go without a click.
    if (finger.press.Get() != finger.drag.Get()) {
      PointerEvent up = finger.event;
      Send<PointerUpHandler>(finger.press.Get(), [&](PointerUpHandler& handler) { handler.OnPointerUp(up); });
      // Cleared so that Ended does not send a second pointer up.
      finger.press = nullptr;
    }
    // A drag rules out the click even when the same object handles both and the finger returns to
    // it.
    finger.click = nullptr;
    PointerEvent begin = finger.event;
    Send<DragHandler>(finger.drag.Get(), [&](DragHandler& handler) { handler.OnBeginDrag(begin); });
  }
  // The move that starts a drag also sends OnDrag right after OnBeginDrag, so the movement up to
  // the threshold is not lost.
  if (finger.event.dragging) {
    PointerEvent drag = finger.event;
    Send<DragHandler>(finger.drag.Get(), [&](DragHandler& handler) { handler.OnDrag(drag); });
  }
}

void EventSystem::Ended(Finger& finger, const Touch& touch, bool canceled) {
  finger.event.delta = touch.position - finger.event.position;
  finger.event.position = touch.position;
  PointerEvent event = finger.event;
  Send<PointerUpHandler>(finger.press.Get(), [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
  // The release is hit-tested after the up handlers have run, and must resolve to the same click
  // handler. Pressing a button's label and releasing on its icon still clicks, since both lead up
  // to the button.
  if (!canceled && finger.click && FindHandler<PointerClickHandler>(TopHit(touch.position)) == finger.click.Get()) {
    Send<PointerClickHandler>(finger.click.Get(), [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
  }
  // Sent for cancelled touches too, so a drag that began is also ended.
  if (finger.event.dragging) {
    Send<DragHandler>(finger.drag.Get(), [&](DragHandler& handler) { handler.OnEndDrag(event); });
  }
}

}  // namespace engine::ui
