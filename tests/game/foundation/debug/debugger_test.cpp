/*
 * Tests the logger from its smallest part upwards: first how a piece of text gets its colour and
 * style tags, then which lines are written, in what form and under which settings, and last a
 * smoothed frame-time label. The fixture's tests put settings into a test game as JSON, start it,
 * log through the static Debugger functions and compare the lines the game collected. A run has to
 * be started before logging, and a second run within one test has to replace the first.
 */
#include "game/foundation/debug/debugger.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <stdexcept>

#include "engine/scene/engine.h"
#include "game/foundation/debug/debugger_prefix.h"
#include "game/foundation/debug/frames_counter.h"
#include "game/foundation/debug/log_message.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace Trelvix_WindowManager {
// Stand for the window manager's classes, which send the logger's lines.
class WindowManager {};
class Window {};
class Popup {};
}  // namespace Trelvix_WindowManager

namespace {

using nelva::Debugger;
using nelva::LogLevel;
using nelva::TextRich;
using Name = TextRich::ColorName;
using Style = TextRich::Style;
using Trelvix_WindowManager::Popup;
using Trelvix_WindowManager::Window;
using Trelvix_WindowManager::WindowManager;

TEST(TextRich, WritesOnlyTheTagsThatWereSet) {
  const engine::Color green{0, 1, 0, 1};
  struct Case {
    TextRich piece;
    const char* written;
    bool colorSetted;
  };
  // Channels are scaled to 0-255 and written as two hex digits, alpha last: 235/255 gives EB,
  // 4/255 gives 04, and 0.5 gives 127.5, which rounds up to 80. Style tags go outside the colour
  // tag; Name::None and Style::Normal add no tag.
  const Case cases[] = {
      {TextRich("Back"), "Back", false},
      {TextRich("Back", Name::Maroon), "<color=maroon>Back</color>", true},
      {TextRich("Back", Name::Darkblue), "<color=darkblue>Back</color>", true},
      {TextRich("Back", Name::None), "Back", false},
      {TextRich("Back", green), "<color=#00FF00FF>Back</color>", true},
      {TextRich("Back", engine::Color{1, 235.0f / 255, 4.0f / 255, 0.5f}), "<color=#FFEB0480>Back</color>", true},
      {TextRich("Back", green, Style::Bold), "<b><color=#00FF00FF>Back</color></b>", true},
      {TextRich("Back", Name::Lightblue, Style::Italics), "<i><color=lightblue>Back</color></i>", true},
      {TextRich("Back", Name::None, Style::BoldAndItalics), "<b><i>Back</i></b>", false},
      {TextRich("Back", Name::Yellow, Style::Normal), "<color=yellow>Back</color>", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.piece.ToString(), c.written);
    EXPECT_EQ(c.piece.ColorSetted(), c.colorSetted) << c.written;
  }

  // Every colour name is written as its content name in lower case.
  for (const engine::EnumName& name : EnumNames(Name{})) {
    std::string lower = name.name;
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    EXPECT_EQ(nelva::LowerCaseName(static_cast<Name>(name.value)), lower);
  }

  // The properties set their flags; a name and a colour nest, the name inside.
  TextRich piece("x");
  piece.TextColorName(Name::Teal);
  piece.Color({1, 0, 0, 1});
  piece.TextStyle(Style::Bold);
  EXPECT_EQ(piece.ToString(), "<b><color=#FF0000FF><color=teal>x</color></color></b>");
}

class DebuggerTest : public ::testing::Test {
 public:
  // Runs once for the suite. The types must be registered before a run reads its assets, since the
  // JSON refers to them by name, and the name given here is also the text the class prefix prints.
  static void SetUpTestSuite() {
    nelva::RegisterFoundationTypes();
    engine::Register<WindowManager>("Trelvix.WindowManager.WindowManager");
    engine::Register<Window>("Trelvix.WindowManager.Window");
    engine::Register<Popup>("Trelvix.WindowManager.Popup");
  }

