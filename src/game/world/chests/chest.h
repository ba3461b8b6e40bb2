#pragma once
// A chest of a camp or board scene that gives one game item when the player opens it (`OpenChest`, bound to a
// touchable or a control). Opening disables the AR screen's controls (`ARTag_UI`), sets the animator's open
// trigger and waits `delay` seconds, the length of the opening animation; the back key cancels it meanwhile, which
// gives the controls back, plays the cancel sound and closes the lid again. Once the time is up the item is given:
// `OnClothUnlocked` is raised with it (authored as the availability manager's unlock request, which makes it
// available and saves it), and the item-unlocked popup is opened and handed the item before it shows; the
// controls come back then. Without a popup window (or a window manager) they come back at once.
//
// A chest is closed, opening, or given. One whose item is available is inert and shows its open look: it plays
// `openChestState` at its end whenever it is enabled, so a chest whose item was found before starts open. While it
// opens, further calls of `OpenChest` are ignored, and a chest disabled or deactivated while it opens is cancelled
// as by the back key, but silently: its controls must not stay disabled with no routine left to enable them.
//
// Every field is authored and may be null: a missing event is not raised, without the service no item counts as
// available, without an animator nothing moves. The popup is reached through its base
// `UI_Popup_GameItemInfo<ItemGameItem>`; a view without one, or an item of another kind, gets no item.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/tags/tags_game_event.h"

namespace nelva {

class GameItem;
class GameItemActivation;
class GameItemAvailabilityAsset;
class SoundEvtCaller;
class TagAsset;

namespace trelvix::window_manager {
class Window;
class WindowIDAsset;
}  // namespace trelvix::window_manager

class Chest : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Chest>& type);

  /// Starts the opening, unless the item is already available, the chest is opening, or it is not in the world.
  void OpenChest();
  /// Before a window shows: hands the item-unlocked popup the chest's item, once, and gives the controls back.
  void InitPopup(trelvix::window_manager::Window* window, bool boolean);

  bool ItemAvailable() const;
  /// The opening routine runs: the controls are disabled and the item is not given yet.
  bool Opening() const { return opening_; }

  engine::Ref<GameItemEvtGameEvent> OnClothUnlocked;  ///< raised with the item when it is given
  engine::Ref<TagsGameEvent> OnTagsActivationRequest;
  engine::Ref<TagsGameEvent> OnTagsDeactivationRequest;
  engine::Ref<GameItem> _gameItem;
  engine::Ref<GameItemAvailabilityAsset> _availabilityAsset;
  engine::Ref<engine::Animator> animator;
  std::string openChestTrigger = "OpenChest";
  engine::Ref<trelvix::window_manager::WindowIDAsset> windowToNavigate;  ///< the item-unlocked popup
  float delay = 1;                                                       ///< seconds of the opening animation
  engine::Ref<GameItemActivation> activation;                            ///< the object shown by the item's availability
  engine::Ref<TagAsset> ARTag_UI;                                        ///< the tag of the AR screen's controls
  engine::Ref<SoundEvtCaller> _soundEvtCaller;                           ///< the sound played when the opening is cancelled
  std::string openChestState = "Open";      ///< the animator's state of an open chest, shown at its end
  std::string closedChestState = "Closed";  ///< the state a cancelled opening returns to

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  engine::Routine OpenChestRoutine();
  void Give();
  /// Ends an opening without giving the item: the lid closes and the controls come back.
  void Cancel();
  void ShowLook(bool open);
  void RequestControls(const engine::Ref<TagsGameEvent>& request);
  void StopWaitingForPopup();

  bool opening_ = false;
  bool waitingForPopup_ = false;  ///< `InitPopup` is added to the window manager's pre-show notification
  engine::RoutineHandle routine_;
};

}  // namespace nelva
