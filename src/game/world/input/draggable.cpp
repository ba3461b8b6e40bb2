/*
 * Steps a draggable through its drag states as the gesture calls arrive, logging each accepted
 * step. ActionDraggable runs the same step first and then invokes its callback list, so its
 * listeners also hear calls that the state step turned down.
 */
#include "game/world/input/draggable.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void Draggable::Describe(engine::TypeBuilder<Draggable>& type) {
  type.Base<engine::Component>().Field("currentState", &Draggable::currentState);
}

void Draggable::OnDragBegun(engine::LongPressGestureRecognizer&) {
  // A second begin during a drag is ignored, so a running drag is neither restarted nor logged as
  // new.
  if (currentState != DragState::Finished) return;
  currentState = DragState::Begun;
  engine::Log::Info("New drag over {0}", Owner().Name());
}

void Draggable::OnBeingDragged(engine::LongPressGestureRecognizer&) {
  // Accepts Begun and BeingDragged alike, so the log line is written on every step of the drag,
  // not just the first.
  if (currentState == DragState::Finished) return;
  currentState = DragState::BeingDragged;
  engine::Log::Info("{0} is being dragged", Owner().Name());
}

void Draggable::OnDragFinished(engine::LongPressGestureRecognizer&) {
  if (currentState != DragState::BeingDragged) return;
  currentState = DragState::Finished;
  engine::Log::Info("Drag finished over {0}", Owner().Name());
}

void ActionDraggable::Describe(engine::TypeBuilder<ActionDraggable>& type) {
  type.Base<Draggable>()
      .Field("onDragBegun", &ActionDraggable::onDragBegun)
      .Field("onBeingDragged", &ActionDraggable::onBeingDragged)
      .Field("onDragFinished", &ActionDraggable::onDragFinished);
}

void ActionDraggable::OnDragBegun(engine::LongPressGestureRecognizer& recognizer) {
  // The state moves before the callbacks run, so a listener that reads CurrentState sees the
  // outcome of this call.
  Draggable::OnDragBegun(recognizer);
  onDragBegun.Invoke();
}

void ActionDraggable::OnBeingDragged(engine::LongPressGestureRecognizer& recognizer) {
  Draggable::OnBeingDragged(recognizer);
  onBeingDragged.Invoke();
}

void ActionDraggable::OnDragFinished(engine::LongPressGestureRecognizer& recognizer) {
  Draggable::OnDragFinished(recognizer);
  onDragFinished.Invoke();
}

}  // namespace nelva
