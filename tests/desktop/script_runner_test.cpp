/*
 * Plays short scripts against a small game, one frame at a time, and checks the touches, keys,
 * gestures and failure texts that result. Play drives the runner: Prepare once, BeforeFrame ahead
 * of each game frame, and Finish at the end. The fixture is also the runner's host, so restarts
 * and screenshots come back to it, and At plans something to happen in a later frame. The first
 * fixture replaces the interface by fixed rectangles. The second adds a simulated phone, a camera
 * and a box, for the commands that look and walk.
 */
#include "desktop/script_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/simulated_tracking.h"
#include "engine/input/pointer_targets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/register_engine_types.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace {

using desktop::ScriptRunner;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vector2;
using Status = ScriptRunner::Status;

/// Rectangles on screen, the last added on top; a touch reaches the topmost touchable one that holds it.
class FakeTargets final : public engine::PointerTargets {
 public:
  // One that is not touchable still has a place on screen, but touches pass through it to what
  // lies below.
  struct Target {
    engine::Ref<SceneObject> object;
    engine::Rect rect;
    bool touchable = true;
  };

  int Order() const override { return 0; }
  // Tells where an object is, even if something covers it. Inactive and unlisted objects have no
  // rectangle. Covering is found separately, by asking Hit about a point.
  std::optional<engine::Rect> ScreenRect(const SceneObject& object) const override {
    for (const Target& target : targets) {
      if (target.object.Get() == &object && object.ActiveInHierarchy()) return target.rect;
    }
    return std::nullopt;
  }
  SceneObject* Hit(Vector2 point) const override {
    // Walks backwards, since the last one added is on top. At (170, 230) the label comes first but
    // takes no touch, so the button under it is returned.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
      SceneObject* object = target->object.Get();
      if (object && object->ActiveInHierarchy() && target->touchable && target->rect.Contains(point)) return object;
    }
    return nullptr;
  }

  std::vector<Target> targets;
};

// The base fixture, which hands itself to the runner as the host.
class ScriptRunnerTest : public ::testing::Test, public desktop::ScriptHost {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes();
    game.Write("scenes/start.json", R"({"objects": []})");
    Start();
  }

  // Used by SetUp and by Restart alike. It renews the object pointers and the rectangles, because
  // those of the previous game no longer hold.
  void Start() {
    game.Start();
    game.Load("start");
    game.Engine().State<engine::PointerTargetList>().Add(&targets);
    targets.targets.clear();
    engine::Engine& engine = game.Engine();
    menu = engine.CreateObject("Menu");
    play = engine.CreateObject("Play", menu);
    label = engine.CreateObject("Label", play);
    label->AddComponent<engine::Text>()->text = "Let's go";
    // Rectangles are x, y, width, height. The centre of Play is (100 + 200 / 2, 200 + 80 / 2) =
    // (200, 240), and that of Label is (170, 230). Menu fills the screen but takes no touch, so it
    // covers nothing.
    targets.targets = {{menu, {0, 0, 540, 960}, false}, {play, {100, 200, 200, 80}}, {label, {120, 210, 100, 40}, false}};
    // Actions planned for the old game are dropped, so they cannot fire in the new one.
    actions.clear();
    // Frame numbers are compared for equality, so an action runs in its own frame and not again
    // later. An action must not call At or Restart, since both change the list that this loop is
    // walking.
    engine.AddPoller([this] {
      for (auto& [frame, action] : actions) {
        if (frame == game.Engine().time.frameCount) action();
      }
    });
    Started();
  }
  /// After every start, for what a fixture adds.
  virtual void Started() {}

  /// Does `action` in the n-th frame from now, early in it.
  void At(int n, std::function<void()> action) { actions.push_back({game.Engine().time.frameCount + n, std::move(action)}); }

  // Replaces the game in place; the empty text reports success.
  std::string Restart() override {
    ++restarts;
    game.Stop();
    Start();
    return {};
  }
  // Notes the path and writes no picture.
  std::string Screenshot(const std::filesystem::path& path) override {
    screenshots.push_back(path);
    return {};
  }

  /// Plays `text` to its end (or at most `frames` frames) and records the touches and the forward key of every frame.
  Status Play(const std::string& text, int frames = 2000) {
    // The runner is new for every call, but the game goes on, and seen, played and the other
    // records keep growing. Tests that look at a second script alone clear them first.
    ScriptRunner runner(desktop::ParseScript(text, "test.play"), *this, game.Folder() / "shots");
    Status status = runner.Prepare(game.Folder() / "data");
    for (int i = 0; i < frames && status == Status::Running; ++i) {
      status = runner.BeforeFrame(1.0 / 60.0);
      // A script may end or fail here before the frame is played. That frame is then neither run
      // nor counted, which keeps played exact.
      if (status != Status::Running) break;
      game.Frame();
      ++played;
      for (const engine::Touch& touch : game.Engine().input.Touches()) seen.push_back({touch.phase, touch.position});
      forward.push_back(game.Engine().input.GetKey(engine::Key::Forward));
      back.push_back(game.Engine().input.GetKey(engine::Key::Back));
      gestures.push_back({game.Engine().input.Pinch(), game.Engine().input.Twist()});
    }
    // Finish has the last word: its status replaces the loop's, and the failure text is read after
    // it.
    status = runner.Finish();
    failure = runner.Failure();
    return status;
  }

  testing_support::TestGame game;
  FakeTargets targets;
  SceneObject* menu = nullptr;
  SceneObject* play = nullptr;
  SceneObject* label = nullptr;
  // The frame number at which each action is due, with the action.
  std::vector<std::pair<std::uint64_t, std::function<void()>>> actions;
  int restarts = 0;
  std::vector<std::filesystem::path> screenshots;

  struct Seen {
    TouchPhase phase;
    Vector2 position;
  };
  std::vector<Seen> seen;
  std::vector<bool> forward, back;
  std::vector<std::pair<float, float>> gestures;  ///< pinch and twist
  int played = 0;
  std::string failure;
};

