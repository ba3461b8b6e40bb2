#pragma once
// Counts the scenes being preloaded in an integer variable of the global variable store: one more on each
// preload request, one less on each activation. Subscribed while enabled.

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/flow/variables/var_asset.h"
#include "game/foundation/flow/scene_preload_events.h"

namespace nelva {

class LoadingSceneHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LoadingSceneHandler>& type);

  ScenePreloadStringGameEventHandle _scenePreloadRequestedEvt, _scenePreloadActivatedEvt;
  engine::Ref<VarAsset> _sceneLoadVar;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the event's callbacks take its name by value
  void HandleSceneStartLoad(std::string) { Add(1); }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the event's callbacks take its name by value
  void HandleSceneEndLoad(std::string) { Add(-1); }
  void Add(int change);
};

}  // namespace nelva
