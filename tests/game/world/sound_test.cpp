/*
 * Runs the game's sound code against a sound engine that makes no sound, so a test can compare
 * plain lists of names. A test raises game events or calls a component directly; the sound
 * manager, broadcaster and smaller callers react, and what reaches the engine interface is
 * recorded in order. Bank loads stay open until the test answers them, which lets it look at the
 * state between a request and its result. Assets and scene come from two JSON texts shared by the
 * tests, and the fakes for sound, preferences and haptics are handed to the engine as services
 * before the scene loads.
 */
#include "device/sound.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device/haptics.h"
#include "device/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/flow/tutorial/ftue_database.h"
#include "game/flow/tutorial/ftue_step.h"
#include "game/flow/tutorial/ftue_step_events.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/foundation/sound/sound_banks_config.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/sound/feed_back_type_game_event.h"
#include "game/world/sound/hotspots_sound_config.h"
#include "game/world/sound/mute_sound_button.h"
#include "game/world/sound/particle_system_sound_evt_caller.h"
#include "game/world/sound/sound_event_broadcaster.h"
#include "game/world/sound/sound_manager.h"
#include "game/world/sound/sound_manager_initializer.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::SoundManager;
using Names = std::vector<std::string>;

/// A sound engine that only records what it is asked; bank loads answer when the test says so.
class FakeSoundEngine : public device::SoundEngine {
 public:
  // The tests expect loads and posts to be recorded although this says false, so the callers must
  // not skip their requests because of it.
  bool IsAvailable() const override { return false; }
  void LoadBank(std::string_view name, engine::Callback<const std::string&, device::SoundResult> done) override {
    // The name goes into two lists: loads is the history of requests, pending holds what still
    // needs an answer. Both copy the characters, since a string_view may not outlive the call.
    loads.emplace_back(name);
    pending.push_back({std::string(name), done});
  }
  void UnloadBank(std::string_view name) override { unloads.emplace_back(name); }
  bool IsBankLoaded(std::string_view) const override { return false; }
  device::PlayingId PostEvent(std::string_view event, const engine::SceneObject*) override {
    // Only the name is kept, so a test cannot tell from this list which scene object a sound was
    // posted for. The same playing id comes back for each post.
    posts.emplace_back(event);
    return 1;
  }
  void StopEvent(std::string_view event, float) override { stops.emplace_back(event); }
  void StopPlaying(device::PlayingId, float) override {}
  bool IsPlaying(device::PlayingId) const override { return false; }
  void PauseAll() override {}
  void ResumeAll() override {}
  void SetState(std::string_view, std::string_view) override {}
  std::string State(std::string_view) const override { return {}; }
  void SetBusMuted(device::SoundBus, bool) override {}
  bool IsBusMuted(device::SoundBus) const override { return false; }
  void SetListener(engine::Vector3, engine::Quaternion) override {}

  /// Answers the oldest pending load.
  void Answer(device::SoundResult result = device::SoundResult::Success) {
    // A failed ASSERT leaves this helper but not the test that called it; the test runs on with
    // nothing answered.
    ASSERT_FALSE(pending.empty());
    // Copy the entry and remove it before calling back, because the callback may call LoadBank
    // again. Answering "ui" in the start-up test does this: it leads to the request for
    // "tutorial", and that push_back could move the vector's storage under a reference to its
    // front.
    const Pending load = pending.front();
    pending.erase(pending.begin());
    load.done(load.name, result);
  }
  /// What was posted since the last call.
  Names Posted() { return std::exchange(posts, {}); }

  struct Pending {
    std::string name;
    engine::Callback<const std::string&, device::SoundResult> done;
  };
  std::vector<Pending> pending;
  Names loads, unloads, posts, stops;
};

// Stores integers and nothing else. Floats and strings are dropped on writing and read back as the
// caller's fallback, and HasKey knows integer keys alone.
class FakePreferences : public device::Preferences {
 public:
  int GetInt(std::string_view key, int fallback) const override {
    auto found = ints.find(std::string(key));
    // A key that was never stored gives the caller's fallback, while a stored 0 comes back as 0.
    // The sound settings depend on that difference: missing means on, 0 means off.
    return found == ints.end() ? fallback : found->second;
  }
  float GetFloat(std::string_view, float fallback) const override { return fallback; }
  std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
  bool HasKey(std::string_view key) const override { return ints.contains(std::string(key)); }
  void SetInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
  void SetFloat(std::string_view, float) override {}
  void SetString(std::string_view, std::string_view) override {}
  void DeleteKey(std::string_view key) override { ints.erase(std::string(key)); }
  bool Save() override { return true; }