TEST_F(ScriptRunnerTest, TapsTheCentreOfAnObjectThatShowsInAFrameForThePressAndOneForTheRelease) {
  // Both names lead to the same button. Two taps of two frames each and a double tap of four make
  // eight frames, with one touch in each.
  ASSERT_EQ(Play("tap Play\ntap Menu/Play\ndouble-tap Play"), Status::Finished) << failure;
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(played, 8);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].phase, i % 2 ? TouchPhase::Ended : TouchPhase::Began) << i;
    EXPECT_EQ(seen[i].position, (Vector2{200, 240}));
  }
}

TEST_F(ScriptRunnerTest, ATapOnWhatIsMissingHiddenOrCoveredFailsWithItsLine) {
  EXPECT_EQ(Play("wait 0.1\ntap Nothing"), Status::Failed);
  EXPECT_EQ(failure, "test.play:2: there is no object \"Nothing\"");

  // The label is reached through its button: seen, but a tap on it would press the button.
  EXPECT_EQ(Play("expect-visible Label\ntap Label"), Status::Failed);
  // The label's centre is (120 + 100 / 2, 210 + 40 / 2) = (170, 230). The touch goes through to
  // the button, whose name the message gives.
  EXPECT_EQ(failure,
            "test.play:2: a touch at the centre of \"Menu/Play/Label\", (170, 230), reaches \"Menu/Play\", which holds it");

  play->SetActive(false);
  EXPECT_EQ(Play("expect-hidden Play\n\ntap Play"), Status::Failed);
  EXPECT_EQ(failure, "test.play:3: \"Menu/Play\" is inactive");
  play->SetActive(true);

  SceneObject* popup = game.Engine().CreateObject("Popup");
  // The popup reaches up to y = 500 and was added last, so it takes the touch meant for (200,
  // 240).
  targets.targets.push_back({popup, {0, 0, 540, 500}});
  EXPECT_EQ(Play("# covered\nexpect-hidden Play\nlong-press Play"), Status::Failed);
  EXPECT_EQ(failure, "test.play:3: \"Menu/Play\" is covered by \"Popup\" at (200, 240)");

  targets.targets.pop_back();
  // With the popup gone, index 1 is Play. The object is still active but has no rectangle, which
  // gives another message than an inactive one.
  targets.targets.erase(targets.targets.begin() + 1);  // the button is no longer drawn
  EXPECT_EQ(Play("drag Play 10 10"), Status::Failed);
  EXPECT_EQ(failure, "test.play:1: \"Menu/Play\" is not shown on screen");
  // seen was never cleared in this test, so this holds for all the scripts above.
  EXPECT_TRUE(seen.empty()) << "a failed tap touches nothing";
}

