#pragma once
// The event over one collider: the fade collider handing itself to the overlay that it drives.

#include <array>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class SendColliderGameEvent : public GameEventOf<SendColliderGameEvent, engine::Ref<engine::Collider>> {
 public:
  static constexpr std::array kLabels{"collider"};
};
NELVA_EVENT_COMPANIONS(SendColliderGameEvent)

}  // namespace nelva
