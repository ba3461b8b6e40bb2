/*
 * Checks how components enter and leave a registry asset, keyed by an identifier asset, as they
 * are enabled, disabled and destroyed. The scene holds two components that share identifier A, one
 * with no identifier and one of a derived class under B, so a run begins with two entries. The
 * registry's hooks note each item and whether it was listed at that moment, which pins the order
 * of hook and list change. The tests then switch components through the engine and read the
 * registry back by count, order and lookup.
 */
#include "game/foundation/common/asset_registerer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/foundation/common/id_asset.h"
#include "game/foundation/common/registered_component.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace {

using nelva::IDAsset;

// Needed ahead of Target because the two refer to each other: Target's base names the registry as
// a template argument, and the registry's base names Target.
class TargetRegistry;

class Target : public nelva::RegisteredComponent<TargetRegistry, Target, IDAsset> {
 public:
  static void Describe(engine::TypeBuilder<Target>& type) {
    type.Base<nelva::RegisteredComponent<TargetRegistry, Target, IDAsset>>();
  }
};

// Adds no behaviour; it exists so that lookups can ask for a class narrower than Target.
class SpecialTarget : public Target {
 public:
  static void Describe(engine::TypeBuilder<SpecialTarget>& type) { type.Base<Target>(); }
};

/// Records what its hooks saw, as the indicator targets list reacts to its items.
class TargetRegistry : public nelva::AssetRegisterer<Target, IDAsset> {
 public:
  static void Describe(engine::TypeBuilder<TargetRegistry>& type) { type.Base<nelva::AssetRegisterer<Target, IDAsset>>(); }
  // Runs once the item is in the list, so a normal registration notes "+First listed".
  void ReactToRegistration(engine::Ref<Target> item) override { seen.push_back("+" + Seen(item)); }
  void ReactToUnregistration(engine::Ref<Target> item) override { seen.push_back("-" + Seen(item)); }
  std::vector<std::string> seen;

 private:
  std::string Seen(engine::Ref<Target> item) const {
    // Asks the registry during the hook itself, so the suffix shows whether the entry was there at
    // that moment and not at the end of the test.
    return item->Owner().Name() + (Exists(item->referenceID()) ? " listed" : " unlisted");
  }
};

class AssetRegistererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nelva::RegisterCommonTypes();
    engine::Register<Target>("Test.Target");
    engine::Register<SpecialTarget>("Test.SpecialTarget");
    engine::Register<TargetRegistry>("Test.TargetRegistry");
    // No component carries C, which makes it the unknown identifier for the lookup test.
    game.Write("assets/registry.json", R"([{"$type": "TargetRegistry", "$name": "Targets"},
      {"$type": "IDAsset", "$name": "A"}, {"$type": "IDAsset", "$name": "B"}, {"$type": "IDAsset", "$name": "C"}])");
    // First stands before Second, and both claim A. The tests depend on First being enabled
    // earlier and so holding the entry.
    game.Write("scenes/start.json", R"({"objects": [
      {"name": "First", "components": [{"$type": "Target", "_registerList": "Targets", "_referenceID": "A"}]},
      {"name": "Second", "components": [{"$type": "Target", "_registerList": "Targets", "_referenceID": "A"}]},
      {"name": "Nameless", "components": [{"$type": "Target", "_registerList": "Targets"}]},
      {"name": "Special", "components": [{"$type": "SpecialTarget", "_registerList": "Targets", "_referenceID": "B"}]}
    ]})");
    game.Start();
    game.Load("start");
    registry = game.Asset<TargetRegistry>("Targets");
    a = game.Asset<IDAsset>("A");
    b = game.Asset<IDAsset>("B");
  }

  Target* At(const char* path) { return game.Find<Target>(path); }
  // Keeps the registry's own order, which the tests compare as well as the contents.
  std::vector<Target*> Listed() const {
    std::vector<Target*> listed;
    for (const engine::Ref<Target>& item : registry->Registered()) listed.push_back(item.Get());
    return listed;
  }

  testing_support::TestGame game;
  TargetRegistry* registry = nullptr;
  IDAsset* a = nullptr;
  IDAsset* b = nullptr;
};

