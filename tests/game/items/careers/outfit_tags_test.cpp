/*
 * A small set of careers, presets and tags is written as JSON and loaded, and the tests check what
 * follows from it. For a dressing, the event is raised by hand with the names worn before and
 * after, and two listeners write the resulting tag requests into one shared log, so their order
 * can be compared. The other tests read the loaded assets directly: which outfit a career gives a
 * character, and which world tags are collected from the presets. The listeners are registered as
 * plain pointers after the scene is loaded and must be taken off before the fixture is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/careers/add_tag_from_outfit.h"
#include "game/items/careers/ar_tag_manager_asset.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/qz_preset_game_item.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/items/tags/tags_game_event.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using Names = std::vector<std::string>;

/// Hears both tag requests, in the order raised.
struct TagRequests {
  // One listener for one event; the verb tells the two apart in the log that they share by
  // reference.
  struct Heard : nelva::IGameEvent1Register<nelva::TagList> {
    Heard(Names& log, std::string verb) : log(log), verb(std::move(verb)) {}
    // Writes one line per request, the verb followed by the tag names in list order, such as
    // "enable TX TShared". An empty list would still leave a line with the verb alone.
    void OnEventRaised(nelva::GameEvent1<nelva::TagList>&, nelva::TagList tags) override {
      std::string line = verb;
      for (const auto& tag : *tags) line += " " + tag->Name();
      log.push_back(line);
    }
    Names& log;
    std::string verb;
  };
  // Declared before the listeners, which bind a reference to it. A copy of this struct would go on
  // writing into the log of the original.
  Names log;
  Heard enabled{log, "enable"}, withdrawn{log, "withdraw"};
};

// Careers X and Y are identified by their outfit presets of the category Outfit, one per character; Z's first
// preset is a hair, so Z is never recognised from a dressing. The presets carry world tags W1 and W2.
class OutfitTagsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    // x_nelva refers to y_nelva, which is declared further down, so names have to resolve across
    // the whole array. Career X also unlocks "plain", which is a PresetGameItem and no outfit
    // preset, and the Catalogue lists the presets in another order than X does.
    game.Write("assets/careers.json", R"([
      {"$type": "GameItemType", "$name": "Presets", "enumValue": 5},
      {"$type": "PresetCategoryAsset", "$names": ["Outfit", "Hair"]},
      {"$type": "TagAsset", "$names": ["TX", "TY", "TShared"]},
      {"$type": "ARTagAsset", "$names": ["W1", "W2"]},
      {"$type": "GameItem", "$names": ["Nelva", "Ayla"]},
      {"$type": "NVPresetGameItem", "$name": "x_nelva", "_presetCategory": "Outfit", "_availableForCharacters": ["Nelva"],
       "_tags": ["W1", "W2"], "_bodyMask": "x_mask",
       "_morphs": [{"direction": "OUTPUT_ADVANCED", "value": 0.5, "specificDatas": [{"otherPreset": "y_nelva", "selfValue": 1}]}]},
      {"$type": "NVPresetGameItem", "$name": "x_ayla", "_presetCategory": "Outfit", "_availableForCharacters": ["Ayla"]},
      {"$type": "NVPresetGameItem", "$name": "y_nelva", "_presetCategory": "Outfit", "_availableForCharacters": ["Nelva"],
       "_tags": ["W1"]},
      {"$type": "NVPresetGameItem", "$name": "hair", "_presetCategory": "Hair"},
      {"$type": "PresetGameItem", "$name": "plain", "_presetCategory": "Hair"},
      {"$type": "OutfitGameItem", "$name": "X", "_unlocked": ["x_nelva", "x_ayla", "plain"], "_tags": ["TX", "TShared"]},
      {"$type": "OutfitGameItem", "$name": "Y", "_unlocked": ["y_nelva"], "_tags": ["TY", "TShared"]},
      {"$type": "OutfitGameItem", "$name": "Z", "_unlocked": ["hair"], "_tags": ["TX"]},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 5}, "_gameItems": ["x_nelva", "plain", "x_ayla", "y_nelva", "hair"]}]},
      {"$type": "PresetsListAsset", "$name": "PresetList", "_gameItemsAsset": "Catalogue", "_presetGameItemType": "Presets"},
      {"$type": "ARTagManagerAsset", "$name": "WorldTags", "_presetsListAsset": "PresetList"},
      {"$type": "OutfitsManager", "$name": "Careers", "outfits": ["X", "Y", "Z"]},
      {"$type": "DressableEntityCompletedGameEvent", "$name": "Dressed"},
      {"$type": "TagsGameEvent", "$names": ["Enable", "Withdraw"]}
    ])");
    // The category here is what decides which presets count for recognising a career; a dressing
    // is passed on only through the event Dressed.
    game.Write("scenes/main.json", R"({"objects": [{"name": "Tagger", "components": [{"$type": "AddTagFromOutfit",
      "OnDressableEntityCompleted": {"_Event": "Dressed"}, "OnTagsActivationRequest": "Enable",
      "OnRemoveTagFromActivesRequestEvt": "Withdraw", "_manager": "Careers", "presetCategory": "Outfit"}]}]})");
    game.Start();
    game.Load("main");
    game.Asset<nelva::TagsGameEvent>("Enable")->RegisterListener(&requests.enabled);
    game.Asset<nelva::TagsGameEvent>("Withdraw")->RegisterListener(&requests.withdrawn);
  }
  // The requests are declared after the game and so destroyed before it; without this the event
  // assets would be left with pointers to dead listeners.
  void TearDown() override {
    game.Asset<nelva::TagsGameEvent>("Enable")->UnregisterListener(&requests.enabled);
    game.Asset<nelva::TagsGameEvent>("Withdraw")->UnregisterListener(&requests.withdrawn);
  }

  template <class T = nelva::GameItem>
  Ref<T> Item(const char* name) {
    return game.Asset<T>(name);
  }

  testing_support::TestGame game;
  TagRequests requests;
};

// The cases run in turn on one tagger, so each starts from the state that the previous one left.
TEST_F(OutfitTagsTest, ADressingWithdrawsTheOldCareersTagsBeforeEnablingTheNewOnes) {
  struct Case {
    Names before, after;
    Names heard;
    Names tags;
  };
  // In the first case x_nelva leads to X and y_nelva to Y, so X's tags are withdrawn first.
  // TShared belongs to both careers: in the opposite order the withdrawal would come last and take
  // away the tag just enabled. The second case passes over an unknown name. In the third no career
  // follows, and tags() still gives the list just withdrawn, so it is not a list of active tags.
  const std::vector<Case> cases = {
      {{"hair", "x_nelva"}, {"hair", "y_nelva"}, {"withdraw TX TShared", "enable TY TShared"}, {"TY", "TShared"}},
      {{}, {"unknown", "x_ayla"}, {"enable TX TShared"}, {"TX", "TShared"}},
      {{"y_nelva"}, {}, {"withdraw TY TShared"}, {"TY", "TShared"}},
      {{"hair"}, {"hair"}, {}, {}},  // Z is not told by its first preset, a hair: no career at all
  };
  auto* tagger = game.Find<nelva::AddTagFromOutfit>("Tagger");
  for (const Case& step : cases) {
    requests.log.clear();
    // No entity is passed; the two name lists are enough for the tagger.
    game.Asset<nelva::DressableEntityCompletedGameEvent>("Dressed")->Raise(nullptr, step.before, step.after);
    EXPECT_EQ(requests.log, step.heard) << step.heard.size();
    Names tags;
    for (const auto& tag : tagger->tags()) tags.push_back(tag->Name());
    EXPECT_EQ(tags, step.tags);
  }
}

TEST_F(OutfitTagsTest, CareersGiveTheOutfitOfEachCharacter) {
  const auto& X = *Item<nelva::OutfitGameItem>("X");
  EXPECT_EQ(X.GetOutfit(Item("Ayla")), Item<nelva::NVPresetGameItem>("x_ayla"));
  EXPECT_EQ(X.GetOutfit(Item("Nelva")), Item<nelva::NVPresetGameItem>("x_nelva"));
  EXPECT_EQ(X.GetOutfit(nullptr), nullptr);
  // Y has an outfit for Nelva only, so another character gets null and not a substitute.
  EXPECT_EQ(Item<nelva::OutfitGameItem>("Y")->GetOutfit(Item("Ayla")), nullptr);
  // An entry that is no outfit preset keeps its place, as none.
  const auto outfits = X.Outfits();
  // The size is asserted first because the next line reads index 2, the place of "plain" in X's
  // list.
  ASSERT_EQ(outfits.size(), 3u);
  EXPECT_EQ(outfits[2], nullptr);

  const auto& preset = *Item<nelva::NVPresetGameItem>("x_nelva");
  // SetUp writes no asset named x_mask, so a key that is set is enough for true; x_ayla has no
  // _bodyMask entry.
  EXPECT_TRUE(preset.HasBodyMask());
  EXPECT_FALSE(Item<nelva::NVPresetGameItem>("x_ayla")->HasBodyMask());
  ASSERT_EQ(preset.Morphs().size(), 1u);
  EXPECT_EQ(preset.Morphs()[0].direction, nelva::QZPresetGameItem::MorphDirection::OUTPUT_ADVANCED);
  EXPECT_EQ(preset.Morphs()[0].specificDatas[0].otherPreset, Item<nelva::QZPresetGameItem>("y_nelva"));
}

// Expected from the Catalogue: x_nelva gives W1 and W2, plain and x_ayla give nothing, y_nelva
// gives W1 again, and hair nothing. Duplicates are kept.
TEST_F(OutfitTagsTest, TheWorldTagsOfEveryPresetAreCollectedInCatalogueOrder) {
  auto* world = game.Asset<nelva::ARTagManagerAsset>("WorldTags");
  // The second pass shows that the list is rebuilt on each call; appending would give six names
  // instead of three.
  for (int pass = 0; pass < 2; ++pass) {
    world->UpdateTags();
    Names names;
    for (const auto& tag : world->_arTagsAssets) names.push_back(tag->Name());
    EXPECT_EQ(names, (Names{"W1", "W2", "W1"}));
  }
}

}  // namespace
