/*
 * Binds the world-object types, components and the hotspot registry asset alike, to the names
 * under which the engine registers them. A new type of this folder needs its own line here to be
 * registered with the others.
 */
#include "engine/content/describe.h"
#include "game/world/objects/animal_collectible.h"
#include "game/world/objects/collectible_capture_effect.h"
#include "game/world/objects/collectibles_icon_game_item_activation.h"
#include "game/world/objects/frame_behaviour.h"
#include "game/world/objects/get_day_night_tags.h"
#include "game/world/objects/hot_spot_behaviour.h"
#include "game/world/objects/hot_spots_config.h"

namespace nelva {

void RegisterWorldObjectsTypes() {
  engine::Register<AnimalCollectible>("NelvaTravel.AR.AnimalCollectible");
  engine::Register<CollectibleCaptureEffect>("NelvaTravel.AR.CollectibleCaptureEffect");
  engine::Register<CollectiblesIconGameItemActivation>("NelvaTravel.AR.CollectiblesIconGameItemActivation");
  engine::Register<FrameBehaviour>("NelvaTravel.AR.FrameBehaviour");
  // The common base of the two types below has its own name as well; used directly, it resolves to
  // no hotspot and takes no tags from one.
  engine::Register<GetDayNightTagsBase>("NelvaTravel.AR.GetDayNightTagsBase");
  engine::Register<GetDayNightTagsCollectible>("NelvaTravel.AR.GetDayNightTagsCollectible");
  engine::Register<GetDayNightTagsHotspot>("NelvaTravel.AR.GetDayNightTagsHotspot");
  engine::Register<HotSpotBehaviour>("NelvaTravel.AR.HotSpotBehaviour");
  engine::Register<HotSpotsConfig>("NelvaTravel.AR.HotSpotsConfig");
}

}  // namespace nelva
