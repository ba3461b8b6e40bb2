#pragma once
// Turns window requests carried by an event into window-manager work. The first request of the run starts the
// manager with that window, unless another component started it already: then the request is opened like any
// other. Later requests open at once when the manager is ready, and otherwise wait in a queue that a routine
// empties in arrival order, each window after the manager has become ready again. The two flags are shared by
// every instance for the whole run.

#include <deque>

#include "engine/content/describe.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/windows/window_id_asset_game_event.h"

namespace nelva {

class WindowsManagerController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WindowsManagerController>& type);

  /// The run's shared flags.
  struct Shared {
    bool windowManagerInitiaited = false;
    bool waitingUntilReady = false;
  };
  static Shared& Flags();

  void ChangeWindow(engine::Ref<trelvix::window_manager::WindowIDAsset> window);

  GameEvents::WindowIDAssetGameEventHandle OnChangeWindowRequest;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  engine::Routine WaitUnitlIsReadyToNavigateTo();

  std::deque<engine::Ref<trelvix::window_manager::WindowIDAsset>> windowsQueue;
};

}  // namespace nelva
