/*
 * Adds nothing of its own to the description, only the base's part.
 */
#include "game/flownodes/interaction/interaction_state_events.h"

#include "engine/content/describe.h"

namespace nelva {

void InteractionStateIdAsset::Describe(engine::TypeBuilder<InteractionStateIdAsset>& type) { type.Base<DescribedAsset>(); }

}  // namespace nelva
