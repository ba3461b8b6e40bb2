/*
 * Checks how templates become objects, both through Instantiate at run time and through "template"
 * entries in scenes and in other templates. The fixture registers the types and writes the shared
 * templates; each test then adds its own scene before it calls Start and Load. Knobs carry
 * references and a distinct size, so a test can tell which file a value came from and which
 * instance a reference points into. The last test covers a template that fails halfway through
 * being instantiated.
 */
#include "engine/content/template.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class Clicks : public Asset {
 public:
  static void Describe(TypeBuilder<Clicks>& type) { type.Base<Asset>(); }
};

class Knob : public Component {
 public:
  static void Describe(TypeBuilder<Knob>& type) {
    type.Base<Component>()
        .Field("label", &Knob::label)
        .Field("root", &Knob::root)
        .Field("clicks", &Knob::clicks)
        .Field("size", &Knob::size);
  }
  Ref<Knob> label;
  Ref<SceneObject> root;
  Ref<Clicks> clicks;
  int size = 0;
};

// The three references cover three forms: "./Label" is a child of the object itself, "." is the
// object itself, and "Clicks" is an asset found by name. The sizes 1 and 2 mark values that come
// from this template.
constexpr const char* kButton = R"({"name": "Button",
  "components": [{"$type": "Knob", "label": "./Label", "root": ".", "clicks": "Clicks", "size": 1}],
  "children": [{"name": "Label", "components": [{"$type": "Knob", "size": 2}]}]})";

// Includes the button twice: "Yes" overrides both sizes, with 7 and 8, while "No" overrides
// nothing and so shows whether the overrides leak from one inclusion to the next.
constexpr const char* kDialog = R"({"name": "Dialog", "children": [
  {"name": "Yes", "template": "ui/button", "components": [{"$type": "Knob", "size": 7}],
   "children": [{"name": "Label", "components": [{"$type": "Knob", "size": 8}]}]},
  {"name": "No", "template": "ui/button"}]})";

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    Register<Clicks>("TemplateTests.Clicks");
    Register<Knob>("TemplateTests.Knob");
    game.Write("assets/clicks.json", R"([{"$type": "Clicks", "$name": "Clicks"}])");
    game.Write("templates/ui/button.json", kButton);
    game.Write("templates/ui/dialog.json", kDialog);
  }
  Knob* KnobAt(const std::string& path) { return game.Find<Knob>(path); }
  testing_support::TestGame game;
};

TEST_F(TemplateTest, InstancesPointInsideThemselvesAndAtTheSameAssets) {
  game.Write("scenes/s.json", R"({"objects": [{"name": "Panel"}]})");
  game.Start();
  game.Load("s");
  Engine& engine = game.Engine();
  // A template goes by its path below templates/, without the extension.
  const Template* button = engine.assets.FindTemplate("ui/button");
  ASSERT_NE(button, nullptr);
  SceneObject* panel = game.FindObject("Panel");
  SceneObject* first = engine.Instantiate(*button, panel);
  SceneObject* second = engine.Instantiate(*button, panel);
  ASSERT_EQ(panel->Children().size(), 2u);
  for (SceneObject* instance : {first, second}) {
    Knob* knob = instance->GetComponent<Knob>();
    EXPECT_EQ(knob->label.Get(), instance->Find("Label")->GetComponent<Knob>());
    EXPECT_EQ(knob->root.Get(), instance);
    EXPECT_EQ(knob->clicks.Get(), engine.assets.Find("Clicks"));
    EXPECT_TRUE(knob->Woke() && knob->IsActiveAndEnabled());
  }
  // Guards against a second instance whose label still points into the first one.
  EXPECT_NE(first->GetComponent<Knob>()->label, second->GetComponent<Knob>()->label);
  EXPECT_EQ(engine.Instantiate(*button)->GetScene(), engine.scenes.Active()) << "without a parent: a root of the active scene";
}

TEST_F(TemplateTest, NodesAndIncludingTemplatesOverrideFieldsChildrenAndComponentsByName) {
  game.Write("scenes/s.json", R"({"objects": [
    {"name": "Ok", "template": "ui/button", "position": [1, 2, 3],
     "children": [{"name": "Label", "components": [{"$type": "TemplateTests.Knob", "size": 5}]}, {"name": "Extra"}]},
    {"name": "D", "template": "ui/dialog"}]})");
  game.Start();
  game.Load("s");
  EXPECT_EQ(KnobAt("Ok")->size, 1) << "fields not overridden are the template's";
  // The scene writes the full type name where the template writes the short one, yet both must
  // meet in the same component.
  EXPECT_EQ(KnobAt("Ok/Label")->size, 5);
  EXPECT_EQ(KnobAt("Ok")->label.Get(), KnobAt("Ok/Label"));
  EXPECT_EQ(game.FindObject("Ok")->localPosition, Vector3(1, 2, 3));
  // Label is matched by name and merged, and Extra is added, which makes 2. Appending both would
  // make 3.
  EXPECT_EQ(game.FindObject("Ok")->Children().size(), 2u);
  EXPECT_EQ(game.FindObject("Ok/Label")->Components().size(), 1u) << "merged, also when the type is spelt otherwise";

  EXPECT_EQ(KnobAt("D/Yes")->size, 7);
  EXPECT_EQ(KnobAt("D/Yes/Label")->size, 8);
  EXPECT_EQ(KnobAt("D/Yes")->label.Get(), KnobAt("D/Yes/Label"));
  EXPECT_EQ(KnobAt("D/Yes")->root.Get(), game.FindObject("D/Yes")) << "\".\" is the included instance, not the dialog";
  // Still the button's own 2, untouched by the 8 given to "Yes".
  EXPECT_EQ(KnobAt("D/No/Label")->size, 2);
  EXPECT_EQ(KnobAt("D/No")->label.Get(), KnobAt("D/No/Label"));
}

TEST_F(TemplateTest, AFaultInsideATemplateNamesItsFileAndLeavesNothingBehind) {
  game.Write("templates/broken.json",
             "{\"name\": \"B\", \"children\": [{\"name\": \"C\",\n \"components\": [\n"
             "  {\"$type\": \"Knob\", \"sise\": 1}]}]}");
  game.Write("scenes/s.json", R"({"objects": [{"name": "Panel"}]})");
  game.Start();
  game.Load("s");
  SceneObject* panel = game.FindObject("Panel");
  // Counted after loading, so the scene's own objects are included and any surplus at the end
  // comes from the failed call.
  const std::size_t objects = game.Engine().objects.Count();
  try {
    // Start and Load succeed although the file is already there: the unknown field "sise" is
    // reported only when the template is instantiated.
    game.Engine().Instantiate(*game.Engine().assets.FindTemplate("broken"), panel);
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), "content/templates/broken.json");
    EXPECT_EQ(error.Line(), 3);
  }
  EXPECT_TRUE(panel->Children().empty());
  // An object that was made before the error but never attached to the panel would show up here,
  // not in the check of its children.
  EXPECT_EQ(game.Engine().objects.Count(), objects);
}

}  // namespace
