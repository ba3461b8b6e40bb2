/*
 * Loads one scene of three root objects and moves them under one another, checking world pose,
 * local position, lookup path and recorded hooks along the way. The steps share the same objects,
 * so each one starts from the hierarchy the step before it left behind.
 */
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

#include "engine/core/maths.h"
#include "engine/scene/engine.h"
#include "recorder.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using engine_tests::Journal;
using Entries = std::vector<std::string>;

void ExpectNear(Vector3 actual, Vector3 expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "axis " << i;
}

TEST(SceneObjects, ReparentingKeepsTheWorldPoseUnlessToldNotToAndPointsIncludeScale) {
  engine_tests::RegisterRecorder();
  testing_support::TestGame game;
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "P", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
    {"name": "Off", "active": false},
    {"name": "C", "position": [5, 0, 0], "rotation": [0, 0, 90], "components": [{"$type": "Recorder"}]}
  ]})");
  game.Start();
  game.Load("s");
  SceneObject* parent = game.FindObject("P");
  SceneObject* child = game.FindObject("C");
  ExpectNear(parent->TransformPoint({1, 0, 0}), {1, 2, 1});  // rotated to -z, then scaled by 2
  ExpectNear(parent->InverseTransformPoint({1, 2, 1}), {1, 0, 0});

  const Quaternion rotation = child->Rotation();
  child->SetParent(parent);
  EXPECT_EQ(child->Parent(), parent);
  ExpectNear(child->Position(), {5, 0, 0});
  // Compares where the x axis lands rather than the components, because a quaternion and its
  // negation are the same rotation.
  ExpectNear(child->Rotation() * Vector3(1, 0, 0), rotation * Vector3(1, 0, 0));
  // The world offset from the parent is (4, -2, -3). Turned back by 90 degrees about y it is (3,
  // -2, 4), and divided by the scale of 2 it gives this.
  ExpectNear(child->localPosition, {1.5f, -1, 2});
  EXPECT_EQ(game.FindObject("P/C"), child);

  const Vector3 local = child->localPosition;
  child->SetParent(nullptr, false);
  EXPECT_EQ(child->localPosition, local);
  EXPECT_EQ(game.FindObject("C"), child) << "a root of its scene again";

  parent->SetParent(child);
  child->SetParent(parent);  // under its own child: refused
  EXPECT_EQ(child->Parent(), nullptr);

  Journal().clear();
  child->SetParent(game.FindObject("Off"));
  child->SetParent(nullptr);
  // The paths are those after each move, so the hooks run once the new parent is in place.
  EXPECT_EQ(Journal(), (Entries{"Off/C.Disabled", "C.Enabled"})) << "moving under an inactive object deactivates";
}

}  // namespace
