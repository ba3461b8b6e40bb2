/*
 * Tests how content files are read, linked, found and forgotten. A table of faulty files is run
 * through a fresh game for each case, and the error must name the file, the line and what was
 * expected. Further tests check that references between asset files are set before assets are
 * enabled, that media files are looked for in two folders in order, and that assets removed at run
 * time free their names. Tally and Gauge stand for an asset and a component with fields of many
 * kinds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/asset_database.h"
#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/engine.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class Tally : public Asset {
 public:
  static void Describe(TypeBuilder<Tally>& type) {
    type.Base<Asset>()
        .Field("step", &Tally::step)
        .Field("flag", &Tally::flag)
        .Field("other", &Tally::other)
        .Field("calls", &Tally::calls)
        .Method("Add", &Tally::Add);
  }
  void Add(int value) { sum += value; }
  // Records whether the reference was already set at the moment of enabling; looking at `other`
  // later could not tell the order.
  void OnEnabled() override { linkedWhenEnabled = static_cast<bool>(other); }
  int step = 0;
  bool linkedWhenEnabled = false;
  bool flag = false;
  Ref<Tally> other;
  CallbackList<int> calls;
  int sum = 0;
};

// Fast is 5, not 2, so a name's place in the list and its number differ, and the two cannot be
// mixed up unnoticed.
enum class Speed { Off, Slow, Fast = 5 };
inline std::array<EnumName, 3> EnumNames(Speed) { return {{{"Off", 0}, {"Slow", 1}, {"Fast", 5}}}; }

class Gauge : public Component {
 public:
  static void Describe(TypeBuilder<Gauge>& type) {
    type.Base<Component>()
        .Field("count", &Gauge::count)
        .Field("speed", &Gauge::speed)
        .Field("offset", &Gauge::offset)
        .Field("tint", &Gauge::tint)
        .Field("peer", &Gauge::peer)
        .Field("tally", &Gauge::tally)
        .Field("onChange", &Gauge::onChange)
        .Method("Set", &Gauge::Set);
  }
  void Set(int value) { count = value; }
  int count = 0;
  Speed speed = Speed::Off;
  Vector3 offset{0};
  Color tint{1};
  Ref<Gauge> peer;
  Ref<Tally> tally;
  CallbackList<int> onChange;
};

// One faulty set of content: the files to write and the two parts that its error must contain.
struct Case {
  const char* name;
  // Pairs of path and text; paths are relative to the content folder, while the paths in `where`
  // begin with "content/".
  std::vector<std::pair<std::string, std::string>> files;
  std::string where;  ///< "file:line: "
  std::string message;
};

/// The error that reading the case's assets, or else loading its scene "s", stops with.
std::string FirstError(const Case& test) {
  // A new game for each case, so that files and assets of one case cannot affect the next.
  testing_support::TestGame game;
  for (const auto& [path, text] : test.files) game.Write(path, text);
  try {
    // Asset faults come out here as an exception, before a scene is loaded. The catch for
    // ContentError stands before the one for std::exception, so that another exception is marked
    // as the wrong kind and fails the comparison instead of ending the whole test.
    game.Start();
  } catch (const ContentError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return std::string("not a ContentError: ") + error.what();
  }
  // Load does not throw for a scene fault: it returns false and logs the error, so the text has to
  // be taken from the log. A scene that loads in spite of its fault gives "(no error)", which
  // matches no case.
  if (game.Load("s")) return "(no error)";
  const std::string prefix = "cannot be loaded: ";
  for (const auto& line : game.Lines()) {
    if (line.level == LogLevel::Error && line.text.find(prefix) != std::string::npos) {
      // Cuts off everything up to and including the prefix, so that a scene error starts with its
      // file and line, just as an asset error does. For example "... cannot be loaded:
      // content/scenes/s.json:3: ..." becomes "content/scenes/s.json:3: ...".
      return line.text.substr(line.text.find(prefix) + prefix.size());
    }
  }
  return "(no error logged)";
}

TEST(ContentLoader, EveryFaultStopsWithFileLineAndWhatWasExpected) {
  Register<Tally>("LoaderTests.Tally");
  Register<Gauge>("LoaderTests.Gauge");
  // FirstError loads the scene named "s", so the scene cases must use this path.
  const std::string scene = "scenes/s.json";
  const Case cases[] = {
      {"unknown asset type",
       {{"assets/a.json", "[\n  {\"$type\": \"Nope\", \"$name\": \"x\"}\n]"}},
       "content/assets/a.json:2: ",
       "unknown type \"Nope\""},
      {"unknown field",
       {{"assets/a.json", "[\n  {\"$type\": \"Tally\", \"$name\": \"x\",\n   \"stpe\": 1}\n]"}},
       "content/assets/a.json:3: ",
       "unknown field \"stpe\" in LoaderTests.Tally (expected one of: step, flag"},
      {"float for an int",
       {{"assets/a.json", "[\n  {\"$type\": \"Tally\", \"$name\": \"x\",\n   \"step\": 1.7}\n]"}},
       "content/assets/a.json:3: ",
       "expected an integer, found 1.7"},
      {"whole float for an int",
       {{"assets/a.json", "[{\"$type\": \"Tally\", \"$name\": \"x\", \"step\": 1.0}]"}},
       "content/assets/a.json:1: ",
       "expected an integer, found 1.0"},
      {"string for a bool",
       {{"assets/a.json", "[{\"$type\": \"Tally\", \"$name\": \"x\",\n\n \"flag\": \"yes\"}]"}},
       "content/assets/a.json:3: ",
       "expected true or false, found \"yes\""},
      {"duplicate names in two files",
       {{"assets/a.json", R"([{"$type": "Tally", "$name": "x"}])"},
        {"assets/b.json", "[{\"$type\": \"Tally\",\n  \"$name\": \"x\"}]"}},
       "content/assets/b.json:2: ",
       "a second asset is named \"x\""},
      {"duplicate names in one list",
       {{"assets/a.json", "[{\"$type\": \"Tally\", \"$names\": [\"p\",\n \"p\"]}]"}},
       "content/assets/a.json:2: ",
       "a second asset is named \"p\""},
      {"asset reference to nothing",
       {{"assets/a.json", "[\n{\"$type\": \"Tally\", \"$name\": \"x\",\n \"other\": \"Missing\"}]"}},
       "content/assets/a.json:3: ",
       "no asset is named \"Missing\" (expected the name of an asset of type LoaderTests.Tally)"},
      {"asset reference of the wrong type",
       {{"templates/t.json", R"({"name": "T"})"},
        {"assets/a.json", "[{\"$type\": \"Tally\", \"$name\": \"x\",\n \"other\": \"t\"}]"}},
       "content/assets/a.json:2: ",
       "expected LoaderTests.Tally"},
      {"missing comma",
       {{"assets/a.json", "[\n  {\"$type\": \"Tally\", \"$name\": \"x\"}\n  {\"$type\": \"Tally\", \"$name\": \"y\"}\n]"}},
       "content/assets/a.json:3: ",
       "not valid JSON: syntax error"},
      {"trailing comma",
       {{"assets/a.json", "[\n{\"$type\": \"Tally\", \"$name\": \"x\",\n\n}]"}},
       "content/assets/a.json:4: ",
       "not valid JSON: syntax error"},
      {"member given twice",
       {{"assets/a.json", "[{\"$type\": \"Tally\", \"$name\": \"x\",\n \"step\": 1,\n \"step\": 2}]"}},
       "content/assets/a.json:3: ",
       "the member \"step\" is given twice"},
      {"unknown method in an asset's callback list",
       {{"assets/a.json",
         "[\n  {\"$type\": \"Tally\", \"$name\": \"x\",\n   \"calls\": [{\"asset\": \"x\",\n      \"method\": \"Ad\"}]}\n]"}},
       "content/assets/a.json:4: ",
       "no method \"Ad\" on x"},
      {"unknown component type",
       {{scene, "{\"objects\": [\n  {\"name\": \"A\", \"components\": [\n    {\"$type\": \"Gauje\"}]}\n]}"}},
       "content/scenes/s.json:3: ",
       "unknown type \"Gauje\""},
      {"unknown component field",
       {{scene, "{\"objects\": [\n  {\"name\": \"A\", \"components\": [\n    {\"$type\": \"Gauge\",\n     \"cuont\": 2}]}\n]}"}},
       "content/scenes/s.json:4: ",
       "unknown field \"cuont\" in LoaderTests.Gauge"},
      {"unknown object key",
       {{scene, "{\"objects\": [\n  {\"name\": \"A\",\n   \"positon\": [0, 0, 0]}\n]}"}},
       "content/scenes/s.json:3: ",
       "unknown key \"positon\" of an object"},
      {"object reference to nothing",
       {{scene,
         "{\"objects\": [\n  {\"name\": \"A\", \"components\": [\n    {\"$type\": \"Gauge\", \"peer\": \"A/Nope\"}]}\n]}"}},
       "content/scenes/s.json:3: ",
       "no object is found at \"A/Nope\""},
      {"unknown method in a scene's callback list",
       {{scene,
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"$type\": \"Gauge\", \"onChange\": [\n"
         "  {\"target\": \"A\",\n   \"method\": \"Sett\"}]}]}]}"}},
       "content/scenes/s.json:3: ",
       "no method \"Sett\" on A (it has LoaderTests.Gauge)"},
      {"unknown enum name",
       {{scene, "{\"objects\": [{\"name\": \"A\", \"components\": [{\"$type\": \"Gauge\",\n \"speed\": \"Medium\"}]}]}"}},
       "content/scenes/s.json:2: ",
       "expected one of Off, Slow, Fast (or its number), found \"Medium\""},
      {"short vector",
       {{scene, "{\"objects\": [{\"name\": \"A\", \"components\": [{\"$type\": \"Gauge\",\n \"offset\": [1, 2]}]}]}"}},
       "content/scenes/s.json:2: ",
       "expected a list of 3 numbers, found a list"},
      {"string in a vector",
       {{scene, "{\"objects\": [{\"name\": \"A\",\n \"position\": [1,\n \"2\", 3]}]}"}},
       "content/scenes/s.json:3: ",
       "expected a number, found \"2\""},
      {"colour that is not hex",
       {{scene, "{\"objects\": [{\"name\": \"A\", \"components\": [{\"$type\": \"Gauge\",\n \"tint\": \"#12G456\"}]}]}"}},
       "content/scenes/s.json:2: ",
       "expected a list of 4 numbers, or a colour"},
      {"colour with a sign",
       {{scene, "{\"objects\": [{\"name\": \"A\", \"components\": [{\"$type\": \"Gauge\",\n \"tint\": \"#-12345\"}]}]}"}},
       "content/scenes/s.json:2: ",
       "expected a list of 4 numbers, or a colour"},
      {"invalid scene JSON",
       {{scene, "{\"objects\": [\n  {\"name\": \"A\"\n   \"active\": true}\n]}"}},
       "content/scenes/s.json:3: ",
       "not valid JSON"},
      {"missing template",
       {{scene, "{\"objects\": [\n  {\"name\": \"A\", \"template\": \"nope\"}]}"}},
       "content/scenes/s.json:2: ",
       "no template is named \"nope\""},
      {"fault inside a template",
       {{"templates/ui/t.json", "{\"name\": \"T\", \"components\": [\n  {\"$type\": \"Gauge\",\n   \"count\": true}]}"},
        {scene, R"({"objects": [{"name": "A", "template": "ui/t"}]})"}},
       "content/templates/ui/t.json:3: ",
       "expected an integer, found a bool"},
  };
  for (const Case& test : cases) {
    const std::string error = FirstError(test);
    EXPECT_TRUE(error.starts_with(test.where) && error.find(test.message) != std::string::npos)
        << test.name << ":\n  got      " << error << "\n  expected " << test.where << "..." << test.message;
  }
}

TEST(ContentLoader, AssetsOfAllFilesAreLinkedBeforeAnyIsEnabled) {
  // Registered here as well, so that this test does not depend on another one having run first.
  Register<Tally>("LoaderTests.Tally");
  testing_support::TestGame game;
  // The two assets refer to each other across files, so no order of reading files one at a time
  // could link both; linking has to wait until both files are read.
  game.Write("assets/a.json", R"([{"$type": "Tally", "$name": "First", "other": "Second"}])");
  game.Write("assets/b.json", R"([{"$type": "Tally", "$name": "Second", "other": "First"}])");
  game.Start();
  EXPECT_TRUE(game.Asset<Tally>("First")->linkedWhenEnabled) << "its reference points into a later file";
  EXPECT_TRUE(game.Asset<Tally>("Second")->linkedWhenEnabled);
  // Follows the circle from First to Second and back, and must end at the very same object.
  EXPECT_EQ(game.Asset<Tally>("First")->other->other.Get(), game.Asset<Tally>("First"));
}

}  // namespace

// A file made at build time is found in the built folder, unless the content folder has one of its own (an artist's
// file replaces a built one); a file in neither is named in the content folder, so that errors point there.
TEST(ContentLoader, FilesAreLookedUpInTheContentFolderThenTheBuiltOne) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "nelva_file_path_test";
  // Clears what an interrupted earlier run may have left, since a stray file would change the
  // lookup.
  std::filesystem::remove_all(root);
  for (const char* folder : {"content/models", "built/models"}) std::filesystem::create_directories(root / folder);
  // The temporary stream closes at the end of its statement, so the file is complete before the
  // lookups. tent.glb is in both folders, lion.glb only in the built one, and none.glb in neither.
  std::ofstream(root / "content/models/tent.glb") << "authored";
  std::ofstream(root / "built/models/tent.glb") << "built";
  std::ofstream(root / "built/models/lion.glb") << "built";

  // Locals are destroyed in reverse order, so the table, declared first, outlives the database
  // that was given it.
  engine::ObjectTable objects;
  engine::AssetDatabase database(objects);
  database.SetBuiltFolder((root / "built").string());
  // The folder given here is the content folder that FilePath looks in first; it holds only models
  // and no asset files, which must not be an error.
  database.Load((root / "content").string());
  EXPECT_EQ(database.FilePath("models/tent.glb"), (root / "content/models/tent.glb").string());
  EXPECT_EQ(database.FilePath("models/lion.glb"), (root / "built/models/lion.glb").string());
  EXPECT_EQ(database.FilePath("models/none.glb"), (root / "content/models/none.glb").string());
  // An absolute path comes back unchanged, even though neither folder contains it.
  EXPECT_EQ(database.FilePath("/elsewhere/x.glb"), "/elsewhere/x.glb");
  // A failed EXPECT does not leave the test, so the folder is removed in that case too.
  std::filesystem::remove_all(root);
}

// Assets made and removed over a long session (a capture for each popup, a picture for each photo) leave nothing
// behind in the database, and a removed asset's name may be used again.
TEST(ContentLoader, AssetsRemovedAtRunTimeAreForgotten) {
  Register<Tally>("LoaderTests.Tally");
  testing_support::TestGame game;
  game.Write("assets/a.json", R"([{"$type": "Tally", "$name": "Kept"}])");
  game.Start();
  engine::Engine& engine = game.Engine();
  for (int made = 0; made < 5000; ++made) {
    // Only three names are used in turn: round 3 asks for "capture 0" again, which works only if
    // the asset of round 0 has given up its name. A null result would mean that the name was
    // refused.
    Tally* capture = engine.assets.Create<Tally>("capture " + std::to_string(made % 3));
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(engine.assets.Find("capture " + std::to_string(made % 3)), capture);
    // The asset is removed through the object table and not through the database, which must still
    // stop finding it.
    engine.objects.Remove(capture->Id());
  }
  // Far below the 5000 assets made, yet well above the one still alive: entries of removed assets
  // may linger for a while but must not pile up.
  EXPECT_LT(engine.assets.All().size(), 2100u);
  // The clearing must not take a living asset with it, and a removed one must not be found by its
  // old name.
  EXPECT_NE(engine.assets.Find("Kept"), nullptr);
  EXPECT_EQ(engine.assets.Find("capture 1"), nullptr);
}
