#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace physics_tests {
namespace {

/// Notes the object of every collider it hears about, and the physics step in which it heard.
class StayLog : public Component, public TriggerListener {
 public:
  static void Describe(TypeBuilder<StayLog>& type) { type.Base<Component>(); }
  void OnTriggerStay(Collider& other) override {
    heard.push_back(other.Owner().Name());
    if (throws) throw std::runtime_error("listener failed");
  }
  std::vector<std::string> heard;
  bool throws = false;
};

/// Counts its physics steps, to show that the trigger calls come after them.
class StepCounter : public Component {
 public:
  static void Describe(TypeBuilder<StepCounter>& type) { type.Base<Component>(); }
  int steps = 0;
  std::vector<std::string>* heard = nullptr;

 protected:
  void OnPhysicsStep() override {
    ++steps;
    if (heard) heard->push_back("step");
  }
};

class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    Register<StayLog>("PhysicsTests.StayLog");
    Register<StepCounter>("PhysicsTests.StepCounter");
    Start();
    door = Box("Door", {0, 0, 0}, {2, 2, 0.2f});
    door->isTrigger = true;
    doorLog = door->Owner().AddComponent<StayLog>();
    camera = Sphere("Camera", {0, 0, -5}, 0.3f);
    cameraLog = camera->Owner().AddComponent<StayLog>();
    game.Engine().Frame(0.02);  // first frames: the listeners' first-frame hooks
    doorLog->heard.clear();
    cameraLog->heard.clear();
  }
  /// One frame of exactly `steps` physics steps.
  void Steps(int steps) { game.Engine().Frame(0.02 * steps); }

  BoxCollider* door = nullptr;
  SphereCollider* camera = nullptr;
  StayLog* doorLog = nullptr;
  StayLog* cameraLog = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(TriggerTest, StayIsHeardEveryStepWhileOverlappingByBothSidesAndStopsWhenApart) {
  Steps(2);
  EXPECT_EQ(doorLog->heard, Heard{});

  // Moved through its transform, as tracking moves the camera.
  camera->Owner().localPosition = {0.5f, 0, 0.3f};
  Steps(3);
  EXPECT_EQ(doorLog->heard, (Heard{"Camera", "Camera", "Camera"}));
  EXPECT_EQ(cameraLog->heard, (Heard{"Door", "Door", "Door"}));

  // A frame without a physics step hears nothing.
  game.Engine().Frame(0.001);
  EXPECT_EQ(doorLog->heard.size(), 3u);

  camera->Owner().localPosition = {0, 0, 0.41f};  // 0.01 beyond the door's face: a near miss
  Steps(2);
  EXPECT_EQ(doorLog->heard.size(), 3u);

  // The door moves onto the camera, through a parent.
  SceneObject* frame = Object("Frame", {0, 0, 0});
  door->Owner().SetParent(frame);
  frame->localPosition = {0, 0, 0.2f};
  Steps(1);
  EXPECT_EQ(doorLog->heard.size(), 4u);

  // Disabled listeners hear nothing; a disabled trigger reports nothing.
  doorLog->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(doorLog->heard.size(), 4u);
  EXPECT_EQ(cameraLog->heard.size(), 5u);
  door->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(cameraLog->heard.size(), 5u);
}

TEST_F(TriggerTest, CallsComeAfterTheStepsHooksAndSurviveAThrowingListener) {
  auto* counter = door->Owner().AddComponent<StepCounter>();
  counter->heard = &doorLog->heard;
  Steps(1);  // the counter's first frame
  doorLog->heard.clear();
  camera->Owner().localPosition = {0, 0, 0};
  cameraLog->throws = true;
  Steps(2);
  EXPECT_EQ(doorLog->heard, (Heard{"step", "Camera", "step", "Camera"}));
  EXPECT_EQ(cameraLog->heard.size(), 2u);
  EXPECT_TRUE(game.Logged("listener failed (in OnTriggerStay of Camera", LogLevel::Exception));
}

TEST_F(TriggerTest, TwoOverlappingTriggersAreOnePairHeardOnceBySide) {
  camera->isTrigger = true;
  camera->Owner().localPosition = {0, 0, 0};
  Steps(1);
  EXPECT_EQ(doorLog->heard, Heard{"Camera"});
  EXPECT_EQ(cameraLog->heard, Heard{"Door"});

  camera->Owner().localPosition = {5, 0, 0};
  Steps(1);
  EXPECT_EQ(doorLog->heard.size(), 1u);
  EXPECT_EQ(cameraLog->heard.size(), 1u);
}

}  // namespace
}  // namespace physics_tests
