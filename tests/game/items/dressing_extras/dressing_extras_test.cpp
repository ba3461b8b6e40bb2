/*
 * Drives a character's dressing sequence from JSON content and checks the result: the pieces worn
 * and hair added, the blend shape weights, and the leg values and mask on the body's materials.
 * The fixture writes assets, templates and a scene, starts the game, gives the shared mesh a blend
 * shape and then loads the scene. Tests call Dress, which makes a request and runs frames until it
 * settles, then read the worn list or the materials. Worn pieces carry over between requests
 * within a test, so the order of requests matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/dressing/preset_object.h"
#include "game/items/dressing/unit.h"
#include "game/items/dressing_extras/nelva_travel_specifics_handler.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace dressing_extras_tests {
namespace {

using Names = std::vector<std::string>;
using nelva::DressableEntity;

// The object bears the preset's name because Worn and Belly tell pieces apart by their owner's
// name. The pieces all draw the one mesh "Shaped", so the blend shape that SetUp adds to it is
// there on each of them.
std::string PresetTemplate(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [
    {"$type": "PresetObject", "_skinnedMesh": ".", "_rootBone": "./Root", "_bones": ["./Root"]},
    {"$type": "SkinnedMeshRenderer", "mesh": "Shaped", "materials": ["Cloth"], "bones": ["./Root"], "rootBone": "./Root"}],
    "children": [{"name": "Root"}]})";
}

// Slots and extra are pasted in as raw JSON, so extra must open with a comma unless it is empty.
// For "curls" the template path becomes "presets/curls", which has to match a file that SetUp
// writes under templates/.
std::string Preset(const std::string& name, const std::string& slots, const std::string& extra = "") {
  return R"({"$type": "QZPresetGameItem", "$name": ")" + name +
         R"(", "_typeID": {"_enumValue": 1}, "_presetCategory": "Clothes", "_template": "presets/)" + name +
         R"(", "_usedSlots": )" + slots + extra + "}";
}

std::string Step(const char* target, const char* method, bool waits) {
  return std::string(R"({"_autocomplete": )") + (waits ? "false" : "true") + R"(, "_event": {"_callbacks": [{"target": ")" +
         target + R"(", "method": ")" + method + R"("}]}})";
}

/// A character with the hair step between compiling and loading, and the specifics step between loading and
/// putting on. The pilot outfit brings a morph that the belt takes, the Nelva definition pairs hairs with outfits.
class DressingExtrasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    // The pieces compete in pairs for a slot: curls and bun for Hair, pilot and diver for Torso,
    // belt and skirt for Legs. The left leg values differ, so a result shows whose value won: 0.7
    // is the belt's, 0.3 the pilot's, 0.9 the skirt's. The diver's morph record names no morph,
    // which the morph test relies on for its logged error.
    game.Write("assets/extras.json",
               R"([
      {"$type": "GameItemType", "$name": "PresetKind", "enumValue": 1},
      {"$type": "BodySlotAsset", "$names": ["Hair", "Torso", "Legs"]},
      {"$type": "PresetCategoryAsset", "$name": "Clothes"},
      {"$type": "Mesh", "$names": ["Box", "Shaped"], "shape": "Box"},
      {"$type": "Material", "$names": ["Cloth", "BodySkin", "BodyBottom"]},
      {"$type": "Texture", "$name": "PilotMask"},
      {"$type": "MorphGameItem", "$name": "Belly", "_typeID": {"_enumValue": 9}},
      {"$type": "MorphIDAsset", "$name": "BellyId", "_morphID": "belly"},
      )" + Preset("curls", R"(["Hair"])") +
                   ",\n" + Preset("bun", R"(["Hair"])") + ",\n" +
                   Preset("pilot", R"(["Torso"])",
                          R"(, "_bodyMask": "PilotMask", "_leftLegVisibility": 0.3,
             "_morphs": [{"morph": "Belly", "morphID": "BellyId", "direction": "OUTPUT", "value": 40},
                         {"morph": "Belly", "morphID": "BellyId", "direction": "OUTPUT_ADVANCED", "value": 60,
                          "specificDatas": [{"otherPreset": "belt", "selfValue": 10, "otherPresetValue": 20}]}])") +
                   ",\n" + Preset("diver", R"(["Torso"])", R"(, "_morphs": [{"direction": "OUTPUT"}])") + ",\n" +
                   Preset("belt", R"(["Legs"])",
                          R"(, "_leftLegVisibility": 0.7, "_rightLegVisibility": 0.2,
             "_morphs": [{"morph": "Belly", "morphID": "BellyId", "direction": "INPUT"}])") +
                   ",\n" + Preset("skirt", R"(["Legs"])", R"(, "_legsVisible": false, "_leftLegVisibility": 0.9)") +
                   R"(,
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 1}, "_gameItems": ["curls", "bun", "pilot", "diver", "belt", "skirt"]}]},
      {"$type": "PresetsListAsset", "$name": "Presets", "_gameItemsAsset": "Catalogue", "_presetGameItemType": "PresetKind"},
      {"$type": "CharacterDefinitionAsset", "$name": "Nelva", "_data": {"_presets": ["diver", "curls"]}},
      {"$type": "CharacterDefinitionAsset", "$name": "Stranger", "_data": {"_presets": []}}
    ])");
    for (const char* name : {"curls", "bun", "pilot", "diver", "belt", "skirt"}) {
      game.Write(std::string("templates/presets/") + name + ".json", PresetTemplate(name));
    }
    game.Write("templates/dressing/handler.json", R"({"name": "handler", "components": [{"$type": "PresetDressHandler"}]})");
    // SetHairIfMissing runs before LoadPresetsAsync so that the hair it adds is loaded with the
    // rest of the request; DoTravelSpecifics runs after it because morph weights can be set only
    // on pieces that exist.
    game.Write("scenes/main.json",
               R"({"objects": [
      {"name": "Character", "components": [
        {"$type": "DressableEntity", "_mainBone": "Character/Root", "_bodySlots": ["Hair", "Torso", "Legs"],
         "_dressSequence": "Character/Steps", "_presetsListAsset": "Presets", "_autoBonesInit": true,
         "_dressHandlerTemplate": "dressing/handler", "_characterDefinition": "Nelva"},
        {"$type": "NelvaTravelSpecificsHandler", "_bodyMaskMaterial": "BodySkin", "_bodyMaskParameter": "_BodyMask",
         "_bodyBottomMaterial": "BodyBottom", "_visibleLegsParameter": "_LegsVisible", "_leftLegParameter": "_LeftLeg",
         "_rightLegParameter": "_RightLeg", "obj": "Character", "_sequence": "Character/Steps"},
        {"$type": "NVMissingHairReplacer", "_hairSlot": "Hair", "_dressable": "Character", "_presetsListAsset": "Presets",
         "_hairsByDef": [{"definition": "Nelva", "defaultHairPreset": "curls",
                          "specificHairsByPresets": [{"outfit": "pilot", "hair": "bun"}]}]}],
       "children": [
         {"name": "Root"},
         {"name": "Body", "components": [{"$type": "MeshRenderer", "mesh": "Box", "materials": ["BodySkin", "BodyBottom"]}]},
         {"name": "Steps", "components": [{"$type": "Sequence", "_items": [)" +
                   Step("Character", "StartSequenceItem", false) + "," + Step("Character", "CompilePresetsList", false) + "," +
                   Step("Character", "SetHairIfMissing", false) + "," + Step("Character", "LoadPresetsAsync", true) + "," +
                   Step("Character", "DoTravelSpecifics", true) + "," + Step("Character", "FinishDressItem", false) +
                   R"(]}]}]}]})");
    game.Start();
    // Content gives meshes no blend shapes of their own; the pieces' mesh gets one here.
    engine::Mesh* shaped = game.Asset<engine::Mesh>("Shaped");
    // The name equals the "_morphID" of BellyId, which ties the game's morph to the mesh. As the
    // mesh's first shape it gets index 0, the index that Belly reads.
    shaped->blendShapes.push_back({"belly", std::vector<engine::Vector3>(shaped->vertices.size()), {}, 0, 0});
    shaped->Changed();
    game.Load("main");
    entity = game.Find<DressableEntity>("Character");
    specifics = game.Find<nelva::NelvaTravelSpecificsHandler>("Character");
  }

  // Waits for three frames in a row without dressing data, so a dressing that starts a frame or
  // two after the last one ended is waited for as well. After 240 frames it returns even if one is
  // still running, and the caller's expectations then have to catch it.
  void Dress(Names ids) {
    entity->DressWithPresets(std::move(ids));
    int quiet = 0;
    for (int i = 0; i < 240 && quiet < 3; ++i) {
      game.Frame();
      quiet = entity->CurrentDressingData() ? 0 : quiet + 1;
    }
  }
  Names Worn() const {
    Names names;
    for (const engine::Ref<nelva::PresetObject>& worn : entity->CurrentPresets()) names.push_back(worn->Owner().Name());
    return names;
  }
  // Gives -1 for a preset that is not worn, which cannot be mistaken for the weight 0 of a worn
  // piece that took no morph.
  float Belly(const std::string& id) const {
    for (const engine::Ref<nelva::PresetObject>& worn : entity->CurrentPresets()) {
      if (worn->Owner().Name() == id) return worn->skinnedMesh()->GetBlendShapeWeight(0);
    }
    return -1;
  }
  // Reads the material through the handler and not by asset name, because the handler swaps its
  // reference for the renderer's instance and writes its values there.
  engine::Material& Bottom() const { return *specifics->_bodyBottomMaterial; }

  testing_support::TestGame game;
  DressableEntity* entity = nullptr;
  nelva::NelvaTravelSpecificsHandler* specifics = nullptr;
};

TEST_F(DressingExtrasTest, TakesTheInstancesOfTheBodyMaterials) {
  EXPECT_EQ(specifics->_bodyMaskMaterial->Name(), "BodySkin (Instance)");
  EXPECT_EQ(Bottom().Name(), "BodyBottom (Instance)");
  EXPECT_EQ(Bottom().GetFloat("_LeftLeg"), 1);
  EXPECT_EQ(game.Asset<engine::Material>("BodyBottom")->GetFloat("_LeftLeg"), 0) << "the shared material stays";
}

// A body that a model builds below the plug-in has no renderers yet when the plug-in wakes; feeding finds them.
TEST_F(DressingExtrasTest, TakesTheBodysInstanceWhenFedAfterItsRenderersWereBuilt) {
  engine::SceneObject* late = game.Engine().CreateObject("Late");
  auto* handler = late->AddComponent<nelva::Unit>()->AddPlugin<nelva::NelvaTravelSpecificsHandler>();
  handler->_bodyMaskMaterial = game.Asset<engine::Material>("BodySkin");
  auto* body = game.Engine().CreateObject("Body", late)->AddComponent<engine::MeshRenderer>();
  body->materials = {game.Asset<engine::Material>("BodySkin")};
  // Switching the object off and on makes the handler look for its material again, this time with
  // a renderer below it whose first slot uses BodySkin.
  late->SetActive(false);
  late->SetActive(true);
  EXPECT_EQ(handler->_bodyMaskMaterial.Get(), body->GetMaterialInstance(0));
  late->SetActive(false);
  late->SetActive(true);
  EXPECT_EQ(handler->_bodyMaskMaterial.Get(), body->GetMaterialInstance(0)) << "taken once";
}

// Hair already worn or in the request is kept, else the hair paired with a requested outfit is
// taken, else the definition's default. Pilot is paired with bun, so a character in just a skirt
// ends with skirt, pilot, bun; diver has no pair and brings the default curls.
TEST_F(DressingExtrasTest, AddsTheHairPairedWithTheOutfitOrTheDefinitionsDefault) {
  struct Case {
    const char* definition;
    Names before;
    Names request;
    Names worn;
  };
  // Each case starts from what a character without a hair record wears, so that the setup adds no hair.
  const Case cases[] = {
      {"Nelva", {"skirt"}, {"pilot"}, {"skirt", "pilot", "bun"}},
      {"Nelva", {"skirt"}, {"diver"}, {"skirt", "diver", "curls"}},
      {"Nelva", {"skirt", "curls"}, {"pilot"}, {"skirt", "curls", "pilot"}},  // the worn hair stays: nothing added
      {"Nelva", {"skirt"}, {"bun", "diver"}, {"skirt", "bun", "diver"}},      // the request brings its own hair
      {"Stranger", {"skirt"}, {"pilot"}, {"skirt", "pilot"}},                 // no record: no hair
  };
  for (const Case& c : cases) {
    entity->SetDefinition(game.Asset<nelva::CharacterDefinitionAsset>("Stranger"));
    entity->ResetWithPresets(c.before);
    Dress({});
    ASSERT_EQ(Worn(), c.before);
    entity->SetDefinition(game.Asset<nelva::CharacterDefinitionAsset>(c.definition));
    Dress(c.request);
    EXPECT_EQ(Worn(), c.worn) << c.definition << " " << c.request[0];
  }
}

TEST_F(DressingExtrasTest, MorphsReachTheRequestsOwnLoadedPieces) {
  Dress({"pilot", "belt", "curls"});
  ASSERT_EQ(Worn(), (Names{"pilot", "belt", "curls"}));
  // The belt takes the pilot's output (the advanced record, later, overwrites 40 with 60), then the pair's own
  // values apply to both pieces.
  EXPECT_EQ(Belly("belt"), 20);
  // The advanced record sits on the pilot and names the belt, so selfValue 10 goes to the pilot
  // and otherPresetValue 20 to the belt, in place of 60.
  EXPECT_EQ(Belly("pilot"), 10);
  EXPECT_EQ(game.Errors(), 0);

  // Alone, the belt has no output to take and its loaded morphs start at 0.
  Dress({"diver"});
  // Diver takes the torso from the pilot and skirt the legs from the belt, so the next request
  // loads a fresh belt instead of keeping the one with weight 20. Curls stay on from the first
  // request.
  Dress({"skirt"});
  Dress({"belt"});
  EXPECT_EQ(Belly("belt"), 0);
  EXPECT_TRUE(game.Logged("Morph null in preset diver", engine::LogLevel::Error)) << "the diver's record has no morph";
  EXPECT_EQ(Worn(), (Names{"curls", "diver", "belt"})) << "the request still completed";
}

TEST_F(DressingExtrasTest, LegsTakeTheLargestValuesUnlessAPieceHidesThem) {
  Dress({"pilot", "belt"});
  EXPECT_EQ(Bottom().GetFloat("_LegsVisible"), 1);
  EXPECT_FLOAT_EQ(Bottom().GetFloat("_LeftLeg"), 0.7f);
  EXPECT_FLOAT_EQ(Bottom().GetFloat("_RightLeg"), 0.2f);
  EXPECT_NE(specifics->_bodyMaskMaterial->GetTexture("_BodyMask"), nullptr) << "the pilot's mask";

  Dress({"skirt", "diver"});
  // The skirt hides the legs, so the visibility goes to 0 and the leg values are not written: the
  // left stays at the earlier 0.7 and does not become the skirt's 0.9.
  EXPECT_EQ(Bottom().GetFloat("_LegsVisible"), 0);
  EXPECT_FLOAT_EQ(Bottom().GetFloat("_LeftLeg"), 0.7f) << "left as it was";
  EXPECT_EQ(specifics->_bodyMaskMaterial->GetTexture("_BodyMask"), nullptr) << "no mask among the loaded pieces";
}

// The body holds one load of the mask that it shows: dressing in the masked piece again and again does not pile up
// loads, and taking it off gives its load back.
TEST_F(DressingExtrasTest, TheMaskShownHoldsOneLoadAndAMaskTakenOffGivesItsLoadBack) {
  // This reference loads nothing itself. LoadCount reports the loads held on the asset by anyone,
  // so it serves as a gauge.
  const engine::AssetReference mask("PilotMask");
  for (int round = 0; round < 3; ++round) {
    Dress({"pilot", "belt"});
    Dress({"belt", "pilot"});
  }
  EXPECT_EQ(mask.LoadCount(), 1);
  Dress({"skirt", "diver"});
  EXPECT_EQ(mask.LoadCount(), 0);

  // A mask that another holds already is shown without a load of the body's, and that holder keeps its own.
  engine::AssetReference other("PilotMask");
  other.LoadAssetAsync([](engine::AsyncOperationStatus, engine::Object*) {});
  game.Frame();
  for (int round = 0; round < 2; ++round) Dress({"pilot", "belt"});
  EXPECT_NE(specifics->_bodyMaskMaterial->GetTexture("_BodyMask"), nullptr);
  Dress({"skirt", "diver"});
  // The one load left is the test's. Had the body given back a load that it did not take, the
  // count would be 0.
  EXPECT_EQ(mask.LoadCount(), 1);
  other.ReleaseAsset();
}

}  // namespace
}  // namespace dressing_extras_tests
