/*
 * Renders the sound engine's output on a loopback device and judges it by loudness, so the tests
 * check what would be heard without needing speakers. The fixture writes clips and a test bank
 * into a game folder and starts the game; each test then opens a sound engine, usually loads the
 * bank, and posts events by name. Two clocks run apart: rendering moves the sounds themselves,
 * while game frames move bank answers, fades and object positions, so a test has to advance the
 * one its check depends on. An engine must be opened before a bank is loaded or sound is rendered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "desktop/openal_sound_engine.h"
#include "engine/scene/scene_object.h"
#include "recipe.h"
#include "support/test_game.h"

namespace {

using desktop::OpenAlSoundEngine;
using device::SoundBus;
using device::SoundResult;

/// Keeps every bank answer, with the frame it came in.
class BankAnswers : public engine::Object {
 public:
  void Heard(const std::string& bank, SoundResult result) {
    heard.push_back({bank, result, engine::Engine::Current().time.frameCount});
  }
  struct Answer {
    std::string bank;
    SoundResult result;
    std::uint64_t frame;
  };
  // In order of arrival, and added to by every load in a test. Tests that load banks into more
  // than one engine clear it first, since the counts they expect start from zero.
  std::vector<Answer> heard;
};

/// A tone of 0.2 s, the clip of most test events.
constexpr const char* kBeep = R"({"layers": [{"wave": "sine", "note": "A4", "length": 0.2, "volume": 1}]})";

/// The loudness (root mean square) of rendered stereo samples.
float Loudness(const std::vector<float>& samples) {
  // Squaring keeps positive and negative samples from cancelling out: {0.5, -0.5} gives sqrt(0.5 /
  // 2) = 0.5, where a plain mean would give 0.
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  // An empty render counts as 0 instead of dividing by zero, so it meets the silence checks and
  // fails the heard ones.
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

// The loudness of one side of interleaved stereo: channel 0 is left, 1 is right. {0.6, 0, 0.6, 0}
// gives sqrt(0.72 / 2) = 0.6 on the left and 0 on the right. Needs at least one stereo frame.
float Channel(const std::vector<float>& samples, int channel) {
  double sum = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += 2) sum += samples[i] * samples[i];
  return static_cast<float>(std::sqrt(sum / (samples.size() / 2)));
}

// The two limits lie a factor of 100 apart, and a loudness between them meets neither check, so a
// faint leak cannot pass for silence or for a sound.
constexpr float kHeard = 0.01f;
constexpr float kSilent = 1e-4f;

/// A content folder with one test bank and the clips it names (built from recipes as the build does), an engine
/// on it and a sound engine on the loopback device.
class SoundEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clip("beep", kBeep);
    // The pause test renders about 0.2 s of this clip and still expects it to be playing, which
    // the 0.2 s beep could not outlast.
    Clip("long", R"({"layers": [{"wave": "sine", "note": "A4", "length": 1, "volume": 1}]})");
    // "Mood" has no clips of its own: its state group picks them, and "Quiet" picks none. Its fade
    // of 0 lets a state change be heard in the next render. "Placed" is heard at 3 units from the
    // listener and silent at 20, past its far distance of 10. The events with an "action" carry no
    // clips.
    game.Write("sounds/banks/test.bank.json", R"({"events": {
      "Beep": {"bus": "effects", "clips": ["beep"]},
      "Hum": {"bus": "effects", "clips": ["beep"], "loop": true},
      "Tune": {"bus": "music", "clips": ["beep"], "loop": true},
      "Line": {"bus": "voice", "clips": ["beep"]},
      "Placed": {"bus": "effects", "clips": ["beep"], "loop": true, "3d": true, "distance": [1, 10]},
      "Mood": {"bus": "music", "clips": [], "loop": true,
               "switch": {"group": "Music", "fade": 0, "states": {"Loud": ["beep"], "Quiet": []}}},
      "Music_Mute": {"action": "mute", "bus": "music"},
      "Music_Unmute": {"action": "unmute", "bus": "music"},
      "Mood_Loud": {"action": "state", "group": "Music", "state": "Loud"},
      "Long": {"bus": "voice", "clips": ["long"]},
      "Voice_Pause": {"action": "pause", "bus": "voice"},
      "Voice_Resume": {"action": "resume", "bus": "voice"}
    }})");
    game.Start();
    // The game's object collection takes ownership; the fixture keeps only a plain pointer, good
    // for as long as the game lives.
    answers = game.Engine().objects.Add(std::make_unique<BankAnswers>());
  }

  void Clip(const std::string& name, const char* recipe) {
    const std::filesystem::path path = game.Folder() / "content" / "sounds" / (name + ".ogg");
    // SetUp calls Clip before it writes any bank, so nothing may have made the sounds folder yet.
    std::filesystem::create_directories(path.parent_path());
    nelva::sounds::WriteOgg(nelva::sounds::BuildSound(recipe, name, {}), path.string());
  }

  // A second call replaces the engine, and references returned earlier then dangle. The new engine
  // is constructed before the old one is destroyed, so the two exist together for a moment.
  OpenAlSoundEngine& Open(OpenAlSoundEngine::Output output = OpenAlSoundEngine::Output::Loopback) {
    sound = std::make_unique<OpenAlSoundEngine>(output);
    sound->Attach(game.Engine());
    return *sound;
  }

  /// Loads the test bank and steps the frame that answers it.
  void LoadTestBank() {
    sound->LoadBank("test", {answers, &BankAnswers::Heard});
    game.Frame();
    // Expects no earlier answers in the list. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(answers->heard.size(), 1u);
    ASSERT_EQ(answers->heard[0].result, SoundResult::Success);
  }

  /// Mixes `seconds` of sound, after a short stretch (not returned) in which the mixer takes up what changed since
  /// the last mix.
  std::vector<float> Hear(float seconds) {
    // This stretch moves the playing sounds on as well, so each Hear uses up slightly more of a
    // clip than the seconds it was asked for.
    sound->Render(kSettle);
    return sound->Render(static_cast<int>(seconds * OpenAlSoundEngine::kLoopbackRate));
  }
  static constexpr int kSettle = 512;

  testing_support::TestGame game;
  // Declared after the game, so it is destroyed first, while the engine it is attached to still
  // exists.
  std::unique_ptr<OpenAlSoundEngine> sound;
  BankAnswers* answers = nullptr;
};

TEST_F(SoundEngineTest, ABankAnswersInALaterFrameAndItsEventsAreHeardUntilTheyEnd) {
  Open();
  ASSERT_TRUE(sound->IsAvailable());
  // Calls LoadBank directly instead of LoadTestBank, because the check that nothing was answered
  // has to come before the frame is stepped.
  sound->LoadBank("test", {answers, &BankAnswers::Heard});
  EXPECT_TRUE(answers->heard.empty()) << "answered inside LoadBank";
  game.Frame();
  ASSERT_EQ(answers->heard.size(), 1u);
  EXPECT_EQ(answers->heard[0].bank, "test");
  EXPECT_EQ(answers->heard[0].result, SoundResult::Success);
  EXPECT_TRUE(sound->IsBankLoaded("test"));

  // A one-shot is heard, then ends by itself.
  const device::PlayingId beep = sound->PostEvent("Beep");
  // An id of 0 means that nothing was posted.
  ASSERT_NE(beep, 0u);
  EXPECT_TRUE(sound->IsPlaying(beep));
  EXPECT_GT(Loudness(Hear(0.1f)), kHeard);
  // With the 0.1 s before it, this passes 0.25 s of a 0.2 s clip, so the next stretch lies wholly
  // after the clip's end.
  Hear(0.15f);
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
  game.Frame();
  EXPECT_FALSE(sound->IsPlaying(beep));

  // A loop is still heard long after its clip's length.
  const device::PlayingId hum = sound->PostEvent("Hum");
  // More than four lengths of the 0.2 s clip, so what is heard next can only come from looping.
  Hear(0.9f);
  EXPECT_GT(Loudness(Hear(0.1f)), kHeard);
  game.Frame();
  EXPECT_TRUE(sound->IsPlaying(hum));

  // Loading it again answers at once as a success, and unloading stops its sounds.
  sound->LoadBank("test", {answers, &BankAnswers::Heard});
  game.Frame();
  ASSERT_EQ(answers->heard.size(), 2u);
  EXPECT_EQ(answers->heard[1].result, SoundResult::Success);
  // No frame is stepped before the checks: the loop has to be gone as soon as the call returns.
  sound->UnloadBank("test");
  EXPECT_FALSE(sound->IsPlaying(hum));
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);

  // Unloaded while it loads, it answers as cancelled and stays unloaded.
  sound->LoadBank("test", {answers, &BankAnswers::Heard});
  // No frame has passed since LoadBank, so the load is still pending. The caller still gets
  // exactly one answer for it.
  sound->UnloadBank("test");
  game.Frame();
  ASSERT_EQ(answers->heard.size(), 3u);
  EXPECT_EQ(answers->heard[2].result, SoundResult::Cancelled);
  EXPECT_FALSE(sound->IsBankLoaded("test"));
  EXPECT_EQ(sound->PostEvent("Beep"), 0u);
}

TEST_F(SoundEngineTest, ABankThatCannotBeLoadedAnswersWithAFailureInALaterFrame) {
  game.Write("sounds/banks/broken.bank.json", "{\"events\": ");
  game.Write("sounds/banks/bus.bank.json", R"({"events": {"Odd": {"bus": "loud", "clips": ["beep"]}}})");
  game.Write("sounds/banks/clip.bank.json", R"({"events": {"Gone": {"bus": "effects", "clips": ["nothing"]}}})");
  // A misspelt key makes the whole bank invalid; were it ignored, "Typo" would load and play once
  // without looping.
  game.Write("sounds/banks/key.bank.json", R"({"events": {"Typo": {"bus": "effects", "clips": ["beep"], "lop": true}}})");
  game.Write("sounds/banks/action.bank.json", R"({"events": {"Hush": {"action": "silence", "bus": "music"}}})");
  game.Write("sounds/banks/mixed.bank.json", R"({"events": {"Both": {"action": "mute", "bus": "music", "clips": ["beep"]}}})");
  game.Write("sounds/banks/stateless.bank.json", R"({"events": {"Mood": {"action": "state", "group": "Music"}}})");
  struct Case {
    const char* bank;
    SoundResult result;
    const char* logged;
  };
  // Answers are compared by index, so they must arrive in the order the banks were asked for. No
  // file is written for "absent", which is why it alone is NotFound. Each `logged` is a part of
  // the expected warning, not the whole line.
  const Case cases[] = {
      {"absent", SoundResult::NotFound, "absent.bank.json"},
      {"broken", SoundResult::Invalid, "is not JSON"},
      {"bus", SoundResult::Invalid, "event \"Odd\": \"bus\" should be"},
      {"clip", SoundResult::Invalid, "nothing.ogg is missing"},
      {"key", SoundResult::Invalid, "unknown key \"lop\""},
      {"action", SoundResult::Invalid, "\"action\" should be \"mute\", \"unmute\", \"pause\", \"resume\" or \"state\""},
      {"mixed", SoundResult::Invalid, "unknown key \"clips\" for the action \"mute\""},
      {"stateless", SoundResult::Invalid, "needs a \"group\" name and a \"state\""},
  };
  // Banks are checked just as strictly when there is no output device.
  for (OpenAlSoundEngine::Output output : {OpenAlSoundEngine::Output::Loopback, OpenAlSoundEngine::Output::None}) {
    Open(output);
    answers->heard.clear();
    for (const Case& c : cases) sound->LoadBank(c.bank, {answers, &BankAnswers::Heard});
    EXPECT_TRUE(answers->heard.empty());
    // One frame has to deliver the answers of all the loads.
    game.Frame();
    ASSERT_EQ(answers->heard.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].bank);
      EXPECT_EQ(answers->heard[i].bank, cases[i].bank);
      EXPECT_EQ(answers->heard[i].result, cases[i].result);
      EXPECT_TRUE(game.Logged(cases[i].logged, engine::LogLevel::Warning));
      EXPECT_FALSE(sound->IsBankLoaded(cases[i].bank));
    }
  }
  // A bank that cannot be loaded is reported as a warning and must not count as an error of the
  // game.
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(SoundEngineTest, AnUnknownEventIsAWarningOnceAndPlaysNothing) {
  Open();
  LoadTestBank();
  EXPECT_EQ(sound->PostEvent("Roar"), 0u);
  EXPECT_EQ(sound->PostEvent("Roar"), 0u);
  int warnings = 0;
  // Each comparison adds 0 or 1, so this counts the lines that name the event; two posts must
  // leave one.
  for (const auto& line : game.Lines()) warnings += line.text.find("\"Roar\"") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(game.Logged("no loaded bank has the event \"Roar\"", engine::LogLevel::Warning));
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
}

TEST_F(SoundEngineTest, AMutedBusIsSilentAndTheOthersAreStillHeard) {
  Open();
  LoadTestBank();
  const struct {
    SoundBus bus;
    const char* event;
  } buses[] = {{SoundBus::Effects, "Hum"}, {SoundBus::Music, "Tune"}, {SoundBus::Voice, "Line"}};
  // Each bus is muted in turn and all three events are posted, giving nine combinations of which
  // three must be silent.
  for (const auto& muted : buses) {
    SCOPED_TRACE(muted.event);
    sound->SetBusMuted(muted.bus, true);
    EXPECT_TRUE(sound->IsBusMuted(muted.bus));
    for (const auto& other : buses) {
      const device::PlayingId id = sound->PostEvent(other.event);
      const float loudness = Loudness(Hear(0.1f));
      if (other.bus == muted.bus) {
        EXPECT_LT(loudness, kSilent) << other.event;
      } else {
        EXPECT_GT(loudness, kHeard) << other.event;
      }
      // "Hum" and "Tune" loop, so one left running would be measured along with the next event.
      sound->StopPlaying(id);
    }
    // Muting reaches a sound already playing, and unmuting brings it back.
    const device::PlayingId id = sound->PostEvent(muted.event);
    sound->SetBusMuted(muted.bus, false);
    EXPECT_GT(Loudness(Hear(0.1f)), kHeard);
    sound->SetBusMuted(muted.bus, true);
    EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
    // Leaves the bus open again, as the next round expects to hear it.
    sound->SetBusMuted(muted.bus, false);
    sound->StopPlaying(id);
  }
}

TEST_F(SoundEngineTest, StoppingSilencesAtOnceOrAfterItsFade) {
  Open();
  LoadTestBank();
  sound->PostEvent("Hum");
  sound->PostEvent("Hum");
  // Two instances are running, and stopping by event name has to end both.
  sound->StopEvent("Hum");
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);

  const device::PlayingId hum = sound->PostEvent("Hum");
  sound->StopPlaying(hum, 0.5f);
  // A fading sound counts as stopped from the moment of the call, even though it can still be
  // heard.
  EXPECT_FALSE(sound->IsPlaying(hum));
  // The fade moves with game frames, not with rendering: 6 frames fall inside its 0.5 s, and 36 in
  // all go past it.
  game.Frame(6);
  EXPECT_GT(Loudness(Hear(0.05f)), kHeard) << "still fading";
  game.Frame(30);
  EXPECT_LT(Loudness(Hear(0.05f)), kSilent);
}

TEST_F(SoundEngineTest, PausedSoundsAreSilentUntilResumed) {
  Open();
  LoadTestBank();
  sound->PostEvent("Hum");
  sound->PauseAll();
  // A sound posted during the pause gets a valid id and counts as playing, but is held along with
  // the earlier one.
  const device::PlayingId posted = sound->PostEvent("Tune");
  EXPECT_TRUE(sound->IsPlaying(posted));
  game.Frame();
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
  sound->ResumeAll();
  EXPECT_GT(Loudness(Hear(0.1f)), kHeard);
}

// A pause event holds the sounds of its bus posted on its object, and only those, through the app's pause and
// resume, until a resume event on that object; a held line goes on where it was.
TEST_F(SoundEngineTest, APauseEventHoldsItsBusOnItsObjectUntilTheResumeEvent) {
  Open();
  LoadTestBank();
  engine::SceneObject* popup = game.Engine().CreateObject("Popup");
  engine::SceneObject* other = game.Engine().CreateObject("Other");
  const device::PlayingId line = sound->PostEvent("Long", popup);
  sound->PostEvent("Voice_Pause", other);
  EXPECT_GT(Loudness(Hear(0.1f)), kHeard) << "paused on another object";
  sound->PostEvent("Voice_Pause", popup);
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
  // The app's pause and the pause event are separate holds, and lifting the first must not lift
  // the second.
  sound->PauseAll();
  sound->ResumeAll();
  game.Frame(70);
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent) << "the app's resume leaves it held";
  EXPECT_TRUE(sound->IsPlaying(line));
  sound->PostEvent("Voice_Resume", popup);
  EXPECT_GT(Loudness(Hear(0.1f)), kHeard);
  EXPECT_TRUE(sound->IsPlaying(line));
  sound->StopEvent("Long");
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
}

TEST_F(SoundEngineTest, MusicPlaysTheClipOfItsStateGroupsState) {
  Open();
  LoadTestBank();
  sound->SetState("Music", "Quiet");
  EXPECT_EQ(sound->State("Music"), "Quiet");
  // The current state has no clip, yet the post succeeds and stays alive, so the later state
  // change can start it without a new post.
  const device::PlayingId mood = sound->PostEvent("Mood");
  EXPECT_TRUE(sound->IsPlaying(mood)) << "waits for a state that has a clip";
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
  sound->SetState("Music", "Loud");
  EXPECT_GT(Loudness(Hear(0.1f)), kHeard);
  sound->SetState("Music", "Quiet");
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
}

// The settings' switches and the music's mood are events of a bank, posted as any other; they act with no sound
// card as well.
TEST_F(SoundEngineTest, ActionEventsMuteUnmuteAndSetStatesWhenPosted) {
  for (OpenAlSoundEngine::Output output : {OpenAlSoundEngine::Output::Loopback, OpenAlSoundEngine::Output::None}) {
    Open(output);
    answers->heard.clear();
    LoadTestBank();
    // An action makes no sound but still returns an id other than 0, so a caller can tell it from
    // an unknown event.
    EXPECT_NE(sound->PostEvent("Music_Mute"), 0u);
    EXPECT_TRUE(sound->IsBusMuted(SoundBus::Music));
    EXPECT_FALSE(sound->IsBusMuted(SoundBus::Effects));
    EXPECT_NE(sound->PostEvent("Mood_Loud"), 0u);
    EXPECT_EQ(sound->State("Music"), "Loud");
    const device::PlayingId mood = sound->PostEvent("Mood");
    // Without a device a render comes back empty and its loudness is 0, so the heard check can
    // only be made on the loopback.
    if (sound->IsAvailable()) {
      EXPECT_LT(Loudness(Hear(0.1f)), kSilent) << "the music bus is muted";
      sound->PostEvent("Music_Unmute");
      EXPECT_GT(Loudness(Hear(0.1f)), kHeard);
      EXPECT_TRUE(sound->IsPlaying(mood));
    } else {
      sound->PostEvent("Music_Unmute");
    }
    EXPECT_FALSE(sound->IsBusMuted(SoundBus::Music));
  }
}

TEST_F(SoundEngineTest, APlacedSoundFollowsItsObjectAndStopsWithIt) {
  Open();
  LoadTestBank();
  // The rotation is the identity with w first, so +x lies to the listener's right.
  sound->SetListener({0, 0, 0}, {1, 0, 0, 0});
  engine::SceneObject* lion = game.Engine().CreateObject("Lion");
  lion->SetPosition({20, 0, 0});
  const device::PlayingId roar = sound->PostEvent("Placed", lion);
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent) << "beyond its far distance";

  // Moved to the listener's right, it is heard on the right, from the next frame on.
  lion->SetPosition({3, 0, 0});
  // The sound takes up its object's new position in a frame; rendering alone would leave it where
  // it was.
  game.Frame();
  std::vector<float> samples = Hear(0.1f);
  EXPECT_GT(Loudness(samples), kHeard);
  EXPECT_GT(Channel(samples, 1), 2 * Channel(samples, 0));

  // Turning the listener round puts it on the left.
  sound->SetListener({0, 0, 0}, glm::angleAxis(glm::pi<float>(), engine::Vector3(0, 1, 0)));
  samples = Hear(0.1f);
  EXPECT_GT(Channel(samples, 0), 2 * Channel(samples, 1));

  // "Placed" loops, so it would not end by itself; losing its object is what stops it.
  game.Engine().Destroy(lion);
  game.Frame(2);
  EXPECT_FALSE(sound->IsPlaying(roar));
  EXPECT_LT(Loudness(Hear(0.1f)), kSilent);
}

TEST_F(SoundEngineTest, WithNoSoundCardItSaysSoOnceAndEverythingGoesOnInSilence) {
  // The default device says once whether there is no card (as in CI); with a card it says nothing.
  Open(OpenAlSoundEngine::Output::Default);
  // Read before the next Open replaces this engine, because the expected number of warnings
  // depends on the machine.
  const bool card = sound->IsAvailable();
  Open(OpenAlSoundEngine::Output::None);
  int warnings = 0;
  for (const auto& line : game.Lines()) warnings += line.text.find("no sound card") != std::string::npos;
  EXPECT_EQ(warnings, card ? 0 : 1) << "the default device's warning, and none for the silent engine";
  EXPECT_FALSE(sound->IsAvailable());
  LoadTestBank();
  // Posting succeeds without a card too, so game code needs no separate path for silence.
  EXPECT_NE(sound->PostEvent("Hum", game.Engine().CreateObject("Thing")), 0u);
  sound->SetBusMuted(SoundBus::Music, true);
  sound->SetState("Music", "Loud");
  sound->PauseAll();
  sound->ResumeAll();
  sound->StopEvent("Hum", 1);
  sound->SetListener({1, 2, 3}, {1, 0, 0, 0});
  game.Frame(3);
  EXPECT_TRUE(sound->Render(64).empty());
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
