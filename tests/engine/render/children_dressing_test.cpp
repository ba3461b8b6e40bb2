// The three children of the game's content, with the built models, dressed as the game dresses them: the body's
// masked material, and what a dressing brings besides its own pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/addon_game_item.h"
#include "game/items/characters/addons_handler.h"
#include "game/items/characters/game_character.h"
#include "game/items/characters/game_character_list_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing_extras/nelva_travel_specifics_handler.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using namespace engine;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
using testing_support::HeadlessWindow;
using Names = std::vector<std::string>;

class ChildrenDressingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    const std::filesystem::path source = NELVA_CONTENT_DIR;
    for (const char* folder : {"assets", "templates", "resources", "art", "scenes"}) game.CopyContent(source, folder);
    // A cap that presses the crown down by 80, over Nelva's tucked hair, and a smock that brings no shoes.
    game.Write("assets/test_pieces.json", R"([
      {"$type": "QZPresetGameItem", "$name": "test_smock", "_typeID": {"_enumValue": 11}, "_presetCategory": "CategoryGarment",
       "_template": "presets/career_startup_nelva_top", "_usedSlots": ["SlotTop", "SlotBottom"]},
      {"$type": "QZPresetGameItem", "$name": "test_cap", "_typeID": {"_enumValue": 11}, "_presetCategory": "CategoryGarment",
       "_template": "presets/test_cap", "_usedSlots": ["SlotHair"], "_linked": ["hair_nelva_tucked"],
       "_morphs": [{"morph": "MorphHat", "morphID": "MorphIDUnderHat", "direction": "OUTPUT", "value": 80}]}])");
    game.Write("templates/presets/test_cap.json", R"({"name": "test_cap", "components": [
      {"$type": "ModelInstance", "model": "ModelHatPhotographerCap"}, {"$type": "PresetObject"}]})");
    std::string presets = ReadFile(source / "assets/characters/presets.json");
    presets.replace(presets.find("\"hair_nelva\", \"hair_kemi\""), 0, "\"test_cap\", \"test_smock\", ");
    game.Write("assets/characters/presets.json", presets);
    game.Start((std::filesystem::path(NELVA_SCREENSHOT_DIR).parent_path() / "content").string());
    HeadlessWindow().Attach(game.Engine());
    game.Load("characters_test");
    game.Frame(30);
    ASSERT_EQ(game.Asset<nelva::GameCharacterListAsset>("GameCharacters")->items.size(), 3u);
  }

  nelva::GameCharacter& Child(const std::string& name) {
    for (const Ref<nelva::GameCharacter>& child : game.Asset<nelva::GameCharacterListAsset>("GameCharacters")->items) {
      if (child->Owner().Name() == name) return *child;
    }
    throw std::runtime_error(name + " is not on the stage");
  }
  nelva::NelvaTravelSpecificsHandler& Specifics(const std::string& name) {
    return *Child(name).Owner().GetComponent<nelva::NelvaTravelSpecificsHandler>();
  }

  void Dress(const std::string& name, Names ids) {
    Child(name).DressablePlugin()->DressWithPresets(std::move(ids));
    Settle(name);
  }
  void Settle(const std::string& name) {
    nelva::DressableEntity* entity = Child(name).DressablePlugin().Get();
    for (int i = 0; i < 240 && entity->CurrentDressingData(); ++i) game.Frame();
    game.Frame();
  }
  Names Worn(const std::string& name) {
    Names names;
    for (const Ref<nelva::PresetObject>& worn : Child(name).DressablePlugin()->CurrentPresets()) {
      names.push_back(worn->Owner().Name());
    }
    return names;
  }

  float Weight(const std::string& name, const std::string& preset, const char* shape) {
    for (const Ref<nelva::PresetObject>& worn : Child(name).DressablePlugin()->CurrentPresets()) {
      if (worn->Owner().Name() != preset) continue;
      SkinnedMeshRenderer* mesh = worn->skinnedMesh().Get();
      return mesh->GetBlendShapeWeight(mesh->GetBlendShapeIndex(shape));
    }
    return -1;
  }

  testing_support::TestGame game;
};

// The skin material's instance on the body is the specifics handler's, with the startup outfit's mask on it; a mask
// hides the regions whose cells are dark: here only the forearms, on the screen where Nelva's left forearm is.
TEST_F(ChildrenDressingTest, TheBodysMaskHidesTheRegionsOfItsDarkCells) {
  for (const char* name : {"Nelva", "Kemi", "Mira"}) {
    Material* body = Specifics(name)._bodyMaskMaterial.Get();
    ASSERT_NE(body, nullptr) << name;
    EXPECT_EQ(body->Name(), "ModelChar" + std::string(name) + "Body/painted (Instance)");
    const Texture* startup = body->GetTexture("_BodyMask");
    EXPECT_EQ(startup ? startup->Name() : "none", "MaskCareerStartup" + std::string(name)) << "the startup outfit's mask";
  }

  SceneObject* eye = game.Engine().CreateObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  camera->clearMode = ClearMode::Color;
  camera->backgroundColor = {0, 0, 1, 1};
  camera->fieldOfView = 20;
  camera->nearClipPlane = 0.05f;
  SceneObject* body = Child("Nelva").Owner().Find("Body");
  SceneObject* forearm = body->Find("root/hips/spine/chest/shoulder_l/upperarm_l/forearm_l");
  SceneObject* hand = forearm->Find("hand_l");
  const Vector3 middle = (forearm->Position() + hand->Position()) * 0.5f;
  eye->localPosition = middle + Vector3{0, 0, 3};
  eye->localRotation = maths::Euler({0, 180, 0});
  const auto blue = [camera, middle](const Image& shot) {
    const Vector3 screen = camera->WorldToScreenPoint(middle);
    const std::uint32_t pixel = shot.Pixel(static_cast<int>(screen.x), static_cast<int>(960 - screen.y));
    return (pixel >> 24) < 40 && (pixel >> 8 & 0xFF) > 200;
  };
  EXPECT_FALSE(blue(HeadlessWindow().Screenshot())) << "the forearm is drawn";

  Image cells(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) cells.SetPixel(x, y, x == 2 && y == 1 ? 0x000000FF : 0xFFFFFFFF);
  }
  Texture* mask = game.Engine().assets.Create<Texture>("ForearmsMask");
  mask->SetPixels(cells);
  Specifics("Nelva")._bodyMaskMaterial->SetTexture("_BodyMask", mask);
  EXPECT_TRUE(blue(HeadlessWindow().Screenshot())) << "the forearm is hidden";
  EXPECT_EQ(game.Errors(), 0);
}

