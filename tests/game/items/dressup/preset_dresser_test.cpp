/*
 * Runs a dressing screen inside a small test game and checks what it lists, what a press puts on
 * the character, and how entries travel between a list and the pool. The fixture writes JSON,
 * starts the game, marks presets available, loads the scenes and orders the first dressing, in
 * that order. Dressing and refilling take several frames, so a test acts, lets frames pass and
 * then reads the result. Opening another category hands the entries of the closed one back to the
 * pool.
 */
#include "game/items/dressup/preset_dresser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dressing/dressing_content.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/dressing/presets_list_asset.h"
#include "game/items/dressup/nv_presets_scroll.h"
#include "game/items/dressup/preset_button_pool.h"

namespace dressup_tests {
namespace {

using dressing_tests::Names;
using engine::Ref;
using nelva::PresetScrollItem;

/// The dressing tests' wardrobe and character, and beside them the preset test screen with two categories: the
/// clothes (every preset of the wardrobe) and an empty one. The entries come from a pool.
class PresetDresserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  // The main scene, the Clothes category, the Presets list and the character are not written
  // below: they come from WriteWardrobe, which must run before the loads and lookups that name
  // them.
  void SetUp() override {
    dressing_tests::WriteWardrobe(game);
    game.Write("assets/screen.json", R"([
      {"$type": "PresetCategoryAsset", "$name": "Shoes"},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability"},
      {"$type": "Texture", "$name": "Thumb"}])");
    game.Write("templates/screen/entry.json", R"({"name": "Entry", "components": [
      {"$type": "RectTransform", "sizeDelta": [100, 100]}, {"$type": "LayoutElement", "preferredWidth": 100},
      {"$type": "NelvaTeam.UI.PresetScrollItem", "_textName": ".", "_img": "./Picture"}, {"$type": "Text"},
      {"$type": "Button", "onClick": [{"target": ".", "method": "Pressed"}]}],
      "children": [{"name": "Picture", "components": [{"$type": "RectTransform"}, {"$type": "RawImage"}]}]})");
    // Builds one category canvas. Object name and paths come from the same argument, so they
    // agree: for Shoes, content becomes Screen/Shoes/Content. Both canvases name the one pool on
    // Screen.
    auto canvas = [](const std::string& name) {
      const std::string at = "Screen/" + name;
      return R"({"name": ")" + name + R"(", "components": [
        {"$type": "RectTransform", "sizeDelta": [400, 100]},
        {"$type": "ScrollRect", "content": ")" +
             at + R"(/Content", "viewport": ")" + at + R"(", "vertical": false, "inertia": false},
        {"$type": "NVPresetsScroll", "_container": ")" +
             at + R"(/Content", "_listItemTemplate": "screen/entry", "_scrollArea": ")" + at + R"(", "_layoutGroup": ")" + at +
             R"(/Content", "_contentSizeFitter": ")" + at + R"(/Content",
         "_pool": "Screen", "_PresetDresser": "Screen", "_minItemsToScroll": 0},
        {"$type": "PresetScrollFiller", "scroll": ")" +
             at + R"("}],
       "children": [{"name": "Content", "components": [
         {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5]},
         {"$type": "HorizontalLayoutGroup", "childForceExpandWidth": false},
         {"$type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]}]})";
    };
    game.Write("scenes/screen.json", R"({"objects": [
      {"name": "Screen", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"},
        {"$type": "PresetButtonPool", "_listItemTemplate": "screen/entry"},
        {"$type": "PresetDresser", "_finishDressingEvt": {"_Event": "Finished"}, "_content": "Screen",
         "_presetsListAsset": "Presets", "resetButton": "Screen/Reset", "_gameItemAvailability": "Availability",
         "_initialCategory": "Clothes",
         "_canvases": [{"main": "Screen/Clothes", "scroll": "Screen/Clothes", "category": "Clothes",
                        "presetScrollFiller": "Screen/Clothes"},
                       {"main": "Screen/Shoes", "scroll": "Screen/Shoes", "category": "Shoes",
                        "presetScrollFiller": "Screen/Shoes"}]}],
       "children": [)" + canvas("Clothes") +
                                         "," + canvas("Shoes") + R"(, {"name": "Reset"}]}]})");
    game.Start();
    availability = game.Asset<nelva::GameItemAvailabilityAsset>("Availability");
    for (const char* id : {"hat", "cap", "shirt", "jeans"})
      availability->SetGameItemAvailable(game.Asset<nelva::GameItem>(id), true);
    game.Load("main");
    game.Load("screen", engine::LoadSceneMode::Additive);
    entity = game.Find<nelva::DressableEntity>("Character");
    dresser = game.Find<nelva::PresetDresser>("Screen");
    // Starts the first dressing. The dresser adopts the finished outfit, hat and shirt, as the one
    // Reset returns to, so the frames that follow must be enough for it to end.
    entity->Load({});
    Frames(20);
  }

  void Frames(int n) { game.Frame(n); }
  // Keeps the list order, so comparisons check that too. The canvas must exist in the scene, since
  // the lookup result is used unchecked.
  Names Shown(const char* canvas) {
    Names names;
    for (const Ref<PresetScrollItem>& entry : game.Find<nelva::NVPresetsScroll>(std::string("Screen/") + canvas)->ListItems()) {
      names.push_back(entry->Item()->Name());
    }
    return names;
  }
  Names Worn() {
    Names names;
    nelva::PresetDresser::GetCurrentPresets(entity->CurrentPresets(), names);
    return names;
  }
  bool ResetShown() { return game.FindObject("Screen/Reset")->ActiveSelf(); }

  testing_support::TestGame game;
  nelva::GameItemAvailabilityAsset* availability = nullptr;
  nelva::DressableEntity* entity = nullptr;
  nelva::PresetDresser* dresser = nullptr;
};

