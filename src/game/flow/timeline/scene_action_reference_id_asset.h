#pragma once
// Names one scene object or action, so that assets (timeline clips, graph settings) can reach objects of the
// loaded scenes through a SceneActionReferenceListAsset.

#include "game/foundation/common/id_asset.h"

namespace nelva {

class SceneActionReferenceIDAsset : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<SceneActionReferenceIDAsset>& type);
};

}  // namespace nelva
