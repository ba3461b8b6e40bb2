#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "recorder.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using engine_tests::Journal;
using Entries = std::vector<std::string>;

/// Notes, while its scene goes, whether that scene still counts as open.
class OpenCheck : public Component {
 public:
  static void Describe(TypeBuilder<OpenCheck>& type) { type.Base<Component>().Field("scene", &OpenCheck::scene); }
  std::string scene;
  static inline std::vector<bool> seenOpen;

 protected:
  void OnDisabled() override { Note(); }
  void OnDestroyed() override { Note(); }

 private:
  void Note() {
    SceneManager& scenes = Engine::Current().scenes;
    const std::vector<Scene> open = scenes.Open();
    seenOpen.push_back(scenes.IsOpen(scene) || std::find(open.begin(), open.end(), Owner().GetScene()) != open.end());
  }
};

/// Writes the scene signals as text, naming scenes by the names they were given when opened.
class SignalLog : public Object {
 public:
  void Loaded(Scene scene, LoadSceneMode mode) {
    names[scene.handle] = Engine::Current().scenes.NameOf(scene);
    lines.push_back("loaded " + Name(scene) + (mode == LoadSceneMode::Single ? " single" : " additive"));
  }
  void Unloaded(Scene scene) { lines.push_back("unloaded " + Name(scene)); }
  void Changed(Scene from, Scene to) { lines.push_back("active " + Name(from) + " > " + Name(to)); }
  std::string Name(Scene scene) { return scene ? names[scene.handle] : "none"; }

  std::vector<std::string> lines;
  std::map<int, std::string> names;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    engine_tests::RegisterRecorder();
    Register<OpenCheck>("EngineTests.OpenCheck");
    OpenCheck::seenOpen.clear();
    for (const char* name : {"a", "b", "c", "d"}) {
      game.Write(std::string("scenes/") + name + ".json", std::string(R"({"objects": [{"name": ")") + name +
                                                              R"(", "components": [{"$type": "Recorder"},
                   {"$type": "OpenCheck", "scene": ")" + name +
                                                              R"("}]}]})");
    }
    game.Start();
    log = game.Engine().objects.Add(std::make_unique<SignalLog>());
    SceneManager& scenes = game.Engine().scenes;
    scenes.sceneLoaded.Add({log, &SignalLog::Loaded});
    scenes.sceneUnloaded.Add({log, &SignalLog::Unloaded});
    scenes.activeSceneChanged.Add({log, &SignalLog::Changed});
  }
  SceneManager& Scenes() { return game.Engine().scenes; }
  testing_support::TestGame game;
  SignalLog* log = nullptr;
};

TEST_F(SceneManagerTest, AnAsynchronousLoadHoldsAtNinetyPercentWhileActivationIsHeld) {
  game.Load("a");
  std::shared_ptr<SceneLoadOperation> load = Scenes().LoadAsync("b", LoadSceneMode::Additive);
  load->allowSceneActivation = false;
  game.Frame();
  EXPECT_FLOAT_EQ(load->progress, 0.5f);
  for (int i = 0; i < 4; ++i) {
    game.Frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
  }
  EXPECT_FALSE(Scenes().IsOpen("b"));
  EXPECT_EQ(game.FindObject("b"), nullptr);

  Journal().clear();
  load->allowSceneActivation = true;
  game.Frame();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(load->failed);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_TRUE(Scenes().IsOpen("b"));
  EXPECT_EQ(Scenes().NameOf(load->scene), "b");
  EXPECT_EQ(Scenes().NameOf(Scenes().Active()), "a") << "an additive load keeps the active scene";
  EXPECT_EQ(Journal(), (Entries{"b.Wake", "b.Enabled", "b.FirstFrame"})) << "activated at the start of the frame";
}

TEST_F(SceneManagerTest, ASingleLoadUnloadsEveryOtherSceneButNotObjectsKeptAcrossLoads) {
  game.Load("a");
  game.Load("b", LoadSceneMode::Additive);
  game.Load("c", LoadSceneMode::Additive);
  SceneObject* kept = game.Engine().CreateObject("Kept");
  game.Engine().DontDestroyOnLoad(kept);
  const Ref<SceneObject> keptRef(kept);
  Journal().clear();
  log->lines.clear();

  game.Load("d");
  for (const char* name : {"a", "b", "c"}) EXPECT_FALSE(Scenes().IsOpen(name)) << name;
  EXPECT_TRUE(Scenes().IsOpen("d"));
  EXPECT_EQ(Scenes().Open().size(), 2u) << "d and the scene of kept objects";
  EXPECT_TRUE(keptRef);
  EXPECT_EQ(kept->GetScene(), Scenes().Persistent());
  EXPECT_EQ(Journal(), (Entries{"a.Disabled", "a.Destroyed", "b.Disabled", "b.Destroyed", "c.Disabled", "c.Destroyed", "d.Wake",
                                "d.Enabled"}));
  EXPECT_EQ(log->lines, (Entries{"unloaded a", "unloaded b", "unloaded c", "loaded d single", "active a > d"}));

  log->lines.clear();
  const Scene d = Scenes().Active();
  Scenes().Unload(d);
  EXPECT_EQ(log->lines, (Entries{"unloaded d", "active d > none"}));
}

TEST_F(SceneManagerTest, AMissingSceneFailsWithAnErrorAndChangesNothing) {
  game.Load("a");
  EXPECT_FALSE(game.Load("nope"));
  EXPECT_TRUE(game.Logged("content/scenes/nope.json does not exist", LogLevel::Error));
  EXPECT_TRUE(Scenes().IsOpen("a")) << "a failed single load unloads nothing";

  std::shared_ptr<SceneLoadOperation> load = Scenes().LoadAsync("nope", LoadSceneMode::Single);
  game.Frame(3);
  EXPECT_TRUE(load->failed);
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(load->scene);
  EXPECT_TRUE(Scenes().IsOpen("a"));

  game.Write("scenes/bad.json", "{\"objects\": [}");
  EXPECT_FALSE(game.Load("bad"));
  EXPECT_TRUE(Scenes().IsOpen("a")) << "nor does one whose file is not JSON";
}

TEST_F(SceneManagerTest, ASceneBeingUnloadedIsNoLongerOpenAndUnloadingAnAbsentOneDoesNothing) {
  const Scene a = game.Load("a");
  game.Load("b", LoadSceneMode::Additive);
  Scenes().Unload(a);
  EXPECT_EQ(OpenCheck::seenOpen, (std::vector<bool>{false, false}));
  EXPECT_FALSE(Scenes().IsLoaded(a));

  log->lines.clear();
  Journal().clear();
  Scenes().Unload(a);
  Scenes().Unload(Scene{});
  Scenes().Unload(Scenes().Persistent());
  EXPECT_TRUE(log->lines.empty());
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(Scenes().IsOpen("b"));
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
