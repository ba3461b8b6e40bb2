// The dialogue box: sliding in, typing, a tap that completes the text and one that asks for the next line, the
// tap targets chosen by tags, closing, and the text and the speaker's name taken from the player's string table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/json_string_tables.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/flownodes/dialogue/dialogue_manager.h"
#include "game/register_game_types.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::DialogueManager;

/// Counts the slide-ins it is asked for.
class CountingBox : public DialogueManager {
 public:
  static void Describe(engine::TypeBuilder<CountingBox>& type) { type.Base<DialogueManager>(); }
  void AnimationIn() override {
    ++slideIns;
    DialogueManager::AnimationIn();
  }
  int slideIns = 0;
};

/// Hears the tag requests (as "on:" or "off:" and the tags' names) and the next-line event.
struct Heard : nelva::IGameEventRegisterT<nelva::TagList>, nelva::IGameEventRegisterT<> {
  // Gives lines such as "off: TapScreen TapBox TapButton". A missing list leaves just the name and
  // the colon, and a null tag shows as none.
  void OnEventRaised(nelva::GameEventT<nelva::TagList>& event, nelva::TagList tags) override {
    std::string line = event.Name() + ":";
    for (const auto& tag : tags.value_or(nelva::TagAssetList{})) line += " " + (tag ? tag->Name() : "none");
    lines.push_back(line);
  }
  void OnEventRaised(nelva::GameEventT<>&) override { ++next; }
  std::vector<std::string> lines;
  int next = 0;
};

// The two TagsGameEvents are called on and off because Heard puts the event's name at the start of
// its lines. Transitions from "*" let the triggers In and Out work in either state. A
// _timeBetweenChar of 0 makes the whole text appear at once.
constexpr const char* kAssets = R"([
  {"$type": "OnDialogueConfigGameEvent", "$name": "Say"}, {"$type": "OnDialogueRequestBoxOutGameEvent", "$name": "Out"},
  {"$type": "GameEvent", "$names": ["Tap", "Next"]}, {"$type": "TagsGameEvent", "$names": ["on", "off"]},
  {"$type": "TagAsset", "$names": ["TapScreen", "TapBox", "TapButton"]},
  {"$type": "DialogueDataAsset", "$name": "Guide", "speakerName": "Pip"},
  {"$type": "DialogueDataAsset", "$name": "Friend", "speakerName": "Lou"},
  {"$type": "DialogueDataAsset", "$name": "Named", "speakerName": "NAME_PIP"},
  {"$type": "DialogueSettingsAsset", "$name": "Slow", "tapsType": "Box", "_timeBetweenChar": 0.05},
  {"$type": "DialogueSettingsAsset", "$name": "Instant", "tapsType": "Full", "_timeBetweenChar": 0},
  {"$type": "DialogueSettingsAsset", "$name": "ByButton", "tapsType": "Button", "_timeBetweenChar": 0},
  {"$type": "DialogueSettingsAsset", "$name": "AtTop", "tapsType": "Box", "boxPlace": "Top", "_timeBetweenChar": 0},
  {"$type": "DialogueConfigDataProviderAsset", "$name": "AsWritten"},
  {"$type": "NVLocalizedDialogueConfigProvider", "$name": "Localized"},
  {"$type": "AnimatorController", "$name": "BoxMoves", "parameters": {"In": "trigger", "Out": "trigger", "Top": "bool"},
   "layers": [{"name": "Base", "default": "Hidden", "states": {"Hidden": {}, "Shown": {}},
               "transitions": [{"from": "*", "to": "Shown", "when": "In"}, {"from": "*", "to": "Hidden", "when": "Out"}]}]}
])";

class DialogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::Register<CountingBox>("Test.CountingBox");
  }

  // Writes the files, then starts the game, sets the string tables and loads the scene, in that
  // order, since the later steps use what the earlier ones left. With another boxType the scene
  // has no CountingBox, so such a test must not use box.
  void Start(const char* provider = "AsWritten", const char* boxType = "Test.CountingBox") {
    game.Write("strings/en.json", R"({"LINE_HELLO": "Hello, friend!", "NAME_PIP": "Pip"})");
    game.Write("strings/fr.json", R"({"LINE_HELLO": "Bonjour, l'ami !", "NAME_PIP": "Pipou"})");
    game.Write("assets/dialogue.json", kAssets);
    game.Write("scenes/main.json",
               std::string(R"({"objects": [{"name": "Box", "components": [
      {"$type": "Animator", "controller": "BoxMoves"},
      {"$type": ")" + std::string(boxType) +
                           R"(", "OnDialogueConfigRequest": {"_Event": "Say"}, "OnDialogueRequestOut": {"_Event": "Out"},
       "SkipDialogue": {"_Event": "Tap"}, "NextDialogue": "Next", "OnTagsActivationRequest": "on",
       "OnTagsDeactivationRequest": "off", "_tapsTagAssets": ["TapScreen", "TapBox", "TapButton"],
       "dialogueText": "Box/Text", "nameText": "Box/Name", "animController": "Box", "configDataProvider": ")") +
                   provider + R"("}],
      "children": [{"name": "Text", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
                   {"name": "Name", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]}]})");
    tables = std::make_unique<desktop::JsonStringTables>((game.Folder() / "content" / "strings").string(), "en");
    game.Start().SetService<device::Localisation>(tables.get());
    game.Load("main");
    box = game.Find<CountingBox>("Box");
    text = game.Find<engine::Text>("Box/Text");
    game.Asset<nelva::TagsGameEvent>("on")->RegisterListener(&heard);
    game.Asset<nelva::TagsGameEvent>("off")->RegisterListener(&heard);
    game.Asset<nelva::GameEvent>("Next")->RegisterListener(&heard);
  }
  void TearDown() override {
    // text is still null if Start did not get as far as adding the listeners.
    if (!text) return;
    // Members are destroyed in reverse order, so heard goes before game; a listener left on would
    // then point to a dead object.
    game.Asset<nelva::TagsGameEvent>("on")->UnregisterListener(&heard);
    game.Asset<nelva::TagsGameEvent>("off")->UnregisterListener(&heard);
    game.Asset<nelva::GameEvent>("Next")->UnregisterListener(&heard);
  }

  // With the AsWritten provider the key itself is the text; with Localized it is looked up in the
  // string tables.
  void Say(const std::string& key, const char* settings, const char* speaker = "Guide") {
    game.Asset<nelva::OnDialogueConfigGameEvent>("Say")->Raise(
        key, Ref<nelva::DialogueDataAsset>(game.Asset<nelva::DialogueDataAsset>(speaker)),
        Ref<nelva::DialogueSettingsAsset>(game.Asset<nelva::DialogueSettingsAsset>(settings)));
  }
  // The same event means two things, by the state of the box: complete the text, or go on to the
  // next line.
  void Tap() { game.Asset<nelva::GameEvent>("Tap")->Raise(); }
  std::string Shown() const { return text->text; }
  std::string BoxState() { return game.Find<engine::Animator>("Box")->GetCurrentAnimatorStateInfo(0).name; }
  /// Frames until the box has finished the slide-in's wait; the text is still empty then.
  void SlideIn() { game.Frame(24); }

  std::unique_ptr<desktop::JsonStringTables> tables;  ///< outlives the game, which reads it until it shuts down
  testing_support::TestGame game;
  CountingBox* box = nullptr;
  engine::Text* text = nullptr;
  Heard heard;
};

TEST_F(DialogueTest, AClosedBoxSlidesInAndWaitsBeforeTypingAnOpenOneTypesAtOnce) {
  Start();
  Say("Hi there", "Instant");
  game.Frame();
  EXPECT_EQ(BoxState(), "Shown");
  EXPECT_EQ(game.Find<engine::Text>("Box/Name")->text, "Pip");
  // After 23 frames in all the text is still empty; after 25 it is there whole, since Instant
  // leaves no time between characters.
  game.Frame(22);
  EXPECT_EQ(Shown(), "") << "nothing is typed during the 0.4 s slide-in";
  game.Frame(2);
  EXPECT_EQ(Shown(), "Hi there");
  EXPECT_TRUE(box->IsFinished());

  // No frame runs between the line and the check, so the text is set while the event is raised.
  Say("Next words", "Instant");
  EXPECT_EQ(Shown(), "Next words") << "an open box types at once";
  EXPECT_EQ(box->slideIns, 1);
}

