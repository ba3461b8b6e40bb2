/*
 * Checks when and with what the helper for loading a referenced asset answers its callback. A
 * receiver component keeps the answers, nulls included, so the tests can tell a null answer from
 * none at all and notice a second one. An empty reference or an asset already loaded is answered
 * within the call; a load that has to start is answered in a later frame.
 */
#include "game/foundation/common/extension_methods.h"

#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/foundation/common/generic_variable_asset.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace {

using nelva::IntAsset;

/// Keeps every answer, as an item view waits for its picture.
class Receiver : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Receiver>& type) { type.Base<engine::Component>(); }
  // An empty reference is stored as a null pointer, so a failed load still adds an entry.
  void Got(engine::Ref<IntAsset> asset) { answers.push_back(asset.Get()); }
  std::vector<IntAsset*> answers;
};

class LoadReferencedAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nelva::RegisterCommonTypes();
    game.Write("assets/values.json", R"([{"$type": "IntAsset", "$name": "Counter"}, {"$type": "BoolAsset", "$name": "Flag"}])");
    game.Start();
    receiver = game.Engine().CreateObject("Receiver")->AddComponent<Receiver>();
  }

  void Load(engine::AssetReference& reference) {
    nelva::ExtensionMethods::LoadReferencedAsset<IntAsset>(reference, {receiver, &Receiver::Got});
  }

  testing_support::TestGame game;
  Receiver* receiver = nullptr;
};

TEST_F(LoadReferencedAssetTest, AnEmptyReferenceAnswersNullAtOnce) {
  engine::AssetReference empty;
  EXPECT_FALSE(nelva::ExtensionMethods::HasContent(empty));
  Load(empty);
  EXPECT_EQ(receiver->answers, (std::vector<IntAsset*>{nullptr}));
  // Runs on to show that no second answer follows the immediate one.
  game.Frame(2);
  EXPECT_EQ(receiver->answers.size(), 1u);
}

TEST_F(LoadReferencedAssetTest, AnUnloadedAssetAnswersOnceInALaterFrameThenAtOnce) {
  IntAsset* counter = game.Asset<IntAsset>("Counter");
  engine::AssetReference reference("Counter");
  EXPECT_TRUE(nelva::ExtensionMethods::HasContent(reference));
  Load(reference);
  // Nothing may arrive inside the call while the asset is not loaded, so callers must cope with
  // waiting.
  EXPECT_TRUE(receiver->answers.empty());
  game.Frame(2);
  EXPECT_EQ(receiver->answers, (std::vector<IntAsset*>{counter}));

  Load(reference);
  EXPECT_EQ(receiver->answers, (std::vector<IntAsset*>{counter, counter}));
  EXPECT_EQ(reference.LoadCount(), 1);  // an answer from the loaded asset starts no load
}

// Missing names no asset, and Flag is a BoolAsset where an IntAsset is asked for. Flag runs twice
// because the class has to be checked both when a load completes and when the asset is already
// there.
TEST_F(LoadReferencedAssetTest, FailedLoadsAndOtherClassesAnswerNull) {
  struct Case {
    const char* key;
    bool loadedFirst;
  };
  for (const Case& c : {Case{"Missing", false}, Case{"Flag", false}, Case{"Flag", true}}) {
    receiver->answers.clear();
    engine::AssetReference reference(c.key);
    if (c.loadedFirst) {
      // Loads without a callback, so that the helper finds the asset present and takes its
      // immediate path.
      reference.LoadAssetAsync({});
      game.Frame();
    }
    Load(reference);
    game.Frame(2);
    EXPECT_EQ(receiver->answers, (std::vector<IntAsset*>{nullptr})) << c.key << (c.loadedFirst ? " loaded first" : "");
    while (reference.LoadCount() > 0) reference.ReleaseAsset();
  }
}

}  // namespace
