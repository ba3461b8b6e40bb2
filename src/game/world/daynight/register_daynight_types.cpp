/*
 * Ties the day and night types to fixed string names in the engine's type registration. The
 * strings are written out by hand, so renaming a C++ class does not change the name it is
 * registered under.
 */
#include "engine/content/describe.h"
#include "game/world/daynight/day_night_manager.h"
#include "game/world/daynight/day_night_toggle.h"

namespace nelva {

void RegisterDayNightTypes() {
  engine::Register<DayNightTransitionConfig>("NelvaTravel.AR.DayNightTransitionConfig");
  engine::Register<DayNightManager>("NelvaTravel.AR.DayNightManager");
  engine::Register<DayNightManager::GameStateTag>("NelvaTravel.AR.DayNightManager.GameStateTag");
  engine::Register<DayNightToggle>("NelvaTravel.AR.DayNightToggle");
  engine::Register<DayNightActivationButton>("NelvaTravel.AR.DayNightActivationButton");
  engine::Register<scrpt_daynightTest>("NelvaTravel.AR.scrpt_daynightTest");
}

}  // namespace nelva