TEST_F(DialogueTest, TheSettingsPlaceTheBoxAndALineForTheOtherPlaceSlidesItInAgainThere) {
  Start();
  engine::Animator* animator = game.Find<engine::Animator>("Box");
  Say("Down here", "Instant");
  SlideIn();
  game.Frame();
  EXPECT_FALSE(animator->GetBool("Top"));

  // The move to the other place counts as a new slide-in, from 1 to 2, and empties the text until
  // it is over. Top is already set when Raise returns, before another frame runs.
  Say("Up there", "AtTop");
  EXPECT_TRUE(animator->GetBool("Top"));
  EXPECT_EQ(box->slideIns, 2);
  EXPECT_EQ(Shown(), "") << "typed once the box has slid in at the top";
  SlideIn();
  game.Frame();
  EXPECT_EQ(Shown(), "Up there");

  Say("Still up", "AtTop");
  EXPECT_EQ(box->slideIns, 2) << "a line for the place the box is at types at once";
  EXPECT_EQ(Shown(), "Still up");
}

TEST_F(DialogueTest, TypingAddsWholeCharactersAFewAFrameAtTheConfiguredSpeed) {
  Start();
  // The escapes give these byte lengths only if the compiler encodes plain literals as UTF-8.
  const std::string line = "Ol\u00e1, \u00e9l\u00e8ve \u2600!";  // two- and three-byte characters
  Say(line, "Slow");
  SlideIn();
  std::vector<std::size_t> lengths;
  // The limit of 40 frames ends the loop if the box does not finish; the check of the whole text
  // after it then fails.
  for (int frame = 0; frame < 40 && !box->IsFinished(); ++frame) {
    const std::string shown = Shown();
    ASSERT_EQ(line.compare(0, shown.size(), shown), 0);
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so the next byte to come must
    // not be one. After "Ol", a length of 3 would split the two-byte character that follows, while
    // 4 is fine.
    ASSERT_TRUE(shown.size() == line.size() || (static_cast<unsigned char>(line[shown.size()]) & 0xC0) != 0x80)
        << "a character is never split: " << shown;
    lengths.push_back(shown.size());
    game.Frame();
  }
  EXPECT_EQ(Shown(), line);
  // 11 characters at 0.05 s each, 0.022 s a frame: about 25 frames, never all of it in the first few.
  EXPECT_GE(lengths.size(), 20u);
  EXPECT_LE(lengths.size(), 30u);
}

TEST_F(DialogueTest, ATapWhileTypingShowsTheRestAndATapAfterAsksForTheNextLine) {
  Start();
  const std::string line = "A rather long line for a slow box";
  Say(line, "Slow");
  SlideIn();
  // Three frames are 0.066 s, time for about one of the 33 characters at 0.05 s each.
  game.Frame(3);
  ASSERT_LT(Shown().size(), line.size());
  Tap();
  game.Frame();
  EXPECT_EQ(Shown(), line);
  EXPECT_TRUE(box->IsFinished());
  EXPECT_EQ(heard.next, 0) << "the tap that completes the text does not go on";

  // The text is whole now, so the same event raises Next, and at once, with no frame between.
  Tap();
  EXPECT_EQ(heard.next, 1);
  // The configured speed is back for the next line.
  Say(line, "Slow");
  // The open box starts typing without a slide-in, so three frames would show the whole line if
  // the tap's speed had stayed.
  game.Frame(3);
  EXPECT_LT(Shown().size(), line.size());
}

TEST_F(DialogueTest, TheSettingsChooseTheOneLiveTapTarget) {
  Start();
  const struct {
    const char* settings;
    const char* live;
  } cases[] = {{"Slow", "on: TapBox"}, {"Instant", "on: TapScreen"}, {"ByButton", "on: TapButton"}};
  for (const auto& c : cases) {
    // Cleared so that the exact comparison covers one line of dialogue. The order it checks
    // matters: the three targets go off first and the chosen one goes on after, as the reverse
    // would leave none live.
    heard.lines.clear();
    Say("Hello", c.settings);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"off: TapScreen TapBox TapButton", c.live})) << c.settings;
  }
}

