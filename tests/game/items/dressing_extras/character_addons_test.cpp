/*
 * Checks that entering an animation state puts on the addon paired with it, and that a state
 * without a pair takes it off. The specifics plug-in sits between the states handler it listens to
 * and the addons handler that wears the object.
 */
#include <gtest/gtest.h>

#include "../characters/characters_content.h"
#include "game/items/characters/addons_handler.h"
#include "game/items/characters/animation_states_handler.h"
#include "game/items/dressing_extras/nelva_travel_specifics_handler.h"
#include "game/items/dressing_extras/nv_game_character.h"

namespace dressing_extras_tests {
namespace {

using nelva::AddonGameItem;
using nelva::AnimationStateAsset;

/// The characters tests' hero, with the specifics plug-in added beside its plug-ins: waving brings the camera.
class CharacterAddonsTest : public characters_tests::CharactersTest {
 protected:
  void SetUp() override {
    Start();
    hero = Spawn("Nelva");
    Frames(10);
    addons = hero->GetPlugin<nelva::AddonsHandler>();
    states = hero->GetPlugin<nelva::AnimationStatesHandler>();
    specifics = hero->Owner().AddComponent<nelva::NelvaTravelSpecificsHandler>();
    // Pairs Wave with Camera; Idle has no pair.
    specifics->_addonDatas = {{Item<AnimationStateAsset>("Wave"), Item<AddonGameItem>("Camera")}};
    // Added by hand to the object, the plug-in is also fed by hand, and this is where it starts
    // listening.
    specifics->SetData(hero);
  }
  bool Worn(const char* addon) { return static_cast<bool>(addons->AddonObject(Item<AddonGameItem>(addon))); }

  nelva::GameCharacter* hero = nullptr;
  nelva::AddonsHandler* addons = nullptr;
  nelva::AnimationStatesHandler* states = nullptr;
  nelva::NelvaTravelSpecificsHandler* specifics = nullptr;
};

TEST_F(CharacterAddonsTest, AStateWearsItsAddonAndAStateWithoutOneTakesItOff) {
  ASSERT_TRUE(specifics->_eventsAdded);
  // Feeds it a second time: a double subscription would show up as two current addons.
  specifics->SetData(hero);
  states->SetAnimState(Item<AnimationStateAsset>("Wave"));
  Frames(3);
  EXPECT_TRUE(Worn("Camera"));
  ASSERT_EQ(specifics->_currentAddons.size(), 1u) << "listened to once, though fed twice";

  states->SetAnimState(Item<AnimationStateAsset>("Idle"));
  Frames(3);
  EXPECT_FALSE(Worn("Camera"));
  EXPECT_TRUE(specifics->_currentAddons.empty());

  // Disabled, it hears no state.
  specifics->SetEnabled(false);
  states->SetAnimState(Item<AnimationStateAsset>("Wave"));
  Frames(3);
  // The camera was already off, so a reaction to Wave would show here.
  EXPECT_FALSE(Worn("Camera"));
}

}  // namespace
}  // namespace dressing_extras_tests
