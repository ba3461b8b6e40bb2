// The character plug-ins: animation states, movement speed, addons, the idle/posing switch and break idles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters_content.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/items/characters/addons_handler.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/characters/break_idle_system.h"
#include "game/items/characters/movement_handler.h"
#include "game/items/characters/nv_game_char_state.h"

namespace characters_tests {
namespace {

using Names = std::vector<std::string>;
using nelva::AddonGameItem;
using nelva::AnimationStateAsset;

// Solo has a single layer record, index 0, and tells the Witness of each state change. Walker
// stands 0.1 from the origin. Poser drives Walker's movement and Solo's animations, so its effects
// are read from those two objects. Idler gets one break idle of 2 s after an idle time of 1 s, and
// autoRun is left out.
const char* kStage = R"(
  {"name": "Solo", "components": [
    {"$type": "Unit", "_unitPlugins": ["Solo"]},
    {"$type": "AnimationStatesHandler", "layerDatas": [{}], "_onChange": [{"target": "Witness", "method": "Note"}]},
    {"$type": "Animator", "controller": "Moves"}]},
  {"name": "Walker", "position": [0.1, 0, 0], "components": [
    {"$type": "NavMeshAgent"}, {"$type": "MovementHandler", "_agent": "Walker"}]},
  {"name": "Poser", "components": [{"$type": "NVGameCharState", "_movementHandler": "Walker",
    "_animationStatesHandler": "Solo", "idleState": "Idle", "states": [
      {"state": "POSING", "callback": [{"target": "Poser", "method": "SetPosing"},
                                       {"target": "Witness", "method": "Mark", "arg": "posing"}]},
      {"state": "IDLE", "callback": [{"target": "Poser", "method": "SetIdle"}]}]}]},
  {"name": "Idler", "components": [{"$type": "Animator", "controller": "Moves"},
    {"$type": "BreakIdleSystem", "anim": "Idler", "idleDuration": 1, "breakIdles": [{"trigger": "Greet", "duration": 2}]}]})";

class CharacterPluginsTest : public CharactersTest {
 protected:
  void SetUp() override { Start(kStage); }
  nelva::AnimationStatesHandler* Solo() { return game.Find<nelva::AnimationStatesHandler>("Solo"); }
  std::string Playing(const char* object) {
    auto* animator = game.Find<engine::Animator>(object);
    // A step of zero time lets the animator take up a state or trigger set just before, without
    // moving the animation on.
    animator->Update(0);
    return animator->GetCurrentAnimatorStateInfo(0).name;
  }
};

TEST_F(CharacterPluginsTest, AStateIsAppliedOnlyWhenItIsNotTheLayersCurrentOneUnlessAlwaysCalled) {
  nelva::AnimationStatesHandler* states = Solo();
  states->SetAnimState(Item<AnimationStateAsset>("Wave"));
  states->SetAnimState(Item<AnimationStateAsset>("Wave"));
  EXPECT_EQ(Playing("Solo"), "Wave");
  // The cinematic call works on the same layer record, as the check of layerDatas[0] below shows.
  // Both calls leave a note, while the repeated Wave above leaves just one, hence three notes in
  // all.
  states->SetCinematicAnimState(Item<AnimationStateAsset>("WaveAlways"));
  states->SetCinematicAnimState(Item<AnimationStateAsset>("WaveAlways"));
  // A layer without a record, and no state, are ignored.
  states->SetAnimState(Item<AnimationStateAsset>("Upper"));
  states->SetAnimState(nullptr);
  EXPECT_EQ(witness->notes, (Names{"Wave", "WaveAlways", "WaveAlways"}));
  EXPECT_EQ(states->layerDatas[0].currentAnim.Get(), Item<AnimationStateAsset>("WaveAlways"));

  states->SetAnimState(Item<AnimationStateAsset>("Greet"));
  EXPECT_EQ(Playing("Solo"), "Greeting") << "a trigger state sets its trigger";
}

TEST_F(CharacterPluginsTest, ALimitedParameterIsClampedAndEasedAnUnlimitedOneIsSetAtOnce) {
  nelva::AnimationStatesHandler* states = Solo();
  auto* speed = Item<nelva::AnimationParameterAsset>("Speed");
  auto* animator = game.Find<engine::Animator>("Solo");
  // A frame passes before the first SetFloat, as it does before each one in the loop, so that the
  // easing has elapsed time to work with.
  game.Frame();
  states->SetFloat(speed, 5);
  // One call must land strictly between the old value 0 and the limit 1: reaching 1 would mean no
  // easing, and going past it no clamping of the 5.
  EXPECT_GT(animator->GetFloat("Speed"), 0);
  EXPECT_LT(animator->GetFloat("Speed"), 1);
  for (int i = 0; i < 120; ++i) {
    game.Frame();
    states->SetFloat(speed, 5);
  }
  EXPECT_NEAR(animator->GetFloat("Speed"), 1, 1e-3) << "clamped to MaxValue";
  // With the limit off, a single call sets the full 5, neither clamped nor eased.
  speed->limitValues = false;
  states->SetFloat(speed, 5);
  EXPECT_EQ(animator->GetFloat("Speed"), 5);
}

// The expected speeds fit top speed * min(1, distance / stopping distance) with a top speed of 1
// and a stopping distance of 0.2: 0.1 gives 0.5, 0.3 is capped at 1, and 0 gives 0. With the top
// speed raised to 2, a distance of 0.05 gives 2 * 0.25 = 0.5.
TEST_F(CharacterPluginsTest, TheAgentsSpeedEasesToZeroOverTheStoppingDistance) {
  auto* movement = game.Find<nelva::MovementHandler>("Walker");
  auto* agent = game.Find<engine::NavMeshAgent>("Walker");
  // Off the mesh the agent keeps its destination at the origin and stands where it was put.
  for (auto [x, speed] : {std::pair{0.1f, 0.5f}, {0.3f, 1.0f}, {0.0f, 0.0f}}) {
    game.FindObject("Walker")->localPosition = {x, 0, 0};
    game.Frame();
    EXPECT_NEAR(agent->speed, speed, 1e-5) << "at " << x;
  }
  movement->_maxVel = 2;
  game.FindObject("Walker")->localPosition = {0.05f, 0, 0};
  game.Frame();
  EXPECT_NEAR(agent->speed, 0.5f, 1e-5);
  // With no easing distance: the top speed away from the point, and 0 (not NaN) on it.
  movement->_stopDist = 0;
  // On the point itself the ratio would be 0 / 0, which is the NaN the second pair rules out.
  for (auto [x, speed] : {std::pair{0.05f, 2.0f}, {0.0f, 0.0f}}) {
    game.FindObject("Walker")->localPosition = {x, 0, 0};
    game.Frame();
    EXPECT_EQ(agent->speed, speed) << "at " << x;
  }
  // Without a mesh no destination is taken, but the locomotion state is asked for all the same.
  movement->_animStatesHandler = Solo();
  // The stage gives Walker no locomotion state, so it is set here. Solo's change callback then
  // writes the "Wave" that is checked below.
  movement->_locomotionAnimState = Item<AnimationStateAsset>("Wave");
  movement->SetDestination(engine::Vector3(4, 0, 0));
  EXPECT_FALSE(movement->HasTargetObject());
  EXPECT_EQ(witness->notes, (Names{"Wave"}));
}

TEST_F(CharacterPluginsTest, PosingStopsAndDisablesTheMovementAndIdlingBringsItBack) {
  auto* state = game.Find<nelva::NVGameCharState>("Poser");
  auto* movement = game.Find<nelva::MovementHandler>("Walker");
  using State = nelva::NVGameCharState::GameCharStateEnum;
  EXPECT_EQ(state->StateEnum(), State::IDLE);
  // IDLE is already the current state, so its callbacks must not run; otherwise the idle state
  // would be applied and noted.
  state->SetState(State::IDLE);
  EXPECT_TRUE(witness->notes.empty()) << "the state it starts in calls nothing";
  // The first call runs both POSING callbacks: SetPosing disables the movement and Mark leaves the
  // note. The second finds the state unchanged, so there is one note, not two.
  state->SetState(State::POSING);
  state->SetState(State::POSING);
  EXPECT_EQ(witness->notes, (Names{"posing"}));
  EXPECT_FALSE(movement->Enabled());
  // The IDLE callback, SetIdle, enables the movement again and applies "Idle" through Solo, whose
  // change callback adds the second note.
  state->SetState(State::IDLE);
  EXPECT_TRUE(movement->Enabled());
  EXPECT_EQ(witness->notes, (Names{"posing", "Idle"})) << "idling applies the idle state";
}

/// The game times at which a break idle started, over `seconds` from now.
std::vector<double> BreakStarts(testing_support::TestGame& game, nelva::BreakIdleSystem& idle, double seconds) {
  std::vector<double> starts;
  const double start = game.Engine().time.time;
  bool before = false;
  while (game.Engine().time.time - start < seconds) {
    game.Frame();
    // Only a change from false to true counts as a start, so a break lasting many frames is
    // recorded once. The flag is read once a frame, so a recorded time can be about a frame late,
    // and two breaks with no idle frame between them would count as one.
    if (idle.isDoingBreakIdle && !before) starts.push_back(game.Engine().time.time - start);
    before = idle.isDoingBreakIdle;
  }
  return starts;
}

TEST_F(CharacterPluginsTest, BreakIdlesFollowTheirChanceAndEachIsFollowedByOneIdleWait) {
  auto* idle = game.Find<nelva::BreakIdleSystem>("Idler");
  EXPECT_FALSE(idle->IsRunning()) << "without autoRun it waits to be started";
  idle->breakPosibility = 0;
  idle->BreakIdleActive();
  EXPECT_TRUE(BreakStarts(game, *idle, 10).empty());

  idle->breakPosibility = 100;
  // Starting it again must begin a fresh wait: the first break is expected 1 s from here, although
  // 10 s have already gone by with a chance of 0.
  idle->BreakIdleActive();
  // Breaks are due at 1, 4, 7 and 10 s and the next at 13 s, so 10.5 s takes in exactly four with
  // room for frame timing. It also ends inside the fourth break, which is why Greeting is still
  // playing below.
  const std::vector<double> starts = BreakStarts(game, *idle, 10.5);
  ASSERT_EQ(starts.size(), 4u);
  // First wait 1 s, then each break of 2 s and one idle wait of 1 s before the next roll.
  for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], 1 + 3.0 * i, 0.05) << i;
  EXPECT_EQ(Playing("Idler"), "Greeting");

  game.FindObject("Idler")->SetActive(false);
  EXPECT_FALSE(idle->IsRunning());
  idle->autoRun = true;
  game.FindObject("Idler")->SetActive(true);
  EXPECT_TRUE(idle->IsRunning()) << "autoRun starts it when enabled";
  // Emptied while the system is running with a chance of 100, so the roll succeeds and finds no
  // entry to pick.
  idle->breakIdles.clear();
  EXPECT_TRUE(BreakStarts(game, *idle, 5).empty()) << "nothing to break with";
}

