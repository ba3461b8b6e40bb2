#pragma once
// Drag targets. The drag controller collects the draggables under a long press when it begins, calls them on
// each step and at the end, and then lets them go. A draggable follows Finished -> Begun -> BeingDragged ->
// Finished; a call out of turn leaves its state as it is.

#include <array>

#include "engine/content/serializer.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"

namespace engine {
class LongPressGestureRecognizer;
}

namespace nelva {

class Draggable : public engine::Component {
 public:
  enum class DragState { Finished = 0, Begun = 1, BeingDragged = 2 };

  static void Describe(engine::TypeBuilder<Draggable>& type);

  DragState CurrentState() const { return currentState; }

  /// Only from Finished: Begun.
  virtual void OnDragBegun(engine::LongPressGestureRecognizer& recognizer);
  /// From Begun or BeingDragged: BeingDragged.
  virtual void OnBeingDragged(engine::LongPressGestureRecognizer& recognizer);
  /// Only from BeingDragged: Finished.
  virtual void OnDragFinished(engine::LongPressGestureRecognizer& recognizer);

  DragState currentState = DragState::Finished;
};

constexpr std::array<engine::EnumName, 3> EnumNames(Draggable::DragState) {
  return {{{"Finished", 0}, {"Begun", 1}, {"BeingDragged", 2}}};
}

/// Invokes a callback list at each of the three moments, whatever the state step decided.
class ActionDraggable : public Draggable {
 public:
  static void Describe(engine::TypeBuilder<ActionDraggable>& type);

  void OnDragBegun(engine::LongPressGestureRecognizer& recognizer) override;
  void OnBeingDragged(engine::LongPressGestureRecognizer& recognizer) override;
  void OnDragFinished(engine::LongPressGestureRecognizer& recognizer) override;

  engine::CallbackList<> onDragBegun, onBeingDragged, onDragFinished;
};

}  // namespace nelva
