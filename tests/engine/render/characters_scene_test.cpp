// The developer scene of the three children, loaded with the game's content and the built models: a timeline
// spawns them side by side, dressed in their first outfit, and they idle. Then each child puts on her own outfit of
// each later career and ends up wearing every piece of it, holding the career's tool on its bone and showing the
// outfit's body mask. The pictures (each career from the front, from the side and mid-stride) land in the build's
// screenshot folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/careers/outfit_game_item.h"
#include "game/items/careers/outfits_manager.h"
#include "game/items/characters/addons_handler.h"
#include "game/items/characters/character_game_item.h"
#include "game/items/characters/game_character.h"
#include "game/items/characters/game_character_list_asset.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing_extras/nelva_travel_specifics_handler.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing_support::HeadlessWindow;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WritePng(const Image& shot, const std::string& name) {
  const std::filesystem::path folder = NELVA_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> png = EncodePng(shot);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

/// Loads the scene with the game's content and built models and lets the children dress and idle.
void LoadLineUp(testing_support::TestGame& game) {
  nelva::RegisterGameTypes();
  const std::filesystem::path source = NELVA_CONTENT_DIR;
  for (const char* folder : {"assets", "templates", "resources", "art"}) game.CopyContent(source, folder);
  game.Write("scenes/characters_test.json", ReadFile(source / "scenes" / "characters_test.json"));
  game.Start((std::filesystem::path(NELVA_SCREENSHOT_DIR).parent_path() / "content").string());
  HeadlessWindow().Attach(game.Engine());
  game.Load("characters_test");
  game.Frame(30);
}

/// A camera on a warm ground, looking at the line-up from the front.
void AddEye(testing_support::TestGame& game, Vector3 position) {
  SceneObject* eye = game.Engine().CreateObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  camera->clearMode = ClearMode::Color;
  camera->backgroundColor = {0.93f, 0.9f, 0.84f, 1};
  camera->fieldOfView = 40;
  camera->nearClipPlane = 0.05f;
  eye->localPosition = position;
  eye->localRotation = maths::Euler({3, 180, 0});
}

