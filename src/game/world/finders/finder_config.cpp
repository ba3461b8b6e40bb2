/*
 * Describes the ray settings; `RaycastFinder` reads them every frame, so a changed value applies
 * from the next cast.
 */
#include "game/world/finders/finder_config.h"

#include "engine/content/describe.h"

namespace nelva {

void FinderConfig::Describe(engine::TypeBuilder<FinderConfig>& type) {
  type.Base<engine::Asset>()
      .Field("layer", &FinderConfig::layer)
      .Field("minDistance", &FinderConfig::minDistance)
      .Field("maxDistance", &FinderConfig::maxDistance);
}

}  // namespace nelva
