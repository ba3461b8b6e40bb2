// The tutorial core: the progress database, restoring saved progress, the step events and the tutorial dealer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "flow_layer_support.h"
#include "game/flow/tutorial/ftue_step_provider.h"
#include "game/flow/tutorial/ftue_timeline_dealer.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nelva::FtueStep;
using Lines = std::vector<std::string>;

/// A provider whose saved names are given by the test and whose completions are noted.
class SavedProvider : public nelva::FtueStepProvider {
 public:
  static void Describe(engine::TypeBuilder<SavedProvider>& type) { type.Base<nelva::FtueStepProvider>(); }
  std::vector<std::string> GetSteps() override { return saved; }
  // Notes the name also for a completion the database did not record, so this list can hold steps
  // that StepsFinished lacks.
  void HandlePostCompleteReaction(Ref<FtueStep> step) override { completed.push_back(step->Name()); }
  void HandlePostReset() override { ++resets; }
  std::vector<std::string> saved;
  Lines completed;
  int resets = 0;
};

// Stray is a real step asset that _steps leaves out, so the provider can be handed a step it does
// not know. Bare has the base type and none of the overrides above. The order in _steps decides
// which step follows the last saved one.
constexpr const char* kAssets = R"([
  {"$type": "FtueStep", "$names": ["1.Choose", "2.Floor", "3.Globe", "Stray"]},
  {"$type": "FtueDatabase", "$name": "Progress"},
  {"$type": "FtueStepGameEvent", "$names": ["Completed", "StartRequest"]}, {"$type": "GameEvent", "$name": "Reset"},
  {"$type": "Test.SavedProvider", "$name": "Provider", "_steps": ["1.Choose", "2.Floor", "3.Globe"], "_database": "Progress",
   "OnFtueStepCompleted": {"_Event": "Completed"}, "OnStartFtueRequest": {"_Event": "StartRequest"},
   "OnResetFtueDatabaseRequest": {"_Event": "Reset"}},
  {"$type": "FtueStepProvider", "$name": "Bare", "_database": "Progress"},
  {"$type": "TimelineAsset", "$names": ["Default", "Plain", "Advanced"]},
  {"$type": "FtueTimelineDealer", "$name": "Dealer", "dataBase": "Progress", "defaultTimeline": "Default", "timelines": [
    {"timeline": "Advanced", "advanced": true, "completedSteps": ["1.Choose"], "notCompletedSteps": ["2.Floor"]},
    {"timeline": "Plain", "notCompletedSteps": ["3.Globe", "1.Choose"]}]}
])";

class TutorialTest : public ::testing::Test {
 protected:
  // The test type has to be registered before Start, under the name that Provider has as its
  // $type, and the asset file has to be written by then too.
  void SetUp() override {
    flow_layer_test::RegisterTypes();
    engine::Register<SavedProvider>("Test.SavedProvider");
    game.Write("assets/tutorial.json", kAssets);
    game.Start();
    provider = game.Asset<SavedProvider>("Provider");
    progress = game.Asset<nelva::FtueDatabase>("Progress");
  }
  Ref<FtueStep> Step(const char* name) { return game.Asset<FtueStep>(name); }
  Lines Finished() const {
    Lines names;
    for (const auto& step : progress->StepsFinished()) names.push_back(step->Name());
    return names;
  }
  std::string Current() const { return progress->CurrentStep() ? progress->CurrentStep()->Name() : "none"; }

  testing_support::TestGame game;
  SavedProvider* provider = nullptr;
  nelva::FtueDatabase* progress = nullptr;
};

TEST_F(TutorialTest, RestoringSavedProgressFinishesTheSavedStepsAndStartsTheNext) {
  struct Case {
    std::vector<std::string> saved;
    Lines finished;
    const char* current;
    const char* logged;
  } cases[] = {
      {{"1.Choose", "2.Floor"}, {"1.Choose", "2.Floor"}, "3.Globe", nullptr},
      // After a last name that matches no step the first step is started, which is refused: it is finished.
      {{"1.Choose", "Gone"}, {"1.Choose"}, "none", "1.Choose (NelvaTeam.FTUE.FtueStep) is already finished..."},
      {{"1.Choose", "2.Floor", "3.Globe"}, {"1.Choose", "2.Floor", "3.Globe"}, "none", nullptr},
      {{}, {}, "none", nullptr},
  };
  for (const Case& c : cases) {
    // The step assets are shared by the cases, and the first one leaves 3.Globe started, so both
    // the record and the flag on the steps are put back before the next Init.
    progress->Clear();
    for (const char* name : {"1.Choose", "2.Floor", "3.Globe"}) Step(name)->InProgress(false);
    provider->saved = c.saved;
    // Init finishes the saved steps and then starts the one that follows the last name: after
    // 2.Floor that is 3.Globe. After 3.Globe nothing follows, and an empty list starts nothing, so
    // both leave no current step.
    provider->Init();
    EXPECT_EQ(Finished(), c.finished);
    EXPECT_EQ(Current(), c.current);
    if (c.logged) {
      EXPECT_TRUE(game.Logged(c.logged)) << c.logged;
    }
  }
  // The warning comes from the second case and can still be found after the later ones. The last
  // case saved nothing, hence no tutorial in progress.
  EXPECT_TRUE(game.Logged("Gone step does not exist.", engine::LogLevel::Warning));
  EXPECT_FALSE(progress->FTUEInProgress());
}

