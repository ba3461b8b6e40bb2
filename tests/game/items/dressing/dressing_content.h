#pragma once
// A small wardrobe for the dressing tests: four body slots (Head, Torso, Legs, Feet; the character has no Wings
// slot), presets made of a box mesh with their own two-bone skeleton, a character with a dress sequence, and
// recorders of the three dressing events. `DressingTest` starts the game with the character loaded.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/game_event.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/dressable_entity_game_events.h"
#include "game/items/dressing/preset_object.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace dressing_tests {

using Names = std::vector<std::string>;
using nelva::DressableEntity;
using nelva::PresetObject;

/// A preset's template: a root with the preset object and a box renderer, over the bones it names under Root.
inline std::string PresetTemplate(const std::string& name, const std::string& bones = R"(["./Root", "./Root/Spine"])",
                                  const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [
    {"$type": "PresetObject", "_skinnedMesh": ".", "_rootBone": "./Root", "_bones": )" +
         bones + R"(, "_materialsWithBaseColor": ["Cloth", "Skin"])" + extra + R"(},
    {"$type": "SkinnedMeshRenderer", "mesh": "Box", "materials": ["Cloth", "Lining"], "bones": )" +
         bones +
         R"(, "rootBone": "./Root"}],
    "children": [{"name": "Root", "children": [{"name": "Spine"}, {"name": "Tail"}]}]})";
}

/// A preset item: its slots, its template under presets/ and anything more.
inline std::string Preset(const std::string& name, const std::string& slots, const std::string& extra = "") {
  return R"({"$type": "PresetGameItem", "$name": ")" + name + R"(", "_typeID": {"_enumValue": 1}, "_presetCategory": "Clothes",
     "_template": "presets/)" +
         name + R"(", "_usedSlots": )" + slots + extra + "}";
}

inline void WriteWardrobe(testing_support::TestGame& game) {
  game.Write("assets/dressing.json", R"([
    {"$type": "GameItemType", "$name": "PresetKind", "enumValue": 1},
    {"$type": "GameItemType", "$name": "DefaultKind", "enumValue": 2},
    {"$type": "GameItemType", "$name": "NoDefaultKind", "enumValue": 3},
    {"$type": "GameItemType", "$name": "ColorKind", "enumValue": 4},
    {"$type": "BodySlotAsset", "$names": ["Head", "Torso", "Legs", "Feet", "Wings"]},
    {"$type": "PresetCategoryAsset", "$name": "Clothes"},
    {"$type": "ColorGameItem", "$name": "red", "_typeID": {"_enumValue": 4}, "_colorValue": [1, 0, 0, 1]},
    {"$type": "Mesh", "$name": "Box", "shape": "Box"},
    {"$type": "Material", "$names": ["Cloth", "Skin", "Lining"]},
    {"$type": "Texture", "$name": "Stripes"},
    )" + Preset("hat", R"(["Head"])", R"(, "_baseColor": "red")") +
                                         ",\n" + Preset("cap", R"(["Head"])") + ",\n" + Preset("shirt", R"(["Torso"])") + ",\n" +
                                         Preset("coat", R"(["Torso"])", R"(, "_linked": ["scarf"])") + ",\n" +
                                         Preset("hood", R"(["Head"])", R"(, "_linked": ["scarf"])") + ",\n" +
                                         Preset("scarf", "[]") + ",\n" + Preset("jeans", R"(["Legs"])") + ",\n" +
                                         Preset("overall", R"(["Legs", "Feet"])") + ",\n" + Preset("tail", R"(["Feet"])") +
                                         ",\n" + Preset("wings", R"(["Wings"])") + ",\n" + Preset("ghost", R"(["Head"])") +
                                         ",\n" + Preset("striped", R"(["Torso"])", R"(, "_maskTexture": "Stripes")") + R"(,
    {"$type": "DefaultPresetGameItem", "$name": "lower", "_typeID": {"_enumValue": 2}, "_slots": ["Legs", "Feet"],
     "_defaultGameItem": "overall"},
    {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
      {"_typeEnum": {"_enumValue": 1}, "_gameItems": ["hat", "cap", "shirt", "coat", "hood", "scarf", "jeans", "overall",
                                                       "tail", "wings", "ghost", "striped"]},
      {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["lower"]},
      {"_typeEnum": {"_enumValue": 4}, "_gameItems": ["red"]}
    ]},
    {"$type": "PresetsListAsset", "$name": "Presets", "_gameItemsAsset": "Catalogue", "_presetGameItemType": "PresetKind",
     "_defaultPresetType": "NoDefaultKind", "_skinColorsGameItemType": "ColorKind"},
    {"$type": "PresetsListAsset", "$name": "PresetsWithDefaults", "_gameItemsAsset": "Catalogue",
     "_presetGameItemType": "PresetKind", "_defaultPresetType": "DefaultKind", "_skinColorsGameItemType": "ColorKind"},
    {"$type": "CharacterDefinitionAsset", "$name": "Definition", "_data": {"_presets": ["hat", "shirt"]}},
    {"$type": "DressableEntityGameEvent", "$name": "Finished"},
    {"$type": "DressableEntityDressGameEvent", "$name": "Dressed"},
    {"$type": "DressableEntityCompletedGameEvent", "$name": "Completed"}
  ])");
  for (const char* name : {"hat", "cap", "shirt", "coat", "hood", "scarf", "overall", "wings"}) {
    game.Write(std::string("templates/presets/") + name + ".json", PresetTemplate(name));
  }
  // The tail's own skeleton has a bone the character lacks, between two it has.
  game.Write("templates/presets/tail.json", PresetTemplate("tail", R"(["./Root", "./Root/Tail", "./Root/Spine"])"));
  game.Write("templates/presets/striped.json",
             PresetTemplate("striped", R"(["./Root", "./Root/Spine"])", R"(, "_materialsWithMask": ["Cloth"])"));
  // The jeans are laid out as a model's nodes are: the preset object names nothing and finds its renderer.
  game.Write("templates/presets/jeans.json", R"({"name": "jeans", "components": [{"$type": "PresetObject"}], "children": [
    {"name": "Root", "children": [{"name": "Spine"}]},
    {"name": "Legs", "components": [
      {"$type": "SkinnedMeshRenderer", "mesh": "Box", "bones": ["./Root", "./Root/Spine"], "rootBone": "./Root"}]}]})");
  // No template is written for the ghost: its load fails.
  auto step = [](const char* target, const char* method, bool waits) {
    return std::string(R"({"_autocomplete": )") + (waits ? "false" : "true") + R"(, "_event": {"_callbacks": [{"target": ")" +
           target + R"(", "method": ")" + method + R"("}]}})";
  };
  game.Write("templates/dressing/handler.json",
             R"({"name": "handler", "components": [{"$type": "PresetDressHandler", "_items": [)" +
                 step(".", "LoadTemplate", true) + "," + step(".", "LoadMask", true) + "," + step(".", "FinishLoad", true) +
                 "]}]}");
  game.Write("scenes/main.json",
             R"({"objects": [
    {"name": "Character", "components": [
      {"$type": "DressableEntity", "_onFinishDress": "Finished", "_singlePresetDressedEvt": "Dressed",
       "_dressableEntityCompletedDressingEvt": "Completed", "_mainBone": "Character/Skeleton/Root",
       "_bodySlots": ["Head", "Torso", "Legs", "Feet"], "_dressSequence": "Character/Steps",
       "_presetsListAsset": "Presets", "_autoBonesInit": true, "_dressHandlerTemplate": "dressing/handler",
       "_characterDefinition": "Definition"}],
     "children": [
       {"name": "Skeleton", "children": [{"name": "Root", "children": [{"name": "Spine", "children": [{"name": "Neck"}]}]}]},
       {"name": "Steps", "components": [{"$type": "Sequence", "_items": [)" +
                 step("Character", "StartSequenceItem", false) + "," + step("Character", "CompilePresetsList", false) + "," +
                 step("Character", "LoadPresetsAsync", true) + "," + step("Character", "FinishDressItem", false) + R"(]}]}
     ]}
  ]})");
}

