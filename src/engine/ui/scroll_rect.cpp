/*
 * Moves a content rectangle behind a view, by finger, by its own momentum or by a normalized
 * position. The drag handlers place the content directly; OnLateFrame measures the finger's speed
 * during a drag and afterwards lets the content glide or spring back. Offset, which tells how far
 * the content has left a gap at the view's edge, serves both. Moves end in SetContentPosition,
 * which holds disabled axes still, and Report tells the listeners when the normalized position has
 * changed.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {
namespace {

/// How far content pulled `over` pixels past an edge appears to move: less and less the further it is pulled.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return over;
  // The result keeps the sign of the pull and stays below viewSize: 100 pixels in a view of 500
  // give (1 - 1 / 1.11) * 500, about 50.
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

Vector2 Size(const Rect& rect) { return {rect.width, rect.height}; }

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  type.Base<Component>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement);
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* given = viewport.Get()) return given;
  return Owner().GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* view = View();
  RectTransform* moved = content.Get();
  if (!view || !moved) return {};
  const Rect bounds = moved->BoundsIn(*view);
  const Vector2 viewSize = Size(view->LocalRect());
  Vector2 min = bounds.Min(), size = Size(bounds);
  // A content smaller than the view counts as the view's size about its pivot, so that it rests where its pivot
  // puts it instead of being pushed to an edge.
  for (int axis = 0; axis < 2; ++axis) {
    // A content of 300 with pivot 0.5 in a view of 500 has its min lowered by 100 and counts as
    // 500.
    if (size[axis] < viewSize[axis]) {
      min[axis] -= (viewSize[axis] - size[axis]) * moved->pivot[axis];
      size[axis] = viewSize[axis];
    }
  }
  return {min.x, min.y, size.x, size.y};
}

Vector2 ScrollRect::NormalizedPosition() const {
  RectTransform* view = View();
  if (!view || !content) return Vector2{0};
  const Rect bounds = ContentBounds(), viewRect = view->LocalRect();
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Size(bounds)[axis] - Size(viewRect)[axis];
    const float behind = viewRect.Min()[axis] - bounds.Min()[axis];
    // 0 means that the min edges of content and view meet, 1 that the max edges do: with 1000
    // hidden and 250 of it behind the min edge, the position is 0.25. With nothing hidden there is
    // nothing to divide by, and the answer is just 0 or 1. Content pulled past an edge gives
    // values outside that range.
    position[axis] = hidden <= 0.001f ? (behind > 0.001f ? 1.0f : 0.0f) : behind / hidden;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetAxisPosition(0, position.x);
  SetAxisPosition(1, position.y);
}

void ScrollRect::SetAxisPosition(int axis, float value) {
  RectTransform* view = View();
  RectTransform* moved = content.Get();
  if (!view || !moved) return;
  const Rect bounds = ContentBounds(), viewRect = view->LocalRect();
  const float hidden = Size(bounds)[axis] - Size(viewRect)[axis];
  // NormalizedPosition solved for the content's min edge. The shift is measured in the view's
  // space but added to anchoredPosition, so the content's parent has to share the view's scale and
  // rotation.
  const float wantedMin = viewRect.Min()[axis] - value * hidden;
  const float delta = wantedMin - bounds.Min()[axis];
  if (std::abs(delta) < 0.001f) return;
  Vector2 position = moved->anchoredPosition;
  position[axis] += delta;
  SetContentPosition(position);
  // Keeps the jump out of the speed that OnLateFrame measures during a drag.
  previousPosition_ = position;
  Report();
}

// The shift that would close the gap left at an edge once the content has moved by delta, or 0
// where there is none. With the view's min at 0 and the content's at 0, a delta of 30 gives -30.
// ContentBounds is never smaller than the view, so at most one edge of an axis has a gap and the
// order of the two tests does not matter.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset{0};
  RectTransform* view = View();
  if (movementType == MovementType::Unrestricted || !view || !content) return offset;
  const Rect bounds = ContentBounds(), viewRect = view->LocalRect();
  const bool enabled[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = bounds.Min()[axis] + delta[axis], max = bounds.Max()[axis] + delta[axis];
    if (min > viewRect.Min()[axis] + 0.001f)
      offset[axis] = viewRect.Min()[axis] - min;
    else if (max < viewRect.Max()[axis] - 0.001f)
      offset[axis] = viewRect.Max()[axis] - max;
  }
  return offset;
}

// Dereferences content, so callers check it first. The result is in the space of the content's
// parent, the one in which anchoredPosition moves.
Vector2 ScrollRect::LocalPoint(Vector2 screen) const {
  const SceneObject* parent = content->Owner().Parent();
  return parent ? Vector2(parent->InverseTransformPoint({screen, 0})) : screen;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* moved = content.Get();
  if (!horizontal) position.x = moved->anchoredPosition.x;
  if (!vertical) position.y = moved->anchoredPosition.y;
  if (position != moved->anchoredPosition) moved->SetAnchoredPosition(position);
}

void ScrollRect::OnEnabled() {
  // A drag or glide cut short by disabling must not carry on when the component is enabled again.
  dragging_ = false;
  velocity_ = Vector2{0};
  if (RectTransform* moved = content.Get()) previousPosition_ = moved->anchoredPosition;
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  if (!content) return;
  velocity_ = Vector2{0};
  dragging_ = true;
  // From where the finger went down, so that the content keeps under it over the drag threshold too.
  pointerStart_ = LocalPoint(event.pressPosition);
  contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEvent& event) {
  if (!dragging_ || !content) return;
  // Worked out from the start of the drag rather than added up event by event, so that what the
  // edges take away does not build up as an error between finger and content.
  Vector2 position = contentStart_ + (LocalPoint(event.position) - pointerStart_);
  const Vector2 offset = Offset(position - content->anchoredPosition);
  // Brings the content back to the edge, where a clamped one stays. An elastic one is then let out
  // again by the damped distance: 100 past the edge of a view of 500 becomes about 50.
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vector2 viewSize = Size(View()->LocalRect());
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentPosition(position);
}

// velocity_ is left alone, so the glide starts from the finger's last measured speed.
void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnLateFrame() {
  RectTransform* moved = content.Get();
  if (!moved || !View()) return;
  const float dt = Engine::Current().time.unscaledDeltaTime;
  const Vector2 offset = Offset(Vector2{0});
  if (!dragging_ && dt > 0 && (offset != Vector2{0} || velocity_ != Vector2{0})) {
    Vector2 position = moved->anchoredPosition;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
      if (!enabled[axis]) {
        velocity_[axis] = 0;
      } else if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = maths::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        // Below one pixel a second counts as standing still, which lets the velocity reach exactly
        // 0 and the motion end.
        velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // decelerationRate is the part of the speed left after one second, whatever the frame
        // rate: at 0.25, half a second leaves 0.5 of it.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    // Checked after the glide step, so that a fast one cannot show a gap for a frame.
    if (movementType == MovementType::Clamped) position += Offset(position - moved->anchoredPosition);
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Smoothed, so that one uneven frame at the end of a flick does not decide its speed.
    const Vector2 measured = (moved->anchoredPosition - previousPosition_) / dt;
    // A frame of 0.02 s moves the velocity 20% of the way to the measured one, from 0 to 200 for a
    // measured 1000. The cap stops frames longer than 0.1 s from overshooting it.
    velocity_ = velocity_ + (measured - velocity_) * std::min(dt * 10, 1.0f);
  }
  // Has to follow the measurement above, which needs the position of the frame before.
  previousPosition_ = moved->anchoredPosition;
  Report();
}

void ScrollRect::Report() {
  const Vector2 position = NormalizedPosition();
  // The first call only records where the content starts and tells nobody.
  if (!reported_) {
    reported_ = true;
    lastReported_ = position;
    return;
  }
  if (position == lastReported_) return;
  // Stored before the callbacks, so that a listener that sets the same position again does not set
  // off another round.
  lastReported_ = position;
  onValueChanged.Invoke(position);
  valueChanged(position);
}

}  // namespace engine::ui
