#pragma once
// Turns the game's moments into sounds: the music's states (home, day, night), the chosen environment's bank
// configuration and ambience, the tutorial's bank, the stored sound settings at start, and voice lines for
// photos, unlocks, the camp and newly found hotspots. Voice lines are held back while the tutorial runs, since the
// tutorial speaks itself. Everything is posted through the sound manager, by sound-event name, on this object.
//
// It listens from waking to destruction; `Init` is called by the sound start-up item once the first bank has
// answered. Every event, state, sound and the tutorial's database, step and user data may be null: a missing
// sound is not posted, no database means no tutorial runs, and no last step means no tutorial bank is loaded.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/flow/tutorial/ftue_step_events.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/events/game_value_events.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/sound/sound_event.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/travel/travel_game_events.h"

namespace nelva {

class EnvironmentGameItem;
class FtueDatabase;
class FtueStep;
class GameItem;
class GameState;
class NelvaTravelUserConfigAsset;
class SoundManager;

class SoundEventBroadcaster : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SoundEventBroadcaster>& type);

  /// Loads the tutorial's bank while the tutorial is unfinished, starts the music and posts the stored settings.
  void Init();
  /// Loads the tutorial's bank as a single bank unless the saved progress has finished the last step.
  void CheckFTUE();
  /// Each posts its setting's unmute event when the stored setting is on, else its mute event.
  void CheckSFX();
  void CheckMusic();
  void CheckVO();

  BoolGameEventHandle OnPortalCrossed;
  EnvironmentGameItemGameEventHandle OnEnvironmentChosen;
  GameEvents::Vector3GameEventHandle OnArenaInstantiated;
  GameEvents::Vector3GameEventHandle OnPortalInstantiated;
  GameEventHandle OnBackgroundUnloaded;
  engine::Ref<SoundManager> manager;
  GameStateGameEventHandle OnGameStateInitialized;
  engine::Ref<GameState> menu;
  engine::Ref<GameState> board;
  engine::Ref<GameState> camp;
  GameEventHandle OnPressedCameraButton;
  GameItemEvtGameEventHandle OnClothUnlocked;
  GameItemEvtGameEventHandle OnItemUnlocked;
  GameItemEvtGameEventHandle OnOutfitUnlocked;
  engine::Ref<FtueDatabase> _ftueDatabase;  ///< whether the tutorial runs, which holds voice lines back
  BoolGameEventHandle OnCollectibleFound;
  BoolGameEventHandle OnDayNightChanged;
  std::string _ftueSoundBank;      ///< the tutorial's sound bank
  engine::Ref<FtueStep> lastStep;  ///< the tutorial's last step
  FtueStepGameEventHandle OnFTUEStepCompleted;
  engine::Ref<NelvaTravelUserConfigAsset> _userConfig;
  GameEventHandle OnResetFtueDatabaseRequest;

  engine::Ref<SoundEvent> State_Home;
  engine::Ref<SoundEvent> Ui_Setting_Sfx_Unmute;
  engine::Ref<SoundEvent> Ui_Setting_Sfx_Mute;
  engine::Ref<SoundEvent> Ui_Setting_Music_Unmute;
  engine::Ref<SoundEvent> Ui_Setting_Music_Mute;
  engine::Ref<SoundEvent> Ui_Setting_VO_Unmute;
  engine::Ref<SoundEvent> Ui_Setting_VO_Mute;
  engine::Ref<SoundEvent> VO_Enter_Camp;
  engine::Ref<SoundEvent> Ui_Tap_Photo;
  engine::Ref<SoundEvent> VO_Picture_Taken;
  engine::Ref<SoundEvent> VO_Item_Unlock;
  engine::Ref<SoundEvent> VO_Clothing_Gathered;
  engine::Ref<SoundEvent> VO_Career_Unlock;
  engine::Ref<SoundEvent> VO_Hotspots;
  engine::Ref<SoundEvent> Play_States;
  engine::Ref<SoundEvent> State_Day;
  engine::Ref<SoundEvent> State_Night;

  engine::Ref<EnvironmentGameItem> currentEnvironment;
  bool ftueFinished = false;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  bool TutorialRuns() const;
  void Post(engine::Ref<SoundEvent> evt);
  /// Posts `evt` unless the tutorial runs.
  void PostVoice(engine::Ref<SoundEvent> evt);
  void PostEnvironmentSound();
  void LoadEnvironmentBanks();

  void PortalCrossed(bool inwards);
  void EnvironmentChosen(engine::Ref<EnvironmentGameItem> environment);
  void ArenaInstantiated(engine::Vector3 position);
  void PortalInstantiated(engine::Vector3 position);
  void BackgroundUnloaded();
  void GameStateInitialized(engine::Ref<GameState> state);
  void PressedCameraButton();
  void ClothUnlocked(engine::Ref<GameItem> item);
  void ItemUnlocked(engine::Ref<GameItem> item);
  void OutfitUnlocked(engine::Ref<GameItem> item);
  void CollectibleFound(bool unlocked);
  void DayNightChanged(bool isDay);
  void FtueStepCompleted(engine::Ref<FtueStep> step);
  void ResetFtueDatabase();
};

}  // namespace nelva