  std::map<std::string, int> ints;
};

// The bank configurations are chosen to overlap: AB and BD share B, Default asks for one bank and
// Nothing for none. Lion has a spotted line but no name line, Zebra has no record at all, and the
// feedback table knows Warning alone, so lookups that find nothing can be tested too.
constexpr const char* kAssets = R"([
  {"$type": "SendSoundEventGameEvent", "$name": "PlaySound"},
  {"$type": "StopSoundEventGameEvent", "$name": "StopSound"},
  {"$type": "TLPlaySoundGameEvent", "$name": "TimelineSound"},
  {"$type": "SoundBanksConfig", "$name": "Default", "soundbanks": ["ui"]},
  {"$type": "SoundBanksConfig", "$name": "AB", "soundbanks": ["A", "B"]},
  {"$type": "SoundBanksConfig", "$name": "BD", "soundbanks": ["B", "D"]},
  {"$type": "SoundBanksConfig", "$name": "Nothing", "soundbanks": []},
  {"$type": "SoundManager", "$name": "Manager", "_sendSoundEvt": {"_Event": "PlaySound"},
   "_stopSoundEvt": {"_Event": "StopSound"}, "_tlPlaySoundEvt": {"_Event": "TimelineSound"}, "defaultConfig": "Default"},
  {"$type": "SoundEvent", "$names": ["State_Home", "Ui_Setting_Sfx_Unmute", "Ui_Setting_Sfx_Mute",
    "Ui_Setting_Music_Unmute", "Ui_Setting_Music_Mute", "Ui_Setting_VO_Unmute", "Ui_Setting_VO_Mute", "VO_Enter_Camp",
    "Ui_Tap_Photo", "VO_Picture_Taken", "VO_Hotspots", "Play_States", "State_Day", "State_Night",
    "Amb_Plains", "Vo_Plains", "Amb_Crickets", "Sfx_Buzz", "Vo_Lion"]},
  {"$type": "GameState", "$names": ["Menu", "Board", "Camp"]},
  {"$type": "GameStateGameEvent", "$name": "Initialized"},
  {"$type": "GameEvent", "$name": "CameraPressed"},
  {"$type": "BoolGameEvent", "$names": ["Found", "DayNight"]},
  {"$type": "EnvironmentGameItemGameEvent", "$name": "Chosen"},
  {"$type": "FtueStepGameEvent", "$name": "StepCompleted"},
  {"$type": "FtueStep", "$names": ["FirstStep", "LastStep"]},
  {"$type": "FtueDatabase", "$name": "Ftue"},
  {"$type": "NelvaTravelUserConfigAsset", "$name": "User"},
  {"$type": "EnvironmentGameItem", "$name": "Plains", "name": "plains", "environmentSound": "Amb_Plains",
   "environmentSoundBanksConfig": "AB", "voEnvironmentSound": "Vo_Plains"},
  {"$type": "HotSpotGameItem", "$names": ["Lion", "Zebra"]},
  {"$type": "HotspotsSoundConfig", "$name": "HotspotSounds", "_config": [{"_hotspot": "Lion", "_voSpotted": "Vo_Lion"}]},
  {"$type": "FeedBackTypeGameEvent", "$name": "Feedback"},
  {"$type": "FeedBack", "$name": "FeedbackTable", "_feedBackDatas": [
    {"feedBackTypeId": "Warning", "hapticType": "Warning", "hapticSound": "Sfx_Buzz"}]}
])";