  /// Starts a run whose "DebuggerSettings" has `settings` as fields and `profile` as its profile's fields.
  void Start(const std::string& settings, const std::string& profile) {
    // Both strings are spliced in directly after a field, so a non-empty one must begin with a
    // comma or the JSON breaks. The file is written before the engine starts, so that the run
    // finds it.
    game->Write("assets/debug.json", R"([
      {"$type": "DebuggerSettings", "$name": "DebuggerSettings", "Profile": "Profile")" +
                                         settings + R"(},
      {"$type": "DebuggerProfile", "$name": "Profile")" +
                                         profile + R"(},
      {"$type": "DebuggerPrefixClass", "$name": "ClassPrefix"},
      {"$type": "DebuggerPrefixFrameCount", "$name": "FramePrefix"},
      {"$type": "DebuggerPrefixText", "$name": "LevelPrefix", "verbosePrefix": "V: ", "debugPrefix": "D: ",
       "infoPrefix": "I: ", "warningPrefix": "W: ", "errorPrefix": "E: "},
      {"$type": "IDAsset", "$names": ["Trelvix.WindowManager.WindowManager", "Trelvix.WindowManager.Popup"]}
    ])");
    StartEngine();
  }
  /// Starts the run as a development build, whatever this program was built as.
  void StartEngine() {
    game->Start();
    // The state must first hold the compile-time value. It is then overwritten, because a program
    // built for release would otherwise write none of the lines the tests expect.
    EXPECT_EQ(game->Engine().State<nelva::DebuggerState>().developmentBuild, nelva::kDevelopmentBuild);
    game->Engine().State<nelva::DebuggerState>().developmentBuild = true;
  }
  /// The lines logged since the last call.
  std::vector<testing_support::TestGame::Line> Take() {
    // Copies from the first line not yet taken: with two lines seen and three logged, just the
    // third comes back.
    std::vector<testing_support::TestGame::Line> lines(game->Lines().begin() + static_cast<std::ptrdiff_t>(seen),
                                                       game->Lines().end());
    seen = game->Lines().size();
    return lines;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& line : Take()) texts.push_back(line.text);
    return texts;
  }

  /// Quits this run and prepares the next one.
  void NewRun() {
    // The old game is destroyed before the next is built; a plain assignment would have both alive
    // at once. The count goes back to 0 because it indexes the old game's lines and could lie past
    // the end of the new list.
    game.reset();
    game = std::make_unique<testing_support::TestGame>();
    seen = 0;
  }

  std::unique_ptr<testing_support::TestGame> game = std::make_unique<testing_support::TestGame>();
  std::size_t seen = 0;
};

TEST_F(DebuggerTest, WritesPrefixesAndMessageInTheLevelColour) {
  Start("", R"(, "Prefixes": ["ClassPrefix", null, "FramePrefix"])");
  game->Engine().time.frameCount = 120;
  Debugger::LogInfo<WindowManager>("Back");
  // A colour given with the message replaces the level colour for the message alone; the prefixes
  // stay green.
  Debugger::LogInfo<WindowManager>("Back", Name::Maroon);
  const auto lines = Take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
  EXPECT_EQ(lines[0].text,
            "<color=#00FF00FF>[Trelvix.WindowManager.WindowManager] </color><color=#00FF00FF>Frame = 120 </color>"
            "<color=#00FF00FF>Back</color>");
  EXPECT_EQ(lines[1].text,
            "<color=#00FF00FF>[Trelvix.WindowManager.WindowManager] </color><color=#00FF00FF>Frame = 120 </color>"
            "<color=maroon>Back</color>");
}