TEST_F(ScriptRunnerTest, ADragPressesMovesEvenlyOverItsFramesAndReleasesWhereItStopped) {
  ASSERT_EQ(Play("drag Play 60 -30 0.1"), Status::Finished) << failure;
  // Pressed, six moves of 1/60 s, released.
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen.front().phase, TouchPhase::Began);
  EXPECT_EQ(seen.front().position, (Vector2{200, 240}));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(seen[i].phase, TouchPhase::Moved);
    // A tenth of a second is six frames at 60 a second, so each moves 60 / 6 = 10 to the right and
    // 30 / 6 = 5 down.
    EXPECT_NEAR(seen[i].position.x, 200 + 10 * i, 1e-3);
    EXPECT_NEAR(seen[i].position.y, 240 - 5 * i, 1e-3);
  }
  EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
  EXPECT_EQ(seen.back().position, (Vector2{260, 210}));

  seen.clear();
  ASSERT_EQ(Play("drag-at 5 5 0 100 0"), Status::Finished) << failure;
  // A drag of no length in time still gets one moving frame, which covers the whole way at once,
  // between press and release.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].position, (Vector2{5, 105}));
  EXPECT_EQ(seen[2].phase, TouchPhase::Ended);

  // The screen is 540 wide, so x = 540 is the first position beyond it.
  EXPECT_EQ(Play("tap-at 540 10"), Status::Failed);
  EXPECT_EQ(failure, "test.play:1: (540, 10) is off the screen, which is 540x960");
}

TEST_F(ScriptRunnerTest, WaitsAndHeldKeysLastTheirTimeInFramesOfTheGivenLength) {
  ASSERT_EQ(Play("wait 1"), Status::Finished);
  EXPECT_EQ(played, 60);

  // The wait above filled the list with 60 frames.
  forward.clear();
  ASSERT_EQ(Play("key forward 0.1\nwait 0.05"), Status::Finished);
  // Held for six frames, released in the seventh, then three frames of waiting.
  EXPECT_EQ(forward, (std::vector<bool>{true, true, true, true, true, true, false, false, false, false}));

  // A wait-for ends as soon as the object shows, and fails with its line when it does not in time.
  play->SetActive(false);
  // Counted from the current frame, which makes it the twentieth frame that the next script plays.
  At(20, [this] { play->SetActive(true); });
  played = 0;
  ASSERT_EQ(Play("wait-for Play 1\nwait-gone Label 0.5"), Status::Failed);
  // The label became visible along with its parent, so the second command waits in vain.
  EXPECT_EQ(failure, "test.play:2: \"Menu/Play/Label\" still shows at (170, 230) after 0.5 s");
  EXPECT_EQ(played, 20 + 30) << "frames until it showed, then half a second";

  play->SetActive(false);
  EXPECT_EQ(Play("wait-for \"Menu/Play\" 0.25"), Status::Failed);
  // When the time is up, the message also says why the object does not show.
  EXPECT_EQ(failure, "test.play:1: \"Menu/Play\" did not show within 0.25 s: \"Menu/Play\" is inactive");
}

