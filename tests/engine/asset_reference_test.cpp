/*
 * Checks references that hold an asset's key and load it on request. A load is answered through a
 * callback in a later frame, and loads are counted per key, so that references with the same key
 * share one count and see the same asset. The fixture registers its types and writes the content
 * before it starts the game, since the assets are read at the start.
 */
#include "engine/content/asset_reference.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class Picture : public Asset {
 public:
  static void Describe(TypeBuilder<Picture>& type) { type.Base<Asset>(); }
};

class PictureHolder : public Asset {
 public:
  static void Describe(TypeBuilder<PictureHolder>& type) { type.Base<Asset>().Field("picture", &PictureHolder::picture); }
  AssetReference picture;
};

struct Answer {
  AsyncOperationStatus status;
  Object* asset;
};

class AssetReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Register<Picture>("Test.Picture");
    Register<PictureHolder>("Test.PictureHolder");
    game.Write("assets/pictures.json", R"([{"$type": "Picture", "$name": "Sun"},
      {"$type": "PictureHolder", "$name": "Holder", "picture": "Sun"},
      {"$type": "PictureHolder", "$name": "Empty", "picture": ""}])");
    game.Start();
  }

  testing_support::TestGame game;
};

TEST_F(AssetReferenceTest, ReadsItsKeyFromContent) {
  EXPECT_EQ(game.Asset<PictureHolder>("Holder")->picture.RuntimeKey(), "Sun");
  EXPECT_TRUE(game.Asset<PictureHolder>("Holder")->picture.RuntimeKeyIsValid());
  EXPECT_FALSE(game.Asset<PictureHolder>("Empty")->picture.RuntimeKeyIsValid());
}

TEST_F(AssetReferenceTest, AnswersInALaterFrameAndCountsLoads) {
  AssetReference sun("Sun");
  std::vector<Answer> answers;
  // The callback captures a local by reference, so the frame that answers it has to run inside
  // this test.
  sun.LoadAssetAsync([&](AsyncOperationStatus status, Object* asset) { answers.push_back({status, asset}); });
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(sun.IsLoaded());
  game.Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, AsyncOperationStatus::Succeeded);
  EXPECT_EQ(answers[0].asset, game.Asset<Picture>("Sun"));

  // Another reference with the same key sees the loaded asset; loads count across references.
  AssetReference again("Sun");
  // This reference has not loaded anything itself; it sees the asset because the load made through
  // the other one has the same key.
  EXPECT_EQ(again.Asset(), game.Asset<Picture>("Sun"));
  again.LoadAssetAsync({});
  game.Frame();
  EXPECT_EQ(sun.LoadCount(), 2);
  // The count goes from 2 to 1, so the asset stays loaded for the other reference. The second
  // release brings it to 0 and unloads it for both.
  sun.ReleaseAsset();
  EXPECT_TRUE(sun.IsLoaded());
  again.ReleaseAsset();
  EXPECT_FALSE(sun.IsLoaded());
  // Releasing what is not loaded is harmless and does not go below zero.
  again.ReleaseAsset();
  AssetReference("Moon").ReleaseAsset();
  EXPECT_EQ(sun.LoadCount(), 0);
}

TEST_F(AssetReferenceTest, FailsForAKeyThatNamesNothing) {
  AssetReference moon("Moon");
  std::optional<Answer> answer;
  moon.LoadAssetAsync([&](AsyncOperationStatus status, Object* asset) { answer = Answer{status, asset}; });
  game.Frame();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, AsyncOperationStatus::Failed);
  EXPECT_EQ(answer->asset, nullptr);
  EXPECT_FALSE(moon.IsLoaded());
  EXPECT_EQ(moon.LoadCount(), 1);  // a failed load is still held until released
}

TEST(AssetReferenceRuns, LoadsDoNotOutliveTheirRun) {
  Register<Picture>("Test.Picture");
  for (int run = 0; run < 2; ++run) {
    testing_support::TestGame game;
    game.Write("assets/pictures.json", R"([{"$type": "Picture", "$name": "Sun"}])");
    game.Start();
    AssetReference sun("Sun");
    // The first run ends without releasing its load. If the count outlived the game, the second
    // run would find the asset loaded before asking for it.
    EXPECT_FALSE(sun.IsLoaded()) << "run " << run;
    sun.LoadAssetAsync({});
    game.Frame();
    EXPECT_TRUE(sun.IsLoaded());
  }
}

}  // namespace
