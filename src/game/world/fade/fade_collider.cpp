/*
 * Raises the `sendCollider` event with `myCollider`; the enabling hook and the described method
 * both lead here.
 */
#include "game/world/fade/fade_collider.h"

#include "engine/content/describe.h"

namespace nelva {

void FadeCollider::Describe(engine::TypeBuilder<FadeCollider>& type) {
  type.Base<engine::Component>()
      .Field("sendCollider", &FadeCollider::sendCollider)
      .Field("myCollider", &FadeCollider::myCollider)
      .Method("SendCollider", &FadeCollider::SendCollider);
}

void FadeCollider::SendCollider() {
  // Without an event nothing is sent; an empty `myCollider` is still raised as it is.
  if (SendColliderGameEvent* send = sendCollider.Get()) send->Raise(myCollider);
}

}  // namespace nelva
