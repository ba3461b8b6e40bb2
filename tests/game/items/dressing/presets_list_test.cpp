/*
 * Checks how a presets list looks up presets by identifier, category and slot, how it draws a
 * random pack and skin colour, and which lists two character definitions share after a copy. The
 * fixture writes one catalogue of presets, defaults and colours as JSON, starts the game and hands
 * each test the resulting list. Expected results lean on the order of that catalogue, so moving an
 * entry can change what a test should see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/original_character_definition_asset.h"
#include "game/items/dressing/presets_list_asset.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::BodySlotAsset;
using nelva::CharacterDefinitionAsset;
using nelva::PresetCategoryAsset;
using nelva::PresetGameItem;
using nelva::PresetsListAsset;
using Names = std::vector<std::string>;

// Builds the JSON of a preset with type 1, the value of PresetKind, and no slots or template,
// since these tests never dress anyone.
std::string Preset(const std::string& name, const std::string& category) {
  return R"({"$type": "PresetGameItem", "$name": ")" + name + R"(", "_typeID": {"_enumValue": 1}, "_presetCategory": ")" +
         category + R"("})";
}

class PresetsListTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    // The order of the groups matters: bob comes after boots yet belongs to Hair, and headFirst
    // precedes headSecond although both cover Head. Hats is declared but no preset uses it, which
    // gives the tests an empty category.
    game.Write("assets/presets.json", R"([
      {"$type": "GameItemType", "$name": "PresetKind", "enumValue": 1},
      {"$type": "GameItemType", "$name": "DefaultKind", "enumValue": 2},
      {"$type": "GameItemType", "$name": "ColorKind", "enumValue": 3},
      {"$type": "BodySlotAsset", "$names": ["Head", "Torso", "Feet"]},
      {"$type": "PresetCategoryAsset", "$names": ["Hair", "Tops", "Shoes", "Hats"]},
      )" + Preset("bun", "Hair") + "," + Preset("curls", "Hair") +
                                          "," + Preset("tee", "Tops") + "," + Preset("boots", "Shoes") + "," +
                                          Preset("bob", "Hair") + R"(,
      {"$type": "DefaultPresetGameItem", "$name": "topDefault", "_typeID": {"_enumValue": 2}, "_slots": ["Torso"],
       "_defaultGameItem": "tee"},
      {"$type": "DefaultPresetGameItem", "$name": "headFirst", "_typeID": {"_enumValue": 2}, "_slots": ["Feet", "Head"],
       "_defaultGameItem": "bun"},
      {"$type": "DefaultPresetGameItem", "$name": "headSecond", "_typeID": {"_enumValue": 2}, "_slots": ["Head"],
       "_defaultGameItem": "curls"},
      {"$type": "ColorGameItem", "$names": ["pale", "dark"], "_typeID": {"_enumValue": 3}},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 1}, "_gameItems": ["bun", "curls", "tee", "boots", "bob"]},
        {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["topDefault", "headFirst", "headSecond"]},
        {"_typeEnum": {"_enumValue": 3}, "_gameItems": ["pale", "dark"]}
      ]},
      {"$type": "PresetsListAsset", "$name": "Presets", "_gameItemsAsset": "Catalogue", "_presetGameItemType": "PresetKind",
       "_defaultPresetType": "DefaultKind", "_skinColorsGameItemType": "ColorKind",
       "_presetCategories": ["Hair", "Tops", "Shoes"]},
      {"$type": "CharacterDefinitionAsset", "$name": "Ana", "_charType": "PLAYER_CONTROLLED",
       "_data": {"_presets": ["bun", "tee"], "_features": ["freckles"], "_skinColor": "pale"}},
      {"$type": "OriginalCharacterDefinitionAsset", "$name": "Bo", "_originalData": {"_presets": ["boots"]}}
    ])");
    // The assets must be written before the start, and the list can be fetched only after it.
    game.Start();
    presets = game.Asset<PresetsListAsset>("Presets");
  }

  // Returns a Ref so that results can be compared with the list's own handles and placed in a
  // PresetList.
  template <class T>
  Ref<T> Get(const char* name) {
    return game.Asset<T>(name);
  }

  testing_support::TestGame game;
  PresetsListAsset* presets = nullptr;
};

TEST_F(PresetsListTest, FindsPresetsByIdentifierCategoryAndSlot) {
  ASSERT_NE(presets, nullptr);
  EXPECT_EQ(presets->GetPresetGameItem("tee"), game.Asset<PresetGameItem>("tee"));
  // The colour exists as an asset, but sits in the ColorKind group, so a search of the PresetKind
  // group misses it.
  EXPECT_EQ(presets->GetPresetGameItem("pale"), nullptr) << "not in the preset group";
  EXPECT_EQ(presets->GetList().size(), 5u);

  struct Case {
    const char* slot;
    const char* preset;  ///< null: no default
  };
  // Head is covered by headFirst (bun) and headSecond (curls), and the earlier one wins. Feet
  // appears only in headFirst, so it gives bun too, though bun is a Hair preset: the default's own
  // slots decide, not the preset's category.
  for (const Case& c : {Case{"Head", "bun"}, Case{"Torso", "tee"}, Case{"Feet", "bun"}}) {
    EXPECT_EQ(presets->GetDefaultPresetForSlot(Get<BodySlotAsset>(c.slot)), Get<PresetGameItem>(c.preset)) << c.slot;
  }
  EXPECT_EQ(presets->GetDefaultPresetForSlot(nullptr), nullptr);

  nelva::PresetList* hair = presets->GetPresetsByCategory(Get<PresetCategoryAsset>("Hair"));
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(*hair, (nelva::PresetList{Get<PresetGameItem>("bun"), Get<PresetGameItem>("curls"), Get<PresetGameItem>("bob")}))
      << "in catalogue order";
  // Both sides are pointers, so this compares identity: a second call must not build a new list.
  EXPECT_EQ(presets->GetPresetsByCategory(Get<PresetCategoryAsset>("Hair")), hair) << "the cached list itself";
  EXPECT_EQ(presets->GetPresetsByCategory(Get<PresetCategoryAsset>("Hats")), nullptr) << "null, not an empty list";
}

TEST_F(PresetsListTest, DrawsOnePresetPerCategoryInOrderAndASkinColour) {
  const Names hair{"bun", "curls", "bob"};
  Names drawnHair;
  // If the three hairs are equally likely, 60 draws miss a given one with a chance of (2/3)^60,
  // about 3 in 10^11, so the final check on drawnHair practically cannot fail by bad luck.
  for (int i = 0; i < 60; ++i) {
    const Names pack = presets->GetRandomPack();
    // Stops the test here on a wrong size, because the lines below index the pack up to 2.
    ASSERT_EQ(pack.size(), 3u);
    EXPECT_NE(std::find(hair.begin(), hair.end(), pack[0]), hair.end()) << pack[0];
    EXPECT_EQ(pack[1], "tee");
    EXPECT_EQ(pack[2], "boots");
    if (std::find(drawnHair.begin(), drawnHair.end(), pack[0]) == drawnHair.end()) drawnHair.push_back(pack[0]);
    const Ref<nelva::ColorGameItem> skin = presets->GetRandomSkinColor();
    EXPECT_TRUE(skin == Get<nelva::ColorGameItem>("pale") || skin == Get<nelva::ColorGameItem>("dark"));
  }
  EXPECT_EQ(drawnHair.size(), 3u) << "every hair is drawn sometimes";

  // A category without presets is passed over rather than drawn from.
  presets->_presetCategories.push_back(Get<PresetCategoryAsset>("Hats"));
  // Hats is now a fourth category, yet the pack still has three entries.
  EXPECT_EQ(presets->GetRandomPack().size(), 3u);
}

TEST_F(PresetsListTest, DefinitionsShareTheirListsAfterCopyTo) {
  CharacterDefinitionAsset& ana = *game.Asset<CharacterDefinitionAsset>("Ana");
  auto& bo = *game.Asset<nelva::OriginalCharacterDefinitionAsset>("Bo");
  EXPECT_EQ(ana.characterType(), CharacterDefinitionAsset::CharacterType::PLAYER_CONTROLLED);
  EXPECT_EQ(bo.OriginalData().Presets(), (Names{"boots"}));
  // After this both definitions point at the same preset and feature lists, so the edits below are
  // made through one and read through the other.
  ana.CopyTo(bo);
  EXPECT_EQ(bo.characterType(), CharacterDefinitionAsset::CharacterType::PLAYER_CONTROLLED);
  EXPECT_EQ(bo.Data().SkinColor(), Get<nelva::ColorGameItem>("pale"));
  bo.Data().Presets().push_back("boots");
  ana.Data().Features().clear();
  // bun and tee came from Ana's own data; boots was pushed through Bo.
  EXPECT_EQ(ana.Data().Presets(), (Names{"bun", "tee", "boots"}));
  EXPECT_TRUE(bo.Data().Features().empty());
  EXPECT_EQ(bo.OriginalData().Presets(), (Names{"boots"})) << "the original outfit is not shared";

  auto replaced = std::make_shared<Names>(Names{"curls"});
  // Points Bo's data at another list and leaves the shared one untouched, so Ana still has her
  // three presets afterwards.
  bo.Data().PopulateWithPresets(replaced);
  EXPECT_EQ(&bo.Data().Presets(), replaced.get()) << "the list object itself, not a copy";
  EXPECT_EQ(ana.Data().Presets().size(), 3u);
}

}  // namespace