TEST_F(ScriptRunnerTest, BackPinchesAndTwistsReachTheInputForAFrameEach) {
  ASSERT_EQ(Play("back\npinch -1.5\ntwist 30"), Status::Finished) << failure;
  // Back takes two frames, pressed and released. The pinch and the twist take one each, which
  // makes four.
  EXPECT_EQ(back, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(gestures, (std::vector<std::pair<float, float>>{{0, 0}, {0, 0}, {-1.5f, 0}, {0, 30}}));
}

// A reach presses the first of its buttons that shows, else back, and looks again 1.5 s later; it gives up after
// twenty presses with why its goal does not show.
TEST_F(ScriptRunnerTest, AReachPressesTheWayOnOrBackUntilItsGoalShows) {
  // The goal appears in the third frame, after press and release, while the first reach is still
  // settling.
  At(3, [this] { targets.targets.push_back({game.Engine().CreateObject("Goal"), {300, 600, 100, 100}}); });
  ASSERT_EQ(Play("reach Goal Missing Play\nreach Goal Play"), Status::Finished) << failure;
  ASSERT_EQ(seen.size(), 2u) << "one tap on the way, none once it shows";
  EXPECT_EQ(seen[0].position, (Vector2{200, 240}));
  // 1 + 1 + 90 frames. The goal showing early does not shorten the settling, and the second reach
  // finds it there and adds no frame.
  EXPECT_EQ(played, 92) << "press, release and 1.5 s of settling";

  seen.clear();
  back.clear();
  // Twenty rounds of about 92 frames come to 1840, which fits within the 2000 frames that Play
  // allows.
  EXPECT_EQ(Play("reach Nowhere"), Status::Failed);
  EXPECT_EQ(failure, "test.play:1: \"Nowhere\" was not reached after 20 presses: there is no object \"Nowhere\"");
  EXPECT_EQ(std::count(back.begin(), back.end(), true), 20) << "back each time: no button was given";
  EXPECT_TRUE(seen.empty());
}

// A game that quits before the end fails the script, unless the script relaunches it: then the command in play
// starts over in the new game.
TEST_F(ScriptRunnerTest, AQuitFailsTheScriptUnlessItRelaunchesTheGame) {
  At(5, [this] { game.Engine().RequestQuit(); });
  EXPECT_EQ(Play("wait 0.5\nwait 0.5"), Status::Failed);
  EXPECT_EQ(failure, "test.play:1: the game quit before the script ended (during line 1)");

  // The game above has been told to quit, so a new one is needed. This call counts as the first of
  // the two restarts checked below.
  Restart();
  ScriptRunner runner(desktop::ParseScript("relaunch-after-quit\nwait 0.5\ntap Play", "test.play"), *this,
                      game.Folder() / "shots");
  // Has to come after Restart, which clears the planned actions. The relaunch clears them again,
  // so the new game does not quit as well.
  At(5, [this] { game.Engine().RequestQuit(); });
  Status status = runner.Prepare(game.Folder() / "data");
  int frames = 0;
  for (; frames < 200 && status == Status::Running; ++frames) {
    status = runner.BeforeFrame(1.0 / 60.0);
    if (status != Status::Running) break;
    game.Frame();
    for (const engine::Touch& touch : game.Engine().input.Touches()) seen.push_back({touch.phase, touch.position});
  }
  EXPECT_EQ(status, Status::Finished) << runner.Failure();
  EXPECT_EQ(restarts, 2) << "the test's own, and the relaunch";
  // Five frames are lost to the quit and the wait then takes its full 30. Had it gone on from
  // where it stood, 30 frames and the tap would have been enough.
  EXPECT_GT(frames, 5 + 30) << "the wait started over";
  ASSERT_EQ(seen.size(), 2u) << "and the tap came after it, in the new game";
}

TEST_F(ScriptRunnerTest, ChecksTextsAndTheLogInOrder) {
  EXPECT_EQ(Play("expect-text Play \"Let's go\"\nexpect-text Play \"Stop\""), Status::Failed);
  // Play has no text of its own; the one compared belongs to its child, the label.
  EXPECT_EQ(failure, "test.play:2: \"Menu/Play\" shows \"Let's go\", not \"Stop\"");

  const auto roar = [] {
    engine::Log::Info("the lion roars");
    engine::Log::Info("the zebra runs");
  };
  At(1, roar);
  EXPECT_EQ(Play("wait 0.05\nexpect-log zebra\n# a line that came before the zebra's\nexpect-log lion"), Status::Failed);
  EXPECT_EQ(failure, "test.play:4: no line containing \"lion\" was logged after the one that line 2 found");
  At(1, roar);
  // Just one line names the zebra and the third command has used it up, so the fourth finds
  // nothing.
  EXPECT_EQ(Play("wait 0.05\nexpect-log lion\nexpect-log zebra\nexpect-log \"the zebra\""), Status::Failed);
  // Thirteen characters are exactly "test.play:4: ".
  EXPECT_EQ(failure.substr(0, 13), "test.play:4: ");
}

TEST_F(ScriptRunnerTest, AnErrorThatNoAllowErrorExpectedFailsTheLineWhoseFramesLoggedIt) {
  const auto runAway = [] {
    engine::Log::Error("the lion ran away\nand more");
    engine::Log::Warning("a warning fails nothing");
  };
  At(10, runAway);
  EXPECT_EQ(Play("wait 0.1\nwait 1"), Status::Failed);
  // The message quotes the first line of the error and leaves out the rest.
  EXPECT_EQ(failure, "test.play:2: an error that no allow-error expected: the lion ran away");
  EXPECT_EQ(played, 10) << "it stops at the next pause between frames";

  At(10, runAway);
  // A part of the error's text is enough for a match.
  EXPECT_EQ(Play("allow-error \"lion ran\"\nwait 0.3"), Status::Finished) << failure;
  At(10, runAway);
  // The allowance comes into force after six frames, in time for the error in the tenth.
  EXPECT_EQ(Play("wait 0.1\nallow-error \"lion ran\"\nwait 0.3"), Status::Finished) << failure;
  // An allow-error covers only what is logged after it.
  At(10, runAway);
  EXPECT_EQ(Play("wait 0.3\nallow-error \"lion ran\""), Status::Failed);
  EXPECT_EQ(failure.substr(0, 13), "test.play:1: ");
}

TEST_F(ScriptRunnerTest, RestartsScreenshotsAndHooksGoThroughTheHost) {
  ASSERT_EQ(Play("screenshot a/one.png\nrestart\ntap Play"), Status::Finished) << failure;
  EXPECT_EQ(restarts, 1);
  // The name in the script is relative to the folder that the runner was given.
  EXPECT_EQ(screenshots, (std::vector<std::filesystem::path>{game.Folder() / "shots/a/one.png"}));
  EXPECT_TRUE(std::filesystem::is_directory(game.Folder() / "shots/a")) << "the folder is made for the host";
  EXPECT_EQ(seen.size(), 2u) << "the new game's button was tapped";

  EXPECT_EQ(Play("pause\nanswer-dialog allow"), Status::Failed);
  EXPECT_EQ(failure, "test.play:2: no system dialog is showing");
  EXPECT_EQ(Play("fixture nowhere\nwait 1"), Status::Failed);
  // Only the beginning is compared; more text may follow it.
  EXPECT_EQ(failure.rfind("test.play:1: there is no fixture folder fixtures/nowhere", 0), 0u) << failure;
  EXPECT_EQ(Play("look-at Play"), Status::Failed);
  // This fixture attaches no tracking, unlike ScriptWorldTest below.
  EXPECT_EQ(failure, "test.play:1: the phone has no simulated tracking to turn or walk");

  // Asked for before the script starts, so even its first line meets a game that is quitting.
  game.Engine().RequestQuit();
  EXPECT_EQ(Play("wait 1"), Status::Failed);
  EXPECT_EQ(failure, "test.play:1: the game quit before the script ended (during line 1)");
  EXPECT_EQ(Play("restart\nwait 0.1"), Status::Finished) << "a quit game can be launched again";
}

/// A world seen through the simulated phone: a rig whose origin is moved, turned and scaled as placing content
/// does, and a box whose mesh sits above its object's position, so that its middle is not its position.
class ScriptWorldTest : public ScriptRunnerTest {
 protected:
  // Does not call the base version, because the render types and this scene must be in place
  // before the game starts.
  void SetUp() override {
    engine::RegisterEngineTypes();
    engine::RegisterRenderTypes();
    game.Write("assets/world.json", R"([{"$type": "Mesh", "$name": "Block", "shape": "Box", "size": [0.3, 0.3, 0.3]}])");
    // The origin is moved, turned by 30 degrees and scaled by 1.5, so a mix-up of world and
    // tracking coordinates gives visibly wrong results. Body is raised 0.25 above Cube, and Widget
    // stands for an object of the interface.
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "Origin", "position": [2, 0.5, -1], "rotation": [0, 30, 0], "scale": [1.5, 1.5, 1.5], "children": [
        {"name": "Offset", "position": [0.4, 0, -0.3], "children": [
          {"name": "Camera", "components": [{"$type": "Camera", "isMain": true, "fieldOfView": 60}]}]}]},
      {"name": "Cube", "children": [
        {"name": "Body", "position": [0, 0.25, 0], "components": [{"$type": "MeshRenderer", "mesh": "Block"}]}]},
      {"name": "Widget", "components": [{"$type": "RectTransform"}]}
    ]})");
    Start();
  }
  // Members of a derived class are destroyed before those of its base, so without this the
  // tracking would go while the game still held on to it.
  void TearDown() override { game.Stop(); }  // before the tracking it uses

  // Runs after a restart too, so the pointers and the phone's pose always belong to the current
  // game. The rig is set before tracking starts, and the closing frame lets the camera take up the
  // pose before a test measures anything.
  void Started() override {
    tracking.Attach(game.Engine());
    camera = game.Find<engine::Camera>("Origin/Offset/Camera");
    tracking.SetRig(*game.FindObject("Origin"), *camera);
    tracking.Start();
    tracking.PlacePhone({0, SimulatedTracking::kStartHeight, SimulatedTracking::kStartZ}, 0, SimulatedTracking::kStartPitch);
    cube = game.FindObject("Cube");
    body = game.Find<engine::MeshRenderer>("Cube/Body");
    game.Frame();
  }

  /// Through the rig, as tracking sees the world.
  engine::Vector3 ToTracking(engine::Vector3 world) { return camera->Owner().Parent()->InverseTransformPoint(world); }
  // Taken from the bounds of the mesh in the world, since the position of Cube is lower than its
  // middle.
  engine::Vector3 Middle() { return body->WorldBounds().Center(); }
  /// Moves the box so that the middle of its mesh is at a point of tracking space.
  void Put(engine::Vector3 trackingPoint) { cube->SetPosition(cube->Position() + (tracking.ToWorld(trackingPoint) - Middle())); }
  /// Where the box's middle is on screen, and how far in front.
  engine::Vector3 OnScreen() { return camera->WorldToScreenPoint(Middle()); }
  // The distance along the floor: height is left out, and tracking space keeps the rig's scale of
  // 1.5 out of the result.
  float Apart() {
    const engine::Vector3 between = ToTracking(Middle()) - tracking.PhonePosition();
    return glm::length(engine::Vector2{between.x, between.z});
  }

  using SimulatedTracking = desktop::SimulatedTracking;
  SimulatedTracking tracking{3};
  engine::Camera* camera = nullptr;
  SceneObject* cube = nullptr;
  engine::MeshRenderer* body = nullptr;
};

