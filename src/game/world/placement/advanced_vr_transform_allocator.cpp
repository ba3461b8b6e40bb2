/*
 * Works by re-hanging the camera rig under the origin rather than by computing new rig poses.
 * Zooming and turning detach the rig with its world pose kept, put the empty origin on the pivot
 * and attach the rig again, so that a scale or turn of the origin swings the rig about that pivot.
 */
#include "game/world/placement/advanced_vr_transform_allocator.h"

#include "device/tracking.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace nelva {
namespace {

/// Detaches every child of `origin` (world poses kept) and returns the first one, or null.
engine::SceneObject* DetachChildren(engine::SceneObject& origin) {
  engine::SceneObject* first = nullptr;
  while (!origin.Children().empty()) {
    engine::SceneObject* child = origin.Children().front().Get();
    // A null child cannot be detached, so the list would never shrink and the loop would not end.
    if (!child) break;
    if (!first) first = child;
    child->SetParent(nullptr, true);
  }
  return first;
}

}  // namespace

void AdvancedVRTransformAllocator::ShowContentAt(engine::SceneObject& origin, engine::SceneObject& transform,
                                                 engine::Vector3 positionToAppearAt, engine::Quaternion rotationToApply) {
  device::Tracking* tracking = engine::Engine::Current().Service<device::Tracking>();
  engine::Camera* camera = tracking ? tracking->RigCamera() : nullptr;
  if (!camera) return;
  engine::SceneObject& cameraObject = camera->Owner();
  if (engine::SceneObject* parent = cameraObject.Parent(); parent && parent != &origin) {
    // Read before the parent's offset is zeroed. A rig directly under the origin at world (2, 0,
    // 1) ends at the same spot, with the offset now held by the origin.
    origin.SetPosition(parent->Position());
    parent->localPosition = engine::Vector3(0);
    parent->localRotation = engine::Quaternion(1, 0, 0, 0);
    origin.localRotation = engine::Quaternion(1, 0, 0, 0);
  }
  // Converted last, because the resets above may have moved the camera.
  tracking->MakeContentAppearAt(transform, cameraObject.TransformPoint(positionToAppearAt), rotationToApply);
}

void AdvancedVRTransformAllocator::ZoomTo(engine::SceneObject& origin, engine::Vector3 point, engine::Vector3 scale) {
  const engine::Vector3 kept = origin.Position();
  engine::SceneObject* rig = DetachChildren(origin);
  origin.SetPosition({point.x, origin.Position().y, point.z});
  if (rig) rig->SetParent(&origin, true);
  // With an unturned origin of scale 1, pivot x = 2, rig x = 5 and scale 2, the rig lands at x = 2
  // + 3 * 2 = 8. The second detach keeps it there while the origin goes back.
  origin.localScale = scale;
  DetachChildren(origin);
  origin.SetPosition(kept);
  if (rig) rig->SetParent(&origin, true);
}

void AdvancedVRTransformAllocator::RotateFrom(engine::SceneObject& origin, engine::Vector3 point, engine::Vector3 rotation) {
  engine::SceneObject* rig = DetachChildren(origin);
  origin.SetPosition(point);
  if (rig) rig->SetParent(&origin, true);
  // The angles are added axis by axis to the origin's current ones, not composed as quaternions.
  origin.SetRotation(engine::maths::Euler(engine::maths::EulerAngles(origin.Rotation()) + rotation));
}

}  // namespace nelva
