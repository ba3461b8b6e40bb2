// The characters' hider: a character is hidden, and takes no touch, while the bool event it watches last said true.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/items/characters/characters_content.h"

namespace characters_tests {
namespace {

class CharactersHiderTest : public CharactersTest {
 protected:
  void SetUp() override {
    Start(R"({"name": "Hider", "components": [{"$type": "NelvaTravel.UI.CharactersHiderOnWindowActionsListener",
              "characters": "Characters", "hideWhile": {"_Event": "GlobeShown"}}]})",
          R"([{"$type": "BoolGameEvent", "$name": "GlobeShown"}])");
  }
  void GlobeShown(bool shown) { game.Asset<nelva::BoolGameEvent>("GlobeShown")->Raise(shown); }
};

TEST_F(CharactersHiderTest, ACharacterStepsOutWhileTheEventSaysTrueAndComesBackAfter) {
  nelva::GameCharacter* hero = Spawn("Nelva");
  ASSERT_NE(hero, nullptr);
  Frames(10);
  // Shown first, so that layer 9 below is the hider's doing and not a state left from the spawn.
  hero->SetVisible(true);
  // Added after the spawn, so the hider has to find the collider later than that; a list made
  // while spawning would miss it. It sits on the character's own object, while the layer is read
  // from the child Body, so the test covers both places.
  auto* collider = hero->Owner().AddComponent<engine::CapsuleCollider>();
  const engine::SceneObject* body = hero->Owner().Find("Body");

  GlobeShown(true);
  EXPECT_EQ(body->layer, 9) << "hidden";
  EXPECT_FALSE(collider->Enabled()) << "and not touchable";
  GlobeShown(false);
  EXPECT_EQ(body->layer, 3);
  EXPECT_TRUE(collider->Enabled());
}

}  // namespace
}  // namespace characters_tests