// Objects refer to assets and to each other by name, so a name changed here must also change in
// kAssets and in the tests. Sparkles does not play when enabled and has a period of 0.5 s, which
// the frame counts in the particle test are built on.
constexpr const char* kScene = R"({"objects": [
  {"name": "Startup", "components": [{"$type": "SoundManagerInitializer", "manager": "Manager",
    "soundBroadcaster": "Broadcaster"}]},
  {"name": "Broadcaster", "components": [{"$type": "SoundEventBroadcaster",
    "OnEnvironmentChosen": {"_Event": "Chosen"}, "manager": "Manager",
    "OnGameStateInitialized": {"_Event": "Initialized"}, "menu": "Menu", "board": "Board", "camp": "Camp",
    "OnPressedCameraButton": {"_Event": "CameraPressed"}, "_ftueDatabase": "Ftue",
    "OnCollectibleFound": {"_Event": "Found"}, "OnDayNightChanged": {"_Event": "DayNight"},
    "_ftueSoundBank": "tutorial", "lastStep": "LastStep", "OnFTUEStepCompleted": {"_Event": "StepCompleted"},
    "_userConfig": "User",
    "State_Home": "State_Home", "Ui_Setting_Sfx_Unmute": "Ui_Setting_Sfx_Unmute", "Ui_Setting_Sfx_Mute": "Ui_Setting_Sfx_Mute",
    "Ui_Setting_Music_Unmute": "Ui_Setting_Music_Unmute", "Ui_Setting_Music_Mute": "Ui_Setting_Music_Mute",
    "Ui_Setting_VO_Unmute": "Ui_Setting_VO_Unmute", "Ui_Setting_VO_Mute": "Ui_Setting_VO_Mute",
    "VO_Enter_Camp": "VO_Enter_Camp", "Ui_Tap_Photo": "Ui_Tap_Photo", "VO_Picture_Taken": "VO_Picture_Taken",
    "VO_Hotspots": "VO_Hotspots", "Play_States": "Play_States", "State_Day": "State_Day", "State_Night": "State_Night"}]},
  {"name": "Crickets", "components": [
    {"$type": "SoundEvtCaller", "evt": "Amb_Crickets"},
    {"$type": "DayNightChecker", "_onDayNightChanged": {"_Event": "DayNight"}, "m_Ambient": "Crickets",
     "nocturnal": true, "_soundManager": "Manager"}]},
  {"name": "MusicButton", "components": [{"$type": "MuteSoundButton", "muteEvent": "Ui_Setting_Music_Mute",
    "unMuteEvent": "Ui_Setting_Music_Unmute", "m_Manager": "Manager", "m_Type": "Music"}]},
  {"name": "Sparkles", "components": [
    {"$type": "Engine.ParticleEmitter", "playOnEnable": false, "duration": 0.5, "rate": 20},
    {"$type": "ParticleSystemSoundEvtCaller",
    "_sendSoundEvent": "PlaySound", "evt": "Sfx_Buzz", "m_ParticleSystem": "Sparkles"}]},
  {"name": "Haptics", "components": [{"$type": "HapticWrapper", "_feedBackIdGameEvent": {"_Event": "Feedback"},
    "_sendSoundEvent": "PlaySound", "data": "FeedbackTable"}]}
]})";

/// A vibration motor that only remembers whether it is held.
class FakeHaptics : public device::Haptics {
 public:
  void Initialise() override { initialised = true; }
  void Release() override { initialised = false; }
  bool IsInitialised() const override { return initialised; }
  // A flag and not a count: two Initialise calls in a row look the same as one, and a single
  // Release clears both.
  bool initialised = false;
};