TEST_F(TutorialTest, StepEventsStartAndCompleteStepsAndRefuseWhatDoesNotFit) {
  auto* start = game.Asset<nelva::FtueStepGameEvent>("StartRequest");
  auto* completed = game.Asset<nelva::FtueStepGameEvent>("Completed");
  start->Raise(Step("1.Choose"));
  EXPECT_EQ(Current(), "1.Choose");
  EXPECT_TRUE(progress->FTUEInProgress());
  // One step runs at a time: the request for 2.Floor is refused, and 1.Choose stays current.
  start->Raise(Step("2.Floor"));
  EXPECT_TRUE(game.Logged("1.Choose (NelvaTeam.FTUE.FtueStep) is in progress..."));
  EXPECT_EQ(Current(), "1.Choose");

  // Completing a step that is not current records nothing, and the game still persists it.
  completed->Raise(Step("2.Floor"));
  EXPECT_TRUE(game.Logged("2.Floor (NelvaTeam.FTUE.FtueStep) was not in progress..."));
  EXPECT_TRUE(Finished().empty());
  completed->Raise(Step("1.Choose"));
  EXPECT_EQ(Finished(), (Lines{"1.Choose"}));
  EXPECT_EQ(Current(), "none");
  EXPECT_FALSE(Step("1.Choose")->InProgress());
  EXPECT_EQ(provider->completed, (Lines{"2.Floor", "1.Choose"}));

  // A repeated completion stops at the warning and does not reach HandlePostCompleteReaction,
  // which is why the count below is still 2.
  completed->Raise(Step("1.Choose"));
  EXPECT_TRUE(game.Logged(
      "1.Choose (NelvaTeam.FTUE.FtueStep) step was already completed. Make sure there is not any duplicated behaviour",
      engine::LogLevel::Warning));
  start->Raise(Step("Stray"));
  EXPECT_TRUE(game.Logged("Stray (NelvaTeam.FTUE.FtueStep) step does not exist.", engine::LogLevel::Warning));
  EXPECT_EQ(provider->completed.size(), 2u);
  game.Asset<nelva::GameEvent>("Reset")->Raise();
  EXPECT_EQ(provider->resets, 1);
  // Without the overrides of SavedProvider, Init ends in an exception, so a provider that is to
  // restore progress needs a subclass.
  EXPECT_THROW(game.Asset<nelva::FtueStepProvider>("Bare")->Init(), engine::NotImplementedError);
}

TEST_F(TutorialTest, TheDealerPicksByProgressAndGivesTheDefaultWhileTheTutorialIsSkipped) {
  auto& dealer = *game.Asset<nelva::FtueTimelineDealer>("Dealer");
  const auto Name = [&] { return dealer.GetTimeline()->Name(); };
  EXPECT_EQ(Name(), "Plain");  // nothing finished: the advanced entry needs 1.Choose
  // Written straight to the database the dealer reads. Both entries fit now, Plain because 3.Globe
  // is still open, yet Advanced is given.
  progress->FinishedStep(Step("1.Choose"), true);
  EXPECT_EQ(Name(), "Advanced");
  // Finishing 2.Floor rules out Advanced. Plain still fits, although its list also names the
  // finished 1.Choose.
  progress->FinishedStep(Step("2.Floor"), true);
  EXPECT_EQ(Name(), "Plain");  // only the first not-completed step counts
  progress->FinishedStep(Step("3.Globe"), true);
  EXPECT_EQ(Name(), "Default");
  // With nothing finished the dealer gave Plain at the start of the test, so Default can only come
  // from skipFtue here.
  progress->Clear();
  progress->skipFtue = true;
  EXPECT_EQ(Name(), "Default");
}

}  // namespace
