/*
 * Checks that an InitializationHandler starts its listed items in waves, runs its end action once
 * when all have reported, and does not run it when a start-up cannot finish. Start turns short
 * item descriptions into a scene and loads it, but leaves Init to the test. ManualItem stands in
 * for real work: it reports when a test calls FinishInit, or from within its own Init. What
 * happened is read back from two places, the log for items that started and the Notes asset for
 * the end action.
 */
#include "game/foundation/flow/initialization_handler.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/flow/assets_initializer.h"
#include "game/foundation/flow/flow_test_support.h"
#include "support/test_game.h"

namespace {

using Lines = std::vector<std::string>;
using InitState = nelva::InitWrapperItemBase::InitState;

// An item that reports only when told to, or from inside its own Init when `reportAtOnce` is set.
class ManualItem : public nelva::InitWrapperItemBase {
 public:
  static void Describe(engine::TypeBuilder<ManualItem>& type) {
    type.Base<nelva::InitWrapperItemBase>().Field("reportAtOnce", &ManualItem::reportAtOnce);
  }
  void Init() override {
    InitWrapperItemBase::Init();
    if (reportAtOnce) FinishInit();
  }
  bool reportAtOnce = false;
};

class InitializationHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flow_test::RegisterTypes();
    engine::Register<ManualItem>("Test.ManualItem");
  }

  // `items` are "name" or "name:dependence,dependence"; `listed` the handler's list.
  void Start(const std::vector<std::string>& items, const std::string& listed, bool reportAtOnce = false) {
    game->Write("assets/notes.json", R"([{"$type": "Notes", "$name": "Notes"}])");
    std::string objects;
    // Splits "C:B,A" into the name C and the list "B", "A": the first pass takes B and leaves A as
    // the rest, the second finds no comma, takes A and empties the rest. Without a colon, substr
    // gets npos as its length and the whole text is the name.
    for (const std::string& item : items) {
      const std::size_t colon = item.find(':');
      const std::string name = item.substr(0, colon);
      std::string dependences;
      if (colon != std::string::npos) {
        std::string rest = item.substr(colon + 1);
        for (std::size_t comma; !rest.empty(); rest = comma == std::string::npos ? "" : rest.substr(comma + 1)) {
          comma = rest.find(',');
          dependences += (dependences.empty() ? "\"" : ", \"") + rest.substr(0, comma) + "\"";
        }
      }
      objects += R"({"name": ")" + name + R"(", "components": [{"$type": "ManualItem", "reportAtOnce": )" +
                 (reportAtOnce ? "true" : "false") + R"(, "_dependences": [)" + dependences + "]}]},\n";
    }
    game->Write("scenes/main.json", R"({"objects": [)" + objects + R"(
      {"name": "Handler", "components": [{"$type": "InitializationHandler", "_initializationItems": [)" +
                                        listed + R"(],
        "_endEvt": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": "end"}]}}]}]})");
    game->Start();
    game->Load("main");
  }
  nelva::InitializationHandler& Handler() { return *game->Find<nelva::InitializationHandler>("Handler"); }
  ManualItem& Item(const std::string& name) { return *game->Find<ManualItem>(name); }
  Lines& Noted() { return game->Asset<flow_test::Notes>("Notes")->lines; }
  /// The item lines logged so far, and the end action's notes.
  Lines Started() {
    Lines started;
    for (const auto& line : game->Lines()) {
      // The suffix is 13 characters with its leading space, so "X started init" becomes "X".
      if (line.text.ends_with(" started init")) started.push_back(line.text.substr(0, line.text.size() - 13));
    }
    return started;
  }

  std::unique_ptr<testing_support::TestGame> game = std::make_unique<testing_support::TestGame>();
};

TEST_F(InitializationHandlerTest, WavesStartOnlyWhenTheWholeWaveBeforeHasReported) {
  Start({"X", "Y:X", "Z"}, R"("X", "Y", "Z")");
  Handler().Init();
  EXPECT_EQ(Started(), (Lines{"X", "Z"}));
  EXPECT_EQ(Item("Y").initState, InitState::WAITING_DEPENDENCE);
  EXPECT_EQ(Item("X").availableState, nelva::InitWrapperItemBase::AvailableState::AVAILABLE);
  // Counts the started items that have not reported, X and Z; Y still waits and is not in it.
  EXPECT_EQ(Handler().count, 2);

  Item("X").FinishInit();
  EXPECT_EQ(Item("X").initState, InitState::INITIALIZED);
  EXPECT_EQ(Started(), (Lines{"X", "Z"})) << "Y's dependence is met, but Z has not reported";
  // Z is the last of the first wave, so its report starts Y from inside this call.
  Item("Z").FinishInit();
  EXPECT_EQ(Started(), (Lines{"X", "Z", "Y"}));
  EXPECT_EQ(Item("Y").initState, InitState::INITIALIZING);
  EXPECT_TRUE(Noted().empty());

  Item("Y").FinishInit();
  EXPECT_TRUE(Handler().Finished());
  EXPECT_EQ(Noted(), (Lines{"end"}));

  // A second report logs again and counts nothing.
  Item("Y").FinishInit();
  EXPECT_EQ(Noted(), (Lines{"end"}));
  EXPECT_EQ(Handler().count, 0);
  int finishedLines = 0;
  for (const auto& line : game->Lines()) finishedLines += line.text == "Y finished init";
  EXPECT_EQ(finishedLines, 2);
}

// Listed as C, B, A but started as A, B, C: the dependences decide. At first A alone is free to
// start; its report frees B, and B's frees C, all before Init returns.
TEST_F(InitializationHandlerTest, ItemsReportingInsideInitFinishWithinTheHandlersInit) {
  Start({"A", "B:A", "C:B,A"}, R"("C", "B", "A")", /*reportAtOnce=*/true);
  Handler().Init();
  EXPECT_EQ(Started(), (Lines{"A", "B", "C"}));
  EXPECT_EQ(Noted(), (Lines{"end"}));
  EXPECT_TRUE(Handler().Finished());
}

// Items report at once here, so a slow item cannot be what holds the end back. Outside is not in
// the list, so the handler does not start it and B keeps waiting; in the cycle neither item can go
// first.
TEST_F(InitializationHandlerTest, StartUpsThatCannotFinishNeverRunTheEndAction) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    const char* listed;
  };
  const Case cases[] = {
      {"a dependence outside the list", {"A", "Outside", "B:Outside"}, R"("A", "B")"},
      {"a cycle", {"A:B", "B:A"}, R"("A", "B")"},
      {"an item listed twice", {"A"}, R"("A", "A")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.reset();  // the old game puts the log back before the new one takes it
    game = std::make_unique<testing_support::TestGame>();
    Start(c.items, c.listed, /*reportAtOnce=*/true);
    Handler().Init();
    EXPECT_TRUE(Noted().empty());
    EXPECT_FALSE(Handler().Finished());
  }
  // Looks at the game of the last case: A itself came up although the handler that lists it twice
  // is not finished.
  EXPECT_EQ(Item("A").initState, InitState::INITIALIZED);
}

TEST_F(InitializationHandlerTest, AnEmptyListNeverEndsAndAnAssetsInitializerFinishesAtOnce) {
  game->Write("assets/notes.json", R"([{"$type": "Notes", "$name": "Notes"}])");
  game->Write("scenes/main.json", R"({"objects": [
    {"name": "Assets", "components": [{"$type": "AssetsInitializer", "_listObjects": ["Notes"]}]},
    {"name": "Handler", "components": [{"$type": "InitializationHandler", "_initializationItems": ["Assets"],
      "autorun": true, "_endEvt": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": "end"}]}}]},
    {"name": "Empty", "components": [{"$type": "InitializationHandler",
      "_endEvt": {"_callbacks": [{"asset": "Notes", "method": "Note", "arg": "empty end"}]}}]}]})");
  game->Start();
  game->Load("main");
  // The autorun field starts the first handler without a call to Init, and its end action has run
  // by the end of this frame.
  game->Frame();
  EXPECT_EQ(Noted(), (Lines{"end"}));
  EXPECT_TRUE(game->Logged("Assets finished init"));
  // There is no item to report, and the end action, which would note "empty end", does not run.
  game->Find<nelva::InitializationHandler>("Empty")->Init();
  EXPECT_EQ(Noted(), (Lines{"end"}));
}

}  // namespace