// Builds a new game, scene and set of fakes for each test, so banks, preferences and posts never
// carry over from one test to the next.
class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("assets/sound.json", kAssets);
    game.Write("scenes/main.json", kScene);
    engine::Engine& engine = game.Start();
    // The services must be set before the scene loads, since components use them as they wake. The
    // haptic wrapper, for one, has already initialised its device when the feedback test begins.
    engine.SetService<device::SoundEngine>(&sound);
    engine.SetService<device::Preferences>(&preferences);
    engine.SetService<device::Haptics>(&haptics);
    manager = game.Asset<SoundManager>("Manager");
    game.Load("main");
  }
  // Stops the game while the fakes still exist. Members are destroyed in reverse order of
  // declaration, so the fakes go before game, and without this call the engine would still hold
  // pointers to them.
  void TearDown() override { game.Stop(); }

  Ref<nelva::SoundBanksConfig> Config(const char* name) { return game.Asset<nelva::SoundBanksConfig>(name); }
  // Raises the event the broadcaster listens to as OnGameStateInitialized; state is the name of
  // one of the GameState assets: Menu, Board or Camp.
  void Initialise(const char* state) {
    game.Asset<nelva::GameStateGameEvent>("Initialized")->Raise(Ref<nelva::GameState>(game.Asset<nelva::GameState>(state)));
  }
  /// Starts the tutorial's first step, or finishes it.
  void Tutorial(bool runs) {
    auto* step = game.Asset<nelva::FtueStep>("FirstStep");
    step->InProgress(runs);
    // Sets the step's own flag and the database's current step together, so the two agree. No
    // StepCompleted event is raised here; a test that needs the end of a step announced raises it
    // itself.
    game.Asset<nelva::FtueDatabase>("Ftue")->currentStep = runs ? Ref<nelva::FtueStep>(step) : nullptr;
  }
  nelva::SoundEventBroadcaster* Broadcaster() { return game.Find<nelva::SoundEventBroadcaster>("Broadcaster"); }

  testing_support::TestGame game;
  FakeSoundEngine sound;
  FakePreferences preferences;
  FakeHaptics haptics;
  // Borrowed from the game's assets, and not to be used after Stop.
  SoundManager* manager = nullptr;
};

TEST_F(SoundTest, ConfigurationsKeepSharedBanksAndUnloadTheRest) {
  // Nothing is loaded yet, so both banks are requested, in the order the configuration lists them.
  manager->LoadConfig(Config("AB"));
  EXPECT_EQ(sound.loads, (Names{"A", "B"}));
  EXPECT_EQ(manager->loadingBanks, (Names{"A", "B"}));
  // Answers name the bank; the manager finds it again through its identifier.
  EXPECT_EQ(manager->soundbanks.at(SoundManager::GetIDFromString("A")), "A");
  sound.Answer();
  sound.Answer();
  EXPECT_EQ(manager->loadedBanks, (Names{"A", "B"}));
  EXPECT_TRUE(manager->Initialized());

  // Going from AB to BD: A is not in the new list and is unloaded, B stays without a new request,
  // and D is the one bank asked for. Once D answers, it stands behind the B that was kept.
  manager->LoadConfig(Config("BD"));
  EXPECT_EQ(sound.unloads, (Names{"A"}));
  EXPECT_EQ(sound.loads, (Names{"A", "B", "D"}));
  sound.Answer();
  EXPECT_EQ(manager->loadedBanks, (Names{"B", "D"}));

  // A bank that fails stays "loading": it is never asked for again.
  manager->LoadConfig(Config("AB"));
  sound.Answer(device::SoundResult::Invalid);
  manager->LoadConfig(Config("AB"));
  // The second AB request adds nothing to the history. Its fourth entry is the A that was asked
  // for again after BD had unloaded it, and that is the load that failed.
  EXPECT_EQ(sound.loads, (Names{"A", "B", "D", "A"}));
  EXPECT_EQ(manager->loadingBanks, (Names{"A"}));

  // The identifier is FNV-1a, stable across runs.
  EXPECT_EQ(SoundManager::GetIDFromString(""), 2166136261u);
  // One round of the hash: 2166136261 XOR 0x61 (the letter a), times 16777619, cut to 32 bits,
  // gives 0xe40c292c. The arithmetic has to be unsigned so that overflow wraps.
  EXPECT_EQ(SoundManager::GetIDFromString("a"), 0xe40c292cu);
}

