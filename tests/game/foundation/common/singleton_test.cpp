/*
 * Checks two singleton bases, mostly through the same typed tests: which object Instance returns,
 * when it creates one, and when it answers null. An instance in the scene is used as it is; with
 * none there, a kept object is created. Once a component of the class has been destroyed, reads
 * give null until the next run. The closing tests cover what only the common base offers, the
 * Exists query and the creation hook.
 */
#include "game/foundation/common/singleton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/describe.h"
#include "game/foundation/common/trelvix_singleton.h"
#include "support/test_game.h"

namespace {

using engine::LogLevel;

/// On the core base, like the window manager.
class CoreManager : public nelva::trelvix::Singleton<CoreManager> {
 public:
  static void Describe(engine::TypeBuilder<CoreManager>& type) { type.Base<nelva::trelvix::Singleton<CoreManager>>(); }
};

/// On the common base; it reads its own instance while it wakes, as managers do.
class CommonStore : public nelva::Singleton<CommonStore> {
 public:
  static void Describe(engine::TypeBuilder<CommonStore>& type) { type.Base<nelva::Singleton<CommonStore>>(); }
  // Counts the calls, so the tests can tell a single creation from a repeated one and from an
  // instance that was merely found.
  void OnDynamicCreation() override { ++dynamicCreations; }
  int dynamicCreations = 0;

 protected:
  // Runs while Instance may still be in the middle of creating this very object, so the read is
  // nested inside the outer one.
  void OnWake() override { awakeInstance = Instance(); }

 public:
  engine::Ref<CommonStore> awakeInstance;
};

template <class T>
class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Register<CoreManager>("Test.Core.CoreManager");
    engine::Register<CommonStore>("Test.Common.CommonStore");
  }

  /// A scene with `count` objects "Holder<i>" that carry a T.
  void StartWith(int count) {
    // Joins the holders with commas: a count of 2 gives Holder0 and Holder1, and 0 leaves the
    // object list empty.
    std::string objects;
    for (int i = 0; i < count; ++i) {
      objects += (i ? "," : "") + std::string(R"({"name": "Holder)") + std::to_string(i) + R"(", "components": [{"$type": ")" +
                 engine::TypeOf<T>().name + R"("}]})";
    }
    game.Write("scenes/start.json", R"({"objects": [)" + objects + "]}");
    game.Write("scenes/other.json", R"({"objects": []})");
    game.Start();
    game.Load("start");
  }

  // Counts log lines that contain the text, since a plain check for its presence could not tell
  // one message from a repeated one.
  int CountLines(std::string_view part) const {
    return static_cast<int>(std::count_if(game.Lines().begin(), game.Lines().end(),
                                          [&](const auto& line) { return line.text.find(part) != std::string::npos; }));
  }

  testing_support::TestGame game;
};

using SingletonBases = ::testing::Types<CoreManager, CommonStore>;
// Runs each typed test below once per base. The fixture depends on the type, so its members need
// this-> in those tests, and calls to its template functions need the template keyword.
TYPED_TEST_SUITE(SingletonTest, SingletonBases);

TYPED_TEST(SingletonTest, UsesTheOneInTheSceneAndLogsOnce) {
  this->StartWith(1);
  TypeParam* held = this->game.template Find<TypeParam>("Holder0");
  EXPECT_EQ(TypeParam::Instance().Get(), held);
  EXPECT_EQ(TypeParam::Instance().Get(), held);
  EXPECT_EQ(this->CountLines("[Singleton] Using instance already created: Holder0"), 1);
  // An object of this name is made only when an instance is created, so its absence shows that the
  // one in the scene was enough.
  EXPECT_EQ(this->game.FindObject("(singleton) " + engine::TypeOf<TypeParam>().name), nullptr);
}

TYPED_TEST(SingletonTest, CreatesAKeptObjectWhenTheSceneHasNone) {
  this->StartWith(0);
  const std::string name = "(singleton) " + engine::TypeOf<TypeParam>().name;
  engine::Ref<TypeParam> instance = TypeParam::Instance();
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->Owner().Name(), name);
  // Being in the persistent scene is what carries the instance through the scene change below.
  EXPECT_EQ(instance->Owner().GetScene(), this->game.Engine().scenes.Persistent());
  EXPECT_EQ(this->CountLines("created '" + name + "', kept across scene loads"), 1);

  this->game.Load("other");
  this->game.Frame();
  EXPECT_EQ(TypeParam::Instance(), instance);
  // Exactly one component after the change: the old one was kept and the read made no second.
  EXPECT_EQ(this->game.Engine().template FindAll<TypeParam>().size(), 1u);
}

