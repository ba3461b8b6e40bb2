#pragma once
// Sits on the camera rig in the camp and tells the overlay whether the camera is inside a closed part of the
// scenery: in the same closed region as a marker object (named "FadeTrigger" by default) that the camp places
// inside one. It counts how often the straight line from the test point to the marker crosses the fade
// colliders' surfaces, going there and coming back: an even count means the same region. Without the marker (or
// with it inactive) the camera counts as outside.
//
// Each pass ends once it has reached or passed its end point, or after a bounded number of crossings, so that a
// thin wall (a hit that the next step does not leave) cannot keep it going for ever.

#include <string>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nelva {

class FadingHandler;

class CheckInsideOut : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CheckInsideOut>& type);

  /// The crossings between the test point `from` and `to`, there and back.
  int CountCrossings(engine::Vector3 from, engine::Vector3 to) const;

  engine::Vector3 offset{0};  ///< added to its world position to give the test point
  engine::Ref<FadingHandler> _fading;
  engine::Color color{0, 0, 1, 1};      ///< of the development line drawing; no effect in the game
  std::uint32_t fadeColliderLayer = 0;  ///< a layer mask
  std::string triggerToFind = "FadeTrigger";
  engine::Ref<engine::SceneObject> _triggerObject;

 protected:
  void OnFrame() override;
  void OnDisabled() override;
};

}  // namespace nelva