TEST_F(ScriptWorldTest, LookAtTurnsThePhoneUntilTheMiddleOfTheObjectIsInTheMiddleOfTheView) {
  Put({1.2f, 0.4f, 0.8f});  // ahead, to the right and below
  const engine::Vector3 stood = tracking.PhonePosition(), placed = cube->Position();
  EXPECT_EQ(Play("expect-visible Cube"), Status::Failed);
  EXPECT_EQ(failure.rfind("test.play:1: \"Cube\" is off the screen: its centre is at (", 0), 0u) << failure;

  played = 0;
  ASSERT_EQ(Play("look-at Cube\nexpect-visible Cube"), Status::Finished) << failure;
  // The middle of a 540 by 960 screen is (270, 480).
  EXPECT_NEAR(OnScreen().x, 270, 0.5);
  EXPECT_NEAR(OnScreen().y, 480, 0.5);
  EXPECT_EQ(tracking.PhonePosition(), stood) << "turned, not moved";
  EXPECT_EQ(cube->Position(), placed);
  // At the turning speed: as many frames as the larger of the two turns takes, as with two arrow keys held.
  const engine::Vector3 towards = ToTracking(Middle()) - stood;
  // Yaw 0 looks along z and grows to the right; pitch grows downwards, hence the minus. A point
  // one metre ahead and one metre below gives a pitch of 45.
  const float yaw = glm::degrees(std::atan2(towards.x, towards.z));
  const float pitch = glm::degrees(std::atan2(-towards.y, glm::length(engine::Vector2{towards.x, towards.z})));
  EXPECT_NEAR(tracking.Yaw(), yaw, 1e-3);
  EXPECT_NEAR(tracking.Pitch(), pitch, 1e-3);
  // The phone started at yaw 0 and at the start pitch, so these are the two turns it had to make.
  const float turn = std::max(std::abs(yaw), std::abs(pitch - SimulatedTracking::kStartPitch));
  // A last step that is less than a full frame's turn still costs a frame, so the count is rounded
  // up.
  EXPECT_EQ(played, static_cast<int>(std::ceil(turn / (SimulatedTracking::kTurnSpeed / 60))));

  // Over the seconds given it takes just that long, the short way round from behind.
  tracking.PlacePhone(stood, 250, -40);
  played = 0;
  ASSERT_EQ(Play("look-at Cube 0.5"), Status::Finished) << failure;
  // Half a second at 60 frames a second, however large the turn.
  EXPECT_EQ(played, 30);
  EXPECT_NEAR(OnScreen().x, 270, 0.5);
  EXPECT_NEAR(OnScreen().y, 480, 0.5);
}

