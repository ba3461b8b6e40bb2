#pragma once
// Sits on the camp's door, with a trigger collider, and tells whether the camera is inside the camp: it is once
// the camera is on the side that the door faces, judged only while something (the camera's own collider) touches
// the door's trigger, so that walking round the door without going through changes nothing. The crossing event
// is raised with false when the door wakes and then once at each change. The door's own frame (`hiddenInside`)
// shows the way in from outside and is hidden inside, where the camera stands right by it and it would fill the view.

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"

namespace nelva {

class PortalViewManager : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::TypeBuilder<PortalViewManager>& type);

  /// Whether `other` lies on the side of `referenceTransform` that its forward direction points to.
  static bool IsInFront(const engine::SceneObject& referenceTransform, const engine::SceneObject& other);

  engine::Ref<BoolGameEvent> onPortalCrossed;
  bool playerIsInside = false;
  engine::Ref<engine::SceneObject> doorObject;                 ///< its own object, set when it wakes
  engine::Ref<engine::SceneObject> cameraObject;               ///< the main camera's, taken when it wakes
  std::vector<engine::Ref<engine::SceneObject>> hiddenInside;  ///< active exactly while the camera is outside

 protected:
  void OnWake() override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Raise(bool inside);
};

}  // namespace nelva
