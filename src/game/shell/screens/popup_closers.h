#pragma once
// Components that close the popup they sit on: on a game-state event (`GameStatePopUpCloser`), when another
// window is about to show (`OpenPopUpCloser`, which lets the windows of `byPassedPopups` pass and any window at
// all counts, not only popups), and also on every day/night change (`OpenedPopupCloserPlusDayNight`). Closing
// presses `closeButton` when it is set, as a finger would, so that whatever the button does on closing happens;
// otherwise it asks `closeComponent` to close its popup.

#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/react_to_game_state_event.h"
#include "game/windows/window.h"
#include "game/windows/window_buttons.h"

namespace nelva {

/// Presses the button when there is one, else closes the component's popup.
void CloseWith(const engine::Ref<engine::ui::Button>& closeButton,
               const engine::Ref<trelvix::window_manager::ClosePopupComponent>& closeComponent);

class GameStatePopUpCloser : public ReactToGameStateEvent {
 public:
  static void Describe(engine::TypeBuilder<GameStatePopUpCloser>& type);

  void React() override { CloseWith(closeButton, closeComponent); }

  engine::Ref<trelvix::window_manager::ClosePopupComponent> closeComponent;
  engine::Ref<engine::ui::Button> closeButton;
};

class OpenPopUpCloser : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OpenPopUpCloser>& type);

  virtual void Close() { CloseWith(closeButton, closeComponent); }

  engine::Ref<trelvix::window_manager::ClosePopupComponent> closeComponent;  ///< names the closer's own popup
  engine::Ref<engine::ui::Button> closeButton;
  std::vector<engine::Ref<trelvix::window_manager::WindowIDAsset>> byPassedPopups;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void CloseThisPopUpOnPopUpShown(trelvix::window_manager::Window* window, bool forward);
};

class OpenedPopupCloserPlusDayNight : public OpenPopUpCloser {
 public:
  static void Describe(engine::TypeBuilder<OpenedPopupCloserPlusDayNight>& type);

  BoolGameEventHandle OnDayNightChanged;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnDayNightChangedReaction(bool) { Close(); }
};

}  // namespace nelva