// Start-up waits for the first answer of the default configuration's banks, and does not wait at all when that
// configuration asks for none (it would wait for ever otherwise).
TEST_F(SoundTest, StartUpFinishesAtTheFirstBankAnswerOrAtOnceWhenNoBankIsAskedFor) {
  // Loading the scene does not start the item by itself; until Init is called here no bank has
  // been requested.
  auto* item = game.Find<nelva::SoundManagerInitializer>("Startup");
  item->Init();
  EXPECT_EQ(sound.loads, (Names{"ui"}));
  EXPECT_FALSE(game.Logged("Startup finished init"));
  // A failed answer finishes start-up just as a good one does, so a missing bank cannot hold the
  // game at its start. The manager still does not count as initialised, because no bank has
  // loaded.
  sound.Answer(device::SoundResult::NotFound);
  EXPECT_TRUE(game.Logged("Startup finished init"));
  EXPECT_FALSE(manager->Initialized());
  // The broadcaster started after the item: the tutorial's bank (its last step is not saved as finished), the
  // music, then the three settings.
  EXPECT_EQ(sound.loads, (Names{"ui", "tutorial"}));
  // The preferences are empty, so all three settings count as on and the unmute events are posted.
  EXPECT_EQ(sound.Posted(), (Names{"Play_States", "Ui_Setting_Sfx_Unmute", "Ui_Setting_Music_Unmute", "Ui_Setting_VO_Unmute"}));
  sound.Answer();
  // Banks loaded this way have a list of their own, apart from the banks of a configuration.
  EXPECT_EQ(manager->loadedUnusualBanks, (Names{"tutorial"}));

  // Init clears the lists, so the default banks are asked for again.
  int finished = 0;
  // A callback needs an engine object and one of its methods, so a plain lambda will not do. The
  // engine's object list takes ownership, and the test keeps a borrowed pointer.
  struct Counter : engine::Object {
    int* count = nullptr;
    void Heard() { ++*count; }
  };
  auto* counter = game.Engine().objects.Add(std::make_unique<Counter>());
  counter->count = &finished;
  sound.loads.clear();
  manager->Init({counter, &Counter::Heard}, nullptr);
  EXPECT_EQ(sound.loads, (Names{"ui"}));
  EXPECT_EQ(finished, 0);

  // A configuration whose banks are all loaded or loading starts nothing and calls back nothing.
  manager->LoadConfig(Config("Default"));
  EXPECT_EQ(sound.loads, (Names{"ui"}));
  sound.Answer();
  EXPECT_EQ(finished, 1);
  sound.loads.clear();
  manager->LoadConfig(Config("Default"));
  EXPECT_TRUE(sound.loads.empty());

  // A default configuration without banks, or none: called back at once.
  for (const char* config : {"Nothing", ""}) {
    // The second pass has no configuration name and sets the default to null, which has to behave
    // like a configuration with an empty bank list.
    manager->defaultConfig = *config ? Config(config) : nullptr;
    manager->Init({counter, &Counter::Heard}, nullptr);
    EXPECT_TRUE(sound.pending.empty());
  }
  // One call from the answered bank and one from each of the two passes of the loop.
  EXPECT_EQ(finished, 3);
}
TEST_F(SoundTest, RequestsPostAndStopByTheEventsName) {
  auto* timeline = game.FindObject("Broadcaster");
  // The bank requested by Init is never answered in this test, yet the sounds below are posted: a
  // post does not wait for banks.
  manager->Init({}, timeline);
  game.Asset<nelva::SendSoundEventGameEvent>("PlaySound")
      ->Raise(Ref<nelva::SoundEvent>(game.Asset<nelva::SoundEvent>("Sfx_Buzz")), Ref<engine::SceneObject>(timeline));
  game.Asset<nelva::TLPlaySoundGameEvent>("TimelineSound")
      ->Raise(Ref<nelva::SoundEvent>(game.Asset<nelva::SoundEvent>("Vo_Lion")));
  game.Asset<nelva::StopSoundEventGameEvent>("StopSound")
      ->Raise(Ref<nelva::SoundEvent>(game.Asset<nelva::SoundEvent>("Vo_Lion")));
  // An event raised without a sound, and a request with an empty name, both have to be ignored;
  // the posts checked below hold just the two real sounds.
  game.Asset<nelva::SendSoundEventGameEvent>("PlaySound")->Raise(nullptr, nullptr);
  manager->SendSoundEvent("", nullptr);
  EXPECT_EQ(sound.Posted(), (Names{"Sfx_Buzz", "Vo_Lion"}));
  EXPECT_EQ(sound.stops, (Names{"Vo_Lion"}));
  EXPECT_TRUE(game.Logged("sound: posts Sfx_Buzz"));
}

