// The game's tutorial steps: the progress saved by step name and restored at start-up, the first outfit put back
// until the travel guide step is done, and the reset that redresses the characters on stage into the outfit their
// definition started with.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "desktop/data_folder.h"
#include "game/flow/tutorial/ftue_step_initializer.h"
#include "game/flownodes/tutorial/nv_ftue_step_provider.h"
#include "game/items/characters/characters_content.h"
#include "game/items/characters/game_character_spawner.h"
#include "game/items/dressing/original_character_definition_asset.h"

namespace {

using engine::Ref;
using Names = std::vector<std::string>;

/// Hears the queued state changes, the end of a reset and the end of each dressing, in the order raised.
struct Heard : nelva::IGameEventRegisterT<Ref<nelva::GameState>, bool>,
               nelva::IGameEventRegisterT<>,
               nelva::IGameEventRegisterT<Ref<nelva::DressableEntity>> {
  // Turns the event into one comparable line: state Initial with the flag set becomes "enqueue
  // Initial queued". A null state is written as "none" rather than dereferenced.
  void OnEventRaised(nelva::GameEventT<Ref<nelva::GameState>, bool>&, Ref<nelva::GameState> state, bool queued) override {
    lines.push_back("enqueue " + (state ? state->Name() : "none") + (queued ? " queued" : ""));
  }
  void OnEventRaised(nelva::GameEventT<>&) override { lines.push_back("reset done"); }
  // The entity is left out of the line, so the tests can tell how many dressings ended and where
  // they fall among the other events, but not whose they were.
  void OnEventRaised(nelva::GameEventT<Ref<nelva::DressableEntity>>&, Ref<nelva::DressableEntity>) override {
    lines.push_back("dressed");
  }
  Names lines;
};

/// Counts what its start-up item reports.
class FinishProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FinishProbe>& type) { type.Base<engine::Component>(); }
  void Finished(nelva::InitWrapperItemBase*) { ++count; }
  int count = 0;
};

// Each look starts with equal _data and _originalData. DressUp overwrites the first list only,
// which leaves the second as the outfit a reset has to return to. The guide step is the second of
// three, so the start-up test can stop before it and go past it.
constexpr const char* kTutorialAssets = R"([
  {"$type": "FtueStep", "$names": ["1.Choose", "2.Guide", "3.Dress"]},
  {"$type": "FtueDatabase", "$name": "Steps"},
  {"$type": "FtueStepGameEvent", "$names": ["StepCompleted", "StepStart"]},
  {"$type": "GameEvent", "$names": ["ResetRequest", "TutorialReset"]},
  {"$type": "GameStateBooleanGameEvent", "$name": "Enqueue"}, {"$type": "GameState", "$name": "Initial"},
  {"$type": "NelvaTravelUserConfigAsset", "$name": "Progress", "parserVersion": 1},
  {"$type": "CharacterGameItem", "$name": "Ayo", "_typeID": {"_enumValue": 20}, "_characterDefinition": "Definition"},
  {"$type": "OriginalCharacterDefinitionAsset", "$names": ["NelvaLook", "KemiLook", "AyoLook"],
   "_data": {"_presets": ["hat", "shirt"]}, "_originalData": {"_presets": ["hat", "shirt"]}},
  {"$type": "NVFtueStepProvider", "$name": "Tutorial", "_steps": ["1.Choose", "2.Guide", "3.Dress"], "_database": "Steps",
   "OnFtueStepCompleted": {"_Event": "StepCompleted"}, "OnStartFtueRequest": {"_Event": "StepStart"},
   "OnResetFtueDatabaseRequest": {"_Event": "ResetRequest"}, "_userConfig": "Progress", "currentCharactersOnGame": "Live",
   "OnFinishDressing": {"_Event": "Finished"}, "EnqueueChangeState": "Enqueue", "initial": "Initial",
   "OnTutorialReset": "TutorialReset", "TravelGuide": "2.Guide"}
])";

class TutorialStepsTest : public characters_tests::CharactersTest {
 protected:
  // This static function hides the one of the base fixture, and the test framework calls just the
  // one it finds here, so the base registration has to be called explicitly.
  static void SetUpTestSuite() {
    CharactersTest::SetUpTestSuite();
    engine::Register<FinishProbe>("Test.FinishProbe");
  }