TEST_F(DebuggerTest, LevelsPickTheirColourTheirPrefixTextAndHowTheyAreWritten) {
  // With the override off, text that has no colour of its own gets no colour tag, so the texts
  // expected below are bare.
  Start("", R"(, "Prefixes": ["LevelPrefix"], "OverrideNonColorizedLogWithLevelColor": false)");
  Debugger::LogVerbose<Window>("a");
  Debugger::LogDebug<Window>("b");
  Debugger::LogInfo<Window>("c");
  Debugger::LogWarning<Window>("d");
  Debugger::LogError<Window>("e", Name::None, Style::Bold);
  // A null message becomes the word Null, arrives at the engine's Info level and gets no prefix
  // text at this level.
  Debugger::Log(LogLevel::Exception, nullptr);
  const auto lines = Take();
  ASSERT_EQ(lines.size(), 6u);
  // The engine's levels are coarser than the logger's: Verbose, Debug and Info all arrive as Info,
  // told apart by their prefix text.
  const std::pair<engine::LogLevel, const char*> expected[] = {
      {engine::LogLevel::Info, "V: a"},    {engine::LogLevel::Info, "D: b"},         {engine::LogLevel::Info, "I: c"},
      {engine::LogLevel::Warning, "W: d"}, {engine::LogLevel::Error, "E: <b>e</b>"}, {engine::LogLevel::Info, "Null"},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].level, expected[i].first) << i;
    EXPECT_EQ(lines[i].text, expected[i].second) << i;
  }

  // Indexed by the level's numeric value, 0 to 5; the last two are both red.
  const engine::Color defaults[] = {{1, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 0, 1}, {1, 235.0f / 255, 4.0f / 255, 1},
                                    {1, 0, 0, 1}, {1, 0, 0, 1}};
  for (int level = 0; level < 6; ++level) EXPECT_EQ(Debugger::GetLevelColor(static_cast<LogLevel>(level)), defaults[level]);
  EXPECT_THROW(Debugger::GetLevelColor(static_cast<LogLevel>(6)), std::out_of_range);
  const nelva::DebuggerPrefixText& text = *game->Asset<nelva::DebuggerPrefixText>("LevelPrefix");
  EXPECT_THROW(text.GeneratePrefix({static_cast<LogLevel>(-1), nullptr}), std::out_of_range);
  // Without a sender the class prefix is empty, not a pair of empty brackets.
  EXPECT_EQ(game->Asset<nelva::DebuggerPrefixClass>("ClassPrefix")->GeneratePrefix({LogLevel::Info, nullptr}).ToString(), "");
}

TEST_F(DebuggerTest, SwitchBuildAndLevelDecideWhetherAnythingIsWritten) {
  // The switch sits in the settings, the minimum level in the profile. With the switch off, even
  // errors and exceptions stay silent.
  Start(R"(, "Enabled": false)", R"(, "LogLevel": "Warning")");
  Debugger::LogError<WindowManager>("off");
  Debugger::LogException(std::runtime_error("off too"));
  EXPECT_TRUE(Take().empty());

  // Refers to the settings in use, so the changes below take effect on the next line without a
  // restart.
  nelva::DebuggerSettings& settings = *Debugger::Settings();
  settings.Enabled = true;
  Debugger::LogInfo<WindowManager>("below the level");
  Debugger::LogWarning<WindowManager>("at the level");
  Debugger::LogError<WindowManager>("above it");
  Debugger::LogException(std::runtime_error("thrown"));
  // Info lies below Warning and is dropped, while a line exactly at the level passes. The
  // exception's text is written without a colour tag.
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"<color=#FFEB04FF>at the level</color>", "<color=#FF0000FF>above it</color>", "thrown"}));

  // A build that is not a development build writes only with LogInMasterBuild.
  game->Engine().State<nelva::DebuggerState>().developmentBuild = false;
  Debugger::LogError<WindowManager>("release");
  EXPECT_TRUE(Take().empty());
  settings.LogInMasterBuild = true;
  Debugger::LogError<WindowManager>("release");
  EXPECT_EQ(Take().size(), 1u);
}

