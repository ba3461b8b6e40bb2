/*
 * Registers the interaction states with the engine: the identifier and its change event, the asset
 * that holds the current one, and the handlers that follow it.
 */
#include "engine/content/describe.h"
#include "game/flownodes/interaction/interaction_state_asset.h"
#include "game/flownodes/interaction/interaction_state_events.h"
#include "game/flownodes/interaction/interaction_state_handler.h"
#include "game/flownodes/register_guidance_types.h"

namespace nelva {

void RegisterInteractionStateTypes() {
  engine::Register<InteractionStateIdAsset>("NelvaTeam.InteractionState.InteractionStateIdAsset");
  RegisterEventFamily<OnInteractionStateChangedGameEvent>("NelvaTeam.InteractionState.OnInteractionStateChangedGameEvent");
  engine::Register<InteractionStateAsset>("NelvaTeam.InteractionState.InteractionStateAsset");
  // Abstract, as its Configure is pure, yet registered like the rest: the two handles below name
  // it as the base in their descriptions.
  engine::Register<InteractionStateHandler>("NelvaTeam.InteractionState.InteractionStateHandler");
  engine::Register<ButtonInteractionStateHandle>("NelvaTeam.InteractionState.ButtonInteractionStateHandle");
  engine::Register<TouchableInteractionStateHandle>("NelvaTeam.InteractionState.TouchableInteractionStateHandle");
}

}  // namespace nelva
