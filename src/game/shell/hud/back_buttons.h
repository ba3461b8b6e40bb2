#pragma once
// The back key of the main screens and of popups. Every frame `MenuExitBackButton` looks at the key: in the
// tutorial it asks to exit; with a popup open it raises the back request with that popup's identifier, which
// only the `ActionBackPopUp` armed on that popup (while it is shown) answers; otherwise it goes back one level
// of the game, or asks to exit from the top level. A press that comes while the manager changes popups waits
// until the popup on top shows, rather than being raised for a popup that cannot answer it yet.
// `ActionBackExitPopUp` answers the key unconditionally, for the exit popup. The first must update before the
// other two, or one press acts twice.

#include "engine/content/describe.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset_game_event.h"

namespace nelva {

class MenuExitBackButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MenuExitBackButton>& type);

  bool IsInFTUEMode() const { return _ftueDatabase && _ftueDatabase->FTUEInProgress(); }
  static bool ThereIsPopUp();
  bool IsMenuState() const { return _menu && _menu->StateWasStarted(); }

  engine::Ref<GameStateGameEvent> OnGameStateChangeRequest;
  engine::Ref<GameStateGameEvent> OnGameStateUnloaded;  ///< raised with its stored state
  engine::Ref<GameEvent> OnPressedEarthButton;
  engine::Ref<BoolGameEvent> OnActivateHUD;
  engine::Ref<GameEvents::WindowIDAssetGameEvent> iD;  ///< the back request for a popup
  BoolGameEventHandle earthBool;
  engine::Ref<GameState> _menu, _Hud, _board, _camp, _tracking;
  engine::Ref<FtueDatabase> _ftueDatabase;
  bool isEarthVisible = false;
  engine::Ref<trelvix::window_manager::WindowIDAsset> popUpExit;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void EarthBool(bool visible) { isEarthVisible = visible; }
  void OpenExit();
  void ChangeTo(engine::Ref<GameState> state);
  /// Acts on one press of the key, by the first rule that holds.
  void Press();
  /// The popup on top has been shown and answers the key: the manager is not changing windows.
  static bool PopupAnswers();

  bool pressWaiting_ = false;  ///< a press came while the popup on top could not answer it yet
};

class ActionBackPopUp : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActionBackPopUp>& type);

  GameEvents::WindowIDAssetGameEventHandle iD;
  engine::CallbackList<> _onBackButton;
  engine::Ref<FtueDatabase> _ftueDatabase;
  engine::Ref<trelvix::window_manager::WindowIDAsset> myID;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  virtual void ExecutePopUpBackButton() { _onBackButton.Invoke(); }

 private:
  bool IsCorrectPopUp(trelvix::window_manager::Window* window) const { return window && window->WindowId == myID; }
  void InstanceOnOnWindowShown(trelvix::window_manager::Window* window);
  void InstanceOnOnWindowHidden(trelvix::window_manager::Window* window);
  void ActionWindowID(engine::Ref<trelvix::window_manager::WindowIDAsset> id);
  void Arm(bool arm);

  bool armed_ = false;
};

class ActionBackExitPopUp : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActionBackExitPopUp>& type) {
    type.Base<engine::Component>().Field("_onBackButton", &ActionBackExitPopUp::_onBackButton);
  }

  engine::CallbackList<> _onBackButton;

 protected:
  void OnFrame() override;
};

}  // namespace nelva
