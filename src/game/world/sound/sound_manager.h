#pragma once
// The game's one way to the sound engine (device::SoundEngine): it loads the sound banks of one bank configuration
// at a time, posts and stops sound events by their asset names, and keeps the three sound settings (effects, music,
// voice) in the preferences store. A data asset: it lives for the whole run and listens to its three request
// events from the moment assets are enabled until the engine shuts down. Without a sound engine (most tests) it
// still keeps its lists and logs what it posts; without a preferences store every setting reads as on.
//
// Banks are known to the sound engine by name; a bank's numeric identifier is GetIDFromString(name), the 32-bit
// FNV-1a hash of its UTF-8 bytes, which never changes between runs or builds.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "device/sound.h"
#include "engine/content/asset.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/sound/sound_banks_config.h"
#include "game/foundation/sound/sound_event.h"
#include "game/foundation/sound/sound_game_events.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class SoundManager : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<SoundManager>& type);

  /// The stable identifier of a bank or event name: 32-bit FNV-1a of its bytes.
  static std::uint32_t GetIDFromString(std::string_view name);

  /// Clears the bank lists and loads the default configuration. `callback`, when given, hears the first bank
  /// answer; when the default configuration starts no load (none set, no banks, no sound engine) it is called at
  /// once, so that start-up never waits for an answer that cannot come.
  void Init(engine::Callback<> callback, engine::Ref<engine::SceneObject> wrapper);

  /// Makes `config` the current configuration: banks it does not list are unloaded, the others loaded. None is
  /// ignored.
  void LoadConfig(engine::Ref<SoundBanksConfig> config);
  void LoadDefaultConfig() { LoadConfig(defaultConfig); }
  /// Unloads the loaded banks that `configToLoad` does not list (all of them without one).
  void UnloadSoundbank();
  /// Starts the load of every bank of `config` that is neither loaded nor loading, in the listed order.
  void LoadSoundbank(engine::Ref<SoundBanksConfig> config);
  /// A bank outside the configurations (the tutorial's); an empty name does nothing.
  void LoadUnusualSoundBank(const std::string& bank);
  void UnloadUnusualSoundbank(const std::string& bank);

  /// Posts the sound engine event `eventID` on `obj` (which may be null: heard where the listener is); an empty
  /// name posts nothing. Every post is logged as "sound: posts NAME".
  void SendSoundEvent(const std::string& eventID, engine::Ref<engine::SceneObject> obj);
  /// Posts `evt` on no object: for callback lists, such as a button's press sound.
  void PostSoundEvent(engine::Ref<SoundEvent> evt);

  bool GetSFXAvailability() const { return Setting(kSfxKey); }
  bool GetMusicAvailability() const { return Setting(kMusicKey); }
  bool GetVOAvailability() const { return Setting(kVoKey); }
  void SetSFXAvailability(bool on) { Setting(kSfxKey, on); }
  void SetMusicAvailability(bool on) { Setting(kMusicKey, on); }
  void SetVOAvailability(bool on) { Setting(kVoKey, on); }

  /// True from the first bank that loaded successfully on.
  bool Initialized() const { return initialized; }

  static constexpr const char* kSfxKey = "SFXState";
  static constexpr const char* kMusicKey = "MusicState";
  static constexpr const char* kVoKey = "VOState";

  TLPlaySoundGameEventHandle _tlPlaySoundEvt;
  SendSoundEventGameEventHandle _sendSoundEvt;
  StopSoundEventGameEventHandle _stopSoundEvt;
  engine::Ref<SoundBanksConfig> defaultConfig;  ///< the banks loaded at start and in the menu

  // Run-time state, not authored.
  std::vector<std::string> loadingBanks, loadedBanks;                ///< banks of the configurations
  std::vector<std::string> loadingUnusualBanks, loadedUnusualBanks;  ///< banks loaded one by one
  std::map<std::uint32_t, std::string> soundbanks;                   ///< identifier -> bank name, filled before loads
  std::string currentLoadingSoundbank;                               ///< the bank whose answer is being handled
  engine::Ref<SoundBanksConfig> configToLoad, currentLoadedConfig;
  bool initialized = false;
  engine::Callback<> finishedCallback;              ///< called once, at the first bank answer
  engine::Ref<engine::SceneObject> timeLineObject;  ///< where timeline sounds are posted; may be null

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static device::SoundEngine* Engine();
  /// A stored setting: 1 is on, and an absent one is on.
  static bool Setting(const char* key);
  static void Setting(const char* key, bool on);

  void OnTimelineSound(engine::Ref<SoundEvent> sndEvt);
  void OnSendSound(engine::Ref<SoundEvent> evt, engine::Ref<engine::SceneObject> obj);
  void OnStopSound(engine::Ref<SoundEvent> evt);
  void OnBankLoaded(const std::string& bank, device::SoundResult result);
  void OnUnusualBankLoaded(const std::string& bank, device::SoundResult result);

  int loadsStarted_ = 0;  ///< bank loads asked of the sound engine since Init, for the start-up's callback
};

}  // namespace nelva
