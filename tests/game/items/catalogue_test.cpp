/*
 * Checks a small item catalogue, built from JSON, through its lookups by identifier and by kind,
 * its start-up component and an event that carries an item. The fixture writes the assets and the
 * scene, starts the game and then fetches the catalogue that the lookup tests share. Only the
 * start-up test loads the scene. The log serves as evidence too, so some checks depend on which
 * lines were written and how many.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/items/catalogue/color_game_item.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/items/catalogue/game_items_initializer.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::ColorGameItem;
using nelva::GameItem;
using nelva::GameItemsAsset;
using nelva::GameItemType;

class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    // "x" has kind 1 as its own type but is listed in the groups of kind 1 and kind 2, which tells
    // a search by group from one by the item's type. Careers is a kind with no group, for the
    // empty results.
    game.Write("assets/items.json", R"([
      {"$type": "GameItemType", "$name": "Presets", "enumValue": 1},
      {"$type": "GameItemType", "$name": "Colors", "enumValue": 2},
      {"$type": "GameItemType", "$name": "Careers", "enumValue": 4},
      {"$type": "GameItem", "$name": "hat", "_typeID": {"_enumValue": 1}},
      {"$type": "GameItem", "$name": "x", "_typeID": {"_enumValue": 1}},
      {"$type": "ColorGameItem", "$name": "red", "_typeID": {"_enumValue": 2}, "_colorValue": [1, 0, 0, 1]},
      {"$type": "ColorGameItem", "$name": "blue", "_typeID": {"_enumValue": 2}, "_colorValue": "#0000FF"},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 1}, "_gameItems": ["hat", "x"]},
        {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["red", "x", "blue"]}
      ]},
      {"$type": "GameItemEvtGameEvent", "$name": "Unlock", "arg0": "hat"}
    ])");
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "Items", "components": [{"$type": "GameItemsInitializer", "_gameItemsAsset": "Catalogue"}]},
      {"name": "Bare", "components": [{"$type": "GameItemsInitializer"}]}
    ]})");
    // Both writes come before Start, and the catalogue is fetched after it. The fixture keeps a
    // plain pointer and does not own the asset.
    game.Start();
    catalogue = game.Asset<GameItemsAsset>("Catalogue");
  }

  Ref<GameItemType> Kind(const char* name) { return game.Asset<GameItemType>(name); }

  testing_support::TestGame game;
  GameItemsAsset* catalogue = nullptr;
};

TEST_F(CatalogueTest, LooksItemsUpByIdentifierTakingTheFirstItemOfThatName) {
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->GetGameItem<GameItem>("hat"), game.Asset<GameItem>("hat"));
  ColorGameItem* red = catalogue->GetGameItem<ColorGameItem>("red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->ColorValue(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(red->GameItemID(), "red");
  // The item was written with just the number 2, yet it must equal the Colors asset, whose
  // enumValue is 2.
  EXPECT_TRUE(red->TypeID().Equals(Ref<nelva::AssetValue>(Kind("Colors"))));

  // An identifier that no item bears, a name that differs only in case, an item of another class.
  EXPECT_EQ(catalogue->GetGameItem<GameItem>("nobody"), nullptr);
  EXPECT_EQ(catalogue->GetGameItem<GameItem>("Hat"), nullptr);
  // A wrong class gives null here, whereas GetListByType throws for it.
  EXPECT_EQ(catalogue->GetGameItem<ColorGameItem>("hat"), nullptr);
  // "x" is first met in the presets; a colour group listing it too does not make it a colour.
  EXPECT_EQ(catalogue->GetGameItem<ColorGameItem>("x"), nullptr);

  // By kind: only groups of that kind are searched.
  EXPECT_EQ(catalogue->GetGameItem<GameItem>("red", Kind("Presets")), nullptr);
  // The group's kind decides: "x" is found under Colors although its own type number is 1.
  EXPECT_EQ(catalogue->GetGameItem<GameItem>("x", Kind("Colors")), game.Asset<GameItem>("x"));
  EXPECT_EQ(catalogue->GetGameItem<GameItem>("hat", Kind("Careers")), nullptr);
  EXPECT_TRUE(catalogue->GameItems()[1].HasGameItem("blue"));
  EXPECT_FALSE(catalogue->GameItems()[1].HasGameItem("hat"));
}

TEST_F(CatalogueTest, ListsTheFirstGroupOfAKindAndFailsOnAnItemOfAnotherClass) {
  // The result is an optional, so a kind without a group (Careers, below) can be told from a group
  // that is there. The items keep the order of the group.
  auto colours = catalogue->GetListByType<GameItem>(Kind("Colors"));
  ASSERT_TRUE(colours.has_value());
  std::vector<std::string> names;
  for (const Ref<GameItem>& item : *colours) names.push_back(item->GameItemID());
  EXPECT_EQ(names, (std::vector<std::string>{"red", "x", "blue"}));

  EXPECT_FALSE(catalogue->GetListByType<GameItem>(Kind("Careers")).has_value());
  // "x" in the colour group is a plain GameItem, so one misfit fails the whole list.
  EXPECT_THROW(catalogue->GetListByType<ColorGameItem>(Kind("Colors")), nelva::GameItemCastError);
  EXPECT_EQ(engine::Ref<GameItemType>(Kind("Presets"))->enumValue, 1);
  EXPECT_EQ(&catalogue->GameItems()[0].TypeEnum().GetEnumType(), &engine::TypeOf<GameItemType>());
}

TEST_F(CatalogueTest, TheStartUpItemFinishesWithinItsOwnInitWithOrWithoutACatalogue) {
  game.Load("main");
  auto* initializer = game.Find<nelva::GameItemsInitializer>("Items");
  ASSERT_NE(initializer, nullptr);
  // No frame runs between this call and the checks, so both log lines must come from Init itself.
  initializer->Init();
  EXPECT_TRUE(game.Logged("Items started init"));
  EXPECT_TRUE(game.Logged("Items finished init"));

  // Without a catalogue the item says so and still finishes, so that its wave goes on.
  game.Find<nelva::GameItemsInitializer>("Bare")->Init();
  EXPECT_TRUE(game.Logged("has no catalogue to start", engine::LogLevel::Error));
  EXPECT_TRUE(game.Logged("Bare finished init"));
}

TEST_F(CatalogueTest, TheItemEventRaisesItsStoredItemAndThenWritesAnEmptyLine) {
  struct Heard : nelva::IGameEvent1Register<Ref<GameItem>> {
    void OnEventRaised(nelva::GameEvent1<Ref<GameItem>>&, Ref<GameItem> item) override { items.push_back(item); }
    std::vector<Ref<GameItem>> items;
  } heard;
  auto* unlock = game.Asset<nelva::GameItemEvtGameEvent>("Unlock");
  unlock->RegisterListener(&heard);
  // Counted just before the raise, so that the one extra line can only be its own.
  const std::size_t before = game.Lines().size();
  // Without an argument the event sends its stored arg0, "hat".
  unlock->Raise();
  ASSERT_EQ(heard.items.size(), 1u);
  EXPECT_EQ(heard.items[0], Ref<GameItem>(game.Asset<GameItem>("hat")));
  ASSERT_EQ(game.Lines().size(), before + 1);
  EXPECT_EQ(game.Lines().back().text, "");

  unlock->Raise(Ref<GameItem>(game.Asset<GameItem>("x")));  // an explicit raise writes nothing
  EXPECT_EQ(heard.items.size(), 2u);
  EXPECT_EQ(game.Lines().size(), before + 1);
  EXPECT_EQ(unlock->ArgumentLabel(0), "gameItem");
  // The listener lives on this test's stack, so it is taken off the event before it goes out of
  // scope.
  unlock->UnregisterListener(&heard);
}

}  // namespace
