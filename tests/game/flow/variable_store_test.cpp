// Variable stores and their values: entries made on first use, typed reads that check, sums and equality.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "flow_layer_support.h"
#include "game/flow/variables/data_save.h"
#include "game/flow/variables/global_data_save.h"
#include "support/test_game.h"

namespace {

using nelva::DataSave;
using nelva::ValueData;
using nelva::VarAsset;
using nelva::VarType;

class VariableStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flow_layer_test::RegisterTypes();
    // Whole, Half and Said write their defaults in another kind than _varType, to test which of
    // them are taken over. Text has no default at all.
    game.Write("assets/vars.json", R"([
      {"$type": "VarAsset", "$name": "Count", "_varType": "INT", "_defaultValue": 0},
      {"$type": "VarAsset", "$name": "Ratio", "_varType": "FLOAT", "_defaultValue": 1.5},
      {"$type": "VarAsset", "$name": "Text", "_varType": "STRING"},
      {"$type": "VarAsset", "$name": "Where", "_varType": "ASSET", "_defaultValue": {"asset": "Count"}},
      {"$type": "VarAsset", "$name": "Whole", "_varType": "FLOAT", "_defaultValue": 3},
      {"$type": "VarAsset", "$name": "Half", "_varType": "INT", "_defaultValue": 1.5},
      {"$type": "VarAsset", "$name": "Said", "_varType": "BOOL", "_defaultValue": "yes"}])");
    game.Start();
  }
  engine::Ref<VarAsset> Var(const char* name) { return game.Asset<VarAsset>(name); }
  // Takes a plain function pointer, so the lambdas passed in cannot capture. It returns the
  // message, or a text that matches none of the expected ones; an exception of another type goes
  // on and fails the test.
  std::string Thrown(void (*read)(DataSave&, engine::Ref<VarAsset>), const char* name) {
    try {
      read(store, Var(name));
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "nothing thrown";
  }
  testing_support::TestGame game;
  DataSave store;
};

TEST_F(VariableStoreTest, EntriesStartFromTheDefaultAndTypedReadsCheckTheirKind) {
  // A typed read of a variable without an entry throws and makes no entry, as the two checks below
  // show.
  EXPECT_EQ(Thrown([](DataSave& s, engine::Ref<VarAsset> v) { s.GetInt(v); }, "Count"), "value for Count not initialized.");
  EXPECT_FALSE(store.HasValue(Var("Count")));
  EXPECT_EQ(store.GetValue(Var("Count")), nullptr);

  // An int written to a float variable lands in the int field of an entry of kind FLOAT.
  store.SetValue(Var("Ratio"), 5);
  // The check goes by the kind of the entry, not by the field that was written: GetInt is refused,
  // GetFloat still gives the default 1.5, and the 5 shows only through the unchecked IntValue.
  EXPECT_EQ(Thrown([](DataSave& s, engine::Ref<VarAsset> v) { s.GetInt(v); }, "Ratio"),
            "value for Ratio is not of type INT (FLOAT.");
  EXPECT_FLOAT_EQ(store.GetFloat(Var("Ratio")), 1.5f);
  EXPECT_EQ(store.GetValue(Var("Ratio"))->IntValue(), 5);

  // The first add makes the entry from the default: 0 + 1, then 1 + 1, gives 2.
  store.AddValue(Var("Count"), 1);
  store.AddValue(Var("Count"), 1);
  EXPECT_EQ(store.GetInt(Var("Count")), 2);
  store.AddValue(Var("Text"), "b");
  EXPECT_EQ(store.GetString(Var("Text")), "b");
  store.ResetValue(Var("Count"));
  EXPECT_EQ(store.GetInt(Var("Count")), 0);
  store.ResetValue(Var("Where"));
  EXPECT_TRUE(store.GetValue(Var("Where"))->EqualsData(Var("Where")->DefaultValue()));
  // The list follows the order of first use. Resetting Count neither moved nor repeated it, and
  // resetting Where, which had no entry, made one.
  EXPECT_EQ(store.varList(), (std::vector<engine::Ref<VarAsset>>{Var("Ratio"), Var("Count"), Var("Text"), Var("Where")}));
}

