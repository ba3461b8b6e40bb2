/*
 * Passes animation event calls on to a callback list, either unconditionally or filtered by
 * number. Both entry points are described by name along with the fields.
 */
#include "game/world/environment/animation_listener_callback.h"

#include "engine/content/describe.h"

namespace nelva {

void AnimationListenerCallback::Describe(engine::TypeBuilder<AnimationListenerCallback>& type) {
  type.Base<engine::Component>()
      .Field("OnAnimationEventCalled", &AnimationListenerCallback::OnAnimationEventCalled)
      .Field("id", &AnimationListenerCallback::id)
      .Method("ReceiveCallback", &AnimationListenerCallback::ReceiveCallback)
      .Method("ReceiveCallbackById", &AnimationListenerCallback::ReceiveCallbackById);
}

void AnimationListenerCallback::ReceiveCallback() { OnAnimationEventCalled.Invoke(); }

void AnimationListenerCallback::ReceiveCallbackById(int eventId) {
  // With the default id of 0, an event that carries 0 is passed on and one that carries 2 is
  // dropped silently.
  if (eventId == id) OnAnimationEventCalled.Invoke();
}

}  // namespace nelva