TYPED_TEST(SingletonTest, WithTwoInTheSceneLogsAnErrorAndCreatesNothing) {
  this->StartWith(2);
  engine::Ref<TypeParam> instance = TypeParam::Instance();
  // Either holder will do; the test does not fix which of the two is returned, only that an error
  // is logged and no third is made.
  EXPECT_TRUE(instance == this->game.template Find<TypeParam>("Holder0") ||
              instance == this->game.template Find<TypeParam>("Holder1"));
  EXPECT_TRUE(this->game.Logged("there should never be more than 1 singleton!", LogLevel::Error));
  EXPECT_EQ(this->game.Engine().template FindAll<TypeParam>().size(), 2u);
}

TYPED_TEST(SingletonTest, ReturnsNullForTheRestOfTheRunOnceOneIsDestroyed) {
  this->StartWith(1);
  ASSERT_TRUE(TypeParam::Instance());
  // A duplicate destroyed counts as well as the instance itself.
  engine::SceneObject* duplicate = this->game.Engine().CreateObject("Duplicate");
  // The duplicate never was the instance, yet destroying it ends access for the whole class, even
  // though Holder0 is still alive.
  duplicate->template AddComponent<TypeParam>();
  this->game.Engine().Destroy(duplicate);
  this->game.Frame();

  const std::string warning = "[Singleton] Instance '" + engine::TypeOf<TypeParam>().name +
                              "' already destroyed on application quit. Won't create again - returning null.";
  for (int read = 0; read < 2; ++read) {
    // Taken anew for each read, because the warning is logged on every read and not just on the
    // first.
    const int before = this->CountLines(warning);
    EXPECT_FALSE(TypeParam::Instance());
    EXPECT_EQ(this->CountLines(warning), before + 1);
  }
  // A live component added afterwards does not bring the instance back within this run.
  this->game.Engine().CreateObject("Late")->template AddComponent<TypeParam>();
  EXPECT_FALSE(TypeParam::Instance());

  // The next run starts clean.
  this->game.Stop();
  // Loads no scene in the new run, so the instance read next cannot be the holder from the start
  // scene.
  this->game.Start();
  EXPECT_TRUE(TypeParam::Instance());
}

TYPED_TEST(SingletonTest, UnloadingItsSceneEndsTheInstance) {
  this->StartWith(1);
  ASSERT_TRUE(TypeParam::Instance());
  this->game.Load("other");
  this->game.Frame();
  // Unloading destroys the holder, which counts like an explicit destruction: the read gives null
  // and does not create a replacement.
  EXPECT_FALSE(TypeParam::Instance());
}

TEST(CommonSingleton, ExistsOnlyLooksAndCreationHookRunsOnceOnACreatedInstance) {
  engine::Register<CommonStore>("Test.Common.CommonStore");
  testing_support::TestGame game;
  game.Write("scenes/start.json", R"({"objects": []})");
  game.Start();
  game.Load("start");
  // Looking must not create: Exists answers false, and the search after it still finds no
  // component.
  EXPECT_FALSE(CommonStore::Exists());
  EXPECT_TRUE(game.Engine().FindAll<CommonStore>().empty());

  engine::Ref<CommonStore> store = CommonStore::Instance();
  ASSERT_TRUE(store);
  EXPECT_TRUE(CommonStore::Exists());
  // A second read finds the instance already made, so the hook count has to stay at 1.
  CommonStore::Instance();
  EXPECT_EQ(store->dynamicCreations, 1);
  // Reading Instance while waking inside the creation neither locks up nor creates a second one.
  EXPECT_EQ(store->awakeInstance, store);
  EXPECT_EQ(game.Engine().FindAll<CommonStore>().size(), 1u);

  game.Engine().Destroy(&store->Owner());
  game.Frame();
  EXPECT_FALSE(CommonStore::Exists());
}

// The hook belongs to creation by Instance alone; a store authored in the scene keeps its count at
// 0.
TEST(CommonSingleton, AnInstanceFoundInTheSceneGetsNoCreationHook) {
  engine::Register<CommonStore>("Test.Common.CommonStore");
  testing_support::TestGame game;
  game.Write("scenes/start.json", R"({"objects": [{"name": "Store", "components": [{"$type": "CommonStore"}]}]})");
  game.Start();
  game.Load("start");
  ASSERT_TRUE(CommonStore::Instance());
  EXPECT_EQ(CommonStore::Instance()->dynamicCreations, 0);
}

}  // namespace
