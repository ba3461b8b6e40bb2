/*
 * Checks how a unit feeds, finds, adds and removes its plug-ins, and how the renderer plug-in
 * moves a mesh and its children between layers. Test plug-ins write each call they receive into
 * one static journal, so a test can compare both the calls and their order. Loading the scene
 * already feeds the listed plug-ins, so the journal has entries before a test body begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/items/dressing/skinned_renderer_plugin.h"
#include "game/items/dressing/unit.h"
#include "game/items/dressing/unit_plugin.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using Names = std::vector<std::string>;
using nelva::SkinnedRendererPlugin;
using nelva::Unit;
using nelva::UnitPlugin;

/// Writes what the unit asks of it, with its name, into one journal shared by the test.
class JournalPlugin : public UnitPlugin {
 public:
  // Exposes label to the content loader, so the JSON can name each plug-in and tell its journal
  // lines apart.
  static void Describe(engine::TypeBuilder<JournalPlugin>& type) {
    type.Base<UnitPlugin>().Field("label", &JournalPlugin::label);
  }
  void OnSetData() override { Journal().push_back(label + " fed by " + (Unit() ? Unit()->Owner().Name() : "nobody")); }
  void Init() override { Journal().push_back(label + " init"); }
  // The list is static and outlives each game, so it has to be cleared between tests. OtherPlugin
  // inherits it and writes to the same one.
  static Names& Journal() {
    static Names journal;
    return journal;
  }
  // Kept by plug-ins that code adds without a template, which is why the journal later reads
  // "added fed by Hero".
  std::string label = "added";
};

// A distinct kind with the same behaviour, so that searches and removals by type can tell it from
// its base.
class OtherPlugin : public JournalPlugin {
 public:
  static void Describe(engine::TypeBuilder<OtherPlugin>& type) { type.Base<JournalPlugin>(); }
};

class UnitsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    // The types must be known before a scene or template that names them in $type is loaded.
    engine::Register<JournalPlugin>("Tests.JournalPlugin");
    engine::Register<OtherPlugin>("Tests.OtherPlugin");
  }

  void SetUp() override {
    // Cleared before the load, since loading feeds the plug-ins and the first test expects those
    // entries.
    JournalPlugin::Journal().clear();
    game.Write("templates/plain.json", R"({"name": "Plain"})");
    game.Write("templates/extra.json", R"({"name": "Extra", "components": [{"$type": "OtherPlugin", "label": "extra"}]})");
    // The unit lists the plug-in on Legs before the one on its own object, so the expected order
    // follows the list and not the hierarchy.
    game.Write("scenes/main.json", R"({"objects": [
      {"name": "Hero", "components": [
        {"$type": "Unit", "_unitPlugins": ["Hero/Legs", "Hero"]},
        {"$type": "JournalPlugin", "label": "body"}],
       "children": [
         {"name": "Legs", "components": [{"$type": "JournalPlugin", "label": "legs"}]},
         {"name": "Mesh", "layer": 3, "components": [
           {"$type": "SkinnedRendererPlugin", "_skinnedMesh": "Hero/Mesh", "_visibleLayer": 3, "_invisibleLayer": 9},
           {"$type": "SkinnedMeshRenderer"}],
          "children": [{"name": "Arm", "children": [{"name": "Hand"}, {"name": "Ring"}]}]}]}
    ]})");
    game.Start();
    game.Load("main");
    unit = game.Find<Unit>("Hero");
  }

  testing_support::TestGame game;
  Unit* unit = nullptr;
};

TEST_F(UnitsTest, FeedsItsPluginsInListOrderWhenEnabledAndInitialisesThemOnlyWhenAsked) {
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(JournalPlugin::Journal(), (Names{"legs fed by Hero", "body fed by Hero"}));
  unit->Init();
  // Switching the object off and on feeds the plug-ins a second time but does not initialise them
  // again.
  unit->Owner().SetActive(false);
  unit->Owner().SetActive(true);
  EXPECT_EQ(JournalPlugin::Journal(),
            (Names{"legs fed by Hero", "body fed by Hero", "legs init", "body init", "legs fed by Hero", "body fed by Hero"}));
}

TEST_F(UnitsTest, AddsFindsAndRemovesPluginsByKind) {
  JournalPlugin::Journal().clear();
  EXPECT_EQ(unit->GetPlugin<JournalPlugin>(), game.Find<JournalPlugin>("Hero/Legs")) << "the first listed";
  EXPECT_EQ(unit->GetPlugin<UnitPlugin>(), game.Find<JournalPlugin>("Hero/Legs")) << "a base finds its subclasses";
  EXPECT_EQ(unit->GetPlugin<SkinnedRendererPlugin>(), nullptr) << "not listed, though the unit's object has one below";
  // The two listed plug-ins are of the base type, and a base object does not count as its
  // subclass.
  EXPECT_FALSE(unit->RemovePlugin<OtherPlugin>());
  EXPECT_EQ(unit->Plugins().size(), 2u);

  OtherPlugin* added = unit->AddPlugin<OtherPlugin>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->Owner(), &unit->Owner());
  EXPECT_EQ(unit->GetPlugin<OtherPlugin>(), added);

  // This overload instantiates the template and takes the plug-in from the new object, instead of
  // adding a component to the unit's own.
  OtherPlugin* cloned = unit->AddPlugin<OtherPlugin>(*game.Asset<engine::Template>("extra"));
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->Owner().Parent(), nullptr) << "a new root, not under the unit";
  EXPECT_EQ(JournalPlugin::Journal(), (Names{"added fed by Hero", "extra fed by Hero"}));
  EXPECT_EQ(unit->Plugins().size(), 4u);
  // A template without the plug-in leaves nothing behind.
  EXPECT_EQ(unit->AddPlugin<OtherPlugin>(*game.Asset<engine::Template>("plain")), nullptr);
  game.Frame();
  EXPECT_EQ(game.FindObject("Plain"), nullptr);
  EXPECT_EQ(unit->Plugins().size(), 4u);

  // Two plug-ins match here; the one added first goes and the cloned one stays, taking the count
  // from 4 to 3.
  EXPECT_TRUE(unit->RemovePlugin<OtherPlugin>());
  game.Frame();
  EXPECT_EQ(unit->Plugins().size(), 3u);
  EXPECT_EQ(unit->GetPlugin<OtherPlugin>(), cloned);
  EXPECT_EQ(unit->Owner().GetComponent<OtherPlugin>(), nullptr) << "the removed plug-in is destroyed";
}

TEST_F(UnitsTest, TheRendererPluginMovesTheMeshsWholeHierarchyToItsLayer) {
  auto* plugin = game.Find<SkinnedRendererPlugin>("Hero/Mesh");
  auto layers = [this] {
    std::vector<int> found;
    for (const char* path : {"Hero/Mesh", "Hero/Mesh/Arm", "Hero/Mesh/Arm/Hand", "Hero/Mesh/Arm/Ring"}) {
      found.push_back(game.FindObject(path)->layer);
    }
    return found;
  };
  plugin->SetVisible(false);
  EXPECT_EQ(layers(), (std::vector<int>{9, 9, 9, 9}));
  EXPECT_EQ(plugin->_currentLayer, 9);
  // Sets the field directly, so the layers change only when Init applies it.
  plugin->_visible = true;
  plugin->Init();
  EXPECT_EQ(layers(), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(game.FindObject("Hero")->layer, 0) << "the unit's own object is left alone";
}

}  // namespace
