/*
 * Builds the small game world that the character tests run in, from JSON assets, a character
 * template and a scene. A test calls Start, which writes the content, starts the game, loads the
 * scene and then looks up the witness and the spawner. Both pointers are null before that, so
 * Spawn must not be called earlier. Spawn sends its request through the spawner and routes the
 * report to the witness, whose lists the test reads afterwards. The JSON texts refer to one
 * another by name, so renaming an asset means changing its mentions in the other texts and in the
 * tests.
 */
#pragma once
// A small cast for the character tests, on the dressing tests' wardrobe: a character template with every
// plug-in (dressing, visibility, animation states, addons, registration), character items and their spawner, a
// saved-progress stand-in, addons, and a stage with a timeline player. `CharactersTest` starts the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "game/foundation/config/i_game_item_character_saveable.h"
#include "game/foundation/config/user_data_asset.h"
#include "game/items/characters/animation_state_asset.h"
#include "game/items/characters/game_character.h"
#include "game/items/characters/game_item_character_spawner.h"
#include "game/items/dressing/dressing_content.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace characters_tests {

/// Keeps the current character in memory instead of a file.
class SavedCharacter : public nelva::UserDataAsset, public nelva::IGameItemCharacterSaveable {
 public:
  // Registered under the name Tests.SavedCharacter, this type can be created from the content as
  // the asset Saved, which the spawner receives as its _userConfig.
  static void Describe(engine::TypeBuilder<SavedCharacter>& type) {
    type.Base<nelva::UserDataAsset>().Field("current", &SavedCharacter::current);
  }
  // The getter and the setter share a name and differ by their argument. Both work directly on the
  // field, so a test can set current beforehand or read it right after the spawner has saved.
  std::string CurrentCharacter() const override { return current; }
  void CurrentCharacter(const std::string& value) override { current = value; }
  std::string current;
};

/// Records what a spawner or a callback list reports: a component, since callbacks belong to objects.
class Witness : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Witness>& type) {
    // Note and Mark are described so that they can be reached by name. Spawned needs no entry,
    // because Spawn passes it as a member pointer.
    type.Base<engine::Component>().Method("Note", &Witness::Note).Method("Mark", &Witness::Mark);
  }
  // Receives the DressableEntity, not the character. Reports are appended in the order they arrive
  // and repeats are kept, so the size of the list tells how often the callback ran.
  void Spawned(engine::Ref<nelva::DressableEntity> entity) { dressed.push_back(entity); }
  void Attached(engine::Ref<engine::SceneObject> object) { attached.push_back(object); }
  // A null state is written down as "none", which keeps a call without a state distinct from no
  // call at all.
  void Note(engine::Ref<nelva::AnimationStateAsset> state) { notes.push_back(state ? state->Name() : "none"); }
  // Shares its list with Note, so the order between the two kinds of call can be checked as well.
  void Mark(std::string text) { notes.push_back(text); }
  std::vector<engine::Ref<nelva::DressableEntity>> dressed;
  std::vector<engine::Ref<engine::SceneObject>> attached;
  std::vector<std::string> notes;
};

