/*
 * Tracks which sound banks were asked for and which have arrived, and turns sound events into
 * posts by name. A change of configuration runs from LoadConfig through UnloadSoundbank to
 * LoadSoundbank, and each successful answer moves its bank from loadingBanks to loadedBanks in
 * OnBankLoaded. Single banks take a parallel path with lists of their own, which configuration
 * changes do not touch. The play requests all end in SendSoundEvent, while the settings only read
 * and write preferences.
 */
#include "game/world/sound/sound_manager.h"

#include <algorithm>

#include "device/preferences.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Describes the authored members alone; the bank lists, the callback and the other run-time state
// stay out.
void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
  type.Base<engine::Asset>()
      .Field("_tlPlaySoundEvt", &SoundManager::_tlPlaySoundEvt)
      .Field("_sendSoundEvt", &SoundManager::_sendSoundEvt)
      .Field("_stopSoundEvt", &SoundManager::_stopSoundEvt)
      .Field("defaultConfig", &SoundManager::defaultConfig)
      .Method("LoadConfig", &SoundManager::LoadConfig)
      .Method("LoadDefaultConfig", &SoundManager::LoadDefaultConfig)
      .Method("LoadUnusualSoundBank", &SoundManager::LoadUnusualSoundBank)
      .Method("UnloadUnusualSoundbank", &SoundManager::UnloadUnusualSoundbank)
      .Method("PostSoundEvent", &SoundManager::PostSoundEvent)
      .Method("SetSFXAvailability", &SoundManager::SetSFXAvailability)
      .Method("SetMusicAvailability", &SoundManager::SetMusicAvailability)
      .Method("SetVOAvailability", &SoundManager::SetVOAvailability);
}

std::uint32_t SoundManager::GetIDFromString(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  // Bytes are read as unsigned: a negative char would be sign-extended and give names with
  // non-ASCII bytes another hash.
  for (unsigned char byte : name) {
    hash ^= byte;
    // FNV-1a mixes the byte in before multiplying, and the product wraps at 32 bits. For "a" (97)
    // the first step gives 2166136228 and the result is 3826002220; an empty name returns the
    // starting value.
    hash *= 16777619u;
  }
  return hash;
}

// Looked up at each use and null when the engine is not running, so every caller checks the
// result.
device::SoundEngine* SoundManager::Engine() {
  return engine::Engine::Running() ? engine::Engine::Current().Service<device::SoundEngine>() : nullptr;
}

bool SoundManager::Setting(const char* key) {
  const device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>();
  // Only a stored 1 reads as on: 0 and 2 both read as off.
  return !preferences || preferences->GetInt(key, 1) == 1;
}

void SoundManager::Setting(const char* key, bool on) {
  if (device::Preferences* preferences = engine::Engine::Current().Service<device::Preferences>())
    preferences->SetInt(key, on ? 1 : 0);
}

void SoundManager::OnEnabled() {
  _tlPlaySoundEvt.AddEventListener({this, &SoundManager::OnTimelineSound});
  _sendSoundEvt.AddEventListener({this, &SoundManager::OnSendSound});
  _stopSoundEvt.AddEventListener({this, &SoundManager::OnStopSound});
}

void SoundManager::OnDisabled() {
  _tlPlaySoundEvt.RemoveEventListener({this, &SoundManager::OnTimelineSound});
  _sendSoundEvt.RemoveEventListener({this, &SoundManager::OnSendSound});
  _stopSoundEvt.RemoveEventListener({this, &SoundManager::OnStopSound});
}

void SoundManager::Init(engine::Callback<> callback, engine::Ref<engine::SceneObject> wrapper) {
  timeLineObject = wrapper;
  loadingBanks.clear();
  loadedBanks.clear();
  loadingUnusualBanks.clear();
  loadedUnusualBanks.clear();
  // Reset before LoadConfig, so that the count below tells whether this very call started a load.
  loadsStarted_ = 0;
  LoadConfig(defaultConfig);
  if (!callback) return;
  // No load started means no answer will come: start-up goes on now rather than wait for ever.
  if (loadsStarted_ == 0) {
    callback();
  } else {
    finishedCallback = callback;
  }
}

void SoundManager::LoadConfig(engine::Ref<SoundBanksConfig> config) {
  if (!config) return;
  // Set before the unload, because UnloadSoundbank compares against it. With A and B loaded and a
  // new configuration of B and C, A is unloaded, B is kept and C is loaded.
  configToLoad = config;
  UnloadSoundbank();
  LoadSoundbank(configToLoad);
}