  void SetUp() override {
    // The characters report the end of their dressing, each under an id of its own.
    std::string hero = characters_tests::kHero;
    const std::string handler = R"("_dressHandlerTemplate": "dressing/handler")";
    // Puts the matched text back and appends the finish event to it. If the template no longer
    // held exactly this text, find would return npos and replace would throw std::out_of_range, so
    // a changed template fails here and not later in a test.
    hero.replace(hero.find(handler), handler.size(), handler + R"(, "_onFinishDress": "Finished")");
    // Copied after the finish event was added, so the second and third characters report their
    // dressing as well.
    std::string friendHero = hero;
    const std::string nelvaId = R"("_referenceID": "Nelva")";
    friendHero.replace(friendHero.find(nelvaId), nelvaId.size(), R"("_referenceID": "Kemi")");
    std::string thirdHero = friendHero;
    // Swaps the first "Kemi" in the text, four characters long, which has to be the reference id
    // set just above.
    thirdHero.replace(thirdHero.find("Kemi"), 4, "Ayo");
    game.Write("templates/characters/reporting.json", hero);
    game.Write("templates/characters/friend.json", friendHero);
    game.Write("templates/characters/third.json", thirdHero);
    files = std::make_unique<desktop::DataFolder>(game.DataFolder().string());
    Start(R"({"name": "StartUp", "components": [{"$type": "FtueStepInitializer", "_ftueStepProvider": "Tutorial"},
                                                 {"$type": "Test.FinishProbe"}]})",
          kTutorialAssets);
    game.Engine().SetService<device::Files>(files.get());
    // Assigned before a listener is added, because TearDown takes a null progress to mean that
    // SetUp never got that far.
    progress = Item<nelva::NelvaTravelUserConfigAsset>("Progress");
    steps = Item<nelva::FtueDatabase>("Steps");
    Item<nelva::GameStateBooleanGameEvent>("Enqueue")->RegisterListener(&heard);
    Item<nelva::GameEvent>("TutorialReset")->RegisterListener(&heard);
    Item<nelva::DressableEntityGameEvent>("Finished")->RegisterListener(&heard);
  }
  void TearDown() override {
    // With no progress asset there are no registrations to undo, and the lookups below might have
    // no running game to search.
    if (!progress) return;
    Item<nelva::GameStateBooleanGameEvent>("Enqueue")->UnregisterListener(&heard);
    Item<nelva::GameEvent>("TutorialReset")->UnregisterListener(&heard);
    Item<nelva::DressableEntityGameEvent>("Finished")->UnregisterListener(&heard);
  }

  /// A character of `look` on stage, dressed in its definition's presets.
  nelva::GameCharacter& OnStage(const char* templateName, const char* look) {
    bool async = false;
    auto* stage = Item<nelva::GameCharacterSpawner>("ByDefinition");
    Ref<nelva::GameCharacter> made =
        stage->SpawnCharacter(game.Engine().assets.FindTemplate(templateName),
                              Ref<nelva::CharacterDefinitionAsset>(Item<nelva::CharacterDefinitionAsset>(look)),
                              engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), nullptr, {}, async);
    // Dressing runs over several frames. The tests count on it being over after these 30, with its
    // "dressed" line already in heard, so a test that compares the lines has to clear them first.
    Frames(30);
    return *made;
  }
  /// The player dresses the character up, as the dress-up screen does: through the definition's own list.
  void DressUp(nelva::GameCharacter& character, const Names& presets) {
    character.CharacterDefinition()->Data().Presets() = presets;
    character.DressablePlugin()->DressWithPresets(presets);
    Frames(30);
    // Drops the "dressed" line of this change, so that what a test reads afterwards begins with
    // its reset.
    heard.lines.clear();
  }
  bool Wears(nelva::GameCharacter& character, const Names& presets) { return character.DressablePlugin()->DressedWith(presets); }
  // Raises the asset that the provider lists as its reset request, so the tests enter through the
  // provider's listener instead of calling it directly.
  void Reset() { Item<nelva::GameEvent>("ResetRequest")->Raise(); }
  // The database has no current step after a start with nothing saved, and "none" lets the table
  // compare that case like the others.
  std::string Current() const { return steps->CurrentStep() ? steps->CurrentStep()->Name() : "none"; }
  // Keeps the database's order, so the comparison with the saved names also checks the order of
  // restoring.
  Names Finished() const {
    Names names;
    for (const auto& step : steps->StepsFinished()) names.push_back(step->Name());
    return names;
  }

  std::unique_ptr<desktop::DataFolder> files;  ///< outlives the game, which writes through it until it shuts down
  nelva::NelvaTravelUserConfigAsset* progress = nullptr;
  nelva::FtueDatabase* steps = nullptr;
  Heard heard;
};

