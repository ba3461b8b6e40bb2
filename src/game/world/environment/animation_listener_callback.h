#pragma once
// Called by the animation events of an engine animation clip played on its object (an event calls the first
// component of the object with a method of its name): `ReceiveCallback` invokes `OnAnimationEventCalled`;
// `ReceiveCallbackById(id)`, given the event's int parameter, invokes it only when that equals `id`, so that
// several listeners on one object can tell their events apart.

#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"

namespace nelva {

class AnimationListenerCallback : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnimationListenerCallback>& type);

  void ReceiveCallback();
  void ReceiveCallbackById(int eventId);

  engine::CallbackList<> OnAnimationEventCalled;
  int id = 0;
};

}  // namespace nelva