// A hat over the tucked hair takes the hair slot, and its output presses the crown of the hair loaded with it;
// once nothing uses the slot, her own hair comes back by itself.
TEST_F(ChildrenDressingTest, AHatPressesTheTuckedHairLoadedWithItAndHerOwnHairComesBack) {
  Dress("Nelva", {"test_cap"});
  const Names worn = Worn("Nelva");
  EXPECT_EQ(std::count(worn.begin(), worn.end(), "hair_nelva_tucked"), 1);
  EXPECT_EQ(std::count(worn.begin(), worn.end(), "hair_nelva"), 0);
  EXPECT_FLOAT_EQ(Weight("Nelva", "hair_nelva_tucked", "UnderHat"), 80);

  // From one hat to the next the tucked hair stays on, and takes the new hat's press.
  Dress("Nelva", {"career_ranger_nelva"});
  EXPECT_FLOAT_EQ(Weight("Nelva", "hair_nelva_tucked", "UnderHat"), 45);
  Dress("Nelva", {"career_pilot_nelva"});
  EXPECT_FLOAT_EQ(Weight("Nelva", "hair_nelva_tucked", "UnderHat"), 85);

  Child("Nelva").DressablePlugin()->ResetWithPresets({"career_startup_nelva"});
  Settle("Nelva");
  EXPECT_EQ(Worn("Nelva"),
            (Names{"career_startup_nelva", "career_startup_nelva_bottom", "career_startup_nelva_shoes", "hair_nelva"}));
  EXPECT_EQ(game.Errors(), 0);
}

// An outfit that brings no shoes leaves the feet to the child's own default shoes, which the next outfit with shoes
// takes off again.
TEST_F(ChildrenDressingTest, FeetThatAnOutfitLeavesEmptyGetTheChildsDefaultShoes) {
  Dress("Nelva", {"test_smock"});
  EXPECT_EQ(Worn("Nelva"), (Names{"hair_nelva", "test_smock", "default_shoes_nelva"}));
  Dress("Nelva", {"career_startup_nelva"});
  EXPECT_EQ(Worn("Nelva"),
            (Names{"hair_nelva", "career_startup_nelva", "career_startup_nelva_bottom", "career_startup_nelva_shoes"}));
  EXPECT_EQ(game.Errors(), 0);
}

// Dressing Nelva 200 times through the seven careers' outfits leaves no more objects alive (the pieces, their tools,
// material instances and mask textures) than one pass through them, and each mask is held once at most.
TEST_F(ChildrenDressingTest, DressingTwoHundredTimesLeavesNoMoreAliveThanOnePassThroughTheOutfits) {
  const Names outfits = {"career_startup_nelva", "career_explorer_nelva",  "career_photographer_nelva", "career_vet_nelva",
                         "career_ranger_nelva",  "career_scientist_nelva", "career_pilot_nelva"};
  for (const std::string& outfit : outfits) Dress("Nelva", {outfit});
  const std::size_t afterOnePass = game.Engine().objects.Count();
  const Names wornAfterOnePass = Worn("Nelva");
  for (int i = 0; i < 196; ++i) Dress("Nelva", {outfits[static_cast<std::size_t>(i) % outfits.size()]});
  EXPECT_EQ(Worn("Nelva"), wornAfterOnePass);
  EXPECT_LE(game.Engine().objects.Count(), afterOnePass);
  for (const char* career : {"Startup", "Explorer", "Photographer", "Vet", "Ranger", "Scientist", "Pilot"}) {
    EXPECT_LE(AssetReference(std::string("MaskCareer") + career + "Nelva").LoadCount(), 1) << career;
  }
  EXPECT_EQ(game.Errors(), 0);
}

// The pivots' bones are the body model's own, named in the template before the model builds them.
TEST_F(ChildrenDressingTest, AnAddonHangsFromTheBoneOfItsPivot) {
  SceneObject& nelva = Child("Nelva").Owner();
  nelva.Find("Addons")->GetComponent<nelva::AddonsHandler>()->AddAddon(
      game.Asset<nelva::AddonGameItem>("addon_photographer_camera"));
  game.Frame(5);
  SceneObject* hand = nelva.Find("Body/root/hips/spine/chest/shoulder_r/upperarm_r/forearm_r/hand_r");
  ASSERT_NE(hand, nullptr);
  EXPECT_NE(hand->Find("fingers_r"), nullptr) << "the model's own bone";
  EXPECT_EQ(hand->Children().size(), 2u) << "its finger bone and the camera";
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
