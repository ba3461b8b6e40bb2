/*
 * Loads a handful of authored assets through a test game and checks how they compare, what values
 * they start a run with, and which labels and type names their events carry. The fixture registers
 * the types first, then writes the assets, then starts the engine, and each test looks its assets
 * up by name. Comparisons and events are checked from tables whose rows name the case that failed.
 */
#include <gtest/gtest.h>

#include "engine/content/describe.h"
#include "game/foundation/common/animation_curve_asset.h"
#include "game/foundation/common/asset_enum.h"
#include "game/foundation/common/asset_game_events.h"
#include "game/foundation/common/generic_variable_asset.h"
#include "game/foundation/common/id_asset.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace {

using nelva::AssetEnum;
using nelva::AssetValue;

class ValueAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nelva::RegisterCommonTypes();
    // "Three" and "OtherThree" share the number 3, so equality by number can be told apart from
    // being the same object. "Fill" leaves its time out and "Zoom" sets one, which covers both the
    // default and the authored time.
    game.Write("assets/values.json", R"([
      {"$type": "AssetValue", "$name": "Three", "enumValue": 3},
      {"$type": "AssetValue", "$name": "OtherThree", "enumValue": 3},
      {"$type": "AssetValue", "$name": "Four", "enumValue": 4},
      {"$type": "IDAsset", "$name": "NotAValue"},
      {"$type": "IntAsset", "$name": "Counter", "defaultValue": 2},
      {"$type": "BoolAsset", "$name": "Flag", "defaultValue": true},
      {"$type": "AnimationCurveAsset", "$name": "Fill", "curve": [[0, 0], [2, 1]]},
      {"$type": "AnimationCurveAsset", "$name": "Zoom", "curve": [], "time": 0.5}
    ])");
    game.Start();
  }

  testing_support::TestGame game;
};

TEST_F(ValueAssetsTest, EnumerationsCompareByIntAndMissingValuesEqualNothing) {
  AssetValue* three = game.Asset<AssetValue>("Three");
  AssetValue* four = game.Asset<AssetValue>("Four");
  // Held as a plain engine::Object so that the calls below pick the Equals overload for objects,
  // which has to tell the classes apart itself.
  const auto* notAValue = static_cast<const engine::Object*>(game.Asset<nelva::IDAsset>("NotAValue"));
  const AssetEnum field(3);
  const AssetEnum sameInt(3);
  const engine::Ref<AssetValue> missing;

  struct Case {
    const char* what;
    bool actual;
    bool expected;
  };
  // The comparisons run while the table is being built; the loop afterwards only reports them.
  const Case cases[] = {
      {"field == value of the same int", field == engine::Ref<AssetValue>(three), true},
      {"field == value of another int", field == engine::Ref<AssetValue>(four), false},
      {"field == missing value", field == missing, false},
      {"field equals field of the same int", field.Equals(sameInt), true},
      {"field equals itself as an object", field.Equals(&field), true},
      {"field equals no field", field.Equals(static_cast<const AssetEnum*>(nullptr)), false},
      {"field equals a value as an object", field.Equals(static_cast<const engine::Object*>(three)), true},
      {"field equals an object of another class", field.Equals(notAValue), false},
      {"value equals another value of the same int", three->Equals(engine::Ref<AssetValue>(game.Asset<AssetValue>("OtherThree"))),
       true},
      {"value equals a field", three->Equals(field), true},
      {"value equals a field as an object", four->Equals(&field), false},
      {"value equals a missing value", three->Equals(missing), false},
      {"value equals an object of another class", three->Equals(notAValue), false},
      {"value as an int", static_cast<int>(*four) == 4, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  // Compared by address: the field must return the very same type descriptor as TypeOf, not an
  // equal one.
  EXPECT_EQ(&field.GetEnumType(), &engine::TypeOf<AssetValue>());
}

TEST_F(ValueAssetsTest, ValueAssetsStartEveryRunAtTheirDefault) {
  auto* counter = game.Asset<nelva::IntAsset>("Counter");
  EXPECT_EQ(counter->CurrentValue, 2);
  EXPECT_TRUE(game.Asset<nelva::BoolAsset>("Flag")->CurrentValue);
  // Changes the running value only, so the restart has something to undo: 5 must be back at the
  // authored 2. The asset is looked up again afterwards instead of being read through the old
  // pointer.
  counter->CurrentValue = 5;
  game.Stop();
  game.Start();
  EXPECT_EQ(game.Asset<nelva::IntAsset>("Counter")->CurrentValue, 2);
}

TEST_F(ValueAssetsTest, CurveAssetsReadTheirCurveAndTime) {
  const auto* fill = game.Asset<nelva::AnimationCurveAsset>("Fill");
  EXPECT_EQ(fill->Time(), 1);  // the default
  // Time 1 lies halfway between the keys (0, 0) and (2, 1), hence 0.5, with a tolerance for float
  // rounding.
  EXPECT_NEAR(fill->Curve().Evaluate(1), 0.5f, 1e-5f);
  EXPECT_EQ(game.Asset<nelva::AnimationCurveAsset>("Zoom")->Time(), 0.5f);
}

TEST_F(ValueAssetsTest, AssetEventsCarryTheirLabelsAndNames) {
  struct Case {
    const char* fullName;
    const nelva::GameEventBase* event;
    const char* label;
  };
  const nelva::BoolAssetGameEvent boolEvent;
  const nelva::IntAssetGameEvent intEvent;
  const nelva::IDAssetGameEvent idEvent;
  const Case cases[] = {{"com.ZEK.GameEvents.BoolAssetGameEvent", &boolEvent, "BoolAsset"},
                        {"com.ZEK.GameEvents.IntAssetGameEvent", &intEvent, "integer"},
                        {"NelvaTeam.Core.IDAssetGameEvent", &idEvent, "id"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.event->ArgumentLabel(0), c.label);
    // These events have one argument label, so index 1 is past the end and must give an empty
    // string.
    EXPECT_EQ(c.event->ArgumentLabel(1), "");
    EXPECT_NE(engine::TypeRegistry::Find(c.fullName), nullptr) << c.fullName;
    // Every event here needs a listener type registered under its own full name plus "Listener".
    EXPECT_NE(engine::TypeRegistry::Find(std::string(c.fullName) + "Listener"), nullptr) << c.fullName;
  }
}

}  // namespace