TEST_F(ScriptWorldTest, WalkToStopsAtTheDistanceAlongTheFloorFacingTheObjectOrFailsAtAWall) {
  Put({1.0f, 0.3f, 1.8f});
  ASSERT_EQ(Play("walk-to Cube 0.6"), Status::Finished) << failure;
  EXPECT_NEAR(Apart(), 0.6, 1e-3);
  EXPECT_FLOAT_EQ(tracking.PhonePosition().y, SimulatedTracking::kStartHeight) << "the phone is held as high as before";
  EXPECT_NEAR(OnScreen().x, 270, 0.5);
  EXPECT_NEAR(OnScreen().y, 480, 0.5);
  // Back away to the default metre, without turning round.
  played = 0;
  ASSERT_EQ(Play("walk-to Cube\nexpect-visible Cube"), Status::Finished) << failure;
  EXPECT_NEAR(Apart(), 1.0, 1e-3);
  // From 0.6 to 1 metre is 0.4 to walk, rounded up to whole frames.
  EXPECT_EQ(played, static_cast<int>(std::ceil(0.4f / (SimulatedTracking::kWalkSpeed / 60))));

  // Five metres back from a box near the middle is beyond the wall behind.
  Put({0, 0.3f, 1.75f});
  tracking.PlacePhone({0, 1.2f, 0}, 0, 20);
  ASSERT_EQ(Play("walk-to Cube 5"), Status::Failed);
  // The box is at z = 1.75 and both stand at x = 0, so a phone stopped 4.50 away is at z = 1.75 -
  // 4.5 = -2.75.
  EXPECT_EQ(failure, "test.play:1: the phone cannot stand 5 m from \"Cube\": a wall stops it 4.50 m from it");
  // The phone stops 0.25 short of the wall and stays there after the failure.
  EXPECT_NEAR(tracking.PhonePosition().z, -(desktop::SimulatedRoom::kHalfDepth - 0.25f), 1e-4);
}

