/*
 * Describes a sound to content, adding a description to what IDAsset declares.
 */
#include "game/foundation/sound/sound_event.h"

#include "engine/content/describe.h"

namespace nelva {

void SoundEvent::Describe(engine::TypeBuilder<SoundEvent>& type) {
  type.Base<IDAsset>().Field("description", &SoundEvent::description);
}

}  // namespace nelva