// Each row starts from career_pilot. With nothing saved, or just 1.Choose, the guide step is open
// and the outfit becomes career_startup; once 2.Guide is among the saved names, career_pilot
// stays. The current step is the one after the last saved, but with nothing saved there is none,
// not 1.Choose.
TEST_F(TutorialStepsTest, StartUpRestoresTheSavedStepsAndPutsTheFirstOutfitBackUntilTheGuideIsDone) {
  const struct {
    Names saved;
    Names finished;
    const char* current;
    const char* outfit;
  } cases[] = {
      {{}, {}, "none", "career_startup"},
      {{"1.Choose"}, {"1.Choose"}, "2.Guide", "career_startup"},
      {{"1.Choose", "2.Guide"}, {"1.Choose", "2.Guide"}, "3.Dress", "career_pilot"},
  };
  auto* item = game.Find<nelva::FtueStepInitializer>("StartUp");
  auto* probe = game.Find<FinishProbe>("StartUp");
  // Added once, outside the loop, so the three Init calls must bring the probe's count to exactly
  // 3.
  item->OnFinish.Add({probe, &FinishProbe::Finished});
  for (const auto& c : cases) {
    // The steps restored for one row would otherwise still be in the database for the next. The
    // outfit is set again for the same reason, since the row before may have replaced it.
    steps->Clear();
    progress->completedFtueSteps = c.saved;
    progress->_currentOutfit = "career_pilot";
    item->Init();
    EXPECT_EQ(Finished(), c.finished);
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(progress->CurrentOutfit(), c.outfit) << c.saved.size() << " saved";
  }
  EXPECT_EQ(probe->count, 3);
  EXPECT_TRUE(game.Logged("StartUp started init"));
  EXPECT_FALSE(game.Logged("StartUp finished init"));
}

TEST_F(TutorialStepsTest, ACompletedStepIsSavedByName) {
  // Runs start-up with nothing saved, so the name found at the end can only come from the events
  // raised here.
  game.Find<nelva::FtueStepInitializer>("StartUp")->Init();
  Item<nelva::FtueStepGameEvent>("StepStart")->Raise(Ref<nelva::FtueStep>(Item<nelva::FtueStep>("1.Choose")));
  // The event carries the step asset, while the progress keeps its name, the same form that the
  // start-up test feeds back in.
  Item<nelva::FtueStepGameEvent>("StepCompleted")->Raise(Ref<nelva::FtueStep>(Item<nelva::FtueStep>("1.Choose")));
  EXPECT_EQ(progress->completedFtueSteps, Names{"1.Choose"});
}

// The second round shows that the first reset left nothing behind: the original outfit is still
// intact, and the provider is no longer waiting for the earlier dressing.
TEST_F(TutorialStepsTest, AResetAfterDressingUpPutsTheFirstOutfitBackTwiceInARow) {
  nelva::GameCharacter& nelva = OnStage("characters/reporting", "NelvaLook");
  ASSERT_TRUE(Wears(nelva, {"hat", "shirt"}));
  for (int round = 1; round <= 2; ++round) {
    progress->completedFtueSteps = {"1.Choose", "2.Guide"};
    DressUp(nelva, {"cap", "coat"});
    ASSERT_TRUE(Wears(nelva, {"cap", "coat"}));
    Reset();
    // A reset has two stages. The saved steps and the outfit are cleared within the call, while
    // the state change and the end event wait for the character to finish dressing.
    EXPECT_EQ(heard.lines, Names{}) << "the reset ends when the character has dressed";
    EXPECT_TRUE(progress->completedFtueSteps.empty());
    EXPECT_EQ(progress->_currentOutfit, "");
    Frames(30);
    EXPECT_TRUE(Wears(nelva, {"hat", "shirt"})) << "round " << round;
    // "dressed" comes last although it causes the other two: the provider hears the finish event
    // first and raises its own events before this listener gets its turn.
    EXPECT_EQ(heard.lines, (Names{"enqueue Initial queued", "reset done", "dressed"})) << "round " << round;
    // Compares the original list itself, since a reset that dressed the character correctly could
    // still have changed the list that the next reset depends on.
    EXPECT_EQ(Item<nelva::OriginalCharacterDefinitionAsset>("NelvaLook")->OriginalData().Presets(), (Names{"hat", "shirt"}));
  }
}