/// Records every raise of one event.
template <class... A>
class Recorder : public nelva::IGameEventRegisterT<A...> {
 public:
  void OnEventRaised(nelva::GameEventT<A...>&, A... args) override {
    calls.emplace_back(args...);
    // A copy, so that a reaction may replace itself.
    if (const std::function<void(A...)> react = reaction) react(args...);
  }
  std::vector<std::tuple<A...>> calls;
  std::function<void(A...)> reaction;
};

/// Answers `Load`: a component, since callbacks belong to objects.
class LoadWaiter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LoadWaiter>& type) { type.Base<engine::Component>(); }
  void Answered(engine::Ref<DressableEntity> entity) { answers.push_back(entity); }
  std::vector<engine::Ref<DressableEntity>> answers;
};

class DressingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    WriteWardrobe(game);
    game.Start();
    game.Load("main");
    entity = game.Find<DressableEntity>("Character");
    game.Asset<nelva::DressableEntityGameEvent>("Finished")->RegisterListener(&finished);
    game.Asset<nelva::DressableEntityDressGameEvent>("Dressed")->RegisterListener(&dressed);
    game.Asset<nelva::DressableEntityCompletedGameEvent>("Completed")->RegisterListener(&completed);
  }

  /// Steps frames until no request has run for three frames (a waiting request starts a frame after the last).
  void Settle() {
    int quiet = 0;
    for (int i = 0; i < 240 && quiet < 3; ++i) {
      game.Frame();
      quiet = entity->CurrentDressingData() ? 0 : quiet + 1;
    }
  }
  void Dress(Names ids) {
    entity->DressWithPresets(std::move(ids));
    Settle();
  }
  Names Worn() const {
    Names names;
    for (const engine::Ref<PresetObject>& worn : entity->CurrentPresets()) names.push_back(worn->Owner().Name());
    return names;
  }
  PresetObject* WornObject(const std::string& id) const {
    for (const engine::Ref<PresetObject>& worn : entity->CurrentPresets()) {
      if (worn->Owner().Name() == id) return worn.Get();
    }
    return nullptr;
  }
  std::string SlotOf(const char* slot) {
    auto found = entity->occupiedBodySlotByPreset.find(game.Asset<nelva::BodySlotAsset>(slot));
    return found == entity->occupiedBodySlotByPreset.end() ? "(no slot)" : found->second.value_or("");
  }

  // Declared before the game, so that they outlive the events that point at them.
  Recorder<engine::Ref<DressableEntity>> finished;
  Recorder<engine::Ref<PresetObject>, Names> dressed;
  Recorder<engine::Ref<DressableEntity>, Names, Names> completed;
  testing_support::TestGame game;
  DressableEntity* entity = nullptr;
};

}  // namespace dressing_tests
