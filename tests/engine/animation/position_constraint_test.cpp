#include "engine/animation/position_constraint.h"

#include <gtest/gtest.h>

#include "engine/scene/register_engine_types.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using engine::Vector3;

// At the end of each frame the object stands at the weighted middle of its live sources plus the offset, a
// weight of 0.5 going halfway there; with its sources gone, or the constraint off, it stays where it is.
TEST(PositionConstraint, HoldsItsObjectAtTheWeightedMiddleOfItsSources) {
  engine::RegisterEngineTypes();
  testing_support::TestGame game;
  game.Write("scenes/main.json", R"({"objects": [
    {"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [4, 0, 0]},
    {"name": "Marker", "components": [{"$type": "Engine.Animation.PositionConstraint", "translationOffset": [0, 1, 0],
      "sources": [{"sourceTransform": "A", "weight": 1}, {"sourceTransform": "B", "weight": 3}]}]}
  ]})");
  game.Start();
  game.Load("main");
  engine::SceneObject* marker = game.FindObject("Marker");
  auto* constraint = game.Find<engine::PositionConstraint>("Marker");
  game.Frame();
  EXPECT_EQ(marker->Position(), Vector3(3, 1, 0));

  game.FindObject("B")->localPosition = {8, 0, 0};
  constraint->weight = 0.5f;
  game.Frame();
  EXPECT_EQ(marker->Position(), Vector3(4.5f, 1, 0)) << "halfway from (3, 1, 0) to (6, 1, 0)";

  constraint->constraintActive = false;
  game.FindObject("A")->localPosition = {100, 0, 0};
  game.Frame();
  EXPECT_EQ(marker->Position(), Vector3(4.5f, 1, 0));

  game.Engine().Destroy(game.FindObject("A"));
  game.Engine().Destroy(game.FindObject("B"));
  game.Frame();  // destruction takes effect at the end of the frame
  constraint->constraintActive = true;
  constraint->weight = 1;
  game.Frame();
  EXPECT_EQ(marker->Position(), Vector3(4.5f, 1, 0)) << "no live source: it stays";
  EXPECT_EQ(constraint->AddSource({}), 2);
  constraint->RemoveSource(2);
  EXPECT_THROW(constraint->RemoveSource(5), std::out_of_range);
}

}  // namespace
