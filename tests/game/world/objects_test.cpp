/*
 * Drives collectibles, picture frames, hotspot displays and day/night tag components through a
 * small game built from inline JSON, then checks which objects are shown and which tags they hold.
 * The fixture writes the assets and one scene, starts the game, initialises the tag manager and
 * loads the scene last. The tests then mostly raise event assets, which reach the components whose
 * scene entry names the same event. Results are read from the active flags of scene objects, from
 * the components' tag lists and from small recording helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tag_manager_asset.h"
#include "game/items/tags/tags_component.h"
#include "game/items/tags/tags_game_event.h"
#include "game/items/travel/career_info_view.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/world/objects/animal_collectible.h"
#include "game/world/objects/collectibles_icon_game_item_activation.h"
#include "game/world/objects/frame_behaviour.h"
#include "game/world/objects/get_day_night_tags.h"
#include "game/world/objects/hot_spot_behaviour.h"
#include "game/world/objects/hot_spots_config.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::AnimalCollectible;
using nelva::HotSpotGameItem;
using nelva::HotspotGameItemGameEvent;
using nelva::TagAsset;
using nelva::TagAssetList;
using nelva::TagList;
using nelva::TagsComponent;
using Names = std::vector<std::string>;

/// Stands in for the career badge of the cards (`UI_Career_Info`), which is not written yet.
class TestCareerBadge : public engine::Component, public nelva::ICareerInfoView {
 public:
  // Only the base is described, so a scene entry for this component needs nothing but its `$type`;
  // `shown` and `inits` are filled by calls alone.
  static void Describe(engine::TypeBuilder<TestCareerBadge>& type) { type.Base<engine::Component>(); }
  void Init(Ref<nelva::GameItem> career) override {
    shown = career;
    ++inits;
  }
  Ref<nelva::GameItem> shown;
  // A count rather than a flag: the first test expects exactly 1, so a badge initialised twice
  // during the load would fail it.
  int inits = 0;
};

/// Hears one hotspot event.
struct HotspotsHeard : nelva::IGameEvent1Register<Ref<HotSpotGameItem>> {
  // A raise without a hotspot is recorded as "none", so a null reference shows up in the compared
  // list instead of being dereferenced.
  void OnEventRaised(nelva::GameEvent1<Ref<HotSpotGameItem>>&, Ref<HotSpotGameItem> hotspot) override {
    names.push_back(hotspot ? hotspot->Name() : "none");
  }
  Names names;
};

// Builds the JSON of one scene object that carries an AnimalCollectible. `hotspot` is pasted in
// raw, so the caller brings the quotes: `"Zebra"` gives a reference by name, while a bare `null`
// gives no hotspot. Because it is raw, it can also carry further fields after a comma, which is
// how Lion and Lone get their badge and obstacle.
std::string Collectible(const std::string& name, const std::string& hotspot, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"$type": "AnimalCollectible", "OnTagsChanged": {"_Event": "Changed"},
     "manager": "Tags", "OnCollectibleCaptured": {"_Event": "Captured"}, "hotSpot": )" +
         hotspot + extra + "}]}";
}

// Hotspot tags follow the convention: object tags, then the collider tag, then the global day/night tag (last).
// Obj, the collider tags and Day are enabled; Night is disabled.
class WorldObjectsTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, ahead of the first SetUp. The scene names its components by
  // registered text, such as "Test.CareerBadge", so the types have to be known before a scene
  // loads.
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::Register<TestCareerBadge>("Test.CareerBadge");
  }

  void SetUp() override {
    // Lion and Zebra share Obj and Day and differ in the collider tag, so a test can hide one
    // through its collider tag or both through Obj. Lone has a single tag, the case where neither
    // a collider tag nor an object tag is left. It also sits with Vet in the catalogue's group 2,
    // outside the group 3 that Registry looks for.
    game.Write("assets/objects.json", R"([
      {"$type": "TagAsset", "$names": ["Obj", "LionCollider", "ZebraCollider", "Day", "Night"]},
      {"$type": "TagsGameEvent", "$names": ["Changed", "Activate", "Deactivate"]},
      {"$type": "TagManagerAsset", "$name": "Tags", "OnTagsChanged": "Changed",
       "OnTagsActivationRequest": {"_Event": "Activate"}, "OnTagsDeactivationRequest": {"_Event": "Deactivate"},
       "defaultEnabledTagAssets": ["Obj", "LionCollider", "ZebraCollider", "Day"], "defaultDisabledTagAssets": ["Night"]},
      {"$type": "GameItemType", "$name": "Hotspots", "enumValue": 3},
      {"$type": "GameItem", "$name": "Vet", "_availableByDefault": false},
      {"$type": "HotSpotGameItem", "$name": "Lion", "id": "lion", "_availableByDefault": false, "_typeID": {"_enumValue": 3},
       "_tags": ["Obj", "LionCollider", "Day"], "_outfitGameItem": "Vet"},
      {"$type": "HotSpotGameItem", "$name": "Zebra", "id": "zebra", "_availableByDefault": false,
       "_typeID": {"_enumValue": 3}, "_tags": ["Obj", "ZebraCollider", "Day"]},
      {"$type": "HotSpotGameItem", "$name": "Lone", "id": "lone", "_tags": ["Day"]},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 2}, "_gameItems": ["Vet", "Lone"]},
        {"_typeEnum": {"_enumValue": 3}, "_gameItems": ["Lion", "Zebra"]}]},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue"},
      {"$type": "HotspotGameItemGameEvent", "$names": ["Captured", "Unlocked", "ShowInfo"]},
      {"$type": "BoolGameEvent", "$names": ["Focused", "Found"]},
      {"$type": "HotSpotsConfig", "$name": "Registry", "_hotspotsType": "Hotspots", "_gameItemsAsset": "Catalogue"},
      {"$type": "HotSpotsConfig", "$name": "EmptyRegistry", "_gameItemsAsset": "Catalogue"},
      {"$type": "AnimatorController", "$name": "FrameAnim",
       "parameters": {"in": "trigger", "out": "trigger", "unlocked": "bool"},
       "layers": [{"name": "Base", "default": "Idle", "states": {"Idle": {}, "In": {}, "Out": {}},
                   "transitions": [{"from": "*", "to": "In", "when": "in"}, {"from": "*", "to": "Out", "when": "out"}]}]}
    ])");
    // The fields that let a tags component hear change notices and ask the manager. Scene entries
    // without them, such as LoneObstacle and IconTags, name neither an event nor a manager.
    const std::string tagged = R"("OnTagsChanged": {"_Event": "Changed"}, "manager": "Tags")";
    // The four collectibles cover different wiring: Lion has a badge, an activation and an
    // obstacle; Zebra has just its hotspot; Lone has a badge whose first child already owns a tags
    // component; NoHotspot has null. Changing the order of Badge's children would break the first
    // test, which expects the tags on the first child.
    game.Write("scenes/main.json", R"({"objects": [)" + Collectible("Lion", R"("Lion", "_careerInfo": "Badge",
                                         "_gameItemActivation": ["Icon"], "navObstacle": "Obstacle")") +
                                       ",\n" + Collectible("Zebra", R"("Zebra")") + ",\n" +
                                       Collectible("Lone",
                                                   R"("Lone", "_careerInfo": "LoneBadge", "navObstacle": "LoneObstacle")") +
                                       ",\n" + Collectible("NoHotspot", "null") + R"(,
      {"name": "Badge", "components": [{"$type": "RectTransform"}, {"$type": "Test.CareerBadge"}],
       "children": [{"name": "Label"}, {"name": "Other"}]},
      {"name": "LoneBadge", "components": [{"$type": "Test.CareerBadge"}],
       "children": [{"name": "Tagged", "components": [{"$type": "TagsComponent"}]}]},
      {"name": "Icon", "components": [{"$type": "CollectiblesIconGameItemActivation",
        "_gameItemAvailHandler": "Availability", "_tagsComponent": "IconTags"}]},
      {"name": "IconTags", "components": [{"$type": "TagsComponent"}]},
      {"name": "Obstacle", "components": [{"$type": "TagsComponent", )" +
                                       tagged + R"(}]},
      {"name": "LoneObstacle", "components": [{"$type": "TagsComponent"}]},
      {"name": "Frame", "components": [{"$type": "Animator", "controller": "FrameAnim"}, {"$type": "FrameBehaviour",
        "OnCollectibleFocused": {"_Event": "Focused"}, "OnCollectibleFound": {"_Event": "Found"},
        "animator": "Frame", "inTrigger": "in", "outTrigger": "out"}]},
      {"name": "Info", "components": [{"$type": "HotSpotBehaviour", "gameItem": "Lion",
        "_gameItemAvailHandler": "Availability", "OnHotspotShownInfoRequest": "ShowInfo",
        "OnHotspotUnlocked": {"_Event": "Unlocked"}}]},
      {"name": "GlobalTags", "components": [{"$type": "GetDayNightTagsHotspot", "hotSpot": "Info", )" +
                                       tagged + R"(}]},
      {"name": "ColliderTags", "components": [{"$type": "GetDayNightTagsHotspot", "hotSpot": "Info",
        "tagType": "Collider", )" + tagged +
                                       R"(}]},
      {"name": "UnsetTags", "components": [{"$type": "GetDayNightTagsHotspot", )" +
                                       tagged + R"(}]},
      {"name": "CollectibleTags", "components": [{"$type": "GetDayNightTagsCollectible", "hotSpot": "Lion", )" +
                                       tagged + R"(}]},
      {"name": "Sparkle", "components": [
        {"$type": "Engine.ParticleEmitter", "playOnEnable": false, "loop": false, "burst": 12, "rate": 0},
        {"$type": "CollectibleCaptureEffect", "OnCollectibleCaptured": {"_Event": "Captured"},
         "collectibles": ["Lion", "Zebra"], "effect": "Sparkle", "offset": [0, 1, 0]}]}
    ]})");
    game.Start();
    // Comes between the start and the load: the manager is an asset, so it can be found once the
    // game runs, and the components of the scene ask it about their tags while they load.
    game.Asset<nelva::TagManagerAsset>("Tags")->Init();
    game.Load("main");
  }

  // The default type lets `Component("Obstacle")` ask for a plain tags component, and it also
  // finds derived ones, such as the day/night components. The result is null when the object has
  // no such component; the check on "Badge/Other" depends on that.
  template <class T = TagsComponent>
  T* Component(const char* path) {
    return game.Find<T>(path);
  }
  Ref<TagAsset> Tag(const char* name) { return game.Asset<TagAsset>(name); }
  HotSpotGameItem* Hotspot(const char* name) { return game.Asset<HotSpotGameItem>(name); }
  // Reads the object's own active flag, so a hidden parent does not count. The path has to name an
  // object of the scene, because the result is used without a null check; hidden objects are found
  // too.
  bool Shown(const char* path) { return game.FindObject(path)->ActiveSelf(); }
  // The event is shared by all collectibles, the capture effect included, so each listener has to
  // compare the hotspot with its own before it acts.
  void Capture(const char* hotspot) {
    game.Asset<HotspotGameItemGameEvent>("Captured")->Raise(Ref<HotSpotGameItem>(Hotspot(hotspot)));
  }
  // `event` is "Activate" or "Deactivate", the two requests that the tag manager is wired to. The
  // components do not listen to these; they learn of the result through the "Changed" event.
  void Request(const char* event, const char* tag) {
    game.Asset<nelva::TagsGameEvent>(event)->Raise(TagList(TagAssetList{Tag(tag)}));
  }
  // Keeps the order of the list, so comparisons also check which tag comes first. Names make a
  // failed comparison readable, and a null entry becomes "null" instead of a crash.
  static Names NamesOf(const TagAssetList& list) {
    Names names;
    for (const Ref<TagAsset>& tag : list) names.push_back(tag ? tag->Name() : "null");
    return names;
  }

  testing_support::TestGame game;
};

// At load a hotspot's tags are split by position. Lion's Obj, LionCollider, Day gives the last
// tag, Day, to the obstacle, the one before it, LionCollider, to the badge's first child, and
// everything but the last to the collectible itself. For Lone the only tag is the last one, so the
// obstacle gets Day while the collectible and the badge get nothing.
TEST_F(WorldObjectsTest, ACollectibleTakesItsHotspotsTagsAndHandsOnTheColliderAndGlobalOnes) {
  EXPECT_EQ(NamesOf(Component<AnimalCollectible>("Lion")->tagAssets), (Names{"Obj", "LionCollider"}));
  EXPECT_EQ(NamesOf(Component<AnimalCollectible>("Zebra")->tagAssets), (Names{"Obj", "ZebraCollider"}));
  EXPECT_TRUE(Shown("Lion"));
  EXPECT_TRUE(Shown("Zebra"));
  EXPECT_EQ(NamesOf(Component("Obstacle")->tagAssets), Names{"Day"});

  // The badge: its view shows the career; its first child gets a tags component with the collider tag.
  auto* badge = Component<TestCareerBadge>("Badge");
  EXPECT_EQ(badge->inits, 1);
  EXPECT_EQ(badge->shown.Get(), game.Asset<nelva::GameItem>("Vet"));
  TagsComponent* labelTags = Component("Badge/Label");
  ASSERT_NE(labelTags, nullptr);
  // The collectible keeps a reference to the very component it put on the label, not to a second
  // one.
  EXPECT_EQ(Component<AnimalCollectible>("Lion")->_careerInfoTags.Get(), labelTags);
  EXPECT_EQ(NamesOf(labelTags->tagAssets), Names{"LionCollider"});
  EXPECT_TRUE(labelTags->Usable());  // it asks the collectible's service and hears its notices
  Request("Deactivate", "LionCollider");
  EXPECT_FALSE(Shown("Badge/Label"));
  Request("Activate", "LionCollider");
  EXPECT_TRUE(Shown("Badge/Label"));
  // Still 1 after the label was hidden and shown again, so that round trip left no second
  // subscription behind.
  EXPECT_EQ(labelTags->OnTagsChanged.listeners, 1);
  EXPECT_EQ(Component("Badge/Other"), nullptr);

  // The activations were initialised with the hotspot: the locked hotspot's icon and its companion are hidden.
  auto* icon = Component<nelva::CollectiblesIconGameItemActivation>("Icon");
  EXPECT_EQ(icon->gameItem.Get(), Hotspot("Lion"));
  EXPECT_FALSE(Shown("Icon"));
  EXPECT_FALSE(Shown("IconTags"));
  game.Asset<nelva::GameItemAvailabilityAsset>("Availability")->SetGameItemAvailable(Ref<nelva::GameItem>(Hotspot("Lion")), true);
  // The icon is told to decide again after the availability changed. Showing it also shows
  // IconTags, the object of the tags component it refers to.
  icon->SetActive();
  EXPECT_TRUE(Shown("Icon"));
  EXPECT_TRUE(Shown("IconTags"));

  // One tag: it is the global tag; there is no collider tag and no object tag. An existing tags component of the
  // badge is used.
  EXPECT_TRUE(Component<AnimalCollectible>("Lone")->tagAssets.empty());
  EXPECT_EQ(NamesOf(Component("LoneObstacle")->tagAssets), Names{"Day"});
  EXPECT_EQ(Component<AnimalCollectible>("Lone")->_careerInfoTags.Get(), Component("LoneBadge/Tagged"));
  EXPECT_TRUE(Component("LoneBadge/Tagged")->tagAssets.empty());
}

// Obj is used twice here. Adding it by hand shows the object at once, because Obj is enabled;
// disabling it later should hide whatever holds it and hears the notice. Lion does hide, which
// proves that the notice went out, so NoHotspot staying visible can only mean that it does not
// listen.
TEST_F(WorldObjectsTest, ACollectibleWithoutAHotspotTakesNothingAndDoesNotHearTagChanges) {
  auto* bare = Component<AnimalCollectible>("NoHotspot");
  EXPECT_TRUE(bare->tagAssets.empty());
  EXPECT_FALSE(Shown("NoHotspot"));  // no tags: never usable
  bare->AddTag(Tag("Obj"));          // a direct decision still applies
  EXPECT_TRUE(Shown("NoHotspot"));
  // Changes the manager directly instead of sending a request, so the test raises the notice
  // itself on the next line. An empty tag list there addresses everybody, not just the holders of
  // one tag.
  game.Asset<nelva::TagManagerAsset>("Tags")->AddTagToDisabled(Tag("Obj"));
  game.Asset<nelva::TagsGameEvent>("Changed")->Raise(TagList());
  EXPECT_TRUE(Shown("NoHotspot"));  // not subscribed
  EXPECT_FALSE(Shown("Lion"));
}

// Zebra's capture must leave Lion and its icon alone, which shows that collectibles compare the
// hotspot of the event. Lion's own capture hides it and shows the icon, although nothing in this
// test makes the Lion hotspot available.
TEST_F(WorldObjectsTest, ACollectibleIgnoresOtherCapturesAndStaysHiddenAfterItsOwn) {
  Capture("Zebra");
  EXPECT_TRUE(Shown("Lion"));
  EXPECT_FALSE(Shown("Zebra"));
  EXPECT_FALSE(Shown("Icon"));

  Capture("Lion");
  EXPECT_FALSE(Shown("Lion"));
  EXPECT_TRUE(Component<AnimalCollectible>("Lion")->Captured());
  EXPECT_TRUE(Shown("Icon"));  // the forced available look

  // Nothing later brings a captured collectible back, while an uncaptured one follows its tags.
  auto* lion = Component<AnimalCollectible>("Lion");
  // The changes run one after another on the same scene, so their effects add up and a later entry
  // also meets what the earlier ones left behind. Entries that disable a tag enable it again,
  // which keeps the tags' answer positive and makes the capture the one reason for Lion to stay
  // hidden.
  const std::vector<std::pair<std::string, std::function<void()>>> laterChanges = {
      {"a change notice for everybody", [&] { game.Asset<nelva::TagsGameEvent>("Changed")->Raise(TagList()); }},
      {"its tag disabled and enabled again",
       [&] {
         Request("Deactivate", "Obj");
         Request("Activate", "Obj");
       }},
      {"its collider tag enabled", [&] { Request("Activate", "LionCollider"); }},
      {"a decision of its own", [&] { lion->SetUsability(); }},
      {"EnableObject(true)", [&] { lion->EnableObject(true); }},
      {"a frame", [&] { game.Frame(); }},
  };
  for (const auto& [what, change] : laterChanges) {
    change();
    EXPECT_FALSE(Shown("Lion")) << what;
    EXPECT_FALSE(Shown("Zebra")) << what;
  }
  EXPECT_TRUE(lion->Usable());  // the flag is still the tags' answer
}

// A capture plays the sparkle where its collectible stood, though the collectible hides; a hotspot that it does not
// list plays nothing.
TEST_F(WorldObjectsTest, ACaptureSparklesWhereItsCollectibleStood) {
  auto* sparkle = Component<engine::ParticleEmitter>("Sparkle");
  engine::SceneObject* zebra = game.FindObject("Zebra");
  // Place and scale are set before the capture, since the effect reads them when the event
  // arrives. The offset (0, 1, 0) doubles to (0, 2, 0) in a scale of 2, and added to (2, 0, 3) it
  // gives the expected (2, 2, 3).
  zebra->localPosition = {2, 0, 3};
  zebra->localScale = engine::Vector3{2};
  Capture("Lone");
  EXPECT_FALSE(sparkle->IsAlive());
  Capture("Zebra");
  EXPECT_FALSE(Shown("Zebra"));
  // 12 is the emitter's burst. Its rate is 0 and it does not loop, so a single capture adds no
  // other particles and the count can be exact.
  EXPECT_EQ(sparkle->ParticleCount(), 12);
  EXPECT_EQ(game.FindObject("Sparkle")->Position(), engine::Vector3(2, 2, 3)) << "its offset, in the zebra's scale";
}

// A hidden collectible still hears tag changes, or enabling Obj could not bring it back, but it
// does not hear captures. A capture raised in that time is not remembered: Lion returns
// uncaptured, and it takes a second capture, while it is visible, to hide it.
TEST_F(WorldObjectsTest, AnUncapturedCollectibleFollowsItsTags) {
  Request("Deactivate", "Obj");
  EXPECT_FALSE(Shown("Lion"));
  Capture("Lion");  // not heard while hidden
  Request("Activate", "Obj");
  EXPECT_TRUE(Shown("Lion"));
  EXPECT_FALSE(Component<AnimalCollectible>("Lion")->Captured());
  Capture("Lion");
  EXPECT_FALSE(Shown("Lion"));
}

// Focus picks the animation and the value of the find sets the `unlocked` flag; the two are
// independent. In the first case a find with false while focused plays In and leaves the flag
// false. In the second a find with true but no focus plays Out and sets the flag. Losing the focus
// plays Out and leaves the flag as it was.
TEST_F(WorldObjectsTest, AFrameAnimatesInOnlyWhenFoundWhileFocused) {
  // The raises are played in order; `state` and `unlocked` are what the animator should hold after
  // the last one.
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, bool>> raises;
    const char* state;
    bool unlocked;
  };
  const std::vector<Case> cases = {
      {"focused, then found", {{"Focused", true}, {"Found", false}}, "In", false},
      {"found without focus", {{"Found", true}}, "Out", true},
      {"focused, found, then the focus lost", {{"Focused", true}, {"Found", true}, {"Focused", false}}, "Out", true},
      {"focus lost without a find", {{"Focused", true}, {"Focused", false}}, "Out", false},
  };
  auto* frame = Component<nelva::FrameBehaviour>("Frame");
  auto* animator = Component<engine::Animator>("Frame");
  for (const Case& c : cases) {
    // All cases share one frame, so focus, flag, visibility and animator state are put back by
    // hand. Without this a case would begin in the In or Out state that the previous one ended in,
    // and could pass without any transition.
    frame->focus = false;
    animator->SetBool("unlocked", false);
    game.FindObject("Frame")->SetActive(false);
    animator->Play("Idle");
    animator->Update(0);
    for (const auto& [event, value] : c.raises) {
      game.Asset<nelva::BoolGameEvent>(event)->Raise(value);
      animator->Update(0);  // one transition an update: each trigger is taken before the next raise
    }
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.what;
    EXPECT_EQ(animator->GetBool("unlocked"), c.unlocked) << c.what;
  }
  // Hidden from waking until something is found.
  game.FindObject("Frame")->SetActive(false);
  // Focus alone does not show a hidden frame. The find does, and its value does not matter for
  // that: here it is false.
  game.Asset<nelva::BoolGameEvent>("Focused")->Raise(true);
  EXPECT_FALSE(Shown("Frame"));
  game.Asset<nelva::BoolGameEvent>("Found")->Raise(false);
  EXPECT_TRUE(Shown("Frame"));
}

// The scene entry does not mark Frame as inactive, so the component itself must have hidden it
// during the load.
TEST_F(WorldObjectsTest, AFrameStartsHidden) {
  EXPECT_FALSE(Shown("Frame"));
  EXPECT_FALSE(Component<nelva::FrameBehaviour>("Frame")->focus);
}

// GlobalTags sets no tag type and takes the hotspot's last tag; ColliderTags asks for the collider
// tag and gets the one before it. Both reach the hotspot through the HotSpotBehaviour on Info.
// CollectibleTags goes through the Lion collectible instead and ends up with the same two tags
// that the collectible holds.
TEST_F(WorldObjectsTest, DayNightComponentsTakeTheirTagFromTheHotspot) {
  auto* global = Component<nelva::GetDayNightTagsHotspot>("GlobalTags");
  EXPECT_EQ(global->HotSpot().Get(), Hotspot("Lion"));
  EXPECT_EQ(NamesOf(global->tagAssets), Names{"Day"});
  EXPECT_EQ(NamesOf(Component("ColliderTags")->tagAssets), Names{"LionCollider"});
  EXPECT_EQ(NamesOf(Component("CollectibleTags")->tagAssets), (Names{"Obj", "LionCollider"}));
  EXPECT_EQ(Component<nelva::GetDayNightTagsCollectible>("CollectibleTags")->HotSpot().Get(), Hotspot("Lion"));

  // Re-enabling adds nothing twice; the tag still decides.
  for (int i = 0; i < 2; ++i) {
    // If enabling added the tag without looking, two rounds would leave Day three times in the
    // list.
    global->SetEnabled(false);
    global->SetEnabled(true);
  }
  EXPECT_EQ(NamesOf(global->tagAssets), Names{"Day"});
  Request("Deactivate", "Day");
  EXPECT_FALSE(Shown("GlobalTags"));
  Request("Activate", "Day");
  EXPECT_TRUE(Shown("GlobalTags"));

  // Without a hotspot nothing happens, not even the base's decision.
  auto* unset = Component<nelva::GetDayNightTagsHotspot>("UnsetTags");
  EXPECT_EQ(unset->HotSpot().Get(), nullptr);
  EXPECT_TRUE(unset->tagAssets.empty());
  // Shown and yet not usable: the decision that would hide an object without tags never runs here.
  // NoHotspot, also without tags, does get that decision and is hidden.
  EXPECT_TRUE(Shown("UnsetTags"));
  EXPECT_FALSE(unset->Usable());
  // The base works on its own and answers with null, so a caller can ask any day/night component
  // for its hotspot and needs to check the result.
  nelva::GetDayNightTagsBase base;
  EXPECT_EQ(base.HotSpot().Get(), nullptr);
}

TEST_F(WorldObjectsTest, AHotspotBehaviourShowsByAvailabilityAndAsksForItsInformation) {
  auto* behaviour = Component<nelva::HotSpotBehaviour>("Info");
  EXPECT_EQ(behaviour->HotSpot().Get(), Hotspot("Lion"));
  EXPECT_FALSE(Shown("Info"));  // locked

  HotspotsHeard heard;
  game.Asset<HotspotGameItemGameEvent>("ShowInfo")->RegisterListener(&heard);
  behaviour->ShowInfo();
  EXPECT_EQ(heard.names, Names{"Lion"});
  // The listener is a local variable whose address the event holds, and the game outlives it. It
  // has to be taken off before the test returns, even though nothing raises this event again.
  game.Asset<HotspotGameItemGameEvent>("ShowInfo")->UnregisterListener(&heard);

  // Unlocking: only its own hotspot makes it decide again, by the service's answer.
  game.Asset<nelva::GameItemAvailabilityAsset>("Availability")->SetGameItemAvailable(Ref<nelva::GameItem>(Hotspot("Lion")), true);
  auto* unlocked = game.Asset<HotspotGameItemGameEvent>("Unlocked");
  // Lion is already available at this point, yet Info stays hidden: neither the change of
  // availability nor another hotspot's unlocking makes it look again.
  unlocked->Raise(Ref<HotSpotGameItem>(Hotspot("Zebra")));
  EXPECT_FALSE(Shown("Info"));
  unlocked->Raise(Ref<HotSpotGameItem>(Hotspot("Lion")));
  EXPECT_TRUE(Shown("Info"));

  // An item that is not a hotspot has no hotspot.
  behaviour->gameItem = game.Asset<nelva::GameItem>("Vet");
  EXPECT_EQ(behaviour->HotSpot().Get(), nullptr);
}

// The registry's type has the enum value 3, so it takes the catalogue's group 3, which lists Lion
// and then Zebra. Lookups compare the `id` field, not the asset name: "zebra" finds the hotspot
// and "Zebra" does not.
TEST_F(WorldObjectsTest, TheRegistryLooksHotspotsUpByTheirIdentifierText) {
  auto* registry = game.Asset<nelva::HotSpotsConfig>("Registry");
  // An assertion that ends the test, because the next line indexes the first element.
  ASSERT_EQ(registry->hotspots.size(), 2u);
  EXPECT_EQ(registry->hotspots[0].Get(), Hotspot("Lion"));
  EXPECT_EQ(registry->GetHotSpot("zebra").Get(), Hotspot("Zebra"));
  EXPECT_EQ(registry->GetHotSpot("Zebra").Get(), nullptr);  // ordinal comparison
  EXPECT_EQ(registry->GetHotSpot("lone").Get(), nullptr);   // not of the hotspots' group
  EXPECT_EQ(registry->GetHotSpot("").Get(), nullptr);
  // This registry names the same catalogue but no hotspot type, so no group matches and it stays
  // empty instead of taking everything.
  EXPECT_TRUE(game.Asset<nelva::HotSpotsConfig>("EmptyRegistry")->hotspots.empty());
}

// The capture is state of the scene's component, not of the hotspot asset, so loading the scene
// again brings Lion back visible.
TEST_F(WorldObjectsTest, AnUnloadWithCapturedAndHiddenObjectsIsQuiet) {
  Capture("Lion");
  game.Frame();
  game.Load("main");
  game.Frame();
  EXPECT_TRUE(Shown("Lion"));  // a new scene, a new collectible
  // The game is stopped before the errors are counted, so whatever the teardown logs is counted as
  // well.
  game.Stop();
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
