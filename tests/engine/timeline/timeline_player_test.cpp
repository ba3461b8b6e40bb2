/*
 * Drives a timeline player with a test track whose mixer writes a line for each evaluation, and
 * with a component that writes when the player reports played or stopped. Both append to one
 * shared list, so a test sees evaluations, the end of a build and events in the order they
 * happened. Start writes the content, loads the scene and returns the player; Take then hands over
 * the lines since the last call. The last test leaves the player aside and checks what the loader
 * says about faulty clips.
 */
#include "engine/timeline/timeline_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/register_timeline_types.h"
#include "support/test_game.h"

namespace {

using namespace engine;

std::vector<std::string> notes;

class MarkClip : public ClipAsset {
 public:
  static void Describe(TypeBuilder<MarkClip>& type) { type.Base<ClipAsset>().Field("label", &MarkClip::label); }
  std::string label;
};

class OtherClip : public ClipAsset {
 public:
  static void Describe(TypeBuilder<OtherClip>& type) { type.Base<ClipAsset>(); }
};

// Notes, at every evaluation, the time and which clips have weight, and the end of its build.
class MarkMixer : public TrackMixer {
 public:
  // A line is the time, then the label of each clip with weight, then the bound object after "@":
  // "0.300 left" has no binding, and "0.800 @Stage" has a binding but no clip.
  void ProcessFrame(const FrameInfo& info, Object* playerData) override {
    std::string line = fmt::format("{:.3f}", info.time);
    for (int i = 0; i < GetInputCount(); ++i) {
      // The cast relies on the loader, which refuses clips that are not of the track's ClipType.
      if (GetInputWeight(i) > 0) line += " " + static_cast<MarkClip&>(*GetInputClip(i).asset).label;
    }
    if (playerData) line += " @" + playerData->Name();
    notes.push_back(line);
  }
  void OnGraphStop() override { notes.push_back("stop " + Track()->Name()); }
};

class MarkTrack : public TrackAsset {
 public:
  static void Describe(TypeBuilder<MarkTrack>& type) { type.Base<TrackAsset>(); }
  // Also the type a clip gets when its content gives no "$type", as in the Walk timeline.
  const TypeInfo& ClipType() const override { return TypeOf<MarkClip>(); }
  TrackMixer* CreateTrackMixer(TimelinePlayer& player) override { return MakeMixer<MarkMixer>(player); }
};

class Watcher : public Component {
 public:
  static void Describe(TypeBuilder<Watcher>& type) { type.Base<Component>().Field("player", &Watcher::player); }
  // Subscribing on waking is early enough to hear a player that starts through playOnAwake.
  void OnWake() override {
    player->played.Add({this, &Watcher::Played});
    player->stopped.Add({this, &Watcher::Stopped});
  }
  void Played(Ref<TimelinePlayer>) { notes.push_back("played"); }
  void Stopped(Ref<TimelinePlayer>) { notes.push_back("stopped"); }
  Ref<TimelinePlayer> player;
};

// Walk lasts 2 seconds, with one clip given by its end and the other by its duration. The track in
// Nap has no name, so it shows up in the notes as "MarkTrack 0".
constexpr const char* kTimelines = R"([
  {"$type": "TimelineAsset", "$name": "Walk", "tracks": [
    {"$type": "Test.MarkTrack", "name": "Feet", "clips": [
      {"start": 0, "end": 1, "label": "left"}, {"start": 1, "duration": 1, "label": "right"}]}]},
  {"$type": "TimelineAsset", "$name": "Nap", "tracks": [
    {"$type": "Test.MarkTrack", "clips": [{"$type": "Test.MarkClip", "start": 0, "end": 0.5, "label": "doze"}]}]}
])";

class TimelinePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    notes.clear();
    RegisterTimelineTypes();
    Register<MarkClip>("Test.MarkClip");
    Register<OtherClip>("Test.OtherClip");
    Register<MarkTrack>("Test.MarkTrack");
    Register<Watcher>("Test.Watcher");
  }
  // The fields are spliced in right after "playableAsset", so a text that is not empty must begin
  // with a comma.
  TimelinePlayer& Start(const std::string& playerFields) {
    game.Write("assets/timelines.json", kTimelines);
    game.Write("scenes/main.json", R"({"objects": [{"name": "Stage", "components": [
      {"$type": "TimelinePlayer", "playableAsset": "Walk")" +
                                       playerFields + R"(},
      {"$type": "Test.Watcher", "player": "Stage"}]}]})");
    game.Start();
    game.Load("main");
    return *game.Find<TimelinePlayer>("Stage");
  }
  // Empties the list as it returns it, so each expectation covers just what happened since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(notes, {}); }
  testing_support::TestGame game;
};

