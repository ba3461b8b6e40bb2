/*
 * Checks the localization keys that environments, hot spots and travel items build from their
 * identifiers, and the label component that asks a hot spot for one of them. A key is a fixed
 * prefix, the identifier and at times a suffix, built on first request and then kept, so the order
 * of changing an identifier and asking for a key matters. Some items come from the JSON written in
 * SetUp, others are plain local objects without an asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/items/tags/tag_asset.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/item_game_item.h"
#include "game/items/travel/nv_hotspot_localized_text.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using nelva::EnvironmentGameItem;
using nelva::HotSpotGameItem;
using nelva::ItemGameItem;

class TravelItemsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("assets/travel.json", R"([
      {"$type": "TagAsset", "$names": ["Career", "Savanna", "Collider", "Night"]},
      {"$type": "EnvironmentGameItem", "$name": "Paris", "id": "paris", "localizationId": "Old Paris",
       "name": "Paris", "campSceneName": "paris_camp", "boardSceneName": "paris_board",
       "_tags": ["Savanna"], "characterRotation": [0, 0, 0, 1]},
      {"$type": "HotSpotGameItem", "$name": "Bridge", "id": "old bridge", "_environmentGameItem": "Paris",
       "_tags": ["Career", "Savanna", "Collider", "Night"]},
      {"$type": "ItemGameItem", "$name": "Map", "id": "old  rusty map", "environment": "Paris"}
    ])");
    game.Write("scenes/main.json", R"({"objects": []})");
    game.Start();
  }

  testing_support::TestGame game;
};

TEST_F(TravelItemsTest, KeysFollowTheirFormatsAndAreBuiltOnce) {
  auto* paris = game.Asset<EnvironmentGameItem>("Paris");
  auto* bridge = game.Asset<HotSpotGameItem>("Bridge");
  auto* map = game.Asset<ItemGameItem>("Map");
  ASSERT_TRUE(paris && bridge && map);

  EXPECT_EQ(paris->GetNameKey(), "TITLETEXT_Old Paris");  // case and blanks kept
  EXPECT_EQ(bridge->localizationId(), "OLD BRIDGE");
  // The identifier is upper-cased, its blank becomes an underscore and the prefix goes in front;
  // the localizationId getter above keeps the blank.
  EXPECT_EQ(bridge->GetNameKey(), "TITLETEXT_OLD_BRIDGE");
  EXPECT_EQ(bridge->GetShortDescriptionKey(), "LABELTEXT_OLD_BRIDGE_INFO_SHORT");
  EXPECT_EQ(bridge->GetDescriptionKey(), "LABELTEXT_OLD_BRIDGE_INFO");
  EXPECT_EQ(map->GetNameKey(), "LABELTEXT_OLD__RUSTY_MAP");  // one underscore a blank
  EXPECT_EQ(map->GetDescriptionKey(), "LABELTEXT_OLD__RUSTY_MAP_DESCRIPTION");
  // Accented letters are upper-cased too, by no language's rules (a plain "I", never a dotted one).
  HotSpotGameItem island;
  // Accented letters take more than one byte in UTF-8, so upper-casing byte by byte would leave
  // them small.
  island.id = "île fixe";
  EXPECT_EQ(island.GetNameKey(), "TITLETEXT_ÎLE_FIXE");
  ItemGameItem dessert;
  dessert.id = "crème brûlée";
  EXPECT_EQ(dessert.GetNameKey(), "LABELTEXT_CRÈME_BRÛLÉE");

  // The caches keep the keys: the identifier may change, the keys do not follow...
  bridge->id = "new bridge";
  paris->localizationId = "London";
  EXPECT_EQ(bridge->GetNameKey(), "TITLETEXT_OLD_BRIDGE");
  EXPECT_EQ(bridge->GetDescriptionKey(), "LABELTEXT_OLD_BRIDGE_INFO");
  EXPECT_EQ(paris->GetNameKey(), "TITLETEXT_Old Paris");
  // ...until the asset is enabled again, which forgets the two description keys but not the name key.
  static_cast<engine::Asset*>(bridge)->OnEnabled();
  // The item now answers with keys of two identifiers at once: the name from old bridge, the
  // descriptions from new bridge.
  EXPECT_EQ(bridge->GetNameKey(), "TITLETEXT_OLD_BRIDGE");
  EXPECT_EQ(bridge->GetDescriptionKey(), "LABELTEXT_NEW_BRIDGE_INFO");
  EXPECT_EQ(bridge->GetShortDescriptionKey(), "LABELTEXT_NEW_BRIDGE_INFO_SHORT");
}

TEST_F(TravelItemsTest, TagsAreCopiesAndTheFieldsLoad) {
  auto* paris = game.Asset<EnvironmentGameItem>("Paris");
  auto* bridge = game.Asset<HotSpotGameItem>("Bridge");
  auto tags = bridge->Tags();
  ASSERT_EQ(tags.size(), 4u);
  EXPECT_EQ(tags.back()->Name(), "Night");
  // Clearing this list must leave the item's own four tags alone.
  tags.clear();
  EXPECT_EQ(bridge->Tags().size(), 4u);
  EXPECT_EQ(bridge->EnvironmentGameItem().Get(), paris);
  EXPECT_EQ(paris->CampSceneName(), "paris_camp");
  EXPECT_EQ(paris->BoardSceneName(), "paris_board");
  EXPECT_EQ(game.Asset<ItemGameItem>("Map")->Environment().Get(), paris);
}

TEST_F(TravelItemsTest, AnItemWithoutIdentifierBuildsEmptyKeys) {
  HotSpotGameItem blank;
  EXPECT_EQ(blank.GetNameKey(), "TITLETEXT_");
  ItemGameItem item;
  // Prefix and suffix meet around the empty identifier, which leaves two underscores in a row.
  EXPECT_EQ(item.GetDescriptionKey(), "LABELTEXT__DESCRIPTION");
}

// No fixture here, so the test registers the types and builds its own game; the types must be
// known before the JSON that names them is read.
TEST(HotspotLocalizedText, AsksForTheKeyOfItsKind) {
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  game.Write("assets/travel.json", R"([{"$type": "HotSpotGameItem", "$name": "Lion", "id": "lion"}])");
  game.Write("scenes/main.json", R"({"objects": [{"name": "Label", "components": [
    {"$type": "NVHotspotLocalizedText", "_hotSpotGameItem": "Lion", "_descKey": "ShortDesc"}]}]})");
  game.Start();
  game.Load("main");
  auto* text = game.Find<nelva::NVHotspotLocalizedText>("Label");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetKey(), "LABELTEXT_LION_INFO_SHORT");
  // The field is read at each request: changing it on the loaded label switches the key from short
  // to full without a reload.
  text->_descKey = nelva::NVHotspotLocalizedText::DescriptionKey::FullDesc;
  EXPECT_EQ(text->GetKey(), "LABELTEXT_LION_INFO");
  text->_descKey = nelva::NVHotspotLocalizedText::DescriptionKey::Name;
  EXPECT_EQ(text->GetKey(), "TITLETEXT_LION");
}

}  // namespace
