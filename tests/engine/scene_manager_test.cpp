/*
 * Checks how scenes are loaded, at once or over frames, then activated, unloaded and reported by
 * signals. Components write what happens to them to one shared journal, usually cleared just
 * before the step under test so that earlier loads and unloads stay out of the comparison. Loads
 * over frames are held by setting allowSceneActivation to false before a frame is stepped, run
 * until progress reaches 0.9, and then released. Several tests take a load at once as the
 * reference and require the held load to leave the same objects and the same order of wakes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/asset.h"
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
  // Static, so it outlasts the components that write to it and also the fixture, which therefore
  // clears it for each test.
  static inline std::vector<bool> seenOpen;

 protected:
  void OnDisabled() override { Note(); }
  void OnDestroyed() override { Note(); }

 private:
  // Asks both by name and by the owner's scene, so true is noted if either still counts as open.
  // Disabling and destroying each add an entry, so unloading one scene gives two.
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
    // The name is stored under the handle at load time, so Unloaded and Changed need not ask the
    // manager about a scene that is going.
    names[scene.handle] = Engine::Current().scenes.NameOf(scene);
    lines.push_back("loaded " + Name(scene) + (mode == LoadSceneMode::Single ? " single" : " additive"));
  }
  void Unloaded(Scene scene) { lines.push_back("unloaded " + Name(scene)); }
  void Changed(Scene from, Scene to) { lines.push_back("active " + Name(from) + " > " + Name(to)); }
  // An empty scene, as Changed receives when no active scene is left, reads as none.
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
    // Each scene holds one object with the scene's own name, so a journal entry such as b.Wake
    // tells which scene it came from.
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
  // Has to be set before a frame is stepped, or the load could activate in the meantime.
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
  // The old scenes go in the order they were opened, before the new one wakes. The signals below
  // agree, and the active scene changes once, straight from a to d, after the load is reported.
  EXPECT_EQ(Journal(), (Entries{"a.Disabled", "a.Destroyed", "b.Disabled", "b.Destroyed", "c.Disabled", "c.Destroyed", "d.Wake",
                                "d.Enabled"}));
  EXPECT_EQ(log->lines, (Entries{"unloaded a", "unloaded b", "unloaded c", "loaded d single", "active a > d"}));

  log->lines.clear();
  const Scene d = Scenes().Active();
  Scenes().Unload(d);
  // The scene of kept objects is still there but does not take over as the active one.
  EXPECT_EQ(log->lines, (Entries{"unloaded d", "active d > none"}));
}

TEST_F(SceneManagerTest, AMissingSceneFailsWithAnErrorAndChangesNothing) {
  game.Load("a");
  EXPECT_FALSE(game.Load("nope"));
  EXPECT_TRUE(game.Logged("content/scenes/nope.json does not exist", LogLevel::Error));
  EXPECT_TRUE(Scenes().IsOpen("a")) << "a failed single load unloads nothing";

  // A failed asynchronous load also ends as done, with an empty scene, so code that waits for
  // isDone has to look at failed too.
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
  // In turn a scene already unloaded, an empty one and the scene of kept objects: none gives a
  // signal, a journal entry or an error.
  Scenes().Unload(a);
  Scenes().Unload(Scene{});
  Scenes().Unload(Scenes().Persistent());
  EXPECT_TRUE(log->lines.empty());
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(Scenes().IsOpen("b"));
  EXPECT_EQ(game.Errors(), 0);
}

/// An asset that notes in the journal when it is prepared.
class Prepared : public Asset {
 public:
  static void Describe(TypeBuilder<Prepared>& type) { type.Base<Asset>(); }
  void Prepare() override { Journal().push_back("prepare " + Name()); }
};

/// A component that names prepared assets.
class Uses : public Component {
 public:
  static void Describe(TypeBuilder<Uses>& type) { type.Base<Component>().Field("assets", &Uses::assets); }
  std::vector<Ref<Prepared>> assets;
};

/// The objects of the active scene, with their components' types and the assets they name, as one line.
std::string Dump(const SceneObject& object) {
  // Text from typeid differs between compilers, which does no harm because two dumps of the same
  // run are compared. The object Plain, which names P3, gives its name, then in square brackets
  // the type's text and P3, then empty parentheses, as it has no children.
  std::string line = object.Name() + "[";
  for (const Ref<Component>& ref : object.Components()) {
    line += typeid(*ref.Get()).name();
    if (const auto* uses = dynamic_cast<const Uses*>(ref.Get())) {
      for (const Ref<Prepared>& asset : uses->assets) line += " " + asset.Get()->Name();
    }
    line += ",";
  }
  line += "](";
  for (const Ref<SceneObject>& child : object.Children()) line += Dump(*child.Get());
  return line + ")";
}

std::string DumpActive(Engine& engine) {
  std::string dump;
  for (SceneObject* root : engine.scenes.Roots(engine.scenes.Active())) dump += Dump(*root);
  return dump;
}

TEST(SceneLoading, ALoadPreparesWhatTheSceneAndItsTemplatesNameAFewAFrameAndBuildsWhatALoadAtOnceBuilds) {
  engine_tests::RegisterRecorder();
  Register<Prepared>("EngineTests.Prepared");
  Register<Uses>("EngineTests.Uses");
  testing_support::TestGame game;
  std::string assets = "[";
  for (int i = 0; i < 8; ++i)
    assets += std::string(i ? ", " : "") + R"({"$type": "EngineTests.Prepared", "$name": "P)" + std::to_string(i) + "\"}";
  game.Write("assets/prepared.json", assets + "]");
  game.Write("templates/pair.json", R"({"name": "Pair", "components": [{"$type": "EngineTests.Uses", "assets": ["P6", "P7"]}],
    "children": [{"name": "Inner", "components": [{"$type": "Recorder"}]}]})");
  // P0 is named twice in one list and P3 again by a child, while P6 and P7 come only through the
  // template, so eight different assets are named in all.
  game.Write("scenes/camp.json", R"({"objects": [
    {"name": "Camp", "components": [{"$type": "EngineTests.Uses", "assets": ["P0", "P1", "P2", "P3", "P4", "P5", "P0"]},
                                    {"$type": "Recorder"}],
     "children": [{"template": "pair"}, {"name": "Plain", "components": [{"$type": "EngineTests.Uses", "assets": ["P3"]}]}]}]})");
  game.Write("scenes/empty.json", R"({"objects": []})");
  game.Start();

  game.Load("camp");
  game.Frame();
  const std::string atOnce = DumpActive(game.Engine());
  const Entries wokeAtOnce = engine_tests::JournalWithoutFrames();
  EXPECT_EQ(std::count(wokeAtOnce.begin(), wokeAtOnce.end(), "prepare P0"), 0) << "a load at once prepares nothing first";
  // Replaces camp so that the second load starts without it; the journal is cleared afterwards to
  // drop the entries of its going. The empty scene has no components, so replacing it later adds
  // none.
  game.Load("empty");

  Journal().clear();
  std::shared_ptr<SceneLoadOperation> load = game.Engine().scenes.LoadAsync("camp", LoadSceneMode::Single);
  load->allowSceneActivation = false;
  game.Frame();
  EXPECT_TRUE(Journal().empty()) << "the first frame reads the file";
  Entries prepared;
  int frames = 0;
  // Clearing the journal in each pass makes its size the count for one frame. At three a frame or
  // fewer, eight assets take at least three frames; the limit of 20 ends the loop if progress
  // stalls.
  while (load->progress < 0.9f && frames < 20) {
    Journal().clear();
    game.Frame();
    ++frames;
    EXPECT_LE(Journal().size(), 3u) << "a few a frame";
    prepared.insert(prepared.end(), Journal().begin(), Journal().end());
  }
  // Sorted because the order of preparing is not part of the check; each asset must appear exactly
  // once.
  std::sort(prepared.begin(), prepared.end());
  EXPECT_EQ(prepared, (Entries{"prepare P0", "prepare P1", "prepare P2", "prepare P3", "prepare P4", "prepare P5", "prepare P6",
                               "prepare P7"}))
      << "each once, those of the template too";
  EXPECT_GT(frames, 1);
  EXPECT_FALSE(game.Engine().scenes.IsOpen("camp")) << "nothing shows while it prepares";

  Journal().clear();
  load->allowSceneActivation = true;
  game.Frame();
  ASSERT_TRUE(load->isDone);
  EXPECT_EQ(DumpActive(game.Engine()), atOnce);
  EXPECT_EQ(engine_tests::JournalWithoutFrames(), wokeAtOnce) << "woken in the same order";
  EXPECT_EQ(game.Errors(), 0);
}

/// Journals, when told that its scene was built ahead, its object's name and whether that scene is open yet.
class BuiltAheadCheck : public Component {
 public:
  static void Describe(TypeBuilder<BuiltAheadCheck>& type) { type.Base<Component>(); }

 protected:
  // Adds to the entry whether the scene was already listed as open, so a plain .BuiltAhead in the
  // expectations proves that it was not.
  void OnBuiltAhead() override {
    const std::vector<Scene> open = Engine::Current().scenes.Open();
    const bool shown = std::find(open.begin(), open.end(), Owner().GetScene()) != open.end();
    Journal().push_back(Owner().Name() + (shown ? ".BuiltAhead while open" : ".BuiltAhead"));
  }
};

TEST(SceneLoading, ComponentsBuiltAheadAreToldOnceBeforeAnythingWakesAndNotWhenLoadedAtOnce) {
  engine_tests::RegisterRecorder();
  Register<BuiltAheadCheck>("EngineTests.BuiltAheadCheck");
  testing_support::TestGame game;
  // Pole is inactive and its component disabled, to show that neither keeps it from being told.
  game.Write("scenes/camp.json", R"({"objects": [
    {"name": "Camp", "components": [{"$type": "Recorder"}, {"$type": "EngineTests.BuiltAheadCheck"}],
     "children": [{"name": "Pole", "active": false, "components": [{"$type": "EngineTests.BuiltAheadCheck", "$enabled": false}]}]}]})");
  game.Write("scenes/empty.json", R"({"objects": []})");
  game.Start();
  game.Load("camp");
  game.Frame();
  EXPECT_EQ(engine_tests::JournalWithoutFrames(), (Entries{"Camp.Wake", "Camp.Enabled", "Camp.FirstFrame"}))
      << "a load at once is not told";
  game.Load("empty");

  Journal().clear();
  std::shared_ptr<SceneLoadOperation> load = game.Engine().scenes.LoadAsync("camp", LoadSceneMode::Single);
  load->allowSceneActivation = false;
  for (int frames = 0; load->progress < 0.9f && frames < 20; ++frames) game.Frame();
  game.Frame(5);
  EXPECT_EQ(engine_tests::JournalWithoutFrames(), (Entries{"Camp.BuiltAhead", "Pole.BuiltAhead"}))
      << "once each, inactive children and disabled components too, while nothing of it is open";
  load->allowSceneActivation = true;
  game.Frame();
  // The journal was not cleared before activation, so one list shows both tellings ahead of the
  // first wake.
  EXPECT_EQ(engine_tests::JournalWithoutFrames(),
            (Entries{"Camp.BuiltAhead", "Pole.BuiltAhead", "Camp.Wake", "Camp.Enabled", "Camp.FirstFrame"}));
  EXPECT_EQ(game.Errors(), 0);
}

/// A camp of some hundred objects, built over frames before it activates, and one whose references reach into
/// another scene that is replaced before it activates.
class BuildingAhead : public ::testing::Test {
 protected:
  BuildingAhead() {
    engine_tests::RegisterRecorder();
    // Each tent makes three objects, one of them inactive, and four Recorders, one of them
    // disabled. Forty tents with Camp and Door give 122 objects, enough to spread the building
    // over several frames.
    game.Write("templates/tent.json", R"({"name": "Tent", "components": [{"$type": "Recorder"}],
      "children": [{"name": "Pole", "active": false, "components": [{"$type": "Recorder"}]},
                   {"name": "Flap", "components": [{"$type": "Recorder", "$enabled": false},
                                                   {"$type": "Recorder", "destroyWhenDestroyed": "./Pole"}]}]})");
    std::string tents;
    for (int i = 0; i < 40; ++i)
      tents += std::string(i ? ", " : "") + R"({"template": "tent", "name": "Tent)" + std::to_string(i) + "\"}";
    // Door's reference leads to a tent by the name the scene gives it, not by the template's own
    // name Tent.
    game.Write("scenes/camp.json",
               R"({"objects": [{"name": "Camp", "components": [{"$type": "Recorder", "addInWake": true}],
      "children": [)" +
                   tents +
                   R"(]}, {"name": "Door", "components": [{"$type": "Recorder", "destroyWhenDestroyed": "Camp/Tent3"}]}]})");
    // This scene has no Anchor of its own; two other scenes offer one, so the dump can tell which
    // was taken.
    game.Write("scenes/linked.json", R"({"objects": [{"name": "Linked",
      "components": [{"$type": "Recorder", "destroyWhenDestroyed": "Anchor"}]}]})");
    game.Write("scenes/anchor.json", R"({"objects": [{"name": "Anchor"}]})");
    game.Write("scenes/other_anchor.json", R"({"objects": [{"name": "Anchor"}]})");
    game.Write("scenes/broken.json", R"({"objects": [{"name": "Broken",
      "components": [{"$type": "Recorder", "destroyWhenDestroyed": "Nowhere"}]}]})");
    game.Start();
    game.Load("anchor");
  }
  SceneManager& Scenes() { return game.Engine().scenes; }
  /// Loads the scene, holds it for `held` frames once built, then activates it; the wakes of that frame.
  Entries LoadHeld(const std::string& name, int held) {
    // Expects that neither a scene of this name nor a Camp is open, since both are checked while
    // the load is held. Leaves in loadingFrames how many frames passed until progress reached 0.9.
    std::shared_ptr<SceneLoadOperation> load = Scenes().LoadAsync(name, LoadSceneMode::Additive);
    load->allowSceneActivation = false;
    Journal().clear();
    for (loadingFrames = 0; load->progress < 0.9f; ++loadingFrames) game.Frame();
    for (int i = 0; i < held; ++i) game.Frame();
    EXPECT_TRUE(engine_tests::JournalWithoutFrames().empty()) << "nothing wakes while it loads and is held";
    EXPECT_FALSE(Scenes().IsOpen(name));
    EXPECT_EQ(Scenes().FindActive("Camp"), nullptr) << "nor is any of it found";
    load->allowSceneActivation = true;
    game.Frame();
    // Also true for a load that fails as it activates, so a broken scene passes here and the
    // caller has to check the outcome.
    EXPECT_TRUE(load->isDone);
    return engine_tests::JournalWithoutFrames();
  }
  /// The scene's objects, their components and what their references point at.
  std::string DumpOf(const std::string& name) {
    std::string dump;
    for (Scene scene : Scenes().Open()) {
      if (Scenes().NameOf(scene) != name) continue;
      for (SceneObject* root : Scenes().Roots(scene)) dump += Dump(*root);
    }
    return dump;
  }
  // Writes a reference as its target's name and scene, so a link to the wrong scene shows. Linked,
  // pointing at Anchor in other_anchor, gives "Linked[ref Anchor,other_anchor,]{}"; an inactive
  // object with one plain component gives "Pole(off)[c,]{}".
  std::string Dump(SceneObject& object) {
    std::string line = object.Name() + (object.ActiveSelf() ? "[" : "(off)[");
    for (const Ref<Component>& ref : object.Components()) {
      const auto* recorder = dynamic_cast<const engine_tests::Recorder*>(ref.Get());
      line += recorder && recorder->destroyWhenDestroyed ? "ref " + recorder->destroyWhenDestroyed->Name() : "c";
      line += ref->Enabled() ? "," : "(off),";
      if (recorder && recorder->destroyWhenDestroyed) line += Scenes().NameOf(recorder->destroyWhenDestroyed->GetScene()) + ",";
    }
    line += "]{";
    for (const Ref<SceneObject>& child : object.Children()) line += Dump(*child.Get());
    return line + "}";
  }
  testing_support::TestGame game;
  int loadingFrames = 0;
};

TEST_F(BuildingAhead, ACampBuiltOverFramesEndsAsOneBuiltAtOnceAndWakesInTheSameOrder) {
  game.Load("camp", LoadSceneMode::Additive);
  game.Frame();
  const Entries wokeAtOnce = engine_tests::JournalWithoutFrames();
  const std::string atOnce = DumpOf("camp");
  ASSERT_GT(wokeAtOnce.size(), 100u);
  for (const int held : {0, 30}) {
    SCOPED_TRACE(held);
    // The camp was opened last and so is listed last. The first pass removes the one loaded at
    // once, the second the one activated by the first pass.
    Scenes().Unload(Scenes().Open().back());
    EXPECT_EQ(LoadHeld("camp", held), wokeAtOnce) << "in the frame it activates, in the same order";
    EXPECT_EQ(DumpOf("camp"), atOnce);
    EXPECT_GE(loadingFrames, 4) << "read, then built over three frames";
  }
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(BuildingAhead, ReferencesIntoOtherScenesAndFaultsAreTakenAsTheSceneActivates) {
  std::shared_ptr<SceneLoadOperation> load = Scenes().LoadAsync("linked", LoadSceneMode::Additive);
  load->allowSceneActivation = false;
  game.Frame(30);
  // The held scene is not listed as open, so the last one here is still anchor.
  Scenes().Unload(Scenes().Open().back());
  game.Load("other_anchor", LoadSceneMode::Additive);
  load->allowSceneActivation = true;
  game.Frame();
  EXPECT_EQ(DumpOf("linked"), "Linked[ref Anchor,other_anchor,]{}") << "linked to the anchor open as it activates";

  // The load reaches 0.9 although its reference leads nowhere; it fails only on activation, and
  // the scene does not open. The returned wakes are not needed.
  LoadHeld("broken", 30);
  EXPECT_FALSE(Scenes().IsOpen("broken"));
  EXPECT_EQ(game.Errors(), 1) << "the fault is logged once, as it activates";
  EXPECT_TRUE(game.Logged("no object is found at \"Nowhere\"", LogLevel::Error));
}

}  // namespace
