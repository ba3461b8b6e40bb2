#include "engine/content/describe.h"
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterLanguageTypes() {}

}  // namespace nelva
