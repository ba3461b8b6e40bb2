#pragma once
// Moving a marker's widget so that its pivot lands on a point of its parent's rectangle. It goes through the
// widget's anchored position: a widget shown in this frame is placed afresh by its first layout, which would undo
// a plain move of its object and show it for one frame where its anchors put it.

#include "engine/core/maths.h"

namespace engine {
class SceneObject;
}

namespace nelva {

/// `local` is in the parent's space; a widget without a RectTransform has its object moved instead.
void MoveWidgetPivotTo(engine::SceneObject& widget, engine::Vector2 local);

}  // namespace nelva