TEST_F(TimelinePlayerTest, AClipWeighsNothingFromExactlyItsEndAlsoAtTheEndOfTheTimeline) {
  TimelinePlayer& player = Start("");
  EXPECT_DOUBLE_EQ(player.duration(), 2.0);
  // At 1.0 only "right" has weight, and at 2.0 nothing has: a clip covers its start but not its
  // end.
  for (double time : {0.0, 0.999, 1.0, 1.999, 2.0}) {
    player.SetTime(time);
    player.Evaluate();
  }
  EXPECT_EQ(Take(), (std::vector<std::string>{"0.000 left", "0.999 left", "1.000 right", "1.999 right", "2.000"}));
}

TEST_F(TimelinePlayerTest, APlayerAdvancesByItselfUnlessDrivenAndReportsPlayedAndStopped) {
  TimelinePlayer& player = Start(R"(, "playOnAwake": true, "extrapolationMode": "None")");
  EXPECT_EQ(Take(), (std::vector<std::string>{"played"}));
  game.Engine().Frame(0.3);
  player.SetRootSpeed(2);
  game.Engine().Frame(0.25);
  // 0.3 seconds at speed 1, then 0.25 at speed 2, gives 0.3 + 0.5 = 0.8.
  EXPECT_EQ(Take(), (std::vector<std::string>{"0.300 left", "0.800 left"}));

  // Driven, it stays where it is and keeps its build until it is replaced.
  player.SetDrivenExternally(true);
  game.Engine().Frame(0.25);
  EXPECT_TRUE(Take().empty());
  player.SetDefaultBinding(Ref<Object>(&player.Owner()));
  player.Evaluate();
  // No "@Stage" yet: the new binding is not picked up by a build that already exists.
  EXPECT_EQ(Take(), (std::vector<std::string>{"0.800 left"}));
  player.SetPlayableAsset(game.Asset<TimelineAsset>("Nap"));
  // The old build ends as soon as the asset is replaced, before anything is evaluated again.
  EXPECT_EQ(Take(), (std::vector<std::string>{"stop Feet"}));
  player.Evaluate();
  // The time of 0.8 is kept. It lies past Nap's end at 0.5, so no clip has weight, but the new
  // build has the binding.
  EXPECT_EQ(Take(), (std::vector<std::string>{"0.800 @Stage"}));

  // On its own again, it passes the end, evaluates there and stops.
  player.SetDrivenExternally(false);
  game.Engine().Frame(0.1);
  // The step would reach 0.8 + 0.1 * 2 = 1.0, so the last evaluation is held at the end, 0.5,
  // where "doze" no longer has weight. The build ends before the event is sent.
  EXPECT_EQ(Take(), (std::vector<std::string>{"0.500 @Stage", "stop MarkTrack 0", "stopped"}));
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.IsBuilt());
}

TEST_F(TimelinePlayerTest, TheLoaderRefusesClipsOfTheWrongKindOrWithoutLength) {
  struct Case {
    const char* clip;
    const char* message;
  } cases[] = {
      {R"({"$type": "Test.OtherClip",
           "start": 0, "end": 1})",
       "timelines.json:2: a Test.MarkTrack takes Test.MarkClip clips, not Test.OtherClip"},
      {R"({"start": 1,
           "end": 1})",
       "timelines.json:3: a clip must end after it starts"},
      {R"({"start": 0, "end": 1,
           "lable": "x"})",
       "timelines.json:3: unknown field \"lable\" in Test.MarkClip"},
      {R"({"end": 1})", "timelines.json:2: a clip needs \"start\" and either \"end\" or \"duration\""},
  };
  for (const Case& c : cases) {
    testing_support::TestGame broken;
    broken.Write("assets/timelines.json", std::string("[{\"$type\": \"TimelineAsset\", \"$name\": \"T\", \"tracks\": [\n") +
                                              "{\"$type\": \"Test.MarkTrack\", \"clips\": [" + c.clip + "]}]}]");
    try {
      broken.Start();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.clip;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