TEST_F(VariableStoreTest, AnAuthoredDefaultTakesTheDeclaredKind) {
  for (const char* name : {"Whole", "Half", "Said"}) store.ResetValue(Var(name));
  EXPECT_FLOAT_EQ(store.GetFloat(Var("Whole")), 3.0f) << "a whole number is a float default too";
  // A default of 1.5 is not cut to 1 for an INT variable; it is dropped and the value is 0.
  EXPECT_EQ(store.GetInt(Var("Half")), 0);
  EXPECT_FALSE(store.GetBool(Var("Said")));
  for (const char* line : {"Half is a INT variable, but its default is written as a FLOAT",
                           "Said is a BOOL variable, but its default is written as a STRING"}) {
    EXPECT_TRUE(game.Logged(line, engine::LogLevel::Error)) << line;
  }
  // Two errors in all, so Whole was converted without one.
  EXPECT_EQ(game.Errors(), 2);
}

TEST_F(VariableStoreTest, SettingAWholeValueCopiesItAndLaterOnlyTheFieldOfTheEntrysKind) {
  ValueData given = ValueData::Create(VarType::STRING);
  given.StringValue("first");
  given.IntValue(7);
  // There is no entry yet, so the whole value is copied, with its kind: the INT variable Count now
  // has a STRING entry that also holds 7.
  store.SetValue(Var("Count"), given);
  given.StringValue("changed");
  // The reference is kept across the next SetValue, which relies on the store changing the entry
  // in place.
  ValueData& entry = *store.GetValue(Var("Count"));
  EXPECT_EQ(entry.GetVarType(), VarType::STRING);
  EXPECT_EQ(entry.StringValue(), "first");
  ValueData other = ValueData::Create(VarType::INT);
  other.IntValue(9);
  other.StringValue("second");
  // The entry's kind decides, not that of other: the text is taken over, while the 9 is left out
  // and the entry keeps 7.
  store.SetValue(Var("Count"), other);
  EXPECT_EQ(entry.StringValue(), "second");
  EXPECT_EQ(entry.IntValue(), 7);
  EXPECT_TRUE(store.DataEquals(Var("Count"), entry));
}

TEST_F(VariableStoreTest, ValuesCompareAndAddByKind) {
  const auto Int = [](int n) {
    ValueData v = ValueData::Create(VarType::INT);
    v.IntValue(n);
    return v;
  };
  const auto Asset = [&](const char* name) {
    ValueData v = ValueData::Create(VarType::ASSET);
    v.AssetValue(game.Asset<VarAsset>(name));
    return v;
  };
  const ValueData three = Int(3);
  EXPECT_EQ((three + three).IntValue(), 6);
  EXPECT_EQ((three + three).GetVarType(), VarType::INT);
  // A default-constructed value compares by identity here: equal to itself, unequal to another one
  // made the same way.
  const ValueData notSet;
  const ValueData otherNotSet;
  EXPECT_TRUE(notSet == notSet);
  EXPECT_FALSE(notSet == otherNotSet);
  EXPECT_FALSE(ValueData::Same(&notSet, nullptr));
  EXPECT_TRUE(Asset("Count") == Asset("Count"));
  EXPECT_TRUE(Asset("Count").EqualsData(Asset("Count")));
  EXPECT_FALSE(Asset("Count") == Asset("Text"));
  EXPECT_FALSE(Int(3) == Asset("Count"));
  EXPECT_EQ(Int(3).GetHashCode(), Int(3).GetHashCode());
  EXPECT_NE(Int(3).GetHashCode(), Int(4).GetHashCode());

  struct Refused {
    ValueData a, b;
    const char* message;
  } refused[] = {
      {Int(1), Asset("Count"), "wrong var type"},
      {ValueData::Create(VarType::BOOL), ValueData::Create(VarType::BOOL), "no sum operator for booleans"},
      {Asset("Count"), Asset("Count"), "no sum operator for assets"},
  };
  for (const Refused& r : refused) {
    try {
      (void)(r.a + r.b);
      ADD_FAILURE() << r.message;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), r.message);
    }
  }
  // Sum takes pointers and must throw on a null one instead of reading it.
  EXPECT_THROW(ValueData::Sum(&three, nullptr), std::runtime_error);
}

TEST_F(VariableStoreTest, TheGlobalStoreIsMadeOnFirstUseWithAnEmptyStore) {
  auto global = nelva::GlobalDataSave::Instance();
  ASSERT_TRUE(global);
  EXPECT_TRUE(global->varList().empty());
  global->SetValue(Var("Count"), 4);
  // The second Instance call has to return the same store, or the 4 would be lost.
  EXPECT_EQ(nelva::GlobalDataSave::Instance()->GetInt(Var("Count")), 4);
}

}  // namespace
