/*
 * Runs the registration function of each foundation area, so that one call registers them all.
 */
#include "game/foundation/register_foundation_types.h"

namespace nelva {

void RegisterFoundationTypes() {
  RegisterEventTypes();
  RegisterCommonTypes();
  RegisterFlowTypes();
  RegisterConfigTypes();
  RegisterLanguageTypes();
  RegisterSoundTypes();
  RegisterDebugTypes();
}

}  // namespace nelva
