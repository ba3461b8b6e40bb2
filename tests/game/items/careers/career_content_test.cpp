// The game's own careers, as authored: the rules that the unlock flow and the careers service count on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/characters/addon_game_item.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/dressing/body_slot_asset.h"
#include "game/items/dressing/preset_category_asset.h"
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
  EXPECT_EQ(careers.back()->Num(), static_cast<int>(hotspots.size())) << "the last career needs every hotspot";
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

/// The first record of `morph` that goes the given way; null when the preset has none.
const nelva::QZPresetGameItem::MorphValueData* MorphRecord(const GameItem* piece, const nelva::MorphGameItem* morph,
                                                           nelva::QZPresetGameItem::MorphDirection direction) {
  const auto* preset = dynamic_cast<const nelva::QZPresetGameItem*>(piece);
  if (!preset) return nullptr;
  for (const auto& record : preset->Morphs()) {
    if (record.morph.Get() == morph && record.direction == direction) return &record;
  }
  return nullptr;
}

// What dressing each child in her outfit counts on: the outfit is found for her, covers her with a body mask,
// hands her the career's tool and brings its other pieces, which take no slot themselves. An outfit with a hat
// takes the hair slot and brings her tucked hair, which takes the flattening that the hat gives out.
TEST_F(CareerContentTest, EveryLaterCareerDressesEachChildInHerOwnOutfit) {
  const auto& careers = All<nelva::OutfitsManager>().front()->Outfits();
  const auto* hair = game.Asset<nelva::BodySlotAsset>("SlotHair");
  const auto* hatMorph = game.Asset<nelva::MorphGameItem>("MorphHat");
  const auto* garment = game.Asset<nelva::PresetCategoryAsset>("CategoryGarment");
  using Direction = nelva::QZPresetGameItem::MorphDirection;
  int dressed = 0;
  for (std::size_t i = 1; i < careers.size(); ++i) {
    for (const char* name : {"Nelva", "Kemi", "Mira"}) {
      const Ref<GameItem> child(game.Asset<nelva::CharacterGameItem>(std::string("Character") + name));
      const Ref<nelva::NVPresetGameItem> outfit = careers[i]->GetOutfit(child);
      ASSERT_TRUE(outfit) << careers[i]->Name() << " " << name;
      std::string lower = name;
      for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      EXPECT_EQ(outfit->Name(), careers[i]->Name() + "_" + lower);
      // An outfit still without a garment of its own stands in for one that is not made yet.
      if (!outfit->Template().RuntimeKeyIsValid()) continue;
      SCOPED_TRACE(outfit->Name());
      ++dressed;
      EXPECT_TRUE(game.Asset<engine::Texture>(outfit->BodyMask().RuntimeKey())) << "a body mask";
      ASSERT_FALSE(outfit->Addons().empty());
      for (const Ref<GameItem>& addon : outfit->Addons()) {
        const auto* tool = dynamic_cast<const nelva::AddonGameItem*>(addon.Get());
        ASSERT_TRUE(tool && tool->PivotAsset()) << addon->Name();
      }
      const nelva::QZPresetGameItem::MorphValueData* flattening = nullptr;
      const GameItem* tucked = nullptr;
      for (const Ref<nelva::PresetGameItem>& piece : outfit->Linked()) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->UsedSlots().empty()) << piece->Name();
        EXPECT_FALSE(piece->AvailableByDefault()) << piece->Name();
        if (piece->Name() == "hair_" + lower + "_tucked") {
          tucked = piece.Get();
          continue;
        }
        EXPECT_EQ(piece->PresetCategory().Get(), garment) << piece->Name();
        if (const auto* record = MorphRecord(piece.Get(), hatMorph, Direction::OUTPUT)) flattening = record;
      }
      const auto& slots = outfit->UsedSlots();
      const bool hat = std::find(slots.begin(), slots.end(), Ref<nelva::BodySlotAsset>(hair)) != slots.end();
      EXPECT_EQ(hat, flattening != nullptr) << "the hair slot is taken exactly when a hat flattens the hair";
      EXPECT_EQ(hat, tucked != nullptr) << "a hat brings the tucked hair";
      if (hat && tucked) {
        const auto* taken = MorphRecord(tucked, hatMorph, Direction::INPUT);
        ASSERT_TRUE(taken) << "the tucked hair takes the hat's flattening";
        EXPECT_EQ(taken->morphID, flattening->morphID);
        EXPECT_GT(flattening->value, 0);
        EXPECT_LE(flattening->value, 100);
      }
    }
  }
  EXPECT_GT(dressed, 0);
}

}  // namespace
