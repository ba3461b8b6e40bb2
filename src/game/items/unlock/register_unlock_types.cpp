#include "engine/content/describe.h"
#include "game/items/unlock/game_item_availability_init_wrapper.h"
#include "game/items/unlock/game_item_availability_manager.h"

namespace nelva {

// The item views and the popup base are templates: each concrete view registers itself beside its own code.
void RegisterUnlockTypes() {
  engine::Register<GameItemAvailabilityManager>("NelvaTeam.GameItemAvailability.GameItemAvailabilityManager");
  engine::Register<GameItemAvailabilityInitWrapper>("NelvaTeam.GameItemAvailability.GameItemAvailabilityInitWrapper");
}

}  // namespace nelva
