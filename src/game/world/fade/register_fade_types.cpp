/*
 * Registers the fade components and the collider event under fixed names.
 */
#include "engine/content/describe.h"
#include "game/foundation/events/event_family.h"
#include "game/world/fade/check_inside_out.h"
#include "game/world/fade/fade_collider.h"
#include "game/world/fade/fading_handler.h"
#include "game/world/fade/send_collider_game_event.h"

namespace nelva {

void RegisterFadeTypes() {
  // The names are literals, independent of the C++ class names: renaming a class leaves its
  // registered name as it was.
  engine::Register<CheckInsideOut>("NelvaTravel.AR.CheckInsideOut");
  engine::Register<FadingHandler>("NelvaTravel.AR.FadingHandler");
  engine::Register<FadeCollider>("NelvaTravel.AR.FadeCollider");
  // The event goes through the event family call instead of the plain `Register` used for
  // components.
  RegisterEventFamily<SendColliderGameEvent>("com.ZEK.GameEvents.SendColliderGameEvent");
}

}  // namespace nelva
