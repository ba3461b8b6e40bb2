/*
 * Ties the subscription to being enabled: enabling adds CallReaction and disabling removes the
 * same pair. No crossing is stored here, so one raised while disabled is not passed on later, and
 * the callbacks keep the last value they were given.
 */
#include "game/world/portal/on_portal_crossed_listener.h"

#include "engine/content/describe.h"

namespace nelva {

void OnPortalCrossedListener::Describe(engine::TypeBuilder<OnPortalCrossedListener>& type) {
  type.Base<engine::Component>()
      .Field("OnPortalCrossed", &OnPortalCrossedListener::OnPortalCrossed)
      .Field("OnPortalCrossedReaction", &OnPortalCrossedListener::OnPortalCrossedReaction)
      .Field("defaultValue", &OnPortalCrossedListener::defaultValue)
      .Method("CallReaction", &OnPortalCrossedListener::CallReaction);
}

void OnPortalCrossedListener::OnEnabled() { OnPortalCrossed.AddEventListener({this, &OnPortalCrossedListener::CallReaction}); }

void OnPortalCrossedListener::OnDisabled() {
  OnPortalCrossed.RemoveEventListener({this, &OnPortalCrossedListener::CallReaction});
}

}  // namespace nelva