void SoundManager::UnloadSoundbank() {
  if (!currentLoadedConfig) return;
  const SoundBanksConfig* next = configToLoad.Get();
  device::SoundEngine* sound = Engine();
  // The test does the unloading as it goes, and returning true drops the bank from the list. The
  // list is therefore updated even without a sound engine.
  std::erase_if(loadedBanks, [&](const std::string& bank) {
    if (next && Contains(next->Soundbanks(), bank)) return false;
    if (sound) sound->UnloadBank(bank);
    return true;
  });
}

void SoundManager::LoadSoundbank(engine::Ref<SoundBanksConfig> config) {
  const SoundBanksConfig* banks = config.Get();
  if (!banks) return;
  for (const std::string& bank : banks->Soundbanks()) {
    // Also covers a name listed twice in one configuration: the second finds the first in
    // loadingBanks.
    if (Contains(loadedBanks, bank) || Contains(loadingBanks, bank)) continue;
    loadingBanks.push_back(bank);
    soundbanks.try_emplace(GetIDFromString(bank), bank);
    // Only loads handed to a sound engine are counted. Without one, the names still enter
    // loadingBanks but the count stays 0, and Init calls back at once.
    if (device::SoundEngine* sound = Engine()) {
      ++loadsStarted_;
      sound->LoadBank(bank, {this, &SoundManager::OnBankLoaded});
    }
  }
  currentLoadedConfig = config;
}

void SoundManager::OnBankLoaded(const std::string& bank, device::SoundResult result) {
  if (result == device::SoundResult::Success) {
    auto found = soundbanks.find(GetIDFromString(bank));
    // Falls back to the name in the answer when its identifier is not in the map.
    currentLoadingSoundbank = found != soundbanks.end() ? found->second : bank;
    if (!Contains(loadedBanks, currentLoadingSoundbank)) loadedBanks.push_back(currentLoadingSoundbank);
    std::erase(loadingBanks, currentLoadingSoundbank);
    initialized = true;
  }
  // A failed bank stays in loadingBanks, so it is not asked for again; start-up goes on all the same.
  if (finishedCallback) {
    // Copied and cleared before the call, so a further answer during it finds no callback, and one
    // set by a nested Init is not wiped afterwards.
    const engine::Callback<> finished = finishedCallback;
    finishedCallback = {};
    finished();
  }
}

void SoundManager::LoadUnusualSoundBank(const std::string& bank) {
  // Drops repeated requests, which lets the tutorial reset ask for its bank without checking
  // whether it is there.
  if (bank.empty() || Contains(loadedUnusualBanks, bank) || Contains(loadingUnusualBanks, bank)) return;
  loadingUnusualBanks.push_back(bank);
  soundbanks.try_emplace(GetIDFromString(bank), bank);
  if (device::SoundEngine* sound = Engine()) sound->LoadBank(bank, {this, &SoundManager::OnUnusualBankLoaded});
}

// Leaves finishedCallback and initialized alone, so the answer for a single bank does not release
// start-up.
void SoundManager::OnUnusualBankLoaded(const std::string& bank, device::SoundResult result) {
  if (result != device::SoundResult::Success) return;
  std::erase(loadingUnusualBanks, bank);
  if (!Contains(loadedUnusualBanks, bank)) loadedUnusualBanks.push_back(bank);
}

void SoundManager::UnloadUnusualSoundbank(const std::string& bank) {
  // Only a bank whose load has succeeded is unloaded; one still loading is left as it is.
  if (!Contains(loadedUnusualBanks, bank)) return;
  if (device::SoundEngine* sound = Engine()) sound->UnloadBank(bank);
  std::erase(loadedUnusualBanks, bank);
}

void SoundManager::SendSoundEvent(const std::string& eventID, engine::Ref<engine::SceneObject> obj) {
  if (eventID.empty()) return;
  engine::Log::Info("sound: posts {}", eventID);
  if (device::SoundEngine* sound = Engine()) sound->PostEvent(eventID, obj.Get());
}

void SoundManager::PostSoundEvent(engine::Ref<SoundEvent> evt) {
  if (const SoundEvent* event = evt.Get()) SendSoundEvent(event->EventName(), nullptr);
}

// The request carries no object, so the sound goes to the wrapper given to Init.
void SoundManager::OnTimelineSound(engine::Ref<SoundEvent> sndEvt) {
  if (const SoundEvent* event = sndEvt.Get()) SendSoundEvent(event->EventName(), timeLineObject);
}

void SoundManager::OnSendSound(engine::Ref<SoundEvent> evt, engine::Ref<engine::SceneObject> obj) {
  if (const SoundEvent* event = evt.Get()) SendSoundEvent(event->EventName(), obj);
}

// No object comes with the request either, so the stop is asked for by event name alone.
void SoundManager::OnStopSound(engine::Ref<SoundEvent> evt) {
  const SoundEvent* event = evt.Get();
  if (!event) return;
  if (device::SoundEngine* sound = Engine()) sound->StopEvent(event->EventName());
}

}  // namespace nelva