TEST_F(ScriptWorldTest, AWorldObjectShowsInFrontOfTheCameraUnlessTheInterfaceTakesTouchesThere) {
  Put({-0.5f, 0.6f, 1.2f});
  ASSERT_EQ(Play("look-at Cube\nexpect-visible Cube\ntap Cube"), Status::Finished) << failure;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0].position.x, 270, 0.5);
  EXPECT_NEAR(seen[0].position.y, 480, 0.5);

  SceneObject* panel = game.Engine().CreateObject("Panel");
  // Spans x from 100 to 400 and y from 300 to 600, so it holds the middle of the screen, where the
  // box is seen.
  targets.targets.push_back({panel, {100, 300, 300, 300}});
  EXPECT_EQ(Play("expect-hidden Cube\ntap Cube"), Status::Failed);
  EXPECT_EQ(failure, "test.play:2: \"Cube\" is covered by \"Panel\" at (270, 480)");
  targets.targets.back().touchable = false;  // a picture that takes no touch covers nothing
  seen.clear();
  ASSERT_EQ(Play("tap Cube"), Status::Finished) << failure;
  EXPECT_EQ(seen.size(), 2u);

  // One way to hide the box, how to take it back, and how the reason must begin.
  struct Case {
    const char* what;
    std::function<void()> change, undo;
    const char* failure;
  };
  const Case cases[] = {
      {"turned round", [&] { tracking.PlacePhone(tracking.PhonePosition(), tracking.Yaw() + 180, 0); },
       [&] { tracking.PlacePhone(tracking.PhonePosition(), tracking.Yaw() + 180, 0); },
       "\"Cube\" is out of the camera's sight: its centre is "},
      {"its renderer off", [&] { body->SetEnabled(false); }, [&] { body->SetEnabled(true); }, "\"Cube\" is not shown on screen"},
      {"on a layer the camera skips",
       [&] {
         body->Owner().layer = 4;
         // Clears bit 4 and leaves the other layers on. The undo opens the mask again, so the box
         // shows although it stays on layer 4.
         camera->cullingMask = ~(1u << 4);
       },
       [&] { camera->cullingMask = ~0u; }, "\"Cube\" is not shown on screen: the camera \"Origin/Offset/Camera\" draws none"},
      {"inactive", [&] { cube->SetActive(false); }, [&] { cube->SetActive(true); }, "\"Cube\" is inactive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // The change needs a frame to take effect, such as the camera following the phone.
    game.Frame();
    // The first line passes because the box counts as hidden; the second fails and so brings out
    // the reason.
    EXPECT_EQ(Play("expect-hidden Cube\nexpect-visible Cube"), Status::Failed);
    EXPECT_EQ(failure.rfind(std::string("test.play:2: ") + c.failure, 0), 0u) << failure;
    c.undo();
    game.Frame();
  }
}

