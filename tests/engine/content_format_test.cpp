/*
 * Copies the JSON examples out of the documentation page into a test game's content folder, loads
 * them through the real loader and compares the resulting objects with what the page promises. The
 * asset and component types at the top supply the fields and methods that the examples name. The
 * examples must be written before the game starts, and the scene is loaded after that. The checks
 * go from assets through object placement and templates to the callback list, whose invocation
 * comes last because it changes values checked earlier.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/test_game.h"

// The examples of docs/content.md, loaded as they are written there, with the made-up types they use.
namespace {

using namespace engine;

class Reward : public Asset {
 public:
  static void Describe(TypeBuilder<Reward>& type) {
    type.Base<Asset>()
        .Field("points", &Reward::points)
        .Field("colour", &Reward::colour)
        .Field("next", &Reward::next)
        .Method("Award", &Reward::Award);
  }
  void Award() { ++awarded; }
  int points = 0;
  Color colour{1};
  Ref<Reward> next;
  // Not described as a field, so content cannot set it; it changes only when Award runs.
  int awarded = 0;
};

class Sprite : public Component {
 public:
  static void Describe(TypeBuilder<Sprite>& type) { type.Base<Component>().Field("tint", &Sprite::tint); }
  Color tint{1};
};

enum class BadgeMode { Still, Glow, Spin };
// Pairs each enumerator with the name that content uses for it, so "Glow" in JSON becomes 1. A new
// enumerator needs an entry here and a larger array size.
inline std::array<EnumName, 3> EnumNames(BadgeMode) { return {{{"Still", 0}, {"Glow", 1}, {"Spin", 2}}}; }

class Badge : public Component {
 public:
  static void Describe(TypeBuilder<Badge>& type) {
    type.Base<Component>()
        .Field("icon", &Badge::icon)
        .Field("reward", &Badge::reward)
        .Field("mode", &Badge::mode)
        .Method("Shine", &Badge::Shine)
        .Method("SetMode", &Badge::SetMode);
  }
  void Shine() { ++shone; }
  void SetMode(BadgeMode value) { mode = value; }
  Ref<Sprite> icon;
  Ref<Reward> reward;
  BadgeMode mode = BadgeMode::Still;
  int shone = 0;
};

// A plain struct with no base, described so that it can be nested as a field: Button's "size" is
// an object with its own "width" and "height".
struct Size {
  static void Describe(TypeBuilder<Size>& type) { type.Field("width", &Size::width).Field("height", &Size::height); }
  float width = 0, height = 0;
};

class Button : public Component {
 public:
  static void Describe(TypeBuilder<Button>& type) {
    type.Base<Component>().Field("size", &Button::size).Field("onClick", &Button::onClick);
  }
  Size size;
  CallbackList<> onClick;
};

/// Writes every block of the page fenced as ```json <path> to that path of the content folder; returns how many.
int WriteExamples(testing_support::TestGame& game) {
  // If the page cannot be opened, getline fails at once and the function returns 0, which the
  // caller's check of the count turns into a test failure.
  std::ifstream page(std::string(NELVA_TESTS_DIR) + "/../docs/content.md");
  std::string line, path, text;
  int written = 0;
  bool inside = false;
  while (std::getline(page, line)) {
    if (!inside && line.starts_with("```json ")) {
      inside = true;
      // The opening mark "```json " is 8 characters long, so the rest of the line is the path.
      path = line.substr(8);
      text.clear();
    } else if (inside && line == "```") {
      inside = false;
      game.Write(path, text);
      ++written;
    } else if (inside) {
      // getline drops the line break, so it is put back to keep the example's line numbers as on
      // the page.
      text += line + "\n";
    }
  }
  return written;
}

// Rotated vectors carry rounding errors, so each axis is compared with a tolerance instead of
// exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "axis " << i;
}

TEST(ContentFormat, TheDocumentedExamplesLoadAsDescribed) {
  Register<Reward>("Sample.Reward");
  Register<Reward>("Sample.Old.Reward");  // one type under two names: its short name stays unambiguous
  Register<Sprite>("Sample.Sprite");
  Register<Badge>("Sample.Badge");
  Register<Button>("Sample.Button");
  testing_support::TestGame game;
  // Fatal on a wrong count: an example added to or dropped from the page must be matched here by a
  // change of the number and the checks.
  ASSERT_EQ(WriteExamples(game), 3);
  Engine& engine = game.Start();
  ASSERT_TRUE(game.Load("garden"));
  EXPECT_EQ(game.Errors(), 0);

  Reward* gold = game.Asset<Reward>("GoldStar");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->points, 10);
  EXPECT_EQ(gold->colour, Color(1, 215 / 255.0f, 0, 1));
  // Two assets with equal contents, both pointing to the same GoldStar object and not to copies of
  // it.
  for (const char* name : {"Shell", "Pebble"}) {
    ASSERT_NE(game.Asset<Reward>(name), nullptr) << name;
    EXPECT_EQ(game.Asset<Reward>(name)->next.Get(), gold);
    EXPECT_EQ(game.Asset<Reward>(name)->points, 1);
  }

  SceneObject* garden = game.FindObject("Garden");
  EXPECT_EQ(garden->tag, "World");
  EXPECT_EQ(garden->layer, 2);
  SceneObject* pond = game.FindObject("Garden/Pond");
  EXPECT_EQ(pond->localPosition, Vector3(0, -0.5f, 3));
  EXPECT_EQ(pond->localScale, Vector3(2, 1, 2));
  // The object's forward direction lies along x, so its rotation is a quarter turn about y.
  ExpectNear(pond->Forward(), {1, 0, 0});
  // About z first, then x: x goes to y, then y to z.
  ExpectNear(game.FindObject("Garden/Arch")->TransformDirection({1, 0, 0}), {0, 0, 1});
  SceneObject* gate = game.FindObject("Garden/Gate");
  EXPECT_FALSE(gate->ActiveSelf());
  // The local x axis comes out as y: a quarter turn about z. The gate is inactive, yet its
  // transform still works.
  ExpectNear(gate->TransformDirection({1, 0, 0}), {0, 1, 0});

  Badge* star = game.Find<Badge>("StarBadge");
  EXPECT_EQ(star->reward.Get(), gold);
  EXPECT_EQ(star->mode, BadgeMode::Glow);
  EXPECT_EQ(star->icon.Get(), game.Find<Sprite>("StarBadge/Icon"));
  EXPECT_EQ(star->icon->tint, Color(1, 0.8f, 0, 1));
  // A single number fills all three axes, so the expected scale is (0.5, 0.5, 0.5).
  EXPECT_EQ(game.FindObject("StarBadge/Icon")->localScale, Vector3(0.5f));
  EXPECT_EQ(game.FindObject("StarBadge")->localPosition, Vector3(0, 1, 0));

  // A second badge, made from the template at run time: its reward is Shell, where StarBadge has
  // GoldStar, and its icon must be the Sprite on its own child, not one belonging to another
  // object.
  SceneObject* plain = engine.Instantiate(*engine.assets.FindTemplate("ui/badge"));
  Badge* badge = plain->GetComponent<Badge>();
  EXPECT_EQ(badge->reward.Get(), game.Asset<Reward>("Shell"));
  EXPECT_EQ(badge->icon.Get(), plain->Find("Icon")->GetComponent<Sprite>());
  EXPECT_EQ(badge->icon->tint, Color(1, 1, 1, 128 / 255.0f));

  Button* button = game.Find<Button>("Hud");
  // A disabled component still wakes; only its enabled state is off.
  EXPECT_TRUE(button->Woke());
  EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(button->size.width, 120);
  EXPECT_EQ(button->size.height, 40);
  // One call must reach three targets: Shine and SetMode on the star badge, and Award on the gold
  // asset. The mode was Glow above, so Spin can only come from this call.
  button->onClick.Invoke();
  EXPECT_EQ(star->shone, 1);
  EXPECT_EQ(star->mode, BadgeMode::Spin);
  EXPECT_EQ(gold->awarded, 1);
}

}  // namespace