TEST_F(PresetDresserTest, ListsTheAvailablePresetsOfACopyAndLeavesTheCatalogueWhole) {
  EXPECT_EQ(Shown("Clothes"), (Names{"hat", "cap", "shirt", "jeans"}));
  EXPECT_TRUE(game.FindObject("Screen/Clothes")->ActiveSelf());
  EXPECT_FALSE(game.FindObject("Screen/Shoes")->ActiveSelf());
  const nelva::PresetList* cached =
      game.Asset<nelva::PresetsListAsset>("Presets")->GetPresetsByCategory(game.Asset<nelva::PresetCategoryAsset>("Clothes"));
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->size(), 12u) << "the catalogue's own list keeps the presets that are not available";
  EXPECT_EQ(dresser->initialPresets, (Names{"hat", "shirt"})) << "adopted when its first dressing finished";
}

TEST_F(PresetDresserTest, PressesDressOnlyAReadyCharacterAndResetPutsBackTheFirstOutfit) {
  // Calls Pressed directly, without a click through the button. A name that is not listed presses
  // nothing and reports nothing, so a misspelt id shows up in the later checks.
  auto press = [&](const char* id) {
    for (const Ref<PresetScrollItem>& entry : game.Find<nelva::NVPresetsScroll>("Screen/Clothes")->ListItems()) {
      if (entry->Item()->Name() == id) entry->Pressed();
    }
  };
  // No frame passes between the two presses, so the cap's dressing is still under way when the
  // jeans are asked for. Afterwards the cap has replaced the hat.
  press("cap");
  press("jeans");  // the cap is loading: refused
  Frames(20);
  EXPECT_EQ(Worn(), (Names{"shirt", "cap"}));
  dresser->CheckPresets();
  EXPECT_TRUE(ResetShown());

  // The button goes at once, while the outfit needs the frames below to change back. The message
  // is logged at error level even when the reset works.
  dresser->Reset();
  EXPECT_FALSE(ResetShown());
  EXPECT_TRUE(game.Logged("Verificar si el reset funciona correctamente", engine::LogLevel::Error));
  Frames(20);
  EXPECT_EQ(Worn(), (Names{"hat", "shirt"}));

  // Back to the first outfit by dressing: the same presets in another order count as the same.
  press("cap");
  Frames(20);
  press("hat");
  Frames(20);
  // By the same replacement the list now runs shirt, hat against hat, shirt at the start; a
  // comparison by position would leave the button up.
  dresser->CheckPresets();
  EXPECT_FALSE(ResetShown());
}

TEST_F(PresetDresserTest, ACategoryChangeReturnsEntriesToThePoolAndTheNextFillReusesThem) {
  const Names before = Shown("Clothes");
  // A copy, not a reference: these entries must outlast the emptying of the list to be compared
  // with those of the next fill.
  std::vector<Ref<PresetScrollItem>> entries = game.Find<nelva::NVPresetsScroll>("Screen/Clothes")->ListItems();
  dresser->SetCategory(game.Asset<nelva::PresetCategoryAsset>("Clothes"));  // already open: nothing changes
  EXPECT_EQ(Shown("Clothes"), before);

  dresser->SetCategory(game.Asset<nelva::PresetCategoryAsset>("Shoes"));
  Frames(3);
  EXPECT_TRUE(Shown("Clothes").empty());
  auto* pool = game.Find<nelva::PresetButtonPool>("Screen");
  EXPECT_EQ(pool->_availableItems.size(), 4u);
  EXPECT_FALSE(entries[0]->Owner().ActiveSelf());

  dresser->SetCategory(game.Asset<nelva::PresetCategoryAsset>("Clothes"));
  Frames(3);
  ASSERT_EQ(Shown("Clothes"), before);
  const std::vector<Ref<PresetScrollItem>>& again = game.Find<nelva::NVPresetsScroll>("Screen/Clothes")->ListItems();
  // Given back as 0, 1, 2, 3 and taken as 3, 2, 1, 0: the objects change places while the names
  // keep their order.
  EXPECT_EQ(again[0], entries[3]) << "the last one given back comes out first";
  EXPECT_EQ(again[3], entries[0]);
  EXPECT_TRUE(pool->_availableItems.empty());
}

TEST_F(PresetDresserTest, AReusedEntryShowsOnlyItsNewPresetsPicture) {
  const Names order = Shown("Clothes");
  game.Asset<nelva::PresetGameItem>(order[0])->_thumbnail = engine::AssetReference("Thumb");
  // Names the entries whose picture has a texture. One left over from an earlier use would add a
  // second name.
  auto pictured = [this] {
    Names names;
    for (const Ref<PresetScrollItem>& entry : game.Find<nelva::NVPresetsScroll>("Screen/Clothes")->ListItems()) {
      if (entry->Owner().Find("Picture")->GetComponent<engine::ui::RawImage>()->texture) names.push_back(entry->Item()->Name());
    }
    return names;
  };
  // Each refill takes the pooled entries back in the other order: the entry that showed the picture shows another.
  for (int refill = 0; refill < 2; ++refill) {
    // The first refill shows hat on entry 3, the second on entry 0, while entry 3 moves on to
    // jeans. It takes both rounds to see an entry that had a picture receive a preset without one.
    dresser->SetCategory(game.Asset<nelva::PresetCategoryAsset>("Shoes"));
    Frames(3);
    dresser->SetCategory(game.Asset<nelva::PresetCategoryAsset>("Clothes"));
    Frames(3);
    EXPECT_EQ(pictured(), (Names{order[0]})) << "refill " << refill;
  }
  EXPECT_EQ(engine::AssetReference("Thumb").LoadCount(), 1);
}

}  // namespace
}  // namespace dressup_tests
