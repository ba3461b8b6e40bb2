/*
 * Puts presets on a DressableEntity and checks what is worn, which slot each preset holds, which
 * events are raised and what happens to objects, materials and loaded templates. A test makes a
 * request and then compares Worn and SlotOf with what it expects. Requests made directly on the
 * entity may still be running when the call returns, so Settle comes before their results are
 * read. The recorders completed, finished and dressed collect calls over a whole test, which is
 * why many checks compare with an earlier count. Order matters in Worn: presets that stay on come
 * first and new ones follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressing_content.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/items/dressing/character_definition_asset.h"
#include "game/items/dressing/preset_dress_handler.h"
#include "game/items/dressing/presets_list_asset.h"

namespace dressing_tests {
namespace {

using engine::LogLevel;
using engine::Ref;

// A recorded call holds the entity, the names before and the names after. The last two have the
// same type, so they can be told apart by index alone.
Names Before(const std::tuple<Ref<DressableEntity>, Names, Names>& call) { return std::get<1>(call); }
Names After(const std::tuple<Ref<DressableEntity>, Names, Names>& call) { return std::get<2>(call); }

TEST_F(DressingTest, PutsOnWhatIsRequestedAndTakesOffWhatHeldItsSlots) {
  // The rest of the test dereferences the entity, so a null one has to end it here.
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->loadingState(), DressableEntity::LoadingState::NOT_LOADED);
  Dress({"hat", "shirt"});
  EXPECT_EQ(Worn(), (Names{"hat", "shirt"}));
  EXPECT_EQ(entity->loadingState(), DressableEntity::LoadingState::READY);
  EXPECT_EQ(SlotOf("Head"), "hat");
  // A slot that nothing occupies reads as an empty name.
  EXPECT_EQ(SlotOf("Legs"), "");
  PresetObject* hat = WornObject("hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->Owner().Parent(), &entity->Owner());
  EXPECT_TRUE(hat->skinnedMesh()->Enabled());

  Dress({"cap"});
  // Cap and hat both take Head, so the hat goes. The shirt stays and therefore precedes the cap in
  // the list.
  EXPECT_EQ(Worn(), (Names{"shirt", "cap"}));
  EXPECT_EQ(SlotOf("Head"), "cap");
  EXPECT_EQ(game.FindObject("Character/hat"), nullptr) << "the hat's object is destroyed";
  ASSERT_EQ(completed.calls.size(), 2u);
  EXPECT_EQ(Before(completed.calls[1]), (Names{"hat", "shirt"}));
  EXPECT_EQ(After(completed.calls[1]), (Names{"shirt", "cap"}));
  EXPECT_EQ(std::get<0>(completed.calls[1]).Get(), entity);
  ASSERT_EQ(finished.calls.size(), 2u);
  // Every preset put on is announced with everything worn after its request.
  ASSERT_EQ(dressed.calls.size(), 3u);
  EXPECT_EQ(std::get<0>(dressed.calls[2])->Owner().Name(), "cap");
  EXPECT_EQ(std::get<1>(dressed.calls[2]), (Names{"shirt", "cap"}));
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(DressingTest, KeepsAWornPresetThatIsRequestedAgainAndSkipsARequestAlreadyWorn) {
  Dress({"hat"});
  // Taken before the second request, so that comparing it later shows whether the object is still
  // the same one.
  const Ref<PresetObject> hat = WornObject("hat");
  Dress({"hat", "shirt"});
  EXPECT_EQ(Worn(), (Names{"hat", "shirt"}));
  EXPECT_EQ(WornObject("hat"), hat.Get()) << "not loaded again";
  ASSERT_EQ(dressed.calls.size(), 2u);
  EXPECT_EQ(std::get<0>(dressed.calls[1])->Owner().Name(), "shirt");

  // Everything worn: nothing runs, nothing is raised.
  const std::size_t raised = completed.calls.size();
  // The names are given in another order than they were put on, which must make no difference. No
  // request is started, so there is no current record even directly after the call.
  entity->DressWithPresets({"shirt", "hat"});
  EXPECT_EQ(entity->CurrentDressingData(), nullptr);
  Settle();
  EXPECT_EQ(completed.calls.size(), raised);
  // An empty list asks for nothing and is therefore covered whatever is worn.
  EXPECT_TRUE(entity->DressedWith({}));
  EXPECT_FALSE(entity->DressedWith({"hat", "hat"})) << "each worn preset covers one occurrence";
  EXPECT_TRUE(entity->ContainPreset(game.Asset<nelva::PresetGameItem>("hat")));
  EXPECT_FALSE(entity->ContainPreset(game.Asset<nelva::PresetGameItem>("cap")));
}

TEST_F(DressingTest, LinkedPresetsComeAndGoWithTheirPresetAndOccupyNoSlot) {
  Dress({"coat"});
  // Only the coat was requested; the scarf is added as its link and follows it in the list.
  EXPECT_EQ(Worn(), (Names{"coat", "scarf"}));
  EXPECT_EQ(SlotOf("Torso"), "coat");
  // The shirt needs Torso and so displaces the coat. The scarf holds no slot that the shirt could
  // claim, so it leaves solely because its coat does.
  Dress({"shirt"});
  EXPECT_EQ(Worn(), (Names{"shirt"}));
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(DressingTest, NeverWearsAPresetTwice) {
  struct Case {
    Names first, then, worn;
  };
  // An empty second list means that the case makes one request only. Each case would give a
  // duplicate if names were simply added up: the first would wear two hats, the others two
  // scarves.
  const Case cases[] = {
      {{"hat", "hat"}, {}, {"hat"}},
      // Two requested presets share the linked scarf.
      {{"coat", "hood"}, {}, {"coat", "hood", "scarf"}},
      // The scarf stays on with the coat while the hood, which brings it too, is put on.
      {{"coat"}, {"hood"}, {"coat", "scarf", "hood"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.front() + (c.then.empty() ? "" : " then " + c.then.front()));
    // Clears what the previous case left on, since the entity is shared by the whole loop.
    entity->ResetWithPresets({});
    Settle();
    Dress(c.first);
    if (!c.then.empty()) Dress(c.then);
    // Both lists are sorted because the cases are about what is worn, not in which order. A
    // duplicate would still show, as it makes the list longer.
    Names worn = Worn();
    std::sort(worn.begin(), worn.end());
    Names expected = c.worn;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(worn, expected);
    // The objects are kept by name, so a preset worn twice would count once there and twice in
    // Worn.
    EXPECT_EQ(entity->presetObjByName.size(), Worn().size());
  }
}

TEST_F(DressingTest, FillsSlotsLeftEmptyWithTheirDefaultsOnce) {
  // Replaced before the first request, so that filling the slots already uses the defaults.
  entity->_presetsListAsset = game.Asset<nelva::PresetsListAsset>("PresetsWithDefaults");
  Dress({"hat"});
  // One default covers Legs and Feet, both empty: it is loaded once.
  EXPECT_EQ(Worn(), (Names{"hat", "overall"}));
  // Two slots are empty but share one default, so the log counts one missing item, not two.
  EXPECT_TRUE(game.Logged("missing items: 1"));
  // Jeans claims Legs, and the overall is taken off whole although it also covered Feet.
  Dress({"jeans", "tail"});
  EXPECT_EQ(Worn(), (Names{"hat", "jeans", "tail"})) << "the overall makes room and no default is needed";
  EXPECT_EQ(SlotOf("Legs"), "jeans");
}

// A request that cannot be loaded ends like any other: nothing worn changes, its events come, and the entity can
// be dressed again.
TEST_F(DressingTest, ARequestThatCannotBeLoadedChangesNothingAndEnds) {
  struct Case {
    Names request;
    const char* error;
  };
  // Each request pairs the cap, which can be loaded, with something that cannot: an unknown name,
  // an empty name, and a preset whose template fails to load. The failing name stands last because
  // the trace uses it to label the case.
  const Case cases[] = {
      {{"cap", "nothing"}, "Preset nothing not found."},
      {{"cap", ""}, "Error dressing character Character"},
      {{"cap", "ghost"}, "template presets/ghost could not be loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.back());
    // Starts each case from the hat alone. The cap would take Head from it, so a hat still worn
    // afterwards proves that the half that did load was not applied.
    entity->ResetWithPresets({"hat"});
    Settle();
    // Counted after the reset has settled, because a reset raises the completed event as well.
    const std::size_t raised = completed.calls.size();
    Dress(c.request);
    EXPECT_TRUE(game.Logged(c.error, LogLevel::Error));
    EXPECT_TRUE(game.Logged("Error dressing character Character", LogLevel::Error));
    EXPECT_EQ(Worn(), (Names{"hat"}));
    EXPECT_EQ(entity->loadingState(), DressableEntity::LoadingState::READY);
    EXPECT_EQ(entity->CurrentDressingData(), nullptr);
    // A failed request still raises its event exactly once, so listeners waiting for the end are
    // not left hanging.
    ASSERT_EQ(completed.calls.size(), raised + 1);
    EXPECT_EQ(After(completed.calls.back()), (Names{"hat"}));
    EXPECT_EQ(game.FindObject("cap"), nullptr) << "what did load is not left behind";
    // Goes through only if the failure left no unfinished request behind.
    Dress({"shirt"});
    EXPECT_EQ(Worn(), (Names{"hat", "shirt"}));
  }
}

TEST_F(DressingTest, LoadAnswersOnceDressedAndAtOnceWhenEverythingIsWorn) {
  auto* waiter = entity->Owner().AddComponent<LoadWaiter>();
  // Load takes its presets from the entity's definition, here the hat and the shirt, and the
  // answer must not come before they are on.
  entity->Load({waiter, &LoadWaiter::Answered});
  EXPECT_TRUE(waiter->answers.empty());
  Settle();
  EXPECT_EQ(Worn(), (Names{"hat", "shirt"}));
  ASSERT_EQ(waiter->answers.size(), 1u);
  EXPECT_EQ(waiter->answers[0].Get(), entity);

  entity->Load({waiter, &LoadWaiter::Answered});
  EXPECT_EQ(waiter->answers.size(), 2u) << "nothing to do: answered before Load returns";

  // A definition that cannot be loaded still answers.
  game.Asset<nelva::CharacterDefinitionAsset>("Definition")->Data().Presets() = {"nothing"};
  entity->Load({waiter, &LoadWaiter::Answered});
  Settle();
  EXPECT_EQ(waiter->answers.size(), 3u);
  EXPECT_EQ(Worn(), (Names{"hat", "shirt"}));
}

TEST_F(DressingTest, ARequestMadeDuringAnotherRunsAfterIt) {
  auto* waiter = entity->Owner().AddComponent<LoadWaiter>();
  entity->DressWithPresets({"hat"});
  ASSERT_NE(entity->CurrentDressingData(), nullptr);
  // Remembered so that the check after the further calls can tell whether one of them replaced the
  // running record.
  DressableEntity::DressingData* running = entity->CurrentDressingData();
  entity->DressWithPresets({"cap"});
  entity->Load({waiter, &LoadWaiter::Answered});
  // Unlike the two calls before it, this one is not queued: a single preset asked for while a
  // request runs is dropped. That leaves three requests to complete, for the hat, the cap and
  // Load.
  entity->DressWithPreset("jeans");
  EXPECT_EQ(entity->CurrentDressingData(), running) << "the running record is not replaced";
  Settle();
  ASSERT_EQ(completed.calls.size(), 3u) << "the preset asked for alone during a request is ignored";
  EXPECT_EQ(After(completed.calls[0]), (Names{"hat"}));
  // The cap ran second and took Head from the hat. Load then puts on the hat and the shirt, and
  // the hat takes Head back.
  EXPECT_EQ(After(completed.calls[1]), (Names{"cap"}));
  EXPECT_EQ(After(completed.calls[2]), (Names{"hat", "shirt"}));
  EXPECT_EQ(waiter->answers.size(), 1u) << "Load is answered by its own request";

  // Requests made from the finish listeners wait too, and each request is applied whole before the next.
  finished.reaction = [this](Ref<DressableEntity>) {
    finished.reaction = nullptr;
    entity->DressWithPresets({"coat"});
  };
  // The entity wears the hat and the shirt at this point. The cap replaces the hat, then the coat
  // requested by the listener replaces the shirt and brings the scarf.
  Dress({"cap"});
  EXPECT_EQ(Worn(), (Names{"cap", "coat", "scarf"}));
  ASSERT_EQ(completed.calls.size(), 5u);
  // The cap's own event reports the shirt and the cap, without the coat, so the listener's request
  // had not been mixed into it. With the three earlier events, the two new ones make five.
  EXPECT_EQ(After(completed.calls[3]), (Names{"shirt", "cap"}));
  // The same check from the other event: a request made by a completed listener also waits until
  // the current one is done.
  completed.reaction = [this](Ref<DressableEntity>, Names, Names) {
    completed.reaction = nullptr;
    entity->DressWithPresets({"jeans"});
  };
  Dress({"hat"});
  EXPECT_EQ(Worn(), (Names{"coat", "scarf", "hat", "jeans"}));
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(DressingTest, APresetThatFitsNoSlotCancelsTheApplicationButNotItsEvents) {
  Dress({"hat"});
  const std::size_t raised = completed.calls.size();
  // The cap fits Head and wings fits nothing. The request is applied whole or not at all, so the
  // cap is not worn either and the hat keeps its slot.
  Dress({"cap", "wings"});
  EXPECT_EQ(Worn(), (Names{"hat"}));
  ASSERT_EQ(completed.calls.size(), raised + 1);
  EXPECT_EQ(finished.calls.size(), raised + 1);
  // The single announcement dates from the first request, for the hat.
  EXPECT_EQ(dressed.calls.size(), 1u) << "nothing was put on";
  EXPECT_EQ(game.FindObject("wings"), nullptr);
  EXPECT_EQ(game.FindObject("cap"), nullptr);
  // One handler each for the cap and wings; the hat's handler is still in use and so is not
  // counted.
  EXPECT_EQ(entity->unusedDressHandlers.size(), 2u) << "their handlers are back in the pool";
}

TEST_F(DressingTest, ResetTakesOffEverythingOutsideARequest) {
  Dress({"hat", "coat"});
  // An ordinary request for the cap would have displaced just the hat. The reset also removes the
  // coat and its scarf, which leaves Torso empty.
  entity->ResetWithPresets({"cap"});
  Settle();
  EXPECT_EQ(Worn(), (Names{"cap"}));
  EXPECT_EQ(SlotOf("Torso"), "");
  // Although the reset takes the old presets off outside the request, the event still reports them
  // as what was worn before.
  EXPECT_EQ(Before(completed.calls.back()), (Names{"hat", "coat", "scarf"}));
  // Asking for the cap with DressWithPresets would do nothing here, as it is already worn. A reset
  // removes it first and so has to put it on again.
  entity->ResetWithPresets({"cap"});
  Settle();
  EXPECT_EQ(Worn(), (Names{"cap"})) << "a reset puts on again what it took off";

  // Back to every piece that was worn, the coat's linked scarf named too: the scarf is still the coat's link.
  entity->ResetWithPresets({"hat", "coat", "scarf"});
  Settle();
  EXPECT_EQ(Worn(), (Names{"hat", "coat", "scarf"}));
}

TEST_F(DressingTest, BindsTheMeshToTheCharactersBonesByName) {
  Dress({"hat", "tail"});
  engine::SceneObject* root = game.FindObject("Character/Skeleton/Root");
  engine::SceneObject* spine = game.FindObject("Character/Skeleton/Root/Spine");
  EXPECT_EQ(entity->allBones.size(), 3u);
  // Order counts here: the main bone is expected at the front of the list.
  EXPECT_EQ(entity->allBones.front().Get(), root) << "the main bone comes first";

  PresetObject* hat = WornObject("hat");
  const engine::SkinnedMeshRenderer* bound = hat->skinnedMesh().Get();
  EXPECT_EQ(bound->rootBone.Get(), root);
  // The renderer's two bones are now the character's own objects, not those that came with the
  // preset, so the hat follows the character's skeleton.
  ASSERT_EQ(bound->bones.size(), 2u);
  EXPECT_EQ(bound->bones[0].Get(), root);
  EXPECT_EQ(bound->bones[1].Get(), spine);

  // The tail's second bone is not in the skeleton: the mapping stops there, and the tail is still shown.
  PresetObject* tail = WornObject("tail");
  bound = tail->skinnedMesh().Get();
  // The list keeps its full length of 3, with null from the first unmatched bone onward.
  ASSERT_EQ(bound->bones.size(), 3u);
  EXPECT_EQ(bound->bones[0].Get(), root);
  EXPECT_EQ(bound->bones[1].Get(), nullptr);
  EXPECT_EQ(bound->bones[2].Get(), nullptr);
  EXPECT_TRUE(game.Logged("Unable to map bone \"Tail\" to target skeleton.", LogLevel::Warning));
  EXPECT_TRUE(tail->skinnedMesh()->Enabled());

  // A preset object that names no mesh finds the renderer under it, with that renderer's own bones.
  Dress({"jeans"});
  PresetObject* jeans = WornObject("jeans");
  ASSERT_NE(jeans->skinnedMesh().Get(), nullptr);
  EXPECT_EQ(jeans->skinnedMesh()->Owner().Name(), "Legs");
  EXPECT_EQ(jeans->skinnedMesh()->rootBone.Get(), root);
  EXPECT_EQ(jeans->skinnedMesh()->bones[1].Get(), spine);
  EXPECT_EQ(jeans->bones().size(), 2u);

  // Undress reverses the binding: the renderer gets back the root bone and the bones that the
  // preset itself holds.
  hat->Undress();
  // The pointer is fetched again because it was last used for the tail.
  bound = hat->skinnedMesh().Get();
  EXPECT_EQ(bound->rootBone, hat->_rootBone);
  EXPECT_EQ(bound->bones, hat->bones());
}

TEST_F(DressingTest, ColoursAndMasksTheRenderersOwnMaterialInstances) {
  Dress({"hat", "striped"});
  PresetObject* hat = WornObject("hat");
  const engine::SkinnedMeshRenderer& renderer = *hat->skinnedMesh();
  engine::Material* cloth = game.Asset<engine::Material>("Cloth");
  ASSERT_EQ(renderer.materials.size(), 2u);
  const engine::Material* instance = renderer.materials[0].Get();
  // Colouring the shared asset would change each renderer that uses Cloth, so the hat must work on
  // a copy.
  ASSERT_NE(instance, cloth);
  EXPECT_EQ(instance->Name(), "Cloth (Instance)");
  EXPECT_EQ(instance->GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(cloth->HasProperty("_Color")) << "the shared material stays as it is";
  // Lining is not recoloured, so it stays the shared asset and no instance is made for it. That is
  // why one instanced material is expected for two on the renderer.
  EXPECT_EQ(renderer.materials[1].Get(), game.Asset<engine::Material>("Lining"));
  // Skin is not on the renderer and is passed over.
  EXPECT_EQ(hat->_instancedMaterials.size(), 1u);

  PresetObject* striped = WornObject("striped");
  engine::Texture* stripes = game.Asset<engine::Texture>("Stripes");
  EXPECT_EQ(striped->_mask.Get(), stripes);
  // The mask has to arrive in the material as _BodyMask, not just be stored on the preset.
  EXPECT_EQ(striped->skinnedMesh()->materials[0]->GetTexture("_BodyMask"), stripes);
  // Serves only to read the load count. The expected 1 belongs to the worn preset, so creating the
  // reference does not add a load.
  const engine::AssetReference mask("Stripes");
  EXPECT_EQ(mask.LoadCount(), 1);
  Dress({"shirt"});
  // Runs one more frame before the count is read, so that taking off the striped preset is
  // complete.
  game.Frame();
  EXPECT_EQ(mask.LoadCount(), 0) << "the mask goes with its preset";
}

TEST_F(DressingTest, APooledHandlerReleasesItsLastTemplateWhenStartedAgain) {
  // Made from the template paths to watch how often each one is loaded; these references take no
  // load themselves.
  const engine::AssetReference hat("presets/hat"), cap("presets/cap"), shirt("presets/shirt");
  Dress({"hat"});
  EXPECT_EQ(hat.LoadCount(), 1) << "a worn preset keeps its template loaded";
  Dress({"cap"});
  // The hat was still worn while the cap was loading, so the cap needed a second handler. The
  // hat's handler went to the pool afterwards, with its template still loaded.
  EXPECT_EQ(hat.LoadCount(), 1) << "held by the idle handler";
  ASSERT_EQ(entity->unusedDressHandlers.size(), 1u);
  EXPECT_EQ(entity->unusedDressHandlers[0]->Owner().Name(), "preset handler unused");
  // The shirt takes over the idle handler, which drops the hat's template as it starts. The cap
  // stays on with its own handler, so the counts become 0, 1 and 1.
  Dress({"shirt"});
  EXPECT_EQ(hat.LoadCount(), 0);
  EXPECT_EQ(cap.LoadCount(), 1);
  EXPECT_EQ(shirt.LoadCount(), 1);
  // The name follows the handler's use: the pooled one was called unused and now carries the
  // preset it serves.
  EXPECT_EQ(WornObject("shirt")->handler->Owner().Name(), "preset handler (shirt)");
}

}  // namespace
}  // namespace dressing_tests
