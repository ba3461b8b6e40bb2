#pragma once
// Interaction states: an identifier asset names one, and its event asks the state asset to switch to it.

#include <array>

#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

/// One interaction state; the asset itself is the identity.
class InteractionStateIdAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<InteractionStateIdAsset>& type);
};

class OnInteractionStateChangedGameEvent
    : public GameEventOf<OnInteractionStateChangedGameEvent, engine::Ref<InteractionStateIdAsset>> {
 public:
  static constexpr std::array kLabels{"InteractionState"};
};
NELVA_EVENT_COMPANIONS(OnInteractionStateChangedGameEvent)

}  // namespace nelva