TEST_F(ScriptWorldTest, LookAtAndWalkToFailOnWhatIsNotInTheWorldOrOutOfReach) {
  const struct {
    const char* script;
    const char* failure;
  } cases[] = {
      {"look-at Nowhere", "there is no object \"Nowhere\""},
      {"walk-to Widget", "\"Widget\" is in the user interface, not in the world"},
      {"look-at Cube", "\"Cube\" lies 90 degrees below the phone, which tilts at most 85"},
  };
  // The same x and z as the phone at its start, so the way to the box is straight down: 90
  // degrees.
  Put({0, 0.2f, SimulatedTracking::kStartZ});  // right below the phone
  for (const auto& c : cases) {
    EXPECT_EQ(Play(c.script), Status::Failed);
    EXPECT_EQ(failure, std::string("test.play:1: ") + c.failure);
  }
  cube->SetActive(false);
  EXPECT_EQ(Play("walk-to Cube"), Status::Failed);
  EXPECT_EQ(failure, "test.play:1: \"Cube\" is inactive");
  // Active again, so that the next failure can come from the stopped tracking alone.
  cube->SetActive(true);
  tracking.Stop();
  EXPECT_EQ(Play("walk-to Cube"), Status::Failed);
  EXPECT_EQ(failure, "test.play:1: tracking is stopped, so the phone's camera does not follow the phone");
}

}  // namespace