TEST_F(SoundTest, SettingsAreOnUntilStoredOffAndTheButtonsSwitchThem) {
  EXPECT_TRUE(manager->GetSFXAvailability());
  EXPECT_TRUE(manager->GetMusicAvailability());
  EXPECT_TRUE(manager->GetVOAvailability());

  auto* button = game.Find<nelva::MuteSoundButton>("MusicButton");
  button->ClickOnSoundButton();
  // Comparing the whole map shows that the button wrote its own type's key and left the other two
  // settings alone.
  EXPECT_EQ(preferences.ints, (std::map<std::string, int>{{"MusicState", 0}}));
  EXPECT_FALSE(manager->GetMusicAvailability());
  button->ClickOnSoundButton();
  EXPECT_EQ(preferences.ints.at("MusicState"), 1);
  EXPECT_EQ(sound.Posted(), (Names{"Ui_Setting_Music_Mute", "Ui_Setting_Music_Unmute"}));

  // Without both events the setting still switches, and nothing is posted.
  button->unMuteEvent = nullptr;
  button->ClickOnSoundButton();
  EXPECT_EQ(preferences.ints.at("MusicState"), 0);
  EXPECT_TRUE(sound.Posted().empty());

  // At start the broadcaster posts what is stored.
  preferences.ints = {{"SFXState", 0}};
  Broadcaster()->Init();
  EXPECT_EQ(sound.Posted(), (Names{"Play_States", "Ui_Setting_Sfx_Mute", "Ui_Setting_Music_Unmute", "Ui_Setting_VO_Unmute"}));
}

TEST_F(SoundTest, TheBroadcasterFollowsTheGameAndHoldsVoicesBackDuringTheTutorial) {
  auto camera = [&] { game.Asset<nelva::GameEvent>("CameraPressed")->Raise(); };
  auto found = [&](bool unlocked) { game.Asset<nelva::BoolGameEvent>("Found")->Raise(unlocked); };

  // Choosing the destination requests its banks at once, but none of its sounds; those wait for
  // the state changes that follow.
  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(
      Ref<nelva::EnvironmentGameItem>(game.Asset<nelva::EnvironmentGameItem>("Plains")));
  EXPECT_EQ(sound.loads, (Names{"A", "B"})) << "the environment's banks";
  Initialise("Board");
  Initialise("Camp");
  camera();
  found(false);
  found(true);
  game.Asset<nelva::BoolGameEvent>("DayNight")->Raise(false);
  game.Asset<nelva::BoolGameEvent>("DayNight")->Raise(true);
  // The two found events give a single VO_Hotspots. Amb_Crickets and State_Night both answer the
  // first day-night raise, so this list also fixes the order in which the two listeners run.
  EXPECT_EQ(sound.Posted(), (Names{"Amb_Plains", "Vo_Plains", "VO_Enter_Camp", "Ui_Tap_Photo", "VO_Picture_Taken", "VO_Hotspots",
                                   "Amb_Crickets", "State_Night", "State_Day"}))
      << "the crickets sing at night only";

  // With a step in progress the same states and presses lose their voice lines: Vo_Plains,
  // VO_Enter_Camp, VO_Picture_Taken and VO_Hotspots are missing, while the ambience and the camera
  // tap still sound. The lines are dropped, not queued, as none of them turns up after the
  // tutorial.
  Tutorial(true);
  Initialise("Board");
  Initialise("Camp");
  camera();
  found(false);
  EXPECT_EQ(sound.Posted(), (Names{"Amb_Plains", "Ui_Tap_Photo"}));

  // The menu goes back to the default banks; the tutorial's bank goes once its last step has finished.
  sound.Answer();
  sound.Answer();
  // Requested by hand, because this test never runs the broadcaster's Init, which asks for this
  // bank at start-up.
  manager->LoadUnusualSoundBank("tutorial");
  sound.Answer();
  // No step is running any more, but that alone does not release the bank. What counts is the
  // completion of LastStep, announced by the event further down.
  Tutorial(false);
  Initialise("Menu");
  EXPECT_EQ(sound.unloads, (Names{"A", "B"}));
  EXPECT_EQ(manager->loadedUnusualBanks, (Names{"tutorial"})) << "kept while the last step is not finished";
  game.Asset<nelva::FtueStepGameEvent>("StepCompleted")->Raise(Ref<nelva::FtueStep>(game.Asset<nelva::FtueStep>("LastStep")));
  Initialise("Menu");
  EXPECT_EQ(sound.unloads, (Names{"A", "B", "tutorial"}));
  // Entering the menu posts its state on both visits, even though nothing else was entered in
  // between.
  EXPECT_EQ(sound.Posted(), (Names{"State_Home", "State_Home"}));
}

