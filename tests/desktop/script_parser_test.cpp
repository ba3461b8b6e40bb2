/*
 * Parses short scripts from strings and checks the steps that come out, or the error for a bad
 * line. ParseScript gets the text and a file name used in messages, and returns steps that carry a
 * verb, the fields that verb uses and their line number. Bad input throws a ScriptError with the
 * line and a message. Nothing is played here.
 */
#include "desktop/script_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using desktop::DialogAnswer;
using desktop::ParseScript;
using desktop::Script;
using desktop::ScriptError;
using desktop::ScriptVerb;

TEST(ScriptParser, ReadsCommandsWithQuotedNamesCommentsDefaultsAndTheirLines) {
  // The text mixes the awkward cases: a line of comment, a blank line, a comment after a command,
  // a Windows line ending and a last line without a newline.
  const Script script = ParseScript(
      "# a player's first minute\n"
      "fixture \"saved game\"\n"
      "\n"
      "tap \"Menu/Play button\"   # the big one\n"
      "drag-at 10 20.5 -30 +40\n"
      "long-press Globe 2\r\n"
      "key turn-left\n"
      "wait-for Popup\n"
      "expect-text Title \"say \\\"hi\\\" \\\\ #1\"\n"
      "answer-dialog deny-forever\n"
      "screenshot shots/globe.png",
      "first.play");
  ASSERT_EQ(script.steps.size(), 9u);
  EXPECT_EQ(script.file, "first.play");

  EXPECT_EQ(script.steps[0].verb, ScriptVerb::Fixture);
  EXPECT_EQ(script.steps[0].name, "saved game");
  EXPECT_EQ(script.steps[0].line, 2);

  EXPECT_EQ(script.steps[1].verb, ScriptVerb::Tap);
  EXPECT_EQ(script.steps[1].name, "Menu/Play button");
  EXPECT_EQ(script.steps[1].line, 4);

  EXPECT_EQ(script.steps[2].verb, ScriptVerb::DragAt);
  EXPECT_EQ(script.steps[2].at, (engine::Vector2{10, 20.5f}));
  // A number may carry a plus sign: "+40" reads as 40.
  EXPECT_EQ(script.steps[2].delta, (engine::Vector2{-30, 40}));
  EXPECT_FLOAT_EQ(script.steps[2].seconds, 0.5f);  // the default

  EXPECT_EQ(script.steps[3].verb, ScriptVerb::LongPress);
  // The carriage return at the end of that line must not stick to the 2, or it would be no number.
  EXPECT_FLOAT_EQ(script.steps[3].seconds, 2);

  EXPECT_EQ(script.steps[4].key, engine::Key::TurnLeft);
  EXPECT_FLOAT_EQ(script.steps[4].seconds, 0.5f);
  EXPECT_FLOAT_EQ(script.steps[5].seconds, 10);  // wait-for's default timeout
  // Inside quotes a backslash escapes a quote or a backslash, and # starts no comment.
  EXPECT_EQ(script.steps[6].text, "say \"hi\" \\ #1");
  EXPECT_EQ(script.steps[7].answer, DialogAnswer::DenyForever);
  EXPECT_EQ(script.steps[8].verb, ScriptVerb::Screenshot);
  EXPECT_EQ(script.steps[8].name, "shots/globe.png");
  EXPECT_EQ(script.steps[8].line, 11);
}

TEST(ScriptParser, LookAtTurnsAtThePhonesSpeedAndWalkToStopsAMetreAwayUnlessTold) {
  const Script script = ParseScript("look-at Lion\nlook-at Lion 0\nwalk-to Lion\nwalk-to Lion 2.5", "world.play");
  ASSERT_EQ(script.steps.size(), 4u);
  // Leaving the time out must stay distinct from giving 0, so the default is a marker value of its
  // own.
  EXPECT_EQ(script.steps[0].seconds, desktop::kAtTurningSpeed);
  EXPECT_EQ(script.steps[1].seconds, 0);
  EXPECT_EQ(script.steps[2].verb, ScriptVerb::WalkTo);
  // The distance is kept in amount, not in seconds.
  EXPECT_EQ(script.steps[2].amount, 1);
  EXPECT_EQ(script.steps[3].amount, 2.5f);
}

TEST(ScriptParser, ReachTakesItsGoalAndAnyNumberOfButtonsOnTheWay) {
  const Script script = ParseScript("reach Menu\nreach \"Menu/Globe\" Play \"Choice/OK\" Allow", "reach.play");
  ASSERT_EQ(script.steps.size(), 2u);
  EXPECT_EQ(script.steps[0].verb, ScriptVerb::Reach);
  EXPECT_EQ(script.steps[0].name, "Menu");
  EXPECT_TRUE(script.steps[0].via.empty());
  // The first word is the goal and the rest go to via in the order written, quoted or not.
  EXPECT_EQ(script.steps[1].name, "Menu/Globe");
  EXPECT_EQ(script.steps[1].via, (std::vector<std::string>{"Play", "Choice/OK", "Allow"}));
}

TEST(ScriptParser, RefusesABadLineNamingItsLine) {
  // A bad script, the line its error must name and a part of the message it must hold.
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // Lines and columns count from 1, and leading spaces count too: in "  tap" followed by a space,
  // the quote is at column 7. Where a row has good lines before the bad one, the error must still
  // name the bad one.
  const Case cases[] = {
      {"wait 1\ntapp Play", 2, "unknown command \"tapp\""},
      {"tap", 1, "tap takes NAME, not 0 arguments"},
      {"\n\ntap-at 1 2 3", 3, "tap-at takes X Y, not 3 arguments"},
      {"back now", 1, "back takes no arguments, not 1"},
      {"wait soon", 1, "\"soon\" is not a number (for SECONDS)"},
      {"drag-at 1 2 3 4x", 1, "\"4x\" is not a number (for DY)"},
      {"pinch nan", 1, "\"nan\" is not a number"},
      {"wait -1", 1, "SECONDS cannot be negative"},
      {"walk-to Lion -1", 1, "DISTANCE cannot be negative"},
      {"look-at Lion 1 2", 1, "look-at takes NAME [SECONDS], not 3 arguments"},
      {"wait 1\n  tap \"Play button", 2, "the quote opened at column 7 is not closed"},
      {"tap Play\"x\"", 1, "a quote inside a word"},
      {"tap \"Play\"x", 1, "a closing quote must end its word"},
      {"tap \"\"", 1, "the name is empty"},
      {"expect-log \"\"", 1, "the text is empty"},
      {"key jump", 1, "unknown key \"jump\""},
      {"answer-dialog maybe", 1, "\"maybe\" is no answer"},
      {"allow-error oops\nwait 1\nfixture saved", 3, "fixture must come before every command that plays"},
      {"tap Play\nscene preset_test", 2, "scene must come before every command that plays"},
      {"scene ../start", 1, "\"../start\" is not a scene name"},
      {"screenshot shot.jpg", 1, "must end in .png"},
      {"screenshot /tmp/shot.png", 1, "must be relative"},
      {"screenshot ../shot.png", 1, "must stay inside"},
      {"reach", 1, "reach takes NAME [VIA...], not 0 arguments"},
      {"reach Menu \"\"", 1, "the name is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseScript(c.text, "bad.play");
      // Reached when nothing was thrown. It does not end the test, so the remaining rows still
      // run.
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Line(), c.line);
      const std::string what = error.what();
      // rfind from position 0 matches at the very start or not at all, so this checks the prefix,
      // such as "bad.play:2: ".
      EXPECT_EQ(what.rfind("bad.play:" + std::to_string(c.line) + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
