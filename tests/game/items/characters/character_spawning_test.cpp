// Game characters and their list, and spawning by definition and by character item.

#include <gtest/gtest.h>

#include "characters_content.h"
#include "game/items/characters/character_game_item_register.h"
#include "game/items/characters/character_game_item_spawn_handler.h"
#include "game/items/characters/game_character_list_asset.h"
#include "game/items/characters/game_character_spawner.h"

namespace characters_tests {
namespace {

using nelva::CharacterDefinitionAsset;
using nelva::CharacterGameItem;
using nelva::GameCharacter;
using Type = CharacterDefinitionAsset::CharacterType;

class CharacterSpawningTest : public CharactersTest {
 protected:
  void SetUp() override {
    // Follower carries the handler that listens for CharacterChanged and passes the change to the
    // spawner. The last test turns this object off to silence it.
    Start(R"({"name": "Follower", "components": [{"$type": "CharacterGameItemSpawnHandler", "_charSpawnerAsset": "Spawner",
              "_OnCurrentCharacterChangedEvt": {"_Event": "CharacterChanged"}}]})",
          R"([{"$type": "CharacterGameItemGameEvent", "$name": "CharacterChanged"}])");
    list = game.Asset<nelva::GameCharacterListAsset>("Characters");
  }
  // Spawns from the hero template with the given definition. The character is returned at once,
  // while async being true says that the witness hears of it later, once it is dressed. Frames
  // must run before the witness has anything to show.
  GameCharacter* ByDefinition(const char* definition) {
    bool async = false;
    auto* spawnerAsset = game.Asset<nelva::GameCharacterSpawner>("ByDefinition");
    GameCharacter* made =
        spawnerAsset
            ->SpawnCharacter(game.Asset<engine::Template>("characters/hero"), game.Asset<CharacterDefinitionAsset>(definition),
                             engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), nullptr, {witness, &Witness::Spawned}, async)
            .Get();
    EXPECT_TRUE(async);
    return made;
  }
  // In these tests layer 3 means shown and layer 9 hidden.
  int BodyLayer(GameCharacter* character) { return character->Owner().Find("Body")->layer; }

  nelva::GameCharacterListAsset* list = nullptr;
};

TEST_F(CharacterSpawningTest, ASpawnedCharacterIsHiddenUntilShownAndReportedOnceDressed) {
  GameCharacter* hero = ByDefinition("PlayerDefinition");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(BodyLayer(hero), 9) << "hidden before it dresses";
  EXPECT_TRUE(witness->dressed.empty());
  // Dressing takes frames, so the witness is empty before this line and has exactly one report
  // after it.
  Frames(10);
  ASSERT_EQ(witness->dressed.size(), 1u);
  EXPECT_EQ(witness->dressed[0].Get(), hero->DressablePlugin().Get());
  EXPECT_TRUE(hero->DressablePlugin()->DressedWith({"cap"}));
  EXPECT_EQ(BodyLayer(hero), 9) << "dressing does not show it";
  hero->SetVisible(true);
  EXPECT_EQ(BodyLayer(hero), 3);
  // The cap was put on while the body was hidden, so SetVisible must reach worn objects as well as
  // the body.
  engine::SceneObject* cap = hero->Owner().Find("Dress/cap");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->layer, 3) << "what it wears shows with the body";
  hero->SetVisible(false);
  EXPECT_EQ(cap->layer, 9) << "and hides with it";
  hero->SetVisible(true);
  EXPECT_EQ(hero->characterType(), Type::PLAYER_CONTROLLED);
  EXPECT_EQ(hero->CharacterDefinition().Get(), game.Asset<CharacterDefinitionAsset>("PlayerDefinition"));

  // Starts as true so that the check below proves the call wrote false.
  bool async = true;
  EXPECT_FALSE(game.Asset<nelva::GameCharacterSpawner>("ByDefinition")
                   ->SpawnCharacter(nullptr, nullptr, {}, {1, 0, 0, 0}, nullptr, {}, async));
  EXPECT_FALSE(async) << "no template, nothing spawned";
}

TEST_F(CharacterSpawningTest, TheListHoldsEnabledCharactersInEnableOrderAndFindsThemByKindAndDefinition) {
  GameCharacter* first = ByDefinition("PlayerDefinition");
  GameCharacter* ai = ByDefinition("Definition");
  GameCharacter* second = ByDefinition("PlayerDefinition");
  // The position counts only characters of the asked kind: the AI one enabled between the two
  // players is skipped, so position 1 is the second player and position 2 is past the end.
  EXPECT_EQ(list->GetCharacterByType(Type::PLAYER_CONTROLLED).Get(), first);
  EXPECT_EQ(list->GetCharacterByType(Type::PLAYER_CONTROLLED, 1).Get(), second);
  EXPECT_EQ(list->GetCharacterByType(Type::PLAYER_CONTROLLED, 2).Get(), nullptr);
  EXPECT_EQ(list->GetCharacterByType(Type::AI).Get(), ai);
  EXPECT_EQ(list->GetCharacterByDefinition(game.Asset<CharacterDefinitionAsset>("Definition")).Get(), ai);

  first->Owner().SetActive(false);
  EXPECT_EQ(list->GetCharacterByType(Type::PLAYER_CONTROLLED).Get(), second) << "a disabled one is never found";
  // Enabling appends, so the order is now ai, second, first, and among the players the first one
  // has moved to position 1.
  first->Owner().SetActive(true);
  EXPECT_EQ(list->GetCharacterByType(Type::PLAYER_CONTROLLED, 1).Get(), first) << "re-enabled, it comes last";
  EXPECT_EQ(list->items.size(), 3u);
}