TEST(CharactersScene, TheThreeChildrenStandSideBySideDressedAndIdle) {
  testing_support::TestGame game;
  LoadLineUp(game);

  auto* list = game.Asset<nelva::GameCharacterListAsset>("GameCharacters");
  ASSERT_EQ(list->items.size(), 3u);
  for (const Ref<nelva::GameCharacter>& child : list->items) {
    SCOPED_TRACE(child->Owner().Name());
    EXPECT_EQ(child->DressablePlugin()->loadingState(), nelva::DressableEntity::LoadingState::READY);
    EXPECT_EQ(child->DressablePlugin()->CurrentPresets().size(), 4u) << "outfit, its two garments and the hair";
    EXPECT_EQ(child->Owner().Find("Body")->layer, 0) << "shown once dressed";
    EXPECT_EQ(child->Owner().Find("Body")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Idle");
  }
  EXPECT_EQ(game.Errors(), 0);

  AddEye(game, {0, 0.68f, 5.0f});
  WritePng(HeadlessWindow().Screenshot(), "characters_test.png");
  game.Frame(50);
  WritePng(HeadlessWindow().Screenshot(), "characters_test_later.png");
}

/// Dresses the child in the outfit and waits until the dressing has finished and its tools are on.
void Dress(testing_support::TestGame& game, nelva::GameCharacter& child, const nelva::NVPresetGameItem& outfit) {
  child.DressablePlugin()->DressWithPreset(outfit.Name());
  for (int frame = 0; frame < 240; ++frame) {
    game.Frame(1);
    if (child.DressablePlugin()->loadingState() == nelva::DressableEntity::LoadingState::READY && frame > 10) return;
  }
}

/// Checks that the child wears the outfit whole: every piece, the tools on their bones and the mask.
void ExpectWorn(nelva::GameCharacter& child, const nelva::NVPresetGameItem& outfit) {
  ASSERT_EQ(child.DressablePlugin()->loadingState(), nelva::DressableEntity::LoadingState::READY);
  std::vector<std::string> worn;
  for (const Ref<nelva::PresetObject>& piece : child.DressablePlugin()->CurrentPresets()) {
    if (piece && piece->PresetGameItem()) worn.push_back(piece->PresetGameItem()->Name());
  }
  std::vector<std::string> expected{outfit.Name()};
  for (const Ref<nelva::PresetGameItem>& piece : outfit.Linked()) expected.push_back(piece->Name());
  for (const std::string& name : expected) {
    EXPECT_TRUE(std::find(worn.begin(), worn.end(), name) != worn.end()) << name << " is worn";
  }

  // A tool hangs on a bone that the body's skin follows, so that it moves with her.
  std::vector<Ref<SceneObject>> skeleton;
  for (const SkinnedMeshRenderer* mesh : child.Owner().Find("Body")->GetComponentsInChildren<SkinnedMeshRenderer>()) {
    skeleton.insert(skeleton.end(), mesh->bones.begin(), mesh->bones.end());
  }
  auto* addons = child.Owner().GetComponentInChildren<nelva::AddonsHandler>();
  ASSERT_NE(addons, nullptr);
  for (const Ref<nelva::GameItem>& item : outfit.Addons()) {
    SceneObject* tool = addons->AddonObject(Ref<nelva::AddonGameItem>(dynamic_cast<nelva::AddonGameItem*>(item.Get()))).Get();
    ASSERT_NE(tool, nullptr) << item->Name() << " is attached";
    EXPECT_NE(std::find(skeleton.begin(), skeleton.end(), Ref<SceneObject>(tool->Parent())), skeleton.end())
        << item->Name() << " follows a bone of her body";
  }
  // The tools of the outfit before are taken back.
  for (const Ref<SceneObject>& attached : addons->_addonsIntances) {
    if (!attached) continue;
    const bool ours = std::any_of(outfit.Addons().begin(), outfit.Addons().end(), [&](const Ref<nelva::GameItem>& item) {
      return addons->AddonObject(Ref<nelva::AddonGameItem>(dynamic_cast<nelva::AddonGameItem*>(item.Get()))) == attached;
    });
    EXPECT_TRUE(ours) << attached->Name() << " is left from an earlier outfit";
  }

  auto* specifics = child.Owner().GetComponentInChildren<nelva::NelvaTravelSpecificsHandler>();
  ASSERT_NE(specifics, nullptr);
  ASSERT_TRUE(specifics->_bodyMaskMaterial);
  const Texture* mask = specifics->_bodyMaskMaterial->GetTexture(specifics->_bodyMaskParameter);
  ASSERT_NE(mask, nullptr) << "a body mask is shown";
  EXPECT_EQ(mask->Name(), outfit.BodyMask().RuntimeKey());
}

TEST(CharactersScene, EachChildWearsHerOwnOutfitOfEveryLaterCareerWhole) {
  testing_support::TestGame game;
  LoadLineUp(game);
  AddEye(game, {0, 0.62f, 5.2f});
  auto* list = game.Asset<nelva::GameCharacterListAsset>("GameCharacters");
  ASSERT_EQ(list->items.size(), 3u);
  const auto& careers = game.Asset<nelva::OutfitsManager>("CareersManager")->Outfits();
  for (std::size_t i = 1; i < careers.size(); ++i) {
    SCOPED_TRACE(careers[i]->Name());
    bool made = false;
    for (const Ref<nelva::GameCharacter>& child : list->items) {
      const std::string name = child->Owner().Name();
      const Ref<nelva::NVPresetGameItem> outfit =
          careers[i]->GetOutfit(Ref<nelva::GameItem>(game.Asset<nelva::CharacterGameItem>("Character" + name)));
      ASSERT_TRUE(outfit) << name;
      // An outfit still without a garment of its own stands in for one that is not made yet.
      if (!outfit->Template().RuntimeKeyIsValid()) continue;
      made = true;
      SCOPED_TRACE(name);
      Dress(game, *child, *outfit);
      ExpectWorn(*child, *outfit);
    }
    if (!made) continue;
    const std::string& picture = careers[i]->Name();
    WritePng(HeadlessWindow().Screenshot(), picture + ".png");
    for (const Ref<nelva::GameCharacter>& child : list->items) child->Owner().localRotation *= maths::Euler({0, 90, 0});
    game.Frame(1);
    WritePng(HeadlessWindow().Screenshot(), picture + "_side.png");
    // Mid-stride, the left foot forward, held still for the picture.
    for (const Ref<nelva::GameCharacter>& child : list->items) {
      auto* animator = child->Owner().Find("Body")->GetComponent<Animator>();
      animator->Play("Walk", -1, 0.02f);
      animator->speed = 0;
    }
    game.Frame(1);
    WritePng(HeadlessWindow().Screenshot(), picture + "_walk.png");
    for (const Ref<nelva::GameCharacter>& child : list->items) {
      child->Owner().localRotation *= maths::Euler({0, -90, 0});
      auto* animator = child->Owner().Find("Body")->GetComponent<Animator>();
      animator->speed = 1;
      animator->Play("Idle");
    }
  }
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
