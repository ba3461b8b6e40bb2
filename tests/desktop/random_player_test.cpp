#include "desktop/random_player.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/script_parser.h"

namespace {

using desktop::RandomPlayerScript;
using desktop::ScriptVerb;

// A seed makes one script, which the player can read; another seed makes another. Every input lies on the
// screen, and the script ends in the menu, launched again and reached again.
TEST(RandomPlayer, ASeedMakesOneReadableScriptThatEndsInTheMenuAfterARelaunch) {
  const std::string script = RandomPlayerScript(7, 400, 540, 960);
  EXPECT_EQ(script, RandomPlayerScript(7, 400, 540, 960));
  EXPECT_NE(script, RandomPlayerScript(8, 400, 540, 960));

  const desktop::Script parsed = desktop::ParseScript(script, "random.play");
  ASSERT_GE(parsed.steps.size(), 400u);
  int taps = 0, backs = 0, keys = 0, drags = 0;
  for (const desktop::ScriptStep& step : parsed.steps) {
    taps += step.verb == ScriptVerb::TapAt;
    backs += step.verb == ScriptVerb::Back;
    keys += step.verb == ScriptVerb::Key;
    drags += step.verb == ScriptVerb::DragAt;
    if (step.verb == ScriptVerb::TapAt || step.verb == ScriptVerb::DragAt) {
      EXPECT_TRUE(step.at.x >= 0 && step.at.x < 540 && step.at.y >= 0 && step.at.y < 960) << "line " << step.line;
    }
  }
  EXPECT_GT(taps, 100);
  EXPECT_GT(backs, 10);
  EXPECT_GT(keys, 20);
  EXPECT_GT(drags, 20);

  const auto& steps = parsed.steps;
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(steps[steps.size() - 1].verb, ScriptVerb::Reach);
  EXPECT_EQ(steps[steps.size() - 2].verb, ScriptVerb::Key) << "pointed at the floor";
  EXPECT_EQ(steps[steps.size() - 3].verb, ScriptVerb::Restart);
  EXPECT_EQ(steps[steps.size() - 4].verb, ScriptVerb::Reach);
  EXPECT_EQ(steps.back().via.front(), "SystemDialog/Panel/Allow");
}

}  // namespace