TEST_F(CharacterSpawningTest, AnItemIsSpawnedOnceAndThenReusedReplacedAndReportedAtOnce) {
  bool async = false;
  GameCharacter* nelva = Spawn("Nelva", &async);
  ASSERT_NE(nelva, nullptr);
  EXPECT_TRUE(async);
  Frames(10);
  ASSERT_EQ(witness->dressed.size(), 1u);
  EXPECT_EQ(spawner->GetCharacter(Item<CharacterGameItem>("Nelva")).Get(), nelva);
  EXPECT_EQ(game.Asset<nelva::CharacterGameItemRegisterAsset>("Live")->GetCharacter(Item<CharacterGameItem>("Nelva")).Get(),
            nelva);

  // Switched off to show that asking for the same item again wakes the existing character instead
  // of making another.
  nelva->Owner().SetActive(false);
  engine::SceneObject* holder = game.FindObject("Holder");
  GameCharacter* again = spawner
                             ->SpawnCharacter(Item<CharacterGameItem>("Nelva"), engine::Vector3(1, 2, 3),
                                              engine::Quaternion(1, 0, 0, 0), holder, {witness, &Witness::Spawned}, async)
                             .Get();
  EXPECT_EQ(again, nelva);
  EXPECT_FALSE(async);
  // No frame has run since the second request, so this report came from within the call. The
  // character is already dressed and there is nothing to wait for.
  EXPECT_EQ(witness->dressed.size(), 2u) << "reported at once";
  EXPECT_TRUE(nelva->Owner().ActiveSelf());
  EXPECT_EQ(nelva->Owner().Parent(), holder);
  EXPECT_EQ(nelva->Owner().Position(), engine::Vector3(1, 2, 3));
}

TEST_F(CharacterSpawningTest, ASpawnThatMadeNoCharacterIsNotRecordedAndIsTriedAgain) {
  bool async = false;
  // This item yields no character without a template being passed in. The failure is logged, and
  // neither the record nor the witness gets an entry.
  EXPECT_EQ(Spawn("Ghostly", &async), nullptr);
  EXPECT_TRUE(game.Logged("template to instantiate", engine::LogLevel::Error));
  EXPECT_TRUE(spawner->_spawnedCharacters.empty());
  EXPECT_TRUE(witness->dressed.empty());
  // With a template given, the item spawns now.
  GameCharacter* made = spawner
                            ->SpawnCharacter(game.Asset<engine::Template>("characters/hero"), Item<CharacterGameItem>("Ghostly"),
                                             {}, {1, 0, 0, 0}, nullptr, {witness, &Witness::Spawned}, async)
                            .Get();
  EXPECT_NE(made, nullptr);
  EXPECT_TRUE(async);
}

TEST_F(CharacterSpawningTest, TheCurrentCharacterIsTheSavedOneOrTheDefaultAndFollowsTheChangedEvent) {
  auto* saved = game.Asset<SavedCharacter>("Saved");
  EXPECT_EQ(spawner->CurrentCharacter().Get(), Item<CharacterGameItem>("Nelva"));
  // A saved identifier that matches no character falls back to the default, Nelva.
  saved->current = "nobody";
  EXPECT_EQ(spawner->CurrentCharacter().Get(), Item<CharacterGameItem>("Nelva"));

  // The event reaches the spawner through Follower's handler, which changes the saved identifier,
  // and CurrentCharacter then reads it back.
  game.Asset<nelva::CharacterGameItemGameEvent>("CharacterChanged")->Raise(Item<CharacterGameItem>("Kemi"));
  EXPECT_EQ(saved->current, "Kemi");
  EXPECT_EQ(spawner->CurrentCharacter().Get(), Item<CharacterGameItem>("Kemi"));
  Spawn(nullptr);
  EXPECT_NE(spawner->GetCharacter(Item<CharacterGameItem>("Kemi")).Get(), nullptr) << "no item: the current one";

  // With its object inactive the handler is not listening, so raising Nelva leaves Kemi saved.
  game.FindObject("Follower")->SetActive(false);
  game.Asset<nelva::CharacterGameItemGameEvent>("CharacterChanged")->Raise(Item<CharacterGameItem>("Nelva"));
  EXPECT_EQ(saved->current, "Kemi") << "a disabled handler does not hear it";
}

}  // namespace
}  // namespace characters_tests
