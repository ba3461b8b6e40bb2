#pragma once
// The small collider that follows the camera in the camp: it hands itself to the overlay each time it is
// enabled, so that the overlay can darken while it pushes into the scenery.

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/world/fade/send_collider_game_event.h"

namespace nelva {

class FadeCollider : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FadeCollider>& type);

  void SendCollider();

  engine::Ref<SendColliderGameEvent> sendCollider;
  engine::Ref<engine::Collider> myCollider;

 protected:
  void OnEnabled() override { SendCollider(); }
};

}  // namespace nelva