// Of four enabled components two are listed: Second is refused because A is taken, and Nameless
// has no identifier. Neither triggers a hook, so seen has two entries as well.
TEST_F(AssetRegistererTest, TheFirstEnabledOfAnIdentifierWinsAndItemsWithoutOneAreIgnored) {
  EXPECT_EQ(registry->Count(), 2);
  EXPECT_EQ(Listed(), (std::vector<Target*>{At("First"), At("Special")}));
  EXPECT_EQ(registry->GetInstance<Target>(a).Get(), At("First"));
  EXPECT_EQ(registry->seen, (std::vector<std::string>{"+First listed", "+Special listed"}));

  // Leaving and coming back sends Nameless through both paths again, and neither may change the
  // count.
  At("Nameless")->Owner().SetActive(false);
  At("Nameless")->Owner().SetActive(true);
  EXPECT_EQ(registry->Count(), 2);
}

TEST_F(AssetRegistererTest, DisablingRemovesAnItemAndEnablingAppendsItAgain) {
  At("First")->SetEnabled(false);
  EXPECT_FALSE(registry->Exists(a));
  EXPECT_EQ(Listed(), (std::vector<Target*>{At("Special")}));
  EXPECT_EQ(registry->seen.back(), "-First listed");  // the hook runs before the removal

  // First led the list before it was disabled. Enabled again it goes to the end, so First, Special
  // becomes Special, First.
  At("First")->SetEnabled(true);
  EXPECT_EQ(Listed(), (std::vector<Target*>{At("Special"), At("First")}));
  EXPECT_EQ(registry->Count(), 2);

  // Destroying unregisters too.
  game.Engine().Destroy(&At("Special")->Owner());
  // Destroy takes effect in the course of a frame, so the registry can be checked only after one
  // has run.
  game.Frame();
  EXPECT_FALSE(registry->Exists(b));
  EXPECT_EQ(registry->Count(), 1);
}

// Second carries the same identifier as First but never got the entry. Removal by identifier alone
// would drop First here, and an unregistration hook would bring seen to 3.
TEST_F(AssetRegistererTest, DisablingARefusedDuplicateLeavesTheHoldersEntry) {
  At("Second")->SetEnabled(false);
  EXPECT_TRUE(registry->Exists(a));
  EXPECT_EQ(registry->GetInstance<Target>(a).Get(), At("First"));
  EXPECT_EQ(registry->Count(), 2);
  EXPECT_EQ(registry->seen.size(), 2u);
}

// A belongs to a plain Target, so asking for SpecialTarget gives null and false. B's holder is of
// the derived class and passes both checks.
TEST_F(AssetRegistererTest, LookupsCheckTheClassAndRefuseUnknownIdentifiers) {
  EXPECT_FALSE(registry->GetInstance<SpecialTarget>(a));
  EXPECT_FALSE(registry->IsType<SpecialTarget>(a));
  EXPECT_EQ(registry->GetInstance<SpecialTarget>(b).Get(), game.Find<SpecialTarget>("Special"));
  EXPECT_TRUE(registry->IsType<SpecialTarget>(b));

  IDAsset* c = game.Asset<IDAsset>("C");
  EXPECT_FALSE(registry->Exists(c));
  // An identifier that is not listed throws, unlike a wrong class, which answers null. Callers
  // have to ask Exists first when they are unsure; a null identifier counts as unknown too.
  EXPECT_THROW(registry->GetInstance<Target>(c), std::out_of_range);
  EXPECT_THROW(registry->IsType<Target>(nullptr), std::out_of_range);
}

TEST_F(AssetRegistererTest, EachRunStartsWithAnEmptyRegistry) {
  game.Stop();
  game.Start();
  // Looks the asset up again instead of using the pointer taken in SetUp, which belongs to the run
  // that was stopped.
  EXPECT_EQ(game.Asset<TargetRegistry>("Targets")->Count(), 0);
  EXPECT_TRUE(game.Asset<TargetRegistry>("Targets")->Registered().empty());
}

}  // namespace
