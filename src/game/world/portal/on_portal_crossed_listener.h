#pragma once
// Hands the portal's crossing to authored callbacks: once with `defaultValue` when it wakes, then at each crossing
// while it is enabled.

#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"

namespace nelva {

class OnPortalCrossedListener : public engine::Component {
 public:
  using BoolEvent = engine::CallbackList<bool>;

  static void Describe(engine::TypeBuilder<OnPortalCrossedListener>& type);

  void CallReaction(bool boolean) { OnPortalCrossedReaction.Invoke(boolean); }

  BoolGameEventHandle OnPortalCrossed;
  BoolEvent OnPortalCrossedReaction;
  bool defaultValue = false;

 protected:
  void OnWake() override { CallReaction(defaultValue); }
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
