/*
 * Exercises how the availability asset works out which game items are available. A computation
 * goes through the catalogue's groups in order, takes in free and forced items and whatever
 * satisfied unlockables unlock, and raises the updated event; most queries then read the resulting
 * list. Forcing fills a second list that the next computation takes into account. Activations in a
 * scene show or hide their object by the same answers, or at once when an unlock event names their
 * item. Tests that look at the list therefore compute first, directly or through
 * SetGameItemAvailable.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/foundation/events/game_event.h"
#include "game/items/availability/game_item_activation.h"
#include "game/items/availability/game_item_availability_asset.h"
#include "game/items/availability/game_item_partial_unlockable.h"
#include "game/items/availability/game_item_unlockable.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/catalogue/game_items_asset.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::GameItem;
using nelva::GameItemAvailabilityAsset;
using Names = std::vector<std::string>;

/// Counts the raises of the list-updated event.
struct RaiseCounter : nelva::IGameEventRegister {
  void OnEventRaised(nelva::GameEvent&) override { ++count; }
  // Tests set this back to 0 after their preparation, so that only the raises under test are
  // counted.
  int count = 0;
};

// Hotspots h1..h3 are locked, h4 is free and also listed among the items. The careers: `start` needs nothing,
// `next` needs two of h1..h3. `chainB` needs what `chainA` unlocks and stands before it. The pack is locked; its
// members, a nested pack among them, are locked too.
class AvailabilityTest : public ::testing::Test {
 protected:
  // The asset files name their types, so the types are registered before the first game reads
  // them, once for all tests of this fixture.
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  void SetUp() override {
    game.Write("assets/items.json", R"([
      {"$type": "GameItemType", "$name": "Hotspots", "enumValue": 3},
      {"$type": "GameItemType", "$name": "Careers", "enumValue": 4},
      {"$type": "GameItemType", "$name": "Items", "enumValue": 6},
      {"$type": "GameItem", "$name": "h1", "_availableByDefault": false, "_typeID": {"_enumValue": 3}},
      {"$type": "GameItem", "$name": "h2", "_availableByDefault": false, "_typeID": {"_enumValue": 3}},
      {"$type": "GameItem", "$name": "h3", "_availableByDefault": false, "_typeID": {"_enumValue": 3}},
      {"$type": "GameItem", "$name": "h4", "_typeID": {"_enumValue": 3}},
      {"$type": "GameItem", "$name": "outfitStart", "_availableByDefault": false},
      {"$type": "GameItem", "$name": "outfitNext", "_availableByDefault": false},
      {"$type": "GameItem", "$name": "keyA", "_availableByDefault": false},
      {"$type": "GameItem", "$name": "keyB", "_availableByDefault": false},
      {"$type": "GameItem", "$name": "p1", "_availableByDefault": false, "_typeID": {"_enumValue": 6}},
      {"$type": "GameItem", "$name": "p2", "_availableByDefault": false, "_typeID": {"_enumValue": 6}},
      {"$type": "GameItem", "$name": "stray"},
      {"$type": "GameItemPartialUnlockable", "$name": "start", "_typeID": {"_enumValue": 4}, "_num": 0,
       "_unlocked": ["outfitStart"]},
      {"$type": "GameItemPartialUnlockable", "$name": "next", "_typeID": {"_enumValue": 4}, "_num": 2,
       "_unlockers": ["h1", "h2", "h3"], "_unlocked": ["outfitNext"]},
      {"$type": "GameItemUnlockable", "$name": "chainA", "_unlockers": ["h4"], "_unlocked": ["keyA"]},
      {"$type": "GameItemUnlockable", "$name": "chainB", "_unlockers": ["keyA"], "_unlocked": ["keyB"]},
      {"$type": "PackGameItem", "$name": "inner", "_availableByDefault": false, "_gameItems": ["p2"]},
      {"$type": "PackGameItem", "$name": "pack", "_availableByDefault": false, "_gameItems": ["p1", "inner"]},
      {"$type": "GameItemsAsset", "$name": "Catalogue", "_gameItems": [
        {"_typeEnum": {"_enumValue": 3}, "_gameItems": ["h1", "h2", "h3", "h4"]},
        {"_typeEnum": {"_enumValue": 4}, "_gameItems": ["start", "next"]},
        {"_typeEnum": {"_enumValue": 5}, "_gameItems": ["chainB", "chainA"]},
        {"_typeEnum": {"_enumValue": 6}, "_gameItems": ["h4", "pack"]}
      ]},
      {"$type": "GameEvent", "$name": "Updated"},
      {"$type": "GameItemEvtGameEvent", "$name": "Unlocked"},
      {"$type": "GameItemAvailabilityAsset", "$name": "Availability", "_gameItemsList": "Catalogue",
       "_availabilityListUpdatedEvt": "Updated"}
    ])");
    // Both objects watch h3 with opposite settings. The scene is only written here; the test of
    // the activations loads it after a computation, and the others do without it.
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "LockedBadge", "components": [{"$type": "GameItemActivation", "OnItemUnlocked": {"_Event": "Unlocked"},
        "_gameItemAvailHandler": "Availability", "gameItem": "h3", "activeOnLocked": true}]},
      {"name": "Reward", "components": [{"$type": "GameItemActivation", "OnItemUnlocked": {"_Event": "Unlocked"},
        "_gameItemAvailHandler": "Availability", "gameItem": "h3"}]}
    ]})");
    game.Start();
    availability = game.Asset<GameItemAvailabilityAsset>("Availability");
    // The event is an asset, so the counter can be registered only once the game has started.
    game.Asset<nelva::GameEvent>("Updated")->RegisterListener(&updates);
  }
  // `updates` is declared after `game` and so is destroyed before it; without this step the event
  // could be left with a pointer to a counter that is gone.
  void TearDown() override {
    if (auto* updated = game.Asset<nelva::GameEvent>("Updated")) updated->UnregisterListener(&updates);
  }

  Ref<GameItem> Item(const std::string& name) { return game.Asset<GameItem>(name); }
  bool Available(const std::string& name) { return availability->IsAvailable(Item(name)); }
  // The identifiers of the computed list itself, in its order, so that a comparison also catches a
  // duplicate or a wrong order. Available() asks the service instead, whose answer can differ from
  // the list, as it does when everything is unlocked.
  Names Computed() {
    Names names;
    for (const Ref<GameItem>& item : availability->Availables()) names.push_back(item->GameItemID());
    return names;
  }

  testing_support::TestGame game;
  GameItemAvailabilityAsset* availability = nullptr;
  RaiseCounter updates;
};

TEST_F(AvailabilityTest, ComputesDefaultsUnlockablesAndPacksInCatalogueOrder) {
  EXPECT_TRUE(Computed().empty());  // nothing is computed before the first computation
  availability->ComputeAvailables();
  EXPECT_EQ(updates.count, 1);
  // h4 is listed twice and added once; `start` (Num 0) unlocks at once; `chainB` is tested before `chainA` has
  // unlocked its key, so it stays locked until the next computation; unlockables themselves are not added.
  EXPECT_EQ(Computed(), (Names{"h4", "outfitStart", "keyA"}));
  EXPECT_FALSE(Available("chainA"));
  EXPECT_FALSE(Available("p1"));
  EXPECT_FALSE(Available("keyB"));

  // In the other order the key of one unlocks the other within the same computation.
  auto& chain = availability->_gameItemsList->_gameItems[2]._gameItems;
  // This changes the catalogue asset itself, in its third group. With `chainA` first, h4 brings
  // keyA into the list before `chainB` is tested, and keyB follows.
  std::swap(chain[0], chain[1]);
  availability->ComputeAvailables();
  EXPECT_EQ(Computed(), (Names{"h4", "outfitStart", "keyA", "keyB"}));

  // h4 has the kind 3 of the hotspots. The kind of the items stays empty although its group lists
  // h4, since neither outfitStart nor keyA was given that kind.
  EXPECT_EQ(availability->GetAvailableGameItemsStringList(game.Asset<nelva::GameItemType>("Hotspots")), Names{"h4"});
  EXPECT_TRUE(availability->GetAvailableGameItemsStringList(game.Asset<nelva::GameItemType>("Items")).empty());
}

TEST_F(AvailabilityTest, ForcingAnItemRecomputesOnlyWhenTheForcedListChanges) {
  availability->ComputeAvailables();
  updates.count = 0;
  availability->SetGameItemAvailable(Item("h1"), true);
  EXPECT_TRUE(Available("h1"));
  EXPECT_EQ(updates.count, 1);
  // h1 is already in the forced list, so the second call changes nothing and the count stays at 1.
  availability->SetGameItemAvailable(Item("h1"), true);
  EXPECT_EQ(updates.count, 1);

  // Never forced, or available by default: nothing happens and the free item stays available.
  availability->SetGameItemAvailable(Item("h2"), false);
  availability->SetGameItemAvailable(Item("h4"), false);
  EXPECT_EQ(updates.count, 1);
  EXPECT_TRUE(Available("h4"));

  // Taking h1 out of the forced list is a change again, so it recomputes and raises a second time;
  // h1 is not free by default and becomes locked.
  availability->SetGameItemAvailable(Item("h1"), false);
  EXPECT_FALSE(Available("h1"));
  EXPECT_EQ(updates.count, 2);
}

TEST_F(AvailabilityTest, APartialUnlockableNeedsNumOfItsUnlockers) {
  availability->ComputeAvailables();
  const auto& next = *game.Asset<nelva::GameItemPartialUnlockable>("next");
  availability->SetGameItemAvailable(Item("h1"), true);
  // Only h1 of the three unlockers is available: 1 is less than the Num of 2, so the outfit stays
  // locked.
  EXPECT_EQ(availability->GetPartialUnlockableUnlockedNum(next), 1);
  EXPECT_FALSE(availability->IsUnlockableUnlocked(next));
  EXPECT_FALSE(Available("outfitNext"));

  // h1 and h3 make 2 of 2. It does not matter which two of the three are there, and h2 stays
  // locked. The recomputation that this call causes also adds outfitNext.
  availability->SetGameItemAvailable(Item("h3"), true);
  EXPECT_EQ(availability->GetPartialUnlockableUnlockedNum(next), 2);
  EXPECT_TRUE(availability->IsUnlockableUnlocked(next));
  EXPECT_TRUE(Available("outfitNext"));
  EXPECT_FALSE(Available("next"));  // the career itself only through the forced list

  // An unlocker listed twice counts twice; the default Num of -1 always holds, and so does an empty list.
  nelva::GameItemPartialUnlockable twice;
  twice._unlockers = {Item("h1"), Item("h1")};
  twice._num = 2;
  EXPECT_EQ(twice.GetUnlocked(availability->Availables()), 2);
  EXPECT_TRUE(twice.IsUnlocked(availability->Availables()));
  // h2 is not available, so the count is 0, which is still at least -1.
  twice._num = -1;
  twice._unlockers = {Item("h2")};
  EXPECT_TRUE(twice.IsUnlocked(availability->Availables()));
  nelva::GameItemUnlockable all;
  // With no unlockers there is nothing to miss, so even an empty list of available items satisfies
  // it.
  EXPECT_TRUE(all.IsUnlocked({}));
  // Unlike the partial kind, this one needs every unlocker: h1 is available but h2 is not.
  all._unlockers = {Item("h1"), Item("h2")};
  EXPECT_FALSE(all.IsUnlocked(availability->Availables()));
}

TEST_F(AvailabilityTest, AForcedPackBringsEveryMemberAlsoOfNestedPacks) {
  availability->ComputeAvailables();
  EXPECT_FALSE(Available("p1"));
  EXPECT_FALSE(Available("p2"));
  // Only the outer pack is forced. It brings p1 and `inner`, and `inner` in turn brings p2,
  // although all of them are locked by default.
  availability->SetGameItemAvailable(Item("pack"), true);
  EXPECT_TRUE(Available("p1"));
  EXPECT_TRUE(Available("p2"));
  // By the items' own kind, not their group's: h4 is a hotspot listed among the items.
  EXPECT_EQ(availability->GetAvailableGameItemsStringList(game.Asset<nelva::GameItemType>("Items")), (Names{"p1", "p2"}));
}

TEST_F(AvailabilityTest, EverythingUnlockedAnswersTrueWhileTheComputedListStaysAsItIs) {
  // The flag is looked at when a question is asked, not during the computation. IsAvailable and
  // IsUnlockableUnlocked answer true at once, whereas the unlocker count and the identifier lists
  // still come from the computed list.
  availability->allUnlocked = true;
  availability->ComputeAvailables();
  EXPECT_TRUE(Available("stray"));  // in no group at all
  EXPECT_TRUE(Available("h1"));
  const auto& next = *game.Asset<nelva::GameItemPartialUnlockable>("next");
  EXPECT_TRUE(availability->IsUnlockableUnlocked(next));
  // None of h1 to h3 is in the computed list, so the count is 0 even though the unlockable counts
  // as unlocked.
  EXPECT_EQ(availability->GetPartialUnlockableUnlockedNum(next), 0);
  EXPECT_EQ(availability->GetAvailableGameItemsStringList(game.Asset<nelva::GameItemType>("Hotspots")), Names{"h4"});
  EXPECT_EQ(Computed(), (Names{"h4", "outfitStart", "keyA"}));
}

TEST_F(AvailabilityTest, SavedIdentifiersAreForcedInOrderAndUnknownOnesResolveToNothing) {
  const auto* catalogue = game.Asset<nelva::GameItemsAsset>("Catalogue");
  std::vector<Ref<GameItem>> saved;
  Names skipped;
  // The lookup gives null for an identifier the catalogue does not have and minds the case of
  // letters, so "H3" does not find h3. The repeated h2 is found both times and reaches the forced
  // list as a duplicate.
  for (const char* id : {"h2", "gone", "h1", "h2", "H3"}) {
    if (GameItem* item = catalogue->GetGameItem<GameItem>(id)) {
      saved.emplace_back(item);
    } else {
      skipped.emplace_back(id);
    }
  }
  EXPECT_EQ(skipped, (Names{"gone", "H3"}));
  availability->SetForcedAvailables(saved);
  // A second call adds to the forced list instead of replacing it, and an item already there keeps
  // its first place: h2, h1, h2 and then h1, h3 become h2, h1, h3.
  availability->SetForcedAvailables({Item("h1"), Item("h3")});
  EXPECT_EQ(updates.count, 0);  // forcing alone neither recomputes nor raises
  Names forced;
  for (const Ref<GameItem>& item : availability->ForcedAvailables()) forced.push_back(item->GameItemID());
  EXPECT_EQ(forced, (Names{"h2", "h1", "h3"}));
  // Now the forced items count: all three hotspots are available, more than the two that `next`
  // needs.
  availability->ComputeAvailables();
  EXPECT_TRUE(Available("outfitNext"));
}

TEST_F(AvailabilityTest, ValidatingKeepsTheAvailableEntriesInOrder) {
  availability->ComputeAvailables();
  std::vector<Ref<GameItem>> list{Item("h1"), Item("h4"), Item("h2"), Item("keyA"), Item("h3")};
  // The list is filtered in place and returned by reference, so the caller's own list loses its
  // locked entries. h4 is free and keyA comes from `chainA`; h1, h2 and h3 were never forced and
  // drop out.
  auto& same = availability->ValidateAvailables(list);
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(list, (std::vector<Ref<GameItem>>{Item("h4"), Item("keyA")}));
}

TEST_F(AvailabilityTest, ALoadEmptiesBothListsAndTellsTheListeners) {
  availability->SetGameItemAvailable(Item("h1"), true);
  // No computation was asked for above: SetGameItemAvailable has run one itself, since the forced
  // list changed.
  ASSERT_FALSE(Computed().empty());
  updates.count = 0;
  // Called by hand in place of a load. The forced h1 goes as well, and the list stays empty until
  // the next computation, although listeners are told once.
  availability->OnEnabled();
  EXPECT_TRUE(Computed().empty());
  EXPECT_TRUE(availability->ForcedAvailables().empty());
  EXPECT_EQ(updates.count, 1);
}

TEST_F(AvailabilityTest, AnActivationShowsTheLockedOrTheUnlockedLookAndTheUnlockEventShowsItAtOnce) {
  availability->ComputeAvailables();
  // The scene is loaded after the computation, so the activations find h3 locked in a list that is
  // already filled: the badge, active on locked, shows and the reward does not.
  game.Load("main");
  engine::SceneObject* badge = game.FindObject("LockedBadge");
  engine::SceneObject* reward = game.FindObject("Reward");
  ASSERT_TRUE(badge && reward);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_FALSE(reward->ActiveSelf());

  auto* unlocked = game.Asset<nelva::GameItemEvtGameEvent>("Unlocked");
  unlocked->Raise(Item("h1"));  // another item
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_FALSE(reward->ActiveSelf());

  // The service has not recomputed yet: the event alone shows the unlocked look, and re-enabling keeps it once.
  unlocked->Raise(Item("h3"));
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_TRUE(reward->ActiveSelf());
  reward->SetActive(false);
  // The new enable asks the service, for which h3 is still locked, so the object switches itself
  // off again.
  reward->SetActive(true);
  EXPECT_FALSE(reward->ActiveSelf());  // the forced look was used up by the enable it caused

  // With h3 forced, the service agrees with the event, and both a refresh and a new Init arrive at
  // the unlocked look: reward shown, badge hidden.
  availability->SetGameItemAvailable(Item("h3"), true);
  reward->GetComponent<nelva::GameItemActivation>()->Refresh(false);
  badge->GetComponent<nelva::GameItemActivation>()->Init(Item("h3"));
  EXPECT_TRUE(reward->ActiveSelf());
  EXPECT_FALSE(badge->ActiveSelf());
}

}  // namespace