TEST_F(DebuggerTest, AllowedSendersWinOverExcludedOnes) {
  struct Case {
    const char* profile;
    bool windowManager, window, popup, unknown;
  };
  // An allow list admits just the senders it names, so Window, listed nowhere, is dropped in the
  // first two cases. With an exclude list alone, just the senders it names are dropped, and with
  // neither list all four lines appear.
  const Case cases[] = {
      {R"(, "TypesAllowed": ["Trelvix.WindowManager.WindowManager"])", true, false, false, false},
      {R"(, "TypesAllowed": ["Trelvix.WindowManager.WindowManager"], "TypesExcluded": ["Trelvix.WindowManager.Popup"])", true,
       false, false, false},
      {R"(, "TypesExcluded": ["Trelvix.WindowManager.Popup"])", true, true, false, true},
      {"", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    NewRun();
    Start("", c.profile);
    Debugger::LogInfo<WindowManager>("wm");
    Debugger::LogInfo<Window>("w");
    Debugger::LogInfo<Popup>("p");
    Debugger::LogInfo("unknown");  // sent by the logger itself
    std::vector<std::string> expected;
    if (c.windowManager) expected.push_back("<color=#00FF00FF>wm</color>");
    if (c.window) expected.push_back("<color=#00FF00FF>w</color>");
    if (c.popup) expected.push_back("<color=#00FF00FF>p</color>");
    if (c.unknown) expected.push_back("<color=#00FF00FF>unknown</color>");
    EXPECT_EQ(Texts(), expected);
    // A null type passes in all four cases, even where the allow list drops the line sent without
    // a type argument, so that line is not filtered as a null type.
    EXPECT_TRUE(Debugger::TypeMustBeLogged(nullptr));
  }
}

TEST_F(DebuggerTest, MissingSettingsOrProfileAreReportedOnceAndReplacedByDefaults) {
  StartEngine();  // no settings at all
  // The first line triggers the lookup, the report and the defaults made in memory. The second
  // finds them in place, so there is one report. The default profile lets even Verbose through.
  Debugger::LogVerbose<Window>("first");
  Debugger::LogVerbose<Window>("second");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"There is no debugger settings in resources, generating one in memory",
                                               "<color=#FFFFFFFF>first</color>", "<color=#FFFFFFFF>second</color>"}));
  EXPECT_EQ(game->Errors(), 1);
  ASSERT_TRUE(Debugger::Settings());
  EXPECT_TRUE(Debugger::Settings()->Profile);

  // Settings of this run do not outlive it: the next run reads its own.
  NewRun();
  // These settings name no profile, so just the profile falls back to defaults and the authored
  // blue stays. The colour has no alpha digits and comes out opaque, ending in FF.
  game->Write("assets/debug.json", R"([{"$type": "DebuggerSettings", "$name": "DebuggerSettings", "InfoColor": "#0000FF"}])");
  StartEngine();
  // Starting a run does not load the settings; the first logged line does, so the getter still
  // yields null here.
  EXPECT_FALSE(Debugger::Settings());
  Debugger::LogInfo<Window>("x");
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"There is no profile in debugger settings. Using defaults", "<color=#0000FFFF>x</color>"}));
  EXPECT_EQ(Debugger::Settings().Get(), game->Asset<nelva::DebuggerSettings>("DebuggerSettings"));
}

TEST_F(DebuggerTest, ReplacedSettingsAreUsedFromTheNextLine) {
  Start("", "");
  nelva::DebuggerSettings* quiet = game->Engine().assets.Create<nelva::DebuggerSettings>("Quiet");
  // Disabled so that the outcome shows which settings were used: under those in the JSON file the
  // error would be written.
  quiet->Enabled = false;
  Debugger::Settings(quiet);  // before the first line: these are used, the resource is not read
  Debugger::LogError<Window>("x");
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Debugger::Settings().Get(), quiet);
}

TEST(FramesCounter, SmoothsTheRealFrameTimeAndLabelsIt) {
  nelva::RegisterFoundationTypes();
  testing_support::TestGame game;
  game.Start();
  auto* counter = game.Engine().CreateObject("Counter")->AddComponent<nelva::FramesCounter>();
  EXPECT_EQ(counter->LabelText(), "0.0 ms (\u221e fps)");
  game.Frame();  // 1/60 s: the smoothed time moves a tenth of the way
  EXPECT_FLOAT_EQ(counter->deltaTime, 0.1f / 60.0f);
  // Each frame leaves nine tenths of the gap to 0.02, so after 200 frames about 7e-10 of it (0.9
  // to the power of 200) remains, far inside the tolerance below.
  for (int i = 0; i < 200; ++i) game.Engine().Frame(0.02);
  EXPECT_NEAR(counter->deltaTime, 0.02f, 1e-6);
  EXPECT_EQ(counter->LabelText(), "20.0 ms (50 fps)");
}

}  // namespace
