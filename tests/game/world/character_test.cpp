// The character choice, the character spawned into the AR content, its poses, its place in the camp and its
// walk to a tapped point.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/flow/game_state.h"
#include "game/items/characters/characters_content.h"
#include "game/items/characters/nv_game_char_state.h"
#include "game/items/dressing_extras/nv_game_item_character_spawner.h"
#include "game/items/travel/environment_game_item.h"
#include "game/world/character/change_character_pose.h"
#include "game/world/character/character_respawn_controller.h"
#include "game/world/character/character_selector.h"
#include "game/world/character/character_spawner.h"
#include "game/world/input/input_game_events.h"

namespace {

using engine::Vector3;
using nelva::GameState;
using Status = GameState::Status;

// Counts the raises of an event without arguments.
struct Counter : nelva::IGameEventRegisterT<> {
  int count = 0;
  void OnEventRaised(nelva::GameEventT<>&) override { ++count; }
};

// Records the characters an event is raised with.
struct CharacterRecorder : nelva::IGameEventRegisterT<engine::Ref<nelva::CharacterGameItem>> {
  std::vector<std::string> names;
  void OnEventRaised(nelva::GameEventT<engine::Ref<nelva::CharacterGameItem>>&,
                     engine::Ref<nelva::CharacterGameItem> c) override {
    names.push_back(c ? c->Name() : "none");
  }
};

// The characters tests' cast, dressed by the world's spawner, whose dressings report on `Dressed`; a menu state
// that waits for the dressed character; the choice screen with a card for Nelva and one for Kemi; and a camp: a
// ground with a navigation surface, a camera looking down at it, and a walker that poses and walks by tap.
class CharacterWorldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::Register<characters_tests::SavedCharacter>("Tests.SavedCharacter");
  }

  void SetUp() override {
    dressing_tests::WriteWardrobe(game);
    game.Write("assets/characters.json", characters_tests::kCharacterAssets);
    std::string hero = characters_tests::kHero;
    const std::string handler = R"("_dressHandlerTemplate": "dressing/handler")";
    hero.replace(hero.find(handler), handler.size(), handler + R"(, "_onFinishDress": "CharacterDressed")");
    game.Write("templates/characters/hero.json", hero);
    game.Write("assets/world.json", R"([
      {"$type": "GameStateGameEvent", "$name": "Initialized"},
      {"$type": "DressableEntityGameEvent", "$name": "CharacterDressed"},
      {"$type": "CharacterGameItemGameEvent", "$name": "Selected"},
      {"$type": "BoolGameEvent", "$name": "Crossed"},
      {"$type": "EnvironmentGameItemGameEvent", "$name": "Chosen"},
      {"$type": "Vector2BoolGameEvent", "$name": "Tapped"},
      {"$type": "GameEvent", "$names": ["NextStep", "Reset", "Choosing", "Confirmed", "Pose"]},
      {"$type": "GameState", "$names": ["Menu", "Camp", "Board"]},
      {"$type": "EnvironmentGameItem", "$name": "Savanna", "campSceneName": "c", "boardSceneName": "b",
       "characterPositionOnCamp": [1, 0, 2], "characterPositionOnBoard": [-1, 0, 0], "characterRotation": [0, 0.7071068, 0, 0.7071068]},
      {"$type": "NelvaTravelUserConfigAsset", "$name": "Progress", "parserVersion": 1},
      {"$type": "Sprite", "$names": ["NelvaCard", "NelvaLarge", "KemiCard"], "texture": "Stripes"},
      {"$type": "NVPresetGameItem", "$name": "startup_nelva", "_typeID": {"_enumValue": 1}, "_availableForCharacters": ["Nelva"],
       "_thumbnail": "NelvaCard", "_largeThumbnail": "NelvaLarge"},
      {"$type": "NVPresetGameItem", "$name": "startup_kemi", "_typeID": {"_enumValue": 1}, "_availableForCharacters": ["Kemi"],
       "_thumbnail": "KemiCard"},
      {"$type": "OutfitGameItem", "$name": "career_startup", "_typeID": {"_enumValue": 10}, "_unlocked": ["startup_nelva", "startup_kemi"]},
      {"$type": "GameItemsAsset", "$name": "Careers", "_gameItems": [{"_typeEnum": {"_enumValue": 10}, "_gameItems": ["career_startup"]}]},
      {"$type": "NVGameItemCharacterSpawner", "$name": "WorldSpawner", "_userConfig": "Progress", "_gameItemsList": "Cast",
       "defaultCharacter": "Nelva", "characterDatas": [{"character": "Nelva", "template": "characters/hero"},
                                                       {"character": "Kemi", "template": "characters/hero"}]}
    ])");
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "Rig", "children": [{"name": "Offset", "children": [{"name": "Eye", "position": [0, 6, -4], "rotation": [60, 0, 0],
        "components": [{"$type": "Engine.Camera", "isMain": true}]}]}]},
      {"name": "Content"},
      {"name": "Planes", "components": [{"$type": "PoseOnPlane"}]},
      {"name": "Spawner", "components": [{"$type": "CharacterSpawner", "OnGameStateStarted": {"_Event": "Initialized"},
        "OnFinishDressing": {"_Event": "CharacterDressed"}, "_OnCurrentCharacterChangedEvt": {"_Event": "Selected"},
        "OnTutorialReset": {"_Event": "Reset"}, "OnNextStepGameState": "NextStep", "m_SessionOrigin": "Rig",
        "ArContent": "Content", "poseOnPlane": "Planes", "stateToSpawnCharacter": "Menu", "_charSpawnerAsset": "WorldSpawner"}]},
      {"name": "Choice", "active": false, "components": [{"$type": "CharacterSelector", "_characterSelected": "Selected",
        "OnChoosingCharacter": "Choosing", "_selectedWaitEvt": "Confirmed", "_initialCharacterByDefault": "Nelva",
        "_userConfigAsset": "Progress", "_characterSpawner": "WorldSpawner", "_itemList": "Careers",
        "avatarSelected": "Choice/Avatar", "avatarName": "Choice/Name",
        "characterSelectorButtons": [{"toggle": "Choice/Nelva", "characterGameItem": "Nelva", "icon": "Choice/Nelva/Icon"},
                                     {"toggle": "Choice/Kemi", "characterGameItem": "Kemi", "icon": "Choice/Kemi/Icon"}]}],
       "children": [
         {"name": "Nelva", "components": [{"$type": "Engine.UI.Toggle"}],
          "children": [{"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]},
         {"name": "Kemi", "components": [{"$type": "Engine.UI.Toggle"}],
          "children": [{"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]},
         {"name": "Avatar", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]},
         {"name": "Name", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]},
      {"name": "Camp", "components": [{"$type": "Engine.AI.NavMeshSurface"}], "children": [
        {"name": "Ground", "position": [0, -0.1, 0], "components": [{"$type": "Engine.Physics.BoxCollider", "size": [12, 0.2, 12]}]},
        {"name": "Door", "position": [0, 1, 1], "components": [{"$type": "Engine.Physics.BoxCollider", "isTrigger": true, "size": [4, 2, 0.5]}]}]},
      {"name": "Walker", "position": [0, 0, -1], "components": [
        {"$type": "Engine.AI.NavMeshAgent"}, {"$type": "Animator", "controller": "Moves"},
        {"$type": "CharacterRespawnController", "OnPortalCrossed": {"_Event": "Crossed"}, "OnEnvironmentChosen": {"_Event": "Chosen"},
         "OnGameStateInitialized": {"_Event": "Initialized"}, "OnChoosingCharacter": {"_Event": "Choosing"},
         "m_Animator": "Walker", "trigger": "Greet", "agent": "Walker", "campState": "Camp", "boardState": "Board", "boardScale": 0.25},
        {"$type": "ChangeCharacterPose", "OnPoseChanged": {"_Event": "Pose"}, "_stateAssets": ["Idle", "Wave", "Greet"],
         "timeBetweenPoses": 0.5, "_charState": "Walker/State"}],
       "children": [
        {"name": "Movement", "components": [{"$type": "MovementHandler", "_agent": "Walker"}]},
        {"name": "State", "components": [{"$type": "NVGameCharState", "states": [
          {"state": "POSING", "callback": [{"target": "Walker/State", "method": "SetPosing"}]},
          {"state": "IDLE", "callback": [{"target": "Walker/State", "method": "SetIdle"}]}], "_movementHandler": "Walker/Movement"}]},
        {"name": "Walk", "components": [{"$type": "ClickToMove", "onTapRegistered": {"_Event": "Tapped"},
                                         "_movementSystem": "Walker/Movement"}]}]}
    ]})");
    game.Start();
    game.Asset<nelva::GameEvent>("NextStep")->RegisterListener(&nextSteps);
    game.Asset<nelva::CharacterGameItemGameEvent>("Selected")->RegisterListener(&selections);
    game.Load("main");
    characterSpawner = game.Find<nelva::CharacterSpawner>("Spawner");
    spawner = game.Asset<nelva::NVGameItemCharacterSpawner>("WorldSpawner");
    progress = game.Asset<nelva::NelvaTravelUserConfigAsset>("Progress");
  }
  void TearDown() override {
    game.Asset<nelva::GameEvent>("NextStep")->UnregisterListener(&nextSteps);
    game.Asset<nelva::CharacterGameItemGameEvent>("Selected")->UnregisterListener(&selections);
  }

  GameState* State(const char* name) { return game.Asset<GameState>(name); }
  /// The flow reaches `name`'s initialisation: loaded, initialised, not started.
  void Initialize(const char* name) {
    GameState* state = State(name);
    state->currentStatus = Status::Loaded | Status::Initialized;
    game.Asset<nelva::GameStateGameEvent>("Initialized")->Raise(engine::Ref<GameState>(state));
  }
  bool Shown(const nelva::GameCharacter* character) { return character->Owner().Find("Body")->layer == 3; }
  nelva::CharacterGameItem* Item(const char* name) { return game.Asset<nelva::CharacterGameItem>(name); }

  testing_support::TestGame game;
  Counter nextSteps;
  CharacterRecorder selections;
  nelva::CharacterSpawner* characterSpawner = nullptr;
  nelva::NVGameItemCharacterSpawner* spawner = nullptr;
  nelva::NelvaTravelUserConfigAsset* progress = nullptr;
};

// The menu's initialisation spawns the saved character, hidden until it is dressed, and the flow goes on once it
// is. Coming back to the menu later places the content again and brings her back into it, but spawns nothing,
// and the flow goes on at once: no dressing is coming to move it.
TEST_F(CharacterWorldTest, TheMenuWaitsForTheDressedCharacterOnlyWhileOneIsDressing) {
  Initialize("Menu");
  const engine::Ref<nelva::GameCharacter> nelva = characterSpawner->spawnedObject;
  ASSERT_TRUE(nelva);
  EXPECT_EQ(nelva->Owner().Parent(), game.FindObject("Content"));
  EXPECT_FALSE(Shown(nelva.Get()));
  EXPECT_EQ(nextSteps.count, 0) << "the state waits while she dresses";
  game.Frame(10);
  EXPECT_TRUE(Shown(nelva.Get()));
  EXPECT_EQ(nextSteps.count, 1);

  State("Menu")->currentStatus = Status::Loaded | Status::Initialized | Status::Started;
  nelva->Owner().SetPosition({3, 0, 1});  // walked away on a board
  nelva->Owner().localScale = Vector3(0.2f);
  game.Frame(2);
  Initialize("Menu");
  EXPECT_EQ(nelva->Owner().Position(), Vector3(0)) << "back where she was spawned";
  EXPECT_EQ(nelva->Owner().localScale, Vector3(1));
  EXPECT_EQ(nextSteps.count, 2) << "she is there already";
  EXPECT_EQ(characterSpawner->spawnedObject, nelva);
  EXPECT_EQ(spawner->SpawnedCharacters().size(), 1u);
  game.Frame(10);
  EXPECT_EQ(nextSteps.count, 2) << "nothing more once the state has gone on";
}

// A character confirmed before the menu (the first start) is dressed before the menu loads: the menu goes on at
// its initialisation. A later choice replaces the character in the world; a tutorial reset takes it away.
TEST_F(CharacterWorldTest, AChosenCharacterReplacesTheOneInTheWorld) {
  game.Asset<nelva::CharacterGameItemGameEvent>("Selected")->Raise(engine::Ref<nelva::CharacterGameItem>(Item("Kemi")));
  game.Frame(10);
  const engine::Ref<nelva::GameCharacter> kemi = characterSpawner->spawnedObject;
  ASSERT_TRUE(kemi);
  EXPECT_TRUE(Shown(kemi.Get()));
  EXPECT_EQ(nextSteps.count, 0) << "the menu was not loaded";
  EXPECT_EQ(progress->CurrentCharacter(), "Kemi");
  Initialize("Menu");
  EXPECT_EQ(nextSteps.count, 1);
  EXPECT_EQ(characterSpawner->spawnedObject, kemi);

  game.Asset<nelva::CharacterGameItemGameEvent>("Selected")->Raise(engine::Ref<nelva::CharacterGameItem>(Item("Nelva")));
  game.Frame(10);
  EXPECT_FALSE(kemi) << "destroyed";
  ASSERT_TRUE(characterSpawner->spawnedObject);
  EXPECT_TRUE(Shown(characterSpawner->spawnedObject.Get()));
  EXPECT_EQ(progress->CurrentCharacter(), "Nelva");

  game.Asset<nelva::GameEvent>("Reset")->Raise();
  game.Frame(1);
  EXPECT_FALSE(characterSpawner->spawnedObject);
}

// The screen preselects the default character while none is saved and shows the career's pictures; a card's
// toggle selects its character, and confirming saves it and raises the selection. Shown again with that character in the world,
// confirming it again raises nothing.
TEST_F(CharacterWorldTest, ConfirmingTheChoiceSavesItUnlessThatCharacterIsAlreadyThere) {
  Counter confirmed;
  game.Asset<nelva::GameEvent>("Confirmed")->RegisterListener(&confirmed);
  engine::SceneObject* choice = game.FindObject("Choice");
  choice->SetActive(true);
  auto* selector = game.Find<nelva::CharacterSelector>("Choice");
  auto* nelvaCard = game.Find<engine::ui::Toggle>("Choice/Nelva");
  auto* kemiCard = game.Find<engine::ui::Toggle>("Choice/Kemi");
  EXPECT_EQ(selector->_currentSelected.Get(), Item("Nelva"));
  EXPECT_TRUE(nelvaCard->isOn);
  EXPECT_FALSE(kemiCard->isOn);
  // Each card shows its character in the saved career's outfit; the large picture and the name are the selected one's.
  game.Frame(2);
  auto sprite = [&](const char* image) { return game.Find<engine::ui::Image>(image)->sprite.Get(); };
  EXPECT_EQ(sprite("Choice/Nelva/Icon"), game.Asset<engine::ui::Sprite>("NelvaCard"));
  EXPECT_EQ(sprite("Choice/Kemi/Icon"), game.Asset<engine::ui::Sprite>("KemiCard"));
  EXPECT_EQ(sprite("Choice/Avatar"), game.Asset<engine::ui::Sprite>("NelvaLarge"));
  EXPECT_EQ(game.Find<engine::Text>("Choice/Name")->text, "Nelva");

  kemiCard->SetIsOn(true);
  EXPECT_EQ(selector->_currentSelected.Get(), Item("Kemi"));
  EXPECT_EQ(game.Find<engine::Text>("Choice/Name")->text, "Kemi");
  EXPECT_EQ(sprite("Choice/Avatar"), game.Asset<engine::ui::Sprite>("NelvaLarge")) << "Kemi's outfit has no large picture";
  selector->ConfirmSelected();
  EXPECT_EQ(progress->_currentCharacter, "Kemi");
  EXPECT_EQ(selections.names, std::vector<std::string>({"Kemi"}));
  EXPECT_EQ(confirmed.count, 1);
  game.Frame(10);

  choice->SetActive(false);
  EXPECT_FALSE(selector->_currentSelected) << "disabling forgets the selection";
  choice->SetActive(true);
  EXPECT_EQ(selector->_currentSelected.Get(), Item("Kemi"));
  EXPECT_TRUE(kemiCard->isOn);
  selector->ConfirmSelected();
  EXPECT_EQ(selections.names.size(), 1u);
  EXPECT_EQ(confirmed.count, 1);
  game.Asset<nelva::GameEvent>("Confirmed")->UnregisterListener(&confirmed);
}

// Three random poses play all three before any repeats; a request while a pose plays is ignored, and the
// character does not walk meanwhile. A character hidden during a pose is available again when shown.
TEST_F(CharacterWorldTest, EveryPoseIsPlayedOnceBeforeAnyRepeats) {
  auto* poses = game.Find<nelva::ChangeCharacterPose>("Walker");
  auto* state = game.Find<nelva::NVGameCharState>("Walker/State");
  std::set<std::string> played;
  for (int round = 0; round < 3; ++round) {
    const std::vector<engine::Ref<nelva::AnimationStateAsset>> before =
        poses->_availableStateAssets.empty() ? poses->_stateAssets : poses->_availableStateAssets;
    game.Asset<nelva::GameEvent>("Pose")->Raise();
    EXPECT_FALSE(poses->GetChangeAvailability());
    EXPECT_EQ(state->StateEnum(), nelva::NVGameCharState::GameCharStateEnum::POSING);
    ASSERT_EQ(poses->_availableStateAssets.size(), before.size() - 1);
    for (const auto& pose : before) {
      if (std::find(poses->_availableStateAssets.begin(), poses->_availableStateAssets.end(), pose) ==
          poses->_availableStateAssets.end())
        played.insert(pose->Name());
    }
    poses->ChangePose();
    EXPECT_EQ(poses->_availableStateAssets.size(), before.size() - 1) << "ignored while posing";
    game.Frame(40);
    EXPECT_TRUE(poses->GetChangeAvailability());
    EXPECT_EQ(state->StateEnum(), nelva::NVGameCharState::GameCharStateEnum::IDLE);
  }
  EXPECT_EQ(played, std::set<std::string>({"Idle", "Wave", "Greet"}));

  poses->ChangePose();
  game.FindObject("Walker")->SetActive(false);
  game.FindObject("Walker")->SetActive(true);
  EXPECT_TRUE(poses->GetChangeAvailability());
}

// The camp's initialisation warps the character to the camp's place, the board's to the board's at the board's
// size, each turned as the environment says; each arms the greeting: the first inward crossing greets, a second one
// does not, and the next initialisation arms it again.
TEST_F(CharacterWorldTest, TheCharacterStandsAtTheCampsPlaceAndGreetsOncePerCamp) {
  auto* controller = game.Find<nelva::CharacterRespawnController>("Walker");
  auto* animator = game.Find<engine::Animator>("Walker");
  engine::SceneObject* walker = game.FindObject("Walker");
  game.Asset<nelva::EnvironmentGameItemGameEvent>("Chosen")->Raise(
      engine::Ref<nelva::EnvironmentGameItem>(game.Asset<nelva::EnvironmentGameItem>("Savanna")));
  Initialize("Camp");
  EXPECT_NEAR(glm::distance(walker->Position(), Vector3(1, 0, 2)), 0, 1e-3f);
  EXPECT_NEAR(engine::maths::EulerAngles(walker->localRotation).y, 90, 0.1f);
  Initialize("Board");
  EXPECT_NEAR(glm::distance(walker->Position(), Vector3(-1, 0, 0)), 0, 1e-3f);
  EXPECT_EQ(walker->localScale, Vector3(0.25f));
  EXPECT_NEAR(engine::maths::EulerAngles(walker->localRotation).y, 90, 0.1f);
  Initialize("Camp");
  EXPECT_EQ(walker->localScale, Vector3(1));

  auto crossAndLook = [&](bool inside) {
    game.Asset<nelva::BoolGameEvent>("Crossed")->Raise(inside);
    game.Frame(2);
    const bool greeting = animator->GetCurrentAnimatorStateInfo(0).IsName("Greeting");
    animator->Play("Idle");
    game.Frame(1);
    return greeting;
  };
  EXPECT_FALSE(crossAndLook(false));
  EXPECT_TRUE(crossAndLook(true));
  EXPECT_FALSE(crossAndLook(false));
  EXPECT_FALSE(crossAndLook(true)) << "greeted once already";
  Initialize("Camp");
  EXPECT_TRUE(controller->firstTime);
  EXPECT_TRUE(crossAndLook(true));
}

// A tap on the ground walks the character there, through the door's trigger, also after the portal stopped it;
// a tap that touched a touchable, or one whose ray meets nothing, does not move it, nor does a tap while she poses.
TEST_F(CharacterWorldTest, ATapOnTheGroundWalksTheCharacterThere) {
  auto* camera = game.Find<engine::Camera>("Rig/Offset/Eye");
  auto* agent = game.Find<engine::NavMeshAgent>("Walker");
  auto tapAt = [&](Vector3 world, bool touchedTouchable) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    game.Asset<nelva::Vector2BoolGameEvent>("Tapped")->Raise(engine::Vector2(screen.x, screen.y), touchedTouchable);
  };
  game.Frame(2);
  game.Asset<nelva::BoolGameEvent>("Crossed")->Raise(true);
  EXPECT_TRUE(agent->isStopped) << "the crossing stops her";
  tapAt({2, 0, 3}, false);
  EXPECT_FALSE(agent->isStopped);
  EXPECT_NEAR(glm::distance(agent->destination(), Vector3(2, 0, 3)), 0, 0.05f);
  game.Frame(480);
  EXPECT_NEAR(glm::distance(game.FindObject("Walker")->Position(), Vector3(2, 0, 3)), 0, 0.05f);

  tapAt({-2, 0, 0}, true);
  tapAt({0, 40, 60}, false);  // over the horizon: the sky
  game.Frame(60);
  EXPECT_NEAR(glm::distance(game.FindObject("Walker")->Position(), Vector3(2, 0, 3)), 0, 0.05f);

  game.Find<nelva::ChangeCharacterPose>("Walker")->ChangePose();
  tapAt({-2, 0, 0}, false);
  game.Frame(10);
  EXPECT_NEAR(glm::distance(game.FindObject("Walker")->Position(), Vector3(2, 0, 3)), 0, 0.05f) << "posing";
}

}  // namespace
