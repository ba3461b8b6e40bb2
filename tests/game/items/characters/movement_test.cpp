// The movement plug-ins on a real navigation mesh: walking to a point and after a moving object, and what the
// walk sends to the animator.

#include <gtest/gtest.h>

#include "characters_content.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/characters/movement_animation_handler.h"
#include "game/items/characters/movement_handler.h"

namespace characters_tests {
namespace {

// The locomotion state Wave comes from the cast and plays the animation state called Wave, which
// is why this controller needs one too. The limits are off on all three parameters, and Turn is
// expected to reach -1.
const char* kParameters = R"([
  {"$type": "AnimatorController", "$name": "Walking", "parameters": {"Forward": "float", "Side": "float", "Turn": "float"},
   "layers": [{"name": "Base", "states": {"Idle": {}, "Wave": {}}}]},
  {"$type": "AnimationParameterAsset", "$name": "Forward", "_animParamName": "Forward", "limitValues": false},
  {"$type": "AnimationParameterAsset", "$name": "Side", "_animParamName": "Side", "limitValues": false},
  {"$type": "AnimationParameterAsset", "$name": "Turn", "_animParamName": "Turn", "limitValues": false}
])";

// Floor is 0.2 thick and centred at y -0.1, so its top lies at y 0, where the walker and its
// targets stand. It reaches 10 units to each side and so covers all the points used. The agent
// starts with speed 1 while _maxVel is 1.5, which makes it visible when the handler sets the
// speed.
const char* kField = R"(
  {"name": "Ground", "components": [{"$type": "NavMeshSurface"}], "children": [
    {"name": "Floor", "position": [0, -0.1, 0], "components": [{"$type": "BoxCollider", "size": [20, 0.2, 20]}]}]},
  {"name": "Target", "position": [3, 0, 3]},
  {"name": "Walker", "position": [-3, 0, 0], "components": [
    {"$type": "Unit", "_unitPlugins": ["Walker/States"]},
    {"$type": "NavMeshAgent", "speed": 1},
    {"$type": "Animator", "controller": "Walking"}],
   "children": [
     {"name": "States", "components": [{"$type": "AnimationStatesHandler", "_anim": "Walker", "layerDatas": [{}]}]},
     {"name": "Move", "components": [{"$type": "MovementHandler", "_agent": "Walker", "_animStatesHandler": "Walker/States",
       "_locomotionAnimState": "Wave", "_maxVel": 1.5}]},
     {"name": "Feed", "components": [{"$type": "MovementAnimationHandler", "_agent": "Walker", "_animStatesHandler": "Walker/States",
       "_velXParameter": "Side", "_velYParameter": "Forward", "_velXYParameter": "Side", "_rotationParameter": "Turn"}]}]})";

class MovementTest : public CharactersTest {
 protected:
  void SetUp() override {
    // Builds the scene before the lookups. The handler sits on the child Move, while the agent and
    // the animator are on Walker itself.
    Start(kField, kParameters);
    movement = game.Find<nelva::MovementHandler>("Walker/Move");
    agent = game.Find<engine::NavMeshAgent>("Walker");
    animator = game.Find<engine::Animator>("Walker");
  }
  engine::Vector3 Position() { return game.FindObject("Walker")->Position(); }

  nelva::MovementHandler* movement = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(MovementTest, WalkingToAPointEasesToAStopAndFeedsTheAnimatorOneTurnPerStart) {
  // An agent that is not on the mesh cannot walk, so the test ends here instead of failing on each
  // later check.
  ASSERT_TRUE(agent->isOnNavMesh());
  // The walk covers 3 units toward +x. The locomotion state is checked before any frame has run,
  // so it must be set within this call.
  movement->SetDestination(engine::Vector3(0, 0, 0));
  EXPECT_EQ(game.Find<nelva::AnimationStatesHandler>("Walker/States")->layerDatas[0].currentAnim.Get(),
            Item<nelva::AnimationStateAsset>("Wave"))
      << "the locomotion state";
  float fastest = 0;
  for (int i = 0; i < 30; ++i) {
    game.Frame();
    // Keeps the highest value seen, because the one left after the last frame need not be the
    // peak.
    fastest = std::max(fastest, animator->GetFloat("Forward"));
  }
  EXPECT_NEAR(agent->speed, 1.5f, 1e-5) << "far from the point, the top speed";
  EXPECT_GT(fastest, 0.5f) << "walking forward";
  EXPECT_EQ(animator->GetFloat("Turn"), 1) << "it turned right, toward +x, as it set off";
  // The limit of 400 frames lets a walk that does not stop fail at the checks below instead of
  // hanging the test.
  for (int i = 0; i < 400 && !movement->IsStopped(); ++i) game.Frame();
  EXPECT_NEAR(Position().x, 0, 0.05f);
  EXPECT_LT(agent->speed, 0.5f) << "eased down at the point";

  // Setting off again, back toward -x, sends the other turn once.
  movement->SetDestination(engine::Vector3(-3, 0, 0));
  for (int i = 0; i < 30; ++i) game.Frame();
  EXPECT_EQ(animator->GetFloat("Turn"), -1);
}

TEST_F(MovementTest, AFollowedObjectIsWalkedToAgainWhenItHasMovedAndPosingStopsTheWalk) {
  movement->SetDestination(game.FindObject("Target"));
  EXPECT_TRUE(movement->HasTargetObject());
  // Ends as soon as the walker is within 0.1 of the target. The distance includes height, which
  // works because both stand near y 0.
  for (int i = 0; i < 600 && glm::distance(Position(), engine::Vector3(3, 0, 3)) > 0.1f; ++i) game.Frame();
  EXPECT_LT(glm::distance(Position(), engine::Vector3(3, 0, 3)), 0.1f);

  // Only the object is moved, by 5 units along z. SetDestination is not called again, so the
  // handler has to notice the change by itself.
  game.FindObject("Target")->localPosition = {3, 0, -2};
  for (int i = 0; i < 600 && glm::distance(Position(), engine::Vector3(3, 0, -2)) > 0.1f; ++i) game.Frame();
  EXPECT_LT(glm::distance(Position(), engine::Vector3(3, 0, -2)), 0.1f) << "followed to where it went";

  game.FindObject("Target")->localPosition = {-3, 0, -2};
  // Five frames get the new walk under way, so that Stop interrupts a walker in motion.
  game.Frame(5);
  movement->Stop();
  const engine::Vector3 stoppedAt = Position();
  // Without a working stop, 30 more frames would carry the walker on toward the target, well
  // beyond the 0.05 allowed here.
  game.Frame(30);
  EXPECT_LT(glm::distance(Position(), stoppedAt), 0.05f);
  EXPECT_TRUE(movement->IsStopped());
  // Pointing it elsewhere forgets the object.
  movement->Resume();
  movement->SetDestination(engine::Vector3(0, 0, 0));
  EXPECT_FALSE(movement->HasTargetObject());
}

}  // namespace
}  // namespace characters_tests
