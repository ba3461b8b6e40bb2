/*
 * Tests the path from sound recipe to heard sound, using both the game's own content and small
 * recipes written inline. Recipes are built into sample buffers, which the helpers here measure by
 * length, peak level within a time window and rate of sign changes, so the checks need no
 * reference recordings. The bank test goes further: it writes the built clips as Ogg files, starts
 * a game on them and renders the sound engine's output into memory to measure each event. The
 * remaining tests cover pitch, timing, voice lines and the text of recipe errors.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "desktop/openal_sound_engine.h"
#include "recipe.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;
using nelva::sounds::BuildSound;
using nelva::sounds::Sound;

const fs::path kSounds = fs::path(NELVA_CONTENT_DIR) / "sounds";

// The string table lets voice recipes that name a "string" find the text to speak; without it they
// fail to build.
nelva::sounds::Options GameOptions() { return {(fs::path(NELVA_CONTENT_DIR) / "strings" / "en.json").string()}; }

// Builds with empty options, so a voice recipe that names a "string" is an error here. The name
// passed in is what error messages start with, as in "test.sound.json: is not JSON".
Sound Build(const std::string& recipe) { return BuildSound(recipe, "test.sound.json", {}); }

// Looks only in the folder itself, not below it, which is why the banks are listed by a call of
// their own. Directory order is unspecified, so the sort keeps the order of the checks the same
// from run to run.
std::vector<fs::path> Files(const fs::path& folder, const std::string& suffix) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().ends_with(suffix)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The name must end with the suffix, as the paths from Files do. Path's own stem() would not do:
// it takes off just the last extension and leaves "x.sound" of "x.sound.json".
std::string Stem(const fs::path& path, const std::string& suffix) {
  const std::string name = path.filename().string();
  return name.substr(0, name.size() - suffix.size());
}

// The window is given in seconds and cut to the samples there are, so the default end means the
// whole sound. A window that starts past the end holds no samples and gives 0, which would pass as
// silence; the tests therefore check the length as well.
float Peak(const Sound& sound, double from = 0, double to = 1e9) {
  float peak = 0;
  const auto first = static_cast<std::size_t>(from * sound.rate);
  const auto last = std::min(sound.samples.size(), static_cast<std::size_t>(to * sound.rate));
  for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(sound.samples[i]));
  return peak;
}

/// Sign changes a second: twice the frequency of a pure tone, high for noise.
double Crossings(const Sound& sound) {
  int count = 0;
  // Zero counts as positive, so a run of silent samples adds no crossings.
  for (std::size_t i = 1; i < sound.samples.size(); ++i) count += (sound.samples[i - 1] < 0) != (sound.samples[i] < 0);
  return count / sound.Seconds();
}

TEST(SoundRecipes, EveryRecipeOfTheGameBuildsAGentleAudibleSound) {
  const std::vector<fs::path> recipes = Files(kSounds, ".sound.json");
  // Without this, a wrong folder or suffix would let the loop pass with nothing checked.
  ASSERT_FALSE(recipes.empty());
  for (const fs::path& recipe : recipes) {
    SCOPED_TRACE(recipe.filename().string());
    const Sound sound = nelva::sounds::LoadRecipe(recipe.string(), GameOptions());
    EXPECT_GT(sound.Seconds(), 0.05);
    EXPECT_LT(sound.Seconds(), 60);
    // Normalised below full scale, so that nothing clips or startles.
    EXPECT_GT(Peak(sound), 0.3f);
    EXPECT_LE(Peak(sound), 0.81f);
  }
}

TEST(SoundRecipes, EveryBankNamesOnlySoundsThatExistAndPlaysOnTheLoopbackDeviceWhereTheSettingsMuteOneBusEach) {
  // Every clip is built as the build does, into a built folder beside a copy of the sounds' content.
  testing_support::TestGame game;
  game.CopyContent(NELVA_CONTENT_DIR, "sounds");
  const fs::path built = game.Folder() / "built";
  fs::create_directories(built / "sounds");
  std::set<std::string> sounds;
  for (const fs::path& recipe : Files(kSounds, ".sound.json")) {
    sounds.insert(Stem(recipe, ".sound.json"));
    nelva::sounds::WriteOgg(nelva::sounds::LoadRecipe(recipe.string(), GameOptions()),
                            (built / "sounds" / (Stem(recipe, ".sound.json") + ".ogg")).string());
  }
  // Clips that are already .ogg in the content need no building, but banks may name them too.
  for (const fs::path& clip : Files(kSounds, ".ogg")) sounds.insert(Stem(clip, ".ogg"));
  game.Start(built.string());
  desktop::OpenAlSoundEngine sound(desktop::OpenAlSoundEngine::Output::Loopback);
  sound.Attach(game.Engine());

  // The bank's answer goes to a member function of an engine object, so the receiver is handed to
  // the game's object store, and the raw pointer is kept to read the results.
  struct Answers : engine::Object {
    void Heard(const std::string& bank, device::SoundResult result) { results[bank] = result; }
    std::map<std::string, device::SoundResult> results;
  };
  auto* answers = game.Engine().objects.Add(std::make_unique<Answers>());
  const std::vector<fs::path> banks = Files(kSounds / "banks", ".bank.json");
  ASSERT_FALSE(banks.empty());
  for (const fs::path& bank : banks) {
    SCOPED_TRACE(bank.filename().string());
    const nlohmann::json root = nlohmann::json::parse(std::ifstream(bank));
    for (const auto& [event, description] : root.at("events").items()) {
      std::vector<std::string> clips = description.value("clips", std::vector<std::string>{});
      // An event can list its clips directly, per state of a switch, or both; all are gathered
      // into one list. The key is tested first because operator[] on a const json must not be
      // given a missing key.
      if (description.contains("switch")) {
        for (const auto& [state, stateClips] : description["switch"]["states"].items())
          for (const auto& clip : stateClips) clips.push_back(clip.get<std::string>());
      }
      for (const std::string& clip : clips) EXPECT_TRUE(sounds.contains(clip)) << event << " names the sound " << clip;
    }
    sound.LoadBank(Stem(bank, ".bank.json"), {answers, &Answers::Heard});
    // A frame is run between the request and the check, so that the answer has been delivered when
    // it is read.
    game.Frame();
    EXPECT_EQ(answers->results[Stem(bank, ".bank.json")], device::SoundResult::Success);

    // Each event is heard on its own. Events that mute a bus or set a state play nothing (the sound engine's tests
    // cover them), and posting them here would silence or change the events after them.
    for (const auto& [event, description] : root.at("events").items()) {
      if (description.contains("action")) continue;
      const device::PlayingId id = sound.PostEvent(event);
      // This output is dropped, so the peak is taken from the half second that follows it.
      sound.Render(512);
      const std::vector<float> samples = sound.Render(desktop::OpenAlSoundEngine::kLoopbackRate / 2);
      float peak = 0;
      for (float sample : samples) peak = std::max(peak, std::abs(sample));
      EXPECT_GT(peak, 0.01f) << event << " is not heard";
      // Stopped here, or its tail could make the next event seem audible.
      sound.StopPlaying(id);
    }
  }

  // The settings' mute events, as the game posts them, silence the game's own sounds of their bus and no others,
  // for sounds posted after and already playing; the unmute events bring them back.
  const auto peakOf = [&sound] {
    // Each call moves playback on: a short stretch is dropped, then a fifth of a second is
    // measured.
    sound.Render(512);
    float peak = 0;
    for (float sample : sound.Render(desktop::OpenAlSoundEngine::kLoopbackRate / 5)) peak = std::max(peak, std::abs(sample));
    return peak;
  };
  // One event for each bus that a setting mutes. With Sfx muted, Sfx_Capture must stay under
  // 0.0001 while Play_States and VO_Picture_Taken still rise above 0.01.
  const struct {
    const char* setting;
    const char* event;
  } buses[] = {{"Sfx", "Sfx_Capture"}, {"Music", "Play_States"}, {"VO", "VO_Picture_Taken"}};
  for (const auto& muted : buses) {
    SCOPED_TRACE(muted.setting);
    // Posted before the mute, to cover a sound that is already playing; the inner loop covers
    // those posted after it.
    const device::PlayingId playing = sound.PostEvent(muted.event);
    sound.PostEvent(std::string("Ui_Setting_") + muted.setting + "_Mute");
    EXPECT_LT(peakOf(), 1e-4f) << "a sound already playing falls silent";
    sound.StopPlaying(playing);
    for (const auto& other : buses) {
      const device::PlayingId id = sound.PostEvent(other.event);
      const float peak = peakOf();
      // Both loops refer to elements of the same array, so equal addresses mean the same row.
      if (&other == &muted) {
        EXPECT_LT(peak, 1e-4f) << other.event;
      } else {
        EXPECT_GT(peak, 0.01f) << other.event;
      }
      sound.StopPlaying(id);
    }
    // The bus must be open again before the next row, which expects to hear it as one of the
    // others.
    sound.PostEvent(std::string("Ui_Setting_") + muted.setting + "_Unmute");
    const device::PlayingId again = sound.PostEvent(muted.event);
    EXPECT_GT(peakOf(), 0.01f) << "unmuted";
    sound.StopPlaying(again);
  }
  EXPECT_EQ(game.Errors(), 0);
}

TEST(SoundRecipes, TonesHaveTheirPitchAndFiltersTakeTheHissOff) {
  const struct {
    const char* layer;
    double hertz;
  } tones[] = {
      {R"("wave": "sine", "note": "A4")", 440},
      {R"("wave": "triangle", "note": "C5")", 523.25},
      {R"("wave": "square", "note": "Bb3")", 233.08},
      {R"("wave": "saw", "note": 1000)", 1000},
  };
  for (const auto& tone : tones) {
    SCOPED_TRACE(tone.layer);
    const Sound sound = Build(std::string(R"({"layers": [{"length": 1, )") + tone.layer + "}]}");
    EXPECT_NEAR(sound.Seconds(), 1, 0.001);
    // The tolerance is one percent of the expected count: A4 should give 880 crossings, give or
    // take 8.8. A semitone is about six percent, so a neighbouring note fails.
    EXPECT_NEAR(Crossings(sound), 2 * tone.hertz, 0.02 * tone.hertz);
  }
  const Sound hiss = Build(R"({"layers": [{"wave": "noise", "length": 1}]})");
  const Sound rumble = Build(R"({"layers": [{"wave": "noise", "length": 1, "filter": {"type": "lowpass", "frequency": 200}}]})");
  EXPECT_GT(Crossings(hiss), 10 * Crossings(rumble));
  // A sweep ends at its target pitch.
  const Sound sweep = Build(R"({"layers": [{"wave": "sine", "note": "A3", "to": "A5", "length": 1}]})");
  // A tone held at A3 would give about 440 crossings and one held at A5 about 1760; a sweep
  // between them has to land in between.
  EXPECT_GT(Crossings(sweep), 2 * 220);
  EXPECT_LT(Crossings(sweep), 2 * 880);
}

TEST(SoundRecipes, SequencesRepeatsAndLoopsPlaceTheirNotesInTime) {
  // A note, a rest and a chord at 120 beats a minute: heard at 0 and 1 s, silent between; the sound lasts the
  // sequence's three whole steps.
  const Sound sequence = Build(R"({"layers": [{"wave": "sine", "envelope": {"release": 0.01},
    "sequence": {"bpm": 120, "gate": 0.5, "notes": ["C4", "-", ["E4", "G4"]]}}]})");
  // At 120 beats a minute a step lasts 0.5 s, so three make 1.5 s. With a gate of 0.5 the first
  // note is held for 0.25 s and released over 0.01 s, so the window from 0.3 s is silent until the
  // chord at 1 s.
  EXPECT_NEAR(sequence.Seconds(), 1.5, 0.01);
  EXPECT_GT(Peak(sequence, 0, 0.2), 0.3f);
  EXPECT_LT(Peak(sequence, 0.3, 0.95), 0.001f);
  EXPECT_GT(Peak(sequence, 1.0, 1.2), 0.3f);

  const Sound repeats = Build(R"({"layers": [{"wave": "sine", "note": "A5", "length": 0.1,
    "repeat": {"count": 3, "every": 0.5, "semitones": [0, 12]}}]})");
  // The notes start at 0, 0.5 and 1 s, and the last one's 0.1 s brings the end to 1.1 s.
  EXPECT_NEAR(repeats.Seconds(), 1.1, 0.01);
  EXPECT_GT(Peak(repeats, 1.0, 1.1), 0.3f);
  EXPECT_LT(Peak(repeats, 0.15, 0.45), 0.001f);

  // In a loop, what runs past the end is heard at the start, where the loop starts again.
  const Sound loop = Build(R"({"loop": true, "length": 1, "layers": [
    {"wave": "sine", "note": "A4", "start": 0.9, "length": 0.3}]})");
  // The note runs from 0.9 to 1.2 s, so its last 0.2 s wrap round to the start and the loop keeps
  // its length of 1 s.
  EXPECT_NEAR(loop.Seconds(), 1, 0.001);
  EXPECT_GT(Peak(loop, 0, 0.15), 0.3f);
  EXPECT_LT(Peak(loop, 0.3, 0.85), 0.001f);
}

TEST(SoundRecipes, AVoiceLineIsSpokenFromTextOrFromTheEnglishStrings) {
  const Sound text = BuildSound(R"({"kind": "voice", "text": "Hello"})", "hello.sound.json", {});
  EXPECT_GT(text.Seconds(), 0.2);
  EXPECT_GT(Peak(text), 0.5f);
  const fs::path strings = fs::temp_directory_path() / "nelva_sounds_test_en.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // recipe reads it.
  std::ofstream(strings) << R"({"GREETING": "Hello there"})";
  const Sound line = BuildSound(R"({"kind": "voice", "string": "GREETING"})", "greeting.sound.json", {strings.string()});
  // "Hello there" takes longer to say than "Hello", which shows that the text came from the table
  // and was spoken.
  EXPECT_GT(line.Seconds(), text.Seconds());
  fs::remove(strings);
}

TEST(SoundRecipes, AMistakeIsReportedWithItsPlace) {
  const struct {
    const char* recipe;
    const char* message;
  } mistakes[] = {
      {"[1", "test.sound.json: is not JSON"},
      {R"({"layers": []})", "/layers: should list at least one layer"},
      {R"({"layers": [{"wave": "sine", "note": "A4", "length": 1, "volum": 1}]})", "/layers/0/volum: unknown key"},
      {R"({"layers": [{"wave": "buzz", "length": 1}]})", "/layers/0/wave: should be \"sine\""},
      {R"({"layers": [{"wave": "sine", "note": "H4", "length": 1}]})", "/layers/0/note: should be a note"},
      {R"({"layers": [{"wave": "sine", "length": 1}]})", "/layers/0: needs a \"note\""},
      {R"({"layers": [{"wave": "sine", "note": "A4", "length": 1, "volume": 2}]})",
       "/layers/0/volume: should be a number from 0 to 1"},
      {R"({"layers": [{"wave": "sine", "sequence": {"bpm": 90, "notes": ["C4", "Q"]}}]})", "/layers/0/sequence/notes/1"},
      {R"({"layers": [{"wave": "noise", "length": 1, "filter": {"type": "notch", "frequency": 100}}]})", "/layers/0/filter/type"},
      {R"({"loop": true, "layers": [{"wave": "noise", "length": 1}]})", "a loop needs its \"length\""},
      {R"({"kind": "voice"})", "/: needs \"string\""},
      {R"({"kind": "voice", "string": "NOPE"})", "/string: needs the English string table"},
      {R"({"kind": "poem"})", "/kind: should be \"synth\" or \"voice\""},
  };
  for (const auto& mistake : mistakes) {
    SCOPED_TRACE(mistake.recipe);
    try {
      Build(mistake.recipe);
      // Reached only when the mistaken recipe raised no error.
      ADD_FAILURE() << "built";
    } catch (const nelva::sounds::RecipeError& error) {
      // Only part of the message has to match. Places are paths into the recipe with indices from
      // 0, so the bad "Q", second in its list, is at notes/1.
      EXPECT_NE(std::string(error.what()).find(mistake.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
