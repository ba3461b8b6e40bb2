// The spawn settings in an authored graph: the loading count rises by one a spawn as the window opens and falls as
// each character is dressed, which also shows it.

#include <gtest/gtest.h>

#include "game/flow/graph/sm_entity_data_save.h"
#include "game/flow/graph/sm_graph.h"
#include "game/flow/graph/sm_player.h"
#include "game/flow/variables/global_data_save.h"
#include "game/items/careers/character_config.h"
#include "game/items/characters/characters_content.h"
#include "game/items/characters/game_character_list_asset.h"

namespace {

using engine::Ref;
using nelva::GameCharacter;

// Both spawns of the first node count on the same Loading variable, so its value shows their sum.
// Load takes its character and places as values of the use, while SpawnChosen keeps them in its
// own asset fields. The node Lost differs from the first use only in its last value: NowhereId
// exists as an ID asset, but no handler in the scene registers it.
constexpr const char* kAssets = R"([
  {"$type": "SceneActionReferenceListAsset", "$name": "Places"},
  {"$type": "SceneActionReferenceIDAsset", "$names": ["StageId", "MarkId", "NowhereId"]},
  {"$type": "VarAsset", "$name": "Loading", "_varType": "INT", "_defaultValue": 0},
  {"$type": "CharacterConfig", "$name": "Chosen"},
  {"$type": "LoadCharacterSetting", "$name": "Load", "_charSpawner": "ByDefinition", "_sceneActionList": "Places",
   "_loadingCharactersVar": "Loading"},
  {"$type": "SpawnCharNSK", "$name": "SpawnChosen", "_selected": "Spawner", "_charSpawner": "Chosen",
   "_sceneActionList": "Places", "_content": "StageId", "_loadingCharactersVar": "Loading"},
  {"$type": "SMGraph", "$name": "Story", "nodes": [
    {"$type": "SMNode", "name": "Both", "settings": [
      {"setting": "Load", "values": [{"object": "characters/hero"}, {"asset": "PlayerDefinition"}, {"asset": "StageId"}, {"asset": "MarkId"}]},
      {"setting": "SpawnChosen"}]},
    {"$type": "SMNode", "name": "Lost", "settings": [
      {"setting": "Load", "values": [{"object": "characters/hero"}, {"asset": "PlayerDefinition"}, {"asset": "StageId"}, {"asset": "NowhereId"}]}]}
  ]}
])";

// The graph player is MANUAL, so the frames run later advance the characters without stepping the
// graph again.
constexpr const char* kScene = R"(
  {"name": "Entity", "components": [{"$type": "SMEntityDataSave", "_actionGraph": "Story"},
                                    {"$type": "SMPlayer", "_cdata": "Entity", "_playType": "MANUAL"}]},
  {"name": "Stage", "position": [2, 0, 0], "components": [
    {"$type": "SceneActionReferenceHandler", "_registerList": "Places", "_referenceID": "StageId"}]},
  {"name": "Mark", "position": [0, 0, 3], "components": [
    {"$type": "SceneActionReferenceHandler", "_registerList": "Places", "_referenceID": "MarkId"}]})";

class GraphSpawnSettingsTest : public characters_tests::CharactersTest {
 protected:
  void SetUp() override {
    Start(kScene, kAssets);
    // SpawnChosen names the config Chosen rather than a character, so the config needs a current
    // character before a node is played.
    Item<nelva::CharacterConfig>("Chosen")->currentCharacter = Item<nelva::CharacterGameItem>("Kemi");
  }
  // The node must be set on the data before the player starts, because Play enters whatever node
  // is current there.
  void Play(const char* node) {
    auto* data = game.Find<nelva::SMEntityDataSave>("Entity");
    data->currentNode(Item<nelva::SMGraph>("Story")->FindNode(node).As<nelva::SMNodeBase>());
    game.Find<nelva::SMPlayer>("Entity")->Play();
  }
  // Returns -1 while the variable has never been stored, which keeps "no spawn counted" apart from
  // a count that rose and fell back to 0.
  int Loading() {
    Ref<nelva::VarAsset> loading = Item<nelva::VarAsset>("Loading");
    auto store = nelva::GlobalDataSave::Instance();
    return store->HasValue(loading) ? store->GetInt(loading) : -1;
  }
  // Reads visibility from the layer of the Body child, so a character can exist and be active
  // while it still counts as hidden.
  static bool Visible(const GameCharacter& character) { return character.Owner().Find("Body")->layer == 3; }
};

TEST_F(GraphSpawnSettingsTest, TwoSpawnsCountTwoUntilBothCharactersAreDressedAndShown) {
  Play("Both");
  // Both increments happen inside Play, before a frame has run: 0 + 1 + 1 = 2.
  EXPECT_EQ(Loading(), 2);
  GameCharacter* byDefinition = Item<nelva::GameCharacterListAsset>("Characters")
                                    ->GetCharacterByDefinition(Item<nelva::CharacterDefinitionAsset>("PlayerDefinition"))
                                    .Get();
  GameCharacter* chosen = spawner->GetCharacter(Item<nelva::CharacterGameItem>("Kemi")).Get();
  ASSERT_NE(byDefinition, nullptr);
  ASSERT_NE(chosen, nullptr) << "the character chosen in the config";
  // The characters are already registered at this point but stay hidden until dressed, which takes
  // the frames below.
  EXPECT_FALSE(Visible(*byDefinition));
  EXPECT_FALSE(Visible(*chosen));
  Frames(10);
  EXPECT_EQ(Loading(), 0);
  EXPECT_TRUE(Visible(*byDefinition));
  EXPECT_TRUE(Visible(*chosen));
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(GraphSpawnSettingsTest, ASpawnWhosePlaceIsNotRegisteredIsRefusedAndCountsNothing) {
  Play("Lost");
  EXPECT_TRUE(game.Logged("Load finds no scene object for NowhereId", engine::LogLevel::Error));
  Frames(5);
  // The extra frames rule out a late count, and -1 rather than 0 proves the refused spawn never
  // wrote the variable.
  EXPECT_EQ(Loading(), -1);
}

}  // namespace