TEST_F(SoundTest, AParticleEffectSoundsOncePerEmissionPeriod) {
  auto* effect = game.Find<engine::ParticleEmitter>("Sparkles");
  // Guards against a sound from an emitter that is merely present: it has not been told to play.
  game.Frame(3);
  EXPECT_TRUE(sound.Posted().empty());
  effect->Play();
  game.Frame(20);  // a third of a second
  EXPECT_EQ(sound.Posted(), (Names{"Sfx_Buzz"}));
  // Frames 21 to 40 run from about 0.33 s to 0.67 s and pass the end of the 0.5 s period once,
  // which gives exactly one more sound.
  game.Frame(20);
  EXPECT_EQ(sound.Posted(), (Names{"Sfx_Buzz"})) << "the next period";
  effect->Stop();
  // Two thirds of a second is longer than a period, so a caller that kept counting after Stop
  // would be caught here.
  game.Frame(40);
  EXPECT_TRUE(sound.Posted().empty());

  effect->Play();
  game.Frame(2);
  EXPECT_EQ(sound.Posted(), (Names{"Sfx_Buzz"}));
  // Hides the object in the middle of a period, so the caller is switched off while it still
  // remembers an emission. That memory must not swallow the first sound after it is shown again.
  effect->Owner().SetActive(false);  // hidden while it stays quiet
  game.Frame(40);
  effect->Owner().SetActive(true);
  effect->Play();
  game.Frame(2);
  EXPECT_EQ(sound.Posted(), (Names{"Sfx_Buzz"})) << "shown again, it sounds with the next emission";
}

TEST_F(SoundTest, FeedbackRecordsPostTheirSoundAndHotspotsTheirVoiceLines) {
  // The wrapper looks up the Warning record and raises PlaySound with its sound; the manager hears
  // that event and posts it. The check therefore covers the whole chain and not just the table.
  game.Asset<nelva::FeedBackTypeGameEvent>("Feedback")->Raise(nelva::FeedBack::FeedBackType::Warning);
  EXPECT_EQ(sound.Posted(), (Names{"Sfx_Buzz"}));
  // No record exists for Success. The wrapper logs a warning and posts nothing, instead of falling
  // back on another record.
  game.Asset<nelva::FeedBackTypeGameEvent>("Feedback")->Raise(nelva::FeedBack::FeedBackType::Success);
  EXPECT_TRUE(sound.Posted().empty());
  EXPECT_TRUE(game.Logged("Id feedback raised not found", engine::LogLevel::Warning));

  // The device is held exactly while the wrapper listens, again after a disable.
  EXPECT_TRUE(haptics.initialised);
  engine::SceneObject* wrapper = game.FindObject("Haptics");
  wrapper->SetActive(false);
  EXPECT_FALSE(haptics.initialised);
  wrapper->SetActive(true);
  EXPECT_TRUE(haptics.initialised);

  const auto* hotspots = game.Asset<nelva::HotspotsSoundConfig>("HotspotSounds");
  const Ref<nelva::HotSpotGameItem> lion = game.Asset<nelva::HotSpotGameItem>("Lion");
  const Ref<nelva::HotSpotGameItem> zebra = game.Asset<nelva::HotSpotGameItem>("Zebra");
  EXPECT_EQ(hotspots->GetSpottedEvt(lion), Ref<nelva::SoundEvent>(game.Asset<nelva::SoundEvent>("Vo_Lion")));
  // Two ways to find nothing: Lion has a record without this line, and Zebra below has no record.
  // Both give an empty reference, which callers have to expect.
  EXPECT_FALSE(hotspots->GetNameEvt(lion)) << "a line the record leaves out";
  EXPECT_FALSE(hotspots->GetSpottedEvt(zebra));
}

}  // namespace
