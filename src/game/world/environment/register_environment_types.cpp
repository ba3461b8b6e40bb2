/*
 * Gives the types of the environment folder their registered names in a single function. Each
 * string is independent of the C++ class name, and a new type in this folder needs its own line
 * here to be registered with the others.
 */
#include "engine/content/describe.h"
#include "game/world/environment/animation_listener_callback.h"
#include "game/world/environment/background_manager.h"
#include "game/world/environment/backgrounds_config.h"
#include "game/world/environment/environment_loader.h"
#include "game/world/environment/portal_position_controller.h"
#include "game/world/environment/scene_reactions.h"

namespace nelva {

void RegisterEnvironmentTypes() {
  engine::Register<BackgroundsConfig>("NelvaTravel.AR.BackgroundsConfig");
  // The loader's Describe names SceneLoaderOnGameStateChanged as its base, and that type is not
  // registered in this function.
  engine::Register<EnvironmentLoader>("NelvaTravel.AR.EnvironmentLoader");
  engine::Register<BackgroundManager>("NelvaTravel.AR.BackgroundManager");
  engine::Register<PortalPositionController>("NelvaTravel.AR.PortalPositionController");
  // This and the next three are the small event reactions that share the scene_reactions header.
  engine::Register<DeactivateOnBackgroundInstantiated>("NelvaTravel.AR.DeactivateOnBackgroundInstantiated");
  engine::Register<TurnOffObjectOnBackgroundChosen>("NelvaTravel.AR.TurnOffObjectOnBackgroundChosen");
  engine::Register<TurnOnObjectOnBackgroundLoaded>("NelvaTravel.AR.TurnOnObjectOnBackgroundLoaded");
  engine::Register<ActivateOnTutorialReset>("NelvaTravel.AR.ActivateOnTutorialReset");
  engine::Register<AnimationListenerCallback>("NelvaTravel.AR.AnimationListenerCallback");
}

}  // namespace nelva
