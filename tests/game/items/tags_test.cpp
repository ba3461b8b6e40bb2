/*
 * Checks a tag service and the components that obey it. The service keeps a current enabled and a
 * current disabled list plus a default pair; request events change them, and a change notice makes
 * the components decide anew whether they are usable. Plain tag components then show or hide their
 * object, while control components switch interactable instead. SetUp calls Init before it loads
 * the scene, so the components decide against lists that are already filled. The tests raise
 * events or call the service directly and read the objects' state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/foundation/events/game_event.h"
#include "game/items/tags/control_tags_components.h"
#include "game/items/tags/tag_asset.h"
#include "game/items/tags/tag_manager_asset.h"
#include "game/items/tags/tags_component.h"
#include "game/items/tags/tags_game_event.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::TagAsset;
using nelva::TagAssetList;
using nelva::TagList;
using nelva::TagManagerAsset;
using nelva::TagsGameEvent;
using Names = std::vector<std::string>;

// Builds one scene object as JSON. The tags argument is the text of an array, while extra and
// manager are spliced in as they stand, so each must be empty or begin with a comma. An empty
// manager leaves the field out, which gives a component without a service.
std::string Tagged(const std::string& name, const std::string& type, const std::string& tags, const std::string& extra = "",
                   const std::string& manager = R"(, "manager": "Tags")") {
  return R"({"name": ")" + name + R"(", "components": [{"$type": "RectTransform"})" + extra + R"(, {"$type": ")" + type +
         R"(", "OnTagsChanged": {"_Event": "Changed"}, "tagAssets": )" + tags + manager + "}]}";
}

// Tag A is enabled and B disabled by default; C and D are neither.
class TagsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("assets/tags.json", R"([
      {"$type": "TagAsset", "$name": "A"}, {"$type": "TagAsset", "$name": "B"},
      {"$type": "TagAsset", "$name": "C"}, {"$type": "ARTagAsset", "$name": "D"},
      {"$type": "TagsGameEvent", "$name": "Activate"}, {"$type": "TagsGameEvent", "$name": "Deactivate"},
      {"$type": "TagsGameEvent", "$name": "WithdrawActive"}, {"$type": "TagsGameEvent", "$name": "WithdrawInactive"},
      {"$type": "TagsGameEvent", "$name": "DefaultOn"}, {"$type": "TagsGameEvent", "$name": "DefaultOff"},
      {"$type": "TagsGameEvent", "$name": "DropDefaultOn"}, {"$type": "TagsGameEvent", "$name": "DropDefaultOff"},
      {"$type": "GameEvent", "$name": "Reset"}, {"$type": "TagsGameEvent", "$name": "Changed"},
      {"$type": "TagManagerAsset", "$name": "Tags",
       "OnTagsDeactivationRequest": {"_Event": "Deactivate"}, "OnTagsActivationRequest": {"_Event": "Activate"},
       "OnRemoveTagsFromActivesRequest": {"_Event": "WithdrawActive"},
       "OnRemoveTagsFromInactivesRequest": {"_Event": "WithdrawInactive"},
       "AddTagsToDefaultEnabledEvent": {"_Event": "DefaultOn"}, "AddTagsToDefaultDisabledEvent": {"_Event": "DefaultOff"},
       "RemoveTagsFromDefaultEnabledEvent": {"_Event": "DropDefaultOn"},
       "RemoveTagsFromDefaultDisabledEvent": {"_Event": "DropDefaultOff"},
       "OnResetTagRequest": {"_Event": "Reset"}, "OnTagsChanged": "Changed",
       "defaultEnabledTagAssets": ["A"], "defaultDisabledTagAssets": ["B"]}
    ])");
    game.Write("scenes/main.json", R"({"objects": [)" + Tagged("AB", "TagsComponent", R"(["A", "B"])") + ",\n" +
                                       Tagged("OnlyA", "TagsComponent", R"(["A"])") + ",\n" +
                                       Tagged("Unknown", "TagsComponent", R"(["C", "D"])") + ",\n" +
                                       Tagged("Untagged", "TagsComponent", "[]") + ",\n" +
                                       Tagged("Free", "TagsComponent", R"(["B"])", "", "") + ",\n" +
                                       Tagged("Button", "ButtonTagsComponent", R"(["B"])", R"(, {"$type": "Button"})") + ",\n" +
                                       Tagged("Toggle", "SelectableTagsComponent", R"(["A"])", R"(, {"$type": "Toggle"})") +
                                       ",\n" + Tagged("Bare", "ButtonTagsComponent", R"(["A"])") + "]}");
    game.Start();
    tags = game.Asset<TagManagerAsset>("Tags");
    tags->Init();
    game.Load("main");
  }

  Ref<TagAsset> Tag(const char* name) { return game.Asset<TagAsset>(name); }
  // A TagList may hold a list or nothing at all, and an empty list is not the same as none; here a
  // list is always given.
  void Request(const char* event, TagAssetList list) { game.Asset<TagsGameEvent>(event)->Raise(TagList(list)); }
  bool Shown(const char* path) { return game.FindObject(path)->ActiveSelf(); }
  // Keeps the order, so comparisons check that too. Each element is dereferenced, so the list must
  // hold no null tag.
  static Names NamesOf(const TagAssetList& list) {
    Names names;
    for (const Ref<TagAsset>& tag : list) names.push_back(tag->Name());
    return names;
  }

  testing_support::TestGame game;
  TagManagerAsset* tags = nullptr;
};

TEST_F(TagsTest, ComponentsAreUsableWithAnEnabledTagAndNoDisabledOne) {
  EXPECT_FALSE(Shown("AB"));
  EXPECT_TRUE(Shown("OnlyA"));
  EXPECT_FALSE(Shown("Unknown"));  // neither enabled nor disabled
  EXPECT_FALSE(Shown("Untagged"));
  EXPECT_TRUE(game.Logged("tagsComponent has not tags to be checked so it will NOT be usable", engine::LogLevel::Warning));
  EXPECT_TRUE(Shown("Free"));  // no service: always usable

  // Withdrawing B from the disabled list leaves A alone: the component becomes usable.
  Request("WithdrawInactive", {Tag("B")});
  EXPECT_TRUE(Shown("AB"));
  EXPECT_FALSE(tags->IsTagDisabled(Tag("B")));
  EXPECT_FALSE(tags->IsTagEnabled(Tag("B")));

  // Enabling C makes "Unknown" usable: one enabled tag suffices when no tag is disabled.
  Request("Activate", {Tag("C")});
  EXPECT_TRUE(Shown("Unknown"));
  Request("Deactivate", {Tag("D")});
  EXPECT_FALSE(Shown("Unknown"));
}

TEST_F(TagsTest, RequestsMoveTagsBetweenTheListsAndReportTheGivenList) {
  struct Heard : nelva::IGameEvent1Register<TagList> {
    void OnEventRaised(nelva::GameEvent1<TagList>&, TagList list) override { lists.push_back(list); }
    std::vector<TagList> lists;
  } heard;
  game.Asset<TagsGameEvent>("Changed")->RegisterListener(&heard);

  Request("Activate", {Tag("B")});
  EXPECT_TRUE(tags->IsTagEnabled(Tag("B")));
  EXPECT_EQ(NamesOf(tags->enabledTagAssets), (Names{"A", "B"}));
  EXPECT_TRUE(tags->disabledTagAssets.empty());
  EXPECT_TRUE(Shown("AB"));
  Request("Activate", {Tag("B"), Ref<TagAsset>()});  // nothing changes: null is ignored, still reported
  EXPECT_EQ(NamesOf(tags->enabledTagAssets), (Names{"A", "B"}));
  Request("WithdrawActive", {Tag("A")});
  EXPECT_FALSE(tags->IsTagEnabled(Tag("A")));
  EXPECT_FALSE(Shown("OnlyA"));
  // Three requests, three notices: the repeated activation counts although it moved nothing. The
  // assertion stops the test before an index past the end.
  ASSERT_EQ(heard.lists.size(), 3u);
  EXPECT_EQ(NamesOf(*heard.lists[0]), Names{"B"});

  game.Asset<nelva::GameEvent>("Reset")->Raise();
  ASSERT_EQ(heard.lists.size(), 4u);
  EXPECT_FALSE(heard.lists[3].has_value());  // a reset reports no list
  EXPECT_EQ(NamesOf(tags->enabledTagAssets), Names{"A"});
  EXPECT_TRUE(Shown("OnlyA"));
  // The listener lives on this function's stack while the event belongs to the fixture's game, so
  // it is taken off before it goes out of scope.
  game.Asset<TagsGameEvent>("Changed")->UnregisterListener(&heard);
}

TEST_F(TagsTest, AChangeNoticeConcernsOnlyComponentsWithOneOfItsTags) {
  // Single changes raise nothing; the components decide again only when a notice concerns them.
  tags->AddTagToEnabled(Tag("C"));
  // C is enabled by now, so the component would be usable if it looked again; that it stays hidden
  // shows that no notice came.
  EXPECT_FALSE(Shown("Unknown"));
  auto* changed = game.Asset<TagsGameEvent>("Changed");
  // A is not among the component's tags C and D, and the empty list further down names nobody, so
  // neither notice makes it look.
  changed->Raise(TagList(TagAssetList{Tag("A")}));
  EXPECT_FALSE(Shown("Unknown"));
  changed->Raise(TagList(TagAssetList{}));
  EXPECT_FALSE(Shown("Unknown"));
  changed->Raise(TagList(TagAssetList{Ref<TagAsset>()}));  // a null tag concerns everybody
  EXPECT_TRUE(Shown("Unknown"));

  tags->AddTagToDisabled(Tag("C"));
  changed->Raise(TagList());
  EXPECT_FALSE(Shown("Unknown"));  // its object hidden, it still hears
  // C has to leave the disabled list here, since one disabled tag would keep the object hidden.
  tags->AddTagToEnabled(Tag("C"));
  changed->Raise(TagList(TagAssetList{Tag("D"), Tag("C")}));
  EXPECT_TRUE(Shown("Unknown"));
}

TEST_F(TagsTest, DefaultsChangeTheCurrentListsAndAResetReturnsToThem) {
  // Already a default: nothing changes, not even the current lists.
  tags->AddTagToDisabled(Tag("A"));
  // A is disabled now but still on the default enabled list. The call finds it there and stops, so
  // A is not enabled again.
  tags->AddTagToDefaultEnabled(Tag("A"));
  EXPECT_TRUE(tags->IsTagDisabled(Tag("A")));

  // The default enabled list goes from A to A, C and then, when A moves over, to C; the default
  // disabled one goes from B to B, A. D joins the current list alone, so the reset below drops it.
  Request("DefaultOn", {Tag("C")});
  Request("DefaultOff", {Tag("A")});  // moves from the default enabled list
  Request("Activate", {Tag("D")});
  EXPECT_TRUE(tags->IsTagEnabled(Tag("C")));
  EXPECT_EQ(NamesOf(tags->defaultEnabledTagAssets), Names{"C"});
  EXPECT_EQ(NamesOf(tags->defaultDisabledTagAssets), (Names{"B", "A"}));

  game.Asset<nelva::GameEvent>("Reset")->Raise();
  EXPECT_EQ(NamesOf(tags->enabledTagAssets), Names{"C"});
  EXPECT_EQ(NamesOf(tags->disabledTagAssets), (Names{"B", "A"}));

  Request("DropDefaultOn", {Tag("C")});
  Request("DropDefaultOff", {Tag("B")});
  EXPECT_TRUE(tags->defaultEnabledTagAssets.empty());
  EXPECT_EQ(NamesOf(tags->defaultDisabledTagAssets), Names{"A"});
  // Dropping a default also takes the tag from the current list, without waiting for a reset.
  EXPECT_FALSE(tags->IsTagEnabled(Tag("C")));
  EXPECT_FALSE(tags->IsTagDisabled(Tag("B")));

  // Unloaded: the service stops hearing requests and resets.
  tags->OnDisabled();
  EXPECT_EQ(NamesOf(tags->disabledTagAssets), Names{"A"});
  Request("Activate", {Tag("B")});
  EXPECT_FALSE(tags->IsTagEnabled(Tag("B")));
}

TEST_F(TagsTest, ControlsStayInViewAndOnlyTurnInteractable) {
  auto* button = game.FindObject("Button")->GetComponent<engine::ui::Button>();
  auto* toggle = game.FindObject("Toggle")->GetComponent<engine::ui::Toggle>();
  // The button carries the disabled B and the toggle the enabled A. A plain tag component would
  // hide the first object; here it stays in view and refuses input.
  EXPECT_TRUE(Shown("Button"));
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(toggle->interactable);
  Request("Activate", {Tag("B")});
  EXPECT_TRUE(button->interactable);
  Request("Deactivate", {Tag("A")});
  EXPECT_FALSE(toggle->interactable);
  EXPECT_TRUE(Shown("Toggle"));

  // A control component without a control keeps its flag and changes nothing on screen.
  auto* bare = game.FindObject("Bare")->GetComponent<nelva::ButtonTagsComponent>();
  // Its tag A is enabled, so the tags would allow it: the lack of a button on the object keeps
  // both answers false.
  EXPECT_FALSE(bare->Usable());
  EXPECT_FALSE(bare->IsReady());
  EXPECT_TRUE(Shown("Bare"));
}

TEST_F(TagsTest, AComponentDecidesAgainWhenItsOwnTagsChange) {
  auto* component = game.FindObject("Unknown")->GetComponent<nelva::TagsComponent>();
  // C and D are neither enabled nor disabled, so the enabled A tips the decision at once, without
  // a notice from the service.
  component->AddTag(Tag("A"));
  EXPECT_TRUE(Shown("Unknown"));
  EXPECT_EQ(NamesOf(component->Tags()), (Names{"C", "D", "A"}));
  component->AddTag(Ref<TagAsset>());  // a null tag is ignored
  EXPECT_EQ(component->Tags().size(), 3u);
  component->AddTag(Tag("B"));
  EXPECT_FALSE(Shown("Unknown"));
  component->RemoveTag(Tag("B"));
  EXPECT_TRUE(Shown("Unknown"));
  component->ClearTags();  // without deciding again
  // Without tags a fresh decision would hide the object, as with Untagged. Staying shown means the
  // last decision still stands, and the flag agrees with it.
  EXPECT_TRUE(Shown("Unknown"));
  EXPECT_TRUE(component->Usable());
}

}  // namespace
