// The game's own careers, as authored: the rules that the unlock flow and the careers service count on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/item_game_item.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::GameItem;

class CareerContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    const std::filesystem::path source = NELVA_CONTENT_DIR;
    for (const char* folder : {"assets", "templates", "resources"}) game.CopyContent(source, folder);
    game.Start();
  }

  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (const Ref<engine::Asset>& asset : game.Engine().assets.All()) {
      if (auto* typed = dynamic_cast<T*>(asset.Get())) found.push_back(typed);
    }
    return found;
  }

  testing_support::TestGame game;
};

TEST_F(CareerContentTest, HotspotsItemsAndOutfitPresetsAreLockedByDefaultAndCareersAreNot) {
  ASSERT_FALSE(All<nelva::HotSpotGameItem>().empty());
  for (const auto* hotspot : All<nelva::HotSpotGameItem>()) EXPECT_FALSE(hotspot->AvailableByDefault()) << hotspot->Name();
  for (const auto* item : All<nelva::ItemGameItem>()) EXPECT_FALSE(item->AvailableByDefault()) << item->Name();
  // A career that is not available by default is never tested, so its outfits would never unlock.
  for (const auto* career : All<nelva::OutfitGameItem>()) {
    EXPECT_TRUE(career->AvailableByDefault()) << career->Name();
    for (const Ref<GameItem>& preset : career->Unlocked()) EXPECT_FALSE(preset->AvailableByDefault()) << preset->Name();
  }
}

TEST_F(CareerContentTest, TheStarterComesFirstAndEveryLaterCareerNeedsMoreOfAllTheHotspots) {
  const auto managers = All<nelva::OutfitsManager>();
  ASSERT_EQ(managers.size(), 1u);
  const auto& careers = managers.front()->Outfits();
  ASSERT_GE(careers.size(), 2u);
  EXPECT_EQ(careers.front()->Name(), "career_startup");
  EXPECT_EQ(careers.front()->Num(), 0);
  EXPECT_EQ(managers.front()->_starterOutfit, careers.front());

  std::vector<Ref<GameItem>> hotspots;
  for (auto* hotspot : All<nelva::HotSpotGameItem>()) hotspots.emplace_back(hotspot);
  for (std::size_t i = 1; i < careers.size(); ++i) {
    const nelva::OutfitGameItem& career = *careers[i];
    EXPECT_GT(career.Num(), careers[i - 1]->Num()) << career.Name();
    const auto& unlockers = career.Unlockers();
    // Every hotspot counts toward every career, so that any capture brings the next one closer.
    for (const Ref<GameItem>& hotspot : hotspots) {
      EXPECT_NE(std::find(unlockers.begin(), unlockers.end(), hotspot), unlockers.end())
          << career.Name() << " " << hotspot->Name();
    }
  }
  // Each outfit preset is named after its career and character and carries the outfit tag.
  const Ref<nelva::TagAsset> outfitTag = game.Asset<nelva::TagAsset>("TagOutfit");
  for (const Ref<nelva::OutfitGameItem>& career : careers) {
    for (const Ref<nelva::NVPresetGameItem>& outfit : career->Outfits()) {
      ASSERT_TRUE(outfit) << career->Name();
      EXPECT_EQ(outfit->Name().rfind(career->Name() + "_", 0), 0u) << outfit->Name();
      const auto& tags = outfit->PresetTags();
      EXPECT_NE(std::find(tags.begin(), tags.end(), outfitTag), tags.end()) << outfit->Name();
    }
  }
}

}  // namespace
