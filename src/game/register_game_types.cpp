#include "game/register_game_types.h"

#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterGameTypes() { RegisterFoundationTypes(); }

}  // namespace nelva
