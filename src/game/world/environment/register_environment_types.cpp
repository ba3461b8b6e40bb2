#include "engine/content/describe.h"
#include "game/world/environment/backgrounds_config.h"

namespace nelva {

void RegisterEnvironmentTypes() { engine::Register<BackgroundsConfig>("NelvaTravel.AR.BackgroundsConfig"); }

}  // namespace nelva
