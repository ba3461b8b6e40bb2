/*
 * Cycles one character through a fixed list of outfits to check that live objects, dress handlers
 * and template loads stop growing after the first pass, then follows a stamp picture from a PNG on
 * disk into a material and on to its destruction. Dressing runs over several frames, so both tests
 * let it settle before they count or look.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "dressing_content.h"
#include "engine/content/asset_reference.h"
#include "engine/render/image.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/engine.h"

namespace dressing_tests {
namespace {

// Outfits that replace, keep, link, mask, cancel, fail and reset, in turn.
struct Outfit {
  Names ids;
  bool reset = false;
};
const std::vector<Outfit> kOutfits = {
    {{"hat", "shirt"}}, {{"cap", "coat", "jeans"}}, {{"hood", "striped"}}, {{"tail", "wings"}},
    {{"ghost", "hat"}}, {{"hat", "overall"}, true}, {{"cap", "striped"}},
};

TEST_F(DressingTest, DressingManyTimesLeavesNoMoreAliveThanOnePassThroughTheOutfits) {
  // In this list the default kind has one item, lower, which gives overall for Legs and Feet; the
  // list set in the scene names a default kind that has no group in the catalogue.
  entity->_presetsListAsset = game.Asset<nelva::PresetsListAsset>("PresetsWithDefaults");
  auto dress = [this](const Outfit& outfit) {
    if (outfit.reset) {
      entity->ResetWithPresets(outfit.ids);
    } else {
      entity->DressWithPresets(outfit.ids);
    }
    Settle();
  };
  for (const Outfit& outfit : kOutfits) dress(outfit);
  const engine::ObjectTable& objects = game.Engine().objects;
  const std::size_t afterOnePass = objects.Count();
  const Names wornAfterOnePass = Worn();
  const std::size_t handlers = entity->unusedDressHandlers.size() + Worn().size();

  // Rounds down to whole passes: 200 - 200 % 7 = 196, which is 28 passes. The loop thus ends on
  // cap and striped, as the first pass did, and the counts can be compared.
  const int dressings = 200 - 200 % static_cast<int>(kOutfits.size());
  for (int i = 0; i < dressings; ++i) dress(kOutfits[static_cast<std::size_t>(i) % kOutfits.size()]);

  EXPECT_EQ(Worn(), wornAfterOnePass);
  EXPECT_LE(objects.Count(), afterOnePass) << "objects, material instances and textures";
  EXPECT_EQ(entity->unusedDressHandlers.size() + Worn().size(), handlers) << "handlers are reused";
  // Each handler holds at most the one template it loaded last; the worn mask is held once.
  int templateLoads = 0;
  for (const char* name :
       {"hat", "cap", "shirt", "coat", "hood", "scarf", "jeans", "overall", "tail", "wings", "ghost", "striped"}) {
    templateLoads += engine::AssetReference(std::string("presets/") + name).LoadCount();
  }
  EXPECT_LE(templateLoads, static_cast<int>(handlers));
  EXPECT_EQ(engine::AssetReference("Stripes").LoadCount(), 1);
}

TEST_F(DressingTest, ReadsTheStampPictureFromAFileAndDestroysItWithTheObject) {
  Dress({"hat"});
  PresetObject* hat = WornObject("hat");
  const std::string picture = (game.DataFolder() / "stamps.png").string();
  engine::Image pixels(2, 2);
  pixels.SetPixel(0, 0, 0xFF0000FF);
  const std::vector<std::uint8_t> png = engine::EncodePng(pixels);
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the lookup below.
  std::ofstream(picture, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  EXPECT_TRUE(PresetObject::IsPresetCached(picture));
  EXPECT_FALSE(PresetObject::IsPresetCached(picture + ".none"));

  hat->_materialsWithStamps = {game.Asset<engine::Material>("Lining")};
  hat->StartRoutine(hat->GetTextureCachedData(picture + ".none"));
  game.Frame(2);
  EXPECT_EQ(hat->stencilsTexture.Get(), nullptr);
  EXPECT_EQ(game.Errors(), 1) << "the failed read is logged";

  // Counted after the failed read, so the difference holds only what the good read and the
  // material change add.
  const std::size_t before = game.Engine().objects.Count();
  hat->StartRoutine(hat->GetTextureCachedData(picture));
  game.Frame(2);
  engine::Texture* stamps = hat->stencilsTexture.Get();
  ASSERT_NE(stamps, nullptr);
  EXPECT_EQ(stamps->Width(), 2);
  hat->SetTextureInMaterials();
  // The hat's template lists Cloth, then Lining, so index 1 is the stamped material.
  EXPECT_EQ(hat->skinnedMesh()->materials[1]->GetTexture("_Stamptextures"), stamps);
  EXPECT_EQ(game.Engine().objects.Count(), before + 2) << "the texture and the lining's instance";

  // A Ref turns false once its object is destroyed, where the raw pointer would dangle. The cap
  // uses the same Head slot, so it replaces the hat.
  const engine::Ref<engine::Texture> kept = stamps;
  Dress({"cap"});
  EXPECT_FALSE(kept) << "the stamp texture goes with its preset";
}

}  // namespace
}  // namespace dressing_tests