// Several entries exist for edge cases. Upper asks for layer 1 although Moves has just layer 0,
// WaveAlways differs from Wave by _alwaysCall alone, and Torch is Camera without the offsets.
// Crown names a template that Start does not write, and Ghostly is a listed character whose
// template is null. The _typeEnum of the group in Cast carries the same number, 20, as the _typeID
// of the character items in it. The items wear Definition, which comes with the wardrobe.
inline const char* kCharacterAssets = R"([
  {"$type": "AnimatorController", "$name": "Moves", "parameters": {"Greet": "trigger", "Speed": "float"},
   "layers": [{"name": "Base", "default": "Idle", "states": {"Idle": {}, "Wave": {}, "Greeting": {}},
               "transitions": [{"from": "*", "to": "Greeting", "when": "Greet"}]}]},
  {"$type": "AnimationStateAsset", "$name": "Idle", "_anmType": "STATE", "_animName": "Idle"},
  {"$type": "AnimationStateAsset", "$name": "Wave", "_anmType": "STATE", "_animName": "Wave"},
  {"$type": "AnimationStateAsset", "$name": "WaveAlways", "_anmType": "STATE", "_animName": "Wave", "_alwaysCall": true},
  {"$type": "AnimationStateAsset", "$name": "Greet", "_anmType": "TRIGGER", "_animName": "Greet"},
  {"$type": "AnimationStateAsset", "$name": "Upper", "_anmType": "STATE", "_animName": "Wave", "_animLayer": 1},
  {"$type": "AnimationParameterAsset", "$name": "Speed", "_animParamName": "Speed", "MinValue": 0, "MaxValue": 1},
  {"$type": "AddonPivotAsset", "$names": ["HandPivot", "HeadPivot"]},
  {"$type": "AddonGameItem", "$name": "Camera", "_typeID": {"_enumValue": 30}, "_addonTemplate": "addons/camera",
   "_pivotAsset": "HandPivot", "_posOffset": [0, 0.1, 0], "_rotOffset": [0, 90, 0]},
  {"$type": "AddonGameItem", "$name": "Torch", "_typeID": {"_enumValue": 30}, "_addonTemplate": "addons/camera", "_pivotAsset": "HandPivot"},
  {"$type": "AddonGameItem", "$name": "Crown", "_typeID": {"_enumValue": 30}, "_addonTemplate": "addons/missing", "_pivotAsset": "HeadPivot"},
  {"$type": "GameCharacterListAsset", "$name": "Characters"},
  {"$type": "CharacterDefinitionAsset", "$name": "PlayerDefinition", "_charType": "PLAYER_CONTROLLED", "_data": {"_presets": ["cap"]}},
  {"$type": "CharacterGameItem", "$names": ["Nelva", "Kemi"], "_typeID": {"_enumValue": 20}, "_characterDefinition": "Definition"},
  {"$type": "CharacterGameItem", "$name": "Ghostly", "_typeID": {"_enumValue": 20}, "_characterDefinition": "Definition"},
  {"$type": "GameItemsAsset", "$name": "Cast", "_gameItems": [{"_typeEnum": {"_enumValue": 20}, "_gameItems": ["Nelva", "Kemi", "Ghostly"]}]},
  {"$type": "Tests.SavedCharacter", "$name": "Saved"},
  {"$type": "CharacterGameItemRegisterAsset", "$name": "Live"},
  {"$type": "GameItemCharacterSpawner", "$name": "Spawner", "_userConfig": "Saved", "_gameItemsList": "Cast",
   "defaultCharacter": "Nelva", "characterDatas": [{"character": "Nelva", "template": "characters/hero"},
                                                   {"character": "Kemi", "template": "characters/hero"},
                                                   {"character": "Ghostly", "template": null}]},
  {"$type": "GameCharacterSpawner", "$name": "ByDefinition"}
])";

/// The character: a game character at the root, each plug-in on an object of its own, the body mesh on Body.
inline const char* kHero = R"({"name": "Hero", "components": [
    {"$type": "GameCharacter", "_gameCharacterList": "Characters", "_dressablePlugin": "./Dress",
     "_skinnedMeshPlugin": "./Body", "_unitPlugins": ["./Dress", "./Body", "./States", "./Addons", "./Register"]},
    {"$type": "Animator", "controller": "Moves"}],
  "children": [
    {"name": "Skeleton", "children": [{"name": "Root", "children": [{"name": "Spine", "children": [{"name": "Hand"}]}]}]},
    {"name": "Dress", "components": [{"$type": "DressableEntity", "_mainBone": "./Skeleton/Root",
      "_bodySlots": ["Head", "Torso", "Legs", "Feet"], "_presetsListAsset": "Presets", "_autoBonesInit": true,
      "_dressHandlerTemplate": "dressing/handler"}]},
    {"name": "Body", "layer": 3, "components": [
      {"$type": "SkinnedRendererPlugin", "_skinnedMesh": "./Body", "_visibleLayer": 3, "_invisibleLayer": 9},
      {"$type": "SkinnedMeshRenderer", "mesh": "Box"}]},
    {"name": "States", "components": [{"$type": "AnimationStatesHandler", "layerDatas": [{}]}]},
    {"name": "Addons", "components": [{"$type": "AddonsHandler", "_addonDatas": [
      {"asset": "HandPivot", "bone": "./Skeleton/Root/Spine/Hand"}, {"asset": "HeadPivot", "bone": "./Skeleton/Root/Spine"}]}]},
    {"name": "Register", "components": [{"$type": "CharacterGameItemRegister", "_actionReferenceList": "Live", "_referenceID": "Nelva"}]}
  ]})";

