#pragma once
// Takes the portal's indicator away while the player is inside: while enabled it hears `OnPortalCrossed`; crossing
// inward (true) raises `deactivate` with `target`, crossing outward raises `activate` with it. The events and the
// identifier are authored and may be null.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/events/custom_game_events.h"

namespace nelva {

class DeActivateIndicator : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DeActivateIndicator>& type);

  void InvertBool(bool crossed);

  BoolGameEventHandle OnPortalCrossed;
  engine::Ref<IDAsset> target;
  engine::Ref<IDAssetGameEvent> activate;
  engine::Ref<IDAssetGameEvent> deactivate;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
