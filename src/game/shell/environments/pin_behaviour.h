#pragma once
// A destination's pin on the globe: when its destination is chosen it shows the destination popup, re-using the
// one that is open (shared by all pins) or opening its window and handing the new view the destination. Any pin
// that is disabled (they go with the globe) closes the shared popup and forgets it. Hears the choice from its
// creation to its destruction.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/travel/travel_game_events.h"
#include "game/shell/environments/ui_environment.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class PinBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PinBehaviour>& type);

  /// The destination popup open now, shared by every pin of the run.
  static engine::Ref<UI_Environment>& current();

  void OnEnvironmentChosenReaction(engine::Ref<EnvironmentGameItem> chosen);
  void ShowPopUp();
  void InitPopup(trelvix::window_manager::Window* window, bool forward);

  EnvironmentGameItemGameEventHandle OnEnvironmentChosen;
  engine::Ref<EnvironmentGameItem> environment;
  engine::Ref<trelvix::window_manager::WindowIDAsset> UIPopupHudSelection;

 protected:
  void OnWake() override;
  void OnDisabled() override;
  void OnDestroyed() override;
};

}  // namespace nelva
