#pragma once
// The HUD menu: the dress-up toggle that opens and closes the dress-up window, the globe button that hides while
// an environment is loaded, and the foldable panel of buttons.
//
// While the dress-up window is open (from its pre-show to its closed event) the menu holds its view: any other
// window about to show, a finished game state, the globe button and the back key then leave the dress-up, which
// reverts the outfit. In the tutorial the pre-show is not heard, so a dress-up window opened from here is not
// held and nothing here closes it.

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/dressup/nelva_travel_dress_up_section.h"
#include "game/items/tags/tags_game_event.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class UI_Menu : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Menu>& type);

  void PressedEarthButton();
  void PressedDressUpButton(bool openDressUp);
  bool IsInFTUEMode() const { return _ftueDatabase && _ftueDatabase->FTUEInProgress(); }

  engine::Ref<TagsGameEvent> OnRemoveTagsFromDeactivatedRequest;  ///< with the menu-bottom tag, when the dress-up closes
  GameEventHandle OnDressUpPopupClosed;
  StringGameEventHandle _onBackgroundLoaded;
  GameEventHandle _onBackgroundUnloaded;
  engine::Ref<GameEvent> _onPressedEarthButton;  ///< shows or hides the globe
  BoolGameEventHandle earthBool;                 ///< the globe became visible or hidden
  GameStateGameEventHandle OnGameStateFinished;
  GameEventHandle OnCloseFoldableButtons;
  engine::Ref<engine::SceneObject> _earthButton;
  bool isEarthVisible = false;
  engine::Ref<FtueDatabase> _ftueDatabase;
  engine::Ref<trelvix::window_manager::WindowIDAsset> dressup;
  engine::Ref<engine::ui::Toggle> foldableButtons;        ///< on: unfolded
  engine::Ref<NelvaTravelDressUpSection> dressUpSection;  ///< the open dress-up view; null while closed
  engine::Ref<engine::ui::Toggle> dressUpToogle;
  engine::Ref<engine::Animator> amtDressUpButton;
  std::string boolName;  ///< animator flag set while the dress-up window is open
  bool closedWithToogle = false;
  engine::Ref<TagAsset> ARTagUI_Menu_Bottom;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void OpenDressUp();
  void CloseDressUp();
  void OnWindowPreShowReaction(trelvix::window_manager::Window* window, bool forward);
  void OnDressUpPopupClosedReaction();
  void OnWindowHiddenReaction(trelvix::window_manager::Window* window);
  void HandleBackgroundLoaded(std::string);
  void HandleBackgroundUnloaded();
  void OnGameStateFinishedReaction(engine::Ref<GameState>) { CloseDressUp(); }
  void HandleOnCloseFoldableButtons();
  void EarthBool(bool visible) { isEarthVisible = visible; }
  void ListenToPreShow(bool listen);

  bool hearsEarth_ = false;  ///< earthBool is heard from the first enabling to destruction
  bool hearsPreShow_ = false;
};

}  // namespace nelva
