#pragma once
// What the event system tells widgets about a finger. A component takes part by deriving from the handler
// interfaces that it needs, after `Component`. Each event goes to the nearest object, from the one touched up
// to the root, that has an enabled component handling it, and to every such component of that object.

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace engine::ui {

struct PointerEvent {
  int fingerId = 0;
  Vector2 position{0};       ///< screen pixels
  Vector2 delta{0};          ///< since the last event of this finger
  Vector2 pressPosition{0};  ///< where it went down
  Ref<SceneObject> pressed;  ///< the object that took the press, if any
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// After a down, when the finger lifts, is cancelled, or starts a drag that someone else takes.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and release on the same handler with no drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// A finger that moved further than the drag threshold from where it went down.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

}  // namespace engine::ui