// GoogleTest builds a new fixture object for each test, so each one gets a TestGame of its own.
// The raw pointers refer to objects inside that game and must not outlive it.
class CharactersTest : public ::testing::Test {
 protected:
  // Runs once for each suite that inherits it, before that suite's first test. The names given
  // here are the ones the content uses as $type, so they have to be known before Start reads any
  // JSON.
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::Register<SavedCharacter>("Tests.SavedCharacter");
    engine::Register<Witness>("Tests.Witness");
  }

  /// `scene` is the list of extra root objects of the test's scene; `assets` an extra asset file.
  void Start(const std::string& scene = "", const std::string& assets = "[]") {
    // The wardrobe supplies assets that the cast and the hero template mention, such as
    // Definition, Presets and dressing/handler. All files are written before the game starts and
    // reads them.
    dressing_tests::WriteWardrobe(game);
    game.Write("assets/characters.json", kCharacterAssets);
    game.Write("assets/extra.json", assets);
    game.Write("templates/characters/hero.json", kHero);
    game.Write("templates/addons/camera.json", R"({"name": "CameraAddon"})");
    // The comma before the extra objects is added only when there are some, since a trailing comma
    // would make the JSON invalid. With an empty scene the list closes right after Holder;
    // otherwise the text continues with a comma and the caller's objects, which must come without
    // enclosing brackets.
    game.Write("scenes/main.json", R"({"objects": [{"name": "Witness", "components": [{"$type": "Tests.Witness"}]},
      {"name": "Place", "position": [1, 0, 2], "rotation": [0, 90, 0]}, {"name": "Holder", "position": [5, 0, 0]})" +
                                       (scene.empty() ? "" : ", " + scene) + "]}");
    game.Start();
    game.Load("main");
    // The witness lives in the scene, so it can be found only after Load.
    witness = game.Find<Witness>("Witness");
    spawner = game.Asset<nelva::GameItemCharacterSpawner>("Spawner");
  }
  template <class T>
  T* Item(const char* name) {
    return game.Asset<T>(name);
  }
  /// Spawns an item (null: none given) at the origin with no parent, reporting to the witness.
  nelva::GameCharacter* Spawn(const char* item, bool* async = nullptr) {
    // SpawnCharacter takes this flag by reference, so a local one is needed even when the caller
    // passes no pointer. It starts as false to have a defined value, and is copied out only if
    // async was given.
    bool asyncLoading = false;
    engine::Ref<nelva::GameCharacter> made =
        spawner->SpawnCharacter(item ? Item<nelva::CharacterGameItem>(item) : nullptr, engine::Vector3(0),
                                engine::Quaternion(1, 0, 0, 0), nullptr, {witness, &Witness::Spawned}, asyncLoading);
    if (async) *async = asyncLoading;
    // A spawn that made no character comes back as null, so callers that expect a failure can test
    // the result directly.
    return made.Get();
  }
  void Frames(int count) { game.Frame(count); }

  testing_support::TestGame game;
  Witness* witness = nullptr;
  nelva::GameItemCharacterSpawner* spawner = nullptr;
};

}  // namespace characters_tests
