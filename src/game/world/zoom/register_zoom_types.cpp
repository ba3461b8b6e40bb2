/*
 * Registers the zoom and rotation components with the engine under names written out as strings,
 * so renaming a C++ class does not change the name it is registered under.
 */
#include "engine/content/describe.h"
#include "game/world/zoom/camera_rotation.h"
#include "game/world/zoom/camera_zoom.h"
#include "game/world/zoom/change_zoom_on_pinch_gesture.h"
#include "game/world/zoom/rotate_arena_on_rotation_registered.h"

namespace nelva {

void RegisterZoomTypes() {
  engine::Register<ChangeZoomOnPinchGesture>("NelvaTravel.AR.ChangeZoomOnPinchGesture");
  engine::Register<CameraZoom>("NelvaTravel.AR.CameraZoom");
  engine::Register<RotateArenaOnRotationRegistered>("NelvaTravel.AR.RotateArenaOnRotationRegistered");
  engine::Register<CameraRotation>("NelvaTravel.AR.CameraRotation");
}

}  // namespace nelva
