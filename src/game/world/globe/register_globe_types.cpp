/*
 * Registers both globe components under names that differ from their qualified C++ names.
 */
#include "engine/content/describe.h"
#include "game/world/globe/earth_handle.h"
#include "game/world/globe/earth_map.h"

namespace nelva {

void RegisterGlobeTypes() {
  engine::Register<EarthHandle>("NelvaTravel.AR.EarthHandle");
  engine::Register<EarthMap>("NelvaTravel.AR.EarthMap");
}

}  // namespace nelva
