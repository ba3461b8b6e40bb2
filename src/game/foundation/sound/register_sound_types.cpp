#include "engine/content/describe.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterSoundTypes() {}

}  // namespace nelva