TEST_F(TutorialStepsTest, AResetEndsAtOnceWhenNobodyNeedsRedressingAndAfterTheLastOfSeveralOtherwise) {
  nelva::GameCharacter& nelva = OnStage("characters/reporting", "NelvaLook");
  nelva::GameCharacter& kemi = OnStage("characters/friend", "KemiLook");
  // Removes the two "dressed" lines left from bringing the characters on stage.
  heard.lines.clear();
  Reset();
  // No frames run between the reset and this check: with nobody to wait for, both events are
  // raised inside the call.
  EXPECT_EQ(heard.lines, (Names{"enqueue Initial queued", "reset done"})) << "both wear their first outfit";

  DressUp(nelva, {"cap"});
  DressUp(kemi, {"coat", "jeans"});
  // Now two characters differ from their first outfit, so the reset waits for two ends of dressing
  // and finishes within the second.
  Reset();
  Frames(30);
  EXPECT_TRUE(Wears(nelva, {"hat", "shirt"}));
  EXPECT_TRUE(Wears(kemi, {"hat", "shirt"}));
  // The provider hears each end of dressing before this test does: the first leaves the reset waiting.
  EXPECT_EQ(heard.lines, (Names{"dressed", "enqueue Initial queued", "reset done", "dressed"}));
}

// The reset waits for Nelva and Kemi, and Ayo's two reports equal that number. A plain countdown
// from 2 would reach 0 on them and end the reset early, so the wait has to depend on who finished.
TEST_F(TutorialStepsTest, ADressingThatAThirdCharacterFinishesDuringAResetLeavesItWaiting) {
  nelva::GameCharacter& nelva = OnStage("characters/reporting", "NelvaLook");
  nelva::GameCharacter& kemi = OnStage("characters/friend", "KemiLook");
  nelva::GameCharacter& ayo = OnStage("characters/third", "AyoLook");
  DressUp(nelva, {"cap"});
  DressUp(kemi, {"coat"});
  Reset();
  // Ayo already wears the first outfit, so the reset does not wait for her; she changes twice meanwhile, as many
  // ends of dressing as the reset waits for.
  auto* finished = Item<nelva::DressableEntityGameEvent>("Finished");
  // Raised by hand, with no frame in between, so neither of the two awaited characters can have
  // finished when the lines are compared.
  finished->Raise(ayo.DressablePlugin());
  finished->Raise(ayo.DressablePlugin());
  EXPECT_EQ(heard.lines, (Names{"dressed", "dressed"})) << "the reset still waits for Nelva and Kemi";
  Frames(30);
  EXPECT_TRUE(Wears(nelva, {"hat", "shirt"}));
  EXPECT_TRUE(Wears(kemi, {"hat", "shirt"}));
  // The first two lines are Ayo's. The third is the first awaited character, which leaves one to
  // go; the reset then ends inside the fourth report, ahead of its "dressed" line.
  EXPECT_EQ(heard.lines, (Names{"dressed", "dressed", "dressed", "enqueue Initial queued", "reset done", "dressed"}));
}

TEST_F(TutorialStepsTest, ASecondResetDuringTheFirstsRedressingEndsOnce) {
  nelva::GameCharacter& nelva = OnStage("characters/reporting", "NelvaLook");
  DressUp(nelva, {"cap", "coat"});
  Reset();
  // No frame runs between the two requests, so the second arrives while the redressing for the
  // first is still under way.
  Reset();
  Frames(30);
  EXPECT_TRUE(Wears(nelva, {"hat", "shirt"}));
  // Counts single lines instead of comparing the whole list, so the test does not depend on how
  // many times the character reports its dressing.
  const auto count = [&](const char* line) { return std::count(heard.lines.begin(), heard.lines.end(), line); };
  EXPECT_EQ(count("enqueue Initial queued"), 1);
  EXPECT_EQ(count("reset done"), 1);
}

}  // namespace