class AddonsTest : public CharactersTest {
 protected:
  void SetUp() override {
    Start();
    hero = Spawn("Nelva");
    // The hero gets some frames to finish spawning before its addons plug-in is used.
    Frames(10);
    addons = hero->GetPlugin<nelva::AddonsHandler>();
  }
  void Add(const char* addon) {
    addons->AddAddon(Item<AddonGameItem>(addon), {witness, &Witness::Attached});
    // Attaching is not immediate for a new addon, so a few frames pass before the tests look at
    // what the callback delivered.
    Frames(3);
  }
  nelva::GameCharacter* hero = nullptr;
  nelva::AddonsHandler* addons = nullptr;
};

TEST_F(AddonsTest, AnAddonIsAttachedUnderItsPivotsBoneAtItsOffset) {
  ASSERT_NE(addons, nullptr);
  Add("Camera");
  ASSERT_EQ(witness->attached.size(), 1u);
  engine::SceneObject* camera = witness->attached[0].Get();
  // The parent is the bone itself, so the local position and rotation checked next are offsets
  // from the hand.
  EXPECT_EQ(camera->Parent(), hero->Owner().Find("Skeleton/Root/Spine/Hand"));
  EXPECT_NEAR(camera->localPosition.y, 0.1f, 1e-6);
  EXPECT_NEAR(engine::maths::EulerAngles(camera->localRotation).y, 90, 1e-3);
  EXPECT_EQ(addons->AtPivot(Item<nelva::AddonPivotAsset>("HandPivot")), witness->attached[0]);

  // Attached again, it answers at once with the same object.
  addons->AddAddon(Item<AddonGameItem>("Camera"), {witness, &Witness::Attached});
  EXPECT_TRUE(game.Logged("already instanced same addon", engine::LogLevel::Warning));
  EXPECT_EQ(witness->attached.size(), 2u);
  EXPECT_EQ(witness->attached[1], witness->attached[0]);
  EXPECT_EQ(addons->_addonsIntances.size(), 1u);

  addons->RemoveAddon(Item<AddonGameItem>("Camera"));
  // After a frame the object is gone, and the reference the witness still holds reads as null.
  Frames(1);
  EXPECT_EQ(witness->attached[0].Get(), nullptr);
  EXPECT_FALSE(addons->AtPivot(Item<nelva::AddonPivotAsset>("HandPivot")));
}

