/*
 * Gathers the three guidance registrations into one call.
 */
#include "game/flownodes/register_guidance_types.h"

namespace nelva {

void RegisterGuidanceTypes() {
  RegisterTutorialStepTypes();
  RegisterDialogueTypes();
  RegisterInteractionStateTypes();
}

}  // namespace nelva
