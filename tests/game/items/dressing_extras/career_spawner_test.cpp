/*
 * Checks that the outfit of the saved career is put at the front of a character's definition when
 * the spawner creates it, and that a spawned instance is reused until it is destroyed. The fixture
 * adds a spawner, a saved configuration and one career to the shared cast, then selects that
 * career before any spawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "../characters/characters_content.h"
#include "engine/scene/engine.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/items/dressing_extras/nv_game_item_character_spawner.h"

namespace dressing_extras_tests {
namespace {

/// The characters tests' cast with the game's spawner over it, and a pilot career whose outfit only Nelva wears.
/// The outfit is not in the wardrobe's catalogue, so the dressings it starts log that they fail; only the
/// definition and the instances matter here.
class CareerSpawnerTest : public characters_tests::CharactersTest {
 protected:
  void SetUp() override {
    Start("", R"([
      {"$type": "NVPresetGameItem", "$name": "career_pilot_nelva", "_typeID": {"_enumValue": 1}, "_template": "presets/shirt",
       "_usedSlots": ["Torso"], "_availableForCharacters": ["Nelva"]},
      {"$type": "OutfitGameItem", "$name": "career_pilot", "_typeID": {"_enumValue": 10}, "_unlocked": ["career_pilot_nelva"]},
      {"$type": "GameItemsAsset", "$name": "CastAndCareers", "_gameItems": [
        {"_typeEnum": {"_enumValue": 20}, "_gameItems": ["Nelva", "Kemi", "Ghostly"]},
        {"_typeEnum": {"_enumValue": 10}, "_gameItems": ["career_pilot"]}]},
      {"$type": "NelvaTravelUserConfigAsset", "$name": "Progress", "parserVersion": 1},
      {"$type": "NVGameItemCharacterSpawner", "$name": "CareerSpawner", "_userConfig": "Progress",
       "_gameItemsList": "CastAndCareers", "defaultCharacter": "Nelva",
       "characterDatas": [{"character": "Nelva", "template": "characters/hero"}]}])");
    careers = game.Asset<nelva::NVGameItemCharacterSpawner>("CareerSpawner");
    // The saved name leads to career_pilot, which unlocks career_pilot_nelva, which in turn is
    // available to Nelva alone. A spawn reads this, so it is set first.
    game.Asset<nelva::NelvaTravelUserConfigAsset>("Progress")->_currentOutfit = "career_pilot";
  }
  engine::Ref<nelva::GameCharacter> SpawnWith(const char* item) {
    bool async = false;
    return careers->SpawnCharacter(item ? Item<nelva::CharacterGameItem>(item) : nullptr, engine::Vector3(0),
                                   engine::Quaternion(1, 0, 0, 0), nullptr, {}, async);
  }
  // Calls front() on the list, so the definition must hold at least one preset.
  std::string FirstPreset() { return Item<nelva::CharacterDefinitionAsset>("Definition")->Data().Presets().front(); }

  nelva::NVGameItemCharacterSpawner* careers = nullptr;
};

TEST_F(CareerSpawnerTest, TheSavedCareersOutfitLeadsTheDefinitionAndADestroyedInstanceIsSpawnedAgain) {
  EXPECT_EQ(careers->GetCurrentOutfit(Item<nelva::CharacterGameItem>("Kemi")), "") << "no pilot outfit for Kemi";
  // Read before the spawn, because spawning changes the definition itself.
  const std::string before = FirstPreset();
  const engine::Ref<nelva::GameCharacter> first = SpawnWith(nullptr);  // the current character, Nelva
  ASSERT_TRUE(first);
  EXPECT_EQ(FirstPreset(), "career_pilot_nelva");
  EXPECT_NE(before, "career_pilot_nelva");
  EXPECT_EQ(careers->LastCharacter(), first);
  EXPECT_EQ(SpawnWith("Nelva"), first) << "reused while it lives";

  // A frame runs after the destroy call, so the next spawn starts with the old instance gone.
  game.Engine().Destroy(&first->Owner());
  Frames(1);
  const engine::Ref<nelva::GameCharacter> second = SpawnWith("Nelva");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  // The new instance takes the place of the destroyed one, so the count stays at one.
  EXPECT_EQ(careers->SpawnedCharacters().size(), 1u);
}

}  // namespace
}  // namespace dressing_extras_tests