TEST_F(AddonsTest, AnAddonPushedOffItsPivotIsDestroyedAndCanBeAttachedAgain) {
  Add("Camera");
  // Both addons use HandPivot, which holds one at a time, so the torch takes the camera's place.
  Add("Torch");
  ASSERT_EQ(witness->attached.size(), 2u);
  EXPECT_EQ(witness->attached[0].Get(), nullptr) << "the camera's object is gone";
  EXPECT_EQ(addons->AtPivot(Item<nelva::AddonPivotAsset>("HandPivot")), witness->attached[1]);

  Add("Camera");
  ASSERT_EQ(witness->attached.size(), 3u);
  EXPECT_NE(witness->attached[2].Get(), nullptr) << "a new camera, not the destroyed one";
  EXPECT_EQ(witness->attached[1].Get(), nullptr) << "and the torch is pushed off in turn";
  // The warning would mean that the displaced camera was still on record as attached, and the
  // caller would have been handed a destroyed object.
  EXPECT_FALSE(game.Logged("already instanced same addon", engine::LogLevel::Warning));
}

TEST_F(AddonsTest, AnAddonWhoseTemplateCannotBeLoadedLeavesItsPivotEmptyAndCallsNothing) {
  // The callback is the only thing that fills attached, so an empty list shows that a failed load
  // is not reported as an attachment.
  Add("Crown");
  EXPECT_TRUE(witness->attached.empty());
  EXPECT_FALSE(addons->AtPivot(Item<nelva::AddonPivotAsset>("HeadPivot")));
  addons->AddAddon(nullptr, {witness, &Witness::Attached});
  Frames(2);
  EXPECT_TRUE(witness->attached.empty());
}

}  // namespace
}  // namespace characters_tests
