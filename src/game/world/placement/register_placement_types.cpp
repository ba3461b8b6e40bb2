#include "engine/content/describe.h"

namespace nelva {

void RegisterPlacementTypes() {}

}  // namespace nelva
