#include "engine/content/describe.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"

namespace nelva {

void RegisterCareersTypes() {
  engine::Register<OutfitGameItem>("NelvaTravel.Dressing.OutfitGameItem");
  engine::Register<OutfitsManager>("NelvaTravel.Dressing.OutfitsManager");
}

}  // namespace nelva
