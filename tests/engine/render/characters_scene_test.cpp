// The developer scene of the three children, loaded with the game's content and the built models: a timeline
// spawns them side by side, dressed in their first outfit, and they idle. The pictures land in the build's
// screenshot folder for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/headless_window.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/game_character.h"
#include "game/items/characters/game_character_list_asset.h"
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

TEST(CharactersScene, TheThreeChildrenStandSideBySideDressedAndIdle) {
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  const std::filesystem::path source = NELVA_CONTENT_DIR;
  for (const char* folder : {"assets", "templates", "resources", "art"}) game.CopyContent(source, folder);
  game.Write("scenes/characters_test.json", ReadFile(source / "scenes" / "characters_test.json"));
  game.Start((std::filesystem::path(NELVA_SCREENSHOT_DIR).parent_path() / "content").string());
  HeadlessWindow().Attach(game.Engine());
  game.Load("characters_test");
  game.Frame(30);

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

  SceneObject* eye = game.Engine().CreateObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  camera->clearMode = ClearMode::Color;
  camera->backgroundColor = {0.93f, 0.9f, 0.84f, 1};
  camera->fieldOfView = 40;
  camera->nearClipPlane = 0.05f;
  eye->localPosition = {0, 0.68f, 5.0f};
  eye->localRotation = maths::Euler({3, 180, 0});
  WritePng(HeadlessWindow().Screenshot(), "characters_test.png");
  game.Frame(50);
  WritePng(HeadlessWindow().Screenshot(), "characters_test_later.png");
}

}  // namespace
