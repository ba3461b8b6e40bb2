/*
 * Checks that add-ons follow the worn presets and that a selection event swaps the character's two
 * touch objects. The fixture turns the characters tests' hero into an NVGameCharacter by editing
 * its JSON, then spawns it. Wear takes the place of a dressing: it announces the start, rebuilds
 * the worn list and announces the end, after which the tests look at the add-ons.
 */
#include <gtest/gtest.h>

#include <string>

#include "../characters/characters_content.h"
#include "engine/scene/engine.h"
#include "game/items/characters/addons_handler.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing_extras/nv_game_character.h"

namespace dressing_extras_tests {
namespace {

using nelva::AddonGameItem;

/// The characters tests' hero as the game's character, with a touch object for each mode, and two presets that
/// bring the camera (one of them twice). Worn presets are put on by hand, as a dressing would leave them.
class GameCharacterTest : public characters_tests::CharactersTest {
 protected:
  void SetUp() override {
    std::string hero = characters_tests::kHero;
    // Each edit replaces the first match, and the number is the exact length of the text searched
    // for: 24 for the type, 14 for "_unitPlugins", 13 for the children's opening. Changing a
    // search text means changing its number; a text that is missing makes replace throw
    // out_of_range.
    hero.replace(hero.find(R"("$type": "GameCharacter")"), 24, R"("$type": "NVGameCharacter")");
    hero.replace(hero.find(R"("_unitPlugins")"), 14,
                 R"("_activateSelectionModeEvt": {"_Event": "Selecting"}, "_posesTouchObject": "./Poses",
                    "_selectionTouchObject": "./Selection", "_unitPlugins")");
    hero.replace(hero.find(R"("children": [)"), 13, R"("children": [{"name": "Poses"}, {"name": "Selection"},)");
    Start("", R"([{"$type": "BoolGameEvent", "$name": "Selecting"},
      {"$type": "QZPresetGameItem", "$name": "photo_vest", "_typeID": {"_enumValue": 1}, "_addons": ["Camera"]},
      {"$type": "QZPresetGameItem", "$name": "night_vest", "_typeID": {"_enumValue": 1}, "_addons": ["Camera", "Camera"]}])");
    game.Write("templates/characters/hero.json", hero);
    // The cast gives null if another character type was spawned, which the test asserts first.
    character = dynamic_cast<nelva::NVGameCharacter*>(Spawn("Nelva"));
    Frames(10);
  }
  /// Dresses by hand: the worn objects become one per preset.
  void Wear(std::initializer_list<const char*> presets) {
    character->OnStartDressWithPresets();
    nelva::DressableEntity& dressable = *character->DressablePlugin();
    dressable.currentPresets.clear();
    for (const char* name : presets) {
      engine::SceneObject* made = game.Engine().CreateObject(name, &dressable.Owner());
      auto* worn = made->AddComponent<nelva::PresetObject>();
      worn->SetGameItem(Item<nelva::PresetGameItem>(name));
      dressable.currentPresets.emplace_back(worn);
    }
    // The list must be complete before this call, whose own argument is empty: the add-ons come
    // from the game items set on the worn pieces.
    character->OnFinishDressWithPresets({});
    Frames(3);
  }
  bool Attached(const char* addon) {
    return static_cast<bool>(character->GetPlugin<nelva::AddonsHandler>()->AddonObject(Item<AddonGameItem>(addon)));
  }

  nelva::NVGameCharacter* character = nullptr;
};

TEST_F(GameCharacterTest, AddonsFollowTheWornPresetsAndTheSelectionModeSwapsTheTouchObjects) {
  ASSERT_NE(character, nullptr);
  auto* addons = character->GetPlugin<nelva::AddonsHandler>();
  Wear({"photo_vest"});
  ASSERT_TRUE(Attached("Camera"));
  const engine::Ref<engine::SceneObject> camera = addons->AddonObject(Item<AddonGameItem>("Camera"));
  Wear({"night_vest"});
  EXPECT_EQ(addons->AddonObject(Item<AddonGameItem>("Camera")), camera) << "still brought: left on, not attached again";
  // The night_vest preset names Camera twice and both entries are listed here, though the
  // character still carries the same single object.
  EXPECT_EQ(character->newAddons.size(), 2u);
  Wear({});
  EXPECT_FALSE(Attached("Camera"));

  game.Asset<nelva::BoolGameEvent>("Selecting")->Raise(true);
  EXPECT_TRUE(game.FindObject("Hero/Selection")->ActiveSelf());
  EXPECT_FALSE(game.FindObject("Hero/Poses")->ActiveSelf());
  game.Asset<nelva::BoolGameEvent>("Selecting")->Raise(false);
  EXPECT_FALSE(game.FindObject("Hero/Selection")->ActiveSelf());
}

}  // namespace
}  // namespace dressing_extras_tests
