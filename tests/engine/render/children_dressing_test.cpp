// The three children of the game's content, with the built models, dressed as the game dresses them: the body's
// masked material, and what a dressing brings besides its own pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/game_character.h"
#include "game/items/characters/game_character_list_asset.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing_extras/nelva_travel_specifics_handler.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;
using Names = std::vector<std::string>;

class ChildrenDressingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    const std::filesystem::path source = NELVA_CONTENT_DIR;
    for (const char* folder : {"assets", "templates", "resources", "art", "scenes"}) game.CopyContent(source, folder);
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
    nelva::DressableEntity* entity = Child(name).DressablePlugin().Get();
    entity->DressWithPresets(std::move(ids));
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

  testing_support::TestGame game;
};

// The skin material's instance on the body is the specifics handler's, and a mask on it hides the regions whose
// cells are dark: here only the forearms, on the screen where Nelva's left forearm is.
TEST_F(ChildrenDressingTest, TheBodysMaskHidesTheRegionsOfItsDarkCells) {
  for (const char* name : {"Nelva", "Kemi", "Mira"}) {
    Material* body = Specifics(name)._bodyMaskMaterial.Get();
    ASSERT_NE(body, nullptr) << name;
    EXPECT_EQ(body->Name(), "ModelChar" + std::string(name) + "Body/painted (Instance)");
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

}  // namespace