TEST_F(DialogueTest, AClosedBoxIgnoresACloseRequestAndSlidesInAgainOnTheNextLine) {
  Start();
  auto* out = game.Asset<nelva::OnDialogueRequestBoxOutGameEvent>("Out");
  // There is nothing to close yet, and the request must not spoil the slide-in of the line that
  // follows.
  out->Raise(0);
  game.Frame();
  EXPECT_TRUE(box->IsClosed());
  EXPECT_EQ(BoxState(), "Hidden");

  Say("Hello", "Instant");
  SlideIn();
  out->Raise(0);
  game.Frame();
  EXPECT_TRUE(box->IsClosed());
  EXPECT_EQ(BoxState(), "Hidden");

  Say("Again", "Instant");
  EXPECT_EQ(box->slideIns, 2);
  EXPECT_EQ(Shown(), "") << "a box that went out waits for its slide-in again";
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(DialogueTest, AMissingTextOrProviderLogsAnErrorNamingTheBoxAndShowsNothing) {
  Start();
  // Kept to be put back, so that the second half lacks only dialogueText.
  const Ref<nelva::DialogueConfigDataProviderAsset> provider = box->configDataProvider;
  box->configDataProvider = nullptr;
  Say("Hi there", "Instant");
  game.Frame(30);
  EXPECT_TRUE(game.Logged("Box (CountingBox) has no configDataProvider", engine::LogLevel::Error));
  box->configDataProvider = provider;
  box->dialogueText = nullptr;
  Say("Hi there", "Instant");
  game.Frame(30);
  EXPECT_TRUE(game.Logged("Box (CountingBox) has no dialogueText", engine::LogLevel::Error));
  // Shown reads the fixture's own pointer, which still works after the box has lost its
  // dialogueText.
  EXPECT_EQ(Shown(), "");
}

TEST_F(DialogueTest, TheGamesProviderTypesTheTextOfTheKeyInThePlayersLanguage) {
  Start("Localized");
  // Changed after the scene is loaded, so the text has to be looked up when the line comes and not
  // earlier.
  tables->SetLanguage("fr");
  Say("LINE_HELLO", "Instant");
  SlideIn();
  EXPECT_EQ(Shown(), "Bonjour, l'ami !");
  Say("NO_SUCH_KEY", "Instant");
  EXPECT_EQ(Shown(), "NO_SUCH_KEY") << "a key without text is typed as it is";
}

TEST_F(DialogueTest, TheNameTabKeepsTheSpeakerOfTheLastLineAndChangesWithTheSpeaker) {
  Start();
  engine::Text* name = game.Find<engine::Text>("Box/Name");
  const struct {
    const char* speaker;
    const char* name;
  } lines[] = {{"Guide", "Pip"}, {"Guide", "Pip"}, {"Friend", "Lou"}, {"Friend", "Lou"}, {"Guide", "Pip"}};
  // The rows test both a repeated speaker and a change, and the last one a return to the first.
  // Slow keeps the text unfinished, which shows that the name does not wait for it.
  for (const auto& line : lines) {
    Say("Hello", "Slow", line.speaker);
    // The name is written at once, whole, while the text is still to be typed.
    EXPECT_EQ(name->text, line.name) << line.speaker;
    game.Frame(3);
    EXPECT_EQ(name->text, line.name) << line.speaker;
  }
  // A line without speaker data keeps the last name.
  game.Asset<nelva::OnDialogueConfigGameEvent>("Say")->Raise(
      "Hello", nullptr, Ref<nelva::DialogueSettingsAsset>(game.Asset<nelva::DialogueSettingsAsset>("Slow")));
  EXPECT_EQ(name->text, "Pip");
}

TEST_F(DialogueTest, TheGamesBoxNamesTheSpeakerInThePlayersLanguage) {
  Start("Localized", "NVLocalizedDialogueManager");
  engine::Text* name = game.Find<engine::Text>("Box/Name");
  tables->SetLanguage("fr");
  Say("LINE_HELLO", "Instant", "Named");
  // speakerName is used as a key here: NAME_PIP gives Pipou in the French table and Pip in the
  // English one. Lou is no key in either and comes out unchanged.
  EXPECT_EQ(name->text, "Pipou");
  tables->SetLanguage("en");
  Say("LINE_HELLO", "Instant", "Named");
  EXPECT_EQ(name->text, "Pip") << "the next line names the speaker in the new language";
  Say("LINE_HELLO", "Instant", "Friend");
  EXPECT_EQ(name->text, "Lou") << "a name without text in the tables shows as written";
}

}  // namespace
