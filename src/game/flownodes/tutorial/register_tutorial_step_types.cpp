/*
 * Registers the tutorial's step provider with the engine under a full dotted type name.
 */
#include "engine/content/describe.h"
#include "game/flownodes/register_guidance_types.h"
#include "game/flownodes/tutorial/nv_ftue_step_provider.h"

namespace nelva {

void RegisterTutorialStepTypes() { engine::Register<NVFtueStepProvider>("NelvaTravel.FTUE.NVFtueStepProvider"); }

}  // namespace nelva
