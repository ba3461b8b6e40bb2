/*
 * Links game events to sound posts and bank loads. OnWake subscribes one private handler per
 * event, and every sound leaves through Post, either directly or by way of PostVoice or
 * PostEnvironmentSound. Two fields carry state from one event to a later one: currentEnvironment,
 * set when an environment is chosen and read when the arena, portal or board comes up, and
 * ftueFinished, which lets the menu drop the tutorial's bank. Init stands apart from the
 * subscriptions and brings the sound engine into line with the stored settings.
 */
#include "game/world/sound/sound_event_broadcaster.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/flow/tutorial/ftue_step.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/flow/game_state.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/travel/environment_game_item.h"
#include "game/world/sound/sound_manager.h"

namespace nelva {

// The strings are the names the engine knows the members by. currentEnvironment and ftueFinished
// are described as well, although the handlers overwrite them at run time.
void SoundEventBroadcaster::Describe(engine::TypeBuilder<SoundEventBroadcaster>& type) {
  using B = SoundEventBroadcaster;
  type.Base<engine::Component>()
      .Field("OnPortalCrossed", &B::OnPortalCrossed)
      .Field("OnEnvironmentChosen", &B::OnEnvironmentChosen)
      .Field("OnArenaInstantiated", &B::OnArenaInstantiated)
      .Field("OnPortalInstantiated", &B::OnPortalInstantiated)
      .Field("OnBackgroundUnloaded", &B::OnBackgroundUnloaded)
      .Field("manager", &B::manager)
      .Field("OnGameStateInitialized", &B::OnGameStateInitialized)
      .Field("menu", &B::menu)
      .Field("board", &B::board)
      .Field("camp", &B::camp)
      .Field("OnPressedCameraButton", &B::OnPressedCameraButton)
      .Field("OnClothUnlocked", &B::OnClothUnlocked)
      .Field("OnItemUnlocked", &B::OnItemUnlocked)
      .Field("OnOutfitUnlocked", &B::OnOutfitUnlocked)
      .Field("_ftueDatabase", &B::_ftueDatabase)
      .Field("OnCollectibleFound", &B::OnCollectibleFound)
      .Field("OnDayNightChanged", &B::OnDayNightChanged)
      .Field("_ftueSoundBank", &B::_ftueSoundBank)
      .Field("lastStep", &B::lastStep)
      .Field("OnFTUEStepCompleted", &B::OnFTUEStepCompleted)
      .Field("_userConfig", &B::_userConfig)
      .Field("OnResetFtueDatabaseRequest", &B::OnResetFtueDatabaseRequest)
      .Field("State_Home", &B::State_Home)
      .Field("Ui_Setting_Sfx_Unmute", &B::Ui_Setting_Sfx_Unmute)
      .Field("Ui_Setting_Sfx_Mute", &B::Ui_Setting_Sfx_Mute)
      .Field("Ui_Setting_Music_Unmute", &B::Ui_Setting_Music_Unmute)
      .Field("Ui_Setting_Music_Mute", &B::Ui_Setting_Music_Mute)
      .Field("Ui_Setting_VO_Unmute", &B::Ui_Setting_VO_Unmute)
      .Field("Ui_Setting_VO_Mute", &B::Ui_Setting_VO_Mute)
      .Field("VO_Enter_Camp", &B::VO_Enter_Camp)
      .Field("Ui_Tap_Photo", &B::Ui_Tap_Photo)
      .Field("VO_Picture_Taken", &B::VO_Picture_Taken)
      .Field("VO_Item_Unlock", &B::VO_Item_Unlock)
      .Field("VO_Clothing_Gathered", &B::VO_Clothing_Gathered)
      .Field("VO_Career_Unlock", &B::VO_Career_Unlock)
      .Field("VO_Hotspots", &B::VO_Hotspots)
      .Field("Play_States", &B::Play_States)
      .Field("State_Day", &B::State_Day)
      .Field("State_Night", &B::State_Night)
      .Field("currentEnvironment", &B::currentEnvironment)
      .Field("ftueFinished", &B::ftueFinished)
      .Method("Init", &B::Init)
      .Method("CheckFTUE", &B::CheckFTUE)
      .Method("CheckSFX", &B::CheckSFX)
      .Method("CheckMusic", &B::CheckMusic)
      .Method("CheckVO", &B::CheckVO);
}

// Nothing here unsubscribes when the component is merely disabled; the subscriptions last until
// OnDestroyed. An event added to this list has to be added there too, or its handle would keep a
// callback to a destroyed object.
void SoundEventBroadcaster::OnWake() {
  OnPortalCrossed.AddEventListener({this, &SoundEventBroadcaster::PortalCrossed});
  OnEnvironmentChosen.AddEventListener({this, &SoundEventBroadcaster::EnvironmentChosen});
  OnArenaInstantiated.AddEventListener({this, &SoundEventBroadcaster::ArenaInstantiated});
  OnPortalInstantiated.AddEventListener({this, &SoundEventBroadcaster::PortalInstantiated});
  OnBackgroundUnloaded.AddEventListener({this, &SoundEventBroadcaster::BackgroundUnloaded});
  OnGameStateInitialized.AddEventListener({this, &SoundEventBroadcaster::GameStateInitialized});
  OnPressedCameraButton.AddEventListener({this, &SoundEventBroadcaster::PressedCameraButton});
  OnClothUnlocked.AddEventListener({this, &SoundEventBroadcaster::ClothUnlocked});
  OnItemUnlocked.AddEventListener({this, &SoundEventBroadcaster::ItemUnlocked});
  OnOutfitUnlocked.AddEventListener({this, &SoundEventBroadcaster::OutfitUnlocked});
  OnCollectibleFound.AddEventListener({this, &SoundEventBroadcaster::CollectibleFound});
  OnDayNightChanged.AddEventListener({this, &SoundEventBroadcaster::DayNightChanged});
  OnFTUEStepCompleted.AddEventListener({this, &SoundEventBroadcaster::FtueStepCompleted});
  OnResetFtueDatabaseRequest.AddEventListener({this, &SoundEventBroadcaster::ResetFtueDatabase});
}

// Each removal names the same object and method pair that OnWake added, so the two lists have to
// match entry for entry.
void SoundEventBroadcaster::OnDestroyed() {
  OnPortalCrossed.RemoveEventListener({this, &SoundEventBroadcaster::PortalCrossed});
  OnEnvironmentChosen.RemoveEventListener({this, &SoundEventBroadcaster::EnvironmentChosen});
  OnArenaInstantiated.RemoveEventListener({this, &SoundEventBroadcaster::ArenaInstantiated});
  OnPortalInstantiated.RemoveEventListener({this, &SoundEventBroadcaster::PortalInstantiated});
  OnBackgroundUnloaded.RemoveEventListener({this, &SoundEventBroadcaster::BackgroundUnloaded});
  OnGameStateInitialized.RemoveEventListener({this, &SoundEventBroadcaster::GameStateInitialized});
  OnPressedCameraButton.RemoveEventListener({this, &SoundEventBroadcaster::PressedCameraButton});
  OnClothUnlocked.RemoveEventListener({this, &SoundEventBroadcaster::ClothUnlocked});
  OnItemUnlocked.RemoveEventListener({this, &SoundEventBroadcaster::ItemUnlocked});
  OnOutfitUnlocked.RemoveEventListener({this, &SoundEventBroadcaster::OutfitUnlocked});
  OnCollectibleFound.RemoveEventListener({this, &SoundEventBroadcaster::CollectibleFound});
  OnDayNightChanged.RemoveEventListener({this, &SoundEventBroadcaster::DayNightChanged});
  OnFTUEStepCompleted.RemoveEventListener({this, &SoundEventBroadcaster::FtueStepCompleted});
  OnResetFtueDatabaseRequest.RemoveEventListener({this, &SoundEventBroadcaster::ResetFtueDatabase});
}

// Asks the database on each call and does not use ftueFinished, which only records that the last
// step was completed and serves the unloading of the bank.
bool SoundEventBroadcaster::TutorialRuns() const {
  const FtueDatabase* database = _ftueDatabase.Get();
  return database && database->FTUEInProgress();
}

// Both null checks sit here, so callers can pass event fields that were never set and need no
// manager of their own.
void SoundEventBroadcaster::Post(engine::Ref<SoundEvent> evt) {
  SoundManager* live = manager.Get();
  if (live && evt) live->SendSoundEvent(evt->EventName(), OwnerRef());
}

// A line held back is dropped, not queued: nothing posts it once the tutorial ends.
void SoundEventBroadcaster::PostVoice(engine::Ref<SoundEvent> evt) {
  if (!TutorialRuns()) Post(evt);
}

// Goes straight to Post, so the environment's ambience is heard during the tutorial too, unlike
// its voice line.
void SoundEventBroadcaster::PostEnvironmentSound() {
  if (const EnvironmentGameItem* environment = currentEnvironment.Get()) Post(environment->EnvironmentSound());
}

// LoadConfig also unloads the loaded banks that the new configuration lacks. Without an
// environment nothing is called and the present banks stay.
void SoundEventBroadcaster::LoadEnvironmentBanks() {
  const EnvironmentGameItem* environment = currentEnvironment.Get();
  if (SoundManager* live = manager.Get(); live && environment) live->LoadConfig(environment->EnvironmentSoundBanksConfig());
}

void SoundEventBroadcaster::Init() {
  // Only starts the load of the tutorial's bank, so the posts below do not wait for it.
  CheckFTUE();
  Post(Play_States);
  CheckSFX();
  CheckMusic();
  CheckVO();
}

void SoundEventBroadcaster::CheckFTUE() {
  SoundManager* live = manager.Get();
  const FtueStep* step = lastStep.Get();
  if (!live || !step) return;
  const NelvaTravelUserConfigAsset* user = _userConfig.Get();
  // The last step is matched by name against the saved list. Without user data the tutorial counts
  // as unfinished, so the bank is loaded.
  const bool finished = user && std::find(user->completedFtueSteps.begin(), user->completedFtueSteps.end(), step->Name()) !=
                                    user->completedFtueSteps.end();
  // Loaded as an unusual bank, it stays out of the configuration lists, so a later LoadConfig for
  // an environment does not unload it.
  if (!finished) live->LoadUnusualSoundBank(_ftueSoundBank);
}

// Storing a setting only writes a preference, so at start the stored choice has to be posted as an
// event to reach the sound engine. With nothing stored yet the setting reads as on and the unmute
// event goes out.
void SoundEventBroadcaster::CheckSFX() {
  const SoundManager* live = manager.Get();
  if (live) Post(live->GetSFXAvailability() ? Ui_Setting_Sfx_Unmute : Ui_Setting_Sfx_Mute);
}

void SoundEventBroadcaster::CheckMusic() {
  const SoundManager* live = manager.Get();
  if (live) Post(live->GetMusicAvailability() ? Ui_Setting_Music_Unmute : Ui_Setting_Music_Mute);
}

// Uses Post and not PostVoice, since the voice setting has to reach the sound engine even while
// the tutorial runs.
void SoundEventBroadcaster::CheckVO() {
  const SoundManager* live = manager.Get();
  if (live) Post(live->GetVOAvailability() ? Ui_Setting_VO_Unmute : Ui_Setting_VO_Mute);
}

void SoundEventBroadcaster::EnvironmentChosen(engine::Ref<EnvironmentGameItem> environment) {
  // Stored before the load, because LoadEnvironmentBanks reads this field. The sound itself is
  // posted later, by the arena, the portal crossing or the board. A null choice clears the field,
  // and those then post no environment sound.
  currentEnvironment = environment;
  LoadEnvironmentBanks();
}

// The position is ignored: the sound is posted on this component's own object.
void SoundEventBroadcaster::ArenaInstantiated(engine::Vector3) { PostEnvironmentSound(); }

// Asks for the banks again, which matters if the menu has gone back to the default configuration
// since the choice. Otherwise LoadSoundbank skips those already loaded or loading.
void SoundEventBroadcaster::PortalInstantiated(engine::Vector3) { LoadEnvironmentBanks(); }

// Changes the sound only and leaves the banks alone in both directions, so stepping out and in
// again needs no new load.
void SoundEventBroadcaster::PortalCrossed(bool inwards) {
  if (inwards) {
    PostEnvironmentSound();
  } else {
    Post(State_Home);
  }
}

void SoundEventBroadcaster::BackgroundUnloaded() { Post(State_Home); }

void SoundEventBroadcaster::GameStateInitialized(engine::Ref<GameState> state) {
  // Leaves before the comparisons, so a null state cannot match a menu, board or camp that was
  // never set.
  if (!state) return;
  if (state == menu) {
    // Unloads the environment banks that the default configuration does not list, but
    // currentEnvironment keeps its value.
    if (SoundManager* live = manager.Get()) live->LoadDefaultConfig();
    Post(State_Home);
    // The tutorial's bank outlives the completion of the last step until the menu next comes up.
    // Later visits call this again to no effect, as a bank missing from the loaded list is
    // skipped.
    if (SoundManager* live = manager.Get(); live && ftueFinished) live->UnloadUnusualSoundbank(_ftueSoundBank);
  } else if (state == board) {
    PostEnvironmentSound();
    if (const EnvironmentGameItem* environment = currentEnvironment.Get()) PostVoice(environment->VoEnvironmentSound());
  } else if (state == camp) {
    PostVoice(VO_Enter_Camp);
  }
}

// The tap goes through Post and the voice line through PostVoice, so a photo taken during the
// tutorial gives the tap alone.
void SoundEventBroadcaster::PressedCameraButton() {
  Post(Ui_Tap_Photo);
  PostVoice(VO_Picture_Taken);
}

// The unlocked item is ignored here and in the next two handlers: the line depends on the kind of
// unlock, not on which item it was.
void SoundEventBroadcaster::ClothUnlocked(engine::Ref<GameItem>) { PostVoice(VO_Clothing_Gathered); }

void SoundEventBroadcaster::ItemUnlocked(engine::Ref<GameItem>) { PostVoice(VO_Item_Unlock); }

void SoundEventBroadcaster::OutfitUnlocked(engine::Ref<GameItem>) { PostVoice(VO_Career_Unlock); }

void SoundEventBroadcaster::CollectibleFound(bool unlocked) {
  // Only a hotspot not captured yet is announced.
  if (!unlocked) PostVoice(VO_Hotspots);
}

// The value is not kept and Init posts neither state, so this class posts day or night only when
// the event is raised.
void SoundEventBroadcaster::DayNightChanged(bool isDay) { Post(isDay ? State_Day : State_Night); }

void SoundEventBroadcaster::FtueStepCompleted(engine::Ref<FtueStep> step) {
  // The null check on `step` keeps an empty step from matching an unset lastStep, which would mark
  // the tutorial as finished.
  if (step && step == lastStep) ftueFinished = true;
}

void SoundEventBroadcaster::ResetFtueDatabase() {
  // With the flag cleared, the menu keeps the bank until the last step is completed again. The
  // load below does nothing if the bank is still loaded or loading.
  ftueFinished = false;
  if (SoundManager* live = manager.Get()) live->LoadUnusualSoundBank(_ftueSoundBank);
}

}  // namespace nelva
