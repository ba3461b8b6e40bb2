#pragma once
// Turns the game's events into its six analytics events: navigation (game states and popups), onboarding
// (tutorial steps and small steps), content unlocked, objective completed, dress-up updated and picture taken.
// It keeps what locations and durations need; all times are game time in seconds. Its state starts empty, so
// the first navigation record has no origin and a time of 0.
//
// A value that cannot make a record (a tutorial step not named "NUMBER.Name", a small step whose id is not an
// integer, a dressing that loaded nothing) skips that record with a warning: the event that brought it goes on
// to its other listeners, the saving of the tutorial among them.

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/flow/tutorial/ftue_step_events.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/items/travel/travel_game_events.h"
#include "game/services/analytics/fillers.h"

namespace nelva {

namespace trelvix::window_manager {
class Window;
class WindowIDAsset;
}  // namespace trelvix::window_manager

class NVAnalyticsEventsBroadcaster : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NVAnalyticsEventsBroadcaster>& type);

  /// A window identifier's asset name: its text form cut before the first blank.
  static std::string GetPopUpName(const engine::Ref<trelvix::window_manager::WindowIDAsset>& windowId);

  GameStateGameEventHandle onGameStateStarted, onGameStateFinished;
  FtueStepGameEventHandle onFTUEStepStarted, onFTUEStepFinished;
  GameItemEvtGameEventHandle onClothUnlocked, onItemUnlocked;
  HotspotGameItemGameEventHandle onCollectibleCaptured;
  EnvironmentGameItemGameEventHandle OnEnvironmentChosen;
  GameItemEvtGameEventHandle onOutfitUnlocked;
  DressableEntityGameEventHandle onFinishDressing;
  GameEventHandle onPressedCameraButton;
  BoolGameEventHandle OnDayNightChanged;
  FTUESmallStepAnalyticGameEventHandle OnFTUESmallStepStarted, OnFTUESmallStepFinished;

  engine::Ref<NVNavigationFiller> _navigationFiller;
  engine::Ref<NVOnBoardingStepFiller> _onBoardingStepFiller;
  engine::Ref<NVAnalyticsFTUEConfig> _ftueConfig;
  engine::Ref<NVContentUnlockFiller> _contentUnlockFiller;
  engine::Ref<NVObjectiveCompletedFiller> _objectiveCompletedFiller;
  engine::Ref<NVDressUpUpdatedFiller> _dressUpUpdatedFiller;
  engine::Ref<NVPictureTakenFiller> _pictureTakenFiller;

  OptionalText currentState;
  engine::Ref<FtueStep> currentFTUEStep;
  float timeInNavigation = 0;
  float timeInFTUEStep = 0;
  engine::Ref<EnvironmentGameItem> currentDestination;
  int nightMode = 0;
  float timeInFTUESmallStep = 0;
  engine::Ref<NVFTUESmallStep> currentFTUESmallStep;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void GameStateStarted(engine::Ref<GameState> state);
  void GameStateFinished(engine::Ref<GameState> state);
  void WindowShown(trelvix::window_manager::Window* window);
  void WindowHidden(trelvix::window_manager::Window* window);
  void FTUEStepStarted(engine::Ref<FtueStep> step);
  void FTUEStepFinished(engine::Ref<FtueStep> step);
  void SmallStepStarted(engine::Ref<NVFTUESmallStep> step);
  void SmallStepFinished(engine::Ref<NVFTUESmallStep> step);
  void CollectibleCaptured(engine::Ref<HotSpotGameItem> hotspot);
  void ClothUnlocked(engine::Ref<GameItem> item);
  void ItemUnlocked(engine::Ref<GameItem> item);
  void OutfitUnlocked(engine::Ref<GameItem> item);
  void EnvironmentChosen(engine::Ref<EnvironmentGameItem> environment);
  void FinishDressing(engine::Ref<DressableEntity> entity);
  void PressedCameraButton();
  void DayNightChanged(bool isDay);

  static float Now();
  OptionalText DestinationName() const;

  // When each popup now showing was shown: a popup opened over another is timed on its own.
  std::unordered_map<const trelvix::window_manager::Window*, float> popupShownAt_;
};

}  // namespace nelva
